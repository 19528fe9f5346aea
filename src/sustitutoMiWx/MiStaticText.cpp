/*
 * Keeps the text as given apart from the wrapped label on show. A new text or a change of format
 * ends in ajustar, which wraps again from the kept text, so breaks made for an earlier font do not
 * pile up.
 */
#include "sustitutoMiWx/MiStaticText.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "sustitutoMiWx/formatoTexto.h"

namespace externos {

MiStaticText::MiStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : wxStaticText(parent, id, label, pos, size, style, name), texto_(label), tamanoPedido_(size) {
  SetFormatoTextoNormal();
}

void MiStaticText::SetFormatoTextoNormal() {
  aplicarFormato(*this, FormatoTexto::TextoNormal);
  ajustar();
}

void MiStaticText::SetFormatoTextoNormalNegrita() {
  aplicarFormato(*this, FormatoTexto::TextoNormalNegrita);
  ajustar();
}

void MiStaticText::SetFormatoTextoTitulo() {
  aplicarFormato(*this, FormatoTexto::TextoTitulo);
  ajustar();
}

void MiStaticText::SetFormatoTextoMediano2() {
  aplicarFormato(*this, FormatoTexto::TextoMediano2);
  ajustar();
}

void MiStaticText::SetFormatoTextoGrande() {
  aplicarFormato(*this, FormatoTexto::TextoGrande);
  ajustar();
}

void MiStaticText::SetLabel(const wxString& label) {
  if (ajustando_) {  // wrapping sets the wrapped text
    wxStaticText::SetLabel(label);
    return;
  }
  texto_ = label;
  ajustar();
}

// Wraps the original text to the given width with the current font; the minimum size is the
// given size, grown to what the text needs.
void MiStaticText::ajustar() {
  // Wrap sets its result through SetLabel; without this flag the wrapped text would replace texto_
  // and start ajustar again.
  ajustando_ = true;
  wxStaticText::SetLabel(texto_);
  if (tamanoPedido_.x > 0) Wrap(tamanoPedido_.x);
  ajustando_ = false;
  // Drops the best size remembered from before the wrapping, so that GetBestSize measures the new
  // label.
  InvalidateBestSize();
  const wxSize medida = medidaTexto();
  const wxSize mejor = GetBestSize();
  const wxSize texto(std::max(medida.x, mejor.x), std::max(medida.y, mejor.y));
  // Asked for 200 by -1, with a text needing 182 by 34, the minimum is 200 by 34.
  const wxSize minimo(std::max(tamanoPedido_.x, texto.x), std::max(tamanoPedido_.y, texto.y));
  SetMinSize(minimo);
  // The control only grows here; a shorter text leaves its present size.
  SetSize(wxSize(std::max(GetSize().x, minimo.x), std::max(GetSize().y, minimo.y)));
}

wxSize MiStaticText::medidaTexto() const {
  wxClientDC dc(const_cast<MiStaticText*>(this));
  dc.SetFont(GetFont());
  return dc.GetMultiLineTextExtent(GetLabel());
}

}  // namespace externos
