#pragma once
// The host's shadow patterns (record 10 of a project file, datosSombras): lists the host reads by
// position, this header the one place that knows them. The choice list of their names the windows
// offer (nuevoListadoSombras) is a choice list of the host (opciones.h).

namespace tesk::filas {

// A pattern: its name, its polygons, the shadow percentage of each sun position.
struct PatronSombras {
  static constexpr long kNombre = 0, kPoligonos = 1, kPorcentajes = 2;
};

}  // namespace tesk::filas
