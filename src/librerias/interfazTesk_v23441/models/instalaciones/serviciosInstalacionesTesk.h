#pragma once
// The host's calculation services of the auxiliary installations as the module binds them: demand
// profiles and daylight functions. Bound to the host's at first use; every calculation reads them
// again, so assigning another function replaces the host's (tests record the calls this way).

#include <functional>

#include "comun/Valor.h"

namespace interfazTesk {

struct ServiciosInstalacionesTesk {
  // perfilesTerciario: (HE1 zone, use key) → the season's demand shares of the ten load bands.
  std::function<comun::Valor(const comun::Valor& zona, const comun::Valor& uso)> PerfilDemandaCalefaccion;
  std::function<comun::Valor(const comun::Valor& zona, const comun::Valor& uso)> PerfilDemandaRefrigeracion;
  // funcionIluminacionNatural: solar radiation through a zone's openings, and the power factor of the
  // daylight-regulated area.
  std::function<comun::Valor(const comun::Valor& listadoHuecos, const comun::Valor& areaInst,
                             const comun::Valor& zonaInst)>
      calculoRadiacionSolarHuecosParaIluminacion;
  std::function<comun::Valor(const comun::Valor& perfilDeUso, const comun::Valor& iluminancia,
                             const comun::Valor& radiacion)>
      fraccionamientoConsumo;
};

ServiciosInstalacionesTesk& serviciosInstalacionesTesk();

}  // namespace interfazTesk
