/*
 * Registers the fields of a measure set and answers questions about its measures, installations
 * and results. The measure queries walk the reverse list medidas and compare class names. The
 * installation lists first settle on one owner, the installations measure or else the base
 * project, and then read that owner's lists. Results are read out of the host object in
 * conjuntoTesk, which rellenar clears, so a newly created set has none until a rated object is
 * assigned. These queries keep no cache, so each call sees the current relations.
 */
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& ConjuntoMedidaMejora::clase() {
  // Built once, on the first call, and shared by all sets. Both relations point at the same
  // project class, so their related_name values must differ for a project to tell the sets it is
  // the base of from the set it is the improved version of.
  static const Clase c(Clase::Tipo<ConjuntoMedidaMejora>{}, "ConjuntoMedidaMejora", {&Model::clase()}, [](Clase& c) {
    using C = ConjuntoMedidaMejora;
    c.registroPropio()
        .campo("proyecto", &C::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).related_name("conjuntos"))
        .campo("proyectoMejorado", &C::proyectoMejorado,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).required(false).related_name("conjuntoMejora"))
        .campo("nombre", &C::nombre,
               CharField().required().unico(false).verbose_name("Nombre del conjunto de medidas de mejora"))
        .campo("caracteristicas", &C::caracteristicas,
               CharField().required(false).verbose_name("Características del conjunto de medidas de mejora"))
        .campo("otrosDatos", &C::otrosDatos,
               CharField().required(false).verbose_name("Otros datos del conjunto de medidas de mejora"))
        .atributo("conjuntoTesk", &C::conjuntoTesk);
  });
  return c;
}

void rellenar(ConjuntoMedidaMejora& conjunto, const Criterios& campos) {
  for (const auto& [nombre, valor] : campos) conjunto.asignar(nombre, valor);
  // Comes after the loop so that a conjuntoTesk among the given values is overwritten too.
  conjunto.conjuntoTesk = Valor();
}

std::shared_ptr<ConjuntoMedidaMejora> ConjuntoMedidaMejora::crear(const Criterios& campos) {
  auto conjunto = nuevo<ConjuntoMedidaMejora>();
  rellenar(*conjunto, campos);
  return conjunto;
}

std::string ConjuntoMedidaMejora::repr() const { return comun::soloAscii(nombreClase() + ": " + nombre.str()); }

namespace {

// The measures of the set whose class is exactly `clase`, in `medidas` order.
template <class T>
std::vector<std::shared_ptr<T>> medidasDeClase(const ConjuntoMedidaMejora& conjunto, const char* clase) {
  // The static cast below relies on the name test alone, so T must be the class that `clase` names
  // or a base of it. A subclass with a name of its own is left out.
  std::vector<std::shared_ptr<T>> r;
  for (const auto& medida : conjunto.inversos<MedidaMejora>("medidas"))
    if (medida->nombreClase() == clase) r.push_back(std::static_pointer_cast<T>(medida));
  return r;
}

// Returns at the first match in `medidas` order, or null when no class name matches. As in
// medidasDeClase, T must fit the name passed. Callers that only ask whether a measure exists use
// MedidaMejora itself as T.
template <class T>
std::shared_ptr<T> primeraDeClase(const ConjuntoMedidaMejora& conjunto, const char* clase) {
  for (const auto& medida : conjunto.inversos<MedidaMejora>("medidas"))
    if (medida->nombreClase() == clase) return std::static_pointer_cast<T>(medida);
  return nullptr;
}

// `marca` selects which flag of the measure to test. If the first insulation measure ticks only
// the roof and the second ticks the façade, asking for aislaFachada passes over the first and
// returns the second.
std::shared_ptr<MedidaMejoraAislamiento> primeraQueAisla(const ConjuntoMedidaMejora& conjunto,
                                                         Valor MedidaMejoraAislamiento::*marca) {
  for (const auto& medida : conjunto.listado_medidasMejora_aislamiento())
    if (((*medida).*marca).verdad()) return medida;
  return nullptr;
}

}  // namespace

std::vector<std::shared_ptr<MedidaMejoraAislamiento>> ConjuntoMedidaMejora::listado_medidasMejora_aislamiento() const {
  return medidasDeClase<MedidaMejoraAislamiento>(*this, "MedidaMejoraAislamiento");
}

