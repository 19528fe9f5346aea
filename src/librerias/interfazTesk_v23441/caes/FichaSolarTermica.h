#pragma once
// Solar thermal sheet RES030: the yearly energy of the solar thermal hot-water contributions before and
// after the action.

#include "librerias/interfazTesk_v23441/caes/Ficha.h"

namespace interfazTesk::caes {

class Ficha_Res030_instalacion_solarTermica : public Ficha {
  DECLARAR_MODELO(Ficha)

  comun::Valor e_st_nueva, e_st_anterior;  // kWh a year, 1 decimal

  // Has the set rebuilt and rated as a new improved project, then computes the energies below.
  void get_parametros_calculo() override;
  // Σ share × gross demand / 100 × base floor area over the solar thermal hot-water contributions of
  // the base project (base results), then of the set's improved project (the set's results).
  void calculoSobreProyectoMejorado();
  comun::Valor get_dict_datos() const override;
};

}  // namespace interfazTesk::caes
