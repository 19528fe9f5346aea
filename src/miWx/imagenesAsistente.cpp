/*
 * Picks the language subfolder for the pictures and loads them, turning a missing or unreadable
 * file into an exception, so callers get a valid image or none.
 */
#include "miWx/imagenesAsistente.h"

#include <wx/log.h>

#include "comun/ErrorComplemento.h"
#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"

namespace miWx {

std::string carpetaIdiomaImagenes(const std::filesystem::path& directorioImagenes, const std::string& codigo) {
  std::error_code ec;
  // The code is checked before it becomes part of a path. With the error_code form, a folder that
  // cannot be queried counts as absent instead of throwing.
  if (complemento::esCodigoIdioma(codigo) && std::filesystem::is_directory(directorioImagenes / codigo, ec))
    return codigo;
  // The fallback is returned without checking that its folder exists; cargarImagen reports a
  // missing file later.
  return "es";
}

std::string idiomaImagenesHost() {
  return carpetaIdiomaImagenes(complemento::constantesEntorno().DirectorioImagenes,
                               complemento::traduccionTextos().idiomaCatalogo);
}

wxImage cargarImagen(const std::filesystem::path& ruta) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec))
    throw comun::ErrorComplemento("No se encuentra la imagen " + ruta.string());
  wxImage imagen;
  {
    // The inner block ends the silence right after loading, so later log messages appear again.
    const wxLogNull sinAvisos;  // the toolkit's own complaint is replaced by the error below
    imagen.LoadFile(wxString::FromUTF8(ruta.string()), wxBITMAP_TYPE_ANY);
  }
  if (!imagen.IsOk()) throw comun::ErrorComplemento("No se puede leer la imagen " + ruta.string());
  return imagen;
}

wxBitmap cargarBitmap(const std::filesystem::path& ruta) { return wxBitmap(cargarImagen(ruta)); }

}  // namespace miWx
