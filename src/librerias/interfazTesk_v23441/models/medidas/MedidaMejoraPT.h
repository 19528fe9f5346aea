#pragma once
// MedidaMejoraPT: improvement of the thermal bridges of one kind (`tipo`), with the new linear
// transmittance of each kind (W/m·K), in the order of the kinds.

#include <array>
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

  // The host entry in datosOriginalTesk: [nombre, tipo, 20 data items of (tick, value) per kind, then
  // false and ""]. Item 1 goes into tipo; the value of each ticked kind is read as a number, kind by
  // kind: a failure keeps the common data, the name, tipo and the kinds read before it.
  void importarDeTesk(const comun::Valor& datosEconomicosMMTesk = comun::Valor::lista()) override;
  // A new entry from the fields: a kind is ticked when its value is neither none nor 0.
  comun::Valor exportarAAplicacionTesk() const;
  comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const override;

  // The nine transmittance fields in the order of the kinds.
  std::array<comun::Valor MedidaMejoraPT::*, 9> static campos();
};

}  // namespace interfazTesk
