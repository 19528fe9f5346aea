#pragma once
// What the exceptions lists share: the title "Marque las excepciones", an editable list under it
// when there are rows to show, and a sentence below.

#include <vector>

#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "paneles/columnasLista.h"
#include "paneles/hojaLista.h"

namespace paneles {

// The sentence under the window lists.
wxString textoHuecos();

class VistaExcepciones : public HojaLista {
public:
  externos::MiStaticText* staticTextTexto = nullptr;
  externos::MiEditableListCtrl* list_ctrlPt = nullptr;  // only when there are rows to show

protected:
  using HojaLista::HojaLista;

  // The title and the sentence `texto`, both `ancho` pixels wide, the sentence `alto` high.
  void crearTextos(const wxString& texto, int ancho, int alto);
  // The grey list of that size with those columns, of which the `editables` take numbers.
  void crearLista(const wxSize& tamano, std::vector<int> editables, const std::vector<ColumnaLista>& columnas);
  // The title at row 0, the list (when there is one) at row 1, the sentence one row below, so an
  // empty row stays above it.
  void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent) override;
};

}  // namespace paneles
