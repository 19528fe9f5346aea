/*
 * Models a generator whose seasonal efficiencies are entered directly instead of being estimated.
 * The three service flags inherited from EquipoGeneracion steer it all: they decide which known
 * values the constructor keeps, which ones validation demands and which ones are written as texts.
 * The rendEst getters ignore the flags, so code that needs only covered services must test the
 * flags itself.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"

#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

// The class description is built once, on the first call. The check of `tipo` is registered
// through the base member, and virtual dispatch leads it to the override below.
const Clase& EquipoRendimientoConstante::clase() {
  static const Clase c(Clase::Tipo<EquipoRendimientoConstante>{}, "EquipoRendimientoConstante",
                       {&Instalacion::clase(), &EquipoGeneracion::clase()}, [](Clase& c) {
                         using E = EquipoRendimientoConstante;
                         c.registroPropio()
                             .campo("rendACSConocido", &E::rendACSConocido,
                                    FloatField().required(false).min(0.0).max(comun::limites::kRendimiento).verbose_name("rendACSConocido"))
                             .campo("rendCalConocido", &E::rendCalConocido,
                                    FloatField().required(false).min(0.0).max(comun::limites::kRendimiento).verbose_name("rendCalConocido"))
                             .campo("rendRefConocido", &E::rendRefConocido,
                                    FloatField().required(false).min(0.0).max(comun::limites::kRendimiento).verbose_name("rendRefConocid"))
                             .validador("tipo", &EquipoGeneracion::validador_tipo)
                             .validador("rendACSConocido", &E::validador_rendACSConocido)
                             .validador("rendCalConocido", &E::validador_rendCalConocido)
                             .validador("rendRefConocido", &E::validador_rendRefConocido);
                       });
  return c;
}

std::shared_ptr<EquipoRendimientoConstante> EquipoRendimientoConstante::crear(const Argumentos& argumentos) {
  return crearConArgumentos<EquipoRendimientoConstante>(argumentos);
}

// The base runs first because the loop below tests the service flags. Mode and type are set after
// it, so they replace whatever the base stored in them.
void EquipoRendimientoConstante::inicializar(const Argumentos& argumentos) {
  EquipoGeneracion::inicializar(argumentos);
  modoDefinicion = Valor(kModoConocido);
  tipo = Valor("Equipo de Rendimiento Constante");
  const std::tuple<const char*, const Valor*, Valor*> conocidos[] = {
      {"rendACSConocido", &servicioACS, &rendACSConocido},
      {"rendCalConocido", &servicioCal, &rendCalConocido},
      {"rendRefConocido", &servicioRef, &rendRefConocido}};
  // A value passed for an uncovered service is dropped: with servicioCal false, rendCalConocido =
  // 92 leaves the field as it was.
  for (const auto& [clave, servicio, campo] : conocidos)
    if (const Valor* v = argumento(argumentos, clave); v && servicio->verdad()) *campo = aFlotante(*v, *this, clave);
}

std::vector<std::string> EquipoRendimientoConstante::validador_tipo(const OpcionesValidacion&) {
  if (tipo == Valor("Equipo de Rendimiento Constante")) return {};
  return mensajeTipo();
}

std::string EquipoRendimientoConstante::repr() const {
  return comun::soloAscii(claseModelo().nombre() + ": " + nombre.str());
}

// The requirement is set before the errors are listed, so an empty value is judged by the current
// flag. An uncovered service reports nothing, even if a number outside the registered range is
// still stored.
std::vector<std::string> EquipoRendimientoConstante::validadorConocido(const char* campo, const Valor& servicio) {
  auto descriptor = getInstanciaDescriptor(campo);
  if (!servicio.verdad()) {
    descriptor.setRequired(false);
    return {};
  }
  descriptor.setRequired(true);
  return getListaErroresDeDescriptor(campo);
}

std::vector<std::string> EquipoRendimientoConstante::validador_rendACSConocido(const OpcionesValidacion&) {
  return validadorConocido("rendACSConocido", servicioACS);
}
std::vector<std::string> EquipoRendimientoConstante::validador_rendCalConocido(const OpcionesValidacion&) {
  return validadorConocido("rendCalConocido", servicioCal);
}
std::vector<std::string> EquipoRendimientoConstante::validador_rendRefConocido(const OpcionesValidacion&) {
  return validadorConocido("rendRefConocido", servicioRef);
}

// The order is fixed as ACS, Cal, Ref. A generator covering only ACS gives its efficiency text
// followed by two empty cells.
Valor EquipoRendimientoConstante::getArrayRendimientosEstacionales() const {
  const auto celda = [](const Valor& cubre, const Valor& rendimiento) {
    return cubre.verdad() ? Valor(rendimiento.str()) : Valor("");
  };
  return Valor::lista(
      {celda(servicioACS, rendEstACS()), celda(servicioCal, rendEstCal()), celda(servicioRef, rendEstRef())});
}

}  // namespace interfazTesk
