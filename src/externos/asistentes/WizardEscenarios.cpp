/*
 * Hosts the scenarios panel in a wizard frame and passes the frame's buttons on to it. Building it
 * registers the windows of cargarAsistentes, hides three buttons, settles the size and loads the
 * panel's data. Closing asks first, then closes the screen and writes the add-on project back to
 * the host.
 */
#include "externos/asistentes/WizardEscenarios.h"

#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/asistentes/cargarAsistentes.h"
#include "externos/miWx/preguntarSiNo.h"
#include "externos/models/Proyecto.h"
#include "miWx/BarraMandos.h"
#include "paneles/vistaEleccionTerrazas.h"

namespace externos {

using complemento::_C;

WizardEscenarios::WizardEscenarios(wxWindow* parent)
    : miWx::AsistenteBase(parent, {.PanelCuerpo = [](wxWindow* p) { return new paneles::VistaEleccionTerrazas(p); },
                                   .title = _C("Escenarios de rehabilitación")}) {
  // Registered first, so that both windows are known by name before the panel loads or any button
  // can be pressed.
  cargarAsistentes();
  // The report is not offered by this wizard yet.
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*panelBotones);
  for (wxWindow* b : {static_cast<wxWindow*>(barra.buttonInforme), static_cast<wxWindow*>(barra.buttonGuardarCriterios),
                      static_cast<wxWindow*>(barra.buttonAnterior)}) {
    b->Hide();
    b->Disable();
  }
  // IncTo takes the larger value in each direction, so the window grows to fit its content but
  // does not shrink: a best size of 800x500 and a current one of 700x600 give 800x600.
  wxSize tamano = GetBestSize();
  tamano.IncTo(GetSize());
  SetSize(tamano);
  panel().cargarDatos();
  Layout();
}

paneles::VistaEleccionTerrazas& WizardEscenarios::panel() const {
  return dynamic_cast<paneles::VistaEleccionTerrazas&>(*panelCuerpo);
}

void WizardEscenarios::OnButtonCambiarCriterios(wxCommandEvent& event) { panel().OnButtonCambiarCriterios(event); }

void WizardEscenarios::OnButtonVerConjuntos(wxCommandEvent& event) { panel().OnButtonVerConjuntos(event); }

// Answering no returns without closing anything, so the wizard stays open. After a yes the screen
// is closed before the export, and with no add-on project there is nothing to write back.
void WizardEscenarios::OnCloseWindow(wxCloseEvent&) {
  if (!preguntarSiNo()(_C("¿Desea salir del complemento?"), _C("Aviso"))) return;
  funcionCerrarPantalla();
  if (const auto& p = complemento::vg().proyecto) p->exportarAInterfazTesk();
}

}  // namespace externos
