#pragma once
// Window renewal sheets RES070, RES071, TER060 and TER061: the base project's openings whose same-named
// opening in the improved project has another U, each as a changed-window record (reverse list
// `huecos`), and the mean U of those openings before and after.

#include <string>

#include "librerias/interfazTesk_v23441/caes/Ficha.h"

namespace interfazTesk::caes {

class Ficha_Res070_envolvente_renovacionHuecos : public Ficha {
  DECLARAR_MODELO(Ficha)

  // Has the set rebuilt and rated as a new improved project, then pairs the openings as below.
  void get_parametros_calculo() override;
  // Pairs each base opening with the first same-named opening of the set's improved project and makes
  // a record for each pair whose U differs; openings without a namesake are named in avisoProcesado.
  void calculoSobreProyectoMejorado();
  std::string getJustificacion() const;
  comun::Valor get_listado_huecos() const;
  comun::Valor get_dict_datos() const override;
};

class Ficha_Res071_envolvente_renovacionHuecos : public Ficha_Res070_envolvente_renovacionHuecos {
  DECLARAR_MODELO(Ficha_Res070_envolvente_renovacionHuecos)
};
class Ficha_Ter060_envolvente_renovacionHuecos : public Ficha_Res070_envolvente_renovacionHuecos {
  DECLARAR_MODELO(Ficha_Res070_envolvente_renovacionHuecos)
};
class Ficha_Ter061_envolvente_renovacionHuecos : public Ficha_Ter060_envolvente_renovacionHuecos {
  DECLARAR_MODELO(Ficha_Ter060_envolvente_renovacionHuecos)
};

// One changed window of a window renewal sheet.
class Ficha_Res070_Hueco : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Ficha_Res070_envolvente_renovacionHuecos> ficha;
  comun::Valor UhuecoExistente, UhuecoMejorado, superficie;

  // The three values rounded to 2 decimals.
  comun::Valor get_dict_datos() const;
};

}  // namespace interfazTesk::caes
