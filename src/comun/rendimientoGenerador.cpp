#include "comun/rendimientoGenerador.h"

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"

namespace comun::limites {

namespace {

constexpr CotaRendimiento kCombustion{
    10.0, 120.0, _N("una caldera de combustión"),
    _N("la caldera más antigua y peor aislada aprovecha más de la mitad de su combustible"),
    _N("condensar todo el vapor de sus humos suma a lo sumo un 20 % al poder calorífico inferior del combustible (la leña húmeda; el gas natural, un 11 %)")};
constexpr CotaRendimiento kJoule{
    10.0, 100.0, _N("un generador de efecto Joule"),
    _N("una resistencia da en calor toda la electricidad que consume, y ni un depósito sin aislar pierde nueve décimas partes"),
    _N("una resistencia da en calor la electricidad que consume, no más")};
constexpr CotaRendimiento kBombaDeCalor{
    0.0, kRendimiento, _N("una bomba de calor"), _N("un generador da algo de calor o de frío"),
    _N("el límite de Carnot calentando agua a 35 °C desde el terreno a 15 °C es un 1540 %; las mejores máquinas llegan a un 700 %")};

bool esCaldera(std::string_view tipo) {
  return tipo == "Caldera Estándar" || tipo == "Caldera Condensación" || tipo == "Caldera Baja Temperatura";
}

}  // namespace

const CotaRendimiento& cotaRendimiento(std::string_view tipoEquipo, std::string_view combustible) {
  if (tipoEquipo == "Efecto Joule") return kJoule;
  if (esCaldera(tipoEquipo)) return combustible == "Electricidad" ? kJoule : kCombustion;
  return kBombaDeCalor;
}

std::string motivoRendimiento(double x, std::string_view tipoEquipo, std::string_view combustible, bool enLaSesion) {
  const CotaRendimiento& c = cotaRendimiento(tipoEquipo, combustible);
  if (x > c.minimo && x <= c.maximo) return {};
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
