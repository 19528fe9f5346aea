#pragma once
// The wizard window without header: a resizable frame with a body above a button bar, closed by
// accept, cancel or the close box, each giving the modality back to the window it came from.

#include <functional>
#include <optional>
#include <string>

#include "comun/Valor.h"
#include "sustitutoMiWx/MiFrame.h"
#include "miWx/AsistenteBase.h"

namespace miWx {

// Makes the body with its parent and, when given, the value meant for it.
using FabricaCuerpo = std::function<wxWindow*(wxWindow* parent, const std::optional<comun::Valor>& panelParteEspecifica)>;

struct OpcionesAsistenteLlano {
  FabricaCuerpo PanelCuerpo = nullptr;   // required
  FabricaPanel PanelBotones = nullptr;   // required
  std::optional<comun::Valor> panelParteEspecifica = std::nullopt;
  std::string title = "";
  wxSize size = wxSize(880, 500);
  std::optional<int> borderPanelCuerpo = std::nullopt;  // kept, not used by the layout
};

class AsistenteLlano : public externos::MiFrame {
public:
  // A missing factory throws ErrorComplemento before any window exists; an error of a factory
  // reaches the caller and leaves no window behind.
  AsistenteLlano(wxWindow* parent, OpcionesAsistenteLlano opciones);

  virtual void OnButtonAceptar(wxCommandEvent& event);
  virtual void OnButtonCancelar(wxCommandEvent& event);
  virtual void OnCloseWindow(wxCloseEvent& event);
  // As AsistenteBase::funcionCerrarPantalla.
  virtual void funcionCerrarPantalla();

  std::optional<int> borderPanelCuerpo;
  wxWindow* parent;
  wxWindow* panelCuerpo = nullptr;
  wxWindow* panelBotones = nullptr;

private:
  void _init_ctrls(const OpcionesAsistenteLlano& opciones);
};

}  // namespace miWx
