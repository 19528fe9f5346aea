/*
 * A text field that judges its own content on every change and shows the result by background and
 * tooltip. entradaRechazada decides and comprobar paints; the normal colour is saved at
 * construction, before any tint, so it can be restored.
 */
#include "externos/miWx/MiTextCtrl.h"

#include <cmath>

#include "comun/formato.h"

namespace externos {

const wxColour MiTextCtrl::colorError{255, 215, 215};

MiTextCtrl::MiTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name, OpcionesMiTextCtrl opciones)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, name),
      mensajeError(std::move(opciones.mensajeError)),
      puedeSerVacio(opciones.puedeSerVacio),
      fondoNormal_(GetBackgroundColour()) {
  Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
    e.Skip();
    comprobar();
  });
  // The initial value was set before the handler was bound, so it is checked here explicitly.
  comprobar();
}

// Blanks count as empty: "  " is refused only when puedeSerVacio is false. Text that parses to
// infinity or NaN is refused like text that is no number.
bool MiTextCtrl::entradaRechazada() const {
  if (!mensajeError) return false;
  const std::string texto = GetValue().utf8_string();
  if (texto.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return !puedeSerVacio;
  const auto numero = comun::formato::leerNumeroUsuario(texto);
  return !numero || !std::isfinite(*numero);
}

// Reading *mensajeError relies on entradaRechazada being false without a message. The check runs
// on text changes only, so changing the public members later shows at the next one.
void MiTextCtrl::comprobar() {
  if (entradaRechazada()) {
    SetBackgroundColour(colorError);
    SetToolTip(wxString::FromUTF8(*mensajeError));
  } else {
    SetBackgroundColour(fondoNormal_);
    UnsetToolTip();
  }
  Refresh();
}

}  // namespace externos
