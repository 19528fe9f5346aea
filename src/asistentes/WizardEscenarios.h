#pragma once
// The add-on's main wizard: its body is the scenario set-up panel, loaded as it opens. "Editar
// Criterios de Intervención" and the sets button go to the panel's commands; "Generar informe" writes
// the improvement-plan report beside the host's project file and hands it to the viewer; the close
// box takes the panel's entries (a refused one is said and the window stays), asks whether to leave
// the add-on and, on Yes, writes the project back to the host under a progress dialog, has the host
// save it when it asks to, and closes (a write-back that fails is shown, and the wizard stays open; a
// refused save is said with its reason, and the wizard stays unless the certifier leaves without
// saving).

#include <functional>

#include "miWx/AsistenteBase.h"

namespace paneles {
class VistaEleccionTerrazas;
}

namespace externos {

class Proyecto;

class WizardEscenarios : public miWx::AsistenteBase {
public:
  // The wizard of `proyecto`, which must have its interface project and outlive the window.
  // `guardarEnHost`, the host's save of the project written back, runs before the window goes (an
  // exception is a refused save); none leaves the saving to the host.
  WizardEscenarios(wxWindow* parent, Proyecto& proyecto, std::function<void()> guardarEnHost = {});

  void OnButtonInforme(wxCommandEvent& event) override;
  void OnButtonCambiarCriterios(wxCommandEvent& event) override;
  void OnButtonVerConjuntos(wxCommandEvent& event) override;
  void OnCloseWindow(wxCloseEvent& event) override;

  paneles::VistaEleccionTerrazas& panel() const;

  Proyecto& proyecto;

private:
  std::function<void()> guardarEnHost_;
};

}  // namespace externos
