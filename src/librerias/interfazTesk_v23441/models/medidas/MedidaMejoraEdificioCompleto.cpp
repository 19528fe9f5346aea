/*
 * Creates the whole-building measure with a fixed name and an empty datosOriginalTesk, which it
 * exports unchanged, so that list stays empty until something outside the class fills it.
 */
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraEdificioCompleto.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& MedidaMejoraEdificioCompleto::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraEdificioCompleto>{}, "MedidaMejoraEdificioCompleto",
                       {&MedidaMejora::clase()}, [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<MedidaMejoraEdificioCompleto> MedidaMejoraEdificioCompleto::crear() {
  auto medida = nuevo<MedidaMejoraEdificioCompleto>();
  medida->datosOriginalTesk = Valor::lista();
  medida->nombre = "Edificio completo";
  return medida;
}

// The fixed text stands where a window measure puts its own name, and this measure's name where
// that one puts its set's name.
Valor MedidaMejoraEdificioCompleto::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  return filaCoste(Valor("Nuevo Edificio Definido por el Usuario"), nombre, "Definido por el Usuario");
}

}  // namespace interfazTesk
