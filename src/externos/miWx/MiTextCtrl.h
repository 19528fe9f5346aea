#pragma once
// The add-on's text field. Given an error message, it checks the entry as the user types: an entry
// that is no (finite) number, or an empty one where emptiness is not allowed, tints the field and
// shows the message as its tooltip until the entry is right again.

#include <wx/textctrl.h>

#include <optional>
#include <string>

namespace externos {

struct OpcionesMiTextCtrl {
  std::optional<std::string> mensajeError = std::nullopt;
  bool puedeSerVacio = true;
};

class MiTextCtrl : public wxTextCtrl {
public:
  MiTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxString& name = wxTextCtrlNameStr, OpcionesMiTextCtrl opciones = {});

  // Whether the current entry is refused (always false without an error message).
  bool entradaRechazada() const;

  std::optional<std::string> mensajeError;
  bool puedeSerVacio;

  // Background of a refused entry.
  static const wxColour colorError;

private:
  void comprobar();

  wxColour fondoNormal_;
};

}  // namespace externos
