// A value shown by its repr or its type name, in each form; in words, or another class's repr, allowed.
#include "comun/Valor.h"

namespace informe {
using comun::nombreTipo;
using comun::Valor;

struct Otro {
  std::string repr() const;
};

std::string uno(const Valor& v) { return v.repr(); }  // plantado: reprEnMensaje
std::string dos(const Valor& v) { return comun::reprRecortado(v); }  // plantado: reprEnMensaje
std::string tres(const Valor& v) { return comun::nombreTipo(v); }  // plantado: reprEnMensaje
std::string cuatro(const Valor& v) { return nombreTipo(v); }  // plantado: reprEnMensaje
std::string cinco(const Valor* v) { return v->repr(); }  // plantado: reprEnMensaje
std::string seis(const Valor& v) {
  const Valor& r = v;
  return r.repr();  // plantado: reprEnMensaje
}
// A helper whose text a refusal throws later.
std::string mostrado(const Valor& v) { return "«" + v.repr() + "»"; }  // plantado: reprEnMensaje
void rechaza(const Valor& v) { throw comun::ErrorComplemento("El valor " + mostrado(v) + " no vale"); }
const auto deMiembro = &Valor::repr;  // plantado: reprEnMensaje
auto* const deFuncion = &comun::nombreTipo;  // plantado: reprEnMensaje
std::string siete(const Valor& v) {
  // plantado+1: reprEnMensaje
  return v
      .repr();
}
std::string enPalabras(const Valor& v, const Otro& o) { return comun::valorMostrado(v) + o.repr(); }
}  // namespace informe

// The key of a chosen name, where the repr is the point.
namespace interfazTesk::entradasMedidas {
struct NombresSeleccion {
  static std::string clave(const comun::Valor& v) { return v.repr(); }
};
}  // namespace interfazTesk::entradasMedidas
// A function of the same name elsewhere is no key.
namespace informe {
std::string clave(const comun::Valor& v) { return v.repr(); }  // plantado: reprEnMensaje
}  // namespace informe
