#pragma once
// What changed in a group of installations between a base building and an improved one. Two
// installations are the same when their host arrays are equal; each improved installation takes the
// first equal base installation still unmatched, one to one.

#include <memory>
#include <string_view>
#include <vector>

#include "modelosBase/Model.h"

namespace interfazTesk {

class Instalacion;

struct ParCambios {
  // Detached copies of the base installations that no improved one matched, in base order.
  std::vector<std::shared_ptr<Instalacion>> listadoEquipos_CB;
  // The improved side's own installations that matched no base one, in their order.
  std::vector<std::shared_ptr<Instalacion>> listadoEquipos_CM;
};

// Neither side nor any installation of it is changed; a failing host array reaches the caller.
ParCambios cambiosDeInstalaciones(const std::vector<std::shared_ptr<modelosBase::Model>>& base,
                                  const std::vector<std::shared_ptr<modelosBase::Model>>& mejorado);

// Some contribution of the list is solar thermal for hot water.
bool hayContribucionSolarTermicaACS(const std::vector<std::shared_ptr<Instalacion>>& lista);

// The boilers and heat pumps that the boiler-to-heat-pump change looks for, by exact class name.
bool esClaseCaldera(std::string_view nombreClase);
bool esClaseBombaDeCalor(std::string_view nombreClase);

}  // namespace interfazTesk
