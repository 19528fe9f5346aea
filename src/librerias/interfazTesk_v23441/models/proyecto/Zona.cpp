/*
 * Registers zones and sub-zones as models, checks their areas, and converts them to and from host
 * zone objects. An import keeps the host object, then reads area and name from it; a sub-zone
 * first finds its root through Proyecto::getZona or, failing that, imports it from the host's
 * list, which may climb several levels. The zone's `proyecto` must therefore be set before a
 * sub-zone is imported. Exports build a new host object that refers to its root by name only.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

namespace {

constexpr const char* kEdificioObjeto = "Edificio Objeto";

// Both forms mean that no data was given, the empty list being the default argument of the
// imports.
bool vacio(const Valor& v) { return v.esNada() || v == Valor::lista(); }

}  // namespace

const Clase& Zona::clase() {
  // Built on the first call and shared from then on. Names are declared as not unique, so code
  // looking a zone up by name has to settle for one of them.
  static const Clase c(Clase::Tipo<Zona>{}, "Zona", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &Zona::nombre, CharField().required().unico(false).verbose_name("Nombre"))
        .campo("superficie", &Zona::superficie, FloatField().required().min(0.0).max(comun::limites::kSuperficie).verbose_name("Superficie (m²)"))
        .campo("proyecto", &Zona::proyecto, ForeignKey<Proyecto>().related_name("zonas"))
        .validador("superficie", &Zona::validador_superficie)

        .atributo("datosOriginalTesk", &Zona::datosOriginalTesk);
  });
  return c;
}

std::vector<std::string> Zona::validador_superficie(const OpcionesValidacion&) {
  // The field's own rules come first: a missing or non-numeric area is reported here, so the
  // comparison below has a number to work with.
  auto errores = getListaErroresDeDescriptor("superficie", true);
  if (!errores.empty()) return errores;
  double suma = 0.0;
  // Adds the direct sub-zones only; each of those checks its own. Equality passes and there is no
  // tolerance: an area of 100 accepts sub-zones of 60 and 40 and rejects 60 and 41.
  for (const auto& subzona : inversos<Zona>("subzonas")) {
    if (!subzona->superficie.esNumero())
      return {"No se puede calcular la suma de superficies de las subzonas pertenecientes a " + nombre.str()};
    suma += subzona->superficie.numero();
  }
  if (suma > superficie.numero())
    return {"La suma de las superficies de las subzonas supera la superficie de la zona " + nombre.str()};
  return {};
}

const Clase& Subzona::clase() {
  static const Clase c(Clase::Tipo<Subzona>{}, "Subzona", {&Zona::clase()}, [](Clase& c) {
    c.registroPropio().campo("zonaRaiz", &Subzona::zonaRaiz, ForeignKey<Zona>().related_name("subzonas"));
  });
  return c;
}

std::shared_ptr<Zona> Proyecto::getZona(const Valor& nombre) const {
  // The first zone of that name wins. The imports rely on the null result to know that a zone has
  // still to be made.
  for (const auto& z : inversos<Zona>("zonas"))
    if (z->nombre == nombre) return z;
  return nullptr;
}

void Zona::importarDeTesk(const Valor& datos) {
  // Stored before the type check, so after the exception below the zone still holds the rejected
  // value.
  if (!vacio(datos)) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esObjetoHost())
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los datos del host no son una zona, sino {}",
                            {nombreMostrado(*this), comun::valorMostrado(datosOriginalTesk)}));
  superficie = Valor(valorFlotante(tesk::atributo(datosOriginalTesk, "superficie"), "La superficie de la zona"));
  nombre = tesk::atributo(datosOriginalTesk, "nombre");
}

Valor Zona::exportarAAplicacionTesk() const {
  // The area is turned into text from its number, so it must be numeric;
  // exportarAAplicacionTeskZonas calls this only for zones that pass esCorrecto.
  return tesk::claseZona({.nombre = nombre,
                          .superficie = Valor(comun::formato::textoFlotante(superficie.numero())),
                          .raiz = Valor(kEdificioObjeto)});
}

void Subzona::importarDeTesk(const Valor& datos) {
  if (!vacio(datos)) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esObjetoHost())
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los datos del host no son una zona, sino {}",
                            {nombreMostrado(*this), comun::valorMostrado(datosOriginalTesk)}));
  const Valor& raiz = tesk::atributo(datosOriginalTesk, "raiz");
  std::shared_ptr<Zona> zona = proyecto->getZona(raiz);
  if (!zona) {
    // Each level of a chain of roots reads one more host zone: more levels than zones is a cycle.
    thread_local std::size_t niveles = 0;
    // Counts the level down however the block is left, by exception too, so a failed import does
    // not leave the count raised for the next one on this thread.
    struct Nivel {
      Nivel() { ++niveles; }
      ~Nivel() { --niveles; }
    } nivel;
    const Valor& zonasHost = proyecto->tesk->listadoZonas();
    // With two host zones, A under B and B under A, importing A reads B, which reads A again,
    // which asks for B: the third level exceeds two zones and throws.
    if (niveles > zonasHost.tamano())
      throw comun::ErrorComplemento(
          comun::traducidoCon("Subzona {}: las zonas del host dependen en círculo unas de otras",
                              {comun::valorMostrado(tesk::atributo(datosOriginalTesk, "nombre"))}));
    for (const Valor& z : zonasHost.elementos()) {
      if (!(tesk::atributo(z, "nombre") == raiz)) continue;
      if (tesk::atributo(z, "raiz") == Valor(kEdificioObjeto))
        zona = nuevo<Zona>();
      else
        zona = nuevo<Subzona>();
      // Links the root to the project before importing it, since it may be a sub-zone needing its
      // own root. Being in the project, it is later found by name and not made twice.
      zona->proyecto = proyecto.get();
      zona->importarDeTesk(z);
      break;
    }
    if (!zona)
      throw comun::ErrorComplemento(comun::traducidoCon(
          "Subzona {}: cuelga de {}, que no es ninguna zona del host",
          {comun::valorMostrado(tesk::atributo(datosOriginalTesk, "nombre")), comun::valorMostrado(raiz)}));
  }
  superficie = Valor(valorFlotante(tesk::atributo(datosOriginalTesk, "superficie"), "La superficie de la zona"));
  // Named only once its root is settled, so getZona cannot find a zone still being read; that is
  // why a circle shows up as growing depth.
  nombre = tesk::atributo(datosOriginalTesk, "nombre");
  zonaRaiz = zona;
}

Valor Subzona::exportarAAplicacionTesk() const {
  // Needs a root to take the name from; the project's export leaves out sub-zones without one.
  return tesk::claseZona({.nombre = nombre,
                          .superficie = Valor(comun::formato::textoFlotante(superficie.numero())),
                          .raiz = zonaRaiz->nombre});
}

}  // namespace interfazTesk
