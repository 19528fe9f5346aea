/*
 * Reads the entry in two stages: convertirEnFloat makes a number of the text if it can, then
 * valor() applies the bounds, which count only while mensajeError is set. The bounds are read at
 * every call, so a change to them shows in the next valor().
 */
#include "miWx/CampoDecimal.h"

#include <algorithm>
#include <cmath>

#include "comun/formato.h"

namespace miWx {

wxIMPLEMENT_ABSTRACT_CLASS(CampoDecimal, externos::MiTextCtrl);

CampoDecimal::CampoDecimal(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name,
                           externos::OpcionesMiTextCtrl opciones, LimitesCampoDecimal limites)
    : externos::MiTextCtrl(parent, id, value, pos, size, style, name, std::move(opciones)),
      mayorQ(limites.mayorQ),
      menorQ(limites.menorQ),
      mayorOIgualQ(limites.mayorOIgualQ),
      menorOIgualQ(limites.menorOIgualQ) {}

comun::Valor CampoDecimal::convertirEnFloat(const comun::Valor& valor) {
  if (valor.esNada()) return valor;
  std::string texto = valor.texto();
  // "1,5" becomes "1.5" here, and a text that is no number comes back in this changed form.
  std::replace(texto.begin(), texto.end(), ',', '.');
  // Infinity and not-a-number are no numbers a user can mean.
  if (const auto numero = comun::formato::leerNumeroUsuario(texto); numero && std::isfinite(*numero))
    return comun::Valor(*numero);
  return comun::Valor(texto);
}

comun::Valor CampoDecimal::valor() const {
  const comun::Valor convertido = convertirEnFloat(comun::Valor(GetValue().utf8_string()));
  if (!mensajeError) return convertido;
  if (!convertido.esFlotante()) return {};
  const double x = convertido.numero();
  // A strict bound refuses its own value: with mayorQ at 0 an entry of 0 gives none, while
  // mayorOIgualQ at 0 accepts it.
  if (mayorQ && x <= *mayorQ) return {};
  if (menorQ && x >= *menorQ) return {};
  if (mayorOIgualQ && x < *mayorOIgualQ) return {};
  if (menorOIgualQ && x > *menorOIgualQ) return {};
  return convertido;
}

}  // namespace miWx
