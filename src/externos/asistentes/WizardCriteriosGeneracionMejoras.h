#pragma once
// The criteria wizard: a wizard window whose body is the criteria table. "Guardar Criterio" takes
// the page into the criteria and checks them: wrong data are shown and the wizard stays, else it
// closes; "Anterior", the close box and Escape close it without taking the page, asking first when
// the page shows changes. Its other buttons are hidden.

#include "externos/miWx/mostrarMensajeError.h"
#include "miWx/AsistenteBase.h"

namespace paneles {
class PanelWizardCriterios;
}

namespace externos {

class Proyecto;

class WizardCriteriosGeneracionMejoras : public miWx::AsistenteBase {
public:
  // The criteria of `proyecto`.
  WizardCriteriosGeneracionMejoras(wxWindow* parent, Proyecto& proyecto);

  void OnButtonGuardarCriterios(wxCommandEvent& event) override;
  std::optional<std::string> preguntaDescartar() const override;

  paneles::PanelWizardCriterios& pagina() const;
};

}  // namespace externos
