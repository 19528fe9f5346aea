#include "comun/devolucion.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/huellaValor.h"
#include "comun/tablaDirecciones.h"

namespace comun {

struct Devolucion::Nodo {
  // `Compartido`: a container held in several places of the values read, with no departure below it.
  enum class Clase { Hoja, Secuencia, Claves, Compartido };
  Clase clase = Clase::Hoja;

  // A container the values read hold in several places: its group (one per container) and the
  // fingerprint it had. Where the writer writes it as read, every such place writes one container.
  static constexpr std::size_t kSinGrupo = static_cast<std::size_t>(-1);
  std::size_t grupo = kSinGrupo;
  std::uint64_t huellaLeida = 0;

  // A leaf: the value read and the fingerprint of what the writer wrote in its place.
  Valor leido;
  std::uint64_t escrito = 0;

  // A sequence (list or tuple): the fingerprints of the items written, the departures below them by
  // the written item's position and the written items that nothing read stands for.
  bool esLista = true;
  std::vector<std::uint64_t> huellas;
  std::vector<std::pair<std::size_t, std::unique_ptr<Nodo>>> hijos;
  std::vector<std::size_t> anadidos;

  // A dictionary or a host object (`modulo` and `claseHost` then): the departures below its keys, the
  // keys read that the writer drops (with their values), those it adds (with their values' fingerprint),
  // the keys read in their order when the writer's order is another, and how each wrote the object.
  bool objetoHost = false;
  std::string modulo, claseHost;
  ObjetoHost::Forma formaLeida = ObjetoHost::Forma::Clasica, formaEscrita = ObjetoHost::Forma::Clasica;
  std::vector<std::pair<Valor, std::unique_ptr<Nodo>>> porClave;
  std::vector<std::pair<Valor, Valor>> quitadas;
  std::vector<std::pair<Valor, std::uint64_t>> anadidas;
  std::vector<Valor> ordenLeido;
};

namespace {

using Nodo = Devolucion::Nodo;
constexpr std::size_t kSinPareja = static_cast<std::size_t>(-1);

std::uint64_t huella(const Valor& v) {
  Huella h;
  h.valor(v);
  return h.resultado();
}

std::vector<std::uint64_t> huellas(const Lista& items) {
  std::vector<std::uint64_t> r;
  r.reserve(items.size());
  for (const Valor& v : items) r.push_back(huella(v));
  return r;
}

// What sets apart the items a writer may put in another's place: any leaf, a list, a tuple, a
// dictionary, a host object of its module and class.
std::string forma(const Valor& v) {
  if (v.esObjetoHost()) return "o" + v.objetoHost().modulo + "." + v.objetoHost().clase;
  if (v.esLista()) return "l";
  if (v.esTupla()) return "t";
  if (v.esDiccionario()) return "d";
  return "";
}

// For each item of `b` its partner among those of `a`, by their fingerprints: equal ones first, in
// order and never crossing, then, between two such pairs, item by item where both sides hold as many
// (an item changed in place). Where they hold different numbers, with `formas` (of a's items and b's),
// each of a's is paired with the next of b's of its form (the writer adds or drops items there);
// without them none is, so that no item takes another's data.
std::vector<std::size_t> emparejar(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b,
                                   const std::pair<std::vector<std::string>, std::vector<std::string>>* formas = nullptr) {
  std::vector<std::size_t> pareja(b.size(), kSinPareja);
  std::unordered_map<std::uint64_t, std::deque<std::size_t>> posiciones;
  for (std::size_t i = 0; i < a.size(); ++i) posiciones[a[i]].push_back(i);
  std::size_t desde = 0;
  for (std::size_t j = 0; j < b.size(); ++j) {
    const auto it = posiciones.find(b[j]);
    if (it == posiciones.end()) continue;
    auto& cola = it->second;
    while (!cola.empty() && cola.front() < desde) cola.pop_front();
    if (cola.empty()) continue;
    pareja[j] = cola.front();
    desde = cola.front() + 1;
    cola.pop_front();
  }
  std::size_t inicioA = 0, inicioB = 0;
  for (std::size_t j = 0; j <= b.size(); ++j) {
    if (j < b.size() && pareja[j] == kSinPareja) continue;
    const std::size_t finA = j < b.size() ? pareja[j] : a.size();
    if (finA - inicioA == j - inicioB) {
      for (std::size_t k = inicioB, i = inicioA; k < j; ++k, ++i) pareja[k] = i;
    } else if (formas) {
      // b's items of the stretch by form, so that each of a's finds the next of its form at once.
      std::unordered_map<std::string, std::deque<std::size_t>> deForma;
      for (std::size_t m = inicioB; m < j; ++m) deForma[formas->second[m]].push_back(m);
      for (std::size_t i = inicioA, k = inicioB; i < finA && k < j; ++i) {
        const auto it = deForma.find(formas->first[i]);
        if (it == deForma.end()) continue;
        auto& cola = it->second;
        while (!cola.empty() && cola.front() < k) cola.pop_front();
        if (cola.empty()) continue;
        pareja[cola.front()] = i;
        k = cola.front() + 1;
        cola.pop_front();
      }
    }
    if (j < b.size()) {
      inicioA = pareja[j] + 1;
      inicioB = j + 1;
    }
  }
  return pareja;
}

// Each item with the one at its position.
std::vector<std::size_t> porPosicion(std::size_t n) {
  std::vector<std::size_t> r(n);
  for (std::size_t j = 0; j < n; ++j) r[j] = j;
  return r;
}

// The containers that a value holds in more than one place (the item, key or attribute of more than
// one container), each with its group's number; each container is walked once.
class Compartidos {
public:
  explicit Compartidos(const Valor& v) { recorrer(v); }
  const std::size_t* grupo(const Valor& v) const {
    const void* d = direccionContenedor(v);
    return d ? grupos_.buscar(d) : nullptr;
  }
  std::size_t numero() const { return grupos_.tamano(); }

private:
  void recorrer(const Valor& v) {
    const void* d = direccionContenedor(v);
    if (!d) return;
    if (vistos_.buscar(d)) {
      grupos_.insertar(d, grupos_.tamano());
      return;
    }
    vistos_.insertar(d, 0);
    if (v.esSecuencia()) {
      for (const Valor& e : v.elementos()) recorrer(e);
    } else {
      for (const auto& [clave, valor] : v.esObjetoHost() ? v.objetoHost().atributos : v.dicc()) recorrer(valor);
    }
  }
  TablaDirecciones vistos_, grupos_;
};

// What finding the departures needs besides both values.
struct Busqueda {
  const Devolucion::Perdido& perdido;
  const Compartidos& compartidos;
};

std::unique_ptr<Nodo> diferencia(const Valor& o, const Valor& b, const RutaValor& ruta, const Busqueda& q);

std::unique_ptr<Nodo> secuencia(const Lista& x, const Lista& y, bool esLista, const RutaValor& ruta, const Busqueda& q) {
  auto nodo = std::make_unique<Nodo>();
  nodo->clase = Nodo::Clase::Secuencia;
  nodo->esLista = esLista;
  std::vector<std::uint64_t> huellasY;
  std::vector<std::size_t> pareja;
  if (x.size() == y.size()) {
    pareja = porPosicion(y.size());
  } else {
    huellasY = huellas(y);
    std::pair<std::vector<std::string>, std::vector<std::string>> formas;
    for (const Valor& v : x) formas.first.push_back(forma(v));
    for (const Valor& v : y) formas.second.push_back(forma(v));
    pareja = emparejar(huellas(x), huellasY, &formas);
  }
  std::vector<bool> emparejado(x.size(), false);
  for (std::size_t j = 0; j < y.size(); ++j) {
    const std::size_t i = pareja[j];
    if (i == kSinPareja) {
      nodo->anadidos.push_back(j);
      continue;
    }
    emparejado[i] = true;
    if (auto hijo = diferencia(x[i], y[j], RutaValor{.padre = &ruta, .indice = i}, q))
      nodo->hijos.emplace_back(j, std::move(hijo));
  }
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!emparejado[i]) q.perdido(RutaValor{.padre = &ruta, .indice = i}, x[i]);
  if (nodo->hijos.empty() && nodo->anadidos.empty()) return nullptr;
  nodo->huellas = huellasY.empty() ? huellas(y) : std::move(huellasY);
  return nodo;
}

std::unique_ptr<Nodo> claves(const Diccionario& x, const Diccionario& y, std::unique_ptr<Nodo> nodo,
                             const RutaValor& ruta, const Busqueda& q) {
  nodo->clase = Nodo::Clase::Claves;
  bool mismoOrden = x.tamano() == y.tamano();
  for (std::size_t i = 0; i < x.tamano(); ++i) {
    const Valor& clave = x.clave(i);
    mismoOrden = mismoOrden && igualesEstrictos(clave, y.clave(i));
    const Valor* escrito = y.buscar(clave);
    if (!escrito) {
      nodo->quitadas.emplace_back(clave, x.valor(i).copiaProfunda());
      continue;
    }
    if (auto hijo = diferencia(x.valor(i), *escrito, RutaValor{.padre = &ruta, .clave = &clave}, q))
      nodo->porClave.emplace_back(clave, std::move(hijo));
  }
  for (const auto& [clave, valor] : y)
    if (!x.contiene(clave)) nodo->anadidas.emplace_back(clave, huella(valor));
  if (!mismoOrden)
    for (const auto& [clave, valor] : x) nodo->ordenLeido.push_back(clave);
  if (nodo->porClave.empty() && nodo->quitadas.empty() && nodo->anadidas.empty() && mismoOrden &&
      nodo->formaLeida == nodo->formaEscrita)
    return nullptr;
  return nodo;
}

// The departures of `b` from `o` alone.
std::unique_ptr<Nodo> propia(const Valor& o, const Valor& b, const RutaValor& ruta, const Busqueda& q) {
  if (o.mismoObjeto(b)) return nullptr;
  if (o.esSecuencia() && b.esSecuencia() && o.esLista() == b.esLista())
    return secuencia(o.elementos(), b.elementos(), o.esLista(), ruta, q);
  if (o.esDiccionario() && b.esDiccionario()) return claves(o.dicc(), b.dicc(), std::make_unique<Nodo>(), ruta, q);
  if (o.esObjetoHost() && b.esObjetoHost() && o.objetoHost().modulo == b.objetoHost().modulo &&
      o.objetoHost().clase == b.objetoHost().clase) {
    const ObjetoHost &x = o.objetoHost(), &y = b.objetoHost();
    auto nodo = std::make_unique<Nodo>();
    nodo->objetoHost = true;
    nodo->modulo = x.modulo;
    nodo->claseHost = x.clase;
    nodo->formaLeida = x.forma;
    nodo->formaEscrita = y.forma;
    return claves(x.atributos, y.atributos, std::move(nodo), RutaValor{.padre = &ruta, .clase = &x.clase}, q);
  }
  if (igualesEstrictos(o, b)) return nullptr;
  auto hoja = std::make_unique<Nodo>();
  hoja->leido = o.copiaProfunda();
  hoja->escrito = huella(b);
  return hoja;
}

// The departures, and a shared container's place marked with its group: the writer writes each place
// anew, so what the values read held once would be written as many times.
std::unique_ptr<Nodo> diferencia(const Valor& o, const Valor& b, const RutaValor& ruta, const Busqueda& q) {
  auto nodo = propia(o, b, ruta, q);
  const std::size_t* grupo = q.compartidos.grupo(o);
  if (!grupo) return nodo;
  if (!nodo) {
    nodo = std::make_unique<Nodo>();
    nodo->clase = Nodo::Clase::Compartido;
  }
  nodo->grupo = *grupo;
  nodo->huellaLeida = huella(o);
  return nodo;
}

// What applying the departures keeps as it goes: for each group of shared places, the container the
// first place written as read holds (none before it).
using Representantes = std::vector<Valor>;

std::optional<Valor> aplicado(const Nodo& d, const Valor& n, Representantes& comunes, bool raiz = false);

// Whether the items with departures below them, or added by the writer, are still where the writer
// put them, unchanged: then every item stands in its place.
bool enSuSitio(const Nodo& d, const Lista& items) {
  if (items.size() != d.huellas.size()) return false;
  for (const auto& [j, hijo] : d.hijos)
    if (huella(items[j]) != d.huellas[j]) return false;
  for (const std::size_t j : d.anadidos)
    if (huella(items[j]) != d.huellas[j]) return false;
  return true;
}

std::optional<Valor> aplicadoSecuencia(const Nodo& d, const Valor& n, Representantes& comunes, bool raiz) {
  if (!n.esSecuencia() || n.esLista() != d.esLista) return std::nullopt;
  const Lista& items = n.elementos();
  const bool enSitio = (raiz && items.size() == d.huellas.size()) || enSuSitio(d, items);
  std::vector<std::size_t> pareja;
  if (enSitio) {
    pareja = porPosicion(items.size());
  } else {
    const std::vector<std::uint64_t> h = huellas(items);
    pareja = emparejar(h, d.huellas);
    // As many items, and as many equal in their places as the pairs find: the items that changed did
    // so in place (an equal item after a changed one is not taken for its neighbour).
    if (items.size() == d.huellas.size()) {
      std::size_t iguales = 0, enSuPosicion = 0;
      for (std::size_t j = 0; j < pareja.size(); ++j) {
        iguales += pareja[j] != kSinPareja && h[pareja[j]] == d.huellas[j];
        enSuPosicion += h[j] == d.huellas[j];
      }
      if (enSuPosicion >= iguales) pareja = porPosicion(items.size());
    }
  }
  std::optional<Lista> nueva;
  const auto cambiar = [&]() -> Lista& {
    if (!nueva) nueva = items;
    return *nueva;
  };
  for (const auto& [j, hijo] : d.hijos)
    if (const std::size_t k = pareja[j]; k != kSinPareja)
      if (auto v = aplicado(*hijo, items[k], comunes)) cambiar()[k] = std::move(*v);
  std::vector<bool> quitar(items.size(), false);
  bool quita = false;
  for (const std::size_t j : d.anadidos)
    if (const std::size_t k = pareja[j]; k != kSinPareja && huella(items[k]) == d.huellas[j]) quita = quitar[k] = true;
  if (!nueva && !quita) return std::nullopt;
  Lista r;
  const Lista& fuente = nueva ? *nueva : items;
  r.reserve(fuente.size());
  for (std::size_t k = 0; k < fuente.size(); ++k)
    if (!quitar[k]) r.push_back(fuente[k]);
  return d.esLista ? Valor::lista(std::move(r)) : Valor::tupla(std::move(r));
}

std::optional<Valor> aplicadoClaves(const Nodo& d, const Valor& n, Representantes& comunes) {
  const bool host = n.esObjetoHost();
  if (host != d.objetoHost || (!host && !n.esDiccionario())) return std::nullopt;
  if (host && (n.objetoHost().modulo != d.modulo || n.objetoHost().clase != d.claseHost)) return std::nullopt;
  const Diccionario& actual = host ? n.objetoHost().atributos : n.dicc();
  std::optional<Diccionario> nueva;
  const auto cambiar = [&]() -> Diccionario& {
    if (!nueva) nueva = actual;
    return *nueva;
  };
  for (const auto& [clave, hijo] : d.porClave)
    if (const Valor* v = actual.buscar(clave))
      if (auto r = aplicado(*hijo, *v, comunes)) cambiar().asignar(clave, std::move(*r));
  for (const auto& [clave, valor] : d.quitadas)
    if (!actual.contiene(clave)) cambiar().asignar(clave, valor.copiaProfunda());
  for (const auto& [clave, h] : d.anadidas)
    if (const Valor* v = actual.buscar(clave); v && huella(*v) == h) cambiar().borrar(clave);
  // The keys read in their order, then the writer's own.
  if (!d.ordenLeido.empty()) {
    const Diccionario& fuente = nueva ? *nueva : actual;
    Diccionario ordenada;
    ordenada.reservar(fuente.tamano());
    for (const Valor& clave : d.ordenLeido)
      if (const Valor* v = fuente.buscar(clave)) ordenada.asignar(clave, *v);
    for (const auto& [clave, valor] : fuente)
      if (!ordenada.contiene(clave)) ordenada.asignar(clave, valor);
    bool igual = true;
    for (std::size_t i = 0; i < fuente.tamano() && igual; ++i) igual = igualesEstrictos(fuente.clave(i), ordenada.clave(i));
    if (!igual) nueva = std::move(ordenada);
  }
  const bool otraForma = host && d.formaLeida != d.formaEscrita && n.objetoHost().forma == d.formaEscrita;
  if (!nueva && !otraForma) return std::nullopt;
  if (!host) return Valor::diccionario(std::move(cambiar()));
  const ObjetoHost& o = n.objetoHost();
  auto copia =
      std::make_shared<ObjetoHost>(ObjetoHost{o.modulo, o.clase, otraForma ? d.formaLeida : o.forma, std::move(cambiar())});
  return Valor(std::move(copia));
}

std::optional<Valor> aplicadoPropio(const Nodo& d, const Valor& n, Representantes& comunes, bool raiz) {
  switch (d.clase) {
    case Nodo::Clase::Hoja:
      if (huella(n) == d.escrito) return d.leido.copiaProfunda();
      return std::nullopt;
    case Nodo::Clase::Secuencia: return aplicadoSecuencia(d, n, comunes, raiz);
    case Nodo::Clase::Claves: return aplicadoClaves(d, n, comunes);
    case Nodo::Clase::Compartido: return std::nullopt;
  }
  return std::nullopt;
}

// A shared place written as read takes the container of the first such place of its group; one written
// otherwise keeps its own, so that no change is seen in another place.
std::optional<Valor> aplicado(const Nodo& d, const Valor& n, Representantes& comunes, bool raiz) {
  std::optional<Valor> r = aplicadoPropio(d, n, comunes, raiz);
  if (d.grupo == Nodo::kSinGrupo) return r;
  const Valor& escrito = r ? *r : n;
  if (huella(escrito) != d.huellaLeida) return r;
  Valor& comun = comunes[d.grupo];
  if (comun.esNada()) {
    comun = escrito;
    return r;
  }
  if (comun.mismoObjeto(escrito) || !igualesEstrictos(comun, escrito)) return r;
  return comun;
}

}  // namespace

Devolucion::Devolucion() = default;
Devolucion::~Devolucion() = default;
Devolucion::Devolucion(Devolucion&&) noexcept = default;
Devolucion& Devolucion::operator=(Devolucion&&) noexcept = default;

Devolucion Devolucion::entre(const Valor& leido, const Valor& escrito, const Perdido& perdido) {
  Devolucion d;
  const Compartidos compartidos(leido);
  d.raiz_ = diferencia(leido, escrito, RutaValor{}, Busqueda{perdido, compartidos});
  d.grupos_ = compartidos.numero();
  return d;
}

bool Devolucion::vacia() const { return !raiz_; }

Valor Devolucion::aplicada(const Valor& nuevo) const {
  if (!raiz_) return nuevo;
  Representantes comunes(grupos_);
  auto v = aplicado(*raiz_, nuevo, comunes, true);
  return v ? std::move(*v) : nuevo;
}

}  // namespace comun
