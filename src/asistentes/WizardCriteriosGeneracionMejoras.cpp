/*
 * Runs the criteria window, which can be left by saving or by discarding. Saving reads the page,
 * checks the result and closes only if both succeed. Discarding goes through `descartarYCerrar`,
 * shared by the button and the close event, which puts the exceptions back before closing.
 * `excepciones_` is set up from the project on opening and serves both to detect changes and to
 * undo them.
 */
#include "asistentes/WizardCriteriosGeneracionMejoras.h"

#include <wx/settings.h>

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "miWx/BarraMandos.h"
#include "paneles/vistaReglasActuaciones.h"

namespace externos {

using complemento::_C;

WizardCriteriosGeneracionMejoras::WizardCriteriosGeneracionMejoras(wxWindow* parent, Proyecto& proyecto)
    : miWx::AsistenteBase(parent, {.PanelCuerpo = [&proyecto](wxWindow* p) { return new paneles::PanelWizardCriterios(p, proyecto); },
                                   .title = _C("Criterios de intervención")}),
      excepciones_(proyecto) {
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*panelBotones);
  for (wxWindow* b : {static_cast<wxWindow*>(barra.buttonInforme), static_cast<wxWindow*>(barra.buttonVerConjuntos),
                      static_cast<wxWindow*>(barra.buttonCambiarCriterios)}) {
    b->Hide();
    b->Disable();
  }
  Layout();
  // As wide as the table's widest row beside the vertical scroll bar: the page scrolls down only.
  auto& p = pagina();
  // The width the page lacks: contents of 900 plus a bar of 17 in a client area of 850 give 67 to
  // add. The Layout above must run first so that the client size is current.
  const int falta = p.GetSizer()->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &p) - p.GetClientSize().x;
  if (falta > 0) {
    SetSize(GetSize() + wxSize(falta, 0));
    Layout();
  }
}

paneles::PanelWizardCriterios& WizardCriteriosGeneracionMejoras::pagina() const {
  return dynamic_cast<paneles::PanelWizardCriterios&>(*panelCuerpo);
}

std::optional<std::string> WizardCriteriosGeneracionMejoras::preguntaDescartar() const {
  bool cambios = true;  // a page that cannot be read is not dropped without a word either
  try {
    // A throw skips this assignment, so the initial true stands and the question is asked.
    cambios = pagina().tieneCambios() || excepciones_.cambiadas();
  } catch (const comun::ErrorComplemento&) {
  }
  if (!cambios) return std::nullopt;
  return _C("Los criterios tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
}

void WizardCriteriosGeneracionMejoras::descartarYCerrar(const wxWindow* boton) {
  // A refusal returns before anything is restored, so the window keeps its exception changes.
  if (!puedeDescartar(boton)) return;
  excepciones_.restaurar();
  funcionCerrarPantalla();
}

void WizardCriteriosGeneracionMejoras::OnButtonAnterior(wxCommandEvent& event) {
  // The cast gives null when the event does not come from a window, the same as passing no button.
  descartarYCerrar(dynamic_cast<wxWindow*>(event.GetEventObject()));
}
void WizardCriteriosGeneracionMejoras::OnCloseWindow(wxCloseEvent&) { descartarYCerrar(); }

void WizardCriteriosGeneracionMejoras::OnButtonGuardarCriterios(wxCommandEvent&) {
  try {
    pagina().cogerDatos();
  } catch (const paneles::EntradaRechazada& e) {
    mostrarMensajeError()(e.what(), _C("Aviso"));
    return;
  } catch (const comun::ErrorComplemento& e) {
    mostrarMensajeError()(e.what(), _C("Error"));
    return;
  }
  // Takes no arguments, so it relies on `cogerDatos` having run first.
  const auto [datosCorrectos, mensajeError] = pagina().comprobarDatos();
  if (!datosCorrectos) {
    mostrarMensajeError()(mensajeError, _C("Aviso"));
    return;
  }
  // Closes without calling `restaurar`, which is what keeps the changed exceptions.
  funcionCerrarPantalla();
}

}  // namespace externos
