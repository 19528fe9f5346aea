#pragma once
// Host module Calculos.funcionFactorSombra: the shading factors of an opening's solar-control devices.
//
// A factor is the solar irradiation that reaches the opening with the device over that without it,
// summed over the hours of the D3 reference year (data/clima); the method and its assumptions are in
// src/tesk/README.md. The one-value functions give the summer factor (June to September); the
// "…_Calculos" ones give the pair (winter: October to May, summer).
//
// Arguments arrive as the caller holds them (named as the host names them); numbers are read from
// them, and an orientation is one of "Norte", "NE", "Este", "SE", "Sur", "SO", "Oeste", "NO" or
// "Techo". Anything else throws ErrorComplemento.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "tesk/registroLlamadas.h"

namespace tesk::Calculos::funcionFactorSombra {

struct Estacional {
  double invierno, verano;
};

double Factor_Sombra_Voladizos(const comun::Valor& L, const comun::Valor& H, const comun::Valor& D,
                               const comun::Valor& Orientacion);
double Factor_Sombra_Retranqueo(const comun::Valor& R, const comun::Valor& H, const comun::Valor& W,
                                const comun::Valor& Orientacion);
double Factor_Sombra_Lamas_Horizontales(const comun::Valor& Beta, const comun::Valor& Orientacion);
double Factor_Sombra_Lamas_Verticales(const comun::Valor& Beta, const comun::Valor& Orientacion);
double Factor_Sombra_Toldos_A(const comun::Valor& tipo_tejido, const comun::Valor& Orientacion,
                              const comun::Valor& angulo);
double Factor_Sombra_Toldos_B(const comun::Valor& tipo_tejido, const comun::Valor& Orientacion,
                              const comun::Valor& angulo);
double Factor_Sombra_Lucernarios(const comun::Valor& x, const comun::Valor& y, const comun::Valor& z);

Estacional Factor_Sombra_Voladizos_Calculos(const comun::Valor& L, const comun::Valor& H, const comun::Valor& D,
                                            const comun::Valor& Orientacion);
Estacional Factor_Sombra_Retranqueo_Calculos(const comun::Valor& R, const comun::Valor& H, const comun::Valor& W,
                                             const comun::Valor& Orientacion);
Estacional Factor_Sombra_Lamas_Horizontales_Calculos(const comun::Valor& Beta, const comun::Valor& Orientacion);
Estacional Factor_Sombra_Lamas_Verticales_Calculos(const comun::Valor& Beta, const comun::Valor& Orientacion);

// Share of an opening H high, under an overhang L deep whose underside is D above the opening's head
// and much wider than the opening, that the sun reaches at an elevation and an azimuth from the
// opening's normal (degrees); the geometry of one hour of the factors above.
double soleadoVoladizo(double L, double H, double D, double alturaSolar, double acimutRelativo);

// Every call, in order: the function's name and one dict of its named arguments.
RegistroLlamadas& llamadas();

// Tests may answer in place of the method: the function's name and its named arguments give the
// answer (one value, or winter and summer). An empty function restores the method.
using Respuesta = std::function<std::vector<double>(const std::string& funcion, const comun::Diccionario& argumentos)>;
void sustituirRespuestas(Respuesta respuesta);

}  // namespace tesk::Calculos::funcionFactorSombra
