#pragma once
// The main window's panels as data holders. A panel keeps the structure it was last loaded with and
// gives it back from cogerDatos() as the same shared object; every call is recorded in its log.

#include <memory>
#include <string>

#include "comun/Valor.h"
#include "tesk/controles.h"
#include "tesk/datosEdificio.h"
#include "tesk/registroLlamadas.h"

namespace tesk {

class Panel {
public:
  // `claseHost`: the host's name of the panel's class; `datos`: what the panel holds when blank.
  Panel(std::string claseHost, comun::Valor datos, bool visible = true);
  virtual ~Panel() = default;
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  const std::string& claseHost() const { return claseHost_; }

  // The panel's current data: the structure it holds, shared, not a copy.
  virtual comun::Valor cogerDatos();
  // Loads the structure given; the panel keeps that very object.
  virtual void cargarDatos(const comun::Valor& datos);
  // The structure last loaded, read without a call on the host.
  const comun::Valor& datosCargados() const { return datos_; }

  void Show(bool mostrar = true);
  void Hide();
  bool IsShown() const { return visible_; }

  const RegistroLlamadas& registro() const { return registro_; }

protected:
  RegistroLlamadas registro_;
  comun::Valor datos_;

private:
  std::string claseHost_;
  bool visible_ = true;
};

class PanelDatosAdministrativos : public Panel {
public:
  PanelDatosAdministrativos();
};

// General data. Its numbers (area, height, storeys, hot water, air-tightness results, ventilation)
// live in text fields, so cogerDatos() reads them back as texts, into a new list each call, as a panel
// built from its controls does; the structure loaded is kept as it came.
class PanelDatosGenerales : public Panel {
public:
  PanelDatosGenerales();
  comun::Valor cogerDatos() override;
};

class PanelEnvolvente : public Panel {
public:
  PanelEnvolvente();
  BarraBotones panelBotones;
};

class PanelInstalaciones : public Panel {
public:
  PanelInstalaciones();
  BarraBotones panelBotones;
};

// Rating panel, opened on demand; it is loaded with the host's calculation object.
class PanelCalificacion : public Panel {
public:
  PanelCalificacion();
  using Panel::cargarDatos;
  void cargarDatos(std::shared_ptr<datosEdificio> calculo);
  const std::shared_ptr<datosEdificio>& calculoCargado() const { return calculo_; }

private:
  std::shared_ptr<datosEdificio> calculo_;
};

// Improvement-measures panel, opened on demand.
class PanelMedidasMejora : public Panel {
public:
  PanelMedidasMejora();
  // Rebuilds the panel from the main window's measure sets (recorded only, for now).
  void abrirPanelMedidasMejora();
};

class PanelResultado : public Panel {
public:
  PanelResultado();
  // Lists the measure sets in the results (recorded only, for now).
  void incluirConjuntosMedidas();
};

// Economic analysis, opened on demand. Its data are three sections: [0] the economic data, [1] the
// energy prices, shown by panelDatosEconomicos, [2] the costs of the measures, shown by
// panelCosteMedidas. cogerDatos() gives a new list of the three sections as they stand (each section
// shared); cargarDatos() hands sections 1 and 2 to the sub-panels.
class PanelAnalisisEconomico : public Panel {
public:
  PanelAnalisisEconomico();
  comun::Valor cogerDatos() override;
  void cargarDatos(const comun::Valor& datos) override;
  void onNotebookChanged(const comun::Valor& event);
  // Whether `datos` has the three sections the panel shows.
  static bool tieneSecciones(const comun::Valor& datos);

  Panel panelDatosEconomicos;
  Panel panelCosteMedidas;
  PanelResultado panelResultado;
};

}  // namespace tesk
