#pragma once
// What the list pages share: the lists' fonts, their column headers and their filling.

#include <wx/font.h>

#include <string>
#include <vector>

#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "sustitutoMiWx/UltimateListCtrl.h"

namespace paneles {

// 10-point SWISS font of the face `tipoLetra`, normal style, not underlined.
wxFont fuenteLista(wxFontWeight peso);

struct ColumnaLista {
  wxString texto;
  int ancho;
  bool centrada = false;
};

// The columns, in order, with bold 10-point headers (text, image, format and font in the mask);
// then the list's own font for the rows. A column is at least as wide as its header text needs (a
// translation may be longer); what that adds beyond the list's width (or beyond the widths asked, when
// they are wider) comes off the widest column, as far as its own header allows.
void insertarColumnas(externos::UltimateListCtrl& lista, const std::vector<ColumnaLista>& columnas);

// Gives the row's cells of the list's editable columns the enabled state.
void habilitarCeldasEditables(externos::MiEditableListCtrl& lista, long fila);

// Fills the list frozen: `rellenar`, then the rows laid out; the list is thawed whatever happens,
// then updated.
template <class F>
void rellenarCongelada(externos::UltimateListCtrl& lista, F&& rellenar) {
  lista.Freeze();
  try {
    rellenar();
    lista.DoLayout();
  } catch (...) {
    lista.Thaw();
    throw;
  }
  lista.Thaw();
  lista.Update();
}

// A cell window's event handed to a page's handler. The window holds a functor: a page's own handler
// bound with the page would make the page keep a record per cell, and dropping thousands of those one
// by one, as a page of many rows is destroyed, is quadratic.
template <class Pagina, class Evento>
void enlazarCelda(wxWindow& celda, const wxEventTypeTag<Evento>& tipo, Pagina* pagina, void (Pagina::*manejador)(Evento&)) {
  celda.Bind(tipo, [pagina, manejador](Evento& e) { (pagina->*manejador)(e); });
}

// The filled list laid out and repainted at once.
void repintar(wxWindow& lista);

}  // namespace paneles
