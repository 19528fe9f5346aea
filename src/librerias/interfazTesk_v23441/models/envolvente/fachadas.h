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
  // Orientation at item 5.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
};

class FachadaExteriorEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor tipoFachada, tipoCamaraAire, composicionMuro;

  static std::shared_ptr<FachadaExteriorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // "ExteriorWall" when the class name holds "FachadaExterior", none otherwise.
  comun::Valor tipoSurface() const;
  // [tipoFachada, air layer or wall composition or "", tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  std::vector<std::string> validador_posicionAislamiento(const modelosBase::OpcionesValidacion& = {});
  // Orientation at item 5; item 9: [tipoFachada, tipoCamaraAire, tieneAislamiento,
  // definidoPorTipoAislamiento, tipoAislamiento, thickness, resistance, conductivity, composicionMuro,
  // posicionAislamiento].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class FachadaExteriorConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<FachadaExteriorConocida> crear(const OpcionesCerramiento& opciones = {});
  // "ExteriorWall" when the class name holds "FachadaExterior", none otherwise.
  comun::Valor tipoSurface() const;
  // The known-mode exchange with the orientation at item 5; item 9: [not by layers, U, mass].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class FachadaTerrenoDefecto : public CerramientoDefecto {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<FachadaTerrenoDefecto> crear(const OpcionesCerramiento& opciones = {});
  // Items 5 and 6 as empty cp1252 texts.
  comun::Valor exportarAAplicacionTesk() override;
};

class FachadaTerrenoConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<FachadaTerrenoConocida> crear(const OpcionesCerramiento& opciones = {});
  // Item 9 as the known façade's: [not by layers, U, mass], which the known-mode import reads back.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override { return datosConocidosFachada(); }
};

class FachadaTerrenoEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor profundidad;

  static std::shared_ptr<FachadaTerrenoEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  // The table U as a wall resistance through the ground-wall routine, rounded to 2 decimals.
  ParTermico calculoPropiedadesTermicas() override;
  // Items 5 and 6 as empty cp1252 texts; item 9: [tieneAislamiento, depth "%0.2f",
  // definidoPorTipoAislamiento, tipoAislamiento, thickness, conductivity, resistance].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

}  // namespace interfazTesk
