#pragma once
// The wizard images: read from the add-on's image folder, the header's and the buttons' pictures
// (which hold words) from the subfolder of the interface language.

#include <wx/bitmap.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

namespace miWx {

// The language subfolder of `directorioImagenes` for the host's language code: the code itself when
// it is a well-formed language code and that folder exists, else "es".
std::string carpetaIdiomaImagenes(const std::filesystem::path& directorioImagenes, const std::string& codigo);

// That subfolder for the language of the add-on's texts: the language whose catalogue the
// translation opened ("en" for a host in "en_GB"), so that pictures and texts agree.
std::string idiomaImagenesHost();

// The image in the file (format detected from its content). A missing or unreadable file throws
// ErrorComplemento naming it.
wxImage cargarImagen(const std::filesystem::path& ruta);
wxBitmap cargarBitmap(const std::filesystem::path& ruta);

}  // namespace miWx
