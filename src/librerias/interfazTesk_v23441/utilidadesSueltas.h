#pragma once
// Two stateless helpers of the interface library: a measure's economic data from the host's
// economic-analysis rows, and the combination of named verdicts.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace interfazTesk {

struct OpcionesDatosEconomicos {
  // The host's economic-analysis rows: item 0 measure name, item 1 measure-set name (or, for a
  // whole-building measure, its name), items 3 to 5 service life, investment and yearly maintenance.
  comun::Valor datosEconomicosMMTesk = comun::Valor::lista();
  comun::Valor nombreMedida = comun::Valor("");
  comun::Valor nombreConjunto = comun::Valor("");
  bool esMedidaMejoraEdificioCompleto = false;
};

// Service life, investment and maintenance cost; each nothing when its item is no number.
struct DatosEconomicosMedida {
  std::optional<double> vidaUtil, inversion, costeMantenimiento;
  bool operator==(const DatosEconomicosMedida&) const = default;
};

// The data of the first matching row (all nothing when none matches). An ordinary measure matches
// on items 0 and 1, a whole-building measure on item 1 alone. A row that cannot be indexed, or a
// matching row shorter than six items, throws ErrorComplemento; a number conversion never does.
DatosEconomicosMedida getDatosEconomicosMedidas(const OpcionesDatosEconomicos& opciones = {});

using ArgumentosConNombre = std::vector<std::pair<std::string, comun::Valor>>;

// false when any value equals false; true when some value equals true and none equals false;
// nothing otherwise (also without arguments). Equality as in the host: 0 is false, 1 is true.
std::optional<bool> comprobacionArgumentosBoolean(const ArgumentosConNombre& kwargs = {});

}  // namespace interfazTesk
