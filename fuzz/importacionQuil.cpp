#include "importacionQuil.h"

#include <vector>

#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace fuzzImportacion {

namespace {

// Every field of the project and its records, and how many objects each registry lists.
std::vector<std::string> estado(const interfazTesk::Proyecto& p) {
  std::vector<std::string> r;
  const auto campos = [&](const modelosBase::Model& m) {
    for (const auto* c : m.claseModelo().campos()) r.push_back(m.valor(c->nombre).repr());
  };
  campos(p);
  for (const char* registro : {"datosAdministrativos", "datosCliente", "datosCertificador", "datosGenerales"})
    campos(*p.inversoUnico(registro));
  for (const modelosBase::Clase* c : interfazTesk::clasesDelModulo())
    if (c->tieneRegistroPropio()) r.push_back(std::to_string(c->objects().count()));
  return r;
}

}  // namespace

void importar(const std::string& gbXML, const std::string& quil) {
  static const bool cargado = (interfazTesk::cargar(), true);
  (void)cargado;
  auto p = interfazTesk::Proyecto::crear();
  const auto antes = estado(*p);
  try {
    const auto documentos = interfazTesk::importacion::leerDocumentosQuil(gbXML, quil);
    p->importarDesdeQuilATesk(documentos.gbXML.raiz(), documentos.quil.raiz(),
                              interfazTesk::importacion::espaciosNombresQuil());
    // What an import keeps is finite and in its fields' ranges.
    if (!interfazTesk::numerosNoValidosRegistrados().empty()) std::abort();
  } catch (const comun::ErrorComplemento&) {
    // A fault of the documents, or one a model calculation finds in the values read: nothing stays.
    if (estado(*p) != antes) std::abort();
  }
  p.reset();
  interfazTesk::Proyecto::resetTodosObjetos();
  interfazTesk::Proyecto::objects().reset();
}

}  // namespace fuzzImportacion
