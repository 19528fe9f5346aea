#pragma once
// How the report shows a building's data value: as text, cut to its first 50 characters and
// escaped, so that mark-up characters show as themselves. The data stay as written in every
// language: a name that happens to be a catalogue text is not translated.

#include <string>
#include <string_view>

namespace generadorInforme {

// A data value ready for a paragraph: cut to 50 characters, escaped.
std::string valorMostrado(const std::string& texto);

// A date given as "AAAA-MM-DD" in the reader's form ("5 de marzo de 2024", "5 March 2024"); any
// other text as it is. Escaped.
std::string fechaMostrada(const std::string& iso);

// A header's unit kept on one line: no line break after its slashes and hyphens nor at its blanks,
// in the whole mark-up text when `todo` (a cell that holds a unit alone), else only inside brackets
// (a title's "(kWh/m²)"). Tags are left as they are.
std::string unidadesEnteras(std::string_view marcado, bool todo = false);

// Figures kept whole on their line in running text: no break between a number and the "%" or "€"
// after it, nor after the en dash of a range that starts with a number ("30–45 %", "9.800–23.250 €").
// Tags are left as they are.
std::string cifrasEnteras(std::string_view marcado);

}  // namespace generadorInforme
