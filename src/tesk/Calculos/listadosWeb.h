#pragma once
// Host module Calculos.listadosWeb: the host's choice lists. Each is a list of (option, label) rows
// whose first item is the option text; the label is the same text. Module-level lists of the host:
// one list per process, shared, which a caller may change as it may in the host.

#include "comun/Valor.h"

namespace tesk::Calculos::listadosWeb {

const comun::Valor& listadoCombustibles();                 // generator fuels
const comun::Valor& listadoInstalaciones();                // generator kinds
const comun::Valor& listadoOpcionesAislamientoCaldera();  // insulation state of a boiler
const comun::Valor& normativaVigente();                    // building code in force when built
const comun::Valor& listadoMasas();                        // mass of the internal partitions
const comun::Valor& tablaZona1();                          // lighting activities of ordinary zones
const comun::Valor& tablaZona2();                          // lighting activities of representation zones
const comun::Valor& listaTipoEquipo();                     // lamp kinds
const comun::Valor& listadoOpcionesVentiladores();         // fan kinds
const comun::Valor& listadoOpcionesServicioVentiladores();  // services a fan covers
// Definition modes of constant-flow fans and pumps and of one-speed cooling towers.
const comun::Valor& listadoOpcionesConsumoBombasOVentiladores();
// Definition modes of multi-speed or variable-flow fans, pumps and cooling towers.
const comun::Valor& listadoOpcionesConsumoBombasOVentiladoresCaudalVariable();
const comun::Valor& listadoOpcionesBombas();                // pump kinds
const comun::Valor& listadoOpcionesServicioBombas();        // services a pump covers
const comun::Valor& listadoOpcionesTorreDeRefrigeracion();  // cooling-tower kinds

}  // namespace tesk::Calculos::listadosWeb
