/*
 * Finds, adds and removes entries while keeping key i of the table and value i of the dict
 * together as one entry. Lookups hash the key and pass through posicionSi, which walks a short
 * table or probes the index of a longer one. Insertions reach anadir and removals borrar, and both
 * call propias first, so a table shared with other dicts stays as it is. compartirClaves swaps a
 * table for an equal registered one under a mutex; it pays once a dict's keys are complete, since
 * a later key change copies the table again.
 */
#include "comun/Diccionario.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace comun {

// A key given twice keeps its first position and takes the last value.
Diccionario::Diccionario(std::initializer_list<Entrada> entradas) {
  for (const auto& [k, v] : entradas) asignar(k, v);
}

template <class Igual>
std::size_t Diccionario::posicionSi(std::size_t h, Igual igual) const {
  if (!claves_) return npos;
  const std::vector<Valor>& claves = claves_->claves;
  const std::vector<Hueco>& indice = claves_->indice;
  if (indice.empty()) {
    for (std::size_t i = 0; i < claves.size(); ++i)
      if (igual(claves[i])) return i;
    return npos;
  }
  const std::size_t mascara = indice.size() - 1;
  // A free slot ends the search, and there is one because the index has at least twice as many
  // slots as keys. The stored half hash spares most full comparisons; equal halves still need
  // igual.
  for (std::size_t i = h & mascara; indice[i].posicion; i = (i + 1) & mascara) {
    const Hueco& hueco = indice[i];
    if (hueco.hash == static_cast<std::uint32_t>(h) && igual(claves[hueco.posicion - 1])) return hueco.posicion - 1;
  }
  return npos;
}

// The hash is asked even of a dict without index, so an unhashable key throws however few the entries.
std::size_t Diccionario::posicion(const Valor& clave, std::size_t h) const {
  return posicionSi(h, [&](const Valor& k) { return k == clave; });
}

namespace {

// Valor(texto)'s equality: a text key with these characters, or a byte key of the same plain ASCII.
bool esClaveTexto(const Valor& clave, std::string_view texto) {
  // Byte keys with non-ASCII characters match no text, even with the same bytes.
  if (clave.esTexto()) return clave.texto() == texto;
  return clave.esBytes() && clave.bytesCrudos() == texto && esAscii(texto);
}

}  // namespace

std::size_t Diccionario::posicionTexto(std::string_view texto) const {
  // Valor(texto).hash().
  const std::size_t h = std::hash<std::string_view>{}(texto);
  return posicionSi(h, [&](const Valor& k) { return esClaveTexto(k, texto); });
}

const Valor* Diccionario::buscarTexto(std::string_view texto) const {
  const std::size_t p = posicionTexto(texto);
  return p == npos ? nullptr : &valores_[p];
}

const Valor* Diccionario::buscarTexto(std::string_view texto, std::size_t& pista) const {
  // The hint is checked against the key itself, so a stale or too large one costs only a normal
  // lookup. An absent key leaves it unchanged.
  if (pista < tamano() && esClaveTexto(clave(pista), texto)) return &valores_[pista];
  const std::size_t p = posicionTexto(texto);
  if (p == npos) return nullptr;
  pista = p;
  return &valores_[p];
}

void Diccionario::Claves::indexar(std::size_t posicion, std::size_t hash) {
  const std::size_t mascara = indice.size() - 1;
  std::size_t i = hash & mascara;
  while (indice[i].posicion) i = (i + 1) & mascara;
  indice[i] = {static_cast<std::uint32_t>(posicion + 1), static_cast<std::uint32_t>(hash)};
}

// Up to 8 keys need no index. With 9 the index gets 32 slots, enough for 16 keys; the 17th makes
// it 64. Hashes are asked again because the slots hold only 32 bits of them.
void Diccionario::Claves::reindexar() {
  indice.clear();
  if (claves.size() <= kSinIndice) {
    indice.shrink_to_fit();
    return;
  }
  std::size_t tamano = 4 * kSinIndice;
  while (tamano < 2 * claves.size()) tamano *= 2;
  indice.assign(tamano, Hueco{});
  for (std::size_t i = 0; i < claves.size(); ++i) indexar(i, claves[i].hash());
}

