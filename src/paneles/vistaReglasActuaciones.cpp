/*
 * Builds the criteria table and moves its values between controls and criteria. Each control that
 * holds a value is named with its criterion's id and field, and that name is the only link back:
 * leerControles walks the page's children, decodes the names and returns the values to write and
 * the refused entries, without storing anything. cogerDatos stores that reading and tieneCambios
 * only compares it. The rows' buttons use the same naming, so OnCheckBox finds the button of a box
 * and abrirExcepciones the criterion of a button.
 */
#include "paneles/vistaReglasActuaciones.h"

#include <wx/button.h>
#include <wx/windowid.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modelosBase/rechazoCampos.h"
#include "modeloComplemento/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "paneles/asistenteReglas.h"
#include "paneles/textosWx.h"

namespace paneles {

using comun::Valor;
using complemento::_C;
using complemento::_N;
using externos::CriterioMejora;
using externos::MiCheckBox;
using externos::MiStaticText;
using externos::MiTextCtrl;

// Reserved at the first call and the same afterwards. The introduction and the title of the page
// share it.
wxWindowID wxID_STATICTEXTTITULO() {
  static const wxWindowID id = wxIdManager::ReserveId();
  return id;
}

// Criterion 12 and "prioridad" give "12-prioridad". leerNombreControlCriterio accepts a single
// hyphen, so a field name must not contain one.
std::string nombreControlCriterio(std::int64_t id, std::string_view campo) {
  return std::to_string(id) + "-" + std::string(campo);
}

// "12-prioridad" gives id 12 and field "prioridad". No hyphen, a second hyphen, an empty or partly
// numeric id such as "12a", or one too large for 64 bits gives nullopt. The field's own name is
// not checked here: "12-boton" is accepted, and the buttons rely on that.
std::optional<ControlCriterio> leerNombreControlCriterio(std::string_view nombre) {
  const auto guion = nombre.find('-');
  if (guion == std::string_view::npos || nombre.find('-', guion + 1) != std::string_view::npos) return std::nullopt;
  const std::string_view numero = nombre.substr(0, guion);
  std::int64_t id = 0;
  const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), id);
  if (numero.empty() || error != std::errc() || fin != numero.data() + numero.size()) return std::nullopt;
  return ControlCriterio{id, std::string(nombre.substr(guion + 1))};
}

// Returns a pointer into a static table, valid for the whole run, or null for a field the page
// does not edit as a number. porcACS and superficieCubiertas share a label because they share a
// column: each renewable row shows one of the two.
const CampoEntrada* campoEntradaCriterio(std::string_view campo) {
  static const CampoEntrada campos[] = {
      {"prioridad", _N("Prioridad")},
      {"rendNominalACS", _N("Rendimiento Nominal ACS"), true},
      {"rendNominalCal", _N("Rendimiento Nominal Cal"), true},
      {"rendNominalRef", _N("Rendimiento Nominal Ref"), true},
      {"porcACS", _N("Porc ACS/ Superf. cubiertas"), true},
      {"superficieCubiertas", _N("Porc ACS/ Superf. cubiertas"), true},
  };
  for (const auto& c : campos)
    if (campo == c.campo) return &c;
  return nullptr;
}

// A boolean equals only another boolean: true against 1 counts as a change. Other values are left
// to Valor's own comparison.
bool mismoValorCriterio(const Valor& guardado, const Valor& control) {
  if (guardado.esBooleano() || control.esBooleano())
    return guardado.esBooleano() && control.esBooleano() && guardado.verdad() == control.verdad();
  return guardado == control;
}

// One panel per 2.5 of area, cut to whole panels: 24 / 2.5 = 9.6 gives 9.
std::int64_t numOrientativoPlacas(double valorMaximo) {
  return static_cast<std::int64_t>(std::trunc(valorMaximo / 2.5));
}

namespace {

// The criterion's name as the page shows it.
std::string nombreCriterio(const CriterioMejora& c) { return c.parametro.esTexto() ? c.parametro.texto() : c.parametro.str(); }

}  // namespace

