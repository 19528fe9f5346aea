#pragma once
// The add-on's check box: no label of its own; pages find it among their children by its class
// name "MiCheckBox".

#include <wx/checkbox.h>

namespace externos {

class MiCheckBox : public wxCheckBox {
public:
  explicit MiCheckBox(wxWindow* parent, const wxString& name = wxCheckBoxNameStr,
                      const wxSize& size = wxDefaultSize, long style = 0);

private:
  wxDECLARE_ABSTRACT_CLASS(MiCheckBox);
};

}  // namespace externos
