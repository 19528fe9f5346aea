#include "librerias/interfazTesk_v23441/caes/cambiosGeneradores.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/Ficha.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using P = PosicionesCambio;

ParCambios cambiosEquiposACS(const Ficha& ficha) { return ficha.conjunto().get_cambios_equipos_ACS(); }
ParCambios cambiosEquiposCal(const Ficha& ficha) { return ficha.conjunto().get_cambios_equipos_Cal(); }
ParCambios cambiosEquiposACS_Cal(const Ficha& ficha) { return ficha.conjunto().get_cambios_equipos_ACS_Cal(); }

EquipoCambiado equipoCambiado(const Ficha& ficha, const Valor& entrada, const Proyecto& proyecto) {
  if (entrada.esSecuencia() && entrada.tamano() == P::kPosicionesCompleto)
    return {entrada[P::kTipoCompleto], entrada[P::kNombre], entrada[P::kSuperficieCompleto],
            entrada[P::kCombustibleCompleto]};
  if (!entrada.esSecuencia() || entrada.tamano() != P::kPosiciones)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: un generador cambiado no tiene su clase, su nombre, su combustible y su tipo, sino {}",
                            {ficha.nombreMostrado(), comun::valorMostrado(entrada)}));
  Valor superficie;
  for (const auto& i : comoModelo(proyecto).inversos<EquipoGeneracion>("instalaciones"))
    if (Valor(i->nombreClase()) == entrada[P::kClase] && i->nombre == entrada[P::kNombre] &&
        i->combustible == entrada[P::kCombustible] && i->tipo == entrada[P::kTipo]) {
      superficie = i->supCal;
      break;
    }
  return {entrada[P::kTipo], entrada[P::kNombre], superficie, entrada[P::kCombustible]};
}

}  // namespace interfazTesk::caes
