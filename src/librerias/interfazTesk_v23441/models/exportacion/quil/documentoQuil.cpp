// The Quil document of a project written as files: the document and its pictures in one step.

#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::quil {

namespace fs = std::filesystem;

namespace {

// A name that stays inside its folder: not empty, no separator, no "." or "..", valid UTF-8.
void compruebaNombrePlano(const std::string& nombre) {
  if (!comun::esNombreArchivoPlano(nombre))
    throw comun::ErrorComplemento("El nombre del documento Quil no es un nombre de archivo: «" + comun::recortado(nombre) + "»");
}

}  // namespace

ArchivosQuil exportarDocumentoQuil(const Proyecto& proyecto, const fs::path& carpeta, const std::string& nombreArchivo) {
  compruebaNombrePlano(nombreArchivo);
  std::error_code ec;
  if (!fs::is_directory(carpeta, ec))
    throw comun::ErrorComplemento("La carpeta del documento Quil no existe: «" + carpeta.string() + "»");

  xml::Documento documento = getRootXML();
  EtQuil et;
  exportarAXML(comoModelo(proyecto), documento.raiz(), et);
  std::vector<std::pair<fs::path, comun::Volcado>> archivos;
  ArchivosQuil escritos{carpeta / nombreArchivo, {}};
  const fs::path fuente = carpeta / "source";
  bool fuenteCreada = false;
  if (!et.imagenes().empty()) {
    if (fs::exists(fs::symlink_status(fuente, ec)) && !fs::is_directory(fs::symlink_status(fuente, ec)))
      throw comun::ErrorComplemento("«" + fuente.string() + "» existe y no es una carpeta");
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
  std::string nombre;
  if (const auto datos = comoModelo(proyecto).inversoUnico<DatosAdministrativos>("datosAdministrativos")) {
    const comun::Valor v = comun::textoDelHost(datos->nombre, [&] {
      return modelosBase::nombreObjeto(*datos) + ", " +
             modelosBase::etiquetaMostrada(*datos->claseModelo().buscarCampo("nombre"));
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
  constexpr std::string_view kExtension = ".xml";
  std::string archivo = comun::nombreQueCabe(carpeta, seguro, kExtension);
  archivo.resize(archivo.size() - kExtension.size());
  sinPuntosNiBlancosAlFinal(archivo);  // the cut may end on one
  return archivo + std::string(kExtension);
}

}  // namespace interfazTesk::quil
