#pragma once
// What the importers of openings, bridges, patterns and installations read alike: names, flags, table
// values, zones by name, and new objects made by their class's own constructor.

#include <memory>
#include <string>
#include <string_view>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"

namespace interfazTesk {
class Instalacion;
class Zona;
}  // namespace interfazTesk

namespace interfazTesk::importacion {

// A name read without the presence test: the element's text, "" when it has none.
comun::Valor nombreDe(const Elemento& e);
// The presence-tested number of `padre`'s child `nombre` into `campo`; a child that fails the test
// leaves it as it was.
void numeroSiPresente(comun::Valor& campo, const ContextoImportacion& c, const Elemento& padre, std::string_view nombre);
// The number `objeto` now holds in its field `campo`, read from `e`, through modelosBase::numeroParaCampo;
// a refusal fails at `e`. A field without a number is left to the walk at the end of the import.
void compruebaCampo(modelosBase::Model& objeto, std::string_view campo, const ContextoImportacion& c, const Elemento& e);
// A flag text: true only for exactly "True".
inline bool esVerdadero(std::string_view texto) { return texto == "True"; }
// The value `tabla` holds for `texto`; a text that is no key fails at `e`, naming `parte`.
comun::Valor valorDeTabla(const comun::Diccionario& tabla, const std::string& texto, const ContextoImportacion& c,
                          const Elemento& e, std::string_view parte);

// The last zone of the project with that name, or null.
std::shared_ptr<Zona> zonaDeNombre(const Proyecto& proyecto, const std::string& nombre);
// An installation's zone from the presence-tested "d:Zone" child of `elemento`: the last zone of that
// name; no such zone leaves the zone as it was.
void leerZona(Instalacion& instalacion, const ContextoImportacion& c, const Elemento& elemento);

}  // namespace interfazTesk::importacion
