#include "sustitutoMiWx/MiFrame.h"

#include <wx/listctrl.h>
#include <wx/utils.h>

#include <map>
#include <memory>

#include "sustitutoMiWx/preguntarSiNo.h"

namespace externos {
namespace {

std::map<const wxWindow*, std::unique_ptr<wxWindowDisabler>>& modales() {
  static std::map<const wxWindow*, std::unique_ptr<wxWindowDisabler>> m;
  return m;
}

void alDestruir(wxWindowDestroyEvent& e);

void liberar(wxWindow* ventana) {
  const auto it = modales().find(ventana);
  if (it == modales().end()) return;
  const auto disabler = std::move(it->second);
  modales().erase(it);
  ventana->Unbind(wxEVT_DESTROY, &alDestruir);
}

// Child windows send their destroy events up as well: only the window's own one counts.
void alDestruir(wxWindowDestroyEvent& e) {
  e.Skip();
  if (auto* ventana = dynamic_cast<wxWindow*>(e.GetEventObject()); ventana && ventana->IsTopLevel())
    liberar(ventana);
}

// The keyboard to a control a person can use.
void darTeclado(wxWindow* control) {
  if (control && control->IsShownOnScreen() && control->IsEnabled()) control->SetFocus();
}

}  // namespace

void hacerModal(wxWindow* ventana, bool modal) {
  wxWindow* superior = ventana ? wxGetTopLevelParent(ventana) : nullptr;
  if (!superior) return;
  if (!modal) {
    liberar(superior);
    return;
  }
  if (!modales().count(superior)) {
    modales().emplace(superior, std::make_unique<wxWindowDisabler>(superior));
    superior->Bind(wxEVT_DESTROY, &alDestruir);
    superior->Raise();  // the one window a person can use is never beneath those they cannot
  }
  // Disabled, GTK left the window without a focused control, and keys (Escape too) would reach none.
  if (auto* marco = dynamic_cast<MiFrame*>(superior)) marco->volverDondeEstaba();
}

bool esModal(const wxWindow* ventana) {
  const wxWindow* superior = ventana ? wxGetTopLevelParent(const_cast<wxWindow*>(ventana)) : nullptr;
  return superior && modales().count(superior) > 0;
}

MiFrame::MiFrame(wxWindow* parent, const wxString& title, const wxSize& size, long style)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, size, style) {
  // The events of the frame's windows only: those of a window it opened come up here too.
  Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
    e.Skip();
    wxWindow* control = e.GetWindow();
    if (!control || wxGetTopLevelParent(control) != this || control == foco_) return;
    focoAnterior_ = foco_;
    foco_ = control;
  });
  // Escape pressed in the frame (a window it opened sends its keys up too), but in a list's own field.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    auto* origen = dynamic_cast<wxWindow*>(e.GetEventObject());
    const wxWindow* foco = FindFocus();
    if (e.GetKeyCode() != WXK_ESCAPE || !IsEnabled() || !origen || wxGetTopLevelParent(origen) != this ||
        (foco && dynamic_cast<wxListCtrl*>(foco->GetParent())))
      return e.Skip();
    Close();
  });
}

MiFrame::~MiFrame() { liberar(this); }

void MiFrame::MakeModal(bool modal) { hacerModal(this, modal); }

void MiFrame::volverDondeEstaba() { darTeclado(foco_); }

bool MiFrame::preguntar(const std::string& pregunta, const std::string& titulo, const wxWindow* boton) {
  const wxWeakRef<wxWindow> control = boton && foco_ == boton ? focoAnterior_ : foco_;
  if (preguntarSiNo()(pregunta, titulo)) return true;
  darTeclado(control);
  return false;
}

}  // namespace externos
