#pragma once
// The simulator's rating engine: a seasonal energy balance of the building held in the host's raw
// structures (general data, envelope, installations), then final energy per fuel, non-renewable
// primary energy and CO2. The method and its sources are in src/tesk/README.md ("Rating engine").

#include <array>
#include <map>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace tesk::Calculos::motorCalificacion {

// Monthly irradiation (direct + diffuse, kWh/m²) of the reference climates: zone ("D3", "A3c", …) →
// orientation ("N", "NE", … "NW", "HZ") → the twelve months (data/clima/monthly_radiation_by_zone.json).
using TablaRadiacion = std::map<std::string, std::map<std::string, std::array<double, 12>>>;
const TablaRadiacion& tablaRadiacion();

// Data that keep the building from being rated (missing locality, no area, an unknown fuel …). The
// calculation object reports it as an invalid case, with this message.
class DatosNoValidos : public comun::ErrorComplemento {
public:
  using comun::ErrorComplemento::ErrorComplemento;
};

enum Servicio { kACS = 0, kCal = 1, kRef = 2 };
inline constexpr std::array<const char*, 3> kNombresServicio{"ACS", "Cal", "Ref"};

struct Entrada {
  comun::Valor datosGenerales;
  comun::Valor datosEnvolvente;
  comun::Valor datosInstalaciones;
  bool terciario = false;
  // The reference building: the same geometry with the 2019 limit U-values of its winter zone, and
  // every service covered by the reference generators.
  bool edificioReferencia = false;
};

// Final energy of one service in one fuel, kWh/year.
struct Consumo {
  Servicio servicio;
  std::string combustible;  // one of the host's fuel names
  double energiaFinal = 0.0;
};

struct Resultado {
  double superficie = 0.0;                // useful floor area, m²
  std::array<double, 3> demanda{};        // kWh/year per service (ACS, Cal, Ref)
  std::array<double, 3> demandaNeta{};    // the same less the energy contributions' share
  std::vector<Consumo> consumos;          // by generator, in the order of the lists
  double UA_cerr = 0.0, UA_huecos = 0.0;  // W/K of the opaque elements and of the openings
  double UA_PT = 0.0;                     // W/K of the thermal bridges
  double Hve = 0.0;                       // W/K of ventilation
  double renh = 0.0;                      // ventilation, m³/h per m² of floor
  std::string zonaClimatica;              // zone of the reference climate ("D3", "A2c", "Alfa3c")
  bool extrapeninsular = false;
  std::string regionElectrica;            // carrier row of grid electricity
};

// Throws DatosNoValidos when the data cannot be rated.
Resultado calcular(const Entrada& entrada);

struct Factores {
  double fpNoRenovable = 0.0, fpRenovable = 0.0, co2 = 0.0;  // per kWh of final energy
};
// Factors of a host fuel name ("Gas Natural", "Electricidad" …) for the building's grid region;
// an unknown fuel throws DatosNoValidos.
Factores factores(const std::string& combustible, const std::string& regionElectrica);

// The eight host fuel names, in the host's order, with the suffix of their `enFinalReal_` field.
struct Combustible {
  const char* nombre;
  const char* sufijo;
};
const std::array<Combustible, 8>& combustibles();

}  // namespace tesk::Calculos::motorCalificacion
