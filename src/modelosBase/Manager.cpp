#include <algorithm>

#include "modelosBase/Model.h"

namespace modelosBase {

bool Manager::cumple(const Model& m, const Criterios& criterios) {
  return std::all_of(criterios.begin(), criterios.end(),
                     [&](const auto& c) { return m.valor(c.first) == c.second; });
}

std::shared_ptr<Model> Manager::create(const Criterios& campos) const {
  auto objeto = clase_.crearObjeto();
  for (const auto& [nombre, valor] : campos) objeto->asignar(nombre, valor);
  return objeto;
}

std::shared_ptr<Model> Manager::getOrCreate(const Criterios& campos) const {
  if (auto existente = get(campos)) return existente;
  return create(campos);
}

void Manager::reset() {
  // Destroy outside the container: destructors may look at other registries.
  std::vector<std::shared_ptr<Model>> salientes;
  salientes.swap(objetos_);
}

void Manager::quitar(const Model* objeto) {
  objetos_.erase(std::remove_if(objetos_.begin(), objetos_.end(),
                                [&](const auto& o) { return o.get() == objeto; }),
                 objetos_.end());
}

void Manager::extraer(const Clase& clase, std::vector<std::shared_ptr<Model>>& salientes) {
  std::vector<std::shared_ptr<Model>> quedan;
  for (auto& o : objetos_) (o->claseModelo().esSubclaseDe(clase) ? salientes : quedan).push_back(std::move(o));
  objetos_.swap(quedan);
}

}  // namespace modelosBase
