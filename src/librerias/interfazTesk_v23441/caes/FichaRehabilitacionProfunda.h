#pragma once
// Deep-renovation sheets RES080 and TER080: the whole building's final energy before and after the
// action, from the host's ratings of the base project and of the set, with a justification that lists
// the changed generators and breaks the final energy down by fuel and service.

#include <string>

#include "librerias/interfazTesk_v23441/caes/Ficha.h"

namespace interfazTesk::caes {

class Ficha_Res080_envolvente_rehabilitacionProfunda : public Ficha {
  DECLARAR_MODELO(Ficha)

  comun::Valor enFinalAntesActuacion, enFinalDespuesActuacion;  // kWh a year, 1 decimal

  // Base enFinal × area; improved enFinal × area plus the electricity the contributions no longer
  // give, when they give less. Each value stored as soon as it is known.
  void get_parametros_calculo() override;
  std::string justificacion() const;
  comun::Valor get_dict_datos() const override;
};

class Ficha_Ter080_envolvente_rehabilitacionProfunda : public Ficha_Res080_envolvente_rehabilitacionProfunda {
  DECLARAR_MODELO(Ficha_Res080_envolvente_rehabilitacionProfunda)
};

}  // namespace interfazTesk::caes
