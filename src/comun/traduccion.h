#pragma once
// The messages of the program's lower layers (comun: the saves) in the window's language. The add-on's
// translation hands its lookup in (complemento/traduccionTextos); in a program without it, or while
// its catalogues cannot be read, the texts stay as written, in Spanish. Each text is written where it is
// looked up, `traducido("…")`, so that the catalogue check finds it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace comun {

using Traductor = std::string (*)(std::string_view texto);

// The lookup of the window's language; null: none.
void fijarTraductor(Traductor traductor);

// `texto`, a Spanish source text, in the window's language (as written when the lookup fails).
std::string traducido(std::string_view texto);

// The translation of `plantilla` (a Spanish source text written where it is looked up,
// `traducidoCon("… {} …", {…})`) with each "{}" replaced, in order, by the next of `datos`.
std::string traducidoCon(std::string_view plantilla, std::initializer_list<std::string_view> datos);

// `plantilla` as written, each "{}" replaced, in order, by the next of `datos`.
std::string conDatos(std::string plantilla, std::initializer_list<std::string_view> datos);

// The system's reason for the error number `error` in the window's language: the common ones
// translated, any other as the system gives it.
std::string causaDelSistema(int error);

// Marks a Spanish source text that is looked up later, through a table, a helper or a variable, so
// that the catalogue check finds it where it is written.
constexpr const char* _N(const char* texto) { return texto; }

}  // namespace comun
