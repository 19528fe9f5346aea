#pragma once
// The exceptions wizard of one improvement criterion: its body is the walls or the windows view,
// made with the criterion. "Anterior", the close box and Escape write back what the view recorded
// (the edits dropped, an open one and the refused texts its cells keep too) and close, asking first when
// the view recorded any or holds one; "Guardar Criterio" takes the open edit and closes keeping the
// edits (a cell holding a refused entry, open or kept, is said, and keeps the window open); each gives
// the modality back to the opener's window.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "miWx/AsistenteBase.h"

namespace externos {
class CriterioMejora;
class MiEditableListCtrl;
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
  std::optional<std::string> preguntaDescartar() const override;

  std::shared_ptr<externos::CriterioMejora> criterio;

private:
  // The view's editable list; none without rows.
  externos::MiEditableListCtrl* lista() const;
  // The view's undo records, each the first value of what it changed.
  std::vector<const std::map<std::int64_t, comun::Valor>*> registros() const;
  // `boton`: the button clicked to leave, if any.
  void descartarYCerrar(const wxWindow* boton = nullptr);
};

}  // namespace paneles
