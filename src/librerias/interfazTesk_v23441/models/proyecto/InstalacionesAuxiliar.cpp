/*
 * Selects and sums the installations of an owner, which is either a project or an installations
 * measure. Records are recognised by class name and read through named values, so no installation
 * class has to be included here. The service query is the base: the thermal list joins its groups,
 * and the area sums run over that list.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"

#include <array>
#include <string_view>

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& InstalacionesAuxiliar::clase() {
  static const Clase c(Clase::Tipo<InstalacionesAuxiliar>{}, "InstalacionesAuxiliar", {&Model::clase()}, nullptr);
  return c;
}

namespace {

bool esDeClase(const Model& m, std::string_view nombre) {
  // The linearization includes base classes, so a derived class matches its base's name.
  for (const Clase* c : m.claseModelo().linearizacion())
    if (c->nombre() == nombre) return true;
  return false;
}

// A new kind of generator must be named here or derive from one named here; otherwise the service
// queries skip it.
constexpr std::array<std::string_view, 11> kGeneradores{
    "CalderaConocida",         "CalderaEstimada",          "CalderaEstimadaPorCurva",      "BombaDeCalorConocida",
    "BombaDeCalorEstimada",    "BombaDeCalorEstimadaPorCurva", "EfectoJouleConocida",      "EfectoJouleEstimada",
    "CalderaElectricaConocida", "CalderaElectricaEstimada", "EquipoRendimientoConstante",
};

bool esGenerador(const Model& m) {
  for (const std::string_view g : kGeneradores)
    if (esDeClase(m, g)) return true;
  return false;
}

}  // namespace

namespace consultasInstalaciones {

Lista deClase(const Model& dueno, std::string_view nombreClase) {
  Lista r;
  for (const auto& i : dueno.inversos("instalaciones"))
    if (esDeClase(*i, nombreClase)) r.push_back(i);
  return r;
}

Lista getInstalacionesSgServicio(const Model& dueno, bool acs, bool cal, bool ref) {
  const bool esProyecto = esDeClase(dueno, "Proyecto");
  const bool esMedida = esDeClase(dueno, "MedidaMejoraInstalaciones");
  Lista r;
  for (const auto& i : dueno.inversos("instalaciones")) {
    if (!esGenerador(*i)) continue;
    // All three flags must match, so a generator serving ACS and heating is absent from the
    // ACS-only group. This keeps the groups disjoint.
    if (!(i->valor("servicioACS") == Valor(acs)) || !(i->valor("servicioCal") == Valor(cal)) ||
        !(i->valor("servicioRef") == Valor(ref)))
      continue;
    const bool conProyecto = !i->valor("proyecto").esNada();
    const bool conMedida = !i->valor("medida").esNada();
    if ((esProyecto && conProyecto && !conMedida) || (!esProyecto && esMedida && conMedida)) r.push_back(i);
  }
  return r;
}

Lista instalacionesTermicas(const Model& dueno) {
  Lista r;
  // Two combinations are not listed: ACS with cooling but no heating, and no service at all. Such
  // generators do not appear in the result.
  for (const auto& servicios : {std::array{true, false, false}, std::array{false, true, false},
                                std::array{false, false, true}, std::array{false, true, true},
                                std::array{true, true, false}, std::array{true, true, true}}) {
    const Lista grupo = getInstalacionesSgServicio(dueno, servicios[0], servicios[1], servicios[2]);
    r.insert(r.end(), grupo.begin(), grupo.end());
  }
  return r;
}

// Only the generators serving the service count.
double supCal(const Model& dueno) {
  // As the groups are disjoint, each generator adds its area once: 100 m² heating only plus 50 m²
  // heating and cooling give 150.
  double s = 0.0;
  for (const auto& i : instalacionesTermicas(dueno))
    if (i->valor("servicioCal").verdad()) s += i->valor("supCal").numero();
  return s;
}

double supRef(const Model& dueno) {
  double s = 0.0;
  for (const auto& i : instalacionesTermicas(dueno))
    if (i->valor("servicioRef").verdad()) s += i->valor("supRef").numero();
  return s;
}

}  // namespace consultasInstalaciones

}  // namespace interfazTesk
