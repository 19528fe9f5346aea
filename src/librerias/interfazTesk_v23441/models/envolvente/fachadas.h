#pragma once
// Walls: the exterior façades (with the mixin FachadaExterior, which declares orientacion) and the
// façades against the ground, in the three definition modes.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoDefecto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoEstimado.h"

namespace interfazTesk {

// Mixin of the exterior façades: the field orientacion (held by Cerramiento::orientacion).
struct FachadaExterior {
  static const modelosBase::Clase& clase();
};

class FachadaExteriorDefecto : public CerramientoDefecto {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<FachadaExteriorDefecto> crear(const OpcionesCerramiento& opciones = {});
  // "ExteriorWall" on this very class, none on a class derived from it.
  comun::Valor tipoFachada() const;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
};

class FachadaExteriorEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor tipoFachada, tipoCamaraAire, composicionMuro, posicionAislamiento;

  static std::shared_ptr<FachadaExteriorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [tipoFachada, air layer or wall composition or "", tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  std::vector<std::string> validador_posicionAislamiento(const modelosBase::OpcionesValidacion& = {});
};

class FachadaExteriorConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<FachadaExteriorConocida> crear(const OpcionesCerramiento& opciones = {});
};

class FachadaTerrenoDefecto : public CerramientoDefecto {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<FachadaTerrenoDefecto> crear(const OpcionesCerramiento& opciones = {});
};

class FachadaTerrenoConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<FachadaTerrenoConocida> crear(const OpcionesCerramiento& opciones = {});
};

class FachadaTerrenoEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor profundidad;

  static std::shared_ptr<FachadaTerrenoEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  // The table U as a wall resistance through the ground-wall routine, rounded to 2 decimals.
  ParTermico calculoPropiedadesTermicas() override;
};

}  // namespace interfazTesk
