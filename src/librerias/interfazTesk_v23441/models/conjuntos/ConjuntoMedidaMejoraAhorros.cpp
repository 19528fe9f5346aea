// Savings, energy costs and economic indicators of a measure set against its base project.

#include <iostream>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/AnalisisEconomico/analisisFinanciero.h"
#include "tesk/funcionesFinancieras.h"

namespace interfazTesk {

using comun::Valor;

// Turns a missing rating into an error that names the set, so callers in this file can dereference
// the result without a null check.
std::shared_ptr<tesk::DatosResultados> ConjuntoMedidaMejora::resultadosMejorados() const {
  auto r = resultados();
  if (!r) throw comun::ErrorComplemento(nombreMostrado(*this) + ": el edificio mejorado no está calificado");
  return r;
}

// The base project does the pricing, so both sides of ahorroEconomicoAnual are costed by the same
// project. The false flag is what sets this figure apart from costeEnergeticoRealAnual. Throws
// when the set is not rated.
double ConjuntoMedidaMejora::costeEnergeticoAnual() const {
  return proyectoBase()->costeEnergetico(*resultadosMejorados(), false);
}

double ConjuntoMedidaMejora::costeEnergeticoRealAnual() const {
  return proyectoBase()->costeEnergetico(*resultadosMejorados(), true);
}

// Base cost minus improved cost: 1200 against 900 gives 300, and a set that costs more to run
// gives a negative saving. Throws when the set is not rated.
double ConjuntoMedidaMejora::ahorroEconomicoAnual() const {
  return proyectoBase()->costeEnergeticoAnual() - costeEnergeticoAnual();
}

double ConjuntoMedidaMejora::ahorroEconomicoRealAnual() const {
  return proyectoBase()->costeEnergeticoRealAnual() - costeEnergeticoRealAnual();
}

double ConjuntoMedidaMejora::ahorroEnPrimNoRen() const {
  // Read before the base figure, so an unrated set is refused with its own name first.
  const double mejorado = resultadosMejorados()->numero("enPrimNoRen");
  return proyectoBase()->resultados()->numero("enPrimNoRen") - mejorado;
}

// Saving in one result field as a percentage of the base value, rounded to the decimals asked for.
// A base of 80 and an improved value of 60 give (80 - 60) * 100 / 80 = 25; an improved value of
// 100 gives -25.
double ConjuntoMedidaMejora::porcentajeAhorro(const char* campo, int decimales) const {
  const double mejorado = resultadosMejorados()->numero(campo);
  const Valor& base = proyectoBase()->resultados()->atributo(campo);
  // Avoids dividing by zero and reports no saving when the base has no positive figure. The
  // comparison is written negated so that a NaN base, which fails every comparison, also ends
  // here.
  if (!base.esNumero() || !(base.numero() > 0.0)) return 0.0;
  return comun::formato::redondear((base.numero() - mejorado) * 100.0 / base.numero(), decimales);
}

double ConjuntoMedidaMejora::porcAhorroDdaBrutaCal() const { return porcentajeAhorro("ddaBrutaCal", 2); }
double ConjuntoMedidaMejora::porcAhorroDdaBrutaRef() const { return porcentajeAhorro("ddaBrutaRef", 2); }
double ConjuntoMedidaMejora::porcAhorroDdaNetaCal() const { return porcentajeAhorro("ddaNetaCal", 2); }
double ConjuntoMedidaMejora::porcAhorroDdaNetaRef() const { return porcentajeAhorro("ddaNetaRef", 2); }
double ConjuntoMedidaMejora::porcReduccionEnPrimNoRen() const { return porcentajeAhorro("enPrimNoRen", 1); }
double ConjuntoMedidaMejora::porcReduccionEnPrimNoRenCal() const { return porcentajeAhorro("enPrimNoRenCal", 2); }
double ConjuntoMedidaMejora::porcReduccionEnPrimNoRenRef() const { return porcentajeAhorro("enPrimNoRenRef", 2); }

// Keeps the fuels whose final consumption is a number above zero, in the order of the consumption
// dictionary. Fuels with zero or non-numeric consumption are left out without an error.
std::vector<std::string> ConjuntoMedidaMejora::getListadoCombustiblesUtilizados() const {
  std::vector<std::string> usados;
  const Valor consumos = resultadosMejorados()->calculoConsumoEnFinalSegunCombustible();
  for (const auto& [combustible, consumo] : consumos.dicc())
    if (consumo.esNumero() && consumo.numero() > 0.0) usados.push_back(combustible.str());
  return usados;
}

// Sums the measures' investments; a set without measures gives 0. One measure with a non-numeric
// investment makes the whole sum throw, so a partial total is not returned.
double ConjuntoMedidaMejora::inversion() const {
  double suma = 0.0;
  for (const auto& medida : inversos<MedidaMejora>("medidas")) {
    if (!medida->inversion.esNumero())
      throw comun::ErrorComplemento(lineaRechazoCampo(*medida, "inversion", comun::motivoNoNumero(medida->inversion)));
    suma += medida->inversion.numero();
  }
  return suma;
}

namespace {

using Inversiones = ConjuntoMedidaMejora::InversionesMedidas;

// The set's measures at their own investments (the registry keeps them alive).
Inversiones propias(const ConjuntoMedidaMejora& conjunto) {
  // The investment travels beside the measure instead of being read from it later, which lets
  // payBackDe run the same calculation on amounts other than the measures' own.
  Inversiones r;
  for (const auto& m : conjunto.inversos<MedidaMejora>("medidas")) r.emplace_back(m.get(), m->inversion);
  return r;
}

// Tests just for absent values, so a text in one of these fields passes here and is refused later
// by numeroDe. An empty list counts as calculable.
bool calculable(const Inversiones& medidas) {
  for (const auto& [m, inversion] : medidas)
    if (inversion.esNada() || m->costeMantenimiento.esNada() || m->vidaUtil.esNada()) return false;
  return true;
}

// The three vectors run in parallel: index i is the same measure in each of them. The single
// figure mantenimiento is the sum of mantenimientos; van and payBack take the sum, while tir takes
// the vector.
struct DatosMedidas {
  std::vector<double> inversiones, mantenimientos, vidas;
  double mantenimiento = 0.0;
};

// Booleans are refused explicitly as well as non-numbers, so a true or false cannot enter the sums
// as a quantity. The error names the measure and the field.
double numeroDe(const Valor& v, const MedidaMejora& medida, const char* campo) {
  if (!v.esNumero() || v.esBooleano())
    throw comun::ErrorComplemento(lineaRechazoCampo(medida, campo, comun::motivoNoNumero(v)));
  return v.numero();
}

// Fills all the vectors in one pass, which keeps their indexes aligned. Two measures with
// maintenance 50 and 30 give mantenimientos {50, 30} and mantenimiento 80.
DatosMedidas datosMedidas(const Inversiones& medidas) {
  DatosMedidas d;
  for (const auto& [m, inversion] : medidas) {
    d.inversiones.push_back(numeroDe(inversion, *m, "inversion"));
    d.mantenimientos.push_back(numeroDe(m->costeMantenimiento, *m, "costeMantenimiento"));
    d.vidas.push_back(numeroDe(m->vidaUtil, *m, "vidaUtil"));
    d.mantenimiento += d.mantenimientos.back();
  }
  return d;
}

DatosMedidas datosMedidas(const ConjuntoMedidaMejora& conjunto) { return datosMedidas(propias(conjunto)); }

// A rate of the project's prices as a fraction; a missing rate throws naming it.
double tasa(const Valor& valor, const char* nombre) {
  if (!valor.esNumero() || valor.esBooleano())
    throw comun::ErrorComplemento(std::string("Falta ") + nombre + " en los precios de la energía");
  // Prices hold percentages and the financial functions take fractions: 5 becomes 0.05.
  return valor.numero() / 100.0;
}

}  // namespace

bool ConjuntoMedidaMejora::sePuedeCalcularAnalisisEconomico() const { return calculable(propias(*this)); }

// Common frame of van, tir and payBack: an indicator that cannot be calculated is an empty Valor,
// not an exception. Missing measure data returns early without a log line, while a failure inside
// calculo is logged with its reason.
Valor ConjuntoMedidaMejora::indicador(const char* nombre, const std::function<Valor()>& calculo) const {
  if (!sePuedeCalcularAnalisisEconomico()) return Valor();
  try {
    return calculo();
  } catch (const std::exception& e) {
    std::clog << "INFO: " << repr() << ": sin " << nombre << ": " << e.what() << '\n';
    return Valor();
  }
}

Valor ConjuntoMedidaMejora::van() const {
  return indicador("van", [this] {
    const auto d = datosMedidas(*this);
    // Throws when the set is not rated; indicador turns that into an empty result and a log line.
    const double ahorro = ahorroEconomicoAnual();
    const auto precios = proyectoBase()->inversoUnico<PreciosEnergia>("preciosEnergia");
    return Valor(tesk::AnalisisEconomico::van(
        {.inversionInicial = d.inversiones,
         .costesMantenimientoAnual = d.mantenimiento,
         .vidaUtil = d.vidas,
         .ahorroEconomicoAnual = ahorro,
         .tasaRetornoInversion = tasa(precios->tipoInteres, "tipoInteres"),
         .tasaIncrementoPrecioEnergia = tasa(precios->incrementoPrecioEnergia, "incrementoPrecioEnergia")}));
  });
}

Valor ConjuntoMedidaMejora::tir() const {
  return indicador("tir", [this] {
    // Unlike van, this passes maintenance measure by measure and takes no interest rate. It still
    // needs the energy price increase, whose absence makes tasa throw and leaves the indicator
    // empty.
    const auto d = datosMedidas(*this);
    const double ahorro = ahorroEconomicoAnual();
    const auto precios = proyectoBase()->inversoUnico<PreciosEnergia>("preciosEnergia");
    return tesk::tir(
        {.arrayInversionInicial = d.inversiones,
         .ahorroEconomicoAnual = ahorro,
         .tasaIncrementoPrecioEnergia = tasa(precios->incrementoPrecioEnergia, "incrementoPrecioEnergia"),
         .arrayCostesMantenimientoAnual = d.mantenimientos,
         .arrayVidaUtil = d.vidas});
  });
}

Valor ConjuntoMedidaMejora::payBack() const {
  // The saving is worked out inside the lambda, so an unrated set is caught by indicador;
  // payBackDe's own try starts too late to see it.
  return indicador("payBack", [this] { return payBackDe(propias(*this), ahorroEconomicoAnual()); });
}

// Works from its arguments alone, so it can be asked about investments and savings that are not
// the set's stored ones. It repeats the calculable test because such callers do not pass through
// indicador. Just ErrorComplemento is turned into an empty result here; other exceptions reach the
// caller.
Valor ConjuntoMedidaMejora::payBackDe(const InversionesMedidas& medidas, double ahorroEconomicoAnual) {
  if (!calculable(medidas)) return Valor();
  try {
    const auto d = datosMedidas(medidas);
    const Valor r = tesk::AnalisisEconomico::payBack({.inversionInicial = d.inversiones,
                                                      .costesMantenimientoAnual = d.mantenimiento,
                                                      .vidaUtil = d.vidas,
                                                      .ahorroEconomicoAnual = ahorroEconomicoAnual});
    // A "-" result means there is no payback figure, and it is returned as an empty Valor like the
    // other cases without one.
    return r == Valor("-") ? Valor() : r;
  } catch (const comun::ErrorComplemento& e) {
    std::clog << "INFO: sin payBack: " << e.what() << '\n';
    return Valor();
  }
}

Valor ConjuntoMedidaMejora::datosInforme() const {
  // The deep copy keeps the two writes below out of the report data stored in the base project.
  Valor copia = proyectoBase()->inversoUnico<DatosInforme>("datosInforme")->datosOriginalTesk.copiaProfunda();
  if (!copia.esLista() || copia.tamano() < 5)
    throw comun::ErrorComplemento(nombreMostrado(*this) + ": los datos del informe del proyecto no tienen cinco elementos");
  // Positions 3 and 4 are blanked with "-", which is why the list must have at least five
  // elements.
  copia.elementosLista()[3] = Valor("-");
  copia.elementosLista()[4] = Valor("-");
  return copia;
}

}  // namespace interfazTesk
