#include <memory>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/copiaInstalacion.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

void MedidaMejoraInstalaciones::cargarInstalacionesOriginales() {
  const auto proyecto = proyectoDeMedida(*this);
  if (!proyecto->tieneInstalaciones()) return;
  const Valor yo(shared_from_this());
  for (const auto& instalacion : proyecto->inversos<Instalacion>("instalaciones")) {
    if (instalacion->medida) continue;
    copiaDeInstalacion(*instalacion, {{"proyecto", Valor()}, {"medida", yo}});
  }
}

void MedidaMejoraInstalaciones::eliminaTodasLasInstalacionesQueCubrenLosServicios(bool servicioACS, bool servicioCal,
                                                                                 bool servicioRef) {
  std::vector<std::shared_ptr<EquipoGeneracion>> generadores;
  for (const auto& instalacion : inversos<Model>("instalaciones"))
    if (auto g = std::dynamic_pointer_cast<EquipoGeneracion>(instalacion)) generadores.push_back(std::move(g));

  const auto sirve = [](const EquipoGeneracion& g, bool acs, bool cal, bool ref) {
    return g.servicioACS.verdad() == acs && g.servicioCal.verdad() == cal && g.servicioRef.verdad() == ref;
  };
  for (const auto& g : generadores) {
    const bool sale = sirve(*g, servicioACS, servicioCal, servicioRef) || (servicioACS && sirve(*g, true, false, false)) ||
                      (servicioCal && sirve(*g, false, true, false)) || (servicioRef && sirve(*g, false, false, true));
    if (sale) g->medida = nullptr;
  }
  for (const auto& g : generadores) {
    if (servicioACS && g->servicioACS.verdad()) g->supACS = 0.0;
    if (servicioCal && g->servicioCal.verdad()) g->supCal = 0.0;
    if (servicioRef && g->servicioRef.verdad()) g->supRef = 0.0;
  }
}

}  // namespace interfazTesk
