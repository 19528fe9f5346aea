#pragma once
// The add-on's texts (UTF-8) as wx texts.

#include <string>

#include <wx/string.h>

#include "complemento/traduccionTextos.h"

namespace paneles {

inline wxString U(const std::string& texto) { return wxString::FromUTF8(texto); }
// A catalogue text in the language of the session.
inline wxString T(const char* texto) { return wxString::FromUTF8(complemento::_C(texto)); }

}  // namespace paneles
