#pragma once
// Which sheets a measure set qualifies for: the rules over the set's change flags, the kind of
// building and the renovated share of the envelope.

#include <functional>
#include <string_view>
#include <vector>

namespace interfazTesk {
class ConjuntoMedidaMejora;
}

namespace interfazTesk::caes {

// What a set changes between the base and the improved building.
struct CambiosConjunto {
  bool estaEnCanarias = false;
  bool medidaMejoraAislamiento = false;
  bool medidaMejoraHueco = false;
  bool medidaMejoraInstalaciones = false;
  bool hay_cambios_instalacionesTermicas_o_iluminacion = false;
  bool hay_cambio_caldera_por_BdC = false;
  bool hay_cambios_instalaciones_SolarTermicaACS = false;
  bool hay_cambios_instalaciones_iluminacion = false;
};

// What a set changes: a whole-building set's six comparisons (each read once), else its measures told
// apart by the exact name of their class. A change flag once true stays true, however many
// installations measures follow.
CambiosConjunto recogerCambios(ConjuntoMedidaMejora& conjunto);

// The sheet classes to create, in order. `porcentaje` (the renovated share of the envelope, %) is read
// only on the envelope branches, at most once for "at most 25" and once again for "more than 25"; a
// value that is neither (NaN) gives no sheet.
std::vector<std::string_view> fichasSeleccionadas(bool residencial, const CambiosConjunto& cambios,
                                                  const std::function<double()>& porcentaje);

}  // namespace interfazTesk::caes
