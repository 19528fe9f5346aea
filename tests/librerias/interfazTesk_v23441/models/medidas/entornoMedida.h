#pragma once
// Fixture of the installations-measure tests: the installations fixture's project, a measure set of
// it and an installations measure of that set.

#include <memory>

#include "../instalaciones/entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::pruebas {

class EntornoMedida : public EntornoInstalaciones {
protected:
  void SetUp() override {
    EntornoInstalaciones::SetUp();
    conjunto = ConjuntoMedidaMejora::crear({{"nombre", comun::Valor("S")}, {"proyecto", comoValor(proyecto)}});
    medida = MedidaMejoraInstalaciones::crear();
    medida->conjunto = conjunto;
  }

  std::shared_ptr<ConjuntoMedidaMejora> conjunto;
  std::shared_ptr<MedidaMejoraInstalaciones> medida;
};

}  // namespace interfazTesk::pruebas