// Gives one line per field in error, so an empty result means the criterion passes. It works on
// the stored values, not on the page's controls.
std::vector<std::string> lineasErroresCriterio(CriterioMejora& criterio) {
  const std::string nombre = nombreCriterio(criterio);
  std::vector<std::string> lineas;
  for (const auto& [campo, mensajes] : criterio.getDiccErrores()) {
    // A field of the page is said as the page says a refused entry, another number by its label as the
    // restore says it; anything else with the model's message.
    if (const CampoEntrada* entrada = campoEntradaCriterio(campo))
      if (const std::string motivo = motivoValor(criterio, *entrada, criterio.valor(campo)); !motivo.empty()) {
        // This ends the field's turn: without the continue it would be listed a second time by the
        // cases below.
        lineas.push_back(lineaRechazo(nombre, *entrada, motivo));
        continue;
      }
    // Reached by fields the page does not edit, and by those it does when motivoValor finds no
    // reason. The class must declare the field as Float and the stored value must be a number,
    // otherwise the model's message is used.
    const Valor& v = criterio.valor(campo);
    if (const auto* d = criterio.claseModelo().buscarCampo(campo);
        d && d->definicion.tipo == modelosBase::TipoCampo::Float && v.esEnteroOFlotante())
      if (const std::string motivo = modelosBase::motivoNumeroCampo(criterio, nullptr, campo, v.numero()); !motivo.empty()) {
        lineas.push_back(modelosBase::lineaRechazo(nombre, modelosBase::etiquetaMostrada(d->etiqueta()), motivo));
        continue;
      }
    // Without a message the field's name stands in, so the error is never dropped.
    lineas.push_back(nombre + ", " + (mensajes.empty() ? campo : mensajes[0]));
  }
  return lineas;
}

namespace {

constexpr int kBorde = 10;
const int kIzquierda = wxEXPAND | wxTOP | wxLEFT;
const int kCentro = wxEXPAND | wxTOP | wxCENTER;

// The reference points into the object the project holds, so it is good only while the project
// keeps that interface project.
const interfazTesk::Proyecto& proyectoInterfaz(const externos::Proyecto& proyecto) {
  const auto& p = proyecto.proyectoInterfazTesk;
  if (!p) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  return *p;
}

// Finds the criterion by its parametro. Callers pass the label after translation, so the stored
// parametro has to match the text in the current language; when none does, building the page stops
// with the exception.
std::shared_ptr<CriterioMejora> criterioDe(const std::string& parametro) {
  auto c = CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(parametro)}});
  if (!c) throw comun::ErrorComplemento("No hay criterio de mejora «" + parametro + "»");
  return c;
}

// A header cell of row 0 (or an informative text of the header area).
struct Cabecera {
  // Untranslated; T is applied when the header's control is created.
  const char* texto;
  wxSize tamano;
  long estilo;
  wxGBPosition posicion;
  wxGBSpan extension;
  int flags;
};

// The three headers every group starts with, after its title.
std::vector<Cabecera> cabeceras(const char* titulo, std::vector<Cabecera> propias) {
  // These take columns 0 to 2, so a group's own headers start at column 3.
  std::vector<Cabecera> r = {
      {titulo, wxSize(300, 21), 0, wxGBPosition(0, 0), wxGBSpan(1, 1), kIzquierda},
      {_N("¿Se puede mejorar?"), wxSize(150, 21), wxALIGN_CENTER, wxGBPosition(0, 1), wxGBSpan(1, 1), kCentro},
      {_N("Prioridad"), wxSize(75, 21), 0, wxGBPosition(0, 2), wxGBSpan(1, 1), kIzquierda},
  };
  r.insert(r.end(), propias.begin(), propias.end());
  return r;
}

MiStaticText* textoCabecera(wxWindow* pagina, const wxString& texto, const wxSize& tamano, long estilo) {
  return new MiStaticText(pagina, wxID_ANY, texto, wxDefaultPosition, tamano, estilo, "staticTextTitulo");
}

// Creates every header first, then places them in the grid in the same order.
void ponerCabeceras(wxWindow* pagina, wxGridBagSizer* grid, const std::vector<Cabecera>& celdas) {
  // Runs parallel to celdas: text i is placed with the position, span and flags of cell i.
  std::vector<MiStaticText*> textos;
  for (const auto& c : celdas) {
    textos.push_back(textoCabecera(pagina, T(c.texto), c.tamano, c.estilo));
    textos.back()->SetFormatoTextoNormalNegrita();
  }
  for (std::size_t i = 0; i < celdas.size(); ++i)
    grid->Add(textos[i], celdas[i].posicion, celdas[i].extension, celdas[i].flags, kBorde);
}

