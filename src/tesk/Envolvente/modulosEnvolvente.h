#pragma once
// The host's envelope calculation modules as the add-on calls them: the value tables
// (tablasValores) and the code-appendix routines (apendiceE). Calls go through modulosEnvolvente(),
// the simulator's own modules unless a test put a double in their place.

#include "comun/Valor.h"

namespace tesk::Envolvente {

// The answer of the value tables: U (W/m²K) and mass per square metre (kg/m²).
struct RegistroValores {
  comun::Valor UCerramiento{}, densidadCerramiento{};
  comun::Valor FSHueco{};  // openings: the glazing's solar factor
};

class ModulosEnvolvente {
public:
  virtual ~ModulosEnvolvente() = default;

  // tipo: "Fachada", "Cubierta", "Suelo", "Particion"; caso: "aire", "terreno" or a partition
  // position; datos: the caller's input list; modo: "Por defecto" or "Estimado".
  virtual RegistroValores tablasValores(const comun::Valor& tipo, const comun::Valor& caso, const comun::Valor& datos,
                                        const comun::Valor& modo) = 0;

  // flujo: "Vertical", "HorizontalFlujoAscendente", "HorizontalFlujoDescendente".
  virtual comun::Valor cerramientosExteriores(const comun::Valor& U, const comun::Valor& flujo) = 0;
  virtual comun::Valor fachadaVentilada(const comun::Valor& U) = 0;
  virtual comun::Valor murosEnContactoConElTerreno(const comun::Valor& resistenciaMuro,
                                                   const comun::Valor& profundidad) = 0;
  virtual comun::Valor cubiertaTerreno(const comun::Valor& U, const comun::Valor& espesorTierra) = 0;
  // Slab on the ground up to 0.5 m deep: insulation band width D, insulation resistance Ra, B'.
  virtual comun::Valor sueloTerrenoCaso1(const comun::Valor& D, const comun::Valor& Ra, const comun::Valor& B) = 0;
  // Deeper slab: depth, slab resistance Rf, B'.
  virtual comun::Valor sueloTerrenoCaso2(const comun::Valor& profundidad, const comun::Valor& Rf,
                                         const comun::Valor& B) = 0;
  // Reduction factor b of a partition to an unheated space. caso: "Ninguno", "AisladoParticion",
  // "AisladoCerramiento", "Ambos"; indiceVentilacion: 0 slightly ventilated, 1 ventilated.
  virtual comun::Valor particionesInterioresCaso1(const comun::Valor& superficieParticion,
                                                  const comun::Valor& superficieCerramiento, const comun::Valor& caso,
                                                  const comun::Valor& indiceVentilacion) = 0;
  virtual comun::Valor particionesInterioresCaso2(const comun::Valor& superficieParticion,
                                                  const comun::Valor& Uparticion,
                                                  const comun::Valor& superficieCerramiento,
                                                  const comun::Valor& indiceVentilacion,
                                                  const comun::Valor& volumen) = 0;
  // posicion: "Vertical", "HorizontalSuperior", "HorizontalInferior".
  virtual comun::Valor particionesInterioresResistencias(const comun::Valor& U, const comun::Valor& posicion) = 0;
  virtual comun::Valor camaraSanitaria(const comun::Valor& B, const comun::Valor& resistenciaSuelo) = 0;
};

// The modules in use.
ModulosEnvolvente& modulosEnvolvente();
// Puts other modules in place of the simulator's (null restores them); the caller keeps ownership.
void sustituirModulosEnvolvente(ModulosEnvolvente* modulos);

}  // namespace tesk::Envolvente
