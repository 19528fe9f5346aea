#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "comun/tablaDirecciones.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

using modelosBase::Model;

std::vector<std::shared_ptr<Model>> objetosRegistrados() {
  // An object is listed in the registries of its class and of its ancestors: it is taken once.
  std::set<const modelosBase::Manager*> vistos;
  comun::TablaDirecciones tomados;
  std::vector<std::shared_ptr<Model>> r;
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    for (const modelosBase::Manager* m : c->registrosDeObjetos()) {
      if (!vistos.insert(m).second) continue;
      for (auto& o : m->all()) {
        if (tomados.buscar(o.get())) continue;
        tomados.insertar(o.get(), r.size());
        r.push_back(std::move(o));
      }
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
  const auto todos = objetosRegistrados();
  // The place of each object: in `todos`, or after them for a root they lack.
  comun::TablaDirecciones lugar;
  for (const auto& o : todos) lugar.insertar(o.get(), lugar.tamano());
  for (const auto& o : raices) lugar.insertar(o.get(), lugar.tamano());
  const std::size_t n = lugar.tamano();
  std::vector<bool> esRaiz(n, false);
  for (const auto& o : raices) esRaiz[*lugar.buscar(o.get())] = true;

  // Who points at each place: the places of the objects (roots and projects aside) with a relation to it,
  // grouped by target in one array.
  std::vector<std::pair<std::size_t, std::size_t>> flechas;  // (target, source)
  for (std::size_t i = 0; i < todos.size(); ++i) {
    Model& o = *todos[i];
    if (esRaiz[i] || o.claseModelo().esSubclaseDe(claseProyecto())) continue;
    for (const modelosBase::DescriptorCampo* d : o.claseModelo().campos()) {
      if (!d->esRelacion()) continue;
      if (const auto destino = d->relacion(o).destino())
        if (const std::size_t* j = lugar.buscar(destino.get())) flechas.emplace_back(*j, i);
    }
  }
  std::vector<std::size_t> desde(n + 1, 0), quienes(flechas.size());
  for (const auto& f : flechas) ++desde[f.first + 1];
  for (std::size_t j = 0; j < n; ++j) desde[j + 1] += desde[j];
  {
    std::vector<std::size_t> hueco(desde.begin(), desde.end() - 1);
    for (const auto& f : flechas) quienes[hueco[f.first]++] = f.second;
  }

  // The objects go in the order of sweeps over `todos`, each taking in turn every object with a relation
  // to one taken before it: an object joins in the sweep of an object it points at when that one lies
  // before it in `todos` or is a root (taken before the first sweep), else in the next sweep. Each
  // object's first sweep is a shortest path with steps of 0 and 1, found breadth first from the roots.
  constexpr std::size_t kNinguno = static_cast<std::size_t>(-1);
  std::vector<std::size_t> barrido(n, kNinguno);
  std::deque<std::pair<std::size_t, std::size_t>> pendientes;  // (place, sweep)
  for (std::size_t j = 0; j < n; ++j)
    if (esRaiz[j]) {
      barrido[j] = 1;
      pendientes.emplace_back(j, 1);
    }
  while (!pendientes.empty()) {
    const auto [u, b] = pendientes.front();
    pendientes.pop_front();
    if (barrido[u] != b) continue;  // reached sooner since
    for (std::size_t k = desde[u]; k < desde[u + 1]; ++k) {
      const std::size_t i = quienes[k];
      const bool mismo = esRaiz[u] || u < i;
      const std::size_t bi = mismo ? b : b + 1;
      if (bi >= barrido[i]) continue;
      barrido[i] = bi;
      if (mismo)
        pendientes.emplace_front(i, bi);
      else
        pendientes.emplace_back(i, bi);
    }
  }
  std::vector<std::size_t> alcanzados;
  for (std::size_t i = 0; i < todos.size(); ++i)
    if (!esRaiz[i] && barrido[i] != kNinguno) alcanzados.push_back(i);
  std::ranges::stable_sort(alcanzados, {}, [&](std::size_t i) { return barrido[i]; });
  for (const std::size_t i : alcanzados) raices.push_back(todos[i]);
  for (const auto& o : raices) o->delete_();
}

std::vector<std::string> numerosNoValidosRegistrados() {
  std::vector<std::string> r;
  for (const auto& o : objetosRegistrados())
    for (const std::string& campo : modelosBase::numerosNoValidos(*o)) r.push_back(modelosBase::nombreObjeto(*o) + ", " + campo);
  return r;
}

}  // namespace interfazTesk
