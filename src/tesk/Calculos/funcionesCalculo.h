#pragma once
// Host module Calculos.funcionesCalculo: the luminaire table, the building's mean internal load, the
// hot-water demand and the fuel factors.

#include <array>
#include <string>

#include "comun/Valor.h"

namespace tesk {
struct ListadoEquiposGeneracion;
}

namespace tesk::Calculos::funcionesCalculo {

// Lamp kind (each first item of listaTipoEquipo) → (typical luminous efficacy a in lm/W, utilisation
// factor b): a × b lumens reach the task per watt. A dictionary shared by the process, as in the host.
const comun::Valor& diccLuminarias();

struct ArgumentosCargasEdificio {
  comun::Valor tipoUso;              // "Intensidad Baja|Media|Alta - 8h|12h|16h|24h"
  comun::Valor potenciaIluminacion;  // W
  comun::Valor area;                 // m² of floor
};

// Mean internal load of a non-residential building over the week, W/m²: sensible occupancy,
// equipment and lighting (potenciaIluminacion / area), each on during the use's hours. A use that is
// not one of the twelve, a lighting power that is no finite number or below 0, or an area that is no
// finite number or not above 0 throws ErrorComplemento naming it.
double calculoCargasEdificio(const ArgumentosCargasEdificio& argumentos);
// Gross hot-water demand, kWh/m²·year, of Q_ACS litres a day heated from the mains (the rating
// engine's 12 °C) to 60 °C: (total, without storage, storage term). The simulator models no storage
// losses: the storage term is 0. Q_ACS or an area that is no number, or an area ≤ 0, throws naming it.
std::array<double, 3> calculoDdaBrutaACS(const comun::Valor& Q_ACS, const ListadoEquiposGeneracion& instalacionACS,
                                         const comun::Valor& zonaHE1PeninsularOExtrapeninsular,
                                         const comun::Valor& area);

// kg CO2 per kWh of final energy of a host fuel in a province (grid electricity by region); an
// unknown fuel throws naming it.
double coeficienteDePasoEmisiones(const std::string& combustible, const std::string& provincia, bool extrapeninsular);
// Primary energy per kWh of final energy: (total, renewable, non-renewable).
std::array<double, 3> coeficienteDePasoEnergiaPrimaria(const std::string& combustible, const std::string& provincia,
                                                       bool extrapeninsular);

}  // namespace tesk::Calculos::funcionesCalculo
