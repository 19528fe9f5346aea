#include "librerias/interfazTesk_v23441/caes/models.h"

#include <mutex>
#include <string>
#include <utility>

#include "comun/ErrorComplemento.h"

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

namespace {

template <class T>
std::pair<std::string_view, std::shared_ptr<Ficha> (*)()> fabrica() {
  return {T::clase().nombre(), [] { return std::shared_ptr<Ficha>(Ficha::crear<T>()); }};
}

}  // namespace

std::shared_ptr<Ficha> crearFicha(std::string_view clase) {
  static const std::pair<std::string_view, std::shared_ptr<Ficha> (*)()> fabricas[] = {
      fabrica<Ficha_Res010_envolvente_reformaMas25>(),    fabrica<Ficha_Res011_envolvente_reformaMas25>(),
      fabrica<Ficha_Res020_envolvente_reformaMenos25>(),  fabrica<Ficha_Res021_envolvente_reformaMenos25>(),
      fabrica<Ficha_Res030_instalacion_solarTermica>(),   fabrica<Ficha_Res060_instalacion_bombaDeCalor>(),
      fabrica<Ficha_Res070_envolvente_renovacionHuecos>(), fabrica<Ficha_Res071_envolvente_renovacionHuecos>(),
      fabrica<Ficha_Res080_envolvente_rehabilitacionProfunda>(), fabrica<Ficha_Ter010_envolvente_reformaMas25>(),
      fabrica<Ficha_Ter011_envolvente_reformaMas25>(),    fabrica<Ficha_Ter020_envolvente_reformaMenos25>(),
      fabrica<Ficha_Ter021_envolvente_reformaMenos25>(),  fabrica<Ficha_Ter030_instalacion_luminariasLED>(),
      fabrica<Ficha_Ter060_envolvente_renovacionHuecos>(), fabrica<Ficha_Ter061_envolvente_renovacionHuecos>(),
      fabrica<Ficha_Ter080_envolvente_rehabilitacionProfunda>(), fabrica<Ficha_Ter100_instalacion_bombaDeCalor>(),
  };
  for (const auto& [nombre, crear] : fabricas)
    if (nombre == clase) return crear();
  throw comun::ErrorComplemento("«" + std::string(clase) + "» no es una clase de ficha de CAEs");
}

void cargar() {
  static std::once_flag una;
  std::call_once(una, [] {
    interfazTesk::cargar();
    clasesDelModulo();
  });
}

}  // namespace interfazTesk::caes
