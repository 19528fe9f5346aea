#pragma once
// Primary (outdoor) air supplied to a zone, or to the whole building without zone: its flow and an
// optional heat-recovery unit with its seasonal efficiency.
//
// Host exchange: the row tesk::filas::FilaAirePrimario.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"

namespace interfazTesk {

class AirePrimario : public Instalacion {
  DECLARAR_MODELO(Instalacion)

  comun::Valor caudal;  // m³/h
  comun::Valor tieneRecuperadorDeCalor;
  comun::Valor rendEstRecuperador;  // percent

  // The flow that still loads the building after heat recovery, m³/h.
  double caudalEquivalente() const;

  static std::shared_ptr<AirePrimario> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  comun::Valor tipoInstalacion() const { return comun::Valor("ventilacion"); }
  std::vector<std::string> validador_rendEstRecuperador(const modelosBase::OpcionesValidacion& opciones);

  // Reads a host array (none or an empty list: the one kept); every position read is checked before
  // anything is assigned.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  comun::Valor exportarAAplicacionTesk() const override;
};

}  // namespace interfazTesk
