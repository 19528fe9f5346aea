#pragma once
// Module enlaceModeloNorma: the ISO 52016 adapters of the interface model and the project's two ISO 52016
// calculations. cargar() (idempotent) loads the calendar and climate records and registers the monthly
// and hourly calculations with the interface project (Proyecto::calculoISO52016, calculoISO52016Horario).

#include <memory>
#include <string>

#include "comun/BarraProgreso.h"
#include "comun/Valor.h"

namespace interfazTesk {
class Proyecto;
}  // namespace interfazTesk

namespace interfazTesk::iso52016 {

class DatosEdificioResultadosISO52016;

void cargarEnlaceModeloNorma();

// The project's monthly result: a new adapter with the project's host global data, its monthly method
// and results record.
std::shared_ptr<DatosEdificioResultadosISO52016> calculoISO52016(const std::shared_ptr<Proyecto>& proyecto);
// The hourly result of a new adapter (the ventilation rate given or, when none, the adapter's own).
std::shared_ptr<DatosEdificioResultadosISO52016> calculoISO52016Horario(const std::shared_ptr<Proyecto>& proyecto,
                                                                        comun::BarraProgreso* barraProgreso,
                                                                        const comun::Valor& tasaVentilacion);

}  // namespace interfazTesk::iso52016
