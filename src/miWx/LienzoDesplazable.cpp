/*
 * Turns scrolling on in the constructor, before a sizer can exist, so the virtual size is fitted
 * here only when SetupScrolling is called again later.
 */
#include "miWx/LienzoDesplazable.h"

#include <wx/sizer.h>

#include "complemento/constantesEntorno.h"

namespace miWx {

LienzoDesplazable::LienzoDesplazable(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, const wxString& name)
    : wxScrolled<wxPanel>(parent, id, pos, size, style, name) {
  SetupScrolling();
  SetBackgroundColour(complemento::constantesEntorno().white);
}

void LienzoDesplazable::SetupScrolling(bool horizontal, bool vertical, int pasoX, int pasoY) {
  // A step of 0 turns scrolling off in that direction.
  SetScrollRate(horizontal ? pasoX : 0, vertical ? pasoY : 0);
  if (GetSizer()) FitInside();
}

}  // namespace miWx
