#pragma once
// ConjuntoMedidaMejoraEdificioCompleto: a measure set whose improved building is a whole host project
// file (`ruta`) rather than a list of single measures; its one measure is a MedidaMejoraEdificioCompleto.

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"

namespace interfazTesk {

class ConjuntoMedidaMejoraEdificioCompleto : public ConjuntoMedidaMejora {
  DECLARAR_MODELO(ConjuntoMedidaMejora)

  comun::Valor ruta;

  // Field values by name; `conjuntoTesk` is none afterwards, whatever was given.
  static std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> crear(const modelosBase::Criterios& campos = {});
};

}  // namespace interfazTesk
