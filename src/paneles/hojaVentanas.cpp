#include "paneles/hojaVentanas.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/miWx/MiCheckBox.h"
#include "externos/models/Proyecto.h"
#include "externos/models/elementos.h"
#include "paneles/columnasLista.h"
#include "paneles/textosWx.h"

namespace paneles {

using complemento::_C;
using comun::Valor;
using namespace externos;

namespace {


bool hayHuecos() {
  const auto& p = complemento::vg().proyecto;
  return p && !p->huecos().empty();
}

}  // namespace

wxWindowID HojaVentanas::wxID_PANEL2STATICTEXTTITULO() {
  static const wxWindowID id = wxWindow::NewControlId();
  return id;
}

HojaVentanas::HojaVentanas(wxWindow* parent_)
    : miWx::LienzoBase(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), parent(parent_) {
  Centre();
  _init_ctrls(parent_);
}

void HojaVentanas::_init_coll_boxSizer1_Items(wxBoxSizer* p) {
  p->Add(gridBagSizer4, 3, wxEXPAND | wxTOP | wxLEFT, 20);
}

void HojaVentanas::_init_coll_gridBagSizer4_Items(wxGridBagSizer* p) {
  p->Add(staticTextTituloPt, wxGBPosition(0, 0), wxGBSpan(1, 1), 0, 10);
  if (list_ctrlPt) p->Add(list_ctrlPt, wxGBPosition(1, 0), wxGBSpan(1, 1), 0, 0);
  p->Add(staticTextTexto, wxGBPosition(3, 0), wxGBSpan(1, 1), 0, 10);
}

void HojaVentanas::_init_sizers() {
  boxSizer1 = new wxBoxSizer(wxVERTICAL);
  gridBagSizer4 = new wxGridBagSizer(10, 10);
  _init_coll_boxSizer1_Items(boxSizer1);
  _init_coll_gridBagSizer4_Items(gridBagSizer4);
  SetSizer(boxSizer1);
}

void HojaVentanas::_init_ctrls(wxWindow*) {
  staticTextTituloPt = new MiStaticText(this, wxID_PANEL2STATICTEXTTITULO(), U(_C("Marque las excepciones")),
                                        wxPoint(0, 0), wxSize(650, 21), 0, "staticTextTitulo");
  staticTextTituloPt->SetFormatoTextoTitulo();
  staticTextTexto = new MiStaticText(
      this, wxID_PANEL2STATICTEXTTITULO(),
      U(_C("Definir condiciones particulares para los huecos. Si no cambia nada respecto al criterio principal "
           "puede dejarlo en blanco.")),
      wxPoint(0, 0), wxSize(650, 42), 0, "staticTextTitulo");
  if (hayHuecos()) {
    list_ctrlPt = new MiEditableListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(580, 180),
                                         ULC_REPORT | ULC_HAS_VARIABLE_ROW_HEIGHT | ULC_HRULES | ULC_BORDER_SELECT,
                                         {1, 2, 3, 4}, "Float");
    list_ctrlPt->SetForegroundColour(wxColour("grey"));
    insertarColumnas(*list_ctrlPt,
                     {{wxString(), 200}, {U(_C("Jambas")), 70}, {U(_C("Dintel")), 70}, {U(_C("Alfeizar")), 70}});
    onCargarListado();
    list_ctrlPt->Layout();
    list_ctrlPt->Update();
    list_ctrlPt->Refresh();
  }
  _init_sizers();
}

void HojaVentanas::onCargarListado() {
  list_ctrlPt->DeleteAllItems();
  list_ctrlPt->Freeze();
  try {
    for (const auto& hueco : complemento::vg().proyecto->huecos()) {
      const wxString nombre = std::to_string(hueco->id);
      const auto casilla = [&](const Valor& valor, void (HojaVentanas::*manejador)(wxCommandEvent&)) {
        auto* c = new MiCheckBox(list_ctrlPt, nombre);
        c->SetLabel("\t");
        c->SetValue(valor == Valor(true));
        c->Bind(wxEVT_CHECKBOX, manejador, this, wxID_ANY);
        return c;
      };
      auto* jamba = casilla(hueco->excepcionJamba, &HojaVentanas::OnCheckBoxJamba);
      auto* dintel = casilla(hueco->excepcionDintel, &HojaVentanas::OnCheckBoxDintel);
      auto* alfeizar = casilla(hueco->excepcionAlfeizar, &HojaVentanas::OnCheckBoxAlfeizar);
      const long fila = list_ctrlPt->InsertStringItem(list_ctrlPt->GetItemCount() + 1, wxString());
      list_ctrlPt->SetStringItem(fila, 0, U(hueco->nombre.texto()));
      list_ctrlPt->SetItemWindow(fila, 1, jamba);
      list_ctrlPt->SetItemWindow(fila, 2, dintel);
      list_ctrlPt->SetItemWindow(fila, 3, alfeizar);
    }
    list_ctrlPt->DoLayout();
  } catch (...) {
    list_ctrlPt->Thaw();
    throw;
  }
  list_ctrlPt->Thaw();
  list_ctrlPt->Update();
}

void HojaVentanas::marcar(wxCommandEvent& event, const char* campo) {
  auto* casilla = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!casilla) return;
  long id = 0;
  if (!casilla->GetName().ToLong(&id)) throw comun::ErrorComplemento("Casilla de hueco sin identificador: " + casilla->GetName().ToStdString());
  for (const auto& hueco : complemento::vg().proyecto->huecos())
    if (hueco->id == id) {
      hueco->asignar(campo, Valor(casilla->IsChecked()));
      return;
    }
  throw comun::ErrorComplemento("El proyecto no tiene el hueco " + std::to_string(id));
}

void HojaVentanas::OnCheckBoxJamba(wxCommandEvent& event) { marcar(event, "excepcionJamba"); }
void HojaVentanas::OnCheckBoxDintel(wxCommandEvent& event) { marcar(event, "excepcionDintel"); }
void HojaVentanas::OnCheckBoxAlfeizar(wxCommandEvent& event) { marcar(event, "excepcionAlfeizar"); }

}  // namespace paneles
