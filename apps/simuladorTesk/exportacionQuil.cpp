#include "exportacionQuil.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace simulador {

using comun::Valor;

namespace {

// The programme the host's version label names ("GranTerciario"), as the project's choice.
Valor programaDelPuente(const Valor& programa) {
  const std::string texto = programa.esBytes() ? comun::deCodigo(programa.bytesCrudos()) : programa.str();
  for (const char* opcion : {"Residencial", "Pequeño Terciario", "Gran Terciario"}) {
    std::string sinBlancos(opcion);
    std::erase(sinBlancos, ' ');
    if (sinBlancos == texto) return Valor(opcion);
  }
  return Valor(texto);
}

}  // namespace

void escribirDocumentoQuil(const std::filesystem::path& carpeta, std::ostream& os) {
  interfazTesk::cargar();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->tesk->importarDeAplicacion();
  proyecto->programa = programaDelPuente(proyecto->tesk->getVersion().second);
  proyecto->importarDeTeskDatosGenerales();
  for (const Valor& z : proyecto->tesk->listadoZonas().elementos()) {
    auto zona = modelosBase::nuevo<interfazTesk::Zona>();
    zona->proyecto = proyecto;
    zona->importarDeTesk(z);
  }
  proyecto->importarDeTeskCasoBaseDatosMinimosGenerarArchivo();
  proyecto->importarDeTeskCerramientos();
  proyecto->importarDeTeskHuecos();
  proyecto->importarDeTeskPatronesSombra();
  proyecto->importarDeTeskPuentesTermicos();
  proyecto->importarDeTeskInstalaciones();
  proyecto->calculoCalificacion();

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
