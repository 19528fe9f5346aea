/*
 * Picks the bounds of a seasonal efficiency from the generator's type and fuel, and words the
 * refusal of a figure outside them. The bounds are constants whose texts stay in Spanish, marked
 * with _N, so cotaRendimiento can return references that last as long as the program.
 * motivoRendimiento takes its row from there, tests the figure and, if it fails, fills a template
 * with the figure, the bound crossed, the kind and the reason.
 */
#include "comun/rendimientoGenerador.h"

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"

namespace comun::limites {

namespace {

constexpr CotaRendimiento kCombustion{
    kRendimientoMinimo, 120.0, _N("una caldera de combustión"),
    _N("la caldera más antigua y peor aislada aprovecha más de la mitad de su combustible"),
    _N("condensar todo el vapor de sus humos suma a lo sumo un 20 % al poder calorífico inferior del combustible (la leña húmeda; el gas natural, un 11 %)")};
constexpr CotaRendimiento kJoule{
    kRendimientoMinimo, 100.0, _N("un generador de efecto Joule"),
    _N("una resistencia da en calor toda la electricidad que consume, y ni un depósito sin aislar pierde nueve décimas partes"),
    _N("una resistencia da en calor la electricidad que consume, no más")};
constexpr const char* kRazonCarnot =
    _N("el límite de Carnot calentando agua a 35 °C desde el terreno a 15 °C es un 1540 %; las mejores máquinas llegan a un 700 %");
// Its seasonal value: the nominal one (at least 100 %) times the climate's correction, never under 1,
// and the staging's, never under 3/4; a coefficient typed for it stays below 10.
constexpr CotaRendimiento kBombaDeCalor{
    50.0, kRendimiento, _N("una bomba de calor"),
    _N("un porcentaje, no un coeficiente: un COP estacional de 3,5 es un 350 %; ninguna bomba de calor da la mitad que una resistencia"),
    kRazonCarnot};
// Any other kind (constant-efficiency equipment, of any fuel): the widest.
constexpr CotaRendimiento kGenerador{0.0, kRendimiento, _N("un generador"), _N("un generador da algo de calor o de frío"),
                                     kRazonCarnot};

// The match is exact, accents and capitals included: a type spelled otherwise ends in kGenerador,
// with its wider bounds.
bool esCaldera(std::string_view tipo) {
  return tipo == "Caldera Estándar" || tipo == "Caldera Condensación" || tipo == "Caldera Baja Temperatura";
}
bool esBombaDeCalor(std::string_view tipo) {
  return tipo == "Bomba de Calor" || tipo == "Bomba de Calor - Caudal Ref. Variable" || tipo == "Maquina frigorífica" ||
         tipo == "Máquina frigorífica - Caudal Ref. Variable";
}

}  // namespace

const CotaRendimiento& cotaRendimiento(std::string_view tipoEquipo, std::string_view combustible) {
  if (tipoEquipo == "Efecto Joule") return kJoule;
  // Only boilers look at the fuel: 105 % passes under the combustion maximum of 120, but on
  // "Electricidad" the maximum is 100 and it is refused.
  if (esCaldera(tipoEquipo)) return combustible == "Electricidad" ? kJoule : kCombustion;
  return esBombaDeCalor(tipoEquipo) ? kBombaDeCalor : kGenerador;
}

std::string motivoRendimiento(double x, std::string_view tipoEquipo, std::string_view combustible, bool enLaSesion) {
  const CotaRendimiento& c = cotaRendimiento(tipoEquipo, combustible);
  // The minimum is excluded and the maximum included: a resistance at 10 is refused, at 100
  // accepted. A NaN fails this test too and gets the message of the minimum.
  if (x > c.minimo && x <= c.maximo) return {};
  // Words and number format both follow enLaSesion; the template is filled with conDatos because
  // this lambda has already settled its language.
  const auto texto = [&](const char* t) { return enLaSesion ? traducido(t) : std::string(t); };
  const auto porcentaje = [&](double p) {
    return formato::exactoParaMostrar(p, enLaSesion ? formato::estiloMostrado() : formato::kNumerosEspanol) + " %";
  };
  const std::string valor = porcentaje(x), genero = texto(c.genero);
  return x > c.maximo ? conDatos(texto(_N("{} debe ser menor o igual que {} en {} ({})")),
                                 {valor, porcentaje(c.maximo), genero, texto(c.razonMaximo)})
                      : conDatos(texto(_N("{} debe ser mayor que {} en {} ({})")),
                                 {valor, porcentaje(c.minimo), genero, texto(c.razonMinimo)});
}

}  // namespace comun::limites
