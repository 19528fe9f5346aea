/*
 * Shows the criteria page inside the common wizard frame and turns its save button into take,
 * check, close. The constructor hands the base a factory for the body and hides the buttons this
 * window does not use; pagina() then gives that body back with its real type. Only a save that
 * passes both steps reaches funcionCerrarPantalla.
 */
#include "externos/asistentes/WizardCriteriosGeneracionMejoras.h"

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "miWx/BarraMandos.h"
#include "paneles/vistaReglasActuaciones.h"

namespace externos {

using complemento::_C;

WizardCriteriosGeneracionMejoras::WizardCriteriosGeneracionMejoras(wxWindow* parent)
    : miWx::AsistenteBase(parent, {.PanelCuerpo = [](wxWindow* p) { return new paneles::PanelWizardCriterios(p); },
                                   .title = _C("Criterios de intervención")}) {
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*panelBotones);
  // The casts give the braced list one element type, which the loop needs because the buttons may
  // be of different classes.
  for (wxWindow* b : {static_cast<wxWindow*>(barra.buttonInforme), static_cast<wxWindow*>(barra.buttonVerConjuntos),
                      static_cast<wxWindow*>(barra.buttonCambiarCriterios)}) {
    b->Hide();
    b->Disable();
  }
  // Laid out again because hiding a button does not by itself close the gap it leaves.
  Layout();
}

paneles::PanelWizardCriterios& WizardCriteriosGeneracionMejoras::pagina() const {
  return dynamic_cast<paneles::PanelWizardCriterios&>(*panelCuerpo);
}

// Errors come in two ways: cogerDatos throws when an entry cannot be taken, and comprobarDatos
// returns a flag with its message. Either one is shown and returns early, so the window stays open
// with the user's entries.
void WizardCriteriosGeneracionMejoras::OnButtonGuardarCriterios(wxCommandEvent&) {
  try {
    pagina().cogerDatos();
  } catch (const comun::ErrorComplemento& e) {
    mostrarMensajeError()(e.what(), _C("Error"));
    return;
  }
  const auto [datosCorrectos, mensajeError] = pagina().comprobarDatos();
  if (!datosCorrectos) {
    mostrarMensajeError()(mensajeError, _C("Error"));
    return;
  }
  funcionCerrarPantalla();
}

}  // namespace externos