// The cell of a number field of the criterion, showing its stored value, checked as it is typed as
// cogerDatos reads it back.
MiTextCtrl* campoNumero(wxWindow* pagina, const wxSize& tamano, const std::shared_ptr<CriterioMejora>& criterio,
                        const char* campo) {
  // The result is used without a null test, so campo must be one of the fields listed in
  // campoEntradaCriterio. The entry can be held by reference because that table is static.
  const CampoEntrada& entrada = *campoEntradaCriterio(campo);
  return new MiTextCtrl(pagina, 0, U(textoEntrada(entrada, *criterio, criterio->valor(campo))), wxDefaultPosition,
                        tamano, wxTE_CENTRE, U(nombreControlCriterio(criterio->id(), campo)),
                        {.comprobacion = comprobacionEntrada(criterio, entrada, nombreCriterio(*criterio))});
}

// The cells every criterion row starts with: label, check box and priority field.
struct Fila {
  // The pointers do not own: the page, as wx parent, destroys the controls. Only the criterion is
  // shared.
  std::shared_ptr<CriterioMejora> criterio;
  MiStaticText* etiqueta;
  MiCheckBox* casilla;
  MiTextCtrl* prioridad;
  std::string nombre(std::string_view campo) const { return nombreControlCriterio(criterio->id(), campo); }
};

// The same text serves as label and as key for criterioDe, so changing one changes the other. The
// controls are created but not yet in the grid; colocarFilaComun places them.
Fila filaComun(wxWindow* pagina, const std::string& texto) {
  Fila f;
  f.criterio = criterioDe(texto);
  f.etiqueta = new MiStaticText(pagina, wxID_ANY, U(texto), wxDefaultPosition, wxSize(300, 21), 0, U(texto));
  f.etiqueta->SetFormatoTextoNormal();
  f.casilla = new MiCheckBox(pagina, f.nombre("sePuedeMejorar"), wxSize(75, 21), wxALIGN_RIGHT);
  // A blank label, not none: wxGTK hides an empty one, and the page's scroll sets that hidden widget's
  // allocation, which GTK reports as critical.
  f.casilla->SetLabel(" ");
  f.casilla->SetValue(f.criterio->sePuedeMejorar.verdad());
  f.prioridad = campoNumero(pagina, wxSize(75, 21), f.criterio, "prioridad");
  return f;
}

// Fills columns 0 to 2 of the row; what a group adds of its own goes from column 3 on.
void colocarFilaComun(wxGridBagSizer* grid, const Fila& f, int fila) {
  grid->Add(f.etiqueta, wxGBPosition(fila, 0), wxGBSpan(1, 1), kIzquierda, kBorde);
  grid->Add(f.casilla, wxGBPosition(fila, 1), wxGBSpan(1, 1), wxTOP | wxCENTER, kBorde);
  grid->Add(f.prioridad, wxGBPosition(fila, 2), wxGBSpan(1, 1), kIzquierda, kBorde);
}

std::vector<std::string> traducidos(std::initializer_list<const char*> nombres) {
  std::vector<std::string> r;
  for (const char* n : nombres) r.push_back(_C(n));
  return r;
}

}  // namespace

// Building the page looks up every criterion it shows and the interface project, so a missing one
// surfaces here as an exception and not later while editing.
PanelWizardCriterios::PanelWizardCriterios(wxWindow* parent, externos::Proyecto& proyecto_)
    : miWx::LienzoDesplazable(parent), parent(parent), proyecto(proyecto_) {
  Centre(wxBOTH);
  _init_sizers();
}

