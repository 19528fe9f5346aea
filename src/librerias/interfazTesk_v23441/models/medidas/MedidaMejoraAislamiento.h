#pragma once
// MedidaMejoraAislamiento: thermal insulation added to the opaque elements of the kinds ticked, with the
// new U-value, thickness and conductivity and the new values of seven thermal bridges.

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

namespace interfazTesk {

class MedidaMejoraAislamiento : public MedidaMejora {
  DECLARAR_MODELO(MedidaMejora)

  comun::Valor nuevaU, nuevoEspesor, conductividadAislamiento;
  comun::Valor aislaFachada, aislaCubierta, aislaSuelo, aislaVertical, aislaHorizontalInferior,
      aislaHorizontalSuperior, porExterior;
  comun::Valor nuevoPT1, nuevoPT2, nuevoPT3, nuevoPT4, nuevoPT5, nuevoPT6, nuevoPT7;

  static std::shared_ptr<MedidaMejoraAislamiento> crear();

  // m²: the base project's areas of the element kinds insulated, read at each call. A measure outside a
  // set, or in a set without a project, throws ErrorComplemento.
  double superficie_rehabilitada() const;
};

}  // namespace interfazTesk
