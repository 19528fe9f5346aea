#pragma once
// The simulator's rating engine: a seasonal energy balance of the building held in the host's raw
// structures (general data, envelope, installations), then final energy per fuel, non-renewable
// primary energy and CO2. The method and its sources are in src/tesk/README.md ("Rating engine").

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace tesk::Calculos::motorCalificacion {

// One row of data/clima/monthly_radiation_by_zone.json: zone, orientation ("N" … "NW", "HZ"), tilt and
// azimuth (degrees, south 0, east negative), monthly direct and diffuse irradiation on the plane
// (kWh/m²) and the weighted fractions of time with the incident irradiance above 200, 300 and 500 W/m².
struct FilaRadiacion {
  std::string zona, orientacion;
  double beta = 0.0, gamma = 0.0;
  std::array<double, 12> directa{}, difusa{}, fraccionSombra200{}, fraccionSombra300{}, fraccionSombra500{};
};
const std::vector<FilaRadiacion>& filasRadiacion();
// The rows of a radiation table file, every value held to its physical bound; a value past it, or no
// number, throws comun::ErrorComplemento naming the file, the row (from 1), the column and the bound
// with its reason.
std::vector<FilaRadiacion> leerFilasRadiacion(const std::filesystem::path& ruta);

// Monthly irradiation (direct + diffuse, kWh/m²) of the reference climates: zone ("D3", "A3c", …) →
// orientation ("N", "NE", … "NW", "HZ") → the twelve months (data/clima/monthly_radiation_by_zone.json).
using TablaRadiacion = std::map<std::string, std::map<std::string, std::array<double, 12>>>;
const TablaRadiacion& tablaRadiacion();

// 2019 limit U-values, W/m²K, of a winter zone (DB-HE 2019 Table 3.1.1.a): walls and floors to outdoor
// air, roofs, elements against the ground, openings.
struct LimitesU {
  double muro, cubierta, terreno, hueco;
};
// Of an HE1 zone ("D3", "alpha3"); null for an unknown one.
const LimitesU* limitesU2019(const std::string& zonaHE1);

// The reference building's ψ, W/mK, of a junction of data/puentes/psi_sets.csv ("rimjoist", "parapet",
// "grade", "corner", "fenestration"): its code-compliant value. Another name throws ErrorComplemento.
double psiReferencia(const std::string& encuentro);

// The zone of the reference climate of the general data (its HE1 zone, in the island "c" form on the
// Canary Islands): "D3", "A2c", "Alfa3c". Throws DatosNoValidos (declared below) when it has none.
std::string zonaReferencia(const comun::Valor& datosGenerales);

// Data that keep the building from being rated (missing locality, no area, an unknown fuel …). The
// calculation object reports it as an invalid case, with this message.
class DatosNoValidos : public comun::ErrorComplemento {
public:
  using comun::ErrorComplemento::ErrorComplemento;
};

enum Servicio { kACS = 0, kCal = 1, kRef = 2 };
inline constexpr std::array<const char*, 3> kNombresServicio{"ACS", "Cal", "Ref"};
// A service of the host's results by its code ("Cal", "TorresRef"), in words in the window's language:
// "calefacción", "Torres de refrigeración"; an unknown code as given.
std::string servicioMostrado(std::string_view codigo);

// The host records whose numbers the rating reads: the general data, the items of the envelope's lists
// (opaque elements, openings, thermal bridges, zones) and of the installation lists (energy
// contributions, list 6; thermal generators, lists 0 to 5; lighting, list 7, and fans, pumps and
// cooling towers, lists 9 to 11, which the tertiary indicators read).
enum class RegistroHost {
  datosGenerales, cerramiento, hueco, puenteTermico, zona, contribucion, generador, iluminacion, equipoGranTerciario
};

// Where a number the balance reads lies in its record: an attribute of the record's host object, or a
// path of positions in the record's array (-1 past its end).
struct LugarHost {
  RegistroHost registro;
  const char* atributo = nullptr;
  std::array<int, 3> ruta{-1, -1, -1};
};

// Every number the rating reads from the host's records; the rating reads each through this list
// (lugarLeido, valorLeido), so that whatever checks them before a rating can walk the same list.
enum Lectura : int {
  kSuperficieUtil, kAlturaLibre, kConsumoACS, kVentilacion,
  kSuperficieCerramiento, kUCerramiento,
  kSuperficieHueco, kPorcentajeMarco, kUVidrio, kUMarco, kGVidrio, kCorrectorInvierno, kCorrectorVerano,
  kPsiPuente, kLongitudPuente,
  kSuperficieZona,
  // Per service, in the order of Servicio.
  kPorcentajeRenovableACS, kPorcentajeRenovableCal, kPorcentajeRenovableRef,
  kElectricidadGenerada, kRecuperadoACS, kRecuperadoCal, kRecuperadoRef,
  kRendimientoACS, kRendimientoCal, kRendimientoRef,
  kCoberturaACS, kCoberturaCal, kCoberturaRef,
  kPotenciaIluminacion, kConsumoEquipo,
  kNumLecturas
};
// The reading of service `s` of a per-service one (kRendimientoACS + kCal is kRendimientoCal).
constexpr Lectura deServicio(Lectura primera, int s) { return static_cast<Lectura>(primera + s); }
const LugarHost& lugarLeido(Lectura lectura);
// The item of `registro` at the place of `lectura`; null when the record has no such place (the
// balance reports it).
const comun::Valor* valorLeido(const comun::Valor& registro, Lectura lectura);

// Whether the generators of installation list `lista` (0 to 5) serve service `s`; the balance reads only
// the numbers of the services a list serves.
bool listaSirve(std::size_t lista, int s);

struct Entrada {
  comun::Valor datosGenerales;
  comun::Valor datosEnvolvente;
  comun::Valor datosInstalaciones;
  bool terciario = false;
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
  // Electricity generated on site (list 6) that the building used, kWh/year per service; the grid
  // electricity of `consumos` is already net of it.
  std::array<double, 3> electricidadInSitu{};
};

struct Resultados {
  Resultado edificio;
  // The reference building: the same geometry and use with reference qualities alone (the 2019 limit
  // U-values of its winter zone, thermal bridges drawn from its envelope at reference ψ, reference
  // solar properties of its openings), and every service covered by the reference generators.
  Resultado referencia;
};

// Both balances, the host's structures read once. Throws DatosNoValidos when the data cannot be rated.
Resultados calcular(const Entrada& entrada);
// The reading of `calcular` without its balances: every datum it takes and every check of the building's
// agreement with itself (the general data and locality, the zones against the useful area, each opaque
// element's kind and contact, its openings against its area and its area against its length × height ×
// multiplier, each opening's area against its own, an envelope with at least one wall, roof or floor,
// the contributions, the generators and their efficiencies). Throws the DatosNoValidos that `calcular` would; the add-on's check of a host
// building runs it before any command reads the building further.
void comprobarEdificio(const Entrada& entrada);

struct Factores {
  double fpNoRenovable = 0.0, fpRenovable = 0.0, co2 = 0.0;  // per kWh of final energy
};
// Factors of a host fuel name ("Gas Natural", "Electricidad" …) for the building's grid region;
// an unknown fuel throws DatosNoValidos.
Factores factores(const std::string& combustible, const std::string& regionElectrica);

// One period of the monthly method of EN ISO 13790:2008 (the engine takes each season as one period).
struct Periodo {
  double H = 0.0;          // heat transfer coefficient, transmission and ventilation, W/K
  double capacidad = 0.0;  // effective internal heat capacity C_m, J/K
  double interior = 0.0;   // set-point, °C
  double exterior = 0.0;   // mean outdoor temperature, °C
  double horas = 0.0;      // length, h
  double ganancias = 0.0;  // internal and solar heat gains Q_gn, kWh
};
struct Balance {
  double transferencia = 0.0;  // Q_ht = H (θ_int − θ_e) t, kWh
  double a = 0.0;              // a = 1 + τ/15, τ = C_m / H in hours (12.2.1.1)
  double gamma = 0.0;          // heat-balance ratio γ = Q_gn / Q_ht (0 when Q_ht is none)
  double utilizacion = 0.0;    // η_H,gn of the gains (heating), η_C,ls of the losses (cooling)
  double demanda = 0.0;        // Q_H,nd = Q_ht − η_H,gn Q_gn or Q_C,nd = Q_gn − η_C,ls Q_ht, never below 0, kWh
};
Balance balanceCalefaccion(const Periodo& periodo);
Balance balanceRefrigeracion(const Periodo& periodo);

// The eight host fuel names, in the host's order, with the suffix of their `enFinalReal_` field.
struct Combustible {
  const char* nombre;
  const char* sufijo;
};
const std::array<Combustible, 8>& combustibles();

// Carrier row of grid electricity of a province ("Illes Balears", the Canary provinces, Ceuta and
// Melilla have their own).
std::string regionElectrica(const std::string& provincia);

// Yearly hot-water demand (kWh) of a daily consumption in litres, heated from the mains to 60 °C.
double demandaBrutaACS(double litrosDia);

// An energy contribution as the balance reads it: its renewable percentage of each service's gross
// demand and the heat or cold it recovers for it, kWh/year (ACS, Cal, Ref), and the electricity it
// generates, kWh/year.
struct Aportacion {
  std::array<double, 3> porcentaje{};
  std::array<double, 3> recuperado{};
  double electricidad = 0.0;
};
// The contributions of installation list 6; a cell that is neither empty nor a number throws DatosNoValidos.
std::vector<Aportacion> aportaciones(const comun::Valor& contribuciones);
// Gross demand less the contributions' shares and recovered energy, never below 0 (same unit as `bruta`).
std::array<double, 3> demandaNeta(const std::array<double, 3>& bruta, const std::vector<Aportacion>& aportaciones);

// On-site electricity against the building's grid electricity, month by month: `generada` (kWh/year)
// spread over the months as `radiacion`, the electricity of each service (kWh/year, ACS, Cal, Ref) over
// the days of its season (hot water the year, heating October–May, cooling June–September). Each month
// the building uses what it needs of that month's generation, shared among the services as their use
// of the month; the surplus is not counted. Returns the electricity used per service, kWh/year.
std::array<double, 3> autoconsumo(double generada, const std::array<double, 12>& radiacion,
                                  const std::array<double, 3>& electricidad);

// Factors of on-site renewable electricity.
Factores factoresElectricidadInSitu();

// A thermal generator of lists 0–5: per service it serves, its seasonal efficiency (percent) and the
// share of the building's floor area it covers.
struct Generador {
  std::string nombre, tipoEquipo, combustible;
  std::array<bool, 3> sirve{};
  std::array<double, 3> rendimiento{}, fraccion{};
};
// The generators of the installation lists, in list order; `zonas` are the host's zone objects (their
// areas scale a generator that covers a zone). Bad data throw DatosNoValidos.
std::vector<Generador> generadores(const comun::Valor& datosInstalaciones, const comun::Valor& zonas,
                                   double superficie, const std::string& regionElectrica);

}  // namespace tesk::Calculos::motorCalificacion
