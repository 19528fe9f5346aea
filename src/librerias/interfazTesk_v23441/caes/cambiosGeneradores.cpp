#include "librerias/interfazTesk_v23441/caes/cambiosGeneradores.h"

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/caes/Ficha.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"

namespace interfazTesk::caes {

namespace {

// Only a whole-building set compares its generators with its improved building so far.
const ConjuntoMedidaMejoraEdificioCompleto& conjuntoComparable(const Ficha& ficha) {
  const auto& conjunto = ficha.conjunto();
  const auto* completo = dynamic_cast<const ConjuntoMedidaMejoraEdificioCompleto*>(&conjunto);
  if (!completo)
    throw comun::ErrorComplemento("La ficha " + ficha.codigo.str() + ": el conjunto «" + conjunto.nombre.str() +
                                  "» no compara sus generadores con el edificio mejorado");
  return *completo;
}

}  // namespace

ParCambios cambiosEquiposACS(const Ficha& ficha) { return conjuntoComparable(ficha).get_cambios_equipos_ACS(); }
ParCambios cambiosEquiposCal(const Ficha& ficha) { return conjuntoComparable(ficha).get_cambios_equipos_Cal(); }
ParCambios cambiosEquiposACS_Cal(const Ficha& ficha) {
  return conjuntoComparable(ficha).get_cambios_equipos_ACS_Cal();
}

EquipoCambiado equipoCambiado(const Ficha& ficha, const comun::Valor& entrada) {
  if (!entrada.esSecuencia() || entrada.tamano() != 5)
    throw comun::ErrorComplemento("La ficha " + ficha.codigo.str() + ": un generador cambiado no tiene la forma "
                                  "(clase, nombre, supCal, combustible, tipo): " + entrada.repr());
  return {entrada[4], entrada[1], entrada[2], entrada[3]};
}

}  // namespace interfazTesk::caes
