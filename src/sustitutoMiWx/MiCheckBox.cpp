#include "sustitutoMiWx/MiCheckBox.h"

namespace externos {

wxIMPLEMENT_ABSTRACT_CLASS(MiCheckBox, wxCheckBox);

MiCheckBox::MiCheckBox(wxWindow* parent, const wxString& name, const wxSize& size, long style)
    : wxCheckBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, style & ~wxALIGN_RIGHT,
                 wxDefaultValidator, name) {
  // wxALIGN_RIGHT: the box at the right edge of the control. GTK would only move the (absent) label
  // to the left and leave the box at the left edge; drawn right to left, the box goes to the right.
  if (style & wxALIGN_RIGHT) {
    SetWindowStyleFlag(GetWindowStyleFlag() | wxALIGN_RIGHT);
    SetLayoutDirection(wxLayout_RightToLeft);
  }
}

}  // namespace externos
