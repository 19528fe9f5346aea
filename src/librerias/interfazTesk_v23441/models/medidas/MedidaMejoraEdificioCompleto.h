#pragma once
// MedidaMejoraEdificioCompleto: the one measure of a whole-building set, named "Edificio completo"; the
// improved building is the set's improved project.

#include <memory>

#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

namespace interfazTesk {

class MedidaMejoraEdificioCompleto : public MedidaMejora {
  DECLARAR_MODELO(MedidaMejora)

  static std::shared_ptr<MedidaMejoraEdificioCompleto> crear();
};

}  // namespace interfazTesk
