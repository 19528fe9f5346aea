#pragma once
// The add-on's text field. Given a check, it checks the entry as the user types: an entry the check
// refuses tints the field and shows the check's reason as its tooltip until the entry is right again.
// The check is the one the entry is read back with, handed in by the page that knows the field.
// Whenever the reason changes the field sends EVT_RECHAZOS_CAMBIADOS up to its window, whose
// LineaRechazos says every refusal in words.

#include <wx/textctrl.h>

#include <functional>
#include <string>

namespace externos {

// The refusals of a window's fields or cells changed (a command event: it goes up to the window).
wxDECLARE_EVENT(EVT_RECHAZOS_CAMBIADOS, wxCommandEvent);

// Why a typed text (UTF-8) cannot be taken, in the window's language; empty when it can.
using ComprobacionEntrada = std::function<std::string(const std::string& texto)>;

struct OpcionesMiTextCtrl {
  ComprobacionEntrada comprobacion = nullptr;  // none: every entry is taken
};

class MiTextCtrl : public wxTextCtrl {
public:
  MiTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxString& name = wxTextCtrlNameStr, OpcionesMiTextCtrl opciones = {});

  // Why the current entry is refused; empty when it is taken (always without a check).
  std::string motivoRechazo() const;
  bool entradaRechazada() const { return !motivoRechazo().empty(); }

  // Background of a refused entry.
  static const wxColour colorError;

private:
  void comprobar();

  ComprobacionEntrada comprobacion_;
  wxColour fondoNormal_;
  std::string motivo_;  // the reason shown
};

}  // namespace externos
