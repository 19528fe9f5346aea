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
  for (const Clase* c : m.claseModelo().linearizacion())
    if (c->nombre() == nombre) return true;
  return false;
}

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

InstalacionesAuxiliar::Lista InstalacionesAuxiliar::deClase(std::string_view nombreClase) const {
  Lista r;
  for (const auto& i : inversos("instalaciones"))
    if (esDeClase(*i, nombreClase)) r.push_back(i);
  return r;
}

InstalacionesAuxiliar::Lista InstalacionesAuxiliar::getInstalacionesSgServicio(bool acs, bool cal, bool ref) const {
  const bool esProyecto = esDeClase(*this, "Proyecto");
  const bool esMedida = esDeClase(*this, "MedidaMejoraInstalaciones");
  Lista r;
  for (const auto& i : inversos("instalaciones")) {
    if (!esGenerador(*i)) continue;
    if (!(i->valor("servicioACS") == Valor(acs)) || !(i->valor("servicioCal") == Valor(cal)) ||
        !(i->valor("servicioRef") == Valor(ref)))
      continue;
    const bool conProyecto = !i->valor("proyecto").esNada();
    const bool conMedida = !i->valor("medida").esNada();
    if ((esProyecto && conProyecto && !conMedida) || (!esProyecto && esMedida && conMedida)) r.push_back(i);
  }
  return r;
}

InstalacionesAuxiliar::Lista InstalacionesAuxiliar::instalacionesTermicas() const {
  Lista r;
  for (const Lista& grupo : {instalacionesSoloACS(), instalacionesSoloCal(), instalacionesSoloRef(),
                             instalacionesClima(), instalacionesMixto2(), instalacionesMixto3()})
    r.insert(r.end(), grupo.begin(), grupo.end());
  return r;
}

double InstalacionesAuxiliar::supCal() const {
  double s = 0.0;
  for (const auto& i : instalacionesTermicas()) s += i->valor("supCal").numero();
  return s;
}

double InstalacionesAuxiliar::supRef() const {
  double s = 0.0;
  for (const auto& i : instalacionesTermicas()) s += i->valor("supRef").numero();
  return s;
}

}  // namespace interfazTesk
