#pragma once
// The lower layers' texts (comun::traducido: the refusals of the model and its readers) in English
// while a `SesionInglesa` lives, and in the session's language again after it, so that one program
// checks a refusal in both languages.

#include <string>
#include <string_view>

#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "comun/traduccion.h"

namespace complemento::pruebas {

class SesionInglesa {
public:
  SesionInglesa() { comun::fijarTraductor(&ingles); }
  ~SesionInglesa() {
    comun::fijarTraductor([](std::string_view texto) { return complemento::_C(texto); });
  }
  SesionInglesa(const SesionInglesa&) = delete;
  SesionInglesa& operator=(const SesionInglesa&) = delete;

private:
  static std::string ingles(std::string_view texto) {
    static const Traduccion t = abrirTraduccion(directorioTesk, "Plugins", "en");
    return t.t.traducir(texto);
  }
};

}  // namespace complemento::pruebas
