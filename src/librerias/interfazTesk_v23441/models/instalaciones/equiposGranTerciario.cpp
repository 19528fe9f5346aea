/*
 * Builds the class descriptors of fans, pumps and cooling towers from tables. A
 * TipoEquipoElectrico holds each kind's texts, row size and host lists, and the kind's Clase takes
 * its choices of type and service from it. Familia adds the names and the single type of the four
 * definition modes, and EquipoAuxiliar::clase() joins a table row with two base descriptors. The
 * descriptors are function-local statics, so each one builds the bases it needs on first use and
 * no start-up order has to be arranged.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"

#include <array>
#include <cstddef>

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;
namespace listados = tesk::Calculos::listadosWeb;

// One object for the whole run. Other code compares its address to recognise a fan, so pass it by
// reference or pointer and do not copy it.
const TipoEquipoElectrico& tipoVentilador() {
  static const TipoEquipoElectrico t{"Ventilador",
                                     "ventiladores",
                                     tesk::filas::FilaEquipoElectrico::kPosiciones,
                                     "Ventilador de caudal constante",
                                     &listados::listadoOpcionesVentiladores,
                                     &listados::listadoOpcionesServicioVentiladores};
  return t;
}

const TipoEquipoElectrico& tipoBomba() {
  static const TipoEquipoElectrico t{"Bomba",
                                     "bombas",
                                     tesk::filas::FilaEquipoElectrico::kPosiciones,
                                     "Bomba de caudal constante",
                                     &listados::listadoOpcionesBombas,
                                     &listados::listadoOpcionesServicioBombas};
  return t;
}

// Towers have their own row layout, and their null service list makes configuracionTipo declare a
// service without choices.
const TipoEquipoElectrico& tipoTorreRefrigeracion() {
  static const TipoEquipoElectrico t{"TorreRefrigeracion",
                                     "torresRefrigeracion",
                                     tesk::filas::FilaTorreRefrigeracion::kPosiciones,
                                     "Torre de refrigeración: 1 velocidad",
                                     &listados::listadoOpcionesTorreDeRefrigeracion,
                                     nullptr};
  return t;
}

namespace {

using Equipo = EquipoElectricoGranTerciario;

// The kind's descriptor: its registry, `tipo` from the host's kind list, `servicio` from its service
// list (towers: optional, no choices).
Clase::Configuracion configuracionTipo(const TipoEquipoElectrico& t) {
  // Capturing `t` by reference is sound because the descriptors passed in are the static objects
  // above, which outlive the call.
  return [&t](Clase& c) {
    c.registroPropio().campo("tipo", &Equipo::tipo,
                             ChoiceField().required().choices(opcionesDelHost(t.listaTipos())).verbose_name("Tipo"));
    // A kind with a service list must choose from it; towers still declare the field, but it may
    // stay unset.
    if (t.listaServicios)
      c.campo("servicio", &Equipo::servicio,
              ChoiceField().required().choices(opcionesDelHost(t.listaServicios())).verbose_name("Servicio cubierto"));
    else
      c.campo("servicio", &Equipo::servicio, ChoiceField().required(false).choices({}).verbose_name("Servicio cubierto"));
  };
}

// A mode class's descriptor: its registry and, for the estimated modes, its one `tipo`.
Clase::Configuracion configuracionModo(const char* etiquetaTipo = nullptr, const char* tipoUnico = nullptr) {
  // Captured by value, since the returned function runs after this call has ended and its
  // parameters are gone.
  return [=](Clase& c) {
    c.registroPropio();
    // Without a single type the class declares no `tipo` of its own, and the choice declared by
    // its kind applies.
    if (tipoUnico)
      c.campo("tipo", &Equipo::tipo, ChoiceField().required().choices({Valor(tipoUnico)}).verbose_name(etiquetaTipo));
  };
}

// A kind's four definition modes, in the order known, estimated, by steps, by curve: the class name and,
// for the estimated ones, the label and the one choice of their `tipo`.
struct ModoEquipo {
  const char* clase;
  // Kept per row and not per kind, because the wording changes between modes, as in "Tipo de la
  // bomba" and "Tipo de bomba". Null for the known mode, like `tipoUnico`.
  const char* etiquetaTipo;
  const char* tipoUnico;
};
using ModosEquipo = std::array<ModoEquipo, 4>;

// Position of an equipment mode in ModosEquipo, settled at compile time. Whatever is none of the
// first three counts as the curve mode, so a new mode needs its own branch here and a row in each
// table.
template <class Modo>
constexpr std::size_t indiceModo() {
  if constexpr (std::is_same_v<Modo, EquipoElectricoGranTerciarioConocido>) return 0;
  else if constexpr (std::is_same_v<Modo, EquipoElectricoGranTerciarioEstimado>) return 1;
  else if constexpr (std::is_same_v<Modo, EquipoElectricoGranTerciarioEstimadoPorEscalones>) return 2;
  else return 3;
}

// Each kind: its descriptor and its table of modes. The towers' estimated modes check the no-demand flag.
template <template <class> class Tipo>
struct Familia;

// Rows are picked by indiceModo, so their order must stay known, estimated, steps, curve. The step
// and curve rows share one type text; the class name is what tells them apart.
template <>
struct Familia<Ventilador> {
  static const Clase& clase() { return claseVentilador(); }
  static constexpr bool validaDemanda = false;
  static constexpr ModosEquipo modos{{{"VentiladorConocido", nullptr, nullptr},
                                      {"VentiladorEstimado", comun::_N("Tipo de ventilador"), "Ventilador de caudal constante"},
                                      {"VentiladorEstimadoPorEscalones", comun::_N("Tipo de ventilador"),
                                       "Ventilador de varias velocidades"},
                                      {"VentiladorEstimadoPorCurva", comun::_N("Tipo de ventilador"),
                                       "Ventilador de varias velocidades"}}};
};

template <>
struct Familia<Bomba> {
  static const Clase& clase() { return claseBomba(); }
  static constexpr bool validaDemanda = false;
  static constexpr ModosEquipo modos{{{"BombaConocida", nullptr, nullptr},
                                      {"BombaEstimada", comun::_N("Tipo de la bomba"), "Bomba de caudal constante"},
                                      {"BombaEstimadaPorEscalones", comun::_N("Tipo de bomba"), "Bomba de varias velocidades"},
                                      {"BombaEstimadaPorCurva", comun::_N("Tipo de bomba"), "Bomba de varias velocidades"}}};
};

template <>
struct Familia<TorreRefrigeracion> {
  static const Clase& clase() { return claseTorreRefrigeracion(); }
  // Makes EquipoAuxiliar::clase() register the no-demand validator for the three estimated tower
  // modes; the known one goes without it.
  static constexpr bool validaDemanda = true;
  static constexpr ModosEquipo modos{
      {{"TorreRefrigeracionConocida", nullptr, nullptr},
       {"TorreRefrigeracionEstimada", comun::_N("Tipo de la torre de refrigeración"), "Torre de refrigeración: 1 velocidad"},
       {"TorreRefrigeracionEstimadaPorEscalones", comun::_N("Tipo de torre de Refrigeración"),
        "Torre de refrigeración: velocidad variable"},
       {"TorreRefrigeracionEstimadaPorCurva", comun::_N("Tipo de torre de refrigeración"),
        "Torre de refrigeración: velocidad variable"}}};
};

}  // namespace

// A kind is a template without a single C++ type, so its Clase is made without the Clase::Tipo tag
// that the concrete units pass.
const Clase& claseVentilador() {
  static const Clase c("Ventilador", {&Equipo::clase()}, configuracionTipo(tipoVentilador()));
  return c;
}

const Clase& claseBomba() {
  static const Clase c("Bomba", {&Equipo::clase()}, configuracionTipo(tipoBomba()));
  return c;
}

const Clase& claseTorreRefrigeracion() {
  static const Clase c("TorreRefrigeracion", {&Equipo::clase()}, configuracionTipo(tipoTorreRefrigeracion()));
  return c;
}

// The first base of a unit: the known and estimated modes derive from the kind, the step and curve
// modes from the kind's estimated class.
template <template <class> class Tipo, class Modo>
const Clase& primeraBase() {
  // VentiladorEstimadoPorCurva thus gets VentiladorEstimado as first base, which in turn has
  // Ventilador. This parentage exists between descriptors only: the C++ curve class does not
  // derive from the estimated one.
  if constexpr (indiceModo<Modo>() < 2)
    return Familia<Tipo>::clase();
  else
    return EquipoAuxiliar<Tipo, EquipoElectricoGranTerciarioEstimado>::clase();
}

// A unit's descriptor from its kind's table.
template <template <class> class Tipo, class Modo>
const Clase& EquipoAuxiliar<Tipo, Modo>::clase() {
  static constexpr std::size_t i = indiceModo<Modo>();
  static constexpr const ModoEquipo& modo = Familia<Tipo>::modos[i];
  // The base from the kind's side goes before the equipment mode, matching the lookup order of the
  // C++ mixins. Taking the reference to a step or curve unit's first base builds the estimated
  // descriptor first; that one leads to the kind, so the chain ends.
  static const Clase c(Clase::Tipo<EquipoAuxiliar>{}, modo.clase, {&primeraBase<Tipo, Modo>(), &Modo::clase()},
                       [](Clase& c) {
                         configuracionModo(modo.etiquetaTipo, modo.tipoUnico)(c);
                         // Index 0 is the known mode. `if constexpr` also keeps the validator's
                         // name from being compiled for fans and pumps, whose templates do not
                         // declare it.
                         if constexpr (Familia<Tipo>::validaDemanda && i > 0)
                           c.validador("funcionaCuandoNoHayDemanda",
                                       &EquipoAuxiliar::validador_funcionaCuandoNoHayDemanda);
                       });
  return c;
}

// The definition of clase() is visible in this source file only, so these explicit instantiations
// are what other files link to. A new combination of kind and mode needs its own line.
template const Clase& VentiladorConocido::clase();
template const Clase& VentiladorEstimado::clase();
template const Clase& VentiladorEstimadoPorEscalones::clase();
template const Clase& VentiladorEstimadoPorCurva::clase();
template const Clase& BombaConocida::clase();
template const Clase& BombaEstimada::clase();
template const Clase& BombaEstimadaPorEscalones::clase();
template const Clase& BombaEstimadaPorCurva::clase();
template const Clase& TorreRefrigeracionConocida::clase();
template const Clase& TorreRefrigeracionEstimada::clase();
template const Clase& TorreRefrigeracionEstimadaPorEscalones::clase();
template const Clase& TorreRefrigeracionEstimadaPorCurva::clase();

}  // namespace interfazTesk
