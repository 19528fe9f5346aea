#pragma once
// Outside formula module of the ISO 52016-1 monthly method (EN ISO 52016-1:2017 clause 6.3 and its
// annexes; EN ISO 13790:2008 where it states a formula more plainly). Monthly values are twelve, January
// first, over 365-day months; temperatures °C, coefficients W/K, powers W, energies MJ, times h.
// The formulas and their sources are in src/sustitutoCalculo/README.md.

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace externos::funcionesCalculoISO52016 {

using Mensual = std::vector<double>;

inline constexpr std::array<int, 12> kDiasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// What the formulas read of a project's envelope, element by element.
struct HuecoCalculo {
  std::string nombre;
  double U = 0.0, superficie = 0.0;  // W/(m²·K), m²
  std::string orientacion;           // "Norte" … "NO", "Techo"
  Mensual aSol;                      // effective solar collecting area of each month, m²
  double factorCielo = 0.0;          // form factor to the sky: 1 horizontal, 0.5 vertical
};
struct CerramientoCalculo {
  std::string nombre, tipo, enContactoCon;  // "Fachada" …; "aire", "terreno", "edificio", partition positions
  double U = 0.0, superficie = 0.0;         // W/(m²·K), net m²
  double areaSolar = 0.0;                   // α·Rse·U·A, m²
  std::string claveSolar;                   // orientation of the solar table ("Norte" …, "Cubierta", "Suelo" …)
  double factorCielo = 0.0;                 // form factor to the sky: 1 roof, 0.5 wall, 0 without sky
};
// The envelope read once for a balance: every formula of it walks the same lists.
struct EnvolventeCalculo {
  std::vector<HuecoCalculo> huecos;
  std::vector<CerramientoCalculo> cerramientos;
  std::vector<double> puentes;  // ψ·l of each bridge, W/K
};
// Monthly mean irradiance (W/m²) on a surface of an orientation of the solar table.
using RadiacionPorOrientacion = std::function<Mensual(std::string_view orientacion)>;

// --- Heat-transfer coefficients ---
// Σ U·A of the windows and doors; of the opaque elements of one class ("Fachada", "Cubierta", "Suelo",
// "Partición Interior"), each with its own U (an element against the ground or a partition carries its
// reduction in its U); Σ ψ·l of the bridges. U is constant: the temperatures do not change it.
Mensual getCoeficientesTransferenciaCalorPorTransmisionHuecos(const EnvolventeCalculo& p, const Mensual& temperaturasInteriores,
                                                              const Mensual& temperaturasExteriores);
Mensual getCoeficientesTransferenciaCalorPorTransmisionCerramientos(const EnvolventeCalculo& p, std::string_view clase,
                                                                    const Mensual& temperaturasInteriores,
                                                                    const Mensual& temperaturasExteriores);
Mensual getCoeficientesTransferenciaCalorPorPuentesTermicos(const EnvolventeCalculo& p);
// ρa·ca·Σ q·f (1.204 kg/m³, 1006 J/(kg·K)); flows in m³/s. Lists of unequal length throw.
double getHve(const std::vector<double>& listadoCaudalesVentilacion, const std::vector<double>& listadoFactoresAjuste);

// --- Time constant and utilisation ---
// C_m (J/K): floor area × 80 000, 110 000, 165 000, 260 000 or 370 000 J/(m²·K) for "Muy ligero" …
// "Muy pesado"; another class throws naming it.
double getCapacidadCalorificaInterna(double superficie, std::string_view clase);
// τ = C_m / 3600 / (H_tr + H_ve) of each month, h; a month with H_tr + H_ve ≤ 0 throws naming it.
Mensual getConstanteTiempoEdificio(double cm, const Mensual& hTradj, const Mensual& hVeadj);
// a = a_0 + τ/τ_0 with a_0 = 1 and τ_0 = 15 h, each month.
Mensual getAlfaH(const Mensual& constanteDeTiempo);
Mensual getAlfaC(const Mensual& constanteDeTiempo);
// γ_H = Q_gn / Q_H,ht and γ_C = Q_gn / Q_C,ht; a transfer of 0 gives +∞ with gains (0 without).
double getGammaHCalefaccion(double ganancias, double transferencia);
double getGammaCRefrigeracion(double ganancias, double transferencia);
// η_H,gn = (1 − γ^a) / (1 − γ^(a+1)), a/(a+1) at γ = 1, 1/γ for γ < 0, 1 at γ = 0, 0 at γ = +∞.
double factorUtilizacionGanaciasCalefaccion(double gammaH, double alfaH);
// η_C,ls = (1 − γ^−a) / (1 − γ^−(a+1)), a/(a+1) at γ = 1, 1 for γ ≤ 0 or γ = +∞.
double factorUtilizacionGanaciasRefrigeracion(double gammaC, double alfaC);

// --- Monthly heat transfer and gains, MJ ---
Mensual getTransferenciaTotalDeCalorPorTransmision(const Mensual& htr, const Mensual& thetaIntSet, const Mensual& thetaExt);
Mensual getTransferenciaTotalDeCalorPorVentilacion(const Mensual& hVe, const Mensual& thetaIntSet, const Mensual& thetaExt);
// Extra heat flow by thermal radiation to the sky of an element, W: F_r·R_se·U·A·h_r·Δθ_er with
// R_se = 0.04 m²·K/W, h_r = 5·ε = 4.5 W/(m²·K) (ε = 0.9) and Δθ_er = 11 K.
double getFlujoRadiacionCielo(double factorCielo, double Uc, double Ac);
// Σ (A_sol,m × I_m − Φ_r) × t_m over the windows (every window, whatever it is set in).
Mensual getTransferenciaDeCalorPorGananciasSolaresElementosAcristalados(const EnvolventeCalculo& p,
                                                                         const RadiacionPorOrientacion& clima);
// Σ (α·Rse·U·A × I_m − Φ_r) × t_m over the opaque elements against the outside air that face the sky
// (floors against the air, the ground, another building and partitions receive no sun).
Mensual getTransferenciaDeCalorPorGananciasSolaresElementosOpacos(const EnvolventeCalculo& p,
                                                                  const RadiacionPorOrientacion& clima);
// The same by class: "Fachada", "Cubierta", "Partición Interior", "Suelo".
std::map<std::string, Mensual> getTransferenciaDeCalorPorGananciasSolaresPorTipoElementosOpacos(
    const EnvolventeCalculo& p, const RadiacionPorOrientacion& clima);
// Mean power (W) × t_m.
Mensual getTransferenciaDeCalorPorOcupacionSensible(const Mensual& potenciaMediaMensual);
Mensual getTransferenciaDeCalorPorIluminacion(const Mensual& potenciaMediaMensual);

// --- Intermittent heating: first-order decay of the zone with the building time constant ---
// Dimensionless drop to the reduced set point, (θset − θred)/(θset − θe), within [0, 1]; 0 when θset ≤ θe.
Mensual reduccionDelSaltoTermicoAdimensionalConsignaReducida(const Mensual& temperaturasConsigna,
                                                             const Mensual& temperaturasReducida,
                                                             const Mensual& temperaturasExteriores);
// Dimensionless drop of the free-floating zone, 1 − γ_H within [0, 1]; 0 when θset ≤ θe.
Mensual reduccionDelSaltoTermicoAdimensionalLibreOscilacion(const Mensual& temperaturasConsigna,
                                                            const Mensual& gammasModoContinuo,
                                                            const Mensual& temperaturasExteriores);
// Share of a reduced period (h) the zone takes to fall to the reduced set point: −τ·ln(1 − ΔTred/ΔTfl)/t,
// 1 when it never gets there, 0 for a period of 0 h or no drop.
Mensual tiempoRelativoAdimensionalHastaAlcanzarTemperaturaReducida(const Mensual& deltaTSetpointReducido,
                                                                   const Mensual& deltaTLibreOscilacion,
                                                                   const Mensual& constanteDeTiempo,
                                                                   double tiempoConsignaReducida);
// Mean dimensionless drop over the reduced period: decay up to the reduced set point, then held there.
Mensual reduccionDelSaltoTermicoAdimensionalDuranteElPeriodoReducido(const Mensual& fHRedLow,
                                                                     const Mensual& deltaTLibreOscilacion,
                                                                     const Mensual& deltaTSetpointReducido,
                                                                     double tiempoConsignaReducida,
                                                                     const Mensual& constanteDeTiempo);
// 1 − (duration × periods per week / 168) × mean drop, each month; 1: the set-back saves nothing.
Mensual factorReductor(const Mensual& duracionPeriodoReducido, const Mensual& numeroVecesSeRepiteALaSemana,
                       const Mensual& deltaTPeriodoTemperaturaReducida);
// Cooling: EN ISO 13790:2008 13.2.3's lower bound a_C,red = f_C,day, the share of the week with cooling
// (the time constant and γ_C are not among the arguments): 1 − duration × periods / 168, not below 0.
double coeficienteReductorFrioIntermitencia(double duracionReduccionFinDesemana, double numeroVecesSeRepiteALaSemana);

// --- Helpers ---
double tokWh(double MJ);
// Arithmetic mean; 0.0 for an empty list.
double media(std::span<const double> valores);
// Share of a month's hourly heating set points above 0 (heating on); 0 for no hours.
double determinacionFraccionHorasEnConsignaCalefaccion(std::span<const double> valoresHorarios);
// Share of a month's days (24 hourly values each) with a cooling set point below 99 in some hour; 0 for no day.
double determinacionFraccionDiasEnConsignaRefrigeracion(std::span<const double> valoresHorarios);
// α·Rse·U·A, m².
double getAreaSolarEfectivaElementoOpaco(double absortividadSolar, double rSe, double Uc, double Ac);

}  // namespace externos::funcionesCalculoISO52016
