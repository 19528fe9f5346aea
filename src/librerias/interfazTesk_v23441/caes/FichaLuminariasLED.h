#pragma once
// LED lighting sheet TER030: the installed lighting power before and after the action (kW) and the
// yearly hours of use of the building's activity.

#include "librerias/interfazTesk_v23441/caes/Ficha.h"

namespace interfazTesk::caes {

class Ficha_Ter030_instalacion_luminariasLED : public Ficha {
  DECLARAR_MODELO(Ficha)

  comun::Valor potencia_nueva, potencia_anterior, actividad;

  // The base project's installed lighting power, then the improved project's (the set's own without
  // one), in kW to 3 decimals; no improved project is built.
  void get_parametros_calculo() override;
  // Hours a year of `actividad`; ErrorComplemento for an activity the table lacks.
  int tiempo_utilizacion() const;
  comun::Valor get_dict_datos() const override;
};

}  // namespace interfazTesk::caes
