#include "sustitutoMiWx/LineaRechazos.h"

#include <wx/display.h>
#include <wx/sizer.h>

#include <algorithm>
#include <utility>

#include "comun/traduccion.h"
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

// The first `cuantos` of `motivos`, a line each, and a last line counting the others.
std::string texto(const std::vector<std::string>& motivos, std::size_t cuantos) {
  std::string r;
  for (std::size_t i = 0; i < cuantos; ++i) r += (r.empty() ? "" : "\n") + motivos[i];
  if (cuantos < motivos.size())
    r += (r.empty() ? "" : "\n") + comun::traducidoCon("… y {} más", {std::to_string(motivos.size() - cuantos)});
  return r;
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
  const std::vector<std::string> todos = motivos();
  wxSizer* sizer = ventana_->GetSizer();
  wxSizerItem* fila = sizer ? sizer->GetItem(this) : nullptr;
  // The window as it is without the line: its rectangle, and the room its other rows leave free at
  // the bottom that the line's row (borders included) may take.
  wxRect sinLinea = ventana_->GetRect();
  sinLinea.height -= crecido_;
  if (arriba_) sinLinea.y += crecido_;
  int libre = 0, debajo = 0, encima = 0;
  if (fila) {
    if (!arriba_) {
      flagsFila_ = fila->GetFlag();
      bordeFila_ = fila->GetBorder();
    }
    int usado = 0;
    for (wxSizerItem* otra : sizer->GetChildren())
      if (otra != fila && otra->IsShown())
        usado = std::max(usado, otra->GetRect().GetBottom() + 1 + (otra->GetFlag() & wxBOTTOM ? otra->GetBorder() : 0));
    libre = ventana_->GetClientSize().y - crecido_ - (usado - (arriba_ ? crecido_ : 0));
    // The room its display's work area leaves below and above it.
    const wxRect pantalla = wxDisplay(ventana_).GetClientArea();
    debajo = std::max(0, pantalla.GetBottom() - sinLinea.GetBottom());
    encima = std::max(0, sinLinea.GetTop() - pantalla.GetTop());
  }
  const bool mostrar = !todos.empty();
  bool cambia = mostrar != IsShown();
  std::size_t cuantos = todos.size();
  const auto decir = [&] {
    if (const wxString etiqueta = wxString::FromUTF8(texto(todos, cuantos)); etiqueta != textoOriginal()) {
      SetLabel(etiqueta);
      // The toolkit's own size of a label changed twice in one turn is the first text's.
      SetMinSize(wxSize(GetMinSize().x, medidaTexto().y));
      cambia = true;
    }
  };
  // The reasons said in `sitio` pixels, those that do not fit counted in a last line, the first always
  // said: whether they fit.
  const auto caberEn = [&](int sitio) {
    cuantos = todos.size();
    decir();
    while (cuantos > 1 && fila->CalcMin().y > sitio) {
      --cuantos;
      decir();
    }
    return fila->CalcMin().y <= sitio;
  };
  // Under the window's rows, growing it down to the display's edge at most; where that leaves no room
  // for the first reason, over them, growing it up.
  bool arriba = false;
  if (!fila || !mostrar)
    decir();
  else if (!caberEn(libre + debajo)) {
    arriba = true;
    caberEn(encima);
  }
  if (arriba != arriba_) {
    sizer->Detach(this);
    if (arriba)
      sizer->Insert(0, this, 0, wxALL, bordeFila_ / 2);
    else
      sizer->Add(this, 0, flagsFila_, bordeFila_);
    fila = sizer->GetItem(this);
    cambia = true;
  }
  if (!cambia) return;
  Show(mostrar);
  if (fila) {
    const int falta = !mostrar ? 0 : arriba ? fila->CalcMin().y : std::max(0, fila->CalcMin().y - libre);
    wxRect nueva = sinLinea;
    nueva.height += falta;
    if (arriba) nueva.y -= falta;
    if (nueva != ventana_->GetRect()) ventana_->SetSize(nueva);
    crecido_ = falta;
    arriba_ = arriba;
  }
  ventana_->Layout();
  Refresh();
}

}  // namespace externos
