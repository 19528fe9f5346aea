/*
 * Feeds a pair of documents into a project's import and gives the tests a project to run it on.
 * The hand-written pair, loose texts and parsed documents all end in the same import call, with
 * the same prefix map, and texts are parsed before the project is touched. The fixture's state is
 * one project plus the module's registries, which are emptied apart from the project.
 */
#include "parImportacion.h"

#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../registrosModelo.h"

namespace interfazTesk::pruebas {

std::vector<importacion::AvisoImportacion> ParQuil::importar(Proyecto& p) const {
  const auto [g, q] = textos();
  return importarTextos(p, g, q);
}

std::pair<std::string, std::string> parExportado(const Proyecto& p) {
  xml::Documento gbXML = gbxml::getRootGbXML();
  gbxml::EtGbXML et({.fecha = "2026-01-15T13:00:00+01:00", .coordenadas = true, .semilla = 1});
  gbxml::exportarAGbXML(comoModelo(p), et.SubElement(gbXML.raiz(), "Campus", {{"id", "Campus"}}), et, gbXML.raiz());
  xml::Documento quil = quil::getRootXML();
  quil::EtQuil etQuil;
  quil::exportarAXML(comoModelo(p), quil.raiz(), etQuil);
  return {gbXML.serializar(), quil.serializar()};
}

std::vector<importacion::AvisoImportacion> importarDocumentos(Proyecto& p, const importacion::DocumentosQuil& d) {
  return p.importarDesdeQuilATesk(d.gbXML.raiz(), d.quil.raiz(), importacion::espaciosNombresQuil());
}

std::vector<importacion::AvisoImportacion> importarTextos(Proyecto& p, const std::string& gbXML, const std::string& quil) {
  return importarDocumentos(p, importacion::leerDocumentosQuil(gbXML, quil));
}

void ProyectoImportacion::SetUp() {
  cargar();
  proyecto = Proyecto::crear();
}

void ProyectoImportacion::TearDown() {
  proyecto.reset();
  vaciarRegistrosModelo();
}

// TearDown is virtual, so a derived fixture also drops what it holds, as PasoImportacion does with
// its context and documents, before the new project is made.
void ProyectoImportacion::vaciar() {
  TearDown();
  proyecto = Proyecto::crear();
}

void ProyectoImportacion::carpetaDeImagenes(const comun::Valor& ruta) { proyecto->rutaSource = ruta; }

std::vector<std::pair<std::string, std::string>> estadoDelModelo(const Proyecto& p) {
  auto r = camposComoTexto(p);
  // All four records must exist, since the result is dereferenced at once.
  for (const char* registro : {"datosAdministrativos", "datosCliente", "datosCertificador", "datosGenerales"}) {
    const auto campos = camposComoTexto(*p.inversoUnico(registro));
    r.insert(r.end(), campos.begin(), campos.end());
  }
  // The counts reveal objects added or removed anywhere in the module, but not a changed value in
  // an object other than the project and its four records.
  for (const modelosBase::Clase* c : clasesDelModulo())
    if (c->tieneRegistroPropio()) r.emplace_back(c->nombre(), std::to_string(c->objects().count()));
  return r;
}

}  // namespace interfazTesk::pruebas
