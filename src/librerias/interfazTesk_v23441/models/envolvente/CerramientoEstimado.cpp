/*
 * Holds how an estimated element is insulated and moves that description between the model's
 * fields, the host's lists and the host's estimated tables. tieneAislamiento and
 * definidoPorTipoAislamiento steer reading and validation: by type, thickness counts and, for
 * "Otro", conductivity; otherwise a single resistance does. Reading therefore needs the flags and
 * the type in place before the numbers. The table helpers take a list prepared by the caller and
 * return U with density.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoEstimado.h"

#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::Valor;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;

const Clase& CerramientoEstimado::clase() {
  static const Clase c(Clase::Tipo<CerramientoEstimado>{}, "CerramientoEstimado", {&Cerramiento::clase()}, [](Clase& c) {
    using C = CerramientoEstimado;
    // The insulation values are optional here, with only their ranges fixed, because the two flags
    // decide which of them an element needs. The validators below apply that choice.
    c.campo("tieneAislamiento", &C::tieneAislamiento,
            BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico?"))
        .campo("definidoPorTipoAislamiento", &C::definidoPorTipoAislamiento,
               BooleanField().required(false).default_(true).verbose_name("Aislamiento definido por tipo y espesor"))
        .campo("tipoAislamiento", &C::tipoAislamiento, envolvente::campoTipoAislamiento())
        .campo("espesorAislamiento", &C::espesorAislamiento,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kEspesorMaximo)
                   .required(false)
                   .verbose_name("Espesor aislamiento [m]"))
        .campo("conductividadAislamiento", &C::conductividadAislamiento,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kConductividad)
                   .required(false)
                   .verbose_name("Conductividad aislamiento [λ/mK]"))
        .campo("resistenciaAislamiento", &C::resistenciaAislamiento,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kResistencia)
                   .required(false)
                   .verbose_name("Resistencia aislamiento [m²K/W]"))
        .validador("tipoAislamiento", &C::validador_tipoAislamiento)
        .validador("espesorAislamiento", &C::validador_espesorAislamiento)
        .validador("conductividadAislamiento", &C::validador_conductividadAislamiento)
        .validador("resistenciaAislamiento", &C::validador_resistenciaAislamiento)
        .atributo("posicionAislamiento", &C::posicionAislamiento);
    envolvente::declararValoresConocidos(c);
  });
  return c;
}

// otroTipoAislamiento compares against the exact text "Otro", so changing that choice here would
// also stop the conductivity from being read and validated.
DefinicionCampo envolvente::campoTipoAislamiento(bool conDesconocido) {
  std::vector<Valor> tipos{"EPS", "XPS", "MW", "PUR", "Otro"};
  if (conDesconocido) tipos.emplace_back("Desconocido");
  return ChoiceField().required(false).choices(std::move(tipos)).verbose_name("Tipo de aislamiento");
}

ParTermico CerramientoEstimado::tablaEstimada(const Valor& datos) const {
  // The mode is fixed to "Estimado", so the result doesn't depend on the element's
  // modoDefinicionU, which CerramientoDefecto does pass.
  const auto r = modulosEnvolvente().tablasValores(tipo, enContactoCon, datos, "Estimado");
  return {r.UCerramiento, r.densidadCerramiento};
}

// Only U is corrected for the heat flow; the density comes straight from the table.
ParTermico CerramientoEstimado::exteriorEstimado(const Valor& datos, const char* flujo) const {
  const auto [U, densidad] = tablaEstimada(datos);
  return {modulosEnvolvente().cerramientosExteriores(U, flujo), densidad};
}

bool CerramientoEstimado::otroTipoAislamiento() const { return tipoAislamiento == Valor("Otro"); }

// The length of the list tells the tables which form they get. tieneAislamiento isn't consulted,
// so the caller decides whether an insulation list belongs in its data. By type, a missing
// conductivity still takes its place as an empty item.
Valor CerramientoEstimado::listaAislamiento() const {
  using D = tesk::filas::DescripcionAislamiento;
  if (si(definidoPorTipoAislamiento)) {
    comun::Lista l(D::kPosicionesPorTipo);
    l[D::kTipo] = tipoAislamiento;
    l[D::kEspesor] = espesorAislamiento;
    l[D::kConductividad] = conductividadAislamiento;
    return Valor::lista(std::move(l));
  }
  comun::Lista l(D::kPosicionesPorResistencia);
  l[D::kResistencia] = resistenciaAislamiento;
  return Valor::lista(std::move(l));
}

std::vector<std::string> CerramientoEstimado::validador_tipoAislamiento(const OpcionesValidacion&) {
  if (si(tieneAislamiento) && si(definidoPorTipoAislamiento)) return getListaErroresDeDescriptor("tipoAislamiento", true);
  return {};
}

std::vector<std::string> CerramientoEstimado::validador_espesorAislamiento(const OpcionesValidacion&) {
  if (si(tieneAislamiento) && si(definidoPorTipoAislamiento))
    return getListaErroresDeDescriptor("espesorAislamiento", true);
  return {};
}

// The one validator with three conditions: conductivity is asked for only with type "Otro", so an
// insulated element with "EPS" passes without it.
std::vector<std::string> CerramientoEstimado::validador_conductividadAislamiento(const OpcionesValidacion&) {
  if (si(tieneAislamiento) && otroTipoAislamiento() && si(definidoPorTipoAislamiento))
    return getListaErroresDeDescriptor("conductividadAislamiento", true);
  return {};
}

// Runs in the case the other three skip. An insulated element not defined by type has just its
// resistance checked.
std::vector<std::string> CerramientoEstimado::validador_resistenciaAislamiento(const OpcionesValidacion&) {
  if (si(tieneAislamiento) && !si(definidoPorTipoAislamiento))
    return getListaErroresDeDescriptor("resistenciaAislamiento", true);
  return {};
}

// Works from the tieneAislamiento, definidoPorTipoAislamiento and tipoAislamiento already in the
// element, so they must be set beforehand; the overload below does that. Values the flags don't
// ask for keep what they held.
void CerramientoEstimado::leerAislamiento(const Valor& L, long espesor, long conductividad, long resistencia,
                                          bool espesorVacioMinimo) {
  if (!envolvente::si(tieneAislamiento)) return;
  if (envolvente::si(definidoPorTipoAislamiento)) {
    // The raw item is fetched apart from its number because an empty text has to be recognised
    // before conversion. With espesorVacioMinimo it becomes 0.01; without it, the text goes
    // through the normal conversion.
    const Valor e = intercambio::posicion(L, espesor);
    espesorAislamiento =
        espesorVacioMinimo && e == Valor("") ? 0.01 : intercambio::posicionNumero(L, espesor);
    if (otroTipoAislamiento()) conductividadAislamiento = intercambio::posicionNumero(L, conductividad);
  } else {
    resistenciaAislamiento = intercambio::posicionNumero(L, resistencia);
  }
}

void CerramientoEstimado::leerAislamiento(const Valor& L, const tesk::filas::PosicionesAislamiento& p,
                                          bool espesorVacioMinimo) {
  // These three assignments must come before the call below, which branches on them; with an old
  // type still stored, the conductivity would be read or skipped wrongly.
  tieneAislamiento = intercambio::posicion(L, p.tiene);
  definidoPorTipoAislamiento = intercambio::posicion(L, p.porTipo);
  tipoAislamiento = intercambio::posicion(L, p.tipo);
  leerAislamiento(L, p.espesor, p.conductividad, p.resistencia, espesorVacioMinimo);
}

// Writes each of these positions whatever the flags say, so both forms of the insulation reach the
// host. The list must already be long enough, as nothing here grows it.
void CerramientoEstimado::escribirAislamiento(comun::Lista& l, const tesk::filas::PosicionesAislamiento& p) const {
  l[p.porTipo] = definidoPorTipoAislamiento;
  l[p.tipo] = intercambio::oVacio(tipoAislamiento);
  l[p.espesor] = intercambio::textoOVacio(espesorAislamiento);
  l[p.conductividad] = intercambio::textoOVacio(conductividadAislamiento);
  l[p.resistencia] = intercambio::textoOVacio(resistenciaAislamiento);
}

}  // namespace interfazTesk
