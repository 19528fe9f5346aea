/*
 * Gives an installations measure its own copies of the base project's installations, removes those
 * that a new one replaces, and tells what changed. The copies let the measure be edited while the
 * project keeps its originals. Each comparison reads the same groups of installations on the
 * project and on the measure and hands both lists to cambiosDeInstalaciones. The yes/no questions
 * are built on those comparisons, except lighting, which compares installed power. Nothing is
 * cached, so an answer reflects the state at the time of the call.
 */
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/copiaInstalacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;
using consultasInstalaciones::Lista;

// The measure must already be held by a shared_ptr, as shared_from_this requires, and belong to a
// set with a project. Copies from an earlier call are not looked for, so this is meant to run once
// on a measure.
void MedidaMejoraInstalaciones::cargarInstalacionesOriginales() {
  const auto proyecto = proyectoDeMedida(*this);
  if (!proyecto->tieneInstalaciones()) return;
  const Valor yo(shared_from_this());
  for (const auto& instalacion : proyecto->inversos<Instalacion>("instalaciones")) {
    // An installation with a measure belongs to that measure and not to the building as it stands,
    // so it is not copied.
    if (instalacion->medida) continue;
    // The copy changes owner: its project is cleared and its measure set to this one, which puts
    // it on the measure's side of the comparisons.
    copiaDeInstalacion(*instalacion, {{"proyecto", Valor()}, {"medida", yo}});
  }
}

void MedidaMejoraInstalaciones::eliminaTodasLasInstalacionesQueCubrenLosServicios(bool servicioACS, bool servicioCal,
                                                                                 bool servicioRef) {
  // The generators are gathered first, so deleting does not disturb the list being walked, and the
  // shared pointers keep the deleted ones alive for the second loop. Installations that are not
  // EquipoGeneracion are left alone.
  std::vector<std::shared_ptr<EquipoGeneracion>> generadores;
  for (const auto& instalacion : inversos<Model>("instalaciones"))
    if (auto g = std::dynamic_pointer_cast<EquipoGeneracion>(instalacion)) generadores.push_back(std::move(g));

  // True only when all three services match exactly, so a generator that gives one service more
  // than asked does not match.
  const auto sirve = [](const EquipoGeneracion& g, bool acs, bool cal, bool ref) {
    return g.servicioACS.verdad() == acs && g.servicioCal.verdad() == cal && g.servicioRef.verdad() == ref;
  };
  for (const auto& g : generadores) {
    // A generator goes if it serves exactly the services given, or just one of them. For ACS and
    // Cal, those with ACS alone, Cal alone or both are deleted, while one with ACS, Cal and Ref
    // stays and only loses its areas below.
    const bool sale = sirve(*g, servicioACS, servicioCal, servicioRef) || (servicioACS && sirve(*g, true, false, false)) ||
                      (servicioCal && sirve(*g, false, true, false)) || (servicioRef && sirve(*g, false, false, true));
    if (sale) g->delete_();
  }
  // A generator that stays no longer covers the services given: in the case of ACS and Cal, one
  // serving all three ends with supACS and supCal at 0 and keeps its supRef.
  for (const auto& g : generadores) {
    if (servicioACS && g->servicioACS.verdad()) g->supACS = 0.0;
    if (servicioCal && g->servicioCal.verdad()) g->supCal = 0.0;
    if (servicioRef && g->servicioRef.verdad()) g->supRef = 0.0;
  }
}

namespace {

using Grupo = Lista (*)(const Model&);

// The flags go in the order ACS, Cal, Ref. These readers take a Model so that one function pointer
// can be applied to the project and to the measure alike.
Lista soloACS(const Model& d) { return consultasInstalaciones::getInstalacionesSgServicio(d, true, false, false); }
Lista soloCal(const Model& d) { return consultasInstalaciones::getInstalacionesSgServicio(d, false, true, false); }
Lista soloRef(const Model& d) { return consultasInstalaciones::getInstalacionesSgServicio(d, false, false, true); }
Lista clima(const Model& d) { return consultasInstalaciones::getInstalacionesSgServicio(d, false, true, true); }
Lista mixto2(const Model& d) { return consultasInstalaciones::getInstalacionesSgServicio(d, true, true, false); }
Lista mixto3(const Model& d) { return consultasInstalaciones::getInstalacionesSgServicio(d, true, true, true); }
Lista listaVentiladores(const Model& d) { return consultasInstalaciones::deClase(d, "Ventilador"); }
Lista listaBombas(const Model& d) { return consultasInstalaciones::deClase(d, "Bomba"); }
Lista torres(const Model& d) { return consultasInstalaciones::deClase(d, "TorreRefrigeracion"); }
Lista contribuciones(const Model& d) { return consultasInstalaciones::deClase(d, "ContribucionEnergetica"); }

// The groups read on the base project, then on the measure, each side in the groups' order.
ParCambios cambios(const MedidaMejoraInstalaciones& medida, std::initializer_list<Grupo> grupos) {
  // The base list has to go first in the call below and the measure's own second; swapping them
  // would turn what was removed into what was added.
  const auto proyecto = proyectoDeMedida(medida);
  Lista base, propias;
  for (const Grupo g : grupos) {
    auto lista = g(*proyecto);
    base.insert(base.end(), lista.begin(), lista.end());
  }
  for (const Grupo g : grupos) {
    auto lista = g(medida);
    propias.insert(propias.end(), lista.begin(), lista.end());
  }
  return cambiosDeInstalaciones(base, propias);
}

}  // namespace

