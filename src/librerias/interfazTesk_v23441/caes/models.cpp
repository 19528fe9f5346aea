#include "librerias/interfazTesk_v23441/caes/models.h"

#include <mutex>

#include "librerias/interfazTesk_v23441/caes/Actuacion.h"
#include "librerias/interfazTesk_v23441/caes/FichaBombaDeCalor.h"
#include "librerias/interfazTesk_v23441/caes/FichaEnvolvente.h"
#include "librerias/interfazTesk_v23441/caes/FichaHuecos.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/caes/FichaRehabilitacionProfunda.h"
#include "librerias/interfazTesk_v23441/caes/FichaSolarTermica.h"
#include "librerias/interfazTesk_v23441/caes/PropietarioAhorro.h"
#include "librerias/interfazTesk_v23441/models/models.h"

namespace interfazTesk::caes {

const std::vector<const modelosBase::Clase*>& clasesDelModulo() {
  static const std::vector<const modelosBase::Clase*> clases{
      &PropietarioAhorro::clase(),
      &RepresentanteAhorro::clase(),
      &Actuacion::clase(),
      &Ficha::clase(),
      &Documento::clase(),
      &Ficha_Res010_envolvente_reformaMas25::clase(),
      &Ficha_Res011_envolvente_reformaMas25::clase(),
      &Ficha_Res020_envolvente_reformaMenos25::clase(),
      &Ficha_Res021_envolvente_reformaMenos25::clase(),
      &Ficha_Res080_envolvente_rehabilitacionProfunda::clase(),
      &Ficha_Res030_instalacion_solarTermica::clase(),
      &Ficha_Res060_instalacion_bombaDeCalor::clase(),
      &Ficha_Res070_envolvente_renovacionHuecos::clase(),
      &Ficha_Res071_envolvente_renovacionHuecos::clase(),
      &Ficha_Res070_Hueco::clase(),
      &Ficha_Ter030_instalacion_luminariasLED::clase(),
      &Ficha_Ter010_envolvente_reformaMas25::clase(),
      &Ficha_Ter011_envolvente_reformaMas25::clase(),
      &Ficha_Ter020_envolvente_reformaMenos25::clase(),
      &Ficha_Ter021_envolvente_reformaMenos25::clase(),
      &Ficha_Ter060_envolvente_renovacionHuecos::clase(),
      &Ficha_Ter061_envolvente_renovacionHuecos::clase(),
      &Ficha_Ter080_envolvente_rehabilitacionProfunda::clase(),
      &Ficha_Ter100_instalacion_bombaDeCalor::clase(),
  };
  return clases;
}

void cargar() {
  static std::once_flag una;
  std::call_once(una, [] {
    interfazTesk::cargar();
    clasesDelModulo();
  });
}

}  // namespace interfazTesk::caes
