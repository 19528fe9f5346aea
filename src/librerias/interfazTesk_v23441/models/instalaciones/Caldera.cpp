/*
 * Describes the three fuel-boiler generators to the model base and computes the seasonal
 * efficiency of the two estimated ones. Each descriptor is built once, on first use, with the
 * boiler kind ahead of its other bases, and ties field names to members and limits. Creation hands
 * the keywords to `inicializar`, which runs the inherited step first and then writes the boiler's
 * own values. Reading an efficiency of an estimated boiler gathers its fields in a dictionary and
 * passes it, with the object itself, to the shared seasonal calculation. No result is stored here,
 * so every read for a covered service calculates again.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"

#include <algorithm>

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/camposFisicos.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/calculoRendimientoMedioEstacionalTesk.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "tesk/Calculos/listadosWeb.h"

namespace interfazTesk {

using comun::_N;
using comun::Diccionario;
using comun::Valor;
using namespace modelosBase;

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// and callers need no copy.
const std::vector<Valor>& tiposDeCaldera() {
  static const std::vector<Valor> tipos{"Caldera Estándar", "Caldera Condensación", "Caldera Baja Temperatura"};
  return tipos;
}

bool esTipoDeCaldera(const Valor& tipo) {
  const auto& tipos = tiposDeCaldera();
  return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

// The kind is a class template without one C++ type of its own, so the check is registered through
// the `EquipoGeneracion` member. That method is virtual, so a call through this pointer still
// reaches the override in `Caldera`.
const Clase& claseCaldera() {
  static const Clase c("Caldera", {&Model::clase()},
                       [](Clase& c) { c.registroPropio().validador("tipo", &EquipoGeneracion::validador_tipo); });
  return c;
}

namespace {

// The seven fuels of the estimated boilers: no electricity, no default.
DefinicionCampo combustibleDeCaldera() {
  return ChoiceField()
      .required()
      .verbose_name("Combustible")
      .choices({"Gas Natural", "Gasóleo-C", "GLP", "Carbón", "Biocarburante", "Biomasa/Renovable", "BiomasaDens"});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CalderaEstimada

const Clase& CalderaEstimada::clase() {
  // The kind comes before `EquipoGeneracion` in the base list so that its entries are found first;
  // keep this order when adding a base.
  static const Clase c(
      Clase::Tipo<CalderaEstimada>{}, "CalderaEstimada",
      {&claseCaldera(), &Instalacion::clase(), &EquipoGeneracion::clase()}, [](Clase& c) {
        using C = CalderaEstimada;
        // The names given here are the same ones `inicializar` passes to `asignar`, so a renamed
        // field must change in both places. `combustible` is an inherited member, bound here to
        // the narrower boiler fuel list. The staging defaults, 1.0 supplied and entry at 0.0,
        // describe a generator working alone: it gives the whole power and enters from zero load.
        c.registroPropio()
            .campo("potencia", &C::potencia,
                   FloatField().required().min(0.0).max(comun::limites::kPotencia).verbose_name("Potencia nominal [kW]"))
            .campo("combustible", &C::combustible, combustibleDeCaldera())
            .campo("estadoCaldera", &C::estadoCaldera,
                   ChoiceField()
                       .required()
                       .verbose_name("Estado de la caldera")
                       .choices(opcionesDelHost(tesk::Calculos::listadosWeb::listadoOpcionesAislamientoCaldera())))
            // a share of the full load
            .campo("Bcomb", &C::Bcomb,
                   FloatField().required().min(0.0).max(comun::limites::kFraccion).verbose_name("Carga media estacional"))
            .campo("rendCombustion", &C::rendCombustion,
                   campoRendimientoCombustionOJoule().required().verbose_name("Rendimiento combustión"))
            .campo("fraccionPotenciaTotalAportada", &C::fraccionPotenciaTotalAportada,
                   FloatField().required().min(0.0).max(comun::limites::kFraccion).default_(1.0).verbose_name(
                       "Fracción total de la potencia aportada por este generador en un escalonamiento"))
            .campo("fraccionPotenciaEntra", &C::fraccionPotenciaEntra,
                   FloatField().required().min(0.0).max(comun::limites::kFraccion).default_(0.0).verbose_name(
                       "Fracción de la potencia total cuando entra este generador en un escalonamiento"));
      });
  return c;
}

std::shared_ptr<CalderaEstimada> CalderaEstimada::crear(const Argumentos& argumentos) {
  return crearConArgumentos<CalderaEstimada>(argumentos);
}

// The mode is written after the inherited step, so it replaces whatever that step left. A keyword
// that is absent leaves its member untouched. `combustible` is not in the list, so any fuel
// keyword is left to the inherited step.
void CalderaEstimada::inicializar(const Argumentos& argumentos) {
  Caldera::inicializar(argumentos);
  modoDefinicion = Valor(kModoEstimado);
  for (const char* clave : {"potencia", "estadoCaldera", "Bcomb", "rendCombustion", "fraccionPotenciaTotalAportada",
                            "fraccionPotenciaEntra"})
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, *v);
}

// The service is tested first, so one that is not covered costs no calculation. A boiler covering
// both hot water and heating runs the calculation once for each of the two reads.
Valor CalderaEstimada::rendEstACS() const { return servicioACS.verdad() ? calculoPropiedadesTermicas() : Valor(""); }
Valor CalderaEstimada::rendEstCal() const { return servicioCal.verdad() ? calculoPropiedadesTermicas() : Valor(""); }

// The keys are the names the calculation works with, not the field names: `Bcomb`, for instance,
// travels as `cargaMediaCaldera`. The two staging fractions are not among the entries.
Diccionario CalderaEstimada::getDatosConcretosCalculoPropiedadesTermicas() const {
  return {{"aislanteCaldera", estadoCaldera},
          {"rendCombCaldera", rendCombustion},
          {"potenciaCaldera", potencia},
          {"cargaMediaCaldera", Bcomb}};
}

// The namespace qualifier is needed because this member hides the free function of the same name.
// `rendimientoNumerico` is called for its effect alone, before the value reaches the caller.
Valor CalderaEstimada::calculoPropiedadesTermicas() const {
  Valor r = interfazTesk::calculoPropiedadesTermicas(*this, getDatosConcretosCalculoPropiedadesTermicas());
  rendimientoNumerico(*this, r);
  return r;
}

// ---------------------------------------------------------------------------------------------
// CalderaConocida

const Clase& CalderaConocida::clase() {
  static const Clase c(Clase::Tipo<CalderaConocida>{}, "CalderaConocida",
                       {&claseCaldera(), &EquipoRendimientoConstante::clase()}, [](Clase& c) {
                         using C = CalderaConocida;
                         // The four extra values are registered as attributes, not fields, so no
                         // limit, default or requirement is attached to them here. Only cooling
                         // gets a validator of its own at this level.
                         c.registroPropio()
                             .validador("servicioRef", &C::validador_servicioRef)
                             .atributo("potencia", &C::potencia)
                             .atributo("Bcomb", &C::Bcomb)
                             .atributo("rendCombustion", &C::rendCombustion)
                             .atributo("estadoCaldera", &C::estadoCaldera);
                       });
  return c;
}

std::shared_ptr<CalderaConocida> CalderaConocida::crear(const Argumentos& argumentos) {
  return crearConArgumentos<CalderaConocida>(argumentos);
}

// The type is written after the inherited step, which would otherwise have the last word on it. A
// keyword such as "Caldera Condensación" is kept; one outside the three types is not stored here
// and raises no error, so `tipo` stays as the inherited step left it.
void CalderaConocida::inicializar(const Argumentos& argumentos) {
  Caldera::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "tipo"); v && esTipoDeCaldera(*v)) tipo = *v;
}

// ---------------------------------------------------------------------------------------------
// CalderaEstimadaPorCurva

const Clase& CalderaEstimadaPorCurva::clase() {
  static const Clase c(
      Clase::Tipo<CalderaEstimadaPorCurva>{}, "CalderaEstimadaPorCurva",
      {&claseCaldera(), &Instalacion::clase(), &EquipoGeneracion::clase()}, [](Clase& c) {
        using C = CalderaEstimadaPorCurva;
        // The two validators at the end are registered under the names of the maximum fields,
        // since only those depend on another field. Each maximum is checked against its minimum,
        // while the minimum fields get no cross-check of their own.
        c.registroPropio()
            .campo("potencia", &C::potencia,
                   FloatField().required().min(0.0).max(comun::limites::kPotencia).verbose_name("Potencia nominal [kW]"))
            .campo("combustible", &C::combustible, combustibleDeCaldera())
            .campo("rendNominal", &C::rendNominal,
                   campoRendimientoCombustionOJoule().required().verbose_name("Rendimiento nominal a plena carga"))
            .campo("factorCargaParcialMinimo", &C::factorCargaParcialMinimo,
                   campoFactorCargaParcial(_N("Factor de carga parcial mínimo")))
            .campo("factorCargaParcialMaximo", &C::factorCargaParcialMaximo,
                   campoFactorCargaParcial(_N("Factor de carga parcial máximo")))
            .campo("c1", &C::c1, campoCoeficienteCurva(_N("Coeficiente curva 1")))
            .campo("c2", &C::c2, campoCoeficienteCurva(_N("Coeficiente curva 2")))
            .campo("c3", &C::c3, campoCoeficienteCurva(_N("Coeficiente curva 3")))
            .campo("c4", &C::c4, campoCoeficienteCurva(_N("Coeficiente curva 4")))
            .campo("temperaturaMinimaImpulsionAgua", &C::temperaturaMinimaImpulsionAgua,
                   campoTemperaturaAgua(50.0, _N("Temperatura mínima de impulsión del agua")))
            .campo("temperaturaMaximaImpulsionAgua", &C::temperaturaMaximaImpulsionAgua,
                   campoTemperaturaAgua(85.0, _N("Temperatura máxima de impulsión del agua")))
            .campo("temperaturaSalidaAgua", &C::temperaturaSalidaAgua,
                   campoTemperaturaAgua(50.0, _N("Temperatura salida del agua")))
            .validador("factorCargaParcialMaximo", &C::validador_factorCargaParcialMaximo)
            .validador("temperaturaMaximaImpulsionAgua", &C::validador_temperaturaMaximaImpulsionAgua);
      });
  return c;
}

std::shared_ptr<CalderaEstimadaPorCurva> CalderaEstimadaPorCurva::crear(const Argumentos& argumentos) {
  return crearConArgumentos<CalderaEstimadaPorCurva>(argumentos);
}

// Unlike the boiler estimated from the installation, each keyword passes through `aFlotante`
// before it is stored. This matters later: the cross-checks on the maximum fields use a minimum
// only when it is held as a number.
void CalderaEstimadaPorCurva::inicializar(const Argumentos& argumentos) {
  Caldera::inicializar(argumentos);
  modoDefinicion = Valor(kModoPorCurva);
  for (const char* clave : {"potencia", "rendNominal", "factorCargaParcialMinimo", "factorCargaParcialMaximo",
                            "temperaturaMinimaImpulsionAgua", "temperaturaMaximaImpulsionAgua", "temperaturaSalidaAgua",
                            "c1", "c2", "c3", "c4"})
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, aFlotante(*v, *this, clave));
}

namespace {

// The guarded field takes the bound field's current value as its minimum, then the model base checks it.
std::vector<std::string> conMinimoDe(Model& objeto, const char* campo, const Valor& cota) {
  // The bound must be set before the errors are requested, because they are worked out from this
  // object's descriptor. With a minimum load factor of 0.3, a maximum of 0.2 falls below the new
  // bound and is reported. A minimum that is not a number sets no bound, and the field is then
  // checked with the limits it already has.
  if (cota.esNumero()) objeto.getInstanciaDescriptor(campo).setMin(cota.numero());
  return objeto.getListaErroresDeDescriptor(campo);
}

}  // namespace

// The minimum is read when validation runs, not when the object is built, so a later change to it
// counts at the next validation.
std::vector<std::string> CalderaEstimadaPorCurva::validador_factorCargaParcialMaximo(const OpcionesValidacion&) {
  return conMinimoDe(*this, "factorCargaParcialMaximo", factorCargaParcialMinimo);
}

std::vector<std::string> CalderaEstimadaPorCurva::validador_temperaturaMaximaImpulsionAgua(const OpcionesValidacion&) {
  return conMinimoDe(*this, "temperaturaMaximaImpulsionAgua", temperaturaMinimaImpulsionAgua);
}

Valor CalderaEstimadaPorCurva::rendEstACS() const {
  return servicioACS.verdad() ? calculoPropiedadesTermicas() : Valor("");
}
Valor CalderaEstimadaPorCurva::rendEstCal() const {
  return servicioCal.verdad() ? calculoPropiedadesTermicas() : Valor("");
}

// Both lists are read by position: the coefficients go from `c1` to `c4`, and the temperatures as
// minimum supply, maximum supply and outlet. Swapping two entries would still compile and would
// silently alter the calculation's input.
Diccionario CalderaEstimadaPorCurva::getDatosConcretosCalculoPropiedadesTermicas() const {
  return {{"curvaRendimiento", Valor::lista({c1, c2, c3, c4})},
          {"rendNominalPG", rendNominal},
          {"factorCargaMinimo", factorCargaParcialMinimo},
          {"factorCargaMaximo", factorCargaParcialMaximo},
          {"potNominal", potencia},
          {"temperaturas",
           Valor::lista({temperaturaMinimaImpulsionAgua, temperaturaMaximaImpulsionAgua, temperaturaSalidaAgua})}};
}

// Follows the same two steps as `CalderaEstimada` with the curve's dictionary, so a change in how
// the result is handled belongs in both methods.
Valor CalderaEstimadaPorCurva::calculoPropiedadesTermicas() const {
  Valor r = interfazTesk::calculoPropiedadesTermicas(*this, getDatosConcretosCalculoPropiedadesTermicas());
  rendimientoNumerico(*this, r);
  return r;
}

}  // namespace interfazTesk
