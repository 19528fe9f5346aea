#pragma once
// ConjuntoMedidaMejora: a named package of improvement measures for the building of one project. The
// host rates the building with the package applied; `conjuntoTesk` is the host's measure-set object the
// set mirrors. Reverse lists on a set: medidas (MedidaMejora::conjunto).

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/Model.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

class MedidaMejoraInstalaciones;

class ConjuntoMedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<Proyecto> proyectoMejorado;
  comun::Valor nombre, caracteristicas, otrosDatos;

  // Plain attribute: the host's measure-set object (none until the set is imported or exported).
  comun::Valor conjuntoTesk;

  // Field values by name; `conjuntoTesk` is none afterwards, whatever was given.
  static std::shared_ptr<ConjuntoMedidaMejora> crear(const modelosBase::Criterios& campos = {});

  // "<class name>: <nombre>", characters outside ASCII dropped.
  std::string repr() const override;

  // The first measure whose class is exactly MedidaMejoraInstalaciones, or null.
  std::shared_ptr<MedidaMejoraInstalaciones> get_medidaMejora_instalaciones() const;
  // The lighting of the improved building: that measure's, or the base project's without one.
  std::vector<std::shared_ptr<modelosBase::Model>> instalacionesIluminacion() const;

  // The host's results record of the improved building (conjuntoTesk.datosNuevoEdificio.datosResultados),
  // or null while the host object is missing or has not been rated.
  std::shared_ptr<tesk::DatosResultados> resultados() const;
};

// Sets the given field values on a new set, then clears `conjuntoTesk`.
void rellenar(ConjuntoMedidaMejora& conjunto, const modelosBase::Criterios& campos);

}  // namespace interfazTesk
