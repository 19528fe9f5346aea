#pragma once
// The add-on's text formats: one font per name (size and weight of the face `tipoLetra`), always
// shown in `colorGrisOscuro`. Labels, radio buttons and static texts take their presets from here.

#include <wx/font.h>

class wxWindow;

namespace externos {

enum class FormatoTexto {
  TextoNormal,
  TextoNormalNegrita,
  TextoPequennaNegrita,
  TextoGrande,
  TextoMuyGrande,
  TextoMediano,
  TextoMediano2,
  TextoPequeno,
  TextoMuyPequeno,
  TextoTitulo,
  Pequeno,  // the radio button's small preset: the normal font, not the small one
};

struct Letra {
  int puntos;
  wxFontWeight peso;
};

Letra letraFormato(FormatoTexto formato);

// A new font of the format: SWISS, NORMAL style, not underlined, face `tipoLetra`.
wxFont fuenteFormato(FormatoTexto formato);

// Sets the format's font, then the dark grey text colour.
void aplicarFormato(wxWindow& ventana, FormatoTexto formato);

}  // namespace externos
