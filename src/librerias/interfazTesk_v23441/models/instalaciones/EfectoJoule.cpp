/*
 * Registers the electric-resistance kind and its two generators, and supplies the seasonal
 * efficiencies of the estimated one. A shared descriptor carries the fuel and type rules, and both
 * generators list it as their first parent. The estimated generator sends its nominal efficiency
 * to the common seasonal calculation, once per request for a covered service. The known generator
 * adds nothing to its parents here beyond a registry of its own.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"

#include "librerias/interfazTesk_v23441/models/camposFisicos.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/calculoRendimientoMedioEstacionalTesk.h"

namespace interfazTesk {

using comun::Diccionario;
using comun::Valor;
using namespace modelosBase;

// The sole choice is also the default, so a generator created without a fuel already meets the
// rule.
DefinicionCampo combustibleElectrico() {
  return ChoiceField().required().verbose_name("Combustible").default_("Electricidad").choices({"Electricidad"});
}

// Members are bound through EquipoGeneracion because EfectoJoule is a template with a different
// base for each generator. validador_tipo is virtual, so the call still reaches the template's
// override.
const Clase& claseEfectoJoule() {
  static const Clase c("EfectoJoule", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("combustible", &EquipoGeneracion::combustible, combustibleElectrico())
        .validador("tipo", &EquipoGeneracion::validador_tipo);
  });
  return c;
}

const Clase& EfectoJouleEstimada::clase() {
  static const Clase c(Clase::Tipo<EfectoJouleEstimada>{}, "EfectoJouleEstimada",
                       {&claseEfectoJoule(), &Instalacion::clase(), &EquipoGeneracion::clase()}, [](Clase& c) {
                         using E = EfectoJouleEstimada;
                         c.registroPropio()
                             // 0: none given (no nominal efficiency is exchanged for it).
                             .campo("rendNominal", &E::rendNominal,
                                    campoRendimientoCombustionOJoule().required(false).oCero().verbose_name("rendNominal"))
                             .atributo("rendNominalCal", &E::rendNominalCal)
                             .atributo("rendNominalACS", &E::rendNominalACS)
                             .atributo("rendNominalRef", &E::rendNominalRef);
                       });
  return c;
}

std::shared_ptr<EfectoJouleEstimada> EfectoJouleEstimada::crear(const Argumentos& argumentos) {
  return crearConArgumentos<EfectoJouleEstimada>(argumentos);
}

// The base runs first, so the mode set afterwards wins over a keyword for it. Without a
// rendNominal keyword the field keeps its current value.
void EfectoJouleEstimada::inicializar(const Argumentos& argumentos) {
  EfectoJoule::inicializar(argumentos);
  modoDefinicion = Valor(kModoEstimado);
  if (const Valor* v = argumento(argumentos, "rendNominal")) rendNominal = aFlotante(*v, *this, "rendNominal");
}

Diccionario EfectoJouleEstimada::getDatosConcretosCalculoPropiedadesTermicas() const {
  return {{"rendNominal", rendNominal}};
}

// An uncovered service returns "" without running the calculation. Hot water and heating share one
// nominal efficiency, so both covered services go through the same computation.
Valor EfectoJouleEstimada::rendEstACS() const {
  return servicioACS.verdad() ? calculoPropiedadesTermicas() : Valor("");
}
Valor EfectoJouleEstimada::rendEstCal() const {
  return servicioCal.verdad() ? calculoPropiedadesTermicas() : Valor("");
}

Valor EfectoJouleEstimada::calculoPropiedadesTermicas() const {
  // The qualified name selects the free function; unqualified, the member of the same name would
  // hide it.
  Valor r = interfazTesk::calculoPropiedadesTermicas(*this, getDatosConcretosCalculoPropiedadesTermicas());
  rendimientoNumerico(*this, r);
  return r;
}

// Takes its fields from the two parents, with the electric kind listed ahead of the
// constant-efficiency one.
const Clase& EfectoJouleConocida::clase() {
  static const Clase c(Clase::Tipo<EfectoJouleConocida>{}, "EfectoJouleConocida",
                       {&claseEfectoJoule(), &EquipoRendimientoConstante::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<EfectoJouleConocida> EfectoJouleConocida::crear(const Argumentos& argumentos) {
  return crearConArgumentos<EfectoJouleConocida>(argumentos);
}

}  // namespace interfazTesk
