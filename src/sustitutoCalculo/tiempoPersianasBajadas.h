#pragma once
// Outside module tiempoPersianasBajadas: the share of each month's time with the blinds lowered, by
// winter climate zone, orientation and activation threshold.

#include <array>
#include <string>
#include <vector>

namespace externos::tiempoPersianasBajadas {

struct InstanciaPersianasBajadas {
  std::string orientacion;                // "Norte", "NE", "Este", "SE", "Sur", "SO", "Oeste", "NO", "Techo"
  double umbralActivacionProteccionSolar;  // 200.0, 300.0 or 500.0 W/m²
  std::string zonaClimatica;               // HE1 zone: "alpha1" … "E1"
  std::array<double, 12> fracciones;       // enero … diciembre, 0 to 1
  double mes(int indice) const { return fracciones.at(static_cast<std::size_t>(indice)); }
};

// One entry per HE1 zone (20), orientation (9) and threshold (200, 300, 500): the weighted fractions
// f_sh,with of data/clima/monthly_radiation_by_zone.json (EN ISO 13790:2008 11.4.3), from the
// mainland zone of that name where there is one, else from the island zone ("alpha1" → "Alfa1c",
// "A2" → "A2c"); zone A1's roof takes A2c's, which has the horizontal row A1c lacks. Read once.
const std::vector<InstanciaPersianasBajadas>& listadoInstanciasPersianasBajadas();

}  // namespace externos::tiempoPersianasBajadas