std::vector<std::shared_ptr<MedidaMejoraHueco>> ConjuntoMedidaMejora::listado_medidasMejora_Hueco() const {
  return medidasDeClase<MedidaMejoraHueco>(*this, "MedidaMejoraHueco");
}

std::vector<std::shared_ptr<MedidaMejoraPT>> ConjuntoMedidaMejora::listado_medidasMejora_PT() const {
  return medidasDeClase<MedidaMejoraPT>(*this, "MedidaMejoraPT");
}

// Only presence matters here, so the base type is enough and no list of matches is built.
bool ConjuntoMedidaMejora::tiene_medida_aislamiento() const {
  return bool(primeraDeClase<MedidaMejora>(*this, "MedidaMejoraAislamiento"));
}

bool ConjuntoMedidaMejora::tiene_medidaMejora_huecos() const {
  return bool(primeraDeClase<MedidaMejora>(*this, "MedidaMejoraHueco"));
}

bool ConjuntoMedidaMejora::tiene_medidaMejora_PT() const {
  return bool(primeraDeClase<MedidaMejora>(*this, "MedidaMejoraPT"));
}

bool ConjuntoMedidaMejora::tiene_medidaMejora_instalaciones() const { return bool(get_medidaMejora_instalaciones()); }

std::shared_ptr<MedidaMejoraInstalaciones> ConjuntoMedidaMejora::get_medidaMejora_instalaciones() const {
  return primeraDeClase<MedidaMejoraInstalaciones>(*this, "MedidaMejoraInstalaciones");
}

// This getter and the five after it differ only in the flag they pass. One measure that ticks
// several flags can be the answer to several of them.
std::shared_ptr<MedidaMejoraAislamiento> ConjuntoMedidaMejora::get_medidaMejora_aislamiento_fachada() const {
  return primeraQueAisla(*this, &MedidaMejoraAislamiento::aislaFachada);
}

std::shared_ptr<MedidaMejoraAislamiento> ConjuntoMedidaMejora::get_medidaMejora_aislamiento_cubierta() const {
  return primeraQueAisla(*this, &MedidaMejoraAislamiento::aislaCubierta);
}

std::shared_ptr<MedidaMejoraAislamiento> ConjuntoMedidaMejora::get_medidaMejora_aislamiento_suelo() const {
  return primeraQueAisla(*this, &MedidaMejoraAislamiento::aislaSuelo);
}

std::shared_ptr<MedidaMejoraAislamiento>
ConjuntoMedidaMejora::get_medidaMejora_aislamiento_particionInterior_vertical() const {
  return primeraQueAisla(*this, &MedidaMejoraAislamiento::aislaVertical);
}

std::shared_ptr<MedidaMejoraAislamiento>
ConjuntoMedidaMejora::get_medidaMejora_aislamiento_particionInterior_horizontalSuperior() const {
  return primeraQueAisla(*this, &MedidaMejoraAislamiento::aislaHorizontalSuperior);
}

std::shared_ptr<MedidaMejoraAislamiento>
ConjuntoMedidaMejora::get_medidaMejora_aislamiento_particionInterior_horizontalInferior() const {
  return primeraQueAisla(*this, &MedidaMejoraAislamiento::aislaHorizontalInferior);
}

// An empty relation throws here with the set's shown name, whereas getZona answers null in the
// same case.
std::shared_ptr<Proyecto> ConjuntoMedidaMejora::proyectoBase() const {
  if (!proyecto) throw comun::ErrorComplemento(nombreMostrado(*this) + ": el conjunto no tiene proyecto");
  return punteroProyecto(proyecto);
}

// proyectoMejorado is an optional field, so a set may well exist without it; code that can run
// before the conversion must expect this exception.
std::shared_ptr<Proyecto> ConjuntoMedidaMejora::proyectoMejoradoDelConjunto() const {
  if (!proyectoMejorado) throw comun::ErrorComplemento(nombreMostrado(*this) + ": el conjunto no tiene proyecto mejorado");
  return punteroProyecto(proyectoMejorado);
}

namespace {

using Instalaciones = std::vector<std::shared_ptr<Model>>;

// Whose installations the improved building has: the installations measure's, or the base project's.
const Model* duenoInstalaciones(const ConjuntoMedidaMejora& conjunto) {
  // An installations measure replaces the project's installations as a whole, even when it holds
  // none: with three in the project and an empty measure, the set reports no installations. The
  // returned pointer owns nothing, so callers use it at once and do not keep it.
  if (const auto medida = conjunto.get_medidaMejora_instalaciones()) return medida.get();
  return conjunto.proyecto.destino().get();
}

}  // namespace

