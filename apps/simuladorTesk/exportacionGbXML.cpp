/*
 * Exports the open project as a gbXML document and prints its path, the export's warnings and a
 * count of elements. The add-on is loaded and the open building checked before a new project is
 * created and filled by the import. The counts come from walking the written file again, not from
 * the project, so they describe what was really saved.
 */
#include "exportacionGbXML.h"

#include <map>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"

namespace simulador {

void escribirDocumentoGbXML(const std::filesystem::path& carpeta, std::ostream& os) {
  interfazTesk::cargar();
  interfazTesk::comprobarEdificioAbierto();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->importarDeAplicacionTesk();
  const auto escrito =
      interfazTesk::gbxml::exportarDocumentoGbXML(*proyecto, carpeta, interfazTesk::gbxml::nombreArchivoGbXML(*proyecto, carpeta));
  const std::filesystem::path& documento = escrito.archivo;
  os << "\n== Documento gbXML ==\n" << documento.string() << "\n";
  for (const std::string& aviso : escrito.avisos) os << "  Aviso: " << aviso << "\n";
  std::map<std::string, int> porClase;
  interfazTesk::xml::recorrerElementos(documento, [&](const std::vector<std::string>& ruta) {
    // ruta holds the tags from the root down to the current element, so size 2 means a direct
    // child of the root, Campus included. A path of root, Campus, Surface, Opening has size 4 and
    // adds one to Opening; anything deeper adds nothing.
    if (ruta.size() == 2) ++porClase[ruta[1]];
    if (ruta.size() < 3 || ruta[1] != "Campus") return;
    if (ruta.size() == 3 && ruta[2] == "Surface") ++porClase["Surface"];
    if (ruta.size() == 4 && ruta[2] == "Surface" && ruta[3] == "Opening") ++porClase["Opening"];
    if (ruta.size() == 4 && ruta[2] == "Building" && ruta[3] == "Space") ++porClase["Space"];
  });
  for (const auto& [tag, n] : porClase) os << "  " << tag << ": " << n << "\n";
}

}  // namespace simulador
