#include "exportacionQuil.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace simulador {

void escribirDocumentoQuil(const std::filesystem::path& carpeta, std::ostream& os) {
  interfazTesk::cargar();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->importarDeAplicacionTesk();
  const auto escritos =
      interfazTesk::quil::exportarDocumentoQuil(*proyecto, carpeta, interfazTesk::quil::nombreArchivoQuil(*proyecto));
  os << "\n== Documento Quil XML ==\n" << escritos.documento.string() << "\n";
  const interfazTesk::xml::Documento leido = interfazTesk::xml::Documento::leer([&] {
    std::ifstream f(escritos.documento, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }());
  std::map<std::string, int> porClase;
  for (const auto& epc : leido.raiz().hijos())
    if (epc.tag() == "EPC")
      for (const auto& tesk : epc.hijos())
        if (tesk.tag() == "TESK")
          for (const auto& e : tesk.hijos()) ++porClase[e.tag()];
  for (const auto& [tag, n] : porClase) os << "  " << tag << ": " << n << "\n";
  for (const auto& imagen : escritos.imagenes) os << "  imagen " << imagen.string() << "\n";
}

}  // namespace simulador
