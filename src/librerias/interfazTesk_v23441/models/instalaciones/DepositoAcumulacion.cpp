/*
 * Registers the fields and limits of a hot-water tank and its three variants, and computes the
 * heat-loss coefficient of each. The base holds the link to the generator, the two temperatures
 * and the check between them, and each variant adds or redefines fields in a descriptor that
 * extends the base one. The known variant rounds its stored coefficient, while the other two
 * multiply a transmittance by the envelope area that the base derives from volume and multiplier.
 * These calculations test their own inputs and throw ErrorComplemento, so they do not rely on
 * validation having run first.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"

#include <cmath>
#include <numbers>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"

namespace interfazTesk {

using comun::_N;
using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

// Two places use this table: the choices of tipoAislamiento and the conductivity lookup in the
// estimated uA(). A kind added here becomes selectable and computable at once, but the error text
// in uA() states the number of kinds in words and has to follow. The static list lives until the
// program ends, so pointers to its rows stay valid.
const std::vector<AislamientoDeposito>& aislamientosDeposito() {
  static const std::vector<AislamientoDeposito> aislamientos{
      {"Poliuretano Rígido", 0.02},  {"Espuma de Poliuretano", 0.024}, {"Poliuretano Proyectado", 0.024},
      {"Resina de Melanina", 0.034}, {"Espuma de Polietileno", 0.035}, {"Lana de Vidrio", 0.036},
      {"Poliestireno", 0.037},       {"Lana Mineral", 0.038},          {"Espuma Elastomérica", 0.042},
      {"Silicato de Calcio", 0.054}};
  return aislamientos;
}

namespace {

// Both bounds are inclusive here, unlike those built with positivo(), which exclude zero.
DefinicionCampo temperaturaDeposito(double porDefecto, const char* etiqueta) {
  return FloatField().required().min(0.0).max(1000.0).default_(porDefecto).verbose_name(etiqueta);
}

// Sets no upper bound; callers chain their own max().
DefinicionCampo positivo(const char* etiqueta) {
  return FloatField().required().minNoPuedeSerIgual(0.0).verbose_name(etiqueta);
}

// The host array is stored but not read, so the fields are not filled from it until importarDeTesk
// runs. Called without an argument, that method reads the array kept here.
template <class T>
std::shared_ptr<T> crearDeposito(Valor datosOriginalTesk) {
  auto deposito = nuevo<T>();
  deposito->datosOriginalTesk = std::move(datosOriginalTesk);
  return deposito;
}

}  // namespace

// Built on the first call and shared afterwards. The defaults of 60 and 80 already satisfy the
// rule that the high temperature exceeds the low one.
const Clase& DepositoAcumulacion::clase() {
  static const Clase c(Clase::Tipo<DepositoAcumulacion>{}, "DepositoAcumulacion", {&Model::clase()}, [](Clase& c) {
    using D = DepositoAcumulacion;
    c.registroPropio()
        .campo("equipoGeneracion", &D::equipoGeneracion,
               OneToOneField<EquipoGeneracion>().related_name("depositoAcumulacion"))
        .campo("temperaturaBaja", &D::temperaturaBaja,
               temperaturaDeposito(60.0, _N("Temperatura baja (ºC) de funcionamiento del depósito")))
        .campo("temperaturaAlta", &D::temperaturaAlta,
               temperaturaDeposito(80.0, _N("Temperatura alta (ºC) de funcionamiento del depósito")))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk)
        .validador("temperaturaAlta", &D::validador_temperaturaAlta);
  });
  return c;
}

std::vector<std::string> DepositoAcumulacion::validador_temperaturaAlta(const OpcionesValidacion&) {
  // The field's own errors go first, because the comparison below needs two usable numbers.
  if (auto errores = getListaErroresDeDescriptor("temperaturaAlta"); !errores.empty()) return errores;
  // A faulty low temperature is reported under its own field, so nothing is added here for it.
  if (!getListaErroresDeDescriptor("temperaturaBaja").empty()) return {};
  // Equal values are rejected too: 60 and 60 fail, while 62 over 58 passes.
  if (temperaturaAlta.numero() <= temperaturaBaja.numero())
    return {comun::traducido("La temperatura alta (ºC) debe ser superior a la temperatura baja (ºC)")};
  return {};
}

// Works for a tank with no generator, which matters because the error messages of this class are
// built from it.
std::string DepositoAcumulacion::descripcion() const {
  const auto equipo = equipoGeneracion.get();
  if (!equipo) return nombreMostrado(*this);
  return comun::traducidoCon("{} de {}", {nombreMostrado(*this), equipo->descripcion()});
}

// Booleans are refused explicitly, as are infinities and NaN. The sign is not tested: zero and
// negative numbers pass, so a caller that divides by the result has to check it.
double DepositoAcumulacion::numero(const Valor& valor, const char* campo) const {
  if (!valor.esNumero() || valor.esBooleano() || !std::isfinite(valor.numero()))
    throw ErrorComplemento(descripcion() + ": " + campo + " no es un número finito: " + comun::valorMostrado(valor));
  return valor.numero();
}

double DepositoAcumulacion::superficieEnvolvente(const Valor& volumen, const Valor& multiplicador) const {
  // Litres to cubic metres.
  const double v = numero(volumen, "volumen") / 1000.0;
  // Height of a cylinder of radius 0.5 m, whose base is π × 0.25 m². For 1000 l, v is 1 and h is
  // about 1.273 m.
  const double h = v / (std::numbers::pi * 0.25);
  // Two ends of π × 0.25 each plus the side wall, 2π × 0.5 × h. With 1000 l that is 1.571 + 4 =
  // 5.571 m², and a multiplier of 2 doubles it to 11.142 m².
  const double superficie =
      ((2 * std::numbers::pi) * 0.25 + ((2 * std::numbers::pi) * 0.5) * h) * numero(multiplicador, "multiplicador");
  // Finite inputs can still overflow in the products, so the result is tested as well.
  if (!std::isfinite(superficie))
    throw ErrorComplemento(descripcion() + ": la superficie de la envolvente del depósito no es finita (volumen " +
                           comun::valorMostrado(volumen) + ", multiplicador " + comun::valorMostrado(multiplicador) + ")");
  return superficie;
}

// ---------------------------------------------------------------------------------------------

const Clase& DepositoAcumulacionConocido::clase() {
  // Redefines both temperatures for this variant: above 0 and up to 100, with defaults of 62 and
  // 58, in place of the base's 0 to 1000 with 60 and 80.
  static const Clase c(Clase::Tipo<DepositoAcumulacionConocido>{}, "DepositoAcumulacionConocido",
                       {&DepositoAcumulacion::clase()}, [](Clase& c) {
                         using D = DepositoAcumulacionConocido;
                         c.campo("uAConocida", &D::uAConocida,
                                 positivo(_N("Transmitancia térmica de la superficie [W/m²K] por metros cuadrados de "
                                             "superficie de envolvente"))
                                     .max(100.0))
                             .campo("temperaturaAlta", &D::temperaturaAlta,
                                    positivo(_N("Temperatura alta de acumulación")).default_(62.0).max(100.0))
                             .campo("temperaturaBaja", &D::temperaturaBaja,
                                    positivo(_N("Temperatura baja de acumulación")).default_(58.0).max(100.0));
                       });
  return c;
}

std::shared_ptr<DepositoAcumulacionConocido> DepositoAcumulacionConocido::crear(Valor datosOriginalTesk) {
  return crearDeposito<DepositoAcumulacionConocido>(std::move(datosOriginalTesk));
}

// Rounding affects the returned number alone: 12.34 gives 12.3 and uAConocida stays 12.34.
double DepositoAcumulacionConocido::uA() const {
  return comun::formato::redondear(numero(uAConocida, "uAConocida"), 1);
}

// ---------------------------------------------------------------------------------------------

const Clase& DepositoAcumulacionEstimado::clase() {
  static const Clase c(Clase::Tipo<DepositoAcumulacionEstimado>{}, "DepositoAcumulacionEstimado",
                       {&DepositoAcumulacion::clase()}, [](Clase& c) {
                         using D = DepositoAcumulacionEstimado;
                         // The choices come from the same table that uA() searches, so a kind
                         // accepted by the field has a conductivity.
                         std::vector<Valor> tipos;
                         for (const auto& a : aislamientosDeposito()) tipos.emplace_back(a.tipo);
                         c.campo("volumen", &D::volumen, positivo(_N("Volumen (l)")).max(comun::limites::kVolumenDeposito))
                             .campo("multiplicador", &D::multiplicador,
                                    positivo("Multiplicador").max(comun::limites::kMultiplicador))
                             .campo("espesorAislamiento", &D::espesorAislamiento,
                                    positivo(_N("Espesor del aislamiento (m)")).max(comun::limites::kEspesorMaximo))
                             .campo("tipoAislamiento", &D::tipoAislamiento,
                                    ChoiceField().required().choices(tipos).verbose_name("Tipo de aislamiento"));
                       });
  return c;
}

std::shared_ptr<DepositoAcumulacionEstimado> DepositoAcumulacionEstimado::crear(Valor datosOriginalTesk) {
  return crearDeposito<DepositoAcumulacionEstimado>(std::move(datosOriginalTesk));
}

// Conductivity over thickness gives W/m²K, and the area turns it into W/K. For "Lana de Vidrio"
// (0.036), 0.05 m, 1000 l and multiplier 1: 0.72 × 5.571 = 4.011, returned as 4.0.
double DepositoAcumulacionEstimado::uA() const {
  const AislamientoDeposito* aislamiento = nullptr;
  for (const auto& a : aislamientosDeposito())
    if (tipoAislamiento == Valor(a.tipo)) {
      aislamiento = &a;
      break;
    }
  // Reached when the kind is unset or matches no row exactly. Throwing here also protects the
  // pointer use below.
  if (!aislamiento)
    throw ErrorComplemento(descripcion() + ": el tipo de aislamiento " + comun::valorMostrado(tipoAislamiento) +
                           " no es ninguno de los diez conocidos; no hay conductividad para él");
  const double espesor = numero(espesorAislamiento, "espesorAislamiento");
  // Checked before the division: zero would give an infinite coefficient and a negative thickness
  // a negative one.
  if (espesor <= 0.0)
    throw ErrorComplemento(descripcion() + ": el espesor del aislamiento ha de ser positivo, no " +
                           comun::valorMostrado(espesorAislamiento));
  // Rounds once, on the final product, so the intermediate transmittance and area keep full
  // precision.
  return comun::formato::redondear(aislamiento->conductividad / espesor * superficieEnvolvente(volumen, multiplicador),
                                   1);
}

// ---------------------------------------------------------------------------------------------

const Clase& DepositoAcumulacionDefecto::clase() {
  // Has no insulation fields, since uA() uses a fixed transmittance for this variant.
  static const Clase c(Clase::Tipo<DepositoAcumulacionDefecto>{}, "DepositoAcumulacionDefecto",
                       {&DepositoAcumulacion::clase()}, [](Clase& c) {
                         using D = DepositoAcumulacionDefecto;
                         c.campo("volumen", &D::volumen, positivo(_N("Volumen (l)")).max(comun::limites::kVolumenDeposito))
                             .campo("multiplicador", &D::multiplicador,
                                    positivo("Multiplicador").max(comun::limites::kMultiplicador));
                       });
  return c;
}

std::shared_ptr<DepositoAcumulacionDefecto> DepositoAcumulacionDefecto::crear(Valor datosOriginalTesk) {
  return crearDeposito<DepositoAcumulacionDefecto>(std::move(datosOriginalTesk));
}

// For 1000 l and multiplier 1: 2.1875 × 5.571 = 12.186, returned as 12.2.
double DepositoAcumulacionDefecto::uA() const {
  return comun::formato::redondear(2.1875 * superficieEnvolvente(volumen, multiplicador), 1);
}

}  // namespace interfazTesk
