/*
 * Gives lists a common font and fits their columns. Headers are inserted at the widths asked for,
 * columns too narrow for their header text are widened, and the excess over the available room is
 * then taken from the widest one. The other helpers enable a row's editable cells and redraw a
 * list.
 */
#include "paneles/columnasLista.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <numeric>

#include "complemento/constantesEntorno.h"

namespace paneles {

using namespace externos;

wxFont fuenteLista(wxFontWeight peso) {
  return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, peso, false, wxString::FromUTF8(complemento::tipoLetra));
}

void insertarColumnas(UltimateListCtrl& lista, const std::vector<ColumnaLista>& columnas) {
  const wxFont cabecera = fuenteLista(wxFONTWEIGHT_BOLD);
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    UltimateListItem item;
    item.SetFormat(LIST_FORMAT_LEFT);
    item.SetMask(LIST_MASK_TEXT | LIST_MASK_IMAGE | LIST_MASK_FORMAT | ULC_MASK_FONT);
    item.SetImage({});
    item.SetText(columnas[i].texto);
    item.SetFont(cabecera);
    if (columnas[i].centrada) item.SetAlign(ULC_FORMAT_CENTRE);
    lista.InsertColumnInfo(static_cast<int>(i), item);
    lista.SetColumnWidth(static_cast<int>(i), columnas[i].ancho);
  }
  std::vector<int> necesarios, anchos;
  {
    wxClientDC dc(&lista);
    dc.SetFont(cabecera);
    for (int c = 0; c < lista.GetColumnCount(); ++c) {
      // What the header keeps for itself around the text. It is measured on the inserted column,
      // so the first loop must have set the widths already.
      const int relleno = lista.GetColumnWidth(c) - lista.rectanguloTextoCabecera(c).width;
      necesarios.push_back(lista.GetColumn(c).GetText().empty() ? 0 : dc.GetMultiLineTextExtent(lista.GetColumn(c).GetText()).x + relleno);
      anchos.push_back(std::max(lista.GetColumnWidth(c), necesarios.back()));
    }
  }
  if (!anchos.empty()) {
    int pedido = 0;
    for (const auto& c : columnas) pedido += c.ancho;
    // Widths asked 100 and 200 with headers needing 150 and 120 become 150 and 200. In a list 320
    // wide the excess is 350 - 320 = 30, and the second column drops to 170.
    const int exceso = std::accumulate(anchos.begin(), anchos.end(), 0) - std::max(pedido, lista.GetSize().x);
    const auto mayor = std::max_element(anchos.begin(), anchos.end()) - anchos.begin();
    // The widest column never shrinks below its own header's need, so the total can stay wider
    // than the list.
    if (exceso > 0) anchos[mayor] = std::max(anchos[mayor] - exceso, necesarios[mayor]);
    for (int c = 0; c < lista.GetColumnCount(); ++c) lista.SetColumnWidth(c, anchos[c]);
  }
  lista.SetFont(fuenteLista(wxFONTWEIGHT_NORMAL));
}

void habilitarCeldasEditables(MiEditableListCtrl& lista, long fila) {
  for (int columna : lista.columnaEditable) {
    UltimateListItem item = lista.GetItem(fila, columna);
    item.SetMask(ULC_MASK_ENABLE);
    item.SetState(ULC_MASK_ENABLE);
    lista.SetItem(item);
  }
}

void repintar(wxWindow& lista) {
  lista.Layout();
  // Update paints what is already pending, while Refresh only marks the list to be painted at a
  // later paint event.
  lista.Update();
  lista.Refresh();
}

}  // namespace paneles
