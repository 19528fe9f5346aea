/*
 * Carries the scenario set-up data between the project and its controls and guards the way to the
 * two wizards. cargarDatos fills the dwellings field and the pages from the project; cogerDatos
 * goes the other way and throws on a refused entry, which tomarDatos turns into a message and
 * false. generarConjuntos chains the criteria update, tomarDatos, comprobarDatos and
 * crearConjuntos and stops at the first step that fails, so sets are made from data already stored
 * and checked. The building type is read from the project at construction, at layout and at each
 * load, and decides which controls take part.
 */
#include "paneles/vistaEleccionTerrazas.h"

#include <typeinfo>

#include "comun/ErrorComplemento.h"
#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "miWx/DialogoProgreso.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "miWx/imagenesAsistente.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/hojaMiradores.h"
#include "paneles/hojaVentanas.h"
#include "paneles/paginaConDatos.h"
#include "paneles/textosWx.h"
#include "paneles/ventanasComplemento.h"
#include "paneles/vistaReglasActuaciones.h"

namespace paneles {

using complemento::_C;
using comun::Valor;
using externos::MiStaticText;

namespace {

// Held untranslated: T is applied to it when the panel creates its text, so the language in force
// at that moment counts.
const char* const kIntroduccion = complemento::_N(
    "Este complemento genera 3 escenarios de rehabilitación energética para el edificio existente modelado. Cada "
    "escenario representa el ahorro energético de Energía Primaria No Renovable definido en el RD853/2021.\n\n"
    "Para un óptimo nivel de configuración de los escenarios de mejora, se deberán seleccionar todas las fachadas que "
    "se ubiquen en patios y todos los puentes térmicos que correspondan a balcones para poder diferenciar el tipo de "
    "actuación.\n\n"
    "1 - Para la rehabilitación exterior se entienden resueltos la totalidad de los puentes térmicos, incluidos "
    "todos los contornos de hueco.\n"
    "2 - Para la rehabilitación por cámara se ha considerado un grosor de cámara de 7cm.\n"
    "3 - Para la rehabilitación por interior se ha considerado un grosor máximo de 7cm.\n"
    "4 - Para modificar cualquiera de estos parámetros, seleccione \"editar criterios\".");

}  // namespace

// Throws without an interface project instead of answering false. The constructor calls it, so a
// panel cannot be built for such a project.
bool esUnifamiliar(const externos::Proyecto& proyecto) {
  const auto& p = proyecto.proyectoInterfazTesk;
  if (!p) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  return interfazTesk::camposDe(*p).tipoEdificio == Valor("Unifamiliar");
}

// The check while typing, cargarDatos, cogerDatos and comprobarDatos share this object, so they
// agree on the range and on the label of a refusal. The title beside the field is a separate
// literal in _init_ctrls; a new wording has to be made in both.
const CampoEntrada kCampoNumViviendas{"numViviendas", complemento::_N("Número de viviendas")};

// The introduction and the dwellings title both carry this id, so a search by id cannot tell them
// apart; use the member pointers.
wxWindowID VistaEleccionTerrazas::wxID_PANEL2NUMVIVIENDASTITULO() {
  static const wxWindowID id = wxWindow::NewControlId();
  return id;
}

wxWindowID VistaEleccionTerrazas::wxID_PANEL2NUMVIVIENDAS() {
  static const wxWindowID id = wxWindow::NewControlId();
  return id;
}

// The parent is kept because the commands hand it to the window factories. _init_ctrls already
// reads the project, so the reference has to be set before the body runs, as the initializer list
// does.
VistaEleccionTerrazas::VistaEleccionTerrazas(wxWindow* parent_, externos::Proyecto& proyecto_)
    : miWx::LienzoBase(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      parent(parent_),
      proyecto(proyecto_) {
  Centre();
  _init_ctrls(parent_);
}

// The children are created in the order introduction, notebook, title, field, picture, which is
// also wx's default tab order. _init_sizers comes last because it puts these pointers into the
// grid.
void VistaEleccionTerrazas::_init_ctrls(wxWindow*) {
  // As high as the text wrapped to its width needs, in every language: no empty band under it.
  staticTextTexto1 = new MiStaticText(this, wxID_PANEL2NUMVIVIENDASTITULO(), T(kIntroduccion), wxPoint(0, 0),
                                      wxSize(630, -1), 0, "staticTextTexto1");
  staticTextTexto1->SetFormatoTextoNormal();
  nb = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxSize(400, 270));
  pageAislamiento = new HojaAbrigo(nb, proyecto);
  nb->AddPage(pageAislamiento, T("Posición aislamiento"));
  // A single-family house leaves pagePatios null and has three tabs instead of four, so "Balcones"
  // is tab 1 there and tab 2 in a block. Code that needs a page should use its pointer, tested for
  // null here, not a tab number.
  if (!esUnifamiliar(proyecto)) {
    pagePatios = new HojaAtrios(nb, proyecto);
    nb->AddPage(pagePatios, T("Patios"));
  }
  pageBalcones = new HojaMiradores(nb, proyecto);
  nb->AddPage(pageBalcones, T("Balcones"));
  pageHuecos = new HojaVentanas(nb, proyecto);
  nb->AddPage(pageHuecos, T("Huecos"));
  // At least its size, and the room its largest page needs.
  wxSize minimo = nb->GetBestSize();
  // IncTo raises width and height separately: a best size of 380 × 300 becomes 400 × 300.
  minimo.IncTo(wxSize(400, 270));
  nb->SetMinSize(minimo);
  staticTextTituloNumViviendas = new MiStaticText(this, wxID_PANEL2NUMVIVIENDASTITULO(), T("Número de viviendas"),
                                                  wxPoint(0, 0), wxSize(200, 21), 0, "staticTextTituloNumViviendas");
  staticTextTituloNumViviendas->SetFormatoTextoTitulo();
  // Checked as it is typed, as cogerDatos reads it.
  numViviendas = new externos::MiTextCtrl(
      this, wxID_PANEL2NUMVIVIENDAS(), wxEmptyString, wxPoint(195, 1), wxSize(125, 21), 0, "numViviendas",
      {.comprobacion = [this](const std::string& texto) { return rechazoEntrada(proyecto, kCampoNumViviendas, "", texto); }});
  const auto carpeta = complemento::constantesEntorno().DirectorioImagenes;
  // The title and the field are hidden, not left out, because cargarDatos and cogerDatos use
  // numViviendas for both building types.
  if (esUnifamiliar(proyecto)) {
    staticTextTituloNumViviendas->Hide();
    numViviendas->Hide();
    imagenArch = miWx::cargarImagen(carpeta / "unifamiliar.jpg");
  } else {
    imagenArch = miWx::cargarImagen(carpeta / "bloque.png");
  }
  imagen = new wxStaticBitmap(this, wxID_ANY, wxBitmap(imagenArch));
  _init_sizers();
}

// Runs after all the controls exist. boxSizer1 owns the grid and the panel owns boxSizer1 through
// SetSizer, so none of them is deleted by hand.
void VistaEleccionTerrazas::_init_sizers() {
  boxSizer1 = new wxBoxSizer(wxVERTICAL);
  gridBagSizer2 = new wxGridBagSizer(20, 10);
  // The single-family form's empty row 1 takes no height of its own.
  gridBagSizer2->SetEmptyCellSize(wxSize(0, 0));
  _init_coll_boxSizer1_Items(boxSizer1);
  _init_coll_gridBagSizer2_Items(gridBagSizer2);
  SetSizer(boxSizer1);
}

void VistaEleccionTerrazas::_init_coll_boxSizer1_Items(wxBoxSizer* p) {
  p->Add(gridBagSizer2, 1, wxEXPAND | wxTOP | wxLEFT, 10);
}

// Both forms keep the notebook in row 2 across the three columns; only row 1 differs.
void VistaEleccionTerrazas::_init_coll_gridBagSizer2_Items(wxGridBagSizer* p) {
  const int flags = wxEXPAND | wxTOP | wxLEFT;
  // The grid gives a cell spanning columns less width than its item asks: the introduction keeps
  // the width it is wrapped to instead of taking the cell's.
  const int flagsTexto = wxTOP | wxLEFT;
  if (esUnifamiliar(proyecto)) {
    staticTextTexto1->SetSize(450, 140);
    p->Add(staticTextTexto1, wxGBPosition(0, 0), wxGBSpan(1, 2), flagsTexto, 5);
    p->Add(imagen, wxGBPosition(0, 2), wxGBSpan(1, 1), flags, 5);
    p->Add(nb, wxGBPosition(2, 0), wxGBSpan(1, 3), flags, 5);
    // The title and the field stay out of the grid: they are hidden, and row 1 remains empty.
    return;
  }
  p->Add(staticTextTexto1, wxGBPosition(0, 0), wxGBSpan(1, 2), flagsTexto, 5);
  p->Add(imagen, wxGBPosition(0, 2), wxGBSpan(1, 1), flags, 5);
  p->Add(staticTextTituloNumViviendas, wxGBPosition(1, 0), wxGBSpan(1, 2), flags, 5);
  p->Add(numViviendas, wxGBPosition(1, 2), wxGBSpan(1, 1), flags, 5);
  p->Add(nb, wxGBPosition(2, 0), wxGBSpan(1, 3), flags, 5);
}

// Finds the notebook among the children by its exact type, so a class derived from wxNotebook
// would be passed over. Pages that are not a PaginaConDatos are skipped without a message. The
// template can live in this source because its callers, cargarDatos and cogerDatos, are here too.
template <class F>
void VistaEleccionTerrazas::recorrerPaginas(F&& operacion) {
  for (wxWindow* hijo : GetChildren()) {
    if (typeid(*hijo) != typeid(wxNotebook)) continue;
    auto* cuaderno = static_cast<wxNotebook*>(hijo);
    for (std::size_t i = 0; i < cuaderno->GetPageCount(); ++i)
      if (auto* pagina = dynamic_cast<PaginaConDatos*>(cuaderno->GetPage(i))) operacion(*pagina);
  }
}

void VistaEleccionTerrazas::cargarDatos() {
  auto& p = proyecto;
  // Replaces the stored number in the project itself, before the field shows it: a project with 12
  // dwellings whose type is now "Unifamiliar" has 1 after loading.
  if (esUnifamiliar(p)) p.numViviendas = Valor(1);
  numViviendas->SetValue(U(textoEntrada(kCampoNumViviendas, p, p.numViviendas)));
  recorrerPaginas([](PaginaConDatos& pagina) { pagina.cargarDatos(); });
}

void VistaEleccionTerrazas::cogerDatos() {
  auto& p = proyecto;
  // The number is read and judged before the first write. Once it is stored the pages take theirs
  // in turn, and an exception from one of them undoes nothing taken before it.
  const LecturaEntrada leida = leerEntrada(p, kCampoNumViviendas, numViviendas->GetValue().utf8_string());
  if (!leida.admitida()) throw EntradaRechazada({lineaRechazo("", kCampoNumViviendas, leida.motivo)});
  p.numViviendas = leida.valor;
  recorrerPaginas([](PaginaConDatos& pagina) { pagina.cogerDatos(); });
}

// Turns only EntradaRechazada into a message; any other exception reaches the caller.
bool VistaEleccionTerrazas::tomarDatos() {
  try {
    cogerDatos();
    return true;
  } catch (const EntradaRechazada& e) {
    externos::mostrarMensajeError()(e.what(), _C("Aviso"));
    return false;
  }
}

// The project's fields and its criteria as stored, said as the pages say a refused entry: the number of
// dwellings as this panel labels it, the criteria as their table does; another field with the model's
// message.
std::pair<bool, std::string> VistaEleccionTerrazas::comprobarDatos() {
  // Reads the values stored in the project, not the controls, so what is on screen counts only
  // after tomarDatos.
  auto& p = proyecto;
  std::vector<std::string> lineas;
  if (const std::string motivo = motivoValor(p, kCampoNumViviendas, p.numViviendas); !motivo.empty())
    lineas.push_back(lineaRechazo("", kCampoNumViviendas, motivo));
  // The qualified call runs Model's own version, whatever Proyecto declares under that name.
  // numViviendas is skipped because its line, with the panel's label, is made above; a field in
  // error without messages is given by its bare name.
  for (const auto& [campo, mensajes] : p.Model::getDiccErrores())
    if (campo != kCampoNumViviendas.campo) lineas.push_back(mensajes.empty() ? campo : mensajes.front());
  for (const auto& c : p.criteriosMejora())
    for (auto& l : lineasErroresCriterio(*c)) lineas.push_back(std::move(l));
  if (lineas.empty()) return {true, std::string()};
  return {false, textoRechazo(lineas)};
}

// The factory is looked up first, before the project is touched.
void VistaEleccionTerrazas::OnButtonCambiarCriterios(wxCommandEvent&) {
  const FabricaVentana& fabrica = ventanaRegistrada("WizardCriteriosGeneracionMejoras");
  auto& p = proyecto;
  // Once the flag is true the update is skipped. PanelWizardCriterios::cogerDatos sets it when a
  // value of the criteria page changes, so the update does not run over the user's own values.
  if (!p.seHanActualizadoCriterios.verdad()) p.actualizacionCriterios();
  if (!tomarDatos()) return;
  externos::MiFrame* ventana = fabrica(parent, p);
  ventana->Show();
  ventana->MakeModal(true);
}

// The dialog lives on the stack for the whole generation: its address goes to the project and the
// question's lambda holds it by reference, so neither may be used after this method returns.
bool VistaEleccionTerrazas::crearConjuntos() {
  complemento::DialogoProgreso dialogo(_C("Cargando conjuntos de medidas de mejora..."),
                                       _C("Espere mientras se añaden..."));
  // The question before typed values are replaced, with the progress window out of its way.
  return proyecto.creacionConjuntosSegunEscenarios(&dialogo, externos::escenarios::Modo::PorCoste,
                                                   [&dialogo](const std::vector<externos::tecleados::Tecleado>& tecleados) {
                                                     return dialogo.preguntar([&] {
                                                       return externos::preguntarSiNo()(externos::tecleados::pregunta(tecleados), _C("Aviso"));
                                                     });
                                                   });
}

// The order matters: tomarDatos stores what is on screen, comprobarDatos judges what is stored,
// and only then are the earlier sets put at stake by crearConjuntos.
bool VistaEleccionTerrazas::generarConjuntos() {
  auto& p = proyecto;
  if (!p.seHanActualizadoCriterios.verdad()) p.actualizacionCriterios();
  if (!tomarDatos()) return false;
  const auto [datosCorrectos, mensajeError] = comprobarDatos();
  if (!datosCorrectos) {
    externos::mostrarMensajeError()(mensajeError, _C("Aviso"));
    return false;
  }
  if (!crearConjuntos()) return false;
  // The warning first: the sets window, opened after it, is the one in front.
  bool aviso = false;
  // A project without a list of sets counts as an empty one and gives no warning. Sets that are
  // not scenarios are ignored, and two scenario sets left uncalculated still give a single
  // message.
  for (const auto& c : p.conjuntosDeMejora.value_or(std::vector<std::shared_ptr<externos::ConjuntoMedidaMejora>>{}))
    aviso = aviso || (c->esEscenario.verdad() && !c->estaCalculado.verdad());
  if (aviso)
    externos::mostrarMensajeError()(_C("ATENCIÓN: Con las medidas de mejora escogidas no se lográn los niveles de "
                                       "ahorro en todos los niveles de priorización."),
                                    _C("Aviso"));
  return true;
}

// The sets wizard is created only after generarConjuntos returns true, so it is given a project
// whose sets are already in place.
void VistaEleccionTerrazas::OnButtonVerConjuntos(wxCommandEvent&) {
  const FabricaVentana& fabrica = ventanaRegistrada("WizardConjuntos");
  if (!generarConjuntos()) return;
  externos::MiFrame* ventana = fabrica(parent, proyecto);
  ventana->Show();
  ventana->MakeModal(true);
}

}  // namespace paneles
