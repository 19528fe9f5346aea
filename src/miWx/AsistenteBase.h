#pragma once
// The add-on's wizard window: header on top, body page in the middle (all spare height), button bar
// below it, and under the bar the page's refusals said in words (the window grows by their room, so
// nothing moves). The creator names the three panels by their factories; the frame makes each with
// itself as parent. The opener shows the frame and makes it modal; every way of closing it runs
// funcionCerrarPantalla, which gives the modality back to the window it came from. Shown, it takes
// the keyboard, its page first (Tab goes through the page before the bar). Its close box, "Anterior"
// and Escape close it; a window holding edits it has not kept (preguntaDescartar) asks first.

#include <wx/sizer.h>

#include <functional>
#include <optional>
#include <string>

#include "sustitutoMiWx/LineaRechazos.h"
#include "sustitutoMiWx/MiFrame.h"
#include "miWx/PropietarioBarra.h"

namespace miWx {

// Makes a panel with the given parent window.
using FabricaPanel = std::function<wxWindow*(wxWindow* parent)>;

FabricaPanel fabricaFranjaTitulo();
FabricaPanel fabricaBarraMandos();

struct OpcionesAsistenteBase {
  FabricaPanel PanelCabecera = fabricaFranjaTitulo();
  FabricaPanel PanelCuerpo = nullptr;  // required
  FabricaPanel PanelBotones = fabricaBarraMandos();
  std::string title = "";
  wxSize size = wxSize(800, 620);
  std::optional<int> borderPanelCuerpo = std::nullopt;  // margin around the body; 0 is a margin too
};

class AsistenteBase : public externos::MiFrame, public PropietarioBarra {
public:
  // A missing factory throws ErrorComplemento before any window exists; an error of a factory
  // reaches the caller and leaves no window behind.
  AsistenteBase(wxWindow* parent, OpcionesAsistenteBase opciones);

  // Shows the frame with the keyboard in its page.
  bool Show(bool show = true) override;

  virtual void OnCloseWindow(wxCloseEvent& event);
  virtual void OnButtonSiguiente(wxCommandEvent& event);
  void OnButtonAnterior(wxCommandEvent& event) override;

  // The question asked before the window drops edits it has not kept, saying what will happen; none
  // when it holds none (the default).
  virtual std::optional<std::string> preguntaDescartar() const { return std::nullopt; }
  // Whether the window may drop what it holds: nothing unkept, or the person said yes to the question
  // (on No the keyboard goes back where the person was; `boton`: the button clicked to leave).
  bool puedeDescartar(const wxWindow* boton = nullptr);

  // Releases the modality, destroys the frame and makes the window it came from modal again. The
  // modality goes to the top-level window of `parent` (none: nobody), so a wizard opened from a
  // page inside another wizard hands it back to that wizard. Never throws.
  virtual void funcionCerrarPantalla();

  std::optional<int> borderPanelCuerpo;
  std::string title;
  wxWindow* parent;
  wxWindow* panelCuerpo = nullptr;
  wxWindow* panelCabecera = nullptr;
  wxWindow* panelBotones = nullptr;
  externos::LineaRechazos* lineaRechazos = nullptr;
  wxBoxSizer* vbox = nullptr;
  wxBoxSizer* hbox1 = nullptr;
  wxBoxSizer* hbox2 = nullptr;
  wxBoxSizer* hbox3 = nullptr;

private:
  void _init_ctrls(const OpcionesAsistenteBase& opciones);
};

// What closing a wizard window does (see AsistenteBase::funcionCerrarPantalla).
void cerrarDevolviendoModalidad(externos::MiFrame& ventana, wxWindow* parent);

}  // namespace miWx
