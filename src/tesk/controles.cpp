/*
 * Logs each call made on the window's controls, with its arguments, before acting on it. Some
 * calls then change the state the getters read; the recalculations and the bar's event stop at the
 * log.
 */
#include "tesk/controles.h"

#include "tesk/paneles.h"

namespace tesk {

using comun::Valor;

void Notebook::AddPage(Panel& panel) {
  registro_.anotar("AddPage", {Valor(panel.claseHost())});
  paginas_.push_back(&panel);
}

// A call for a page that is not there is logged too. Later pages move down one: after
// RemovePage(0), page 1 is page 0.
bool Notebook::RemovePage(long k) {
  registro_.anotar("RemovePage", {Valor(k)});
  if (k < 0 || static_cast<std::size_t>(k) >= paginas_.size()) return false;
  paginas_.erase(paginas_.begin() + k);
  return true;
}

void Notebook::recalcularAnalisisEconomico() { registro_.anotar("recalcularAnalisisEconomico"); }

void Notebook::recalcularMedidasDeMejora() { registro_.anotar("recalcularMedidasDeMejora"); }

void MenuItem::Enable(bool activo) {
  registro_.anotar("Enable", {Valor(activo)});
  activo_ = activo;
}

Menu::Menu(const std::vector<std::string>& etiquetas) {
  for (const auto& e : etiquetas) {
    items_.push_back(std::make_unique<MenuItem>(e));
    // Points at an item items_ owns, whose address stays put as items_ grows.
    vista_.push_back(items_.back().get());
  }
}

const std::vector<MenuItem*>& Menu::GetMenuItems() {
  registro_.anotar("GetMenuItems");
  return vista_;
}

void Button::Enable(bool activo) {
  registro_.anotar("Enable", {Valor(activo)});
  activo_ = activo;
}

void BarraBotones::OnVistaNormalBoton(const Valor& event) { registro_.anotar("OnVistaNormalBoton", {event}); }

}  // namespace tesk
