// The Quil document of a project written as files: the document and its pictures in one step.

#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/imagenes.h"
#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::quil {

namespace fs = std::filesystem;

ArchivosQuil exportarDocumentoQuil(const Proyecto& proyecto, const fs::path& carpeta, const std::string& nombreArchivo) {
  ArchivosQuil escritos{xml::destinoDocumento(carpeta, nombreArchivo, xml::kRaizQuil, "Quil"), {}};
  xml::Documento documento = getRootXML();
  EtQuil et;
  exportarAXML(comoModelo(proyecto), documento.raiz(), et);
  std::vector<std::pair<fs::path, comun::Volcado>> archivos;
  std::error_code ec;
  const fs::path fuente = carpeta / "source";
  bool fuenteCreada = false;
  if (!et.imagenes().empty()) {
    if (fs::exists(fs::symlink_status(fuente, ec)) && !fs::is_directory(fs::symlink_status(fuente, ec)))
      throw comun::ErrorComplemento("«" + fuente.string() + "» existe y no es una carpeta");
    // A file of the user's under a picture's name stays.
    for (const EtQuil::Archivo& imagen : et.imagenes()) comun::compruebaDeSuClase(fuente / imagen.nombre, comun::claseImagen());
    fuenteCreada = fs::create_directory(fuente, ec);
    if (ec) throw comun::ErrorComplemento("No se puede crear la carpeta «" + fuente.string() + "»: " + ec.message());
    for (const EtQuil::Archivo& imagen : et.imagenes()) {
      archivos.emplace_back(fuente / imagen.nombre, [&imagen](const auto& escribe) { escribe(imagen.datos); });
      escritos.imagenes.push_back(fuente / imagen.nombre);
    }
  }
  archivos.emplace_back(escritos.documento, [&](const auto& escribe) { documento.serializar(escribe); });
  try {
    comun::escribeArchivosAtomicos(archivos);
  } catch (const comun::ErrorComplemento&) {
    // The folder made for this export goes with it, unless a picture already landed in it.
    if (fuenteCreada) fs::remove(fuente, ec);
    throw;
  }
  return escritos;
}

std::string nombreArchivoQuil(const Proyecto& proyecto, const fs::path& carpeta) {
  return xml::nombreDocumento(proyecto, carpeta, ".xml");
}

}  // namespace interfazTesk::quil
