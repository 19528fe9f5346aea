// The project reached without its class: each function hands over to the class.

#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

namespace {

// Written once for both the modifiable and the read-only project: P carries the constness and V
// must match it. The values are passed by position, so their order has to stay that of
// CamposProyecto, and a field added there needs its place here too.
template <class V, class P>
CamposProyecto<V> campos(P& p) {
  return {p.localidad,
          p.programa,
          p.numeroVersion,
          p.tipoEdificio,
          p.perfilDeUso,
          p.provincia,
          p.superficie,
          p.HE1,
          p.HE4,
          p.NBE,
          p.alturaMediaLibre,
          p.numeroPlantas,
          p.consumoDiarioACS,
          p.ventilacion,
          p.CTE2020_tipoComprobacion,
          p.CTE2020_seHanReformadoLasInstalacionesTermicas,
          p.umbralActivacionProteccionSolar,
          p.colorPersiana,
          p.desnivelSobreCapitalProvincia,
          p.tasaRenovacionEstimadaMedida,
          p.idReporte};
}

}  // namespace

CamposProyecto<comun::Valor> camposDe(Proyecto& proyecto) { return campos<comun::Valor>(proyecto); }
// A const project yields const values, so read-only callers cannot change fields through the
// result.
CamposProyecto<const comun::Valor> camposDe(const Proyecto& proyecto) { return campos<const comun::Valor>(proyecto); }

// Gives a reference, so the relation must already point to a project; where it may be unset,
// punteroProyecto returns a pointer that can be tested for null.
Proyecto& proyectoDe(const modelosBase::Relacion<Proyecto>& relacion) { return *relacion.operator->(); }
std::shared_ptr<Proyecto> punteroProyecto(const modelosBase::Relacion<Proyecto>& relacion) { return relacion.get(); }
void enlazar(modelosBase::Relacion<Proyecto>& relacion, const std::shared_ptr<Proyecto>& proyecto) {
  relacion = proyecto;
}
void enlazar(modelosBase::Relacion<Proyecto>& relacion, Proyecto& proyecto) {
  // shared_from_this yields a pointer to the model base, hence the cast. The project must already
  // be owned by a shared_ptr; otherwise this throws std::bad_weak_ptr.
  relacion = std::static_pointer_cast<Proyecto>(proyecto.shared_from_this());
}
modelosBase::Model& comoModelo(Proyecto& proyecto) { return proyecto; }
const modelosBase::Model& comoModelo(const Proyecto& proyecto) { return proyecto; }
// Casting to a reference leaves no null to return: a model that is not a project throws
// std::bad_cast.
const Proyecto& comoProyecto(const modelosBase::Model& objeto) { return dynamic_cast<const Proyecto&>(objeto); }
comun::Valor comoValor(const std::shared_ptr<Proyecto>& proyecto) { return comun::Valor(proyecto); }
const modelosBase::Clase& claseProyecto() { return Proyecto::clase(); }
std::shared_ptr<Proyecto> nuevoProyecto() { return Proyecto::crear(); }

// Null when the project has no zone of that name.
std::shared_ptr<Zona> zonaDe(const Proyecto& proyecto, const comun::Valor& nombre) { return proyecto.getZona(nombre); }
const comun::Valor& normativaVigente(const Proyecto& proyecto) { return proyecto.normativaVigente(); }
std::optional<std::string> HE1invierno(const Proyecto& proyecto) { return proyecto.HE1invierno(); }
bool estaLocalidadEnListaDeTesk(const Proyecto& proyecto) { return proyecto.estaLocalidadEnListaDeTesk(); }
std::shared_ptr<tesk::DatosResultados> resultadosDe(const Proyecto& proyecto) { return proyecto.resultados(); }
// The project's own relation, not a copy: it shows later changes and must not outlive the project.
const modelosBase::Relacion<Tesk>& teskDe(const Proyecto& proyecto) { return proyecto.tesk; }

}  // namespace interfazTesk
