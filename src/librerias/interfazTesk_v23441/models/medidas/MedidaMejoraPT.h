#pragma once
// MedidaMejoraPT: improvement of the thermal bridges of one kind (`tipo`), with the new linear
// transmittance of each kind (W/m·K), in the order of the kinds.

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

namespace interfazTesk {

class MedidaMejoraPT : public MedidaMejora {
  DECLARAR_MODELO(MedidaMejora)

  comun::Valor tipo;
  comun::Valor transmitanciaPilarEnFachada, transmitanciaPilarEnEsquina, transmitanciaContornoDeHueco,
      transmitanciaCajaDePersiana, transmitanciaFachadaConForjado, transmitanciaFachadaConVoladizo,
      transmitanciaFachadaConCubierta, transmitanciaFachadaConSueloAire, transmitanciaFachadaConSolera;

  static std::shared_ptr<MedidaMejoraPT> crear();
};

}  // namespace interfazTesk
