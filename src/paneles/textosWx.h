#pragma once
// The add-on's texts (UTF-8) as wx texts.

#include <string>

#include <wx/string.h>

#include "complemento/traduccionTextos.h"

namespace paneles {

inline wxString U(const std::string& texto) { return wxString::FromUTF8(texto); }
// A catalogue text in the language of the session.
inline wxString T(const char* texto) { return wxString::FromUTF8(complemento::_C(texto)); }

// An orientation of the host's list ("Norte", "NO" …, "Techo" for a roof) in the language of the
// session; any other text as it is.
inline wxString orientacionMostrada(const std::string& orientacion) {
  using complemento::_N;
  static const char* const conocidas[] = {_N("Norte"), _N("Sur"), _N("Este"), _N("Oeste"),
                                          _N("NE"),    _N("NO"),  _N("SE"),   _N("SO"), _N("Techo")};
  for (const char* o : conocidas)
    if (orientacion == o) return T(o);
  return U(orientacion);
}

}  // namespace paneles