void PanelWizardCriterios::_init_sizers() {
  // The groups are stacked in the order they are added to this sizer. Each grid counts its rows
  // from 0, so adding a row to one group does not move the positions in another.
  boxSizer1 = new wxBoxSizer(wxVERTICAL);
  // Owned by boxSizer1 once _init_coll_boxSizer1_Items has run.
  gridBagSizer0 = new wxGridBagSizer(0, 0);
  gridBagSizer1 = new wxGridBagSizer(0, 0);
  gridBagSizer2 = new wxGridBagSizer(0, 0);
  gridBagSizer3 = new wxGridBagSizer(0, 0);
  gridBagSizer5 = new wxGridBagSizer(0, 0);
  gridBagSizer6 = new wxGridBagSizer(0, 0);
  _init_coll_boxSizer1_Items(boxSizer1);
  // The page owns the sizers before the groups are filled, so that a failing group leaks none.
  SetSizer(boxSizer1);
  _init_coll_gridBagSizer0_Items(gridBagSizer0);
  _init_coll_gridBagSizer1_Items(gridBagSizer1);
  _init_coll_gridBagSizer2_Items(gridBagSizer2);
  _init_coll_gridBagSizer3_Items(gridBagSizer3);
  _init_coll_gridBagSizer5_Items(gridBagSizer5);
  _init_coll_gridBagSizer6_Items(gridBagSizer6);
}

void PanelWizardCriterios::_init_coll_boxSizer1_Items(wxBoxSizer* parent) {
  for (wxGridBagSizer* g : {gridBagSizer0, gridBagSizer1, gridBagSizer2, gridBagSizer3, gridBagSizer5, gridBagSizer6})
    parent->Add(g, 0, wxEXPAND | wxTOP | wxLEFT, 5);
}

void PanelWizardCriterios::_init_coll_gridBagSizer0_Items(wxGridBagSizer* parent) {
  auto* intro = new MiStaticText(
      this, wxID_STATICTEXTTITULO(),
      T("Se han establecido los criterios de intevención priorizándolos en función de su facilidad de ejecución. "
        "Se pueden modificar los criterios escogiendo los elementos a mejorar, su orden de prioridad y sus "
        "características en la tabla siguiente:"),
      wxPoint(0, 15), wxSize(850, 50), 0, "staticTextTitulo");
  intro->SetFormatoTextoNormal();
  parent->Add(intro, wxGBPosition(0, 0), wxDefaultSpan, wxEXPAND | wxTOP | wxLEFT, 0);
}

void PanelWizardCriterios::_init_coll_gridBagSizer1_Items(wxGridBagSizer* parent) {
  auto* titulo = new MiStaticText(this, wxID_STATICTEXTTITULO(), T("Criterios de generación de las mejoras"),
                                  wxPoint(0, 15), wxSize(850, 21), 0, "staticTextTitulo");
  titulo->SetFormatoTextoTitulo();
  parent->Add(titulo, wxGBPosition(0, 0), wxDefaultSpan, wxEXPAND | wxTOP | wxLEFT, 0);
}

void PanelWizardCriterios::_init_coll_gridBagSizer2_Items(wxGridBagSizer* parent) {
  // A single-family house gets three rows, without "Aislamiento patios". With no controls for that
  // criterion, leerControles never reads or changes it from this page.
  const bool unifamiliar = proyectoInterfaz(proyecto).tipoEdificio == Valor("Unifamiliar");
  const auto listadoNombresCortosU =
      unifamiliar
          ? traducidos({_N("Rehabilitación fachadas"), _N("Aislamiento cubiertas"), _N("Aislamiento forjado inferior")})
          : traducidos({_N("Rehabilitación fachadas"), _N("Aislamiento patios"), _N("Aislamiento cubiertas"),
                        _N("Aislamiento forjado inferior")});
  ponerCabeceras(this, parent,
                 cabeceras(_N("Parámetros envolvente térmica maciza"),
                           {{_N("Seleccionar elementos"), wxSize(200, 21), 0, wxGBPosition(0, 3), wxGBSpan(1, 2),
                             kIzquierda}}));
  filasConSeleccion(parent, listadoNombresCortosU, true);
}

