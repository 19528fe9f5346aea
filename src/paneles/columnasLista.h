#pragma once
// What the list pages share: the lists' fonts and their column headers.

#include <wx/font.h>
#include <wx/gbsizer.h>

#include <string>
#include <vector>

#include "externos/miWx/MiEditableListCtrl.h"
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

// Gives the row's cells of the list's editable columns the enabled state.
void habilitarCeldasEditables(externos::MiEditableListCtrl& lista, long fila);

// The exceptions views' grid: the title at row 0, the list (when there is one) at row 1, the
// sentence one row below, so an empty row stays above it.
void colocarTituloListaTexto(wxGridBagSizer& grid, wxWindow* titulo, wxWindow* lista, wxWindow* texto);

}  // namespace paneles
