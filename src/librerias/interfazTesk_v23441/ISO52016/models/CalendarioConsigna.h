#pragma once
// CalendarioConsigna: a heating or cooling thermostat week as the monthly method sees it: a normal
// set point, a reduced one, and up to three set-backs (each night, during the day, one at the weekend).

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::iso52016 {

class CalendarioConsigna : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor temperaturaConsigna;                                    // °C
  comun::Valor temperaturaReducida;                                    // °C
  comun::Valor numeroHorasDiariosReduccionDuranteLaNoche;              // h per night
  comun::Valor numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana;   // nights per week
  comun::Valor numeroHorasDiariosReduccionDuranteElDia;                // h per day
  comun::Valor numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana;     // days per week
  comun::Valor numeroHorasSemanalesReduccionDuranteElFinDeSemana;      // h per week

  // Shares of the 168-hour week; unclamped, they always add up to 1.
  double fraccionTiempoConsigna() const;
  double fraccionTiempoReduccionNocturna() const;
  double fraccionTiempoReduccionDiurna() const;
  double fraccionTiempoReduccionFinDeSemana() const;
};

}  // namespace interfazTesk::iso52016
