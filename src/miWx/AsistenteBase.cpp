/*
 * Assembles a wizard window from three panel factories and governs how it is left. The constructor
 * checks the factories and centres the frame, then _init_ctrls makes the panels, stacks them in
 * sizers and binds the close event. The close box and the back button go through puedeDescartar,
 * which may ask a question, before funcionCerrarPantalla; the next button closes without asking.
 * The closing itself is a free function over a MiFrame, so that AsistenteLlano can use it too.
 */
#include "miWx/AsistenteBase.h"

#include <wx/dialog.h>

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "miWx/BarraMandos.h"
#include "miWx/FranjaTitulo.h"

namespace miWx {
namespace {

// Called inside the base-class initialiser, which is why a missing factory throws before the frame
// is made; it returns its argument so that the check fits in that expression.
const OpcionesAsistenteBase& comprobadas(const OpcionesAsistenteBase& o) {
  if (!o.PanelCuerpo) throw comun::ErrorComplemento("El asistente necesita la clase de su panel de cuerpo");
  if (!o.PanelCabecera) throw comun::ErrorComplemento("El asistente necesita la clase de su cabecera");
  if (!o.PanelBotones) throw comun::ErrorComplemento("El asistente necesita la clase de su barra de botones");
  return o;
}

}  // namespace

FabricaPanel fabricaFranjaTitulo() {
  return [](wxWindow* parent) { return new FranjaTitulo(parent); };
}

FabricaPanel fabricaBarraMandos() {
  return [](wxWindow* parent) { return new BarraMandos(parent); };
}

AsistenteBase::AsistenteBase(wxWindow* parent, OpcionesAsistenteBase opciones)
    : externos::MiFrame(parent, wxString::FromUTF8(comprobadas(opciones).title), opciones.size,
                        wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX),
      borderPanelCuerpo(opciones.borderPanelCuerpo),
      title(opciones.title),
      parent(parent) {
  Centre();
  _init_ctrls(opciones);
}

void AsistenteBase::_init_ctrls(const OpcionesAsistenteBase& opciones) {
  // wx moves the Tab key through sibling windows in their order of creation, so the body is made
  // first although the sizers show it below the header.
  panelCuerpo = opciones.PanelCuerpo(this);
  panelCabecera = opciones.PanelCabecera(this);
  panelBotones = opciones.PanelBotones(this);
  lineaRechazos = new externos::LineaRechazos(this, opciones.size.x - 20);

  vbox = new wxBoxSizer(wxVERTICAL);
  hbox1 = new wxBoxSizer(wxHORIZONTAL);
  hbox1->Add(panelCabecera, 1, wxEXPAND);
  vbox->Add(hbox1, 0, wxEXPAND);
  hbox2 = new wxBoxSizer(wxHORIZONTAL);
  if (borderPanelCuerpo)
    hbox2->Add(panelCuerpo, 1, wxEXPAND | wxALL, *borderPanelCuerpo);
  else
    hbox2->Add(panelCuerpo, 1, wxEXPAND);
  vbox->Add(hbox2, 1, wxEXPAND);
  hbox3 = new wxBoxSizer(wxHORIZONTAL);
  hbox3->Add(panelBotones, 1, wxEXPAND);
  vbox->Add(hbox3, 0, wxEXPAND);
  vbox->Add(lineaRechazos, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(vbox);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) { OnCloseWindow(e); });
}

bool AsistenteBase::Show(bool show) {
  const bool cambia = externos::MiFrame::Show(show);
  if (show) {
    Raise();
    panelCuerpo->SetFocus();
  }
  return cambia;
}

bool AsistenteBase::puedeDescartar(const wxWindow* boton) {
  const auto pregunta = preguntaDescartar();
  return !pregunta || preguntar(*pregunta, complemento::_C("Aviso"), boton);
}

// The event is not skipped, so wx's default handler, which would destroy the frame, does not run:
// after a No, doing nothing keeps the window open.
void AsistenteBase::OnCloseWindow(wxCloseEvent&) {
  if (puedeDescartar()) funcionCerrarPantalla();
}
void AsistenteBase::OnButtonSiguiente(wxCommandEvent&) { funcionCerrarPantalla(); }
void AsistenteBase::OnButtonAnterior(wxCommandEvent& event) {
  if (puedeDescartar(dynamic_cast<wxWindow*>(event.GetEventObject()))) funcionCerrarPantalla();
}

void AsistenteBase::funcionCerrarPantalla() { cerrarDevolviendoModalidad(*this, parent); }

// The window gives up its own modality before the opener takes it. wx deletes a closed frame
// later, not inside Destroy, so this can run from one of the window's own event handlers. If a
// step throws, the error stops here and the window is still told to go.
void cerrarDevolviendoModalidad(externos::MiFrame& ventana, wxWindow* parent) {
  try {
    ventana.MakeModal(false);
    ventana.Destroy();
    externos::hacerModal(parent, true);
  } catch (...) {
    ventana.Destroy();
  }
}

}  // namespace miWx