// Rows whose box switches their "Seleccionar elementos" button; the envelope's buttons start as
// their criterion says, the windows' enabled.
void PanelWizardCriterios::filasConSeleccion(wxGridBagSizer* grid, const std::vector<std::string>& textos,
                                             bool envolvente) {
  // Row 0 holds the headers.
  int fila = 1;
  for (const auto& texto : textos) {
    const Fila f = filaComun(this, texto);
    f.casilla->Bind(wxEVT_CHECKBOX, &PanelWizardCriterios::OnCheckBox, this, wxID_ANY);
    // The button's name carries the criterion's id, which is how OnCheckBox and abrirExcepciones
    // connect it to its row.
    auto* boton = new wxButton(this, wxID_ANY, T("Seleccionar elementos"), wxDefaultPosition, wxSize(150, 21), 0,
                               wxDefaultValidator, f.nombre("boton"));
    // OnCheckBox acts only on a click, so the state that goes with the stored value has to be set
    // here.
    if (envolvente && !f.criterio->sePuedeMejorar.verdad()) boton->Disable();
    boton->Bind(wxEVT_BUTTON,
                envolvente ? &PanelWizardCriterios::OnButtonSeleccionarCerramientos
                           : &PanelWizardCriterios::OnButtonSeleccionarHuecos,
                this);
    colocarFilaComun(grid, f, fila);
    grid->Add(boton, wxGBPosition(fila, 3), wxGBSpan(1, 1), kIzquierda, kBorde);
    ++fila;
  }
}

void PanelWizardCriterios::_init_coll_gridBagSizer3_Items(wxGridBagSizer* parent) {
  const auto listadoNombresCortosHuecos = traducidos({_N("Doblado de ventanas"), _N("Sustitución ventanas")});
  ponerCabeceras(this, parent,
                 cabeceras(_N("Parámetros huecos"), {{_N("Seleccionar elementos"), wxSize(200, 21), 0, wxGBPosition(0, 3),
                                                  wxGBSpan(1, 2), kIzquierda}}));
  filasConSeleccion(parent, listadoNombresCortosHuecos, false);
}

void PanelWizardCriterios::_init_coll_gridBagSizer5_Items(wxGridBagSizer* parent) {
  const auto listadoRendimientos =
      traducidos({_N("Climatización bombas de calor"), _N("Bomba de calor sólo para ACS"), _N("Aerotermia")});
  ponerCabeceras(
      this, parent,
      cabeceras(_N("Parámetros climatización"),
                {{_N("Rendimiento Nominal ACS"), wxSize(100, 45), 0, wxGBPosition(0, 3), wxGBSpan(1, 1), kIzquierda},
                 {_N("Rendimiento Nominal Cal"), wxSize(100, 45), 0, wxGBPosition(0, 4), wxGBSpan(1, 1), kIzquierda},
                 {_N("Rendimiento Nominal Ref"), wxSize(100, 45), 0, wxGBPosition(0, 5), wxGBSpan(1, 1), kIzquierda}}));
  int fila = 1;
  for (const auto& texto : listadoRendimientos) {
    const Fila f = filaComun(this, texto);
    std::vector<MiTextCtrl*> rendimientos;
    // The order of this list is the order of the columns: the fields land in columns 3, 4 and 5,
    // under the headers declared above.
    for (const char* campo : {"rendNominalACS", "rendNominalCal", "rendNominalRef"})
      rendimientos.push_back(campoNumero(this, wxSize(50, 21), f.criterio, campo));
    colocarFilaComun(parent, f, fila);
    int columna = 3;
    for (MiTextCtrl* r : rendimientos) parent->Add(r, wxGBPosition(fila, columna++), wxGBSpan(1, 1), kIzquierda, kBorde);
    ++fila;
  }
}

