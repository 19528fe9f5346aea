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

ParCambios cambiosEquiposACS(const Ficha& ficha) { return ficha.conjunto().get_cambios_equipos_ACS(); }
ParCambios cambiosEquiposCal(const Ficha& ficha) { return ficha.conjunto().get_cambios_equipos_Cal(); }
ParCambios cambiosEquiposACS_Cal(const Ficha& ficha) { return ficha.conjunto().get_cambios_equipos_ACS_Cal(); }

EquipoCambiado equipoCambiado(const Ficha& ficha, const Valor& entrada, const Proyecto& proyecto) {
  if (entrada.esSecuencia() && entrada.tamano() == 5) return {entrada[4], entrada[1], entrada[2], entrada[3]};
  if (!entrada.esSecuencia() || entrada.tamano() != 4)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: un generador cambiado no tiene su clase, su nombre, su combustible y su tipo, sino {}",
                            {ficha.nombreMostrado(), comun::valorMostrado(entrada)}));
  Valor superficie;
  for (const auto& i : comoModelo(proyecto).inversos<EquipoGeneracion>("instalaciones"))
    if (Valor(i->nombreClase()) == entrada[0] && i->nombre == entrada[1] && i->combustible == entrada[2] &&
        i->tipo == entrada[3]) {
      superficie = i->supCal;
      break;
    }
  return {entrada[3], entrada[1], superficie, entrada[2]};
}

}  // namespace interfazTesk::caes
