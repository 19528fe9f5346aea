/*
 * Picks the function that fills an object: the class's linearization is walked in order and the
 * first name found in the table wins, so an entry for a derived class hides its ancestor's.
 */
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace interfazTesk::importacion {

Importador importadorDe(const TablaImportadores& tabla, const modelosBase::Clase& clase) {
  for (const modelosBase::Clase* c : clase.linearizacion())
    if (const auto it = tabla.find(c->nombre()); it != tabla.end()) return it->second;
  return nullptr;
}

void importar(const TablaImportadores& tabla, modelosBase::Model& objeto, ContextoImportacion& contexto,
              const Elemento& elemento, bool estaXML) {
  // Looked up and tested before the call, so a class without an entry throws with `objeto` still
  // untouched.
  const Importador importador = importadorDe(tabla, objeto.claseModelo());
  if (!importador) throw comun::ErrorComplemento(comun::traducidoCon("La clase {} no tiene importador", {objeto.nombreClase()}));
  importador(objeto, contexto, elemento, estaXML);
}

bool declara(const modelosBase::Model& objeto, std::string_view nombre) {
  const modelosBase::Clase& c = objeto.claseModelo();
  return c.buscarCampo(nombre) != nullptr || c.buscarAtributo(nombre) != nullptr;
}

}  // namespace interfazTesk::importacion
