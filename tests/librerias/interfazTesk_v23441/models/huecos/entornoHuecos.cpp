#include "entornoHuecos.h"

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::pruebas {

void EntornoHuecos::SetUp() {
  // Objects named by their class, as the model base does before the module's load installs its names.
  nombrarAntes_ = modelosBase::fijarNombreMostrado(nullptr);
  proyecto = modelosBase::nuevo<Proyecto>();
  proyecto->HE1 = "D3";
  proyecto->CTE2020_tipoComprobacion = "edificioNuevo";
  fachada = elemento("Fachada sur", "Fachada", "Sur");
  cubierta = elemento("Cubierta", "Cubierta", "Norte");
  tesk::Calculos::funcionFactorSombra::llamadas().vaciar();
  tesk::Envolvente::tablasValores::llamadas().vaciar();
}

OpcionesHueco EntornoHuecos::enFachada(OpcionesHueco o) const {
  o.proyecto = comun::Valor(proyecto);
  o.cerramiento = comun::Valor(fachada);
  if (!o.nombre) o.nombre = comun::Valor("Ventana 1");
  return o;
}

}  // namespace interfazTesk::pruebas
