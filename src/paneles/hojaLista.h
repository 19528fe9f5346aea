#pragma once
// What the list pages share: a title over a list, both in a grid inside a vertical sizer.

#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include "sustitutoMiWx/MiStaticText.h"
#include "miWx/LienzoBase.h"

namespace paneles {

class HojaLista : public miWx::LienzoBase {
public:
  // The identifier of the pages' texts, reserved once per process.
  static wxWindowID wxID_PANEL2STATICTEXTTITULO();

  wxWindow* parent;
  externos::MiStaticText* staticTextTituloPt = nullptr;
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer4 = nullptr;

protected:
  explicit HojaLista(wxWindow* parent);

  // The title, in the title format, `ancho` pixels wide.
  void crearTitulo(const wxString& texto, int ancho);
  // The grid into the vertical sizer, the page's controls into the grid; the sizer becomes the page's.
  void _init_sizers();
  virtual void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent) = 0;

private:
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
};

}  // namespace paneles
