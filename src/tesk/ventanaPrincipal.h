#pragma once
// The host's main window: its data attributes, its panels and the notebook that shows them, the rating
// menu and the two buttons that open the on-demand panels. It opens a host project file as the host
// does; it calculates nothing.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "tesk/archivoTesk.h"
#include "tesk/controles.h"
#include "tesk/paneles.h"
#include "tesk/registroLlamadas.h"

namespace tesk {

// The host the simulator plays: its version number and the programme it starts in.
inline constexpr double kVersionHost = 2.3;
inline constexpr const char* kProgramaInicial = "Residencial";

// Items of the rating menu, in menu order.
inline constexpr std::size_t kMenuCalificacion = 0;
inline constexpr std::size_t kMenuMedidasMejora = 1;
inline constexpr std::size_t kMenuAnalisisEconomico = 2;

// How the host shows a notice to the person: by default a line "Aviso: <text>" on the standard error
// stream (the simulator's console); tests may replace it.
extern std::function<void(const std::string&)> mostrarAviso;

class VentanaPrincipal {
public:
  VentanaPrincipal();
  VentanaPrincipal(const VentanaPrincipal&) = delete;
  VentanaPrincipal& operator=(const VentanaPrincipal&) = delete;

  // Data attributes (as in a blank project until a file is opened).
  comun::Valor version{kVersionHost};  // host version number
  comun::Valor programa;               // host programme, cp1252 byte text
  comun::Valor filename;               // path of the open project file
  comun::Valor listadoConjuntosMMUsuario;
  comun::Valor libreriaVidriosMarcos;
  comun::Valor datosSombras;
  comun::Valor nuevoListadoSombras;  // (name, name) pairs, "Sin patrón" first
  comun::Valor configuracionInforme;
  comun::Valor diccInformacionExtra;
  comun::Valor esEdificioExistente;
  comun::Valor listadoComposicionesCerramientos;
  comun::Valor listadoCerramientos;  // names of the compositions

  // Panels. The first four are always pages of the notebook; the other three are opened on demand.
  PanelDatosAdministrativos panelDatosAdministrativos;
  PanelDatosGenerales panelDatosGenerales;
  PanelEnvolvente panelEnvolvente;
  PanelInstalaciones panelInstalaciones;
  PanelCalificacion panelCalificacion;
  PanelMedidasMejora panelMedidasMejora;
  PanelAnalisisEconomico panelAnalisisEconomico;

  // The open panels in page order: entry k is page k of notebook1.
  std::vector<Panel*> paneles;
  Notebook notebook1;
  Menu menuCalificar;
  Button botonMejoras11;
  Button botonEconomico11;

  // The host's new-project command: closes the on-demand panels and leaves a blank project.
  void OnMenuFileOpenNuevo(const comun::Valor& event);

  // The host's open command: reads the file and fills the attributes and panels from its records.
  // Gives the records read (12 to 14). A file that cannot be read, or whose first record is not a
  // version text "TESKv<number> <programme>", or whose data point at an object not in them
  // (referenciasHost.h), throws and leaves the window as it was. What the read
  // passed over is shown as a notice (mostrarAviso) and kept in avisosApertura until the next open.
  std::vector<comun::Valor> abrirArchivo(const std::filesystem::path& ruta);
  std::vector<std::string> avisosApertura;

  // The host's commands that open the on-demand panels as new pages. The measures and
  // economic-analysis commands disable their menu item and button while the panel is open.
  void mostrarPanelCalificacion();
  void mostrarPanelMedidasMejora();
  void mostrarPanelAnalisisEconomico();

  const RegistroLlamadas& registro() const { return registro_; }

private:
  void mostrarPagina(Panel& panel, std::size_t itemMenu, Button* boton);
  void cerrarPaginasBajoDemanda();
  void atributosEnBlanco();

  RegistroLlamadas registro_;
};

}  // namespace tesk