Valor* Diccionario::buscar(const Valor& clave) {
  const std::size_t p = posicion(clave);
  return p == npos ? nullptr : &valores_[p];
}

const Valor* Diccionario::buscar(const Valor& clave) const {
  const std::size_t p = posicion(clave);
  return p == npos ? nullptr : &valores_[p];
}

const Valor& Diccionario::en(const Valor& clave) const {
  if (const Valor* v = buscar(clave)) return *v;
  throw ErrorComplemento(traducidoCon("Falta la clave {}", {valorMostrado(clave)}));
}

// A registered table is copied even when this dict is its only user, because the registry may hand
// it to another dict at any time. The copy starts unregistered, and its index stays valid since
// the positions are the same.
Diccionario::Claves& Diccionario::propias() {
  if (!claves_)
    claves_ = std::make_shared<Claves>();
  else if (claves_->registradas || claves_.use_count() > 1)
    claves_ = std::make_shared<Claves>(Claves{claves_->claves, claves_->indice, false});
  return *claves_;
}

// The key must be absent and `hash` its own hash. It comes by value, so a key taken from this same
// dict survives the growth of the vector.
Valor& Diccionario::anadir(Valor clave, std::size_t hash) {
  Claves& c = propias();
  c.claves.push_back(std::move(clave));
  valores_.emplace_back();
  if (c.claves.size() > kSinIndice) {
    // Also true at the ninth key, when the index is still empty, so indexar never runs on an empty
    // one.
    if (2 * c.claves.size() > c.indice.size())
      c.reindexar();
    else
      c.indexar(c.claves.size() - 1, hash);
  }
  return valores_.back();
}

Valor& Diccionario::operator[](const Valor& clave) {
  const std::size_t h = clave.hash();
  const std::size_t p = posicion(clave, h);
  return p == npos ? anadir(clave, h) : valores_[p];
}

std::pair<Valor*, bool> Diccionario::entrada(Valor&& clave) {
  // Hashed before the move, as anadir needs the hash after `clave` may have been emptied.
  const std::size_t h = clave.hash();
  const std::size_t p = posicion(clave, h);
  if (p != npos) return {&valores_[p], false};
  return {&anadir(std::move(clave), h), true};
}

// `valor` is a copy of its own, so it may come from this dict even if the insertion moves the
// values.
void Diccionario::asignar(const Valor& clave, Valor valor) { (*this)[clave] = std::move(valor); }

void Diccionario::reservar(std::size_t n) {
  valores_.reserve(n);
  // A table in use elsewhere is left alone: reserving in it would force a copy that may never be
  // needed.
  if (!claves_ || (!claves_->registradas && claves_.use_count() == 1)) propias().claves.reserve(n);
}

void Diccionario::ajustar() {
  valores_.shrink_to_fit();
  if (claves_ && !claves_->registradas && claves_.use_count() == 1) claves_->claves.shrink_to_fit();
}

bool Diccionario::borrar(const Valor& clave) {
  const std::size_t p = posicion(clave);
  if (p == npos) return false;
  Claves& c = propias();
  c.claves.erase(c.claves.begin() + static_cast<long>(p));
  valores_.erase(valores_.begin() + static_cast<long>(p));
  // Keys after the removed one have moved down a place, so their index positions are stale.
  // Removal therefore takes time in proportion to the dict's size.
  c.reindexar();
  return true;
}

Diccionario Diccionario::conClavesDe(const Diccionario& forma, std::vector<Valor> valores) {
  if (valores.size() != forma.tamano())
    throw ErrorComplemento("Un diccionario de " + std::to_string(forma.tamano()) + " claves no puede tener " +
                           std::to_string(valores.size()) + " valores");
  Diccionario d;
  // With no values the table stays null.
  if (!valores.empty()) d.claves_ = forma.claves_;
  d.valores_ = std::move(valores);
  return d;
}

// The key tables compartirClaves gives out, by their keys. It holds them weakly: a table goes when
// the last dict using it does, and its entry at the next clean-up.
class RegistroClaves {
public:
  using Claves = Diccionario::Claves;

