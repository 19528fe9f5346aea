/*
 * Lists the project's windows with three check boxes each, for exceptions at the jambs, the lintel
 * and the sill. A box is named after its window's id, and the three click handlers share marcar,
 * which finds the window by that id and writes the one field it is given. No refill follows a
 * click, because the box already shows the new state.
 */
#include "paneles/hojaVentanas.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "paneles/columnasLista.h"
#include "paneles/textosWx.h"

namespace paneles {

using comun::Valor;
using namespace externos;

HojaVentanas::HojaVentanas(wxWindow* parent_, externos::Proyecto& proyecto_)
    : VistaExcepciones(parent_), proyecto(proyecto_) {
  _init_ctrls(parent_);
}

void HojaVentanas::_init_coll_gridBagSizer4_Items(wxGridBagSizer* p) {
  p->Add(staticTextTituloPt, wxGBPosition(0, 0), wxGBSpan(1, 1), 0, 10);
  if (list_ctrlPt) p->Add(list_ctrlPt, wxGBPosition(1, 0), wxGBSpan(1, 1), 0, 0);
  p->Add(staticTextTexto, wxGBPosition(3, 0), wxGBSpan(1, 1), 0, 10);
}

void HojaVentanas::_init_ctrls(wxWindow*) {
  crearTextos(textoHuecos(), 650, 42);
  if (!proyecto.huecos().empty()) {
    crearLista(wxSize(580, 180), {1, 2, 3, 4},
               {{wxString(), 200}, {T("Jambas"), 70}, {T("Dintel"), 70}, {T("Alfeizar"), 70}});
    onCargarListado();
    repintar(*list_ctrlPt);
  }
  // Runs with or without a list, and last, because the grid takes the texts and the list made
  // above.
  _init_sizers();
}

void HojaVentanas::onCargarListado() {
  list_ctrlPt->DeleteAllItems();
  rellenarCongelada(*list_ctrlPt, [&] {
    for (const auto& hueco : proyecto.huecos()) {
      // The row number returned is the one to use afterwards; the position asked for lies past the
      // end.
      const long fila = list_ctrlPt->InsertStringItem(list_ctrlPt->GetItemCount() + 1, wxString());
      list_ctrlPt->SetStringItem(fila, 0, U(hueco->nombre.texto()));
      // The row's boxes, made while it is in sight, show the window's flags as they are then.
      list_ctrlPt->SetItemWindows(fila, {1, 2, 3}, [this, hueco](UltimateListCtrl& lista) {
        const wxString nombre = std::to_string(hueco->id);
        const auto casilla = [&](const Valor& valor, void (HojaVentanas::*manejador)(wxCommandEvent&)) -> wxWindow* {
          auto* c = new MiCheckBox(&lista, nombre);
          c->SetLabel("\t");
          c->SetValue(valor == Valor(true));
          enlazarCelda(*c, wxEVT_CHECKBOX, this, manejador);
          return c;
        };
        // The order must match columns 1, 2 and 3 given above, and each flag must be paired with
        // the handler that writes the same field.
        return std::vector<wxWindow*>{casilla(hueco->excepcionJamba, &HojaVentanas::OnCheckBoxJamba),
                                      casilla(hueco->excepcionDintel, &HojaVentanas::OnCheckBoxDintel),
                                      casilla(hueco->excepcionAlfeizar, &HojaVentanas::OnCheckBoxAlfeizar)};
      });
    }
  });
}

// An event that does not come from a check box is ignored. A name that is not a number, or an id
// the project no longer has, throws, so a click is not lost silently. A box named "17" writes to
// the window whose id is 17, wherever its row is.
void HojaVentanas::marcar(wxCommandEvent& event, const char* campo) {
  auto* casilla = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!casilla) return;
  long id = 0;
  if (!casilla->GetName().ToLong(&id)) throw comun::ErrorComplemento("Casilla de hueco sin identificador: " + casilla->GetName().ToStdString());
  for (const auto& hueco : proyecto.huecos())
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
