#pragma once
// Heat-pump sheets RES060 and TER100: the improved building's demands covered by the heat pumps the set
// adds, the area they heat and their seasonal performance weighted by the area each serves.

#include "librerias/interfazTesk_v23441/caes/Ficha.h"

namespace interfazTesk::caes {

class Ficha_Res060_instalacion_bombaDeCalor : public Ficha {
  DECLARAR_MODELO(Ficha)

  comun::Valor demandaCalefaccion, demandaACS, superficie, rendimientoCaldera, sCOPbdc, sCOPdhw;

  // The shared documents, then the installer's certificate and the commissioning notice.
  void getDocumentacion() override;
  void get_parametros_calculo() override;
  comun::Valor get_dict_datos() const override;
};

class Ficha_Ter100_instalacion_bombaDeCalor : public Ficha_Res060_instalacion_bombaDeCalor {
  DECLARAR_MODELO(Ficha_Res060_instalacion_bombaDeCalor)
};

}  // namespace interfazTesk::caes
