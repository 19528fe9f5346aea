/*
 * Looks up one field of a fixture row by name and turns both a missing name and fields that are no
 * dictionary into an error, so callers never test for null.
 */
#include "librerias/interfazTesk_v23441/ISO52016/models/registrosFixture.h"

#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"

namespace interfazTesk::iso52016 {

const comun::Valor& leerCampo(const comun::Valor& fields, std::string_view nombre) {
  if (!fields.esDiccionario())
    throw comun::ErrorComplemento("\"fields\" no es un diccionario (falta el campo \"" + std::string(nombre) + "\")");
  const comun::Valor* v = fields.dicc().buscar(comun::Valor(nombre));
  if (!v) throw comun::ErrorComplemento("falta el campo \"" + std::string(nombre) + "\"");
  return *v;
}

}  // namespace interfazTesk::iso52016
