#pragma once
// The add-on's image button: no border, the picture `bitmap`, and `bitmapOver` while the pointer is
// over it or it has the keyboard focus.

#include <wx/bmpbuttn.h>

namespace externos {

class MiBitmapButton : public wxBitmapButton {
public:
  MiBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxBitmap& bitmapOver,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
};

}  // namespace externos
