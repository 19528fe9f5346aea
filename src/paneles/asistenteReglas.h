#pragma once
// The exceptions wizard of one improvement criterion: its body is the walls or the windows view,
// made with the criterion. "Anterior" writes back what the view recorded and closes, "Guardar
// Criterio" closes keeping the edits (a cell still holding a refused entry is said, and keeps the
// window open); both give the modality back to the opener's window. The close
// box asks whether to leave the add-on: Yes closes and writes the project back to the host.

#include <functional>
#include <memory>
#include <string>

#include "miWx/AsistenteBase.h"

namespace externos {
class CriterioMejora;
}

namespace paneles {

// Makes the body view with its parent and the criterion.
using FabricaVistaCriterio =
    std::function<wxWindow*(wxWindow* parent, const std::shared_ptr<externos::CriterioMejora>& criterio)>;

FabricaVistaCriterio fabricaVistaEleccionMuros();
FabricaVistaCriterio fabricaVistaEleccionVentanas();

struct OpcionesAsistenteReglas {
  std::string title = "";
  FabricaVistaCriterio PanelCuerpo = nullptr;
  std::shared_ptr<externos::CriterioMejora> criterio = nullptr;
};

class AsistenteReglas : public miWx::AsistenteBase {
public:
  AsistenteReglas(wxWindow* parent, OpcionesAsistenteReglas opciones);

  void OnButtonAnterior(wxCommandEvent& event) override;
  void OnButtonGuardarCriterios(wxCommandEvent& event) override;
  void OnCloseWindow(wxCloseEvent& event) override;

  std::shared_ptr<externos::CriterioMejora> criterio;
};

}  // namespace paneles
