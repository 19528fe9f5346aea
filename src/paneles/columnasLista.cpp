#include "paneles/columnasLista.h"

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
  lista.Update();
  lista.Refresh();
}

}  // namespace paneles
