#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"

#include "tesk/Calculos/funcionIluminacionNatural.h"
#include "tesk/Instalaciones/perfilesTerciario.h"

namespace interfazTesk {

ServiciosInstalacionesTesk& serviciosInstalacionesTesk() {
  namespace perfiles = tesk::Instalaciones::perfilesTerciario;
  namespace iluminacion = tesk::Calculos::funcionIluminacionNatural;
  static ServiciosInstalacionesTesk servicios{&perfiles::PerfilDemandaCalefaccion, &perfiles::PerfilDemandaRefrigeracion,
                                              &iluminacion::calculoRadiacionSolarHuecosParaIluminacion,
                                              &iluminacion::fraccionamientoConsumo};
  return servicios;
}

}  // namespace interfazTesk
