/*
 * A checkbox built with an empty label, so any text beside it comes from elsewhere; it is declared
 * abstract to wxWidgets' class information because it has no default constructor.
 */
#include "externos/miWx/MiCheckBox.h"

namespace externos {

wxIMPLEMENT_ABSTRACT_CLASS(MiCheckBox, wxCheckBox);

MiCheckBox::MiCheckBox(wxWindow* parent, const wxString& name, const wxSize& size, long style)
    : wxCheckBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, style, wxDefaultValidator, name) {}

}  // namespace externos
