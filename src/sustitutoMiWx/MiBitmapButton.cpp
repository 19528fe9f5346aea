/*
 * Hands the base class the normal picture, then sets one second picture for both the hover and the
 * focus state.
 */
#include "sustitutoMiWx/MiBitmapButton.h"

namespace externos {

MiBitmapButton::MiBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                               const wxBitmap& bitmapOver, const wxPoint& pos, const wxSize& size)
    : wxBitmapButton(parent, id, bitmap, pos, size, wxBORDER_NONE) {
  SetBitmapCurrent(bitmapOver);
  SetBitmapFocus(bitmapOver);
}

}  // namespace externos
