#pragma once
// What the list pages share: the lists' fonts and their column headers.

#include <wx/font.h>

#include <string>
#include <vector>

#include "externos/miWx/UltimateListCtrl.h"

namespace paneles {

// 10-point SWISS font of the face `tipoLetra`, normal style, not underlined.
wxFont fuenteLista(wxFontWeight peso);

struct ColumnaLista {
  wxString texto;
  int ancho;
  bool centrada = false;
};

// The columns, in order, with bold 10-point headers (text, image, format and font in the mask);
// then the list's own font for the rows.
void insertarColumnas(externos::UltimateListCtrl& lista, const std::vector<ColumnaLista>& columnas);

}  // namespace paneles
