/*
 * Describes a generator by the services it covers, the area covered for each, its fuel and its
 * type, and converts these to and from the host's form. One table links an installation kind to
 * the three service flags and is read in both directions. When importing, the flags have to be set
 * before the areas, because an area is taken only for a covered service. Areas are stored in
 * square metres and percentages are derived on demand, relative to the zone if there is one and
 * otherwise to the project. Deleting a generator also deletes its storage tank.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/filas/instalaciones.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

// These texts are the allowed values of the tipo field, so changing a spelling, even the
// unaccented "Maquina frigorífica", changes which existing values are accepted.
const std::vector<Valor>& tiposDeGenerador() {
  static const std::vector<Valor> tipos{"Caldera Estándar",
                                        "Caldera Condensación",
                                        "Caldera Baja Temperatura",
                                        "Bomba de Calor",
                                        "Bomba de Calor - Caudal Ref. Variable",
                                        "Efecto Joule",
                                        "Equipo de Rendimiento Constante",
                                        "Maquina frigorífica",
                                        "Máquina frigorífica - Caudal Ref. Variable"};
  return tipos;
}

const std::vector<Valor>& combustiblesDeGenerador() {
  static const std::vector<Valor> combustibles{"Gas Natural", "Gasóleo-C",     "Electricidad",      "GLP",
                                               "Carbón",      "Biocarburante", "Biomasa/Renovable", "BiomasaDens"};
  return combustibles;
}

const Clase& EquipoGeneracion::clase() {
  static const Clase c(Clase::Tipo<EquipoGeneracion>{}, "EquipoGeneracion", {&Model::clase()}, [](Clase& c) {
    using E = EquipoGeneracion;
    c.registroPropio()
        .campo("servicioACS", &E::servicioACS, BooleanField().default_(false).verbose_name("Cubre el servicio de ACS"))
        .campo("servicioCal", &E::servicioCal,
               BooleanField().default_(false).verbose_name("Cubre el servicio de Calefacción"))
        .campo("servicioRef", &E::servicioRef,
               BooleanField().default_(false).verbose_name("Cubre el servicio de Refrigeración"))
        .campo("supACS", &E::supACS,
               FloatField().required(false).default_(0.0).min(0.0).max(comun::limites::kSuperficie).verbose_name("Superficie cubierta de ACS [m²]"))
        .campo(
            "supCal", &E::supCal,
            FloatField().required(false).default_(0.0).min(0.0).max(comun::limites::kSuperficie).verbose_name("Superficie cubierta de calefacción [m²]"))
        .campo("supRef", &E::supRef,
               FloatField().required(false).default_(0.0).min(0.0).max(comun::limites::kSuperficie).verbose_name(
                   "Superficie cubierta de refrigeración [m²]"))
        .campo("combustible", &E::combustible,
               ChoiceField()
                   .required()
                   .default_("Gas Natural")
                   .choices(combustiblesDeGenerador())
                   .verbose_name("Combustible"))
        .campo("tipo", &E::tipo, ChoiceField().required().choices(tiposDeGenerador()).verbose_name("Tipo de generador"))
        .atributo("modoDefinicion", &E::modoDefinicion);
  });
  return c;
}

void EquipoGeneracion::inicializar(const Argumentos& argumentos) {
  aplicarArgumentosEquipo(argumentos);
  aplicarArgumentosInstalacion(argumentos);
}

// The services are applied first because the areas below look at the resulting flags. An area
// given for a service that is not covered is ignored: supACS = 80 has no effect while servicioACS
// is false.
void EquipoGeneracion::aplicarArgumentosEquipo(const Argumentos& argumentos) {
  for (const char* clave : {"servicioACS", "servicioCal", "servicioRef"})
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, *v);
  const std::pair<const char*, Valor*> superficies[] = {{"ACS", &supACS}, {"Cal", &supCal}, {"Ref", &supRef}};
  for (const auto& [servicio, campo] : superficies) {
    const std::string nombreCampo = std::string("sup") + servicio;
    // The flag is read back from the object by field name and not from the arguments, so a service
    // that was already on counts even if this call does not mention it.
    if (const Valor* v = argumento(argumentos, nombreCampo); v && valor(std::string("servicio") + servicio).verdad())
      *campo = aFlotante(*v, *this, nombreCampo);
  }
  if (const Valor* v = argumento(argumentos, "combustible")) combustible = *v;
  if (const Valor* v = argumento(argumentos, "tipo")) tipo = *v;
}

namespace {

struct FilaServicios {
  const char* tipo;
  bool acs, cal, ref;
};
// Each combination of flags appears once, so the table works in both directions. Two combinations
// have no row: no service at all, and ACS with cooling but without heating.
constexpr FilaServicios kServicios[] = {{"ACS", true, false, false},           {"calefaccion", false, true, false},
                                        {"refrigeracion", false, false, true}, {"mixto2", true, true, false},
                                        {"climatizacion", false, true, true},  {"mixto3", true, true, true}};

}  // namespace

// Sets all three flags together, so no service from an earlier kind survives. A kind that is not
// in the table leaves them unchanged.
void EquipoGeneracion::getServiciosCubiertosDesdeDatosOriginalTesk(const Valor& tipoInstalacion) {
  for (const auto& fila : kServicios) {
    if (tipoInstalacion == Valor(fila.tipo)) {
      servicioACS = fila.acs;
      servicioCal = fila.cal;
      servicioRef = fila.ref;
      return;
    }
  }
}

// All three flags must match, so {true, true, false} gives "mixto2" and not "ACS". A combination
// without a row gives an empty value, which callers have to expect.
Valor EquipoGeneracion::tipoInstalacion() const {
  const bool acs = servicioACS.verdad(), cal = servicioCal.verdad(), ref = servicioRef.verdad();
  for (const auto& fila : kServicios)
    if (fila.acs == acs && fila.cal == cal && fila.ref == ref) return Valor(fila.tipo);
  return Valor();
}

// The area that the percentages refer to. Throwing on anything that is not a positive number keeps
// the divisions by it away from zero. Without a zone the parent is used, so it must exist.
double EquipoGeneracion::superficieReferencia() const {
  const Valor area = zona ? zona->superficie : camposDe(*padre()).superficie;
  if (!area.esNumero() || area.numero() <= 0.0)
    throw ErrorComplemento(descripcion() + ": la superficie de referencia (" +
                           (zona ? "zona " + zona->nombre.str() : std::string("proyecto")) +
                           ") no es un número positivo: " + comun::valorMostrado(area));
  return area.numero();
}

// Ignores the zone: the global percentages need the whole project's area even for a generator
// assigned to a zone.
double EquipoGeneracion::superficieTotal() const {
  const Valor area = camposDe(*padre()).superficie;
  if (!area.esNumero() || area.numero() <= 0.0)
    throw ErrorComplemento(descripcion() + ": la superficie del proyecto no es un número positivo: " + comun::valorMostrado(area));
  return area.numero();
}

namespace {


}  // namespace

// An area of 50 m² against a reference of 200 m² gives 25. A covered area that is not a number
// counts as 0, and the reference area is then not consulted, so it cannot throw.
double EquipoGeneracion::porcCubiertaACS() const {
  return supACS.esEnteroOFlotante() ? supACS.numero() / superficieReferencia() * 100.0 : 0.0;
}
double EquipoGeneracion::porcCubiertaCal() const {
  return supCal.esEnteroOFlotante() ? supCal.numero() / superficieReferencia() * 100.0 : 0.0;
}
double EquipoGeneracion::porcCubiertaRef() const {
  return supRef.esEnteroOFlotante() ? supRef.numero() / superficieReferencia() * 100.0 : 0.0;
}

// With a zone, the same area is measured against the project: 50 m² in a zone of 200 m² within a
// project of 1000 m² is 25% of the zone but 5% globally. Without a zone both references are the
// project, so the plain percentage is reused.
double EquipoGeneracion::porcCubiertaGlobalACS() const {
  return zona ? aFlotante(supACS, *this, "supACS") / superficieTotal() * 100.0 : porcCubiertaACS();
}
double EquipoGeneracion::porcCubiertaGlobalCal() const {
  return zona ? aFlotante(supCal, *this, "supCal") / superficieTotal() * 100.0 : porcCubiertaCal();
}
double EquipoGeneracion::porcCubiertaGlobalRef() const {
  return zona ? aFlotante(supRef, *this, "supRef") / superficieTotal() * 100.0 : porcCubiertaRef();
}

// Row i of the array belongs to ACS, heating and cooling in that order, matching
// getArrayCobertura. Only the percentage is used and the area is recalculated from the current
// reference, which must be valid even if no service is covered.
void EquipoGeneracion::getSuperficiesCubiertasDesdeDatosOriginalTesk(const Valor& arraySuperficies) {
  const double referencia = superficieReferencia();
  const std::tuple<const Valor*, Valor*, const char*> servicios[] = {
      {&servicioACS, &supACS, "supACS"}, {&servicioCal, &supCal, "supCal"}, {&servicioRef, &supRef, "supRef"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& [cubre, area, nombreCampo] = servicios[i];
    // The row of an uncovered service is not examined, so it may be missing or hold the empty
    // texts that the export writes.
    if (!cubre->verdad()) {
      *area = 0.0;
      continue;
    }
    if (!arraySuperficies.esSecuencia() || arraySuperficies.tamano() <= i || !arraySuperficies[i].esSecuencia() ||
        arraySuperficies[i].tamano() < 2)
      throw ErrorComplemento(comun::traducidoCon("{}: falta el porcentaje cubierto de la fila {} en {}",
                                                 {descripcion(), std::to_string(i), comun::valorMostrado(arraySuperficies)}));
    // The percentage is rounded before it is multiplied, which affects the result: 33.333 becomes
    // 33.33, and for 200 m² the area is 66.66, where the unrounded figure would give 66.67.
    const double porcentaje = comun::formato::redondear(aFlotante(arraySuperficies[i][tesk::filas::Generador::kCoberturaPorcentaje], *this, nombreCampo), 2);
    *area = comun::formato::redondear(porcentaje * referencia / 100.0, 2);
  }
}

// Produces one row per service, each with the area and then the percentage as texts with two
// decimals. The rows keep their places even when empty, since the reader finds a service by
// position. If the flags match no installation kind, all three rows are empty.
Valor EquipoGeneracion::getArrayCobertura() const {
  const Valor tipoInst = tipoInstalacion();
  const auto esUno = [&](std::initializer_list<const char*> tipos) {
    for (const char* t : tipos)
      if (tipoInst == Valor(t)) return true;
    return false;
  };
  const auto fila = [](bool llena, const Valor& area, double porcentaje) {
    if (!llena) return Valor::lista({Valor(""), Valor("")});
    return Valor::lista(
        {Valor(comun::formato::conDecimales(area.numero(), 2)), Valor(comun::formato::conDecimales(porcentaje, 2))});
  };
  const bool acs = esUno({"ACS", "mixto2", "mixto3"});
  const bool cal = esUno({"calefaccion", "climatizacion", "mixto2", "mixto3"});
  const bool ref = esUno({"refrigeracion", "climatizacion", "mixto3"});
  // The percentage is requested only for a covered service, because asking for it may throw when
  // the reference area is not valid.
  return Valor::lista({fila(acs, supACS, acs ? porcCubiertaACS() : 0.0),
                       fila(cal, supCal, cal ? porcCubiertaCal() : 0.0),
                       fila(ref, supRef, ref ? porcCubiertaRef() : 0.0)});
}

Valor EquipoGeneracion::getArrayRendimientosEstacionales() const {
  // Takes the performance method as a member pointer so that the three services share one check.
  // The method is called only for a covered service; the others yield an empty text. A covered
  // service whose result is not a number throws, naming the service, and a valid one is returned
  // as a number and not as text.
  const auto celda = [&](const Valor& cubre, const char* servicio, auto rendimiento) {
    if (!cubre.verdad()) return Valor("");
    const Valor r = (this->*rendimiento)();
    if (!r.esNumero())
      throw ErrorComplemento(descripcion() + ": el rendimiento estacional de " + servicio + " no es un número (" +
                             comun::valorMostrado(r) + ")");
    return Valor(comun::formato::redondear(r.numero(), 2));
  };
  return Valor::lista({celda(servicioACS, "ACS", &EquipoGeneracion::rendEstACS),
                       celda(servicioCal, "Cal", &EquipoGeneracion::rendEstCal),
                       celda(servicioRef, "Ref", &EquipoGeneracion::rendEstRef)});
}

std::shared_ptr<DepositoAcumulacion> EquipoGeneracion::depositoAcumulacion() const {
  return inversoUnico<DepositoAcumulacion>("depositoAcumulacion");
}

// The tank goes first, while the generator it is found through still exists. The exclusion
// argument concerns only the generator's own deletion and is not passed to the tank.
void EquipoGeneracion::delete_(const modelosBase::Clase* claseExclusionAscendente) {
  if (const auto deposito = depositoAcumulacion()) deposito->delete_();
  Instalacion::delete_(claseExclusionAscendente);
}

std::string mensajeTipoGenerador(const Valor& tipo) {
  return "El tipo de generador (" + tipo.str() + ") no está bien definido.";
}

std::vector<std::string> EquipoGeneracion::mensajeTipo() const { return {mensajeTipoGenerador(tipo)}; }

}  // namespace interfazTesk
