// Refusals whose words hold code, in each form; words, and code outside a refusal, allowed.
#include "comun/Valor.h"

namespace informe {
using comun::Valor;

class ErrorLectura : public comun::ErrorComplemento {
public:
  ErrorLectura(const std::string& quien, const std::string& motivo) : comun::ErrorComplemento(quien + ": " + motivo) {}
};
std::string clave(const char* nombre);

void uno() { throw comun::ErrorComplemento("Falta uConocida"); }  // plantado: codigoEnRechazo
void dos() { throw std::runtime_error("no se lee DatosGenerales_8147"); }  // plantado: codigoEnRechazo
ErrorLectura tres() { return ErrorLectura("Hueco", "calculoDdaBrutaACS no es un número"); }  // plantado: codigoEnRechazo
std::string cuatro(const Valor& v) { return comun::traducidoCon("{} es u'abc'", {v.str()}); }  // plantado: codigoEnRechazo
std::string cinco(const Valor& v) { return comun::traducidoCon("{} no vale", {v.str(), "un float"}); }  // plantado: codigoEnRechazo
std::string seis() { return comun::traducido("no es un NoneType"); }  // plantado: codigoEnRechazo
std::string siete(const Valor& v) { return comun::conDatos("{}: Hueco::calcular", {v.str()}); }  // plantado: codigoEnRechazo
std::string ocho() { return modelosBase::lineaRechazo("Hueco «H1»", "porcMarco", "no vale"); }  // plantado: codigoEnRechazo
std::string nueve(const interfazTesk::Model& m, const char* campo) { return interfazTesk::lineaRechazoCampo(m, campo, "un dict"); }  // plantado: codigoEnRechazo
void diez(const Valor& v) { throw comun::ErrorComplemento(std::string("El valor ") + v.str() + " de tipoHueco"); }  // plantado: codigoEnRechazo
void once(bool b) { throw comun::ErrorComplemento(b ? "bien" : "un int"); }  // plantado: codigoEnRechazo
std::string doce() {
  return comun::traducido("primera línea, en palabras, "
                          "y la segunda con esBalcon");  // plantado: codigoEnRechazo
}
void trece(const Valor& v) {
  throw comun::ErrorComplemento(std::string("El valor ") + v.str() +
                                " de datosEnvolvente");  // plantado: codigoEnRechazo
}
void catorce() { throw comun::ErrorComplemento(comun::traducido(R"(en bruto: "listadoHuecos")")); }  // plantado: codigoEnRechazo
// Words: units, the exchange format, escapes.
std::string palabras() { return comun::traducido("1,5 kWh, 2 kW, 0,3 W/mK, kgCO₂/m² según HE1, el archivo gbXML, su elemento g:WindowType\nDatos"); }
// A key looked up inside a refusal, and code outside one.
void clave(const Valor& v) { throw comun::ErrorComplemento(comun::traducidoCon("{} no vale", {clave("uConocida"), v.str()})); }
// The key of a model field, which the line shows by its label.
std::string campo(const interfazTesk::Model& m) { return interfazTesk::lineaRechazoCampo(m, "tipoTejido", comun::traducido("no vale")); }
const std::string kClave = "calculoDdaBrutaACS";
}  // namespace informe
