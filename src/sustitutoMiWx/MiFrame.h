#pragma once
// The add-on's top-level frame, with the modality switch that wxWidgets 3.2 no longer has.
//
// Modality without a nested event loop: a modal window keeps a wxWindowDisabler, which disables
// every other shown top-level window that is enabled at that moment and, when released, enables
// exactly those again. Windows made modal one inside another therefore unwind each other's work
// only: the inner one gives back what it took, the outer one keeps what it holds.

#include <wx/frame.h>

namespace externos {

// Makes the top-level window of `ventana` modal (true) or releases its modality (false), whatever
// its class. Making a modal window modal again, or releasing a window that is not modal, does
// nothing; no window (null) does nothing. A window made modal comes to the front. Destroying a modal
// window releases it.
void hacerModal(wxWindow* ventana, bool modal);

// Whether the top-level window of `ventana` holds modality.
bool esModal(const wxWindow* ventana);

class MiFrame : public wxFrame {
public:
  MiFrame(wxWindow* parent, const wxString& title = wxEmptyString, const wxSize& size = wxDefaultSize,
          long style = wxDEFAULT_FRAME_STYLE);
  ~MiFrame() override;

  void MakeModal(bool modal = true);
};

}  // namespace externos
