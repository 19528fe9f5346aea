#pragma once
// ConjuntoMedidaMejora: a named package of improvement measures for the building of one project. The
// host rates the building with the package applied; `conjuntoTesk` is the host's measure-set object the
// set mirrors. Reverse lists on a set: medidas (MedidaMejora::conjunto).

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/Model.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

class ConjuntoMedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<Proyecto> proyectoMejorado;
  comun::Valor nombre, caracteristicas, otrosDatos;

  // Plain attribute: the host's measure-set object (none until the set is imported or exported).
  comun::Valor conjuntoTesk;

  static std::shared_ptr<ConjuntoMedidaMejora> crear();

  // The host's results record of the improved building (conjuntoTesk.datosNuevoEdificio.datosResultados),
  // or null while the host object is missing or has not been rated.
  std::shared_ptr<tesk::DatosResultados> resultados() const;
};

}  // namespace interfazTesk
