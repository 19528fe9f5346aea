/*
 * Keeps the number only as the label's text, which formateaNumero reads back, checks and rewrites.
 * The order of calls matters: formateaNumero goes first and setUnidades after it, since a label
 * such as "12.5 m" no longer reads as a plain number. The text formats go through aplicarFormato
 * and can be changed at any point.
 */
#include "miWx/RotuloDecimal.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "sustitutoMiWx/formatoTexto.h"

namespace miWx {

using externos::aplicarFormato;
using externos::FormatoTexto;

RotuloDecimal::RotuloDecimal(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name)
    : wxStaticText(parent, id, label, pos, size, style, name) {
  // During construction this runs the version of this class, even if a derived class overrides it.
  SetFormatoTextoNormal();
}

void RotuloDecimal::SetFormatoTextoNormal() { aplicarFormato(*this, FormatoTexto::TextoNormal); }
void RotuloDecimal::SetFormatoTextoNormalNegrita() { aplicarFormato(*this, FormatoTexto::TextoNormalNegrita); }
void RotuloDecimal::SetFormatoTextoPequennaNegrita() { aplicarFormato(*this, FormatoTexto::TextoPequennaNegrita); }
void RotuloDecimal::SetFormatoTextoGrande() { aplicarFormato(*this, FormatoTexto::TextoGrande); }
void RotuloDecimal::SetFormatoTextoMuyGrande() { aplicarFormato(*this, FormatoTexto::TextoMuyGrande); }
void RotuloDecimal::SetFormatoTextoMediano() { aplicarFormato(*this, FormatoTexto::TextoMediano); }
void RotuloDecimal::SetFormatoTextoPequeno() { aplicarFormato(*this, FormatoTexto::TextoPequeno); }
void RotuloDecimal::SetFormatoTextoMuyPequeno() { aplicarFormato(*this, FormatoTexto::TextoMuyPequeno); }
void RotuloDecimal::SetFormatoTextoTitulo() { aplicarFormato(*this, FormatoTexto::TextoTitulo); }

void RotuloDecimal::formateaNumero(int numeroDecimales) {
  const std::string texto = GetLabel().utf8_string();
  // Only builds the exception, with the label's text in it; each check below does the throwing.
  const auto fallo = [&](const std::string& motivo) {
    return comun::ErrorComplemento("No se puede dar formato a la etiqueta «" + texto + "»: " + motivo);
  };
  if (numeroDecimales < 0) throw fallo("el número de decimales no puede ser negativo");
  // A comma is no decimal mark here: a label already formatted with decimals is refused.
  const auto numero = comun::formato::leerNumeroPunto(texto);
  if (!numero) throw fallo("no es un número");
  if (!std::isfinite(*numero)) throw fallo("no es un número finito");
  // The label is written only once every check has passed, so a throw leaves it untouched. With
  // one decimal, "1234.5" becomes "1.234,5" for a Spanish reader.
  SetLabel(wxString::FromUTF8(comun::formato::paraMostrar(*numero, numeroDecimales)));
}

void RotuloDecimal::setUnidades(const std::string& unidad) {
  // An empty unit still adds the blank, and a second call adds a second unit.
  SetLabel(GetLabel() + " " + wxString::FromUTF8(unidad));
}

}  // namespace miWx
