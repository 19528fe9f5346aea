#pragma once
// The seam through which the interface model shows a chart: the program that has a window system
// registers a viewer; without one, showing a chart is an error.

#include <functional>

#include "graficos/Figura.h"

namespace interfazTesk {

using VisorGraficas = std::function<void(const graficos::Figura&)>;

// Replaces the viewer (an empty function removes it); gives back the one it replaces.
VisorGraficas registrarVisorGraficas(VisorGraficas visor);
// Shows the figure with the registered viewer; throws ErrorComplemento when there is none.
void mostrarGrafica(const graficos::Figura& figura);

}  // namespace interfazTesk
