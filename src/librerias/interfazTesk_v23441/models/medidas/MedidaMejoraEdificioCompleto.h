#pragma once
// MedidaMejoraEdificioCompleto: the one measure of a whole-building set, named "Edificio completo"; the
// improved building is the set's improved project.

#include <memory>

#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

namespace interfazTesk {

class MedidaMejoraEdificioCompleto : public MedidaMejora {
  DECLARAR_MODELO(MedidaMejora)

  static std::shared_ptr<MedidaMejoraEdificioCompleto> crear();

  // The path of the improved building's host file, as it was read.
  comun::Valor exportarAAplicacionTesk() const { return datosOriginalTesk; }
  // ["Nuevo Edificio Definido por el Usuario", nombre, "Definido por el Usuario", …]: the row is found
  // again by the measure's own name, which the import gave it from the host.
  comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const override;
};

}  // namespace interfazTesk
