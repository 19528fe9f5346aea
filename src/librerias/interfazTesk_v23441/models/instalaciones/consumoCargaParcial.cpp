// Part-load consumption of the step and curve fans, pumps and cooling towers: the seasonal mean power
// under the project's characteristic load distribution, times the hours with demand, plus (fans and
// pumps) the hours the unit keeps running without demand.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Instalaciones/equipos.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
namespace equipos = tesk::Instalaciones::equipos;

namespace {

// Midpoints of ten equal load bands: 0.05 for loads from 0 to 0.1, 0.95 for 0.9 to 1. None is
// zero, which the division by load in consumoCargaParcial needs.
constexpr std::array<double, 10> kFcpSistema{0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};

// The energy shares E0 … E9 of the unit's season.
std::array<double, 10> repartoEnergia(const EquipoElectricoGranTerciarioEstimado& equipo, const Proyecto& proyecto,
                                      const Valor& uso) {
  const Valor& zona = camposDe(proyecto).HE1;
  // Each kind descriptor is a single static object, so its address identifies the kind.
  const bool torre = &equipo.tipoRequerido() == &tipoTorreRefrigeracion();
  const auto& servicios = serviciosInstalacionesTesk();
  Valor perfil;
  // Towers take the cooling profile whatever `servicio` holds; fans and pumps choose by that
  // field.
  if (!torre && equipo.servicio == Valor("Calefacción")) {
    perfil = servicios.PerfilDemandaCalefaccion(zona, uso);
  } else if (torre || equipo.servicio == Valor("Refrigeración")) {
    perfil = servicios.PerfilDemandaRefrigeracion(zona, uso);
  } else {
    // After weighting, the 0.95 band gets weight 1 and the rest 0, so the mean power is
    // potFCP(0.95).
    return {0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0};  // all the demand in the top band
  }
  // A longer profile is accepted, but only its first ten values count.
  if (!perfil.esSecuencia() || perfil.tamano() < 10)
    throw ErrorComplemento(equipo.descripcion() + ": el perfil de demanda de la zona " + comun::valorMostrado(zona) +
                           " y el uso " + comun::valorMostrado(uso) + " no tiene diez valores: " + comun::valorMostrado(perfil));
  std::array<double, 10> e{};
  for (std::size_t k = 0; k < 10; ++k) {
    const Valor& v = perfil.elementos()[k];
    if (!v.esNumero()) throw ErrorComplemento(equipo.descripcion() + ": el perfil de demanda no es numérico: " + comun::valorMostrado(perfil));
    e[k] = v.numero();
  }
  return e;
}

// Handles step and curve units only: for any other class the reference cast below throws
// std::bad_cast.
std::shared_ptr<equipos::ModeloEquipo> modelo(const EquipoElectricoGranTerciarioEstimado& equipo) {
  const TipoEquipoElectrico* tipo = &equipo.tipoRequerido();
  if (const auto* p = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&equipo)) {
    const auto m = tipo == &tipoVentilador() ? equipos::ventiladorCaudalVariable2()
                   : tipo == &tipoBomba()    ? equipos::bombaCaudalVariable2()
                                             : equipos::TorreRefrigeracionVelocidadVariable2();
    // Emptied first, so that the list ends up with exactly the ten fractions pushed below.
    m->escalonesPotencia.clear();
    const Valor escalones = p->arrayFraccionPotenciaEscalones();
    for (int k = 0; k < 10; ++k) {
      // Step k is entered at the upper end of its band: k = 0 gives 0.1 and k = 9 gives 1.0.
      m->fcp.push_back(k / 10.0 + 0.1);
      m->escalonesPotencia.push_back(valorFlotante(escalones.elementos()[static_cast<std::size_t>(k)]));
    }
    return m;
  }
  const auto& c = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva&>(equipo);
  const auto m = tipo == &tipoVentilador() ? equipos::ventiladorCaudalVariable()
                 : tipo == &tipoBomba()    ? equipos::bombaCaudalVariable()
                                           : equipos::TorreRefrigeracionVelocidadVariable();
  m->c1 = numeroDeCampo(equipo, c.c1, "c1");
  m->c2 = numeroDeCampo(equipo, c.c2, "c2");
  m->c3 = numeroDeCampo(equipo, c.c3, "c3");
  m->c4 = numeroDeCampo(equipo, c.c4, "c4");
  return m;
}

}  // namespace

// Energy shares become shares of running time, these weight the power at each load, and the mean
// is multiplied by the hours. The unit must belong to a project, whose zone and use select the
// demand profile.
double consumoCargaParcial(const EquipoElectricoGranTerciarioEstimado& equipo) {
  const auto proyecto = equipo.padre();
  const auto campos = camposDe(*proyecto);
  // In a residential project the programme's own text serves as the use; otherwise the use profile
  // does.
  const Valor uso = campos.programa == Valor("Residencial") ? Valor("Residencial") : campos.perfilDeUso;
  const auto e = repartoEnergia(equipo, *proyecto, uso);

  std::array<double, 10> aux{};
  double total = 0.0;
  for (std::size_t k = 0; k < 10; ++k) {
    // Energy divided by load is proportional to time: a share of 0.1 weighs 2 at load 0.05 but
    // about 0.105 at load 0.95. Dividing by `total` later makes the weights add up to 1.
    aux[k] = e[k] / kFcpSistema[k];
    total += aux[k];
  }
  // Written as a negated comparison so that NaN is refused too; a zero total would turn the
  // weights into 0/0.
  if (!(total > 0.0) || !std::isfinite(total))
    throw ErrorComplemento(equipo.descripcion() + ": el perfil de demanda de la zona " + comun::valorMostrado(campos.HE1) +
                           " y el uso " + comun::valorMostrado(uso) + " no reparte ninguna demanda entre los escalones de carga");

  const auto m = modelo(equipo);
  m->potenciaElectricaNominal = numeroDeCampo(equipo, equipo.potencia, "potencia");
  double potenciaMediaEstacional = 0.0;
  for (std::size_t k = 0; k < 10; ++k) potenciaMediaEstacional += m->potFCP(kFcpSistema[k]) * (aux[k] / total);

  const double horas = numeroDeCampo(equipo, equipo.numeroHorasHayDemanda, "numeroHorasHayDemanda");
  double consumoAnual = potenciaMediaEstacional * horas;
  const bool torre = &equipo.tipoRequerido() == &tipoTorreRefrigeracion();
  // The season length and the no-demand fraction are read only on this path, so a unit that stops
  // without demand does not need them.
  if (!torre && equipo.funcionaCuandoNoHayDemanda.verdad()) {
    double horasAdicionales = numeroDeCampo(equipo, equipo.numeroHorasTemporada, "numeroHorasTemporada") - horas;
    // A season of 3000 h with 2000 h of demand adds 1000 h; one shorter than its demand hours adds
    // none instead of subtracting consumption.
    if (horasAdicionales < 0) horasAdicionales = 0;
    consumoAnual = consumoAnual +
                   horasAdicionales *
                       m->potFCP(numeroDeCampo(equipo, equipo.fraccionPotenciaNoHayDemanda, "fraccionPotenciaNoHayDemanda"));
  }
  // Rounding to one decimal happens once, on the final sum, so the two parts do not gather
  // separate rounding errors.
  return comun::formato::redondear(consumoAnual, 1);
}

}  // namespace interfazTesk
