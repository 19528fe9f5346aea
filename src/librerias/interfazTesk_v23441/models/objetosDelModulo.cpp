#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"

#include <set>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

using modelosBase::Model;

std::vector<std::shared_ptr<Model>> objetosRegistrados() {
  std::set<const modelosBase::Manager*> vistos;
  std::set<const Model*> yaEstan;
  std::vector<std::shared_ptr<Model>> r;
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    for (const modelosBase::Manager* m : c->registrosDeObjetos()) {
      if (!vistos.insert(m).second) continue;
      for (auto& o : m->all())
        if (yaEstan.insert(o.get()).second) r.push_back(std::move(o));
    }
  }
  return r;
}

void borrarCreadosDesde(std::int64_t marca) {
  std::vector<std::shared_ptr<Model>> hechos;
  for (auto& o : objetosRegistrados())
    if (o->id() >= marca) hechos.push_back(std::move(o));
  for (const auto& o : hechos) o->delete_();
}

void borrarConDescendientes(std::vector<std::shared_ptr<Model>> raices) {
  if (raices.empty()) return;
  std::set<const Model*> dentro;
  for (const auto& o : raices) dentro.insert(o.get());
  const auto todos = objetosRegistrados();
  for (bool crece = true; crece;) {
    crece = false;
    for (const auto& o : todos) {
      if (dentro.count(o.get()) || o->claseModelo().esSubclaseDe(claseProyecto())) continue;
      for (const modelosBase::DescriptorCampo* d : o->claseModelo().campos()) {
        if (!d->esRelacion()) continue;
        const auto destino = d->relacion(*o).destino();
        if (destino && dentro.count(destino.get())) {
          dentro.insert(o.get());
          raices.push_back(o);
          crece = true;
          break;
        }
      }
    }
  }
  for (const auto& o : raices) o->delete_();
}

std::vector<std::string> numerosNoValidosRegistrados() {
  std::vector<std::string> r;
  for (const auto& o : objetosRegistrados())
    for (const std::string& campo : modelosBase::numerosNoValidos(*o)) r.push_back(modelosBase::nombreObjeto(*o) + ", " + campo);
  return r;
}

}  // namespace interfazTesk
