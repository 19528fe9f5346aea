#pragma once
// The host's registry of settings, as far as the add-on reads it: the interface language.
// The simulator keeps it in the variable TESK_IDIOMA (default "es"; an empty value counts as unset).

#include <string>

namespace tesk::registro {

// The language code of the host's interface, as stored ("es", "en" …), unchecked.
std::string leerIdioma();

}  // namespace tesk::registro