Instalaciones ConjuntoMedidaMejora::instalaciones() const {
  // The owner is null when the set has neither an installations measure nor a base project; the
  // list is then empty rather than an error. The three filtered lists below follow the same rule.
  const Model* dueno = duenoInstalaciones(*this);
  return dueno ? dueno->inversos<Model>("instalaciones") : Instalaciones{};
}

Instalaciones ConjuntoMedidaMejora::instalacionesTermicas() const {
  const Model* dueno = duenoInstalaciones(*this);
  return dueno ? consultasInstalaciones::instalacionesTermicas(*dueno) : Instalaciones{};
}

Instalaciones ConjuntoMedidaMejora::instalacionesIluminacion() const {
  const Model* dueno = duenoInstalaciones(*this);
  return dueno ? consultasInstalaciones::deClase(*dueno, "Iluminacion") : Instalaciones{};
}

Instalaciones ConjuntoMedidaMejora::contribucionesEnergeticas() const {
  const Model* dueno = duenoInstalaciones(*this);
  return dueno ? consultasInstalaciones::deClase(*dueno, "ContribucionEnergetica") : Instalaciones{};
}

double ConjuntoMedidaMejora::potenciaInstaladaIluminacion() const {
  double total = 0;
  // An entry that does not cast to Iluminacion adds nothing to the sum. Two lighting installations
  // of 120 and 80 give 200, and an empty list gives 0.
  for (const auto& i : instalacionesIluminacion()) if (const auto l = std::dynamic_pointer_cast<Iluminacion>(i)) total += l->potencia();
  return total;
}

std::shared_ptr<Zona> ConjuntoMedidaMejora::getZona(const Valor& nombre) const {
  // Null stands both for a set without a base project and for a name that zonaDe does not find, so
  // callers cannot tell the two apart.
  return proyecto ? zonaDe(proyectoDe(proyecto), nombre) : nullptr;
}

Valor ConjuntoMedidaMejora::getDiccParaJson_datosResultados() const {
  const auto r = resultados();
  if (!r) throw comun::ErrorComplemento(nombreMostrado(*this) + ": el conjunto no tiene resultados del edificio mejorado");
  // Each name in the list serves both as the key in the dictionary and as the attribute read from
  // the results, so a renamed attribute would also change the document's key.
  Valor d = Valor::diccionario();
  for (const char* campo : {"emisiones", "emisiones_nota", "enPrimNoRen", "enPrimNoRen_nota"})
    d.dicc().asignar(Valor(campo), r->atributo(campo));
  return d;
}

namespace {

// The attribute of a host object, or none when it is no host object or lacks it.
Valor atributoOpcional(const Valor& objeto, const char* nombre) {
  // Answering none for a value that is no host object lets calls be nested: a level missing on the
  // way simply yields none at the end.
  if (!objeto.esObjetoHost()) return Valor();
  // Host attributes are looked up by byte-string keys, hence the conversion of the name.
  const Valor* v = objeto.objetoHost().atributos.buscar(Valor::bytes(nombre));
  return v ? *v : Valor();
}

}  // namespace

std::shared_ptr<tesk::DatosResultados> ConjuntoMedidaMejora::resultados() const { return resultadosDe(conjuntoTesk); }

std::shared_ptr<tesk::DatosResultados> ConjuntoMedidaMejora::resultadosDe(const Valor& conjuntoTesk) {
  // Follows datosNuevoEdificio and then datosResultados. If conjuntoTesk is none, or either step
  // is missing, `registro` is no host object and the result is null, which
  // getDiccParaJson_datosResultados turns into an exception.
  const Valor registro = atributoOpcional(atributoOpcional(conjuntoTesk, "datosNuevoEdificio"), "datosResultados");
  if (!registro.esObjetoHost()) return nullptr;
  // Each call fills a new record with the attributes the host object has at that moment, so a
  // record obtained earlier does not gain attributes added later.
  auto r = std::make_shared<tesk::DatosResultados>();
  for (const auto& [nombre, valor] : registro.objetoHost().atributos) r->poner(nombre.str(), valor);
  return r;
}

}  // namespace interfazTesk
