// Where an export writes its document: the name it takes from the project, and what it may replace.

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::xml {

// Settles the name and the place of an export's document before anything is written.
// nombreDocumento turns the project's administrative name into a file name with its extension;
// destinoDocumento takes a name and a folder and either returns the joined path or throws
// ErrorComplemento. Neither of them creates or writes the file: that is left to the caller, with
// the path returned.
std::string nombreDocumento(const Proyecto& proyecto, const std::filesystem::path& carpeta, std::string_view extension) {
  std::string nombre;
  // A project without administrative data leaves `nombre` empty.
  if (const auto datos = comoModelo(proyecto).inversoUnico<DatosAdministrativos>("datosAdministrativos")) {
    const comun::Valor v = comun::textoDelHost(datos->nombre, [&] {
      return modelosBase::nombreObjeto(*datos) + ", " + modelosBase::etiquetaDeCampo(datos->claseModelo(), "nombre");
    });
    nombre = v.esTexto() ? std::string(v.texto()) : std::string();
  }
  std::string seguro = comun::nombreSeguro(nombre);
  const auto sinPuntosNiBlancosAlFinal = [](std::string& s) {
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
  };
  while (!seguro.empty() && (seguro.front() == '.' || seguro.front() == ' ')) seguro.erase(0, 1);
  sinPuntosNiBlancosAlFinal(seguro);
  if (seguro.empty()) seguro = "proyecto";
  std::string archivo = comun::nombreQueCabe(carpeta, seguro, extension);
  // nombreQueCabe returns the name with its extension, which comes off so that the stem can be
  // trimmed again: "Casa .gbxml" loses 6 characters, "Casa " becomes "Casa", and the result is
  // "Casa.gbxml".
  archivo.resize(archivo.size() - extension.size());
  sinPuntosNiBlancosAlFinal(archivo);  // the cut may end on one
  return archivo + std::string(extension);
}

namespace {

// An export's document is an XML file of its root.
comun::ClaseArchivo claseDocumento(std::string_view raiz) {
  // The lambda keeps its own copy of the root's name, as the view may end before the check runs. A
  // file whose root cannot be read compares unequal, so it does not count as an export's document.
  return {raiz == kRaizGbXML ? comun::_N("un documento gbXML") : comun::_N("un documento Quil"),
          [raiz = std::string(raiz)](const std::filesystem::path& ruta) { return raizDeArchivo(ruta) == raiz; }};
}

}  // namespace

std::filesystem::path destinoDocumento(const std::filesystem::path& carpeta, const std::string& nombreArchivo,
                                       std::string_view raiz, std::string_view tipo) {
  // Checked before the join below, because `/` with an absolute path on its right would discard
  // `carpeta`.
  if (!comun::esNombreArchivoPlano(nombreArchivo))
    throw comun::ErrorComplemento(comun::traducidoCon("El nombre del documento {} no es un nombre de archivo: «{}»",
                                                      {tipo, comun::recortado(nombreArchivo)}));
  if (const std::string motivo = comun::porQueNoEsCarpeta(carpeta); !motivo.empty())
    throw comun::ErrorComplemento(
        comun::traducidoCon("La carpeta del documento {} «{}» {}", {tipo, comun::rutaParaMostrar(carpeta), motivo}));
  const std::filesystem::path destino = carpeta / nombreArchivo;
  comun::compruebaDeSuClase(destino, claseDocumento(raiz));
  return destino;
}

}  // namespace interfazTesk::xml
