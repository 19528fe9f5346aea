#pragma once
// The wizard images: read from the add-on's image folder, the button images from the subfolder of
// the interface language.

#include <wx/bitmap.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

namespace miWx {

// The language subfolder of `directorioImagenes` for the host's language code: the code itself when
// it is a well-formed language code and that folder exists, else "es".
std::string carpetaIdiomaImagenes(const std::filesystem::path& directorioImagenes, const std::string& codigo);

// That subfolder for the language the host reports now.
std::string idiomaImagenesHost();

// The image in the file (format detected from its content). A missing or unreadable file throws
// ErrorComplemento naming it.
wxImage cargarImagen(const std::filesystem::path& ruta);
wxBitmap cargarBitmap(const std::filesystem::path& ruta);

}  // namespace miWx
