#pragma once
// EquipoGeneracion: what every thermal generator shares: the services it covers (hot water "ACS",
// heating "Cal", cooling "Ref"), the floor area it covers for each, its fuel and its generator type.
//
// Lookup order of a concrete generator: its kind (Caldera, EfectoJoule, CalderaElectrica,
// BombaDeCalor), then its definition mode (EquipoRendimientoConstante, or Instalacion with
// EquipoGeneracion). In C++ that order is one chain: the kinds are templates over their next class, and
// EquipoGeneracion sits on Instalacion. Construction follows the original order all the same: the
// generator's own keywords first, the installation's after them. The reverse one-to-one
// `depositoAcumulacion` is the generator's hot-water tank.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"

namespace interfazTesk {

class DepositoAcumulacion;

// The generator types that `tipo` offers and the fuels of the generic declaration, in the host's order.
const std::vector<comun::Valor>& tiposDeGenerador();
const std::vector<comun::Valor>& combustiblesDeGenerador();

// Definition modes of a generator.
inline constexpr const char* kModoConocido = "Conocido (Ensayado/justificado)";
inline constexpr const char* kModoEstimado = "Estimado según Instalación";
inline constexpr const char* kModoPorCurva = "Estimado según curva de rendimiento";

class EquipoGeneracion : public Instalacion {
  DECLARAR_MODELO(Instalacion)

  comun::Valor servicioACS, servicioCal, servicioRef;
  comun::Valor supACS, supCal, supRef;  // covered floor area, m²
  comun::Valor combustible, tipo;
  comun::Valor modoDefinicion;  // plain attribute, set by the definition mode

  void inicializar(const Argumentos& argumentos) override;

  void getServiciosCubiertosDesdeDatosOriginalTesk(const comun::Valor& tipoInstalacion = comun::Valor("ACS"));
  // Covered areas from the host's coverage rows [area, percentage]: only the percentage is read.
  void getSuperficiesCubiertasDesdeDatosOriginalTesk(const comun::Valor& arraySuperficies = comun::Valor::lista());

  // "ACS", "calefaccion", "refrigeracion", "mixto2", "climatizacion", "mixto3", or none.
  comun::Valor tipoInstalacion() const;
  // Covered percentage of the zone (or building) area, 0–100.
  double porcCubiertaACS() const;
  double porcCubiertaCal() const;
  double porcCubiertaRef() const;
  // The building's useful area.
  double superficieTotal() const;
  // Covered percentage of the whole building.
  double porcCubiertaGlobalACS() const;
  double porcCubiertaGlobalCal() const;
  double porcCubiertaGlobalRef() const;
  // Three rows (ACS, Cal, Ref) of [area, percentage] as "%0.2f" texts, or ["", ""].
  comun::Valor getArrayCobertura() const;
  // Three cells: the efficiency of each covered service rounded to 2 decimals, "" for the others.
  virtual comun::Valor getArrayRendimientosEstacionales() const;

  // Seasonal efficiency per service, in percent; what an uncovered service gives depends on the class.
  virtual comun::Valor rendEstACS() const = 0;
  virtual comun::Valor rendEstCal() const = 0;
  virtual comun::Valor rendEstRef() const = 0;

  // Hook of `tipo`: the kind's (or constant-efficiency equipment's) accepted types.
  virtual std::vector<std::string> validador_tipo(const modelosBase::OpcionesValidacion& opciones) = 0;

  // The generator's tank, or null.
  std::shared_ptr<DepositoAcumulacion> depositoAcumulacion() const;
  // The generator leaves with its tank: no tank stays registered without its generator.
  void delete_(const modelosBase::Clase* claseExclusionAscendente = nullptr) override;

  // Host generator row (tesk::filas::Generador). Reading takes the services from its kind of installation
  // when it is a known one, the zone by name through the owning project, the areas from the coverage's
  // percentages, the mode data, and makes the tank of a hot-water generator (in place of the one it
  // had); the owner must be set first.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  comun::Valor exportarAAplicacionTesk() const override;
  // The class's mode data (tesk::filas::Generador::kDatosModo): written from the current fields, read from
  // datosOriginalTesk.
  virtual comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const = 0;
  virtual void importarDeTeskDatosConcretos() = 0;

protected:
  void aplicarArgumentosEquipo(const Argumentos& argumentos);
  // Cells of datosOriginalTesk and of its mode data, named in errors.
  const comun::Valor& celdaArray(std::size_t posicion) const;
  const comun::Valor& celdaBloque(std::size_t posicion) const;
  // The number of field `campo` at a cell of the mode data, or of `lista` (found at `ruta`); a value that
  // is no finite number throws "<generator>, <label>: <reason>".
  double numeroBloque(std::size_t posicion, const char* campo) const;
  double numeroCelda(const comun::Valor& lista, std::size_t posicion, const std::string& ruta, const char* campo) const;
  // `tipo` from the row's kind of equipment, unchanged.
  void importarDeTeskTipo();
  // The zone's area, else the project's; throws naming the generator when it is not a positive number.
  double superficieReferencia() const;
  // The one message of a wrong type.
  std::vector<std::string> mensajeTipo() const;
};

// The kind-independent message of the type checks.
std::string mensajeTipoGenerador(const comun::Valor& tipo);

}  // namespace interfazTesk
