/*
 * Gives the list pages their common layout, a title above their own controls. A derived page calls
 * crearTitulo, makes its controls and then calls _init_sizers, which calls back into that page to
 * fill the grid. The constructor can't do this itself, as the derived part does not exist yet.
 */
#include "paneles/hojaLista.h"

namespace paneles {

using namespace externos;

wxWindowID HojaLista::wxID_PANEL2STATICTEXTTITULO() {
  static const wxWindowID id = wxWindow::NewControlId();
  return id;
}

HojaLista::HojaLista(wxWindow* parent_)
    : miWx::LienzoBase(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), parent(parent_) {
  Centre();
}

void HojaLista::crearTitulo(const wxString& texto, int ancho) {
  staticTextTituloPt = new MiStaticText(this, wxID_PANEL2STATICTEXTTITULO(), texto, wxPoint(0, 0), wxSize(ancho, 21), 0,
                                        "staticTextTitulo");
  staticTextTituloPt->SetFormatoTextoTitulo();
}

void HojaLista::_init_sizers() {
  boxSizer1 = new wxBoxSizer(wxVERTICAL);
  gridBagSizer4 = new wxGridBagSizer(10, 10);
  _init_coll_boxSizer1_Items(boxSizer1);
  _init_coll_gridBagSizer4_Items(gridBagSizer4);
  SetSizer(boxSizer1);
}

void HojaLista::_init_coll_boxSizer1_Items(wxBoxSizer* p) { p->Add(gridBagSizer4, 3, wxEXPAND | wxTOP | wxLEFT, 20); }

}  // namespace paneles
