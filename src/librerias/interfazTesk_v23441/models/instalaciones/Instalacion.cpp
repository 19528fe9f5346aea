/*
 * Registers the fields of the base installation and implements its keyword construction, its owner
 * lookup and the consumption of its services. Keywords arrive through `inicializar`, and the
 * project has to be set before the zone, which is looked up in it. `padreSiLoTiene` holds the walk
 * from installation to project, and `padre` adds a message naming the missing link. `resultados`
 * takes a separate path: an installation without a project of its own reads the results of its
 * measure's set, not those of that set's project. The three consumption methods share one formula,
 * which rests on those results.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"


#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/motorCalificacion.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

// Built once, on the first call, and shared afterwards. The names registered in the lambda are the
// strings that `asignar` is given elsewhere, so renaming a field means changing both.
const Clase& Instalacion::clase() {
  static const Clase c(Clase::Tipo<Instalacion>{}, "Instalacion", {&Model::clase()}, [](Clase& c) {
    using I = Instalacion;
    c.registroPropio()
        .campo("proyecto", &I::proyecto, ForeignKey<Proyecto>().related_name("instalaciones"))
        .campo("medida", &I::medida, ForeignKey<MedidaMejoraInstalaciones>().related_name("instalaciones"))
        .campo("nombre", &I::nombre, CharField().required().unico(false).verbose_name("Nombre"))
        .campo("zona", &I::zona, ForeignKey<Zona>().related_name("instalaciones"))
        .campo("datosOriginalTesk", &I::datosOriginalTesk, ListField().required(false));
  });
  return c;
}

std::shared_ptr<Instalacion> Instalacion::crear(const Argumentos& argumentos) {
  return crearConArgumentos<Instalacion>(argumentos);
}

void Instalacion::inicializar(const Argumentos& argumentos) { aplicarArgumentosInstalacion(argumentos); }

// Order matters: `zona` is resolved through `proyecto`, so the project is assigned first. A
// keyword that is absent leaves its field untouched. If the zone step throws, the earlier fields
// stay assigned, and it is `crearConArgumentos` that removes the half-built object.
void Instalacion::aplicarArgumentosInstalacion(const Argumentos& argumentos) {
  if (const Valor* v = argumento(argumentos, "proyecto")) asignar("proyecto", *v);
  if (const Valor* v = argumento(argumentos, "medida")) asignar("medida", *v);
  if (const Valor* v = argumento(argumentos, "nombre")) nombre = *v;
  if (const Valor* v = argumento(argumentos, "zona")) {
    // Only the direct `proyecto` counts here, not the one reachable through `medida`: an
    // installation built with a measure alone cannot take a `zona` keyword.
    if (!proyecto)
      throw ErrorComplemento(descripcion() + ": la zona " + comun::valorMostrado(*v) + " se busca en el proyecto, que falta");
    zona = proyecto->getZona(*v);
  }
  if (const Valor* v = argumento(argumentos, "datosOriginalTesk")) datosOriginalTesk = *v;
}

// Walks the chain again only to choose the message. The last throw is reached when measure and set
// both exist but the set has no project.
std::shared_ptr<Proyecto> Instalacion::padre() const {
  if (auto p = padreSiLoTiene()) return p;
  if (!medida) throw ErrorComplemento(descripcion() + " no pertenece a ningún proyecto ni medida de mejora");
  if (!medida->conjunto)
    throw ErrorComplemento(descripcion() + ": su medida de mejora no pertenece a ningún conjunto de medidas");
  throw ErrorComplemento(descripcion() + ": el conjunto de su medida de mejora no tiene proyecto");
}

// The direct project wins when the installation also has a measure.
std::shared_ptr<Proyecto> Instalacion::padreSiLoTiene() const {
  if (proyecto) return proyecto.get();
  if (medida && medida->conjunto) return medida->conjunto->proyecto.get();
  return nullptr;
}

std::shared_ptr<tesk::DatosResultados> Instalacion::resultados() const {
  if (proyecto) {
    try {
      return proyecto->resultados();
    } catch (const ErrorComplemento& e) {
      // Rethrown with the installation's name in front, since the project's own message does not
      // say which installation asked.
      throw ErrorComplemento(descripcion() + ": " + e.what());
    }
  }
  // Also guarantees that `medida` and `conjunto` are set for the next line, because `padre` throws
  // when either is missing.
  padre();  // names what is missing in the owner chain
  auto r = medida->conjunto->resultados();
  if (!r)
    throw ErrorComplemento(descripcion() +
                           ": el conjunto de medidas de su medida no se ha calificado, no tiene resultados");
  return r;
}

Valor Instalacion::nombreZona() const { return zona ? zona->nombre : Valor("Edificio Objeto"); }

std::string Instalacion::descripcion() const { return nombreMostrado(*this); }

void Instalacion::importarDeTesk(const Valor&) {
  throw ErrorComplemento(descripcion() + ": esta clase de instalación no se lee del host");
}

Valor Instalacion::exportarAAplicacionTesk() const {
  throw ErrorComplemento(descripcion() + ": esta clase de instalación no se escribe en el host");
}

// None or an empty list leaves the kept array in place, so a call without data reads the previous
// one again. The result refers to the member itself and changes with any later assignment to
// `datosOriginalTesk`.
const Valor& Instalacion::guardarDatosOriginalTesk(const Valor& datos) {
  if (!datos.esNada() && !(datos == Valor::lista())) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esSecuencia() || datosOriginalTesk.tamano() == 0)
    throw ErrorComplemento(descripcion() + ": no hay array del host que leer (" + comun::valorMostrado(datosOriginalTesk) + ")");
  return datosOriginalTesk;
}

namespace {

// One consumption: covered percentage × net demand ÷ seasonal efficiency.
double consumo(const Instalacion& instalacion, const char* servicio) {
  const auto* equipo = dynamic_cast<const EquipoGeneracion*>(&instalacion);
  if (!equipo) throw ErrorComplemento(instalacion.descripcion() + " no es un generador: no tiene consumo propio");
  const std::string s = servicio;
  // Any name other than "ACS" or "Cal" falls through to cooling (`servicioRef`); the callers below
  // pass just the three names.
  const Valor& cubre = s == "ACS" ? equipo->servicioACS : s == "Cal" ? equipo->servicioCal : equipo->servicioRef;
  // Returns before demand and efficiency are looked at, so a service that is not covered needs
  // neither a rated building nor a valid efficiency.
  if (!cubre.verdad()) return 0.0;
  const double porcentaje = s == "ACS"   ? equipo->porcCubiertaACS()
                            : s == "Cal" ? equipo->porcCubiertaCal()
                                         : equipo->porcCubiertaRef();
  // The attribute name is composed from the service, as in "ddaNetaCal", so these short names must
  // match the suffixes used in the results record.
  const Valor demanda = equipo->resultados()->atributo("ddaNeta" + s);
  if (!demanda.esNumero())
    throw ErrorComplemento(comun::traducidoCon("{}, demanda neta de {}: {}", {instalacion.descripcion(),
                                                                      tesk::Calculos::motorCalificacion::servicioMostrado(s),
                                                                      comun::motivoNoNumero(demanda)}));
  const Valor rendimiento = s == "ACS"   ? equipo->rendEstACS()
                            : s == "Cal" ? equipo->rendEstCal()
                                         : equipo->rendEstRef();
  if (!rendimiento.esNumero() || rendimiento.numero() == 0.0)
    throw ErrorComplemento(instalacion.descripcion() + ": el rendimiento estacional de " + s +
                           " no es un número distinto de cero (" + comun::valorMostrado(rendimiento) + ")");
  // Both percentages cancel, so no factor of 100 appears: 80 % covered of a demand of 50 with an
  // efficiency of 160 % gives 80 × 50 / 160 = 25.
  return porcentaje * demanda.numero() / rendimiento.numero();
}

}  // namespace

double Instalacion::consumoACS() const { return consumo(*this, "ACS"); }
double Instalacion::consumoCal() const { return consumo(*this, "Cal"); }
double Instalacion::consumoRef() const { return consumo(*this, "Ref"); }

// A null result means the keyword was not given, which callers treat differently from a keyword
// given with an empty value. The pointer must not outlive `argumentos`.
const Valor* argumento(const Argumentos& argumentos, std::string_view nombre) {
  return argumentos.buscar(Valor(nombre));
}

double aFlotante(const Valor& valor, const Instalacion& instalacion, std::string_view campo) {
  return numeroLeido(instalacion, valor, campo);
}

}  // namespace interfazTesk
