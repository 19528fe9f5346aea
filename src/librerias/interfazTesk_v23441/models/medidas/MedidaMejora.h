#pragma once
// MedidaMejora: one improvement measure of a measure set (reverse list `medidas` of the set), with the
// economic data of the set's analysis. MedidaMejoraInstalaciones: the measure that puts in new
// installations; they hang from it through Instalacion::medida (reverse list `instalaciones`), and it
// answers the project's installation queries over them.

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class MedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<ConjuntoMedidaMejora> conjunto;
  comun::Valor nombre, inversion, vidaUtil, costeMantenimiento;

  // Plain attribute: the host array the measure was read from.
  comun::Valor datosOriginalTesk;

  static std::shared_ptr<MedidaMejora> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
};

// Bases MedidaMejora, InstalacionesAuxiliar: one chain in C++, the measure with the installation queries
// over its own "instalaciones".
using ConsultasInstalacionesDeMedida = ConsultasInstalaciones<MedidaMejora>;

class MedidaMejoraInstalaciones : public ConsultasInstalacionesDeMedida {
  DECLARAR_MODELO(ConsultasInstalacionesDeMedida)

  static std::shared_ptr<MedidaMejoraInstalaciones> crear();
};

}  // namespace interfazTesk
