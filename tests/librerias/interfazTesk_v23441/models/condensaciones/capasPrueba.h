#pragma once
// Host material arrays for the condensation tests.

#include <string>

#include "comun/Valor.h"

namespace interfazTesk::pruebas {

// The nine-item host array of a material: name, thickness (m), conductivity (W/mK), density,
// specific heat, image, type letter, group, μ.
inline comun::Valor capa(const std::string& nombre, comun::Valor espesor, comun::Valor conductividad,
                         comun::Valor mu) {
  return comun::Valor::lista({comun::Valor(nombre), std::move(espesor), std::move(conductividad), comun::Valor(1000.0),
                              comun::Valor(1000.0), comun::Valor(""), comun::Valor("C"), comun::Valor("Grupo"),
                              std::move(mu)});
}

}  // namespace interfazTesk::pruebas
