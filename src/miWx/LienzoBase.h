#pragma once
// The add-on's plain panel: a wxPanel with a white background.

#include <wx/panel.h>

namespace miWx {

class LienzoBase : public wxPanel {
public:
  explicit LienzoBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                      const wxString& name = wxPanelNameStr);
};

}  // namespace miWx
