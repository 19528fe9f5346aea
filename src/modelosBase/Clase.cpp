/*
 * Builds the descriptor of a model class and answers lookups on it. The constructor runs the
 * configuration callback, which fills the class's own declarations, and then `completar` derives
 * from them and from the bases the lookup order, the merged fields, the indexes by name and the
 * registries. Later queries read those results or walk the lookup order until a class has an
 * answer. Bases must be complete before a class that lists them and must outlive it, since it
 * keeps pointers to them, their descriptors and their registries.
 */
#include <algorithm>

#include "modelosBase/Model.h"

namespace modelosBase {
namespace {

// C3 linearisation of a class from its bases' linearisations.
std::vector<const Clase*> linearizar(const Clase* clase, const std::vector<const Clase*>& bases) {
  // Merges the bases' orders and the list of bases itself. With D(B, C), and B and C both on A,
  // the lists are [B, A], [C, A] and [B, C]: B is taken, A is passed over because it waits behind
  // C, then C and A follow, giving D, B, C, A.
  std::vector<std::vector<const Clase*>> listas;
  for (const Clase* b : bases) listas.push_back(b->linearizacion());
  listas.push_back(bases);
  std::vector<const Clase*> r{clase};
  for (;;) {
    // Exhausted lists go first, because the code below reads the front of each list.
    listas.erase(std::remove_if(listas.begin(), listas.end(), [](const auto& l) { return l.empty(); }),
                 listas.end());
    if (listas.empty()) return r;
    const Clase* elegido = nullptr;
    for (const auto& l : listas) {
      const Clase* candidato = l.front();
      // A candidate still standing behind another class in some list has to wait, or it would
      // precede a class that must come before it.
      const bool enCola = std::any_of(listas.begin(), listas.end(), [&](const auto& otra) {
        return std::find(otra.begin() + 1, otra.end(), candidato) != otra.end();
      });
      if (!enCola) {
        elegido = candidato;
        break;
      }
    }
    // Each head is blocked when the orders contradict each other, as with bases (A, B) where B
    // itself derives from A.
    if (!elegido)
      throw comun::ErrorComplemento("Orden de bases imposible en la clase " + clase->nombre());
    r.push_back(elegido);
    // The chosen class is in no tail, so dropping it from the fronts removes it everywhere and the
    // loop ends.
    for (auto& l : listas)
      if (l.front() == elegido) l.erase(l.begin());
  }
}

}  // namespace

Clase::Clase(std::string nombre, std::vector<const Clase*> bases, const Configuracion& configurar)
    : nombre_(std::move(nombre)), bases_(std::move(bases)) {
  // Has to run before `completar`, which reads the fields, attributes and registry declared here;
  // a field added afterwards would not reach `campos_` or the indexes.
  if (configurar) configurar(*this);
  completar();
}

Clase::~Clase() {
  // A base class's registry outlives this class at the end of the process: the objects of this class
  // go first, while the descriptors of their fields still exist.
  std::vector<std::shared_ptr<Model>> salientes;
  // `salientes` is released when this body ends, before the members are destroyed. The ancestors'
  // registries are used here, so they must still exist.
  for (Manager* m : registrosDeObjetos_) m->extraer(*this, salientes);
}

Clase& Clase::registroPropio() {
  registro_ = std::make_unique<Manager>(*this);
  return *this;
}

Clase& Clase::fijarNombreTabla(std::string nombre) {
  nombreTabla_ = std::move(nombre);
  return *this;
}

Clase& Clase::fijarColumnasTabla(std::vector<std::string> columnas) {
  columnasTabla_ = std::move(columnas);
  return *this;
}

Clase& Clase::fijarListaAtributosObligatorios(std::vector<std::string> nombres) {
  listaAtributosObligatorios_ = std::move(nombres);
  return *this;
}

Clase& Clase::fijarDuplicarDescendientes(bool valor) {
  duplicarDescendientes_ = valor;
  return *this;
}

void Clase::completar() {
  linearizacion_ = linearizar(this, bases_);

  // Fields: most basic class first; a name declared again keeps its first place and takes the
  // declaration found first in lookup order.
  for (auto it = linearizacion_.rbegin(); it != linearizacion_.rend(); ++it) {
    // This pass only fixes places. If A declares x, y and its subclass B declares y, z, the order
    // is x, y, z, with y still pointing to A's declaration.
    for (const auto& c : (*it)->camposPropios_) {
      if (std::none_of(campos_.begin(), campos_.end(), [&](const auto* d) { return d->nombre == c->nombre; }))
        campos_.push_back(c.get());
    }
  }
  // Replaces each pointer in place with the nearest declaration, so y becomes B's without moving.
  for (auto& d : campos_) {
    for (const Clase* k : linearizacion_) {
      const auto& propios = k->camposPropios_;
      const auto encontrado =
          std::find_if(propios.begin(), propios.end(), [&](const auto& c) { return c->nombre == d->nombre; });
      if (encontrado != propios.end()) {
        d = encontrado->get();
        break;
      }
    }
  }

  // Done after the replacement, so that the index and `relaciones_` hold the final declarations.
  for (const DescriptorCampo* d : campos_) {
    camposPorNombre_.emplace(d->nombre, d);
    if (d->esRelacion()) relaciones_.push_back(d);
  }
  // `emplace` keeps the first entry for a name, so the nearest class wins. The pointers lead into
  // each class's vector, which must not grow afterwards.
  for (const Clase* k : linearizacion_)
    for (const auto& a : k->atributos_) atributosPorNombre_.emplace(a.nombre, &a);

  for (const Clase* k : linearizacion_) {
    Manager* m = k->registro_.get();
    if (m && std::find(registrosDeObjetos_.begin(), registrosDeObjetos_.end(), m) == registrosDeObjetos_.end())
      registrosDeObjetos_.push_back(m);
  }
}

// Compares descriptors by address, and a class counts as a subclass of itself.
bool Clase::esSubclaseDe(const Clase& otra) const {
  return std::find(linearizacion_.begin(), linearizacion_.end(), &otra) != linearizacion_.end();
}

const DescriptorCampo* Clase::buscarCampo(std::string_view nombre) const {
  const auto it = camposPorNombre_.find(nombre);
  return it == camposPorNombre_.end() ? nullptr : it->second;
}

const DescriptorAtributo* Clase::buscarAtributo(std::string_view nombre) const {
  const auto it = atributosPorNombre_.find(nombre);
  return it == atributosPorNombre_.end() ? nullptr : it->second;
}

// Validators are not merged beforehand: the nearest class with a hook for the field replaces its
// ancestors' hooks, which are not run as well.
const Validador* Clase::buscarValidador(std::string_view campo) const {
  for (const Clase* k : linearizacion_)
    if (const auto it = k->validadores_.find(campo); it != k->validadores_.end()) return &it->second;
  return nullptr;
}

Manager& Clase::objects() const {
  for (const Clase* k : linearizacion_)
    if (k->registro_) return *k->registro_;
  throw comun::ErrorComplemento("La clase " + nombre_ + " no tiene registro de objetos");
}

// What counts is whether a value was set, not what it is: an explicit false or an empty list in a
// class hides its ancestor's value.
template <class V>
const V* Clase::valorDeClase(std::optional<V> Clase::*valor) const {
  for (const Clase* k : linearizacion_)
    if (k->*valor) return &*(k->*valor);
  return nullptr;
}

const std::string& Clase::nombreTabla() const {
  if (const auto* v = valorDeClase(&Clase::nombreTabla_)) return *v;
  throw comun::ErrorComplemento("La clase " + nombre_ + " no tiene tabla");
}

const std::vector<std::string>& Clase::columnasTabla() const {
  // Static, so that the reference returned for a class without columns stays valid after the call.
  static const std::vector<std::string> ninguna;
  const auto* v = valorDeClase(&Clase::columnasTabla_);
  return v ? *v : ninguna;
}

const std::vector<std::string>& Clase::listaAtributosObligatorios() const {
  static const std::vector<std::string> ninguno;
  const auto* v = valorDeClase(&Clase::listaAtributosObligatorios_);
  return v ? *v : ninguno;
}

bool Clase::duplicarDescendientes() const {
  const auto* v = valorDeClase(&Clase::duplicarDescendientes_);
  // With no value in the whole lookup order the answer is false.
  return v && *v;
}

std::shared_ptr<Model> Clase::crearObjeto() const {
  if (!fabrica_) throw comun::ErrorComplemento("No se pueden crear objetos de la clase " + nombre_);
  // The flag is `aislado`: false here for an object that enters the registries, true in
  // `crearObjetoAislado`.
  return fabrica_(false);
}

std::shared_ptr<Model> Clase::crearObjetoAislado() const {
  if (!fabrica_) throw comun::ErrorComplemento("No se pueden crear objetos de la clase " + nombre_);
  return fabrica_(true);
}

}  // namespace modelosBase
