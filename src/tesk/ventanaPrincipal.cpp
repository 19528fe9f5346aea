/*
 * Keeps the window's attributes, panels and pages in step with one project, either blank or read
 * from a file. Opening a file reads, checks and derives everything into locals first, and only
 * then closes the on-demand pages and overwrites the members, so an error in the checks changes
 * nothing. The vector of open panels and the notebook's pages are changed in pairs, because a
 * panel's place in the vector serves as its page number. Both ways of replacing the project close
 * the on-demand pages before loading data.
 */
#include "tesk/ventanaPrincipal.h"

#include <algorithm>
#include <iostream>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/archivoTesk.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/referenciasHost.h"

namespace tesk {

using comun::Valor;

namespace {

// Compared whole and case-sensitively with what follows the blank in the version text.
const char* const kProgramas[] = {"Residencial", "PequeñoTerciario", "GranTerciario"};

// The programme of a version text "TESKv<number> <programme>".
std::string programaDeVersion(const std::filesystem::path& ruta, const Valor& version) {
  // A version that is neither text nor bytes has nothing to search, so it is refused before any
  // decoding.
  if (!version.esCadena())
    throw errorContenido(ruta, 1,
                         comun::traducidoCon("la versión no es un texto sino {}", {comun::valorMostrado(version)}));
  // Bytes are decoded first, so that both kinds of string can be compared with the names above.
  const std::string texto = version.esTexto() ? version.texto() : comun::deCodigo(version.bytesCrudos());
  // Exactly one blank is accepted, with a "v" somewhere before it: "TESKv2.3 Residencial" gives
  // "Residencial", while a second blank or a missing "v" throws. The number itself is not parsed.
  const auto blanco = texto.find(' ');
  if (blanco == std::string::npos || texto.find(' ', blanco + 1) != std::string::npos ||
      texto.substr(0, blanco).find('v') == std::string::npos)
    throw errorContenido(ruta, 1, comun::traducidoCon("versión no reconocida: «{}»", {texto}));
  const std::string programa = texto.substr(blanco + 1);
  if (std::find(std::begin(kProgramas), std::end(kProgramas), programa) == std::end(kProgramas))
    throw errorContenido(ruta, 1, comun::traducidoCon("programa desconocido: «{}»", {programa}));
  return programa;
}

}  // namespace

// Members are built in the order of their declaration, so paneles already holds the four fixed
// panels when notebook1 is built from it. The on-demand panels exist from the start too, but are
// not pages yet.
VentanaPrincipal::VentanaPrincipal()
    : programa(Valor::bytes(comun::aCodigo(kProgramaInicial))),
      paneles{&panelDatosAdministrativos, &panelDatosGenerales, &panelEnvolvente, &panelInstalaciones},
      notebook1(paneles),
      menuCalificar({"Calificación", "Medidas de mejora", "Análisis económico"}),
      botonMejoras11("Medidas de mejora"),
      botonEconomico11("Análisis económico") {
  atributosEnBlanco();
}

// The programme and the notices of the last opening stay as they were; only the project's data go
// back to blank.
void VentanaPrincipal::OnMenuFileOpenNuevo(const Valor& event) {
  registro_.anotar("OnMenuFileOpenNuevo", {event});
  cerrarPaginasBajoDemanda();
  atributosEnBlanco();
  panelDatosAdministrativos.cargarDatos(datosAdminEnBlanco());
  panelDatosGenerales.cargarDatos(datosGenEnBlanco());
  panelEnvolvente.cargarDatos(datosEnvolventeEnBlanco());
  panelInstalaciones.cargarDatos(datosInstalacionesEnBlanco());
  panelAnalisisEconomico.cargarDatos(datosAnalisisEnBlanco());
}

void VentanaPrincipal::atributosEnBlanco() {
  filename = Valor("");
  listadoConjuntosMMUsuario = Valor::lista();
  libreriaVidriosMarcos = Valor::lista();
  datosSombras = Valor::lista();
  // Even a blank project has one entry, the pair that stands for no shading pattern.
  nuevoListadoSombras = Valor::lista({Valor::tupla({Valor(kSinPatron), Valor(kSinPatron)})});
  configuracionInforme = configuracionInformeEnBlanco();
  diccInformacionExtra = Valor::diccionario();
  esEdificioExistente = Valor(true);
  listadoComposicionesCerramientos = Valor::lista();
  listadoCerramientos = Valor::lista();
}

// A replaceable function, so that a test can collect the notices instead of printing them.
std::function<void(const std::string&)> mostrarAviso = [](const std::string& texto) {
  std::cerr << "Aviso: " << texto << '\n';
};

std::vector<Valor> VentanaPrincipal::abrirArchivo(const std::filesystem::path& ruta) {
  std::vector<std::string> avisos;
  const std::vector<Valor> leidos = leerArchivoTesk(ruta, &avisos);
  comprobarFormaRegistros(ruta, leidos);
  using R = RegistrosArchivo;
  // The window is filled from the completed records, but the caller gets leidos, with just the
  // records the file had.
  const std::vector<Valor> r = completarRegistros(leidos);
  // Everything that can fail is worked out before the window changes.
  const std::string nuevoPrograma = programaDeVersion(ruta, r[R::kVersion]);
  const Valor sombras = listadoSombrasDeNombres(ruta, r[R::kNombresSombras]);
  const Valor nombres = nombresComposiciones(ruta, r[R::kComposiciones]);
  if (!PanelAnalisisEconomico::tieneSecciones(r[R::kDatosAnalisis]))
    throw errorContenido(ruta, 7, comun::traducidoCon("{} en lugar de las tres secciones del análisis económico",
                                                      {comun::valorMostrado(r[R::kDatosAnalisis])}));
  // Data that point at what is not in them: the one line every reader of the project says.
  if (const auto ausente = referenciaAusente(r[R::kDatosEnvolvente], r[R::kConjuntosMedidas], r[R::kDatosAnalisis]))
    throw comun::ErrorComplemento(*ausente);

  // From here on the window changes; the steps above wrote only to locals, the notices included.
  cerrarPaginasBajoDemanda();
  programa = Valor::bytes(comun::aCodigo(nuevoPrograma));
  filename = comun::valorDeRuta(ruta);
  panelDatosAdministrativos.cargarDatos(r[R::kDatosAdmin]);
  panelDatosGenerales.cargarDatos(r[R::kDatosGen]);
  panelEnvolvente.cargarDatos(r[R::kDatosEnvolvente]);
  panelInstalaciones.cargarDatos(r[R::kDatosInstalaciones]);
  listadoConjuntosMMUsuario = r[R::kConjuntosMedidas];
  // The panel takes its data although its page has just been closed: it is a member and does not
  // depend on being shown.
  panelAnalisisEconomico.cargarDatos(r[R::kDatosAnalisis]);
  libreriaVidriosMarcos = r[R::kLibreriaVidriosMarcos];
  listadoComposicionesCerramientos = r[R::kComposiciones];
  listadoCerramientos = nombres;
  datosSombras = r[R::kDatosSombras];
  nuevoListadoSombras = sombras;
  configuracionInforme = r[R::kConfiguracionInforme];
  diccInformacionExtra = r[R::kInformacionExtra];
  esEdificioExistente = r[R::kEsEdificioExistente];
  // Replaces the notices of the previous opening, even with an empty list.
  avisosApertura = std::move(avisos);
  for (const std::string& aviso : avisosApertura) mostrarAviso(aviso);
  return leidos;
}

void VentanaPrincipal::mostrarPagina(Panel& panel, std::size_t itemMenu, Button* boton) {
  // Opening a panel twice does nothing; a second entry would give it two pages.
  if (std::find(paneles.begin(), paneles.end(), &panel) != paneles.end()) return;
  notebook1.AddPage(panel);
  paneles.push_back(&panel);
  panel.Show(true);
  if (boton) {
    menuCalificar.GetMenuItems()[itemMenu]->Enable(false);
    boton->Enable(false);
  }
}

// No button is passed, so the menu item stays enabled and a repeated command is stopped by the
// check in mostrarPagina.
void VentanaPrincipal::mostrarPanelCalificacion() { mostrarPagina(panelCalificacion, kMenuCalificacion, nullptr); }

void VentanaPrincipal::mostrarPanelMedidasMejora() {
  mostrarPagina(panelMedidasMejora, kMenuMedidasMejora, &botonMejoras11);
}

void VentanaPrincipal::mostrarPanelAnalisisEconomico() {
  mostrarPagina(panelAnalisisEconomico, kMenuAnalisisEconomico, &botonEconomico11);
}

void VentanaPrincipal::cerrarPaginasBajoDemanda() {
  struct BajoDemanda {
    Panel* panel;
    std::size_t itemMenu;
    Button* boton;  // null: the page leaves its menu item and button alone
  };
  const BajoDemanda paginas[] = {{&panelCalificacion, kMenuCalificacion, nullptr},
                                 {&panelMedidasMejora, kMenuMedidasMejora, &botonMejoras11},
                                 {&panelAnalisisEconomico, kMenuAnalisisEconomico, &botonEconomico11}};
  // The position is looked up afresh for each panel, because a removal shifts the later ones: with
  // rating at 4 and measures at 5, closing the first leaves the second at 4.
  for (const auto& [panel, itemMenu, boton] : paginas) {
    const auto it = std::find(paneles.begin(), paneles.end(), panel);
    if (it == paneles.end()) continue;
    // The page number comes from the iterator, so the page must go before erase makes that
    // iterator invalid.
    notebook1.RemovePage(it - paneles.begin());
    paneles.erase(it);
    panel->Hide();
    if (boton) {
      menuCalificar.GetMenuItems()[itemMenu]->Enable(true);
      boton->Enable(true);
    }
  }
}

}  // namespace tesk