void PanelWizardCriterios::_init_coll_gridBagSizer6_Items(wxGridBagSizer* parent) {
  const auto listadoContribuciones = traducidos({_N("Solar térmica"), _N("Fotovoltaica")});
  const auto celdas = cabeceras(_N("Parámetros renovables"), {{_N("Porc ACS/ Superf. cubiertas"), wxSize(200, 21), 0,
                                                           wxGBPosition(0, 3), wxGBSpan(1, 3), kIzquierda}});
  // The headers are created here and not through ponerCabeceras because the two informative texts
  // are placed between the title and the remaining headers.
  std::vector<MiStaticText*> textos;
  for (const auto& c : celdas) {
    textos.push_back(textoCabecera(this, T(c.texto), c.tamano, c.estilo));
    textos.back()->SetFormatoTextoNormalNegrita();
  }
  // One limit feeds the area shown, the panel count and the maximum set on the criterion below, so
  // the three cannot disagree. An area of 24 reads as 24 m² and 9 panels.
  const externos::LimiteFotovoltaica limite = externos::limiteFotovoltaica(proyectoInterfaz(proyecto));
  const double maximo = limite.superficie;
  auto* valorMaxAdmitido =
      textoCabecera(this, U(_C("Valor máximo admitido:") + " " + comun::formato::exactoParaMostrar(maximo) + " m²"),
                    wxSize(225, 21), 0);
  valorMaxAdmitido->SetFormatoTextoNormal();
  auto* numOrientativo =
      textoCabecera(this, U(_C("Núm. orientativo de placas:") + " " + std::to_string(numOrientativoPlacas(maximo))),
                    wxSize(225, 21), 0);
  numOrientativo->SetFormatoTextoMediano2();
  parent->Add(textos[0], celdas[0].posicion, celdas[0].extension, celdas[0].flags, kBorde);
  // Column 5 of rows 2 and 3 is free: the value fields of the rows cover only columns 3 and 4.
  parent->Add(valorMaxAdmitido, wxGBPosition(2, 5), wxGBSpan(1, 1), kIzquierda, kBorde);
  parent->Add(numOrientativo, wxGBPosition(3, 5), wxGBSpan(1, 1), kIzquierda, kBorde);
  for (std::size_t i = 1; i < celdas.size(); ++i)
    parent->Add(textos[i], celdas[i].posicion, celdas[i].extension, celdas[i].flags, kBorde);

  // Translated like the list it is compared with; against the untranslated literal the
  // photovoltaic row would go unrecognised in another language.
  const std::string fotovoltaica = _C("Fotovoltaica");
  int fila = 1;
  for (const auto& texto : listadoContribuciones) {
    const Fila f = filaComun(this, texto);
    const char* campo = texto == fotovoltaica ? "superficieCubiertas" : "porcACS";
    // The forced area is held to the maximum the page shows.
    if (texto == fotovoltaica) f.criterio->getInstanciaDescriptor("superficieCubiertas").setMax(maximo, limite.razon);
    auto* valorForzado = campoNumero(this, wxSize(75, 21), f.criterio, campo);
    colocarFilaComun(parent, f, fila);
    parent->Add(valorForzado, wxGBPosition(fila, 3), wxGBSpan(1, 2), kIzquierda, kBorde);
    ++fila;
  }
}

// Enables or disables the button of the box's row. It touches only the control: sePuedeMejorar is
// stored by cogerDatos.
void PanelWizardCriterios::OnCheckBox(wxCommandEvent& event) {
  auto* casilla = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!casilla) return;
  std::string nombre = casilla->GetName().utf8_string();
  const std::string sufijo = "-sePuedeMejorar";
  // Reduces "12-sePuedeMejorar" to "12". Whatever remains must be entirely a number, otherwise the
  // event is ignored.
  for (auto p = nombre.find(sufijo); p != std::string::npos; p = nombre.find(sufijo)) nombre.erase(p, sufijo.size());
  std::int64_t id = 0;
  const auto [fin, error] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), id);
  if (nombre.empty() || error != std::errc() || fin != nombre.data() + nombre.size()) return;
  const wxString nombreBoton = U(nombreControlCriterio(id, "boton"));
  // The box of criterion 12 looks for "12-boton". Without a match nothing happens.
  for (wxWindow* hijo : GetChildren())
    if (hijo->GetName() == nombreBoton) hijo->Enable(casilla->IsChecked());
}

void PanelWizardCriterios::OnButtonSeleccionarCerramientos(wxCommandEvent& evt) { abrirExcepciones(evt, true); }
void PanelWizardCriterios::OnButtonSeleccionarHuecos(wxCommandEvent& evt) { abrirExcepciones(evt, false); }

