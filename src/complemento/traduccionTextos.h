#pragma once
// The add-on's translation: every text it shows is written in Spanish and passed through _C. The
// catalogue is a compiled gettext catalogue of the domain "<plug-in folder>.Orvel_Brivant", under
// <Directorio>/<plug-in folder>/Orvel_Brivant/Locale/<language>/LC_MESSAGES/, opened once, for the
// host's interface language, or for Spanish when that language has none.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "complemento/CatalogoMensajes.h"
#include "comun/traduccion.h"

namespace complemento {

struct Traduccion {
  // The host's language code as its registry gives it ("es" when that code is not a well-formed
  // language code, see avisos).
  std::string idioma;
  std::filesystem::path DirectorioTraduccionPlugins;
  std::string dominio;
  // The language whose catalogue was opened, and that catalogue.
  std::string idiomaCatalogo;
  CatalogoMensajes t;
  // What went wrong on the way to the catalogue opened (a malformed code, a broken catalogue).
  std::vector<std::string> avisos;
};

// Whether `codigo` has the form of a language code ("es", "en_GB", "ca@valencia", "pt_BR.UTF-8"),
// and so may be part of a path.
bool esCodigoIdioma(std::string_view codigo);

// Opens the catalogue for `idioma`: that exact language, else its language part ("en" of "en_GB"),
// else "es", each only when a catalogue of that name is present in the folder. Throws
// ErrorComplemento when the Spanish catalogue is needed and cannot be opened.
Traduccion abrirTraduccion(const std::filesystem::path& directorio, const std::string& nombreCarpetaPlugins,
                           const std::string& idioma);

// The translation of this process: settings and host language at the first call (prints its
// avisos). A failure reaches the caller, and the next call tries again.
const Traduccion& traduccionTextos();

// The translation of a Spanish source text; a text the catalogue lacks comes back unchanged.
std::string _C(std::string_view texto);
// The translation of a source text in a context of its own, for a word that reads differently there
// (the building code "Anterior" of a building is no "Previous" button).
std::string _C(std::string_view contexto, std::string_view texto);
// Marks a source text that reaches _C later (comun/traduccion.h).
using comun::_N;
// The texts looked up in this process that the catalogue of another language than Spanish lacks
// (given with their context as "contexto|texto"): each is a text shown untranslated.
std::set<std::string> textosSinTraduccion();
// A Spanish source text as every catalogue of the add-on gives it, whatever the host's language: the
// source first, then each other form once (a catalogue that cannot be read is passed over).
std::vector<std::string> enTodosLosIdiomas(std::string_view texto);
// The host's interface language code.
const std::string& idioma();

}  // namespace complemento
