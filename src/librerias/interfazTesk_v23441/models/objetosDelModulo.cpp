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

namespace {

// What `listar` gives of each of the module's registries, each object once.
template <class Listar>
std::vector<std::shared_ptr<Model>> deLosRegistros(const Listar& listar) {
  std::vector<std::vector<std::shared_ptr<Model>>> listas;
  std::set<const modelosBase::Manager*> vistos;
  std::size_t cuantos = 0;
  for (const modelosBase::Clase* c : clasesDelModulo())
    for (const modelosBase::Manager* m : c->registrosDeObjetos())
      if (vistos.insert(m).second) {
        listas.push_back(listar(*m));
        cuantos += listas.back().size();
      }
  // An object is listed in the registries of its class and of its ancestors: one of a class with
  // several is taken once.
  comun::TablaDirecciones tomados;
  std::vector<std::shared_ptr<Model>> r;
  r.reserve(cuantos);
  for (auto& lista : listas)
    for (auto& o : lista) {
      if (o->claseModelo().registrosDeObjetos().size() > 1) {
        if (tomados.buscar(o.get())) continue;
        tomados.insertar(o.get(), r.size());
      }
      r.push_back(std::move(o));
    }
  return r;
}

}  // namespace

std::vector<std::shared_ptr<Model>> objetosRegistrados(std::int64_t desde) {
  return deLosRegistros([&](const modelosBase::Manager& m) { return m.desde(desde); });
}

void borrarCreadosDesde(std::int64_t marca) {
  for (const auto& o : objetosRegistrados(marca)) o->delete_();
}

void borrarConDescendientes(std::vector<std::shared_ptr<Model>> raices) {
  if (raices.empty()) return;
  // The objects that may follow a root, in the registries' order: those with relations.
  const auto todos = deLosRegistros([](const modelosBase::Manager& m) {
    return m.filter([](const Model& o) { return !o.claseModelo().relaciones().empty(); });
  });
  // Places: an object of `todos` at its own, a root after them all (taken before any sweep).
  comun::TablaDirecciones raiz;
  for (const auto& o : raices) raiz.insertar(o.get(), todos.size() + raiz.tamano());
  const std::size_t n = todos.size() + raiz.tamano();

  // The relations of those objects (roots and projects aside), and the objects.
  comun::TablaDirecciones lugar;
  std::vector<std::pair<const Model*, std::size_t>> relaciones;  // (target, source's place)
  for (std::size_t i = 0; i < todos.size(); ++i) {
    Model& o = *todos[i];
    if (raiz.buscar(&o) || o.claseModelo().esSubclaseDe(claseProyecto())) continue;
    for (const modelosBase::DescriptorCampo* d : o.claseModelo().relaciones())
      if (const auto destino = d->relacion(o).destino()) relaciones.emplace_back(destino.get(), i);
    lugar.insertar(&o, i);
  }
  // Who points at each place, grouped by target in one array.
  std::vector<std::pair<std::size_t, std::size_t>> flechas;  // (target's place, source's place)
  for (const auto& [destino, i] : relaciones) {
    const std::size_t* j = raiz.buscar(destino);
    if (!j) j = lugar.buscar(destino);
    if (j) flechas.emplace_back(*j, i);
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
  for (std::size_t j = todos.size(); j < n; ++j) {
    barrido[j] = 1;
    pendientes.emplace_back(j, 1);
  }
  while (!pendientes.empty()) {
    const auto [u, b] = pendientes.front();
    pendientes.pop_front();
    if (barrido[u] != b) continue;  // reached sooner since
    for (std::size_t k = desde[u]; k < desde[u + 1]; ++k) {
      const std::size_t i = quienes[k];
      const bool mismo = u >= todos.size() || u < i;  // a root's, or an earlier one's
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
    if (barrido[i] != kNinguno) alcanzados.push_back(i);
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
