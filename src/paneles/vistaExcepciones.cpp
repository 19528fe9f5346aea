/*
 * Builds the parts the exceptions views have in common. A derived view calls crearTextos, then
 * crearLista if it has rows, and only afterwards lays them out, because the grid is filled from
 * the pointers these two set.
 */
#include "paneles/vistaExcepciones.h"

#include <utility>

#include "paneles/textosWx.h"

namespace paneles {

using namespace externos;

wxString textoHuecos() {
  return T("Definir condiciones particulares para los huecos. Si no cambia nada respecto al criterio principal "
           "puede dejarlo en blanco.");
}

void VistaExcepciones::crearTextos(const wxString& texto, int ancho, int alto) {
  crearTitulo(T("Marque las excepciones"), ancho);
  staticTextTexto = new MiStaticText(this, wxID_PANEL2STATICTEXTTITULO(), texto, wxPoint(0, 0), wxSize(ancho, alto), 0,
                                     "staticTextTitulo");
}

void VistaExcepciones::crearLista(const wxSize& tamano, std::vector<int> editables,
                                  const std::vector<ColumnaLista>& columnas) {
  // The list is a child of the view, which destroys it.
  list_ctrlPt = new MiEditableListCtrl(this, wxID_ANY, wxDefaultPosition, tamano,
                                       ULC_REPORT | ULC_HAS_VARIABLE_ROW_HEIGHT | ULC_HRULES | ULC_BORDER_SELECT,
                                       std::move(editables), "Float");
  list_ctrlPt->SetForegroundColour(wxColour("grey"));
  insertarColumnas(*list_ctrlPt, columnas);
}

// With a list contador ends at 2 and the sentence goes to row 3; without one it stays at 1 and the
// sentence goes to row 2.
void VistaExcepciones::_init_coll_gridBagSizer4_Items(wxGridBagSizer* p) {
  p->Add(staticTextTituloPt, wxGBPosition(0, 0), wxGBSpan(1, 1), 0, 10);
  int contador = 1;
  if (list_ctrlPt) p->Add(list_ctrlPt, wxGBPosition(contador++, 0), wxGBSpan(1, 1), 0, 0);
  p->Add(staticTextTexto, wxGBPosition(contador + 1, 0), wxGBSpan(1, 1), 0, 10);
}

}  // namespace paneles
