// The entry of a Quil import: the checks, the walk and the all-or-nothing transaction.

#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"

#include <fstream>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

namespace {

using xml::kRaizGbXML;
using xml::kRaizQuil;

// Checks that the root exists before asking for its tag, and gives the fault as much place as is
// known: only the document when there is no root, otherwise line and element too. A root with no
// namespace is refused like one with another namespace.
void compruebaRaiz(const xml::Elemento& raiz, const char* tag, const std::string& uri, const std::string& documento) {
  if (!raiz) throw importacion::ErrorImportacion(comun::traducido("falta la raíz del documento"), {.documento = documento});
  if (raiz.tag() != tag || raiz.espacioNombres() != uri)
    throw importacion::ErrorImportacion(
        comun::traducidoCon("la raíz debe ser «{}» en el espacio de nombres «{}»", {tag, uri}),
        {.documento = documento, .linea = raiz.linea(), .elemento = raiz.tag(),
         .texto = raiz.espacioNombres().value_or("")});
}

// The records the import fills in place.
std::vector<std::shared_ptr<modelosBase::Model>> registros(const Proyecto& p) {
  std::vector<std::shared_ptr<modelosBase::Model>> r;
  for (const char* nombre : {"datosAdministrativos", "datosCliente", "datosCertificador", "datosGenerales"}) {
    auto registro = p.inversoUnico(nombre);
    // A missing record throws before the transaction has taken its snapshots, so nothing has been
    // changed yet.
    if (!registro) throw comun::ErrorComplemento(comun::traducidoCon("El proyecto no tiene {}", {nombre}));
    r.push_back(std::move(registro));
  }
  return r;
}

}  // namespace

// Runs the whole import on this project and returns the warnings gathered on the way. Roots and
// records are checked first, then the project and its four records are photographed, and only then
// do the steps change anything; an exception from a step or from the final number checks undoes it
// all.
std::vector<importacion::AvisoImportacion> Proyecto::importarDesdeQuilATesk(const xml::Elemento& raizGbXML,
                                                                             const xml::Elemento& raizXML,
                                                                             const importacion::EspaciosNombres& ns) {
  // Declared before the context that is built on it, so it is destroyed after it.
  importacion::TransaccionImportacion transaccion;
  importacion::ContextoImportacion contexto(*this, raizGbXML, raizXML, ns, transaccion);
  compruebaRaiz(raizGbXML, kRaizGbXML, ns.at("g"), "gbXML");
  compruebaRaiz(raizXML, kRaizQuil, ns.at("d"), "Quil XML");
  const auto enSuSitio = registros(*this);
  // The snapshots must precede the first step, as they hold the state that deshacer goes back to.
  // Objects made by the import are followed apart, through nuevos.
  transaccion.fotografiar(*this);
  for (const auto& registro : enSuSitio) transaccion.fotografiar(*registro);
  try {
    // The order matters: importarHuecos looks for each opening's wall among the objects already
    // registered, so the walls come before it.
    importacion::importarDatosProyecto(contexto);
    importacion::importarZonas(contexto);
    importacion::importarCerramientos(contexto);
    importacion::importarHuecos(contexto);
    importacion::importarPuentesTermicos(contexto);
    importacion::importarPatronesSombra(contexto);
    importacion::importarGeneradores(contexto);
    importacion::importarAuxiliares(contexto);
    importacion::avisarInstalacionesNoImportadas(contexto);
    // Products of finite texts may overflow (Width × Height), and a text may lie outside its field's
    // range: neither is kept.
    for (const auto& objeto : transaccion.nuevos()) modelosBase::compruebaNumeros(*objeto);
    modelosBase::compruebaNumeros(*this);
    // These checks stay inside the try, so that a number out of range found at the very end still
    // undoes the import.
    for (const auto& registro : enSuSitio) modelosBase::compruebaNumeros(*registro);
  } catch (...) {
    // Catches every exception type, and the bare throw passes the same one on to the caller.
    transaccion.deshacer();
    throw;
  }
  return contexto.avisos();
}

