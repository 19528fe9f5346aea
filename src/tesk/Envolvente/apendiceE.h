#pragma once
// The simulator's code-appendix routines: U-values against the outside air, the ground and unheated
// spaces, by the standard methods (EN ISO 6946, EN ISO 13370, EN ISO 13789). Their assumptions are in
// src/tesk/README.md. Every routine fails with a clear error on a value it cannot use.

#include <string>

namespace tesk::Envolvente::apendiceE {

// Surface resistances of EN ISO 6946, m²K/W.
inline constexpr double Rse = 0.04;
// Inner surface resistance for a heat-flow word ("Vertical", "HorizontalFlujoAscendente",
// "HorizontalFlujoDescendente", or the partition positions "HorizontalSuperior", "HorizontalInferior").
double Rsi(const std::string& flujo);

// U of the layers (no surface resistances) → U of the element to the outside air.
double cerramientosExteriores(double U, const std::string& flujo);
// U of the inner leaf of a well-ventilated façade: both surfaces take the inner resistance.
double fachadaVentilada(double U);
// Basement wall of depth z (m) with wall resistance Rw (EN ISO 13370).
double murosEnContactoConElTerreno(double Rw, double z);
// Roof under an earth layer of the given thickness; U of its layers.
double cubiertaTerreno(double U, double espesorTierra);
// Slab on the ground with a horizontal edge-insulation band of width D and resistance Ra (EN ISO 13370).
double sueloTerrenoCaso1(double D, double Ra, double B);
// Floor of a heated basement at depth z with slab resistance Rf (EN ISO 13370).
double sueloTerrenoCaso2(double z, double Rf, double B);
// Reduction factor b of a partition to an unheated space (EN ISO 13789).
double particionesInterioresCaso1(double superficieParticion, double superficieCerramiento, const std::string& caso,
                                  int indiceVentilacion);
double particionesInterioresCaso2(double superficieParticion, double Uparticion, double superficieCerramiento,
                                  int indiceVentilacion, double volumen);
// U of a partition's layers → U with an inner surface resistance on both sides.
double particionesInterioresResistencias(double U, const std::string& posicion);
// Floor over a ventilated sanitary chamber (EN ISO 13370 suspended floor), floor resistance Rf.
double camaraSanitaria(double B, double Rf);

}  // namespace tesk::Envolvente::apendiceE
