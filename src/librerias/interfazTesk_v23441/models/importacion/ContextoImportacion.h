#pragma once
// What the steps and importers of one Quil import share: the two roots, their searches and their
// elements by name and "id", the project, the transaction, the objects found by the documents' identifiers and
// the notices.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "librerias/interfazTesk_v23441/models/importacion/AvisoImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/TransaccionImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class Proyecto;
class Zona;
}  // namespace interfazTesk

namespace interfazTesk::importacion {

class ContextoImportacion {
public:
  ContextoImportacion(Proyecto& proyecto, Elemento raizGbXML, Elemento raizXML, EspaciosNombres ns,
                      TransaccionImportacion& transaccion);

  Proyecto& proyecto;
  const Elemento raizGbXML, raizXML;
  const Lectura lectura;
  // Both documents' elements by name and by "id", indexed once: every step's elements, twins and
  // references are found there.
  const IndiceElementos indice;
  TransaccionImportacion& transaccion;

  // A new object of class T (or of the class given), recorded in the transaction.
  template <class T>
  std::shared_ptr<T> crear() {
    auto objeto = modelosBase::nuevo<T>();
    transaccion.registrarNuevo(objeto);
    return objeto;
  }
  std::shared_ptr<modelosBase::Model> crear(const modelosBase::Clase& clase);
  // An object just made by its class's own constructor, recorded in the transaction.
  template <class T>
  std::shared_ptr<T> registrar(std::shared_ptr<T> objeto) {
    transaccion.registrarNuevo(objeto);
    return objeto;
  }

  // Zones by the "id" of their Space; "Space_{id}" and the zone's own name both name it.
  void registrarZona(const std::string& idSpace, const std::shared_ptr<Zona>& zona);
  // The zone of a Space id (a spaceIdRef); none for the temporary Space or an unknown id.
  std::shared_ptr<Zona> zonaDeSpace(std::string_view idSpace) const;

  // Objects made from an element, by that element's "id" (a Construction, an Opening, ...).
  void registrarId(const std::string& id, const std::shared_ptr<modelosBase::Model>& objeto);
  template <class T = modelosBase::Model>
  std::shared_ptr<T> objetoDeId(std::string_view id) const {
    const auto it = objetosPorId_.find(id);
    return it == objetosPorId_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }

  // An element passed over: the notice the import returns. The element counts as dealt with.
  void avisa(const Elemento& e, std::string motivo);
  const std::vector<AvisoImportacion>& avisos() const { return avisos_; }
  // An installation element dealt with: brought into the project, or the twin of one named in a
  // notice. What no step deals with is named at the end of the walk (avisarInstalacionesNoImportadas).
  void atendido(const Elemento& e) { atendidos_.insert(e); }
  bool fueAtendido(const Elemento& e) const { return atendidos_.contains(e); }

private:
  std::map<std::string, std::shared_ptr<Zona>, std::less<>> zonasPorSpace_;
  std::map<std::string, std::shared_ptr<modelosBase::Model>, std::less<>> objetosPorId_;
  std::vector<AvisoImportacion> avisos_;
  std::set<Elemento> atendidos_;
};

}  // namespace interfazTesk::importacion
