#include "exportacionGbXML.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace simulador {

void escribirDocumentoGbXML(const std::filesystem::path& carpeta, std::ostream& os) {
  interfazTesk::cargar();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->importarDeAplicacionTesk();
  // The same file name as the project's Quil document, which is written into another folder.
  const auto escrito =
      interfazTesk::gbxml::exportarDocumentoGbXML(*proyecto, carpeta, interfazTesk::quil::nombreArchivoQuil(*proyecto));
  const std::filesystem::path& documento = escrito.archivo;
  os << "\n== Documento gbXML ==\n" << documento.string() << "\n";
  for (const std::string& aviso : escrito.avisos) os << "  Aviso: " << aviso << "\n";
  const interfazTesk::xml::Documento leido = interfazTesk::xml::Documento::leer([&] {
    std::ifstream f(documento, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }());
  std::map<std::string, int> porClase;
  for (const auto& e : leido.raiz().hijos()) {
    ++porClase[e.tag()];
    if (e.tag() != "Campus") continue;
    for (const auto& c : e.hijos())
      if (c.tag() == "Surface") {
        ++porClase["Surface"];
        for (const auto& s : c.hijos())
          if (s.tag() == "Opening") ++porClase["Opening"];
      } else if (c.tag() == "Building") {
        for (const auto& b : c.hijos())
          if (b.tag() == "Space") ++porClase["Space"];
      }
  }
  for (const auto& [tag, n] : porClase) os << "  " << tag << ": " << n << "\n";
}

}  // namespace simulador
