/*
 * Describes the project's fields to the model layer, creates a project with its bridge and six
 * linked records, and answers questions about the project as a whole: its results, its version
 * label, its measure sets and what an export reported. State lives on two sides: model objects
 * hang from the project as reverse relations, while the host's structures sit in the bridge, tesk.
 * Adding a host measure set touches only the bridge and deleting a set starts from the model.
 * Exporters append objects to erroresExportacion, which starts as an empty list and which
 * getErroresExportacion later turns into entries with their current errors.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/zonasClimaticas.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

// The description is built on the first call and shared by the later ones. Building it asks the
// host's locality object for the provinces offered as choices, so that data has to be reachable by
// then.
const Clase& Proyecto::clase() {
  static const Clase c(Clase::Tipo<Proyecto>{}, "Proyecto", {&InstalacionesAuxiliar::clase()}, [](Clase& c) {
    using P = Proyecto;
    // Zero is treated in two ways: minNoPuedeSerIgual(0.0) refuses it for the area, free height
    // and number of floors, while min(0.0) accepts it for hot-water use and ventilation. The empty
    // text is both a choice and the default of perfilDeUso, so a project without a use profile
    // passes. The programa texts are compared literally in version(), so a new choice needs its
    // case there. The HE0 energies may be negative, and the condensation verdict takes
    // "faltanDatos" as a third value beside true and false.
    c.registroPropio()
        .campo("tesk", &P::tesk, OneToOneField<Tesk>().related_name("proyecto"))
        .campo("localidad", &P::localidad, CharField().required().verbose_name("Localidad"))
        .campo("programa", &P::programa,
               ChoiceField()
                   .required()
                   .choices({"Residencial", "Pequeño Terciario", "Gran Terciario"})
                   .default_("Residencial")
                   .verbose_name("Tipo de edificio: Residencial, pequeño terciario o gran terciario"))
        // the host's versions run 1.x to 2.x
        .campo("numeroVersion", &P::numeroVersion,
               FloatField().min(0.0).max(1000.0).required().default_(2.3).verbose_name("Número versión TESK"))
        .campo("tipoEdificio", &P::tipoEdificio,
               ChoiceField()
                   .required()
                   .choices({"Unifamiliar", "Bloque de Viviendas", "Vivienda Individual", "Edificio completo", "Local"})
                   .verbose_name("Tipo de edificio"))
        .campo("perfilDeUso", &P::perfilDeUso,
               ChoiceField()
                   .required()
                   .choices({"Intensidad Baja - 8h", "Intensidad Media - 8h", "Intensidad Alta - 8h",
                             "Intensidad Baja - 12h", "Intensidad Media - 12h", "Intensidad Alta - 12h",
                             "Intensidad Baja - 16h", "Intensidad Media - 16h", "Intensidad Alta - 16h",
                             "Intensidad Baja - 24h", "Intensidad Media - 24h", "Intensidad Alta - 24h", ""})
                   .default_("")
                   .verbose_name("Perfil de uso"))
        .campo("provincia", &P::provincia,
               ChoiceField()
                   .required()
                   .choices(opcionesDelHost(instanciaClaseLocalizacionTesk().getListadoProvincias()))
                   .verbose_name("Provincia"))
        .campo("superficie", &P::superficie,
               FloatField()
                   .required()
                   .minNoPuedeSerIgual(0.0)
                   .max(comun::limites::kSuperficie)
                   .verbose_name("Superficie (m²)"))
        .campo("HE1", &P::HE1, campoZonaHE1())
        .campo("HE4", &P::HE4, campoZonaHE4())
        .campo("NBE", &P::NBE, campoZonaNBE())
        .campo("alturaMediaLibre", &P::alturaMediaLibre,
               FloatField().required().minNoPuedeSerIgual(0.0).max(comun::limites::kAlturaLibre).verbose_name(
                   "Altura media libre (m)"))
        .campo("numeroPlantas", &P::numeroPlantas,
               FloatField().required().minNoPuedeSerIgual(0.0).max(comun::limites::kPlantas).verbose_name("Número de plantas"))
        .campo("consumoDiarioACS", &P::consumoDiarioACS,
               FloatField().required().min(0.0).max(comun::limites::kConsumoACS).verbose_name("Consumo diario de ACS (l/día)"))
        .campo("ventilacion", &P::ventilacion,
               FloatField().required().min(0.0).max(comun::limites::kRenovaciones).verbose_name(
                   "Ventilación del inmueble (ren/h)"))
        .campo("CTE2020_tipoComprobacion", &P::CTE2020_tipoComprobacion,
               ChoiceField()
                   .choices({"edificioNuevo", "ampliacionMas10", "ampliacionMenos10", "cambioUso",
                             "reformaMas25Envolvente", "reformaMenos25Envolvente"})
                   .default_("edificioNuevo")
                   .verbose_name("Definición del tipo de verificación del CTE 20202"))
        .campo("CTE2020_seHanReformadoLasInstalacionesTermicas", &P::CTE2020_seHanReformadoLasInstalacionesTermicas,
               BooleanField().default_(false).verbose_name("¿Se han reformado las instalaciones térmicas?"))
        .campo("CTE2020_cumple", &P::CTE2020_cumple, BooleanField().verbose_name("Cumple CTE 2020"))
        .campo("CTE2020_cumpleHE0", &P::CTE2020_cumpleHE0, BooleanField().verbose_name("Cumple HE0"))
        .campo("CTE2020_cumpleHE1", &P::CTE2020_cumpleHE1, BooleanField().verbose_name("Cumple HE1"))
        .campo("CTE2020_cumpleHE0_enPrimNoRen", &P::CTE2020_cumpleHE0_enPrimNoRen,
               BooleanField().verbose_name("Cumple HE0 - consumo energía primaria no renovable"))
        // kWh/m²·year, see kEnergiaPorSuperficie
        .campo("CTE2020_HE0_enPrimNoRen", &P::CTE2020_HE0_enPrimNoRen,
               FloatField().min(-comun::limites::kEnergiaPorSuperficie).max(comun::limites::kEnergiaPorSuperficie)
                   .verbose_name("HE0 - consumo de energía primaria no renovable"))
        .campo("CTE2020_HE0_enPrimNoRenLimite", &P::CTE2020_HE0_enPrimNoRenLimite,
               FloatField().min(-comun::limites::kEnergiaPorSuperficie).max(comun::limites::kEnergiaPorSuperficie)
                   .verbose_name("HE0 - límite del consumo de energía primaria no renovable"))
        .campo("CTE2020_cumpleHE0_enPrimTotal", &P::CTE2020_cumpleHE0_enPrimTotal,
               BooleanField().verbose_name("Cumple HE0 - consumo energía primaria total"))
        .campo("CTE2020_HE0_enPrimTotal", &P::CTE2020_HE0_enPrimTotal,
               FloatField().min(-comun::limites::kEnergiaPorSuperficie).max(comun::limites::kEnergiaPorSuperficie)
                   .verbose_name("HE0 - consumo de energía primaria total"))
        .campo("CTE2020_HE0_enPrimTotalLimite", &P::CTE2020_HE0_enPrimTotalLimite,
               FloatField().min(-comun::limites::kEnergiaPorSuperficie).max(comun::limites::kEnergiaPorSuperficie)
                   .verbose_name("HE0 - límite del consumo de energía primaria total"))
        .campo("CTE2020_cumpleHE1_ULimite", &P::CTE2020_cumpleHE1_ULimite,
               BooleanField().verbose_name("Cumple HE1 - U límite"))
        .campo("CTE2020_cumpleHE1_KLimite", &P::CTE2020_cumpleHE1_KLimite,
               BooleanField().verbose_name("Cumple HE1 - K límite"))
        // W/m²K: a mean of the envelope's transmittances
        .campo("CTE2020_HE1_K", &P::CTE2020_HE1_K,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kTransmitancia)
                   .verbose_name("Coeficiente global de transmisión de calor"))
        .campo("CTE2020_HE1_KLimite", &P::CTE2020_HE1_KLimite,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kTransmitancia)
                   .verbose_name("Coeficiente global de transmisión de calor límite"))
        .campo("CTE2020_cumpleHE1_controlSolar", &P::CTE2020_cumpleHE1_controlSolar,
               BooleanField().verbose_name("Cumple HE1 - control solar"))
        // kWh/m²·month of July's sun through the openings: all the sun that reaches a surface in a month
        // is below 300
        .campo("CTE2020_HE1_controlSolar", &P::CTE2020_HE1_controlSolar,
               FloatField().min(0.0).max(1000.0).verbose_name("Coeficiente control solar"))
        .campo("CTE2020_HE1_controlSolarLimite", &P::CTE2020_HE1_controlSolarLimite,
               FloatField().min(0.0).max(1000.0).verbose_name("Coeficiente control solar límite"))
        .campo("CTE2020_cumpleHE1_permeabilidadAire", &P::CTE2020_cumpleHE1_permeabilidadAire,
               BooleanField().verbose_name("Cumple HE1 - permeabilidad aire límite"))
        .campo("CTE2020_cumpleHE1_relacionCambioAire", &P::CTE2020_cumpleHE1_relacionCambioAire,
               BooleanField().verbose_name("Cumple HE1 - relación cambio aire"))
        // air changes per hour at 50 Pa
        .campo("CTE2020_HE1_relacionCambioAire", &P::CTE2020_HE1_relacionCambioAire,
               FloatField().min(0.0).max(comun::limites::kRenovaciones).verbose_name("Relación cambio aire"))
        .campo("CTE2020_HE1_relacionCambioAireLimite", &P::CTE2020_HE1_relacionCambioAireLimite,
               FloatField().min(0.0).max(comun::limites::kRenovaciones).verbose_name("Relación cambio aire límite"))
        .campo("CTE2020_cumpleHS1_condensacionesIntersticiales", &P::CTE2020_cumpleHS1_condensacionesIntersticiales,
               BooleanField().choices({true, false, "faltanDatos"}).verbose_name("Condensaciones intersticiales"))
        .campo("umbralActivacionProteccionSolar", &P::umbralActivacionProteccionSolar,
               ChoiceField()
                   .choices({Valor(), 200.0, 300.0, 500.0})
                   .default_(300.0)
                   .verbose_name("Valor para el proyecto del umbral de radiación incidente sobre el hueco para "
                                 "que se bajen las persinas (W/m²)"))
        .campo("colorPersiana", &P::colorPersiana,
               ChoiceField()
                   .choices({"blanco", "pastel", "oscuro", "negro"})
                   .default_("blanco")
                   .verbose_name("Color de las persianas del proyecto"))
        // m, either sign: no two places on land differ by more than 8849 m (Everest) plus 430 m (Dead Sea)
        .campo("desnivelSobreCapitalProvincia", &P::desnivelSobreCapitalProvincia,
               FloatField()
                   .min(-10000.0)
                   .max(10000.0)
                   .required(false)
                   .default_(0.0)
                   .verbose_name("Desnivel sobre capital de provincia (m)"))
        // air changes per hour
        .campo("tasaRenovacionEstimadaMedida", &P::tasaRenovacionEstimadaMedida,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kRenovaciones)
                   .required(false)
                   .verbose_name("Tasa de renovación estimada o medida"))
        .campo("idReporte", &P::idReporte,
               CharField().required(false).default_(Valor()).verbose_name("id reporte datos"))
        .atributo("erroresExportacion", &P::erroresExportacion)
        .atributo("rutaSource", &P::rutaSource)
        .validador("HE1", &P::validador_HE1)
        .validador("HE4", &P::validador_HE4)
        .validador("NBE", &P::validador_NBE)
        .validador("provincia", &P::validador_provincia);
  });
  return c;
}

std::shared_ptr<Proyecto> Proyecto::crear() {
  auto p = nuevo<Proyecto>();
  // annadirConjunto and the exporters go through tesk without testing it, so a project needs its
  // bridge from the start.
  p->tesk = Tesk::crear();
  // Each record is created and linked in a single statement and no local pointer to it is kept.
  // From here on it is reached through the project's reverse relation, such as "preciosEnergia",
  // so a record left unlinked could not be found from the project.
  PreciosEnergia::crear()->proyecto = p;
  DatosInforme::crear()->proyecto = p;
  DatosCliente::crear()->proyecto = p;
  DatosCertificador::crear()->proyecto = p;
  DatosAdministrativos::crear()->proyecto = p;
  DatosGenerales::crear()->proyecto = p;
  // It has to be a list from the beginning: exporters append to it in place, and
  // getErroresExportacion walks its elements even when nothing has been exported yet.
  p->erroresExportacion = Valor::lista();
  p->rutaSource = "";
  return p;
}

// Two stages can be absent. datosEdificio() itself throws before the first rating, and the test
// here covers a calculation object that carries no results record. The caller gets shared
// ownership of the record, not a copy of its contents.
std::shared_ptr<tesk::DatosResultados> Proyecto::resultados() const {
  const auto& r = datosEdificio()->datosResultados;
  if (!r) throw comun::ErrorComplemento("El proyecto no se ha calificado: no hay resultados del edificio");
  return r;
}

// The two forms tell apart a project whose administrative record is gone, which is named by its
// id. As non-ASCII characters are dropped and not replaced, a name such as "Peña" comes out as
// "Proyecto: Pea".
std::string Proyecto::repr() const {
  const auto datos = inversoUnico<DatosAdministrativos>("datosAdministrativos");
  if (!datos) return "Proyecto sin datosAdministrativos: " + std::to_string(id());
  return comun::soloAscii("Proyecto: " + datos->nombre.str());
}

// Works on the registries of the classes and not on one project, so the objects of all projects
// are affected, while the project objects themselves stay registered.
void Proyecto::resetTodosObjetos() {
  // The registries to keep are recognised by address, so the comparison below needs the Manager
  // objects themselves and not copies of them.
  const Manager* const conservados[] = {&Proyecto::objects(), &LocalidadTesk::objects()};
  for (const Clase* c : clasesDelModulo()) {
    // The try sits inside the loop so that a failure costs one class only; around the loop, the
    // first failure would leave the remaining registries full.
    try {
      // Asking for the registry can already throw, hence its place inside the try and not before
      // it.
      Manager& registro = c->objects();
      if (std::find(std::begin(conservados), std::end(conservados), &registro) == std::end(conservados))
        registro.reset();
    } catch (const std::exception&) {
      // A class without a registry, or a reset that failed: the walk goes on.
    }
  }
}

// With numeroVersion 2.3 and programa "Gran Terciario" the label is "TESKv2.3 GranTerciario".
std::optional<std::string> Proyecto::version() const {
  // The comparison is literal, accents and capitals included. Dropping the inner blank leaves a
  // single one in the label, between the number and the programme.
  const char* programaSinBlancos = programa == Valor("Residencial")         ? "Residencial"
                                   : programa == Valor("Pequeño Terciario") ? "PequeñoTerciario"
                                   : programa == Valor("Gran Terciario")    ? "GranTerciario"
                                                                            : nullptr;
  // Leaves before the version number is read, so an unknown or missing programme gives nothing
  // whatever numeroVersion holds.
  if (!programaSinBlancos) return std::nullopt;
  return "TESKv" + comun::formato::textoFlotante(numeroVersion.numero()) + " " + programaSinBlancos;
}

// Counts the model's own sets. A host set that exists only in the bridge's list, as
// annadirConjunto leaves it, does not make this true.
bool Proyecto::tieneConjuntos() const { return !inversos("conjuntos").empty(); }

// No ConjuntoMedidaMejora is made for the object; importarDeTeskConjuntos is the step that turns
// entries of this list into sets of the model.
void Proyecto::annadirConjunto(const Valor& objetoTesk) {
  tesk->listadoConjuntosMMUsuario.elementosLista().push_back(objetoTesk);
}

// Names are not required to be unique here: the first set bearing the name goes and a second one
// of the same name stays, so removing both takes two calls.
void Proyecto::borrarConjunto(const Valor& nombreConjunto) {
  for (const auto& conjunto : inversos<ConjuntoMedidaMejora>("conjuntos"))
    if (conjunto->nombre == nombreConjunto) {
      // Deleting changes the relation being walked, so the method returns at once and does not go
      // on with the loop.
      conjunto->delete_();
      return;
    }
  // Reached only when the walk found no match, so nothing has been deleted at this point.
  throw comun::ErrorComplemento("El proyecto no tiene ningún conjunto de medidas llamado " + nombreConjunto.str());
}

namespace {

// The records the export writes whatever their check says.
constexpr const char* kRegistrosAdministrativos[] = {"datosAdministrativos", "datosCertificador", "datosCliente"};

}  // namespace

// Turns the raw notes of the exporters into entries and keeps their order. For a list holding a
// wall, the pair (opening, "no width") and the client record, the result has three entries: the
// wall with its own errors, the opening with its errors plus the message, both marked as left out
// of the file, and the client record marked as written.
std::vector<Proyecto::ErrorExportacion> Proyecto::getErroresExportacion() const {
  std::vector<ErrorExportacion> r;
  for (const Valor& v : erroresExportacion.elementos()) {
    // An entry is either the object alone, when its check failed, or a pair with a message. The
    // shape has to be settled first, because indexing a bare object as a pair would be wrong.
    const bool conMensaje = v.esTupla() && v.tamano() == 2;
    // The cast also gives null for an object that is no Model, and such an entry is skipped like a
    // destroyed one.
    auto objeto = std::dynamic_pointer_cast<Model>((conMensaje ? v[kErrorObjeto] : v).objeto());
    if (!objeto) continue;  // an object destroyed since the export
    // The check runs again at this moment, so an object corrected since the export keeps its entry
    // but may show no errors of its own.
    auto errores = objeto->getDiccErrores();
    // The message is added under the name of the export step, which is no field name, so it stands
    // beside the field errors and replaces none of them.
    if (conMensaje) errores.push_back({"exportarAAplicacionTesk", {v[kErrorMensaje].str()}});
    // Compares identity, not class: only this project's own three records count as written, and a
    // record of the same class belonging to another project does not. The project itself is tested
    // apart because it is not one of its own reverse relations.
    const bool escrito = objeto.get() == this || std::any_of(std::begin(kRegistrosAdministrativos), std::end(kRegistrosAdministrativos),
                                                              [&](const char* r) { return inversoUnico(r) == objeto; });
    // The errors are moved into the entry, so any use of them has to come before this line.
    r.push_back({&objeto->claseModelo(), objeto, std::move(errores), !escrito});
  }
  return r;
}

}  // namespace interfazTesk
