#pragma once
// The add-on's main wizard: its body is the scenario set-up panel, loaded as it opens. "Editar
// Criterios de Intervención" and the sets button go to the panel's commands; "Generar informe" writes
// the improvement-plan report beside the host's project file and hands it to the viewer; the close
// box takes the panel's entries (a refused one is said and the window stays), asks whether to leave
// the add-on and, on Yes, writes the project back to the host under a progress dialog and closes (a
// write-back that fails is shown, and the wizard stays open).

#include "miWx/AsistenteBase.h"

namespace paneles {
class VistaEleccionTerrazas;
}

namespace externos {

class Proyecto;

class WizardEscenarios : public miWx::AsistenteBase {
public:
  // The wizard of `proyecto`, which must have its interface project and outlive the window.
  WizardEscenarios(wxWindow* parent, Proyecto& proyecto);

  void OnButtonInforme(wxCommandEvent& event) override;
  void OnButtonCambiarCriterios(wxCommandEvent& event) override;
  void OnButtonVerConjuntos(wxCommandEvent& event) override;
  void OnCloseWindow(wxCloseEvent& event) override;

  paneles::VistaEleccionTerrazas& panel() const;

  Proyecto& proyecto;
};

}  // namespace externos
