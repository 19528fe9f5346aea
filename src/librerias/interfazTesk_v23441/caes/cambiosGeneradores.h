#pragma once
// The generator changes between a sheet's base and improved building, as the set answers them.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::caes {

class Ficha;

using ParCambios = std::pair<std::vector<comun::Valor>, std::vector<comun::Valor>>;

// The positions of a generator's key, (nombre, combustible, tipo); of a changed generator's entry,
// (class, nombre, combustible, tipo); of a whole-building set's entry, (class, nombre, supCal,
// combustible, tipo).
struct PosicionesCambio {
  static constexpr long kClaveNombre = 0, kClaveCombustible = 1, kClaveTipo = 2;
  static constexpr long kClase = 0, kNombre = 1, kCombustible = 2, kTipo = 3;
  static constexpr long kSuperficieCompleto = 2, kCombustibleCompleto = 3, kTipoCompleto = 4;
  static constexpr std::size_t kPosiciones = 4, kPosicionesCompleto = 5;
};

// (removed, added) keys (nombre, combustible, tipo) of the hot-water, the heating generators.
ParCambios cambiosEquiposACS(const Ficha& ficha);
ParCambios cambiosEquiposCal(const Ficha& ficha);
// (removed, added) entries of the generators serving hot water or heating.
ParCambios cambiosEquiposACS_Cal(const Ficha& ficha);

// One changed generator as the deep-renovation justification prints it.
struct EquipoCambiado {
  comun::Valor tipo, nombre, superficie, combustible;
};
// Reads an entry by meaning: (class, nombre, supCal, combustible, tipo) of a whole-building set, or
// (class, nombre, combustible, tipo) of an ordinary set, whose covered area is that of the first
// generator of `proyecto` with those four values. ErrorComplemento naming the sheet for another shape.
EquipoCambiado equipoCambiado(const Ficha& ficha, const comun::Valor& entrada, const Proyecto& proyecto);

}  // namespace interfazTesk::caes
