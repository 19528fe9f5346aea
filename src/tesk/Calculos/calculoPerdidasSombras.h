#pragma once
// Host module Calculos.calculoPerdidasSombras: the shading percentages of a shadow pattern.

#include <vector>

#include "comun/Valor.h"
#include "tesk/registroLlamadas.h"

namespace tesk::Calculos::calculoPerdidasSombras {

// Twelve monthly percentages (January first) of the clear-sky beam on a horizontal plane that the
// pattern's polygons hide from the sun's path, at the mean latitude of the province's municipalities.
// Each polygon is a sequence of eight numbers: azimuth and elevation of its four corners, in degrees,
// azimuth 0 south and east negative. A polygon of another form, or an unknown province, throws
// ErrorComplemento.
std::vector<double> calculoPorcentajesSombras(const comun::Valor& poligonos, const comun::Valor& provincia);

// Every call, in order, with its two arguments.
RegistroLlamadas& llamadas();

}  // namespace tesk::Calculos::calculoPerdidasSombras
