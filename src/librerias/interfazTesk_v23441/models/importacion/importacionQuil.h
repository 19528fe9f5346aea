#pragma once
// Reading a gbXML document and its Quil twin for an import, and importing them into a project.

#include <filesystem>
#include <string_view>
#include <vector>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/AvisoImportacion.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::importacion {

struct DocumentosQuil {
  xml::Documento gbXML;
  xml::Documento quil;
};

// Both documents parsed for an import (texts and lines kept, no DOCTYPE, bounded), roots checked:
// "gbXML" in the gbXML namespace and "Quilxml" in the Quil one. A fault throws ErrorImportacion
// naming the document.
DocumentosQuil leerDocumentosQuil(std::string_view textoGbXML, std::string_view textoQuil,
                                  const xml::LimitesLectura& limites = {});

// Reads both files, sets the project's rutaSource to `carpetaImagenes` (the folder of the pictures
// the Quil document names; empty for none) and imports them into `proyecto`. All or nothing; the
// rutaSource given stays set. A folder named that is not one (missing, a file, a pipe) is refused
// before anything is read.
std::vector<AvisoImportacion> importarArchivosQuil(Proyecto& proyecto, const std::filesystem::path& archivoGbXML,
                                                   const std::filesystem::path& archivoQuil,
                                                   const std::filesystem::path& carpetaImagenes);

}  // namespace interfazTesk::importacion
