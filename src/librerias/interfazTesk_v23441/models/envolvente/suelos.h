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
};

class SueloExteriorConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<SueloExteriorConocida> crear(const OpcionesCerramiento& opciones = {});
};

class SueloExteriorEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor tipoForjado, piezasDeEntrevigado;  // tipoAislamiento adds "Desconocido" here

  static std::shared_ptr<SueloExteriorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [tipoForjado, piezasDeEntrevigado, tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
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
};

class SueloTerrenoDefecto : public CerramientoDefecto, public SueloTerreno {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<SueloTerrenoDefecto> crear(const OpcionesCerramiento& opciones = {});
  // [norm index, HE1, "-0.5" up to 0.5 m deep or "+0.5"].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const override;
  // The perimeter of the known floor comes from the dimensions, or from a square of the same area.
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
};

class SueloTerrenoEstimado : public Cerramiento, public SueloTerreno {
  DECLARAR_MODELO(Cerramiento)
  comun::Valor tieneAislamiento, perimetro, tipoInstalacionAislamiento, modoDefinirResistencia, espesorAislamiento,
      resistenciaAislamiento, definidoPorEspesorAislamiento, resistenciaForjado;

  static std::shared_ptr<SueloTerrenoEstimado> crear(const OpcionesCerramiento& opciones = {});
  // The slab routines of the ground, shallow (up to 0.5 m) or deep; the mass is 750.
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
};

}  // namespace interfazTesk
