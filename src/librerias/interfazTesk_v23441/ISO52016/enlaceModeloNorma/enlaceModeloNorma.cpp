/*
 * Offers the monthly and hourly ISO 52016 calculations of a project and registers them with
 * Proyecto, which reaches them through callbacks. Each calculation builds its own adapter, runs it
 * and returns its results record, so calls share no adapter state. The hourly one can also be
 * prepared: its inputs are gathered first to give a key, and the run waits in a function the
 * caller may or may not invoke.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/enlaceModeloNorma.h"

#include <mutex>

#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::iso52016 {

std::shared_ptr<DatosEdificioResultadosISO52016> calculoISO52016(const std::shared_ptr<Proyecto>& proyecto) {
  // The adapter lives only for this call; the record survives it through the shared pointer
  // returned.
  ProyectoISO52016 adaptador(proyecto, {.datosGlobales = proyecto->datosEdificio()->datosGlobales, .tasaVentilacion = comun::Valor()});
  adaptador.generaResultado();
  return adaptador.resultado;
}

std::shared_ptr<DatosEdificioResultadosISO52016> calculoISO52016Horario(const std::shared_ptr<Proyecto>& proyecto,
                                                                        comun::BarraProgreso* barraProgreso,
                                                                        const comun::Valor& tasaVentilacion) {
  ProyectoISO52016 adaptador(proyecto, {.datosGlobales = proyecto->datosEdificio()->datosGlobales,
                                        .tasaVentilacion = tasaVentilacion});
  adaptador.generaResultadoHorario(barraProgreso);
  return adaptador.resultado;
}

namespace {

// The key of the inputs the hourly model of that calculation would be built from, with the run of a
// model built from those very inputs: one adapter serves the key and the calculation, and the model's
// tables are built only when the run is asked for.
Proyecto::CalculoHorarioPreparado preparaISO52016Horario(const std::shared_ptr<Proyecto>& proyecto,
                                                         comun::BarraProgreso* barraProgreso,
                                                         const comun::Valor& tasaVentilacion) {
  // Held by shared pointer because the function returned below needs it after this one has ended.
  const auto adaptador = std::make_shared<ProyectoISO52016>(
      proyecto, ProyectoISO52016::Opciones{.datosGlobales = proyecto->datosEdificio()->datosGlobales,
                                          .tasaVentilacion = tasaVentilacion});
  // Gathered at once, so unusable inputs throw during preparation and not in the run. Being const
  // and shared, they are the same for the key and for the model.
  auto entradas = std::make_shared<const EntradasHorarias>(adaptador->entradasHorarias());
  // The progress bar is captured as a plain pointer and must still exist when the run is invoked,
  // or be null if the calculation accepts that.
  return {entradas->clave(), [adaptador, entradas, barraProgreso]() -> std::shared_ptr<tesk::DatosResultados> {
            adaptador->generaResultadoHorario(ProyectoISO52016::modeloHorario(*entradas), barraProgreso);
            return adaptador->resultado;
          }};
}

}  // namespace

void cargarEnlaceModeloNorma() {
  static std::once_flag una;
  // Later calls do nothing, and threads calling together wait for the first. If a registration
  // throws, the flag stays unset and the next call tries again.
  std::call_once(una, [] {
    Proyecto::registrarCalculoISO52016([](Proyecto& p) -> std::shared_ptr<tesk::DatosResultados> {
      // shared_from_this requires the project to be owned by a shared pointer already. The cast
      // recovers the Proyecto type from the base pointer it returns.
      return calculoISO52016(std::static_pointer_cast<Proyecto>(p.shared_from_this()));
    });
    // Two callbacks go in together: the first calculates straight away, the second returns the key
    // with the pending run. Both take the options from the same object, so they describe the same
    // calculation.
    Proyecto::registrarCalculoISO52016Horario(
        [](Proyecto& p, const OpcionesCalculoHorario& o) -> std::shared_ptr<tesk::DatosResultados> {
          return calculoISO52016Horario(std::static_pointer_cast<Proyecto>(p.shared_from_this()), o.barraProgreso,
                                        o.tasaVentilacion);
        },
        [](Proyecto& p, const OpcionesCalculoHorario& o) {
          return preparaISO52016Horario(std::static_pointer_cast<Proyecto>(p.shared_from_this()), o.barraProgreso,
                                        o.tasaVentilacion);
        });
  });
}

}  // namespace interfazTesk::iso52016
