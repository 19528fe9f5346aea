/*
 * Exports the open project as a Quil XML document and prints its path, a count of elements and the
 * image files the export reports. Loading and the open-building check come first, then the import
 * into a new project, then the export. The counts are taken by walking the saved document.
 */
#include "exportacionQuil.h"

#include <map>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"

namespace simulador {

void escribirDocumentoQuil(const std::filesystem::path& carpeta, std::ostream& os) {
  interfazTesk::cargar();
  interfazTesk::comprobarEdificioAbierto();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->importarDeAplicacionTesk();
  const auto escritos =
      interfazTesk::quil::exportarDocumentoQuil(*proyecto, carpeta, interfazTesk::quil::nombreArchivoQuil(*proyecto, carpeta));
  os << "\n== Documento Quil XML ==\n" << escritos.documento.string() << "\n";
  std::map<std::string, int> porClase;
  interfazTesk::xml::recorrerElementos(escritos.documento, [&](const std::vector<std::string>& ruta) {
    // Only direct children of TESK are counted: root, EPC, TESK and a tag make size 4, so that tag
    // gains one, while its own descendants have longer paths and are skipped.
    if (ruta.size() == 4 && ruta[1] == "EPC" && ruta[2] == "TESK") ++porClase[ruta[3]];
  });
  for (const auto& [tag, n] : porClase) os << "  " << tag << ": " << n << "\n";
  for (const auto& imagen : escritos.imagenes) os << "  imagen " << imagen.string() << "\n";
}

}  // namespace simulador
