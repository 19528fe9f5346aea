#include "miWx/BotonOpcion.h"

#include "sustitutoMiWx/formatoTexto.h"

namespace miWx {

using externos::aplicarFormato;
using externos::FormatoTexto;

wxIMPLEMENT_ABSTRACT_CLASS(BotonOpcion, wxRadioButton);

BotonOpcion::BotonOpcion(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxRadioButton(parent, id, label, pos, size, style, validator, name),
      // What the button takes beside its text, measured in the face it was made with.
      margen_(GetBestSize() - GetTextExtent(label)) {
  // Its own font, not through the (overridable) normal preset.
  formato(FormatoTexto::TextoNormal);
}

void BotonOpcion::formato(FormatoTexto f) {
  aplicarFormato(*this, f);
  // Never smaller than its text in the new face: GTK cannot draw a radio button in less (and says so).
  // The toolkit's best size does not follow the face, so the text is measured in it.
  wxSize necesita = GetTextExtent(GetLabel()) + margen_;
  necesita.IncTo(GetBestSize());
  wxSize minimo = GetMinSize();
  minimo.IncTo(necesita);
  SetMinSize(minimo);
  wxSize tamano = GetSize();
  tamano.IncTo(necesita);
  SetSize(tamano);
}

void BotonOpcion::SetFormatoTextoNormal() { formato(FormatoTexto::TextoNormal); }
void BotonOpcion::SetFormatoPequeno() { formato(FormatoTexto::Pequeno); }
void BotonOpcion::SetFormatoTextoNormalNegrita() { formato(FormatoTexto::TextoNormalNegrita); }
void BotonOpcion::SetFormatoTextoGrande() { formato(FormatoTexto::TextoGrande); }
void BotonOpcion::SetFormatoTextoMuyGrande() { formato(FormatoTexto::TextoMuyGrande); }
void BotonOpcion::SetFormatoTextoTitulo() { formato(FormatoTexto::TextoTitulo); }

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
