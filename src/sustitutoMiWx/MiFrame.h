#pragma once
// The add-on's top-level frame, with the modality switch that wxWidgets 3.2 no longer has.
//
// Modality without a nested event loop: a modal window keeps a wxWindowDisabler, which disables
// every other shown top-level window that is enabled at that moment and, when released, enables
// exactly those again. Windows made modal one inside another therefore unwind each other's work
// only: the inner one gives back what it took, the outer one keeps what it holds.

#include <wx/frame.h>
#include <wx/weakref.h>

#include <string>

namespace externos {

// Makes the top-level window of `ventana` modal (true) or releases its modality (false), whatever
// its class. Making a modal window modal again, or releasing a window that is not modal, does
// nothing; no window (null) does nothing. A window made modal comes to the front. Destroying a modal
// window releases it. A MiFrame made modal, or modal already (a window it opened hands modality
// back), gets the keyboard back where the person was in it (volverDondeEstaba).
void hacerModal(wxWindow* ventana, bool modal);

// Whether the top-level window of `ventana` holds modality.
bool esModal(const wxWindow* ventana);

// Escape closes the frame as its close box does (so a frame holding edits asks first), unless a
// control of it takes the key itself (a list cell being edited drops its edit).
class MiFrame : public wxFrame {
public:
  MiFrame(wxWindow* parent, const wxString& title = wxEmptyString, const wxSize& size = wxDefaultSize,
          long style = wxDEFAULT_FRAME_STYLE);
  ~MiFrame() override;

  void MakeModal(bool modal = true);

  // The keyboard back to the control of the frame that last had it; nothing when that control is
  // gone, hidden or disabled.
  void volverDondeEstaba();
  // The question (preguntarSiNo), true for Yes. On No the keyboard goes back where the person was:
  // where it was, or, when the question comes from a click on the button `boton` (which the click gave
  // the keyboard), where it was before.
  bool preguntar(const std::string& pregunta, const std::string& titulo, const wxWindow* boton = nullptr);

private:
  // The last two controls of the frame that had the keyboard, the latest first.
  wxWeakRef<wxWindow> foco_, focoAnterior_;
};

}  // namespace externos
