/*
 * Checks the text at construction and on each text event, shows a refusal by tint and tooltip, and
 * tells the window when the reason changes.
 */
#include "sustitutoMiWx/MiTextCtrl.h"

namespace externos {

wxDEFINE_EVENT(EVT_RECHAZOS_CAMBIADOS, wxCommandEvent);

const wxColour MiTextCtrl::colorError{255, 215, 215};

MiTextCtrl::MiTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name, OpcionesMiTextCtrl opciones)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, name),
      comprobacion_(std::move(opciones.comprobacion)),
      fondoNormal_(GetBackgroundColour()) {
  Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
    e.Skip();
    comprobar();
  });
  // The first value was set before the handler was bound, so it is checked here.
  comprobar();
}

std::string MiTextCtrl::motivoRechazo() const {
  return comprobacion_ ? comprobacion_(GetValue().utf8_string()) : std::string();
}

void MiTextCtrl::comprobar() {
  std::string motivo = motivoRechazo();
  // Reasons are compared, not just refused or taken: a different reason is announced, while
  // further typing under the same one is not.
  const bool cambia = motivo != motivo_;
  motivo_ = std::move(motivo);
  if (!motivo_.empty()) {
    SetBackgroundColour(colorError);
    SetToolTip(wxString::FromUTF8(motivo_));
  } else {
    SetBackgroundColour(fondoNormal_);
    UnsetToolTip();
  }
  Refresh();
  if (!cambia) return;
  wxCommandEvent aviso(EVT_RECHAZOS_CAMBIADOS, GetId());
  aviso.SetEventObject(this);
  ProcessWindowEvent(aviso);
}

}  // namespace externos
