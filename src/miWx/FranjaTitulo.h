#pragma once
// The wizard's header strip: the add-on's logo ("logo.png" of the image folder) at its own pixel
// size, set off from the left edge by two empty grid columns.

#include <wx/image.h>
#include <wx/statbmp.h>

#include "miWx/LienzoBase.h"

namespace miWx {

class FranjaTitulo : public LienzoBase {
public:
  // A missing or unreadable logo throws ErrorComplemento.
  explicit FranjaTitulo(wxWindow* parent);

  // Only a picture: the keyboard passes it by.
  bool AcceptsFocus() const override { return false; }

  wxWindow* parent;
  wxImage imagenCabeceraArch;
  wxSize imagenCabeceraSize;
  wxStaticBitmap* imagenCabecera = nullptr;

private:
  void _init_ctrls(wxWindow* parent);
  void OnSizeWindow(wxSizeEvent& event);
};

}  // namespace miWx
