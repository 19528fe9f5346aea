#include "sustitutoMiWx/LineaRechazos.h"

#include <wx/sizer.h>

#include <algorithm>
#include <utility>

#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "sustitutoMiWx/MiTextCtrl.h"

namespace externos {

const wxColour LineaRechazos::colorTexto{170, 0, 0};

namespace {

// A list speaks for its cells' fields; a field hidden (a list's closing one) says nothing, and a
// window opened from this one has a line of its own.
void recoger(const wxWindow& ventana, std::vector<std::string>& motivos) {
  if (const auto* lista = dynamic_cast<const MiEditableListCtrl*>(&ventana)) {
    for (auto& m : lista->motivosRechazo()) motivos.push_back(std::move(m));
    return;
  }
  if (const auto* campo = dynamic_cast<const MiTextCtrl*>(&ventana); campo && campo->IsShown())
    if (std::string motivo = campo->motivoRechazo(); !motivo.empty()) motivos.push_back(std::move(motivo));
  for (const wxWindow* hija : ventana.GetChildren())
    if (!hija->IsTopLevel()) recoger(*hija, motivos);
}

}  // namespace

LineaRechazos::LineaRechazos(wxWindow* parent, int ancho)
    : MiStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(ancho, -1), 0, "lineaRechazos"),
      ventana_(wxGetTopLevelParent(parent)) {
  SetForegroundColour(colorTexto);
  Hide();
  ventana_->Bind(EVT_RECHAZOS_CAMBIADOS, [this](wxCommandEvent& e) {
    e.Skip();
    auto* origen = dynamic_cast<wxWindow*>(e.GetEventObject());
    if (origen && wxGetTopLevelParent(origen) == ventana_) pedirActualizacion();
  });
  // Its row in the sizer is known once the window is built.
  pedirActualizacion();
}

// Once the change that sent the notice is over: a closing list field is hidden by then.
void LineaRechazos::pedirActualizacion() {
  if (std::exchange(pendiente_, true)) return;
  CallAfter([this] {
    pendiente_ = false;
    actualizar();
  });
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
  // The window grows by the room its row needs (borders included) past what its other rows leave
  // free at the bottom, and back.
  if (wxSizer* sizer = ventana_->GetSizer(); sizer && sizer->GetItem(this)) {
    int usado = 0;
    for (wxSizerItem* fila : sizer->GetChildren())
      if (fila->GetWindow() != this && fila->IsShown())
        usado = std::max(usado, fila->GetRect().GetBottom() + 1 + (fila->GetFlag() & wxBOTTOM ? fila->GetBorder() : 0));
    const int libre = ventana_->GetClientSize().y - crecido_ - usado;
    const int falta = IsShown() ? std::max(0, sizer->GetItem(this)->CalcMin().y - libre) : 0;
    if (falta != crecido_) {
      ventana_->SetSize(ventana_->GetSize() + wxSize(0, falta - crecido_));
      crecido_ = falta;
    }
  }
  ventana_->Layout();
  Refresh();
}

}  // namespace externos
