#pragma once
// Values shown in messages: a long one is cut, so that a message stays short whatever the data.

#include <cstddef>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace comun {

// Characters of a value a message shows before cutting it.
inline constexpr std::size_t kCaracteresMostrados = 200;

// The text itself when it has at most `maximo` characters (UTF-8; a stray byte counts as one);
// otherwise its first `maximo` characters, "…" and its full length: "abc… (1000 caracteres)".
std::string recortado(std::string_view texto, std::size_t maximo = kCaracteresMostrados);

// The repr of a value, cut as above: what a message shows of user data.
std::string reprRecortado(const Valor& v, std::size_t maximo = kCaracteresMostrados);

// A value as a person reads it in a refusal, never its repr: a text between « » (a byte text decoded
// from Windows-1252, its bytes as they stand where it does not decode), cut as above; a number as
// written; anything else by its kind in words ("una lista", "ningún valor"), in the window's language.
std::string valorMostrado(const Valor& v);

// The kind of a value in words, in the window's language, never a type name of code: "un texto", "un
// número", "una lista", "ningún valor"…
std::string claseMostrada(const Valor& v);

// Why `v`, where a number belongs, is none, in the window's language and never its repr: "falta el
// número" (nothing, an empty text), "no es un número finito" (a number, or a text spelling one, that
// is not finite), "«abc» no es un número", "no es un número". Every reader of numbers says it so.
std::string motivoNoNumero(const Valor& v);

// Characters an error message keeps at most (mensajeAcotado).
inline constexpr std::size_t kCaracteresMensaje = 10 * kCaracteresMostrados;

// A message as an error carries it, whatever values were put in it whole: every stretch between two
// marks (the quotes « » “ ” " ', the punctuation : , ; = ( ) [ ] { } < > and line ends) that is much
// longer than kCaracteresMostrados characters keeps its first kCaracteresMostrados and its last 50,
// with its length between ("777… (100000 caracteres) …777 no es un número"), so the record and field
// around a value stay, and so do the words after it; a message still longer than kCaracteresMensaje
// keeps its first and last halves of that, with its whole length between. A message within the
// bounds is unchanged.
std::string mensajeAcotado(std::string_view mensaje);

}  // namespace comun
