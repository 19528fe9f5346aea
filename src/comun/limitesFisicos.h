#pragma once
// Limits of the quantities the model keeps, past which a number is a typing slip or damaged data, never
// a building: each stands well beyond the largest (or least) real case named beside it. A field of the
// interface model holds its number to them, and so does every reader of outside data
// (modelosBase/comprobacionCampos), the host's rating inputs and the host simulator's measure records
// included.

#include "comun/traduccion.h"

namespace comun::limites {

// m²: the largest buildings hold about 2·10⁶ m² of floor (New Century Global Center, Chengdu, 1.76·10⁶
// m²); an element, an opening or a zone has no more than its building.
inline constexpr double kSuperficie = 1e7;
// m: a side of an element or an opening, or a bridge's length; ten kilometres, several times the
// longest building (about 2 km).
inline constexpr double kLongitud = 1e4;
// m: a bridge's length adds its runs over the whole building: every storey's perimeter.
inline constexpr double kLongitudPuente = 1e6;
// m: the mean free height of a storey; the tallest single hall ever built (about 160 m) is below it.
inline constexpr double kAlturaLibre = 200.0;
// The tallest building has 163 storeys.
inline constexpr double kPlantas = 300.0;
// l/day: ten thousand cubic metres of hot water a day, a small town's whole use of water.
inline constexpr double kConsumoACS = 1e7;
// Air changes per hour: clean rooms, the most ventilated spaces, take about 600.
inline constexpr double kRenovaciones = 1000.0;
// W/m²K: a glazing or frame; a bare metal sheet, with no resistance but the surface ones of EN ISO
// 6946 (Rsi 0.10 + Rse 0.04 m²K/W, heat flowing up), has 7.1.
inline constexpr double kTransmitancia = 10.0;
// W/mK, either sign: the linear transmittances of EN ISO 14683's tables lie between −0.2 and 1.3.
inline constexpr double kTransmitanciaLineal = 10.0;
// %, a generator's efficiency: above 100 only for a heat pump, whose Carnot limit heating water at 35 °C
// from ground at 15 °C is 308/20 = 15.4 (cooling water to 7 °C against air at 27 °C, 280/20 = 14); the
// best rated machines reach about 6 to 7 (600-700 %).
inline constexpr double kRendimiento = 1500.0;
// kWh/year: a large power station gives about 10¹⁰.
inline constexpr double kEnergiaAnual = 1e12;

// W/m²K, lowest: the best glazings made (vacuum triple glazing) reach about 0.3 and the best window
// frames about 0.5; the best opaque elements ever built (passive houses, aerogel walls) about 0.05. A
// hundredth of a watt (a tenth for a glazing or a frame) is none of them.
inline constexpr double kTransmitanciaVidrioMinima = 0.1;
inline constexpr double kTransmitanciaOpacoMinima = 0.01;
// Why an opaque element's U is at least that, where it has one (every element but a party wall).
inline constexpr const char* kRazonTransmitanciaOpacoMinima =
    _N("en un cerramiento que no es una medianera; el mejor que se ha construido, de aerogel o de casa pasiva, tiene "
       "unos 0,05");
// m³/h·m² at 100 Pa: UNE-EN 12207's leakiest class (1) lets 50 through, the host's figure for an
// unclassified window is 100; ten times that is no window.
inline constexpr double kPermeabilidad = 1000.0;
// €: the dearest buildings ever built cost about 10¹⁰; a measure's investment or yearly upkeep is less.
inline constexpr double kCoste = 1e12;
inline constexpr const char* kRazonCoste =
    _N("el edificio más caro que se ha construido costó unos 10.000 millones de euros");
// Years: a measure's service life; the oldest standing buildings are some five thousand years old. The
// host's economic analysis counts it in whole years, one at least.
inline constexpr double kVidaUtilMinima = 1.0;
inline constexpr double kVidaUtil = 1000.0;
inline constexpr const char* kRazonVidaUtilMinima =
    _N("el análisis económico cuenta la vida útil en años enteros, al menos uno");

// Materials of the catalogue and of the host's compositions.
// m: the thinnest layers of a building (foils, membranes, coatings) are some micrometres thick; no
// layer is ten metres thick.
inline constexpr double kEspesorMinimo = 1e-6;
inline constexpr double kEspesorMaximo = 10.0;
// W/mK: diamond, the best conductor of heat, has about 2200.
inline constexpr double kConductividad = 2500.0;
// W/mK, lowest of an insulation: vacuum insulation panels have about 0.004 (aerogels 0.013).
inline constexpr double kConductividadAislanteMinima = 0.001;
// kg/m³: osmium, the densest element, has 22 590.
inline constexpr double kDensidad = 23000.0;
// J/kgK: hydrogen, the highest of any substance, has about 14 300.
inline constexpr double kCalorEspecifico = 15000.0;

// m²K/W: ten metres of the best insulation (vacuum panels, 0.004 W/mK) hold 2500.
inline constexpr double kResistencia = 1e4;
// Copies of one element, opening or tank in a building: a million.
inline constexpr double kMultiplicador = 1e6;
// kW: the largest power stations give about 10⁷ kW; no generator of a building comes near.
inline constexpr double kPotencia = 1e7;
// Litres: the largest seasonal heat stores hold some 10⁵ m³ (10⁸ l).
inline constexpr double kVolumenDeposito = 1e9;
// A fraction of a whole (a share of power, a part load): 0 to 1.
inline constexpr double kFraccion = 1.0;
// kWh/m²·year, either sign (exported energy counts against): data centres, the most energy-hungry
// buildings, use some 10⁴.
inline constexpr double kEnergiaPorSuperficie = 1e5;
// °C: water of a heating or hot-water circuit, superheated included, stays below 200 °C; nothing is
// colder than −273.15 °C.
inline constexpr double kTemperaturaMinima = -273.15;
inline constexpr double kTemperaturaAgua = 200.0;
// €/kWh: the dearest energy sold (the spot peaks of 2022) cost below 1 €/kWh.
inline constexpr double kPrecioEnergia = 100.0;
// Percent a year, as the energy prices hold their rise and their interest rate (5.0 is 5 %): a price or
// a rate falls at most by all of it; ten times a year is hyperinflation.
inline constexpr double kTasaMinima = -100.0;
inline constexpr double kTasaMaxima = 1000.0;
// A coefficient of a generator's fitted curve (of part load 0..1 or of a temperature in °C): the
// published curves have coefficients below 10²; a million fits no machine.
inline constexpr double kCoeficienteCurva = 1e6;

}  // namespace comun::limites
