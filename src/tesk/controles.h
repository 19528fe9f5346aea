#pragma once
// The main window's controls as plain data holders: the notebook of pages, the rating menu with its
// items, buttons and a panel's button bar. Every call the add-on can make on them is recorded.

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "tesk/registroLlamadas.h"

namespace tesk {

class Panel;

class Notebook {
public:
  explicit Notebook(std::vector<Panel*> paginas = {}) : paginas_(std::move(paginas)) {}

  void AddPage(Panel& panel);
  // Takes page k (from 0) out without destroying its panel; false when there is no such page.
  bool RemovePage(long k);
  std::size_t GetPageCount() const { return paginas_.size(); }
  Panel* GetPage(std::size_t k) const { return k < paginas_.size() ? paginas_[k] : nullptr; }

  // The host recalculates and reloads the panel concerned (recorded only, for now).
  void recalcularAnalisisEconomico();
  void recalcularMedidasDeMejora();

  const RegistroLlamadas& registro() const { return registro_; }

private:
  std::vector<Panel*> paginas_;
  RegistroLlamadas registro_;
};

class MenuItem {
public:
  explicit MenuItem(std::string etiqueta) : etiqueta_(std::move(etiqueta)) {}
  void Enable(bool activo = true);
  bool IsEnabled() const { return activo_; }
  const std::string& GetItemLabelText() const { return etiqueta_; }
  const RegistroLlamadas& registro() const { return registro_; }

private:
  std::string etiqueta_;
  bool activo_ = true;
  RegistroLlamadas registro_;
};

class Menu {
public:
  explicit Menu(const std::vector<std::string>& etiquetas);
  // The items in menu order.
  const std::vector<MenuItem*>& GetMenuItems();
  const RegistroLlamadas& registro() const { return registro_; }

private:
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::vector<MenuItem*> vista_;
  RegistroLlamadas registro_;
};

class Button {
public:
  explicit Button(std::string etiqueta) : etiqueta_(std::move(etiqueta)) {}
  void Enable(bool activo = true);
  bool IsEnabled() const { return activo_; }
  const std::string& GetLabel() const { return etiqueta_; }
  const RegistroLlamadas& registro() const { return registro_; }

private:
  std::string etiqueta_;
  bool activo_ = true;
  RegistroLlamadas registro_;
};

// Button bar of the envelope and installations panels.
class BarraBotones {
public:
  // Switches the panel to its normal view; the stand-in panels have no other view.
  void OnVistaNormalBoton(const comun::Valor& event);
  const RegistroLlamadas& registro() const { return registro_; }

private:
  RegistroLlamadas registro_;
};

}  // namespace tesk