  // Never destroyed: dicts may still ask for it while the program's statics are destroyed.
  static RegistroClaves& global() {
    static RegistroClaves& r = *new RegistroClaves;
    return r;
  }

  // Texts and byte texts only: keys that are equal exactly when they are the same kind with the same
  // bytes, and whose copies the stream writes alike.
  static bool compartibles(const std::vector<Valor>& claves) {
    for (const Valor& k : claves)
      if (!k.esCadena()) return false;
    return !claves.empty();
  }

  std::shared_ptr<Claves> buscarOAnadir(const std::shared_ptr<Claves>& propias) {
    const std::vector<Valor>& claves = propias->claves;
    std::size_t h = claves.size();
    // Order and kind both enter the hash, but it only narrows the search; iguales decides.
    for (const Valor& k : claves)
      h = h * 1000003 ^ (std::hash<std::string_view>{}(cadena(k)) + (k.esTexto() ? 1 : 0));
    const std::lock_guard<std::mutex> cierre(mutex_);
    const auto [desde, hasta] = tablas_.equal_range(h);
    // lock() keeps the table alive while it is compared and returned, or gives null if its last
    // dict has gone.
    for (auto it = desde; it != hasta; ++it)
      if (auto t = it->second.lock(); t && iguales(t->claves, claves)) return t;
    limpiarSiToca();
    // Marked before it is published, so that from now on propias copies it instead of changing it.
    propias->registradas = true;
    tablas_.emplace(h, propias);
    return propias;
  }

private:
  static std::string_view cadena(const Valor& k) { return k.esTexto() ? k.texto() : k.bytesCrudos(); }

  static bool iguales(const std::vector<Valor>& a, const std::vector<Valor>& b) {
    if (a.size() != b.size()) return false;
    // Kinds are compared apart because a text and a byte text of the same ASCII are equal as Valor
    // keys, yet must not replace each other.
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].esTexto() != b[i].esTexto() || cadena(a[i]) != cadena(b[i])) return false;
    return true;
  }

  // Entries of tables gone are dropped once the registry has doubled since the last clean-up, so its
  // size stays within twice the tables alive.
  void limpiarSiToca() {
    // The first clean-up comes at 64 entries; if 100 remain after one, the next comes at 264.
    if (tablas_.size() < 2 * tamanoLimpio_ + 64) return;
    for (auto it = tablas_.begin(); it != tablas_.end();) it = it->second.expired() ? tablas_.erase(it) : std::next(it);
    tamanoLimpio_ = tablas_.size();
  }

  std::mutex mutex_;
  std::unordered_multimap<std::size_t, std::weak_ptr<Claves>> tablas_;
  std::size_t tamanoLimpio_ = 0;
};

void Diccionario::compartirClaves() {
  if (!claves_ || claves_->registradas || !RegistroClaves::compartibles(claves_->claves)) return;
  claves_ = RegistroClaves::global().buscarOAnadir(claves_);
}

// Order does not count: keys are unique, so equal sizes and each key of `a` found in `b` with an
// equal value are enough.
bool operator==(const Diccionario& a, const Diccionario& b) {
  if (a.tamano() != b.tamano()) return false;
  for (std::size_t i = 0; i < a.tamano(); ++i) {
    const Valor* otro = b.buscar(a.clave(i));
    if (!otro || !(*otro == a.valor(i))) return false;
  }
  return true;
}

void ObjetoHost::faltaAtributo(std::string_view nombre) const {
  throw ErrorComplemento(traducidoCon("Un objeto del host no tiene su dato «{}»", {nombre}));
}

const Valor& ObjetoHost::atributo(std::string_view nombre) const {
  if (const Valor* v = atributos.buscarTexto(nombre)) return *v;
  // Does not return, so no path leaves the function without a value.
  faltaAtributo(nombre);
}

const Valor& ObjetoHost::atributo(std::string_view nombre, std::size_t& pista) const {
  if (const Valor* v = atributos.buscarTexto(nombre, pista)) return *v;
  faltaAtributo(nombre);
}

}  // namespace comun
