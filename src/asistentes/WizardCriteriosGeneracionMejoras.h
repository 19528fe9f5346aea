#pragma once
// The criteria wizard: a wizard window whose body is the criteria table. "Guardar Criterio" takes
// the page into the criteria and checks them: wrong data are shown and the wizard stays, else it
// closes, keeping too what its exceptions windows changed. "Anterior", the close box and Escape close
// it without taking the page and put back the exceptions as they were when it opened, asking first
// when the page shows changes or an exception changed. Its other buttons are hidden.

#include "sustitutoMiWx/mostrarMensajeError.h"
#include "miWx/AsistenteBase.h"
#include "paneles/excepcionesGuardadas.h"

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
  void OnButtonAnterior(wxCommandEvent& event) override;
  void OnCloseWindow(wxCloseEvent& event) override;
  std::optional<std::string> preguntaDescartar() const override;

  paneles::PanelWizardCriterios& pagina() const;

private:
  // `boton`: the button clicked to leave, if any.
  void descartarYCerrar(const wxWindow* boton = nullptr);

  paneles::ExcepcionesGuardadas excepciones_;
};

}  // namespace externos
