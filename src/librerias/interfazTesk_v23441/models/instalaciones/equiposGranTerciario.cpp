#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"

#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "tesk/Calculos/listadosWeb.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;
namespace listados = tesk::Calculos::listadosWeb;

const TipoEquipoElectrico& tipoVentilador() {
  static const TipoEquipoElectrico t{"Ventilador",
                                     "ventiladores",
                                     20,
                                     "Ventilador de caudal constante",
                                     &listados::listadoOpcionesVentiladores,
                                     "listadoOpcionesVentiladores",
                                     &listados::listadoOpcionesServicioVentiladores,
                                     "listadoOpcionesServicioVentiladores"};
  return t;
}

const TipoEquipoElectrico& tipoBomba() {
  static const TipoEquipoElectrico t{"Bomba",
                                     "bombas",
                                     20,
                                     "Bomba de caudal constante",
                                     &listados::listadoOpcionesBombas,
                                     "listadoOpcionesBombas",
                                     &listados::listadoOpcionesServicioBombas,
                                     "listadoOpcionesServicioBombas"};
  return t;
}

const TipoEquipoElectrico& tipoTorreRefrigeracion() {
  static const TipoEquipoElectrico t{"TorreRefrigeracion",
                                     "torresRefrigeracion",
                                     14,
                                     "Torre de refrigeración: 1 velocidad",
                                     &listados::listadoOpcionesTorreDeRefrigeracion,
                                     "listadoOpcionesTorreDeRefrigeracion",
                                     nullptr,
                                     nullptr};
  return t;
}

namespace {

using E = EquipoElectricoGranTerciario;

// The kind's descriptor: its registry, `tipo` from the host's kind list, `servicio` from its service
// list (towers: optional, no choices).
Clase::Configuracion configuracionTipo(const TipoEquipoElectrico& t) {
  return [&t](Clase& c) {
    c.registroPropio().campo("tipo", &E::tipo,
                             ChoiceField().required().choices(opcionesDelHost(t.listaTipos())).verbose_name("Tipo"));
    if (t.listaServicios)
      c.campo("servicio", &E::servicio,
              ChoiceField().required().choices(opcionesDelHost(t.listaServicios())).verbose_name("Servicio cubierto"));
    else
      c.campo("servicio", &E::servicio, ChoiceField().required(false).choices({}).verbose_name("Servicio cubierto"));
  };
}

// A mode class's descriptor: its registry and, for the estimated modes, its one `tipo`.
Clase::Configuracion configuracionModo(const char* etiquetaTipo = nullptr, const char* tipoUnico = nullptr) {
  return [=](Clase& c) {
    c.registroPropio();
    if (tipoUnico)
      c.campo("tipo", &E::tipo, ChoiceField().required().choices({Valor(tipoUnico)}).verbose_name(etiquetaTipo));
  };
}

// The towers' hook of the no-demand flag.
template <class T>
Clase::Configuracion configuracionTorre(const char* etiquetaTipo, const char* tipoUnico) {
  return [=](Clase& c) {
    configuracionModo(etiquetaTipo, tipoUnico)(c);
    c.validador("funcionaCuandoNoHayDemanda", &T::validador_funcionaCuandoNoHayDemanda);
  };
}

}  // namespace

const Clase& claseVentilador() {
  static const Clase c("Ventilador", {&E::clase()}, configuracionTipo(tipoVentilador()));
  return c;
}

const Clase& claseBomba() {
  static const Clase c("Bomba", {&E::clase()}, configuracionTipo(tipoBomba()));
  return c;
}

const Clase& claseTorreRefrigeracion() {
  static const Clase c("TorreRefrigeracion", {&E::clase()}, configuracionTipo(tipoTorreRefrigeracion()));
  return c;
}

// --- Fans ------------------------------------------------------------------------------------------

template <>
const Clase& VentiladorConocido::clase() {
  static const Clase c(Clase::Tipo<VentiladorConocido>{}, "VentiladorConocido",
                       {&claseVentilador(), &EquipoElectricoGranTerciarioConocido::clase()}, configuracionModo());
  return c;
}

template <>
const Clase& VentiladorEstimado::clase() {
  static const Clase c(Clase::Tipo<VentiladorEstimado>{}, "VentiladorEstimado",
                       {&claseVentilador(), &EquipoElectricoGranTerciarioEstimado::clase()},
                       configuracionModo("Tipo de ventilador", "Ventilador de caudal constante"));
  return c;
}

