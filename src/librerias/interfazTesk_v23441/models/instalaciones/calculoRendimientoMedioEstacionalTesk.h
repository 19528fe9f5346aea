#pragma once
// The host's seasonal-efficiency function as the module binds it, and the calculation frame of the
// estimated generators around it.

#include <functional>

#include "comun/Diccionario.h"
#include "comun/Valor.h"

namespace interfazTesk {

class EquipoGeneracion;

// Keyword arguments → the host's answer (seasonal efficiency in percent: one number, or one per
// covered service).
using FuncionRendimientoEstacional = std::function<comun::Valor(const comun::Diccionario& argumentos)>;

// The module-level name, bound to the host's `calculoRendimientoMedioEstacional` when first used.
// Every calculation reads it again, so assigning another function replaces the host's.
FuncionRendimientoEstacional& calculoRendimientoMedioEstacionalTesk();

// The common frame of the estimated generators: the owning project's HE1 zone, programme and use
// profile (as `tipoEdificio`), the generator's installation kind, definition mode, type and fuel, then
// the class's own entries; a class entry that repeats one of the seven names is refused before the
// call. Gives the host's answer unchanged.
comun::Valor calculoPropiedadesTermicas(const EquipoGeneracion& equipo, const comun::Diccionario& datosConcretos);

// The host's answer as one number; anything else throws naming the generator and the answer.
double rendimientoNumerico(const EquipoGeneracion& equipo, const comun::Valor& respuesta);

}  // namespace interfazTesk
