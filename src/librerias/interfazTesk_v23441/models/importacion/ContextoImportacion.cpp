/*
 * Holds the state one import shares: objects made through it are recorded for undoing, and zones
 * and objects are kept under the documents' ids. A step that looks an id up must therefore run
 * after the step that registers it.
 */
#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"

#include <utility>

#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/identificadoresGbXML.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk::importacion {

// The index takes lectura and both roots, so the class must go on declaring them before it:
// members are initialised in declaration order, not in the order of this list.
ContextoImportacion::ContextoImportacion(Proyecto& proyecto_, Elemento raizGbXML_, Elemento raizXML_,
                                         EspaciosNombres ns, TransaccionImportacion& transaccion_)
    : proyecto(proyecto_),
      raizGbXML(std::move(raizGbXML_)),
      raizXML(std::move(raizXML_)),
      lectura(std::move(ns)),
      indice(lectura, raizGbXML, raizXML),
      transaccion(transaccion_) {}

std::shared_ptr<modelosBase::Model> ContextoImportacion::crear(const modelosBase::Clase& clase) {
  auto objeto = clase.crearObjeto();
  transaccion.registrarNuevo(objeto);
  return objeto;
}

void ContextoImportacion::registrarZona(const std::string& idSpace, const std::shared_ptr<Zona>& zona) {
  zonasPorSpace_[idSpace] = zona;
}

std::shared_ptr<Zona> ContextoImportacion::zonaDeSpace(std::string_view idSpace) const {
  // Tested before the map, so the temporary building Space gives no zone even if one was
  // registered under its id.
  if (idSpace == gbxml::ids::kNombreEdificioObjeto || idSpace == gbxml::ids::kSpaceEdificioObjeto) return nullptr;
  const auto it = zonasPorSpace_.find(idSpace);
  return it == zonasPorSpace_.end() ? nullptr : it->second;
}

void ContextoImportacion::registrarId(const std::string& id, const std::shared_ptr<modelosBase::Model>& objeto) {
  objetosPorId_[id] = objeto;
}

void ContextoImportacion::avisa(const Elemento& e, std::string motivo) {
  atendido(e);
  avisos_.push_back({e ? e.tag() : "", e ? e.atributo("id").value_or("") : "", std::move(motivo), e ? e.linea() : 0,
                     e ? lectura.documento(e) : ""});
}

}  // namespace interfazTesk::importacion
