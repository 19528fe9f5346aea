/*
 * Maps each named text format to a point size and weight, builds the font from that pair, and
 * applies it to a window. The three functions form a chain, so a preset changed in the first one
 * reaches every window formatted afterwards.
 */
#include "sustitutoMiWx/formatoTexto.h"

#include <wx/window.h>

#include "complemento/constantesEntorno.h"

namespace externos {

Letra letraFormato(FormatoTexto formato) {
  switch (formato) {
    case FormatoTexto::TextoNormal: return {10, wxFONTWEIGHT_NORMAL};
    case FormatoTexto::TextoNormalNegrita: return {10, wxFONTWEIGHT_BOLD};
    case FormatoTexto::TextoPequennaNegrita: return {8, wxFONTWEIGHT_BOLD};
    case FormatoTexto::TextoGrande: return {12, wxFONTWEIGHT_NORMAL};
    case FormatoTexto::TextoMuyGrande: return {18, wxFONTWEIGHT_BOLD};
    case FormatoTexto::TextoMediano: return {15, wxFONTWEIGHT_BOLD};
    case FormatoTexto::TextoMediano2: return {13, wxFONTWEIGHT_NORMAL};
    case FormatoTexto::TextoPequeno: return {8, wxFONTWEIGHT_NORMAL};
    case FormatoTexto::TextoMuyPequeno: return {7, wxFONTWEIGHT_NORMAL};
    case FormatoTexto::TextoTitulo: return {12, wxFONTWEIGHT_BOLD};
    case FormatoTexto::Pequeno: return {10, wxFONTWEIGHT_NORMAL};
  }
  // Reached only by a value outside the enumeration, such as a cast integer, since each enumerator
  // has its own case. It falls back to the normal preset.
  return {10, wxFONTWEIGHT_NORMAL};
}

wxFont fuenteFormato(FormatoTexto formato) {
  const Letra l = letraFormato(formato);
  // The face name is held as UTF-8 bytes, hence the explicit conversion.
  return wxFont(l.puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, l.peso, false,
                wxString::FromUTF8(complemento::tipoLetra));
}

void aplicarFormato(wxWindow& ventana, FormatoTexto formato) {
  ventana.SetFont(fuenteFormato(formato));
  ventana.SetForegroundColour(complemento::constantesEntorno().colorGrisOscuro);
}

}  // namespace externos
