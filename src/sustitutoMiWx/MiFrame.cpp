#include "sustitutoMiWx/MiFrame.h"

#include <wx/utils.h>

#include <map>
#include <memory>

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

}  // namespace

void hacerModal(wxWindow* ventana, bool modal) {
  wxWindow* superior = ventana ? wxGetTopLevelParent(ventana) : nullptr;
  if (!superior) return;
  if (!modal) {
    liberar(superior);
    return;
  }
  if (modales().count(superior)) return;
  modales().emplace(superior, std::make_unique<wxWindowDisabler>(superior));
  superior->Bind(wxEVT_DESTROY, &alDestruir);
  superior->Raise();  // the one window a person can use is never beneath those they cannot
}

bool esModal(const wxWindow* ventana) {
  const wxWindow* superior = ventana ? wxGetTopLevelParent(const_cast<wxWindow*>(ventana)) : nullptr;
  return superior && modales().count(superior) > 0;
}

MiFrame::MiFrame(wxWindow* parent, const wxString& title, const wxSize& size, long style)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, size, style) {}

MiFrame::~MiFrame() { liberar(this); }

void MiFrame::MakeModal(bool modal) { hacerModal(this, modal); }

}  // namespace externos