// Shared by both kinds of button; envolvente decides which view the wizard shows. An event from
// something that is not a window, or whose name does not decode, is ignored, but a well-formed id
// without a criterion is an error and throws.
void PanelWizardCriterios::abrirExcepciones(wxCommandEvent& evt, bool envolvente) {
  auto* boton = dynamic_cast<wxWindow*>(evt.GetEventObject());
  if (!boton) return;
  const auto control = leerNombreControlCriterio(boton->GetName().utf8_string());
  if (!control) return;
  auto criterio = CriterioMejora::porId(control->id);
  if (!criterio) throw comun::ErrorComplemento("No hay criterio de mejora con el identificador " + std::to_string(control->id));
  // Created with new and not deleted here: as a child of the page it is destroyed with it at the
  // latest.
  auto* asistente = new AsistenteReglas(
      this, {.title = _C("Seleccione las excepciones"),
             .PanelCuerpo = envolvente ? fabricaVistaEleccionMuros() : fabricaVistaEleccionVentanas(),
             .criterio = std::move(criterio)});
  asistente->Show();
  asistente->MakeModal(true);
}

PanelWizardCriterios::Lectura PanelWizardCriterios::leerControles() const {
  // Refused entries are collected instead of stopping at the first, so the user sees them all in
  // one message.
  Lectura r;
  for (wxWindow* hijo : GetChildren()) {
    // Exact types, so labels, headers and buttons are skipped, and a class derived from either
    // control would be skipped too.
    const bool casilla = typeid(*hijo) == typeid(MiCheckBox);
    if (!casilla && typeid(*hijo) != typeid(MiTextCtrl)) continue;
    const std::string nombre = hijo->GetName().utf8_string();
    const auto control = leerNombreControlCriterio(nombre);
    auto criterio = control ? CriterioMejora::porId(control->id) : nullptr;
    const CampoEntrada* entrada = control ? campoEntradaCriterio(control->campo) : nullptr;
    // Every box and text field on the page must be named after a criterion's field. A new control
    // of these types with another name makes cogerDatos and tieneCambios throw. A box needs no
    // entry in campoEntradaCriterio, as its value is not parsed.
    if (!criterio || !criterio->claseModelo().buscarCampo(control->campo) || (!casilla && !entrada))
      throw comun::ErrorComplemento("El control «" + nombre + "» no corresponde a ningún dato de un criterio de mejora");
    if (casilla) {
      r.escrituras.push_back({std::move(criterio), control->campo, Valor(static_cast<MiCheckBox*>(hijo)->GetValue())});
      continue;
    }
    const LecturaEntrada leida =
        leerEntrada(*criterio, *entrada, static_cast<MiTextCtrl*>(hijo)->GetValue().utf8_string());
    if (!leida.admitida())
      r.rechazos.push_back(lineaRechazo(nombreCriterio(*criterio), *entrada, leida.motivo));
    else
      r.escrituras.push_back({std::move(criterio), control->campo, leida.valor});
  }
  return r;
}

void PanelWizardCriterios::cogerDatos() {
  const Lectura leida = leerControles();
  // Thrown before the first assignment, so a single refused entry leaves all the criteria as they
  // were.
  if (!leida.rechazos.empty()) throw EntradaRechazada(leida.rechazos);
  for (const auto& e : leida.escrituras) {
    // Compared before asignar, which would make both sides equal. The flag is only ever raised
    // here, and VistaEleccionTerrazas then stops bringing the criteria up to date.
    if (!mismoValorCriterio(e.criterio->valor(e.campo), e.valor)) proyecto.seHanActualizadoCriterios = Valor(true);
    e.criterio->asignar(e.campo, e.valor);
  }
}

// Stores nothing. A refused entry counts as a change, since the text in the field cannot be the
// stored value.
bool PanelWizardCriterios::tieneCambios() const {
  const Lectura leida = leerControles();
  return !leida.rechazos.empty() || std::any_of(leida.escrituras.begin(), leida.escrituras.end(), [](const auto& e) {
           return !mismoValorCriterio(e.criterio->valor(e.campo), e.valor);
         });
}

std::pair<bool, std::string> PanelWizardCriterios::comprobarDatos() const {
  // Checks the stored values of all the project's criteria, including those without a row on the
  // page, so entries still on screen count only after cogerDatos. shared_from_this needs a project
  // that is held by a shared_ptr.
  std::vector<std::string> lineas;
  for (const auto& c :
       CriterioMejora::objects().filter<CriterioMejora>({{"proyecto", Valor(proyecto.shared_from_this())}}))
    for (auto& l : lineasErroresCriterio(*c)) lineas.push_back(std::move(l));
  if (lineas.empty()) return {true, std::string()};
  return {false, textoRechazo(lineas)};
}

}  // namespace paneles
