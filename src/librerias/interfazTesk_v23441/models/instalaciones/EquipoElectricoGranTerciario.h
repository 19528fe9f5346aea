#pragma once
// EquipoElectricoGranTerciario: auxiliary electrical equipment of a large tertiary building, whose one
// energy figure is its yearly electrical consumption, and its four definition modes: known consumption,
// constant power (Estimado), ten power steps (EstimadoPorEscalones) and part-load curve
// (EstimadoPorCurva). The kinds (fans, pumps, cooling towers, equiposGranTerciario.h) stand on these
// classes as template mixins and answer the kind queries (`tipoEquipo`).
//
// Host exchange of fans and pumps: the row tesk::filas::FilaEquipoElectrico (the zone read as its last
// item).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"

namespace interfazTesk {

// Definition modes of the auxiliary equipment.
inline constexpr const char* kModoEquipoConocido = "Conocido (Ensayado/justificado)";
inline constexpr const char* kModoEquipoEstimado = "Estimado";
inline constexpr const char* kModoEquipoPorEscalones = "Estimado por escalones";
inline constexpr const char* kModoEquipoPorCurva = "Estimado por curva";

// What a kind of equipment answers: its class name, installation kind, host array length, the kind
// text whose modes come from the constant-flow mode list, and its host lists (no service list: the kind
// covers no service).
struct TipoEquipoElectrico {
  const char* nombre;
  const char* tipoInstalacion;
  std::size_t longitudArray;
  const char* tipoConstante;
  const comun::Valor& (*listaTipos)();
  const comun::Valor& (*listaServicios)();
};

class EquipoElectricoGranTerciario : public Instalacion {
  DECLARAR_MODELO(Instalacion)

  comun::Valor tipo, servicio;
  comun::Valor modoDefinicion;  // plain attribute, set by the definition mode

  static std::shared_ptr<EquipoElectricoGranTerciario> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;

  // The kind of a fan, pump or tower; null for equipment of no kind, whose kind queries and host
  // exchange throw naming it.
  virtual const TipoEquipoElectrico* tipoEquipo() const { return nullptr; }
  const TipoEquipoElectrico& tipoRequerido() const;
  comun::Valor tipoInstalacion() const;

  // Yearly electrical consumption, kWh, rounded to one decimal (halves away from zero).
  virtual double consumo() const;

  // --- Host exchange ---
  // Reads a host array (none or an empty list: the one kept in datosOriginalTesk). Every position read
  // is checked before anything is assigned.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  // The mode's positions of the kept array.
  void importarDeTeskDatosConcretos();
  comun::Valor exportarAAplicacionTesk() const override;

  // Kind and service indexes: the text at an index of its host list, the index of a text.
  comun::Valor importarDeTeskTipo(const LectorArrayHost& array) const;
  comun::Valor importarDeTeskServicio(const LectorArrayHost& array) const;
  std::int64_t exportarAAplicacionTeskTipo() const;
  std::int64_t exportarAAplicacionTeskModoDefinicion() const;
  std::int64_t exportarAAplicacionTeskServicio() const;

protected:
  // The mode's reading of an array into new field values.
  virtual void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const;
  // The zone named by the last item, in the owner's project (none when no zone has that name).
  comun::Valor zonaDeArray(const LectorArrayHost& array) const;
  // A number field's value for computing; throws naming the field when it holds none.
  double numeroCampo(const comun::Valor& valor, const char* campo) const;
};

class EquipoElectricoGranTerciarioConocido : public EquipoElectricoGranTerciario {
  DECLARAR_MODELO(EquipoElectricoGranTerciario)

  comun::Valor consumoConocido;  // field "consumo", kWh
  // Plain attributes: an estimated unit's demand values a document may give; none until set.
  comun::Valor potencia, numeroHorasHayDemanda, funcionaCuandoNoHayDemanda, numeroHorasTemporada,
      fraccionPotenciaNoHayDemanda;

  static std::shared_ptr<EquipoElectricoGranTerciarioConocido> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  double consumo() const override;

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override;
};

class EquipoElectricoGranTerciarioEstimado : public EquipoElectricoGranTerciario {
  DECLARAR_MODELO(EquipoElectricoGranTerciario)

  comun::Valor potencia;  // kW
  comun::Valor numeroHorasHayDemanda, funcionaCuandoNoHayDemanda, numeroHorasTemporada;
  comun::Valor fraccionPotenciaNoHayDemanda;

  static std::shared_ptr<EquipoElectricoGranTerciarioEstimado> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  // Constant power: potencia × hours with demand, plus the season's hours without demand at the
  // no-demand fraction when the unit keeps running.
  double consumo() const override;
  comun::Valor exportarAAplicacionTesk() const override;

  std::vector<std::string> validador_numeroHorasTemporada(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_fraccionPotenciaNoHayDemanda(const modelosBase::OpcionesValidacion& opciones);

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override;
};

class EquipoElectricoGranTerciarioEstimadoPorEscalones : public EquipoElectricoGranTerciarioEstimado {
  DECLARAR_MODELO(EquipoElectricoGranTerciarioEstimado)

  // Power fractions at 10 %, 20 % … 100 % of the load.
  comun::Valor fraccionPotenciaEscalon10Porc, fraccionPotenciaEscalon20Porc, fraccionPotenciaEscalon30Porc,
      fraccionPotenciaEscalon40Porc, fraccionPotenciaEscalon50Porc, fraccionPotenciaEscalon60Porc,
      fraccionPotenciaEscalon70Porc, fraccionPotenciaEscalon80Porc, fraccionPotenciaEscalon90Porc,
      fraccionPotenciaEscalon100Porc;
  // Step k (0: 10 %, … 9: 100 %).
  const comun::Valor& escalon(int k) const;

  static std::shared_ptr<EquipoElectricoGranTerciarioEstimadoPorEscalones> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  // The ten fractions as "%s" texts, the 10 % step first (a fraction without a number throws).
  comun::Valor arrayFraccionPotenciaEscalones() const;
  comun::Valor exportarAAplicacionTesk() const override;

  // Hook of the step at `porcentaje` (20 … 100): it may not fall under the step below it.
  template <int porcentaje>
  std::vector<std::string> validador_fraccionPotenciaEscalon(const modelosBase::OpcionesValidacion&) {
    return validadorEscalon(porcentaje);
  }
  std::vector<std::string> validadorEscalon(int porcentaje);

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override;
};

class EquipoElectricoGranTerciarioEstimadoPorCurva : public EquipoElectricoGranTerciarioEstimado {
  DECLARAR_MODELO(EquipoElectricoGranTerciarioEstimado)

  comun::Valor c1, c2, c3, c4;  // part-load curve coefficients

  static std::shared_ptr<EquipoElectricoGranTerciarioEstimadoPorCurva> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  comun::Valor exportarAAplicacionTesk() const override;

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override;
};

// Field name of a step: 10 → "fraccionPotenciaEscalon10Porc".
std::string nombreEscalon(int porcentaje);

}  // namespace interfazTesk
