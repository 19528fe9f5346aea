// Whole-project conversions: estimated and default elements into known ones, and the removal of
// generators by the services they cover.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// The opaque kinds with a known twin, tested by exact kind.
const std::set<std::string, std::less<>>& cerramientosConvertibles() {
  static const std::set<std::string, std::less<>> nombres = {
      "FachadaExteriorDefecto",
      "FachadaExteriorEstimada",
      "CubiertaExteriorDefecto",
      "CubiertaExteriorEstimada",
      "CubiertaTerrenoDefecto",
      "CubiertaTerrenoEstimada",
      "SueloExteriorDefecto",
      "SueloExteriorEstimada",
      "SueloTerrenoDefecto",
      "SueloTerrenoEstimado",
      "ParticionInteriorVerticalDefecto",
      "ParticionInteriorVerticalEstimada",
      "ParticionHorizontalSuperiorDefecto",
      "ParticionHorizontalSuperiorEstimada",
      "ParticionHorizontalInferiorDefecto",
      "ParticionHorizontalInferiorEstimada",
  };
  return nombres;
}

}  // namespace

// Both walks go backwards over the count taken first, reading the list again at each position: a
// conversion removes the item and appends its replacement, so each original item is visited once.
void Proyecto::convertirACerramientosConocidos() {
  const std::size_t huecos = inversos("huecos").size();
  for (std::size_t i = huecos; i-- > 0;) {
    const auto lista = inversos<Hueco>("huecos");
    const std::string clase = lista.at(i)->nombreClase();
    if (clase == "HuecoEstimado" || clase == "PuertaEstimada")
      std::static_pointer_cast<HuecoEstimadoBase>(lista[i])->convertirAHuecoConocido();
  }
  const std::size_t cerramientos = inversos("cerramientos").size();
  for (std::size_t i = cerramientos; i-- > 0;) {
    const auto lista = inversos<Cerramiento>("cerramientos");
    if (cerramientosConvertibles().contains(lista.at(i)->nombreClase())) lista[i]->convertirACerramientoConocido();
  }
}

void Proyecto::eliminaTodasLasInstalacionesQueCubrenLosServicios(const ServiciosCubiertos& s) {
  const auto candidatos = inversos<EquipoGeneracion>("instalaciones");
  const auto sirve = [](const EquipoGeneracion& e, bool acs, bool cal, bool ref) {
    return e.servicioACS.verdad() == acs && e.servicioCal.verdad() == cal && e.servicioRef.verdad() == ref;
  };
  const auto seQuita = [&](const EquipoGeneracion& e) {
    return sirve(e, s.servicioACS, s.servicioCal, s.servicioRef) || (s.servicioACS && sirve(e, true, false, false)) ||
           (s.servicioCal && sirve(e, false, true, false)) || (s.servicioRef && sirve(e, false, false, true));
  };
  // Out of the project and of the registries, so nothing finds them again.
  for (auto it = candidatos.rbegin(); it != candidatos.rend(); ++it)
    if (seQuita(**it)) (*it)->delete_();
  for (const auto& e : candidatos) {
    if (s.servicioACS && e->servicioACS.verdad()) e->supACS = Valor(0.0);
    if (s.servicioCal && e->servicioCal.verdad()) e->supCal = Valor(0.0);
    if (s.servicioRef && e->servicioRef.verdad()) e->supRef = Valor(0.0);
  }
}

}  // namespace interfazTesk
