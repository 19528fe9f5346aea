#include "miWx/BotonOpcion.h"

#include "externos/miWx/formatoTexto.h"

namespace miWx {

using externos::aplicarFormato;
using externos::FormatoTexto;

wxIMPLEMENT_ABSTRACT_CLASS(BotonOpcion, wxRadioButton);

BotonOpcion::BotonOpcion(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxRadioButton(parent, id, label, pos, size, style, validator, name) {
  // Its own font, not through the (overridable) normal preset.
  aplicarFormato(*this, FormatoTexto::TextoNormal);
}

void BotonOpcion::SetFormatoTextoNormal() { aplicarFormato(*this, FormatoTexto::TextoNormal); }
void BotonOpcion::SetFormatoPequeno() { aplicarFormato(*this, FormatoTexto::Pequeno); }
void BotonOpcion::SetFormatoTextoNormalNegrita() { aplicarFormato(*this, FormatoTexto::TextoNormalNegrita); }
void BotonOpcion::SetFormatoTextoGrande() { aplicarFormato(*this, FormatoTexto::TextoGrande); }
void BotonOpcion::SetFormatoTextoMuyGrande() { aplicarFormato(*this, FormatoTexto::TextoMuyGrande); }
void BotonOpcion::SetFormatoTextoTitulo() { aplicarFormato(*this, FormatoTexto::TextoTitulo); }

void fijarValorOpcion(wxRadioButton& boton, bool valor, wxRadioButton& ninguno) {
  if (valor)
    boton.SetValue(true);
  else if (boton.GetValue())
    ninguno.SetValue(true);
}

wxRadioButton* botonNinguno(wxWindow* parent) {
  auto* b = new wxRadioButton(parent, wxID_ANY, wxEmptyString);
  b->Hide();
  return b;
}

}  // namespace miWx