template <>
const Clase& VentiladorEstimadoPorEscalones::clase() {
  static const Clase c(Clase::Tipo<VentiladorEstimadoPorEscalones>{}, "VentiladorEstimadoPorEscalones",
                       {&VentiladorEstimado::clase(), &EquipoElectricoGranTerciarioEstimadoPorEscalones::clase()},
                       configuracionModo("Tipo de ventilador", "Ventilador de varias velocidades"));
  return c;
}

template <>
const Clase& VentiladorEstimadoPorCurva::clase() {
  static const Clase c(Clase::Tipo<VentiladorEstimadoPorCurva>{}, "VentiladorEstimadoPorCurva",
                       {&VentiladorEstimado::clase(), &EquipoElectricoGranTerciarioEstimadoPorCurva::clase()},
                       configuracionModo("Tipo de ventilador", "Ventilador de varias velocidades"));
  return c;
}

// --- Pumps -----------------------------------------------------------------------------------------

template <>
const Clase& BombaConocida::clase() {
  static const Clase c(Clase::Tipo<BombaConocida>{}, "BombaConocida",
                       {&claseBomba(), &EquipoElectricoGranTerciarioConocido::clase()}, configuracionModo());
  return c;
}

template <>
const Clase& BombaEstimada::clase() {
  static const Clase c(Clase::Tipo<BombaEstimada>{}, "BombaEstimada",
                       {&claseBomba(), &EquipoElectricoGranTerciarioEstimado::clase()},
                       configuracionModo("Tipo de la bomba", "Bomba de caudal constante"));
  return c;
}

template <>
const Clase& BombaEstimadaPorEscalones::clase() {
  static const Clase c(Clase::Tipo<BombaEstimadaPorEscalones>{}, "BombaEstimadaPorEscalones",
                       {&BombaEstimada::clase(), &EquipoElectricoGranTerciarioEstimadoPorEscalones::clase()},
                       configuracionModo("Tipo de bomba", "Bomba de varias velocidades"));
  return c;
}

template <>
const Clase& BombaEstimadaPorCurva::clase() {
  static const Clase c(Clase::Tipo<BombaEstimadaPorCurva>{}, "BombaEstimadaPorCurva",
                       {&BombaEstimada::clase(), &EquipoElectricoGranTerciarioEstimadoPorCurva::clase()},
                       configuracionModo("Tipo de bomba", "Bomba de varias velocidades"));
  return c;
}

// --- Cooling towers --------------------------------------------------------------------------------

template <>
const Clase& TorreRefrigeracionConocida::clase() {
  static const Clase c(Clase::Tipo<TorreRefrigeracionConocida>{}, "TorreRefrigeracionConocida",
                       {&claseTorreRefrigeracion(), &EquipoElectricoGranTerciarioConocido::clase()},
                       configuracionModo());
  return c;
}

template <>
const Clase& TorreRefrigeracionEstimada::clase() {
  static const Clase c(Clase::Tipo<TorreRefrigeracionEstimada>{}, "TorreRefrigeracionEstimada",
                       {&claseTorreRefrigeracion(), &EquipoElectricoGranTerciarioEstimado::clase()},
                       configuracionTorre<TorreRefrigeracionEstimada>("Tipo de la torre de refrigeración",
                                                                      "Torre de refrigeración: 1 velocidad"));
  return c;
}

template <>
const Clase& TorreRefrigeracionEstimadaPorEscalones::clase() {
  static const Clase c(
      Clase::Tipo<TorreRefrigeracionEstimadaPorEscalones>{}, "TorreRefrigeracionEstimadaPorEscalones",
      {&TorreRefrigeracionEstimada::clase(), &EquipoElectricoGranTerciarioEstimadoPorEscalones::clase()},
      configuracionTorre<TorreRefrigeracionEstimadaPorEscalones>("Tipo de torre de Refrigeración",
                                                                 "Torre de refrigeración: velocidad variable"));
  return c;
}

template <>
const Clase& TorreRefrigeracionEstimadaPorCurva::clase() {
  static const Clase c(
      Clase::Tipo<TorreRefrigeracionEstimadaPorCurva>{}, "TorreRefrigeracionEstimadaPorCurva",
      {&TorreRefrigeracionEstimada::clase(), &EquipoElectricoGranTerciarioEstimadoPorCurva::clase()},
      configuracionTorre<TorreRefrigeracionEstimadaPorCurva>("Tipo de torre de refrigeración",
                                                             "Torre de refrigeración: velocidad variable"));
  return c;
}

}  // namespace interfazTesk
