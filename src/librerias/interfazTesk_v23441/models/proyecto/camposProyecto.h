#pragma once
// The project as its neighbours reach it without its class: its building data by name, the relation
// to it and the project as a model object, a new project, and the few readings most of them need (its
// zones, building code, winter letter, locality check, rating results and bridge). A source that uses
// only these includes this header, so that a change to Proyecto.h rebuilds only what uses the rest of
// the class.

#include <memory>
#include <optional>
#include <string>

#include "comun/Valor.h"

namespace modelosBase {
class Clase;
class Model;
template <class T>
class Relacion;
}  // namespace modelosBase

namespace tesk {
class DatosResultados;
}  // namespace tesk

namespace interfazTesk {

class Proyecto;
class Tesk;
class Zona;

// The building data of a project, each field by reference: V is comun::Valor to set them and
// const comun::Valor to read them.
template <class V>
struct CamposProyecto {
  V &localidad, &programa, &numeroVersion, &tipoEdificio, &perfilDeUso, &provincia, &superficie;
  V &HE1, &HE4, &NBE;  // climate zones
  V &alturaMediaLibre, &numeroPlantas, &consumoDiarioACS, &ventilacion;
  V &CTE2020_tipoComprobacion, &CTE2020_seHanReformadoLasInstalacionesTermicas;
  V &umbralActivacionProteccionSolar, &colorPersiana, &desnivelSobreCapitalProvincia;
  V &tasaRenovacionEstimadaMedida, &idReporte;
};
CamposProyecto<comun::Valor> camposDe(Proyecto& proyecto);
CamposProyecto<const comun::Valor> camposDe(const Proyecto& proyecto);

// --- The relation to it, the project as a model object ---
// The project a relation points to; without one, the relation's own error (as its `->`).
Proyecto& proyectoDe(const modelosBase::Relacion<Proyecto>& relacion);
// The project a relation points to, or null (Relacion<Proyecto>::get).
std::shared_ptr<Proyecto> punteroProyecto(const modelosBase::Relacion<Proyecto>& relacion);
// The relation pointed at `proyecto` (null clears it).
void enlazar(modelosBase::Relacion<Proyecto>& relacion, const std::shared_ptr<Proyecto>& proyecto);
void enlazar(modelosBase::Relacion<Proyecto>& relacion, Proyecto& proyecto);
// The project as the model object it is, and back (a model object that is no project throws
// std::bad_cast).
modelosBase::Model& comoModelo(Proyecto& proyecto);
const modelosBase::Model& comoModelo(const Proyecto& proyecto);
const Proyecto& comoProyecto(const modelosBase::Model& objeto);
// The project as a value, the weak reference comun::Valor(proyecto) holds (null gives none).
comun::Valor comoValor(const std::shared_ptr<Proyecto>& proyecto);
// The class descriptor of projects (Proyecto::clase), the target of the relation fields to it.
const modelosBase::Clase& claseProyecto();
// A new project (Proyecto::crear).
std::shared_ptr<Proyecto> nuevoProyecto();

// --- Readings, each the member function of the same name or the one named ---
// The first zone or subzone of the project named `nombre`, or null (Proyecto::getZona).
std::shared_ptr<Zona> zonaDe(const Proyecto& proyecto, const comun::Valor& nombre);
// The regulations in force when the building was built.
const comun::Valor& normativaVigente(const Proyecto& proyecto);
// The winter letter of the HE1 zone.
std::optional<std::string> HE1invierno(const Proyecto& proyecto);
// The locality is one the host lists for the province.
bool estaLocalidadEnListaDeTesk(const Proyecto& proyecto);
// The host's results record of the rated building; throws when the project has not been rated
// (Proyecto::resultados).
std::shared_ptr<tesk::DatosResultados> resultadosDe(const Proyecto& proyecto);
// The relation to the project's bridge to the host (Proyecto::tesk).
const modelosBase::Relacion<Tesk>& teskDe(const Proyecto& proyecto);

}  // namespace interfazTesk
