/*
 * Holds one chart viewer for the whole process and passes each figure to it; a program must
 * register the viewer before a chart is shown.
 */
#include "librerias/interfazTesk_v23441/models/condensaciones/visorGraficas.h"

#include <utility>

#include "comun/ErrorComplemento.h"

namespace interfazTesk {

namespace {

VisorGraficas& visor() {
  static VisorGraficas v;
  return v;
}

}  // namespace

VisorGraficas registrarVisorGraficas(VisorGraficas nuevo) { return std::exchange(visor(), std::move(nuevo)); }

void mostrarGrafica(const graficos::Figura& figura) {
  if (!visor()) throw comun::ErrorComplemento("No hay ninguna ventana donde mostrar la gráfica");
  visor()(figura);
}

}  // namespace interfazTesk
