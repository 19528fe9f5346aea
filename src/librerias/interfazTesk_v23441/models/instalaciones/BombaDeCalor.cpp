/*
 * Models heat pumps in three forms: with a known seasonal efficiency, with one estimated from
 * nominal data and age, and with one worked out from a performance curve. All three take the fuel
 * field and the type check from the class built by claseBombaDeCalor. In the last two,
 * `inicializar` fills the fields, getDatosConcretosCalculoPropiedadesTermicas packs them into a
 * dictionary, the free function calculoPropiedadesTermicas computes from it, and the rendEst
 * methods hand out the result by service. These classes store no result, so each request for a
 * covered service calculates again from the current fields.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/camposFisicos.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/calculoRendimientoMedioEstacionalTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {

using comun::_N;
using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

// A shared base without a Clase::Tipo of its own. What it registers are members of
// EquipoGeneracion, so a class that lists it as a base has to be an EquipoGeneracion too.
const Clase& claseBombaDeCalor() {
  static const Clase c("BombaDeCalor", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("combustible", &EquipoGeneracion::combustible,
               ChoiceField()
                   .required()
                   .verbose_name("Combustible")
                   .default_("Electricidad")
                   .choices(combustiblesDeGenerador()))
        .validador("tipo", &EquipoGeneracion::validador_tipo);
  });
  return c;
}

// The accepted names depend on the installation: "Bomba de Calor" counts for heating or hot water
// but not for "refrigeracion", where only the two "frigorífica" names do. Texts are compared
// exactly, accents included, so the spellings here have to match the stored values letter by
// letter.
bool esTipoDeBombaDeCalor(const Valor& tipo, const Valor& tipoInstalacion) {
  if (tipoInstalacion == Valor("refrigeracion"))
    return tipo == Valor("Maquina frigorífica") || tipo == Valor("Máquina frigorífica - Caudal Ref. Variable");
  return tipo == Valor("Bomba de Calor") || tipo == Valor("Bomba de Calor - Caudal Ref. Variable");
}

// Converts a percentage into a coefficient: 320 becomes 3.2. An uncovered service returns an empty
// value before the efficiency is examined, so a missing or non-numeric efficiency raises the error
// only where the service is covered. `nombre` serves just to word that error.
Valor coeficienteDeRendimiento(const EquipoGeneracion& equipo, const Valor& servicio, const Valor& rendimiento,
                               const char* nombre) {
  if (!servicio.verdad()) return Valor();
  if (!rendimiento.esNumero())
    throw ErrorComplemento(equipo.descripcion() + ": " + nombre + " necesita un rendimiento estacional numérico, no " +
                           comun::valorMostrado(rendimiento));
  return Valor(rendimiento.numero() / 100.0);
}

namespace {

// One list for both classes that offer this field, so their choices cannot drift apart.
const std::vector<Valor>& tiposBombaDeCalor() {
  static const std::vector<Valor> tipos{"Aire-Aire", "Aire-Agua", "Agua-Aire", "Agua-Agua"};
  return tipos;
}

// `required` follows the condition on this object; the messages are the model base's.
std::vector<std::string> requeridoSi(Model& objeto, const char* campo, bool condicion) {
  auto descriptor = objeto.getInstanciaDescriptor(campo);
  descriptor.setRequired(condicion);
  // With the condition off nothing is checked, so a value left over from an earlier state raises
  // no message even if it is out of range.
  if (!condicion) return {};
  return objeto.getListaErroresDeDescriptor(campo);
}

}  // namespace

std::vector<std::string> validarTipoBombaDeCalor(EquipoGeneracion& equipo) {
  // An equipment without a parent is treated as not belonging to "Gran Terciario", so its type is
  // neither required nor checked. The type is demanded only when both conditions hold: that
  // programme and a cooling installation.
  const auto proyecto = equipo.padreSiLoTiene();
  const bool granTerciario = proyecto && camposDe(*proyecto).programa == Valor("Gran Terciario");
  return requeridoSi(equipo, "tipoBombaDeCalor",
                     granTerciario && equipo.tipoInstalacion() == Valor("refrigeracion"));
}

// ---------------------------------------------------------------------------------------------
// BombaDeCalorConocida

const Clase& BombaDeCalorConocida::clase() {
  // Adds no fields: beyond the shared heat pump base, everything comes from
  // EquipoRendimientoConstante.
  static const Clase c(Clase::Tipo<BombaDeCalorConocida>{}, "BombaDeCalorConocida",
                       {&claseBombaDeCalor(), &EquipoRendimientoConstante::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<BombaDeCalorConocida> BombaDeCalorConocida::crear(const Argumentos& argumentos) {
  return crearConArgumentos<BombaDeCalorConocida>(argumentos);
}

// ---------------------------------------------------------------------------------------------
// BombaDeCalorEstimada

const Clase& BombaDeCalorEstimada::clase() {
  // The fields marked required(false) start as optional, and their validators decide for each
  // object: a nominal efficiency follows its service, the two fractions follow
  // existenVariosGeneradores, and tipoBombaDeCalor follows the programme and installation type. A
  // new field with such a dependency needs both the entry and its validator.
  static const Clase c(
      Clase::Tipo<BombaDeCalorEstimada>{}, "BombaDeCalorEstimada",
      {&claseBombaDeCalor(), &Instalacion::clase(), &EquipoGeneracion::clase()}, [](Clase& c) {
        using B = BombaDeCalorEstimada;
        // 0: none given (no nominal efficiency is exchanged for it).
        c.registroPropio()
            .campo("rendNominalACS", &B::rendNominalACS,
                   campoRendimientoNominalBombaDeCalor().required(false).oCero().verbose_name("rendNominalACS"))
            .campo("rendNominalCal", &B::rendNominalCal,
                   campoRendimientoNominalBombaDeCalor().required(false).oCero().verbose_name("rendNominalCal"))
            .campo("rendNominalRef", &B::rendNominalRef,
                   campoRendimientoNominalBombaDeCalor().required(false).oCero().verbose_name("rendNominalRef"))
            .campo("antiguedad", &B::antiguedad,
                   ChoiceField()
                       .required()
                       .choices({"Menos de 5 años", "Entre 5 y 10 años", "Más de 10 años"})
                       .verbose_name("Antiguedad de la bomba de calor"))
            .campo("existenVariosGeneradores", &B::existenVariosGeneradores,
                   BooleanField().required().default_(false).verbose_name("existenVariosGeneradores"))
            .campo("fraccionPotenciaAportada", &B::fraccionPotenciaAportada,
                   FloatField().required(false).min(0.0).max(1.0).verbose_name("fraccionPotenciaAportada"))
            .campo("fraccionPotenciaEntra", &B::fraccionPotenciaEntra,
                   FloatField().required(false).min(0.0).max(1.0).verbose_name("fraccionPotenciaEntra"))
            .campo("tipoBombaDeCalor", &B::tipoBombaDeCalor,
                   ChoiceField()
                       .required(false)
                       .default_("Aire-Aire")
                       .choices(tiposBombaDeCalor())
                       .verbose_name("tipoBombaDeCalor - solo en refrigeracion"))
            .validador("rendNominalACS", &B::validador_rendNominalACS)
            .validador("rendNominalCal", &B::validador_rendNominalCal)
            .validador("rendNominalRef", &B::validador_rendNominalRef)
            .validador("fraccionPotenciaAportada", &B::validador_fraccionPotenciaAportada)
            .validador("fraccionPotenciaEntra", &B::validador_fraccionPotenciaEntra)
            .validador("tipoBombaDeCalor", &B::validador_tipoBombaDeCalor);
      });
  return c;
}

std::shared_ptr<BombaDeCalorEstimada> BombaDeCalorEstimada::crear(const Argumentos& argumentos) {
  return crearConArgumentos<BombaDeCalorEstimada>(argumentos);
}

void BombaDeCalorEstimada::inicializar(const Argumentos& argumentos) {
  // Has to run before the loop over the nominal efficiencies, which reads the service flags.
  BombaDeCalor::inicializar(argumentos);
  // Set after the base call, so the mode of this class prevails over whatever the base left there.
  modoDefinicion = Valor(kModoEstimado);
  const std::tuple<const char*, const Valor*, Valor*> nominales[] = {{"rendNominalACS", &servicioACS, &rendNominalACS},
                                                                     {"rendNominalCal", &servicioCal, &rendNominalCal},
                                                                     {"rendNominalRef", &servicioRef, &rendNominalRef}};
  // An efficiency given for an uncovered service is ignored without an error: with servicioRef
  // off, a "rendNominalRef" argument is not even converted. Setting the service later does not
  // bring it back.
  for (const auto& [clave, servicio, campo] : nominales)
    if (const Valor* v = argumento(argumentos, clave); v && servicio->verdad()) *campo = aFlotante(*v, *this, clave);
  if (const Valor* v = argumento(argumentos, "antiguedad")) antiguedad = *v;
  if (const Valor* v = argumento(argumentos, "existenVariosGeneradores")) existenVariosGeneradores = *v;
  // These fields are reached by name, through `asignar`, because the loop has only the key at
  // hand.
  for (const char* clave : {"fraccionPotenciaAportada", "fraccionPotenciaEntra"})
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, aFlotante(*v, *this, clave));
  if (const Valor* v = argumento(argumentos, "tipoBombaDeCalor")) tipoBombaDeCalor = *v;
}

Diccionario BombaDeCalorEstimada::getDatosConcretosCalculoPropiedadesTermicas() const {
  const Valor tipoInst = tipoInstalacion();
  // Several generators count only in installations of pure heating or pure cooling. For other
  // types the calculation receives false, 1.0 and 0.0, whatever the three fields hold.
  const bool escalonable = tipoInst == Valor("calefaccion") || tipoInst == Valor("refrigeracion");
  // The keys are the ones handed to the calculation and differ from the field names:
  // fraccionPotenciaAportada travels as "fraccionPotencia" and fraccionPotenciaEntra as
  // "fraccionPotenciaEntrada".
  return {{"rendNominalACS", rendNominalACS},
          {"rendNominalCal", rendNominalCal},
          {"rendNominalRef", rendNominalRef},
          {"variosGeneradoresCheck", escalonable ? existenVariosGeneradores : Valor(false)},
          {"fraccionPotencia", escalonable ? fraccionPotenciaAportada : Valor(1.0)},
          {"fraccionPotenciaEntrada", escalonable ? fraccionPotenciaEntra : Valor(0.0)},
          {"tipoBdC", tipoBombaDeCalor.esNada() ? Valor("") : tipoBombaDeCalor}};
}

// Needed only while its service is covered; the heating and cooling validators below follow the
// same pattern with their own flags.
std::vector<std::string> BombaDeCalorEstimada::validador_rendNominalACS(const OpcionesValidacion&) {
  return requeridoSi(*this, "rendNominalACS", servicioACS.verdad());
}
std::vector<std::string> BombaDeCalorEstimada::validador_rendNominalCal(const OpcionesValidacion&) {
  return requeridoSi(*this, "rendNominalCal", servicioCal.verdad());
}
std::vector<std::string> BombaDeCalorEstimada::validador_rendNominalRef(const OpcionesValidacion&) {
  return requeridoSi(*this, "rendNominalRef", servicioRef.verdad());
}
// Depends on the flag alone, not on the installation type, and the same goes for
// fraccionPotenciaEntra.
std::vector<std::string> BombaDeCalorEstimada::validador_fraccionPotenciaAportada(const OpcionesValidacion&) {
  return requeridoSi(*this, "fraccionPotenciaAportada", existenVariosGeneradores.verdad());
}
std::vector<std::string> BombaDeCalorEstimada::validador_fraccionPotenciaEntra(const OpcionesValidacion&) {
  return requeridoSi(*this, "fraccionPotenciaEntra", existenVariosGeneradores.verdad());
}
std::vector<std::string> BombaDeCalorEstimada::validador_tipoBombaDeCalor(const OpcionesValidacion&) {
  return validarTipoBombaDeCalor(*this);
}

// Returns three positions in the fixed order ACS, heating, cooling, with an empty value for a
// service that is not covered. The rendEst methods index into it, so the order must not change.
std::vector<Valor> BombaDeCalorEstimada::calculoPropiedadesTermicas() const {
  const bool acs = servicioACS.verdad(), cal = servicioCal.verdad(), ref = servicioRef.verdad();
  const std::size_t cubiertos = (acs ? 1 : 0) + (cal ? 1 : 0) + (ref ? 1 : 0);
  // Refuses a pump without services and the pair of ACS and cooling without heating. Each service
  // alone, ACS with heating, heating with cooling, and all three together go through.
  if (cubiertos == 0 || (acs && ref && !cal))
    throw ErrorComplemento(descripcion() +
                           ": una bomba de calor estimada ha de cubrir la calefacción para cubrir también ACS y "
                           "refrigeración (y algún servicio)");
  // The namespace is spelled out because the plain name would find this member function instead of
  // the free one.
  const Valor r = interfazTesk::calculoPropiedadesTermicas(*this, getDatosConcretosCalculoPropiedadesTermicas());
  // ACS alone comes back as a single value, not a sequence, so it has to be handled before the
  // sequence check below.
  if (acs && !cal && !ref) {
    rendimientoNumerico(*this, r);
    return {r, Valor(), Valor()};
  }
  // Guards the indexing in the loop. A lone heating or cooling service also has to arrive as a
  // sequence, of one value.
  if (!r.esSecuencia() || r.tamano() != cubiertos)
    throw ErrorComplemento(descripcion() + ": el cálculo del rendimiento estacional ha devuelto " + comun::valorMostrado(r) +
                           ", y se esperaba un valor por servicio cubierto (" + std::to_string(cubiertos) + ")");
  std::vector<Valor> capas;
  std::size_t i = 0;
  // Spreads the compact result over the three fixed positions; `i` advances only on covered
  // services. With heating and cooling covered and r = [250, 300], the list becomes empty, 250,
  // 300.
  for (const bool cubre : {acs, cal, ref}) {
    if (!cubre) {
      capas.push_back(Valor());
      continue;
    }
    // Called for its check alone; the value stored is the original one from `r`.
    rendimientoNumerico(*this, r[static_cast<long>(i)]);
    capas.push_back(r[static_cast<long>(i++)]);
  }
  return capas;
}

// The service is tested first, so an uncovered one gives an empty value without running the
// calculation or meeting its errors. A covered one calculates all the services and takes its own
// position; asking for the three efficiencies repeats the work three times.
Valor BombaDeCalorEstimada::rendEstACS() const {
  return servicioACS.verdad() ? calculoPropiedadesTermicas()[0] : Valor();
}
Valor BombaDeCalorEstimada::rendEstCal() const {
  return servicioCal.verdad() ? calculoPropiedadesTermicas()[1] : Valor();
}
Valor BombaDeCalorEstimada::rendEstRef() const {
  return servicioRef.verdad() ? calculoPropiedadesTermicas()[2] : Valor();
}

// ---------------------------------------------------------------------------------------------
// BombaDeCalorEstimadaPorCurva

const Clase& BombaDeCalorEstimadaPorCurva::clase() {
  // Here rendNominal is a single required field whatever services are covered, and
  // tipoBombaDeCalor has no default, unlike in BombaDeCalorEstimada.
  static const Clase c(
      Clase::Tipo<BombaDeCalorEstimadaPorCurva>{}, "BombaDeCalorEstimadaPorCurva",
      {&claseBombaDeCalor(), &Instalacion::clase(), &EquipoGeneracion::clase()}, [](Clase& c) {
        using B = BombaDeCalorEstimadaPorCurva;
        c.registroPropio()
            .campo("potencia", &B::potencia,
                   FloatField().required(false).min(0.0).max(comun::limites::kPotencia).verbose_name("Potencia Nominal"))
            .campo("rendNominal", &B::rendNominal,
                   campoRendimientoNominalBombaDeCalor().required().verbose_name("Rendimiento nominal a plena carga"))
            .campo("temperatura", &B::temperatura,
                   campoTemperaturaAgua(20.0, _N("ACS - Temperatura acumulacion / Cal - Temperatura ambiente "
                                                 "interior / Ref - Temperatura húmeda interior")))
            .campo("factorCargaParcialMinimo", &B::factorCargaParcialMinimo,
                   campoFactorCargaParcial(_N("Factor de carga parcial mínimo")))
            .campo("factorCargaParcialMaximo", &B::factorCargaParcialMaximo,
                   campoFactorCargaParcial(_N("Factor de carga parcial máximo")));
        // The coefficients differ only in name, member and label, so a table of member pointers
        // lets one loop register them with the same field definition. A new coefficient also has
        // to be added to the key list in `inicializar` and to getArrayCurvaRendimiento.
        const struct {
          const char* nombre;
          Valor B::*miembro;
          const char* etiqueta;
        } coeficientes[] = {{"a0", &B::a0, _N("Coeficiente curva a0")}, {"a1", &B::a1, _N("Coeficiente curva a1")},
                            {"a2", &B::a2, _N("Coeficiente curva a2")}, {"a3", &B::a3, _N("Coeficiente curva a3")},
                            {"b0", &B::b0, _N("Coeficiente curva b0")}, {"b1", &B::b1, _N("Coeficiente curva b1")},
                            {"b2", &B::b2, _N("Coeficiente curva b2")}, {"b3", &B::b3, _N("Coeficiente curva b3")},
                            {"b4", &B::b4, _N("Coeficiente curva b4")}, {"b5", &B::b5, _N("Coeficiente curva b5")}};
        for (const auto& k : coeficientes) c.campo(k.nombre, k.miembro, campoCoeficienteCurva(k.etiqueta));
        c.campo("tipoBombaDeCalor", &B::tipoBombaDeCalor,
                ChoiceField()
                    .required(false)
                    .choices(tiposBombaDeCalor())
                    .verbose_name("tipoBombaDeCalor - solo en refrigeracion"))
            .validador("tipoBombaDeCalor", &B::validador_tipoBombaDeCalor);
      });
  return c;
}

std::shared_ptr<BombaDeCalorEstimadaPorCurva> BombaDeCalorEstimadaPorCurva::crear(const Argumentos& argumentos) {
  return crearConArgumentos<BombaDeCalorEstimadaPorCurva>(argumentos);
}

void BombaDeCalorEstimadaPorCurva::inicializar(const Argumentos& argumentos) {
  BombaDeCalor::inicializar(argumentos);
  // As in BombaDeCalorEstimada, the mode is fixed once the base has run.
  modoDefinicion = Valor(kModoPorCurva);
  for (const char* clave :
       {"potencia", "rendNominal", "temperatura", "factorCargaParcialMinimo", "factorCargaParcialMaximo"})
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, aFlotante(*v, *this, clave));
  if (const Valor* v = argumento(argumentos, "tipoBombaDeCalor")) tipoBombaDeCalor = *v;
  for (const char* clave : {"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3", "b4", "b5"})
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, aFlotante(*v, *this, clave));
}

// Gives the coefficients as texts, identified by position only: a0 to a3 take indices 0 to 3 and
// b0 to b5 take 4 to 9. Reordering the list would change the curve without any error here.
Valor BombaDeCalorEstimadaPorCurva::getArrayCurvaRendimiento() const {
  comun::Lista textos;
  for (const Valor* v : {&a0, &a1, &a2, &a3, &b0, &b1, &b2, &b3, &b4, &b5}) textos.push_back(Valor(v->str()));
  return Valor::lista(std::move(textos));
}

Diccionario BombaDeCalorEstimadaPorCurva::getDatosConcretosCalculoPropiedadesTermicas() const {
  Diccionario datos{{"curvaRendimiento", getArrayCurvaRendimiento()},
                    {"rendNominalPG", rendNominal},
                    {"factorCargaMinimo", factorCargaParcialMinimo},
                    {"factorCargaMaximo", factorCargaParcialMaximo},
                    {"potNominal", potencia},
                    {"temperaturaAmbienteInt", temperatura}};
  // The key is present only for cooling; in other installations it is left out altogether, whereas
  // BombaDeCalorEstimada includes it for each type.
  if (tipoInstalacion() == Valor("refrigeracion")) datos.asignar(Valor("tipoBdC"), tipoBombaDeCalor);
  return datos;
}

// The rule is shared with BombaDeCalorEstimada, so both classes demand the type under the same
// conditions.
std::vector<std::string> BombaDeCalorEstimadaPorCurva::validador_tipoBombaDeCalor(const OpcionesValidacion&) {
  return validarTipoBombaDeCalor(*this);
}

// Yields one value rather than a list by service, since there is one nominal efficiency and one
// curve. The value passes through rendimientoNumerico before it is returned.
Valor BombaDeCalorEstimadaPorCurva::calculoPropiedadesTermicas() const {
  Valor r = interfazTesk::calculoPropiedadesTermicas(*this, getDatosConcretosCalculoPropiedadesTermicas());
  rendimientoNumerico(*this, r);
  return r;
}

// The three methods differ only in the flag they test: a pump covering both ACS and heating runs
// the same calculation on the same data for each.
Valor BombaDeCalorEstimadaPorCurva::rendEstACS() const {
  return servicioACS.verdad() ? calculoPropiedadesTermicas() : Valor();
}
Valor BombaDeCalorEstimadaPorCurva::rendEstCal() const {
  return servicioCal.verdad() ? calculoPropiedadesTermicas() : Valor();
}
Valor BombaDeCalorEstimadaPorCurva::rendEstRef() const {
  return servicioRef.verdad() ? calculoPropiedadesTermicas() : Valor();
}

}  // namespace interfazTesk
