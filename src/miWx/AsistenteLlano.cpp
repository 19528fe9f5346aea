/*
 * Builds a window of two rows from two factories: a body that takes the spare height and a button
 * bar that keeps its own. Accept, cancel and the close box all lead to the virtual
 * funcionCerrarPantalla without asking anything, so a derived class can change the closing in one
 * place. The default closing is the one AsistenteBase uses.
 */
#include "miWx/AsistenteLlano.h"

#include <wx/sizer.h>

#include "comun/ErrorComplemento.h"

namespace miWx {
namespace {

const OpcionesAsistenteLlano& comprobadas(const OpcionesAsistenteLlano& o) {
  if (!o.PanelCuerpo) throw comun::ErrorComplemento("El asistente necesita la clase de su panel de cuerpo");
  if (!o.PanelBotones) throw comun::ErrorComplemento("El asistente necesita la clase de su barra de botones");
  return o;
}

}  // namespace

AsistenteLlano::AsistenteLlano(wxWindow* parent, OpcionesAsistenteLlano opciones)
    : externos::MiFrame(parent, wxString::FromUTF8(comprobadas(opciones).title), opciones.size,
                        wxDEFAULT_FRAME_STYLE),
      borderPanelCuerpo(opciones.borderPanelCuerpo),
      parent(parent) {
  Centre();
  _init_ctrls(opciones);
}

void AsistenteLlano::_init_ctrls(const OpcionesAsistenteLlano& opciones) {
  // The optional value is handed on as it came, empty or not; what to do without one is up to the
  // factory.
  panelCuerpo = opciones.PanelCuerpo(this, opciones.panelParteEspecifica);
  panelBotones = opciones.PanelBotones(this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* filaCuerpo = new wxBoxSizer(wxHORIZONTAL);
  auto* filaBotones = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(filaCuerpo, 1, wxEXPAND);
  sizer->Add(filaBotones, 0, wxEXPAND);
  filaCuerpo->Add(panelCuerpo, 1, wxEXPAND);
  filaBotones->Add(panelBotones, 1, wxEXPAND);
  SetSizer(sizer);
  // The lambda calls the virtual method, so an override in a derived class receives the close
  // event without binding it again.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) { OnCloseWindow(e); });
}

void AsistenteLlano::OnButtonAceptar(wxCommandEvent&) { funcionCerrarPantalla(); }
void AsistenteLlano::OnButtonCancelar(wxCommandEvent&) { funcionCerrarPantalla(); }
void AsistenteLlano::OnCloseWindow(wxCloseEvent&) { funcionCerrarPantalla(); }

void AsistenteLlano::funcionCerrarPantalla() { cerrarDevolviendoModalidad(*this, parent); }

}  // namespace miWx
