#include "sustitutoMiWx/LineaRechazos.h"

#include <wx/sizer.h>

#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "sustitutoMiWx/MiTextCtrl.h"

namespace externos {

const wxColour LineaRechazos::colorTexto{170, 0, 0};

namespace {

// A list speaks for its cells' fields; a field hidden (a list's closing one) says nothing.
void recoger(const wxWindow& ventana, std::vector<std::string>& motivos) {
  if (const auto* lista = dynamic_cast<const MiEditableListCtrl*>(&ventana)) {
    for (auto& m : lista->motivosRechazo()) motivos.push_back(std::move(m));
    return;
  }
  if (const auto* campo = dynamic_cast<const MiTextCtrl*>(&ventana); campo && campo->IsShown())
    if (std::string motivo = campo->motivoRechazo(); !motivo.empty()) motivos.push_back(std::move(motivo));
  for (const wxWindow* hija : ventana.GetChildren()) recoger(*hija, motivos);
}

}  // namespace

LineaRechazos::LineaRechazos(wxWindow* parent, int ancho)
    : MiStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(ancho, -1), 0, "lineaRechazos"),
      ventana_(wxGetTopLevelParent(parent)) {
  SetForegroundColour(colorTexto);
  Hide();
  // Once the change that sent the notice is over: a closing list field is hidden by then.
  ventana_->Bind(EVT_RECHAZOS_CAMBIADOS, [this](wxCommandEvent& e) {
    e.Skip();
    if (std::exchange(pendiente_, true)) return;
    CallAfter([this] {
      pendiente_ = false;
      actualizar();
    });
  });
  actualizar();
}

std::vector<std::string> LineaRechazos::motivos() const {
  std::vector<std::string> r;
  recoger(*ventana_, r);
  return r;
}

void LineaRechazos::actualizar() {
  std::string texto;
  for (const auto& m : motivos()) texto += (texto.empty() ? "" : "\n") + m;
  const wxString etiqueta = wxString::FromUTF8(texto);
  if (etiqueta == textoOriginal() && IsShown() == !texto.empty()) return;
  SetLabel(etiqueta);
  Show(!texto.empty());
  // The window grows when its page and the line no longer fit in it.
  if (wxSizer* sizer = ventana_->GetSizer()) {
    const wxSize minimo = ventana_->ClientToWindowSize(sizer->GetMinSize());
    if (minimo.y > ventana_->GetSize().y) ventana_->SetSize(wxSize(ventana_->GetSize().x, minimo.y));
  }
  ventana_->Layout();
  Refresh();
}

}  // namespace externos
