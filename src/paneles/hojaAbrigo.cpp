/*
 * Lays out two rows of three radio buttons, walls and roofs, and copies their state from and to
 * boolean flags of the project. The window name of each BotonOpcion is the link: recorrerBotones
 * finds the flag by it, so cargarDatos and cogerDatos need no table of their own. The constructor
 * creates the controls and then the sizers that place them, and reads no flag; that waits for
 * cargarDatos. Each row also has a `ninguno` button, which stands for no position chosen.
 */
#include "paneles/hojaAbrigo.h"

#include <typeinfo>

#include "complemento/traduccionTextos.h"
#include "modeloComplemento/Proyecto.h"
#include "paneles/textosWx.h"

namespace paneles {

using complemento::_C;
using complemento::_N;
using comun::Valor;
using externos::MiStaticText;
using miWx::BotonOpcion;

namespace {

// The page's BotonOpcion children (exactly that class) with the project flag of their name.
template <class F>
void recorrerBotones(wxWindow& pagina, externos::Proyecto& proyecto, F&& f) {
  for (wxWindow* hijo : pagina.GetChildren()) {
    // The exact type match leaves out the texts and any class derived from BotonOpcion, and it is
    // what makes the static_cast below valid.
    if (typeid(*hijo) != typeid(BotonOpcion)) continue;
    const std::string nombre = hijo->GetName().utf8_string();
    // A button whose name matches no flag drops out of both loading and taking without a message,
    // so a button and its flag must be renamed together.
    if (!proyecto.tieneAtributo(nombre)) continue;
    f(*static_cast<BotonOpcion*>(hijo), proyecto, nombre);
  }
}

}  // namespace

wxWindowID HojaAbrigo::wxID_PANEL2NUMVIVIENDASTITULO() {
  static const wxWindowID id = wxWindow::NewControlId();
  return id;
}

HojaAbrigo::HojaAbrigo(wxWindow* parent_, externos::Proyecto& proyecto_)
    : miWx::LienzoBase(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      parent(parent_),
      proyecto(proyecto_) {
  Centre();
  _init_ctrls(parent_);
}

void HojaAbrigo::_init_ctrls(wxWindow*) {
  const auto texto = [this](const char* etiqueta, const char* nombre, wxSize tamano, bool titulo) {
    // The page's seven texts share this one identifier, so a search by id cannot tell them apart;
    // their names can.
    auto* t = new MiStaticText(this, wxID_PANEL2NUMVIVIENDASTITULO(), T(etiqueta), wxPoint(0, 0), tamano, 0, nombre);
    if (titulo)
      t->SetFormatoTextoTitulo();
    else
      t->SetFormatoTextoNormal();
    return t;
  };
  staticTextEligeOpcion = texto(_N("Elige el tipo de aislamiento:"), "staticTextEligeOpcion", wxSize(650, 21), true);
  staticTextAislamientoMuros = texto(_N("Aislamiento muros"), "staticTextAislamientoMuros", wxSize(200, 21), false);
  staticTextAislamientoCubiertas =
      texto(_N("Aislamiento cubiertas"), "staticTextAislamientoCubiertas", wxSize(200, 21), false);
  staticTextTexto5 = texto(_N("Puede editar el tipo de actuación por elementos clicando \"editar criterios\"."),
                           "staticTextTexto5", wxSize(650, 21), false);
  staticTextExterior = texto(_N("Exterior"), "staticTextExterior", wxSize(50, 21), false);
  staticTextInterior = texto(_N("Interior"), "staticTextInterior", wxSize(50, 21), false);
  staticTextCamara = texto(_N("Cámara"), "staticTextCamara", wxSize(50, 21), false);
  // Never smaller than the toolkit draws one: GTK complains of a radio button given less.
  const auto boton = [this](const char* nombre, bool grupo) {
    auto* b = new BotonOpcion(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, grupo ? wxRB_GROUP : 0,
                              wxDefaultValidator, nombre);
    wxSize tamano = b->GetBestSize();
    // IncTo raises each dimension on its own: a best size of 18 by 25 becomes 21 by 25.
    tamano.IncTo(wxSize(21, 21));
    b->SetMinSize(tamano);
    return b;
  };
  // Creation order forms the groups: wxRB_GROUP starts one, and the radio buttons created after it
  // join until the next button with that style. Each `ninguno` is therefore created right after
  // its row's three buttons; moving a line across the boundary would make walls and roofs switch
  // each other off.
  tieneAislamientoFachadasExterior = boton("tieneAislamientoFachadasExterior", true);
  tieneAislamientoFachadasInterior = boton("tieneAislamientoFachadasInterior", false);
  tieneAislamientoFachadasCamara = boton("tieneAislamientoFachadasCamara", false);
  ningunoFachadas = miWx::botonNinguno(this);
  tieneAislamientoCubiertasExterior = boton("tieneAislamientoCubiertasExterior", true);
  tieneAislamientoCubiertasInterior = boton("tieneAislamientoCubiertasInterior", false);
  tieneAislamientoCubiertasCamara = boton("tieneAislamientoCubiertasCamara", false);
  ningunoCubiertas = miWx::botonNinguno(this);
  // No button is chosen until the page is loaded.
  ningunoFachadas->SetValue(true);
  ningunoCubiertas->SetValue(true);
  // Comes last because the sizers take the control pointers, which are null until the lines above
  // have run.
  _init_sizers();
}

void HojaAbrigo::_init_sizers() {
  boxSizer1 = new wxBoxSizer(wxVERTICAL);
  gridBagSizer1 = new wxGridBagSizer(20, 10);
  // Both sizers must exist by now, since this call puts the grid inside the box. SetSizer then
  // gives the window ownership of the whole tree.
  _init_coll_boxSizer1_Items(boxSizer1);
  _init_coll_gridBagSizer1_Items(gridBagSizer1);
  SetSizer(boxSizer1);
}

void HojaAbrigo::_init_coll_boxSizer1_Items(wxBoxSizer* p) { p->Add(gridBagSizer1, 0, wxEXPAND | wxTOP | wxLEFT, 10); }

void HojaAbrigo::_init_coll_gridBagSizer1_Items(wxGridBagSizer* p) {
  const int izquierda = wxEXPAND | wxTOP | wxLEFT, centro = wxEXPAND | wxTOP | wxCENTER;
  p->Add(staticTextEligeOpcion, wxGBPosition(0, 0), wxGBSpan(1, 4), izquierda, 10);
  p->Add(staticTextExterior, wxGBPosition(1, 1), wxGBSpan(1, 1), centro, 0);
  p->Add(staticTextInterior, wxGBPosition(1, 2), wxGBSpan(1, 1), centro, 0);
  p->Add(staticTextCamara, wxGBPosition(1, 3), wxGBSpan(1, 1), centro, 0);
  p->Add(staticTextAislamientoMuros, wxGBPosition(2, 0), wxGBSpan(1, 1), izquierda, 0);
  p->Add(staticTextAislamientoCubiertas, wxGBPosition(3, 0), wxGBSpan(1, 1), izquierda, 0);
  // Column 0 holds the row's title, so the buttons start at 1. The order in the lists must match
  // the headings in row 1 (Exterior 1, Interior 2, Cámara 3), or a button would sit under the
  // wrong one.
  int columna = 1;
  for (BotonOpcion* b : {tieneAislamientoFachadasExterior, tieneAislamientoFachadasInterior,
                         tieneAislamientoFachadasCamara})
    p->Add(b, wxGBPosition(2, columna++), wxGBSpan(1, 1), wxTOP | wxCENTER, 0);
  columna = 1;
  for (BotonOpcion* b : {tieneAislamientoCubiertasExterior, tieneAislamientoCubiertasInterior,
                         tieneAislamientoCubiertasCamara})
    p->Add(b, wxGBPosition(3, columna++), wxGBSpan(1, 1), wxTOP | wxCENTER, 0);
  p->Add(staticTextTexto5, wxGBPosition(4, 0), wxGBSpan(1, 4), izquierda, 10);
}

// Buttons are told apart by address, and whatever is not one of the three wall buttons counts as a
// roof button. A third group would need its own case here.
wxRadioButton& HojaAbrigo::ningunoDe(const BotonOpcion& boton) const {
  const bool fachadas = &boton == tieneAislamientoFachadasExterior || &boton == tieneAislamientoFachadasInterior ||
                        &boton == tieneAislamientoFachadasCamara;
  return fachadas ? *ningunoFachadas : *ningunoCubiertas;
}

void HojaAbrigo::cargarDatos() {
  recorrerBotones(*this, proyecto, [this](BotonOpcion& b, externos::Proyecto& p, const std::string& nombre) {
    // Each button is set together with its own group's `ninguno`, so a false flag in the walls row
    // leaves the roofs row alone.
    miWx::fijarValorOpcion(b, p.valor(nombre).verdad(), ningunoDe(b));
  });
}

void HojaAbrigo::cogerDatos() {
  recorrerBotones(*this, proyecto, [](BotonOpcion& b, externos::Proyecto& p, const std::string& nombre) {
    // False is written as well as true, so choosing Interior after Exterior clears the old flag in
    // the same pass. Before cargarDatos has run no position is chosen, and calling this would set
    // the flags to false.
    p.asignar(nombre, Valor(b.GetValue()));
  });
}

}  // namespace paneles
