/*
 * Keeps objects and their ids in two parallel lists and speeds up lookups by criteria with hash
 * indexes over positions. A lookup takes its candidates from the index for those names, brought up
 * to date on the spot, and checks each against the real values, so a stale or colliding entry
 * costs only a check. Positions must hold still while an index exists: a departure just empties
 * its place, and whatever moves objects also drops the indexes.
 */
#include <algorithm>

#include "modelosBase/Model.h"

namespace modelosBase {
namespace {

std::vector<std::string> nombresDe(const Criterios& criterios) {
  std::vector<std::string> r;
  r.reserve(criterios.size());
  for (const auto& c : criterios) r.push_back(c.first);
  return r;
}

// One hash of several values, consistent with their equality; nothing when one of them has none.
class Clave {
public:
  // The hash is taken before clave_ is touched, so a refused value leaves the key as it was.
  // Mixing depends on order: the same values in another order give another key.
  bool anadir(const comun::Valor& v) {
    std::size_t h = 0;
    try {
      h = v.hash();
    } catch (const std::exception&) {
      return false;
    }
    clave_ ^= h + 0x9e3779b97f4a7c15ULL + (clave_ << 6) + (clave_ >> 2);
    return true;
  }
  std::size_t valor() const { return clave_; }

private:
  std::size_t clave_ = 0;
};

// Hardly worth compacting below this many empty places.
constexpr std::size_t kHuecosMinimos = 32;

}  // namespace

bool Manager::cumple(const Model& m, const Criterios& criterios) {
  return std::all_of(criterios.begin(), criterios.end(),
                     [&](const auto& c) { return m.valorIgual(c.first, c.second); });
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
  ids_.clear();
  huecos_ = 0;
  indices_.clear();
}

void Manager::anadir(std::shared_ptr<Model> objeto) {
  // Both lists grow together, so a position means the same object in each. The id is read before
  // the pointer is moved away.
  ids_.push_back(objeto->id());
  objetos_.push_back(std::move(objeto));
}

std::optional<std::size_t> Manager::posicion(const Model& objeto) const {
  const auto it = std::lower_bound(ids_.begin(), ids_.end(), objeto.id());
  if (it == ids_.end() || *it != objeto.id()) return std::nullopt;
  const auto p = static_cast<std::size_t>(it - ids_.begin());
  // An emptied place keeps its id, so an object that has left is still found by number; comparing
  // the address rules it out.
  if (objetos_[p].get() != &objeto) return std::nullopt;
  return p;
}

void Manager::quitar(const Model* objeto) {
  const auto p = posicion(*objeto);
  if (!p) return;
  // Destroyed, if it must be, once the registry is in order again.
  const auto saliente = std::move(objetos_[*p]);
  ++huecos_;
  // With 40 places the list waits for the 32nd gap, with 100 for the 50th.
  if (huecos_ >= kHuecosMinimos && 2 * huecos_ >= objetos_.size()) compactar();
}

void Manager::compactar() {
  std::erase(objetos_, nullptr);
  ids_.clear();
  for (const auto& o : objetos_) ids_.push_back(o->id());
  huecos_ = 0;
  indices_.clear();
}

void Manager::extraer(const Clase& clase, std::vector<std::shared_ptr<Model>>& salientes) {
  std::vector<std::shared_ptr<Model>> quedan;
  for (auto& o : objetos_)
    if (o) (o->claseModelo().esSubclaseDe(clase) ? salientes : quedan).push_back(std::move(o));
  objetos_.swap(quedan);
  compactar();
}

void Manager::indexar(Indice& indice, const std::vector<std::string>& nombres, std::size_t posicion) const {
  const auto& o = objetos_[posicion];
  if (!o) return;
  Clave clave;
  for (const std::string& nombre : nombres) {
    const auto v = o->buscarValor(nombre);
    if (!v) {
      indice.util = false;
      return;
    }
    // A value without hash (a list) equals no criterion that has one: nothing to index.
    if (!clave.anadir(*v)) return;
  }
  auto& lista = indice.porClave[clave.valor()];
  // A changed object is added under its new key and also stays under the old one, which the check
  // in get weeds out. Searching first avoids listing a position twice.
  const auto sitio = std::lower_bound(lista.begin(), lista.end(), posicion);
  if (sitio == lista.end() || *sitio != posicion) lista.insert(sitio, posicion);
}

const std::vector<std::size_t>* Manager::candidatos(const Criterios& criterios) const {
  if (criterios.empty()) return nullptr;
  Clave buscada;
  for (const auto& c : criterios)
    if (!buscada.anadir(c.second)) return nullptr;
  auto nombres = nombresDe(criterios);
  auto it = indices_.find(nombres);
  if (it == indices_.end()) it = indices_.emplace(std::move(nombres), Indice{}).first;
  Indice& indice = it->second;
  // Catches up on later arrivals only: with hasta at 10 and 13 places, positions 10 to 12 are
  // read.
  for (; indice.util && indice.hasta < objetos_.size(); ++indice.hasta) indexar(indice, it->first, indice.hasta);
  if (!indice.util) return nullptr;
  static const std::vector<std::size_t> ninguno;
  const auto lista = indice.porClave.find(buscada.valor());
  return lista == indice.porClave.end() ? &ninguno : &lista->second;
}

void Manager::olvidarIndice(const Criterios& criterios) const { indices_.erase(nombresDe(criterios)); }

void Manager::cambiado(const Model& objeto, std::string_view nombre) {
  if (indices_.empty()) return;
  const auto p = posicion(objeto);
  if (!p) return;
  for (auto& [nombres, indice] : indices_)
    if (indice.util && *p < indice.hasta && std::find(nombres.begin(), nombres.end(), nombre) != nombres.end())
      indexar(indice, nombres, *p);
}

}  // namespace modelosBase
