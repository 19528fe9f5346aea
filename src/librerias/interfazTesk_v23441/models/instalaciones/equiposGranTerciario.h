#pragma once
// Fans, pumps and cooling towers: the kinds of auxiliary electrical equipment, each in four definition
// modes.
//
// A kind is a template mixin over the equipment chain (lookup order: kind first, equipment mode after):
// `VentiladorEstimadoPorEscalones` is Ventilador<EquipoElectricoGranTerciarioEstimadoPorEscalones>, with
// the class descriptor of the original order (VentiladorEstimadoPorEscalones, VentiladorEstimado,
// Ventilador, EquipoElectricoGranTerciarioEstimadoPorEscalones, …). The constant-power, step and curve
// classes offer one `tipo` each; the known classes every kind text of the host list. The step and curve
// classes compute the part-load consumption.
//
// Towers cover no service and run only while there is demand. Their host row is
// tesk::filas::FilaTorreRefrigeracion.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoElectricoGranTerciario.h"

namespace interfazTesk {

const TipoEquipoElectrico& tipoVentilador();
const TipoEquipoElectrico& tipoBomba();
const TipoEquipoElectrico& tipoTorreRefrigeracion();

// Descriptors of the kind classes: a registry each (every fan, pump, tower), the host's choices of
// `tipo` and `servicio`.
const modelosBase::Clase& claseVentilador();
const modelosBase::Clase& claseBomba();
const modelosBase::Clase& claseTorreRefrigeracion();

// The yearly consumption of a step or curve unit under the project's characteristic load distribution.
double consumoCargaParcial(const EquipoElectricoGranTerciarioEstimado& equipo);

template <class Siguiente>
class Ventilador : public Siguiente {
public:
  using Siguiente::Siguiente;
  const TipoEquipoElectrico* tipoEquipo() const override { return &tipoVentilador(); }
};

template <class Siguiente>
class Bomba : public Siguiente {
public:
  using Siguiente::Siguiente;
  const TipoEquipoElectrico* tipoEquipo() const override { return &tipoBomba(); }
};

// The tower's own reading and writing of the host array, by definition mode.
void leerDatosConcretosTorre(const EquipoElectricoGranTerciario& torre, const LectorArrayHost& array,
                             Asignaciones& asignaciones);
comun::Valor exportarTorre(const EquipoElectricoGranTerciario& torre);

template <class Siguiente>
class TorreRefrigeracion : public Siguiente {
public:
  using Siguiente::Siguiente;
  const TipoEquipoElectrico* tipoEquipo() const override { return &tipoTorreRefrigeracion(); }
  comun::Valor exportarAAplicacionTesk() const override { return exportarTorre(*this); }
  // Hook of the estimated towers.
  std::vector<std::string> validador_funcionaCuandoNoHayDemanda(const modelosBase::OpcionesValidacion&) {
    if (this->funcionaCuandoNoHayDemanda == comun::Valor(true)) return {"Solo funciona cuando hay demanda"};
    return {};
  }

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override {
    leerDatosConcretosTorre(*this, array, asignaciones);
  }
};

// A concrete unit: kind `Tipo` over equipment mode `Modo`.
template <template <class> class Tipo, class Modo>
class EquipoAuxiliar : public Tipo<Modo> {
  using Base = Tipo<Modo>;
  DECLARAR_MODELO(Base)

  static std::shared_ptr<EquipoAuxiliar> crear(const Argumentos& argumentos = {}) {
    return crearConArgumentos<EquipoAuxiliar>(argumentos);
  }
  double consumo() const override {
    if constexpr (std::is_base_of_v<EquipoElectricoGranTerciarioEstimadoPorEscalones, Modo> ||
                  std::is_base_of_v<EquipoElectricoGranTerciarioEstimadoPorCurva, Modo>)
      return consumoCargaParcial(*this);
    else
      return Modo::consumo();
  }
};

using VentiladorConocido = EquipoAuxiliar<Ventilador, EquipoElectricoGranTerciarioConocido>;
using VentiladorEstimado = EquipoAuxiliar<Ventilador, EquipoElectricoGranTerciarioEstimado>;
using VentiladorEstimadoPorEscalones = EquipoAuxiliar<Ventilador, EquipoElectricoGranTerciarioEstimadoPorEscalones>;
using VentiladorEstimadoPorCurva = EquipoAuxiliar<Ventilador, EquipoElectricoGranTerciarioEstimadoPorCurva>;
using BombaConocida = EquipoAuxiliar<Bomba, EquipoElectricoGranTerciarioConocido>;
using BombaEstimada = EquipoAuxiliar<Bomba, EquipoElectricoGranTerciarioEstimado>;
using BombaEstimadaPorEscalones = EquipoAuxiliar<Bomba, EquipoElectricoGranTerciarioEstimadoPorEscalones>;
using BombaEstimadaPorCurva = EquipoAuxiliar<Bomba, EquipoElectricoGranTerciarioEstimadoPorCurva>;
using TorreRefrigeracionConocida = EquipoAuxiliar<TorreRefrigeracion, EquipoElectricoGranTerciarioConocido>;
using TorreRefrigeracionEstimada = EquipoAuxiliar<TorreRefrigeracion, EquipoElectricoGranTerciarioEstimado>;
using TorreRefrigeracionEstimadaPorEscalones =
    EquipoAuxiliar<TorreRefrigeracion, EquipoElectricoGranTerciarioEstimadoPorEscalones>;
using TorreRefrigeracionEstimadaPorCurva =
    EquipoAuxiliar<TorreRefrigeracion, EquipoElectricoGranTerciarioEstimadoPorCurva>;

// The descriptors of the twelve classes are made from one table per kind (equiposGranTerciario.cpp).

}  // namespace interfazTesk
