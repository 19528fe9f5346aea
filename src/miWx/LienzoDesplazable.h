#pragma once
// The add-on's scrolling panel: a white panel that scrolls its sizer's content when that content is
// larger than the panel.

#include <wx/panel.h>
#include <wx/scrolwin.h>

namespace miWx {

class LienzoDesplazable : public wxScrolled<wxPanel> {
public:
  explicit LienzoDesplazable(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                             const wxString& name = wxPanelNameStr);

  // Scrolls in the given directions by steps of the given pixels; the virtual size follows the
  // sizer's minimum size (the toolkit's scrolled window does that at every layout).
  void SetupScrolling(bool horizontal = true, bool vertical = true, int pasoX = 20, int pasoY = 20);
};

}  // namespace miWx
