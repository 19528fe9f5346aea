#pragma once
// Envelope reform sheets. RES010 family (more than 25 % of the envelope): the global heat transfer
// coefficient K before and after the action and the envelope area. RES020 family (at most 25 %): the
// mean U of the renovated opaque elements before and after and their area. The Canary Islands and
// tertiary variants only change the catalogue row.

#include <optional>
#include <string>

#include "librerias/interfazTesk_v23441/caes/Ficha.h"

namespace interfazTesk::caes {

class Ficha_Res010_envolvente_reformaMas25 : public Ficha {
  DECLARAR_MODELO(Ficha)

  comun::Valor K_casoBase, K_cM, superficieEnvolvente;
  // Mark-up justifying each K; there once the parameters have been computed.
  std::optional<std::string> K_casoBase_justificacion, K_cM_justificacion;

  // Has the set rebuilt and rated as a new improved project, then computes the values below.
  void get_parametros_calculo() override;
  // K of the base project and of the set's improved project (3 decimals), their justifications and
  // the base envelope area, each stored as soon as it is known. Without an improved project only the
  // base values are set.
  void calculoSobreProyectoMejorado();
  // ErrorComplemento naming the missing justifications before the parameters are computed.
  comun::Valor get_dict_datos() const override;
};

class Ficha_Res011_envolvente_reformaMas25 : public Ficha_Res010_envolvente_reformaMas25 {
  DECLARAR_MODELO(Ficha_Res010_envolvente_reformaMas25)
};
class Ficha_Ter010_envolvente_reformaMas25 : public Ficha_Res010_envolvente_reformaMas25 {
  DECLARAR_MODELO(Ficha_Res010_envolvente_reformaMas25)
};
class Ficha_Ter011_envolvente_reformaMas25 : public Ficha_Ter010_envolvente_reformaMas25 {
  DECLARAR_MODELO(Ficha_Ter010_envolvente_reformaMas25)
};

class Ficha_Res020_envolvente_reformaMenos25 : public Ficha {
  DECLARAR_MODELO(Ficha)

  comun::Valor u_casoBase, u_cM, superficieEnvolvente;
  std::optional<std::string> u_casoBase_justificacion, u_cM_justificacion;

  // Has the set rebuilt and rated as a new improved project, then computes the values below.
  void get_parametros_calculo() override;
  // The set's mean U of the base and of the improved elements (3 decimals), their area (unrounded) and
  // justifications, each stored as soon as it is known.
  void calculoSobreProyectoMejorado();
  comun::Valor get_dict_datos() const override;
};

class Ficha_Res021_envolvente_reformaMenos25 : public Ficha_Res020_envolvente_reformaMenos25 {
  DECLARAR_MODELO(Ficha_Res020_envolvente_reformaMenos25)
};
class Ficha_Ter020_envolvente_reformaMenos25 : public Ficha_Res020_envolvente_reformaMenos25 {
  DECLARAR_MODELO(Ficha_Res020_envolvente_reformaMenos25)
};
class Ficha_Ter021_envolvente_reformaMenos25 : public Ficha_Ter020_envolvente_reformaMenos25 {
  DECLARAR_MODELO(Ficha_Ter020_envolvente_reformaMenos25)
};

}  // namespace interfazTesk::caes
