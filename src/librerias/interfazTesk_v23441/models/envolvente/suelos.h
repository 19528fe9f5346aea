#pragma once
// Floors: over the outside air and on the ground (the default and estimated ones with the mixin
// SueloTerreno, which declares profundidad), in the three definition modes.

#include <memory>

#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoDefecto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoEstimado.h"

namespace interfazTesk {

class SueloExteriorDefecto : public CerramientoDefecto {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<SueloExteriorDefecto> crear(const OpcionesCerramiento& opciones = {});
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // "Suelo" at item 5.
  comun::Valor exportarAAplicacionTesk() override;
};

class SueloExteriorConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<SueloExteriorConocida> crear(const OpcionesCerramiento& opciones = {});
  // "Suelo" at item 5; item 9: [not by layers, by layers, U "%0.2f", mass "%0.2f"]; the composition by name.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class SueloExteriorEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor tipoForjado, piezasDeEntrevigado;  // tipoAislamiento adds "Desconocido" here

  static std::shared_ptr<SueloExteriorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [tipoForjado, piezasDeEntrevigado, tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // "Suelo" at item 5; item 9: [tipoForjado, piezasDeEntrevigado, tieneAislamiento,
  // definidoPorTipoAislamiento, its negation, tipoAislamiento, thickness, conductivity, resistance].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

// Mixin of the default and estimated floors on the ground: the field profundidad (m).
struct SueloTerreno {
  virtual ~SueloTerreno() = default;
  comun::Valor profundidad;
  static const modelosBase::Clase& clase();
};

// Sent to the host as an estimated floor on the ground, hence its mode "Estimadas".
class SueloTerrenoConocido : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  comun::Valor perimetro;  // plain attribute, m

  static std::shared_ptr<SueloTerrenoConocido> crear(const OpcionesCerramiento& opciones = {});
  // Read as a 15-item known array (a 17-item ground-floor array throws).
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  // The 17-item ground-floor array of an estimated floor: continuous insulation of resistance 1/U and
  // the depth band of U (above 0.37 at ground level, above 0.33 "1.0", else "10.0").
  comun::Valor exportarAAplicacionTesk() override;
  // A zero perimeter takes the length first (stored).
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class SueloTerrenoDefecto : public CerramientoDefecto, public SueloTerreno {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<SueloTerrenoDefecto> crear(const OpcionesCerramiento& opciones = {});
  // [norm index, HE1, "-0.5" up to 0.5 m deep or "+0.5"].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const override;
  // The perimeter of the known floor comes from the dimensions, or from a square of the same area.
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // The 17-item ground-floor array: at-ground flag at item 9, depth at 10, item 11 the kind's list.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  comun::Valor exportarAAplicacionTesk() override;
};

class SueloTerrenoEstimado : public Cerramiento, public SueloTerreno {
  DECLARAR_MODELO(Cerramiento)
  comun::Valor tieneAislamiento, perimetro, tipoInstalacionAislamiento, modoDefinirResistencia, espesorAislamiento,
      resistenciaAislamiento, definidoPorEspesorAislamiento, resistenciaForjado;

  static std::shared_ptr<SueloTerrenoEstimado> crear(const OpcionesCerramiento& opciones = {});
  // The slab routines of the ground, shallow (up to 0.5 m) or deep; the mass is 750.
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // The 17-item ground-floor array; item 11: [perimeter, tieneAislamiento, tipoInstalacionAislamiento,
  // modoDefinirResistencia, not by thickness, resistance (of the insulation at ground level, of the
  // slab deeper), definidoPorEspesorAislamiento, thickness (, depth when deeper)].
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

}  // namespace interfazTesk
