#pragma once
// The host settings of a test program, fixed before main(): the simulator's installation folder of
// the build (with the compiled catalogues), a documents folder of its own that is removed at exit,
// the production plug-in folder, and the interface language given.

#include <filesystem>
#include <string>

namespace complemento::pruebas {

// The documents folder of this test program (it does not exist until something creates it).
const std::filesystem::path& carpetaDocumentos();

// Sets TESK_DIRECTORIO, TESK_DIRECTORIO_DOC, TESK_IDIOMA and unsets TESK_MODO_DESARROLLADOR.
bool prepararEntorno(const std::string& idioma);

inline const std::filesystem::path directorioTesk{ORVEL_DIRECTORIO_TESK};

}  // namespace complemento::pruebas