namespace importacion {

namespace {

// Parses one text and checks its root, so that both callers get a document of the right kind or an
// ErrorImportacion naming it.
xml::Documento leeUno(std::string_view texto, const xml::LimitesLectura& limites, const char* tag,
                      const char* uri, const std::string& documento) {
  try {
    xml::Documento d = xml::Documento::leerExterno(texto, limites);
    compruebaRaiz(d.raiz(), tag, uri, documento);
    return d;
  } catch (const ErrorImportacion&) {
    // Passed on as it is, so that a root fault keeps its line and element; the handler below would
    // carry only the document.
    throw;
  } catch (const comun::ErrorComplemento& e) {
    throw ErrorImportacion(e.what(), {.documento = documento});
  }
}

// The size is asked before opening, so a file over the limit is not loaded; one of exactly
// limites.bytes is accepted.
std::string leeArchivo(const std::filesystem::path& archivo, const xml::LimitesLectura& limites, const std::string& documento) {
  std::error_code error;
  const auto tamano = std::filesystem::file_size(archivo, error);
  if (error) throw ErrorImportacion(comun::traducidoCon("no se puede leer el archivo {}", {archivo.string()}), {.documento = documento});
  if (tamano > limites.bytes)
    throw ErrorImportacion(comun::traducidoCon("archivo demasiado grande: {}", {archivo.string()}), {.documento = documento});
  std::ifstream entrada(archivo, std::ios::binary);
  std::ostringstream contenido;
  contenido << entrada.rdbuf();
  // A file that does not open has its fail bit set without end of file, and is caught here. An
  // empty file sets the fail bit of contenido instead, so it goes on as an empty text.
  if (!entrada && !entrada.eof())
    throw ErrorImportacion(comun::traducidoCon("no se puede leer el archivo {}", {archivo.string()}), {.documento = documento});
  return std::move(contenido).str();
}

}  // namespace

// For texts already in memory. The braces evaluate in order, so when both documents are faulty the
// gbXML one is reported.
DocumentosQuil leerDocumentosQuil(std::string_view textoGbXML, std::string_view textoQuil,
                                  const xml::LimitesLectura& limites) {
  return {leeUno(textoGbXML, limites, kRaizGbXML, xml::kEspacioNombresGbXML, "gbXML"),
          leeUno(textoQuil, limites, kRaizQuil, xml::kEspacioNombresQuil, "Quil XML")};
}

// Reads both files, then runs the import on their roots. Faults of the walk are rethrown with the
// file's name added.
std::vector<AvisoImportacion> importarArchivosQuil(Proyecto& proyecto, const std::filesystem::path& archivoGbXML,
                                                   const std::filesystem::path& archivoQuil,
                                                   const std::filesystem::path& carpetaImagenes) {
  // A folder named that is none would drop the pictures without a word.
  if (const std::string motivo = carpetaImagenes.empty() ? "" : comun::porQueNoEsCarpeta(carpetaImagenes); !motivo.empty())
    throw comun::ErrorComplemento(
        comun::traducidoCon("La carpeta de imágenes «{}» {}", {comun::rutaParaMostrar(carpetaImagenes), motivo}));
  // Each document named with its file, so that a fault of either says where it is.
  const xml::LimitesLectura limites;
  const auto nombrado = [](const char* documento, const std::filesystem::path& archivo) {
    return std::string(documento) + " «" + comun::rutaParaMostrar(archivo) + "»";
  };
  const auto lee = [&](const std::filesystem::path& archivo, const char* tag, const char* uri, const char* documento) {
    return leeUno(leeArchivo(archivo, limites, nombrado(documento, archivo)), limites, tag, uri, nombrado(documento, archivo));
  };
  // Both files are read and their roots checked before the project is touched, so a fault in
  // either leaves rutaSource as it was.
  const DocumentosQuil documentos{lee(archivoGbXML, kRaizGbXML, xml::kEspacioNombresGbXML, "gbXML"),
                                  lee(archivoQuil, kRaizQuil, xml::kEspacioNombresQuil, "Quil XML")};
  proyecto.rutaSource = carpetaImagenes.string();
  try {
    return proyecto.importarDesdeQuilATesk(documentos.gbXML.raiz(), documentos.quil.raiz(), espaciosNombresQuil());
  } catch (const ErrorImportacion& e) {
    // The walk knows the document by its kind; the file is named here.
    LugarImportacion lugar = e.lugar();
    // These texts must match the ones importarDesdeQuilATesk gives to compruebaRaiz, or the fault
    // would go out without its file name. The other parts of the place, such as line and element,
    // are kept.
    if (lugar.documento == "gbXML") lugar.documento = nombrado("gbXML", archivoGbXML);
    if (lugar.documento == "Quil XML") lugar.documento = nombrado("Quil XML", archivoQuil);
    throw ErrorImportacion(e.motivo(), std::move(lugar));
  }
}

}  // namespace importacion

}  // namespace interfazTesk
