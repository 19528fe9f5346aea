#pragma once
// The host's installation data (record 5 of a project file, datosInstalaciones): twelve lists, and the
// rows of the thermal generators and the energy contributions, which the host reads by position. This
// header is the one place that knows the positions the rating and its checks read.

#include <cstddef>

namespace tesk::filas {

// The lists: thermal generators by the services they serve (hot water; heating; cooling; heating and
// cooling; hot water and heating; all three), energy contributions, lighting, primary air, fans, pumps,
// cooling towers.
struct ListadoInstalaciones {
  static constexpr long kACS = 0, kCalefaccion = 1, kRefrigeracion = 2, kCalefaccionRefrigeracion = 3,
                        kACSCalefaccion = 4, kACSCalefaccionRefrigeracion = 5, kContribuciones = 6, kIluminacion = 7,
                        kAirePrimario = 8, kVentiladores = 9, kBombas = 10, kTorresRefrigeracion = 11;
  static constexpr std::size_t kListasGeneradores = 6, kPosiciones = 12;
};

// The three services of a row's per-service lists, in this order.
struct Servicios {
  static constexpr long kACS = 0, kCalefaccion = 1, kRefrigeracion = 2;
  static constexpr std::size_t kPosiciones = 3;
};

// A thermal generator: its name, the kind of installation, the seasonal efficiency of each service, the
// kind of equipment, the fuel, what it covers of each service ([area, percentage]), how it is defined
// and that mode's data (generadores.h); a generator of hot water then its tank ([false] without one); its
// zone last.
struct Generador {
  static constexpr long kNombre = 0, kTipoInstalacion = 1, kRendimientos = 2, kTipoEquipo = 3, kCombustible = 4,
                        kCoberturas = 5, kModo = 6, kDatosModo = 7, kDeposito = 8, kZona = -1;
  // The items before the tank, which every generator has.
  static constexpr std::size_t kPosicionesMarco = 8;
  static constexpr long kCoberturaArea = 0, kCoberturaPorcentaje = 1;
};

// An energy contribution: its name, its kind, the renewable percentage of each service's demand, the
// energies (electricity generated, heat recovered for each service, energy consumed, then the fuel),
// whether it is renewable and whether it generates; its zone last.
struct Contribucion {
  static constexpr long kNombre = 0, kTipo = 1, kPorcentajes = 2, kEnergias = 3, kMarcas = 4, kZona = -1;
  static constexpr long kElectricidadGenerada = 0, kRecuperadoACS = 1, kRecuperadoCalefaccion = 2,
                        kRecuperadoRefrigeracion = 3, kEnergiaConsumida = 4, kCombustible = 5;
  static constexpr std::size_t kEnergiasLeidas = 5;
  static constexpr long kRenovable = 0, kGeneracion = 1;
  static constexpr std::size_t kPosiciones = 6;
};

// Lighting, fans, pumps and cooling towers: the number the rating reads (installed power or consumption).
struct EquipoTerciario {
  static constexpr long kNombre = 0, kPotenciaOConsumo = 2;
};

}  // namespace tesk::filas