ParCambios MedidaMejoraInstalaciones::get_cambios_medida_SoloACS_SoloCal_Mixto2() const {
  // mixto3 is read here as well, although the method's name leaves it out. The same installations
  // are also compared by get_cambios_medida_Mixto3, so adding up the two results would count them
  // twice.
  return cambios(*this, {soloACS, soloCal, mixto2, mixto3});
}
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_SoloRef() const { return cambios(*this, {soloRef}); }
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_Clima() const { return cambios(*this, {clima}); }
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_Mixto3() const { return cambios(*this, {mixto3}); }
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_ventiladores() const { return cambios(*this, {listaVentiladores}); }
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_bombas() const { return cambios(*this, {listaBombas}); }
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_torresRefrigeracion() const {
  return cambios(*this, {torres});
}
ParCambios MedidaMejoraInstalaciones::get_cambios_medida_ContribucionesEnergeticas() const {
  return cambios(*this, {contribuciones});
}

// This and the similar questions below look at listadoEquipos_CM alone: when it is empty the
// answer is no, whatever the pair's other list holds.
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_soloACS_soloCal_mixto2() const {
  return !get_cambios_medida_SoloACS_SoloCal_Mixto2().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_refrigeracion() const {
  return !get_cambios_medida_SoloRef().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_clima() const {
  return !get_cambios_medida_Clima().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_mixto3() const {
  return !get_cambios_medida_Mixto3().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_ventiladores() const {
  return !get_cambios_medida_ventiladores().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_bombas() const {
  return !get_cambios_medida_bombas().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_torresRefrigeracion() const {
  return !get_cambios_medida_torresRefrigeracion().listadoEquipos_CM.empty();
}
bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_contribucionesEnergeticas() const {
  return !get_cambios_medida_ContribucionesEnergeticas().listadoEquipos_CM.empty();
}

bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_iluminacion() const {
  // This call comes first because it refuses a measure without a set, before conjunto is
  // dereferenced below. The powers are compared without a tolerance, and a rise counts as much as
  // a drop.
  const auto proyecto = proyectoDeMedida(*this);
  return proyecto->potenciaInstaladaIluminacion() != conjunto->potenciaInstaladaIluminacion();
}

bool MedidaMejoraInstalaciones::hay_cambios_instalaciones_SolarTermicaACS() const {
  return hayContribucionSolarTermicaACS(get_cambios_medida_ContribucionesEnergeticas().listadoEquipos_CM);
}

bool MedidaMejoraInstalaciones::hay_cambio_caldera_por_BdC() const {
  // The two lists are bound by position, so the order of the members in ParCambios matters here.
  // The clima group is not part of this comparison.
  const auto [quitadas, anadidas] = get_cambios_medida_SoloACS_SoloCal_Mixto2();
  const auto de = [](const std::vector<std::shared_ptr<Instalacion>>& lista, bool (*esDeClase)(std::string_view)) {
    return std::any_of(lista.begin(), lista.end(), [&](const auto& i) { return esDeClase(i->nombreClase()); });
  };
  const bool caldera = de(quitadas, esClaseCaldera);
  const bool bomba = de(anadidas, esClaseBombaDeCalor);
  // Both are needed: a boiler removed and a heat pump added. A heat pump added beside a boiler
  // that stays gives false. The two are not matched by service or by size.
  return caldera && bomba;
}

bool MedidaMejoraInstalaciones::hay_cambios_instalacionesTermicas_o_iluminacion() const {
  // The evaluation stops at the first change found. Changes in energy contributions are not asked
  // about here, nor in the wider question below, so callers who need them must ask separately.
  return hay_cambios_instalaciones_iluminacion() || hay_cambios_instalaciones_soloACS_soloCal_mixto2() ||
         hay_cambios_instalaciones_refrigeracion() || hay_cambios_instalaciones_clima() ||
         hay_cambios_instalaciones_mixto3();
}

bool MedidaMejoraInstalaciones::hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario() const {
  return hay_cambios_instalacionesTermicas_o_iluminacion() || hay_cambios_instalaciones_ventiladores() ||
         hay_cambios_instalaciones_bombas() || hay_cambios_instalaciones_torresRefrigeracion();
}

}  // namespace interfazTesk
