#include "comun/lugaresCompartidos.h"

#include <cstddef>
#include <limits>
#include <utility>

#include "comun/Diccionario.h"
#include "comun/comparacionEstricta.h"
#include "comun/tablaDirecciones.h"

namespace comun {
namespace {

constexpr std::size_t kNinguno = std::numeric_limits<std::size_t>::max();

// The places of containers a walk has met, each kept by its parent's number, so that a place's text
// is written only when it is told.
class Lugares {
public:
  // A place below `padre` (kNinguno for the root): an item, a key's value, or a host object's
  // attributes (`clase`).
  std::size_t anadir(std::size_t padre, const Valor* clave, std::size_t indice, const std::string* clase = nullptr) {
    nodos_.push_back({padre, clave, indice, clase});
    return nodos_.size() - 1;
  }
  std::string texto(std::size_t lugar, std::string_view raiz) const {
    std::vector<RutaValor> cadena;
    for (std::size_t i = lugar; i != kNinguno; i = nodos_[i].padre)
      cadena.push_back({.clave = nodos_[i].clave, .indice = nodos_[i].indice, .clase = nodos_[i].clase});
    for (std::size_t k = 0; k + 1 < cadena.size(); ++k) cadena[k].padre = &cadena[k + 1];
    return cadena.front().texto(raiz);
  }

private:
  struct Nodo {
    std::size_t padre;
    const Valor* clave;
    std::size_t indice;
    const std::string* clase;
  };
  std::vector<Nodo> nodos_;
};

// A dictionary's entries or a host object's attributes, and the place their keys stand below.
const Diccionario& entradas(const Valor& v, std::size_t aqui, Lugares& lugares, std::size_t& padre) {
  if (!v.esObjetoHost()) {
    padre = aqui;
    return v.dicc();
  }
  padre = lugares.anadir(aqui, nullptr, 0, &v.objetoHost().clase);
  return v.objetoHost().atributos;
}

// Both values walked together; each pair of containers first met at a place is numbered by it.
class Conjunta {
public:
  explicit Conjunta(std::string_view raiz) : raiz_(raiz) {}

  void recorrer(const Valor& x, const Valor& y, std::size_t padre, const Valor* clave, std::size_t indice) {
    const void* dx = direccionContenedor(x);
    const void* dy = direccionContenedor(y);
    if (!dx || !dy || x.tipo() != y.tipo()) return;  // leaves, or kinds a difference of value tells
    const std::size_t aqui = lugares_.anadir(padre, clave, indice);
    const std::size_t* px = enA_.buscar(dx);
    const std::size_t* py = enB_.buscar(dy);
    if (px && py && *px == *py) return;  // shared alike, walked at its first place
    const std::optional<std::size_t> conA = px ? std::optional(*px) : std::nullopt;
    const std::optional<std::size_t> conB = py ? std::optional(*py) : std::nullopt;
    const std::size_t nuevo = primeros_.size();
    primeros_.push_back({aqui, &x, &y, std::nullopt});
    if (!px) enA_.insertar(dx, nuevo);
    if (!py) enB_.insertar(dy, nuevo);
    if (conA || conB) {
      if (iguales(nuevo) && (!conA || iguales(*conA)) && (!conB || iguales(*conB)))
        distintos.push_back({lugares_.texto(aqui, raiz_), texto(conA), texto(conB), x.tipo()});
      return;
    }
    if (x.esSecuencia()) {
      for (std::size_t i = 0; i < x.tamano() && i < y.tamano(); ++i)
        recorrer(x.elementos()[i], y.elementos()[i], aqui, nullptr, i);
      return;
    }
    if (x.esObjetoHost() && (x.objetoHost().modulo != y.objetoHost().modulo || x.objetoHost().clase != y.objetoHost().clase))
      return;
    std::size_t debajo = aqui;
    const Diccionario& ex = entradas(x, aqui, lugares_, debajo);
    const Diccionario& ey = y.esObjetoHost() ? y.objetoHost().atributos : y.dicc();
    for (const auto& [k, v] : ex)
      if (const Valor* otro = ey.buscar(k)) recorrer(v, *otro, debajo, &k, 0);
  }

  std::vector<CompartidoDistinto> distintos;

private:
  struct Primero {
    std::size_t lugar;
    const Valor *a, *b;
    std::optional<bool> iguales;  // once asked
  };
  bool iguales(std::size_t i) {
    Primero& p = primeros_[i];
    if (!p.iguales) p.iguales = igualesEstrictos(*p.a, *p.b);
    return *p.iguales;
  }
  std::optional<std::string> texto(std::optional<std::size_t> primero) const {
    if (!primero) return std::nullopt;
    return lugares_.texto(primeros_[*primero].lugar, raiz_);
  }

  std::string_view raiz_;
  Lugares lugares_;
  std::vector<Primero> primeros_;
  TablaDirecciones enA_, enB_;  // a container to the first place it was met at
};

}  // namespace

std::vector<std::vector<std::string>> lugaresCompartidos(const Valor& v, std::string_view raiz) {
  Lugares lugares;
  TablaDirecciones grupoDe;
  std::vector<std::size_t> primeros;                            // each group's first place
  std::vector<std::pair<std::size_t, std::size_t>> repetidos;  // (group, place) of the later places
  const auto recorrer = [&](const auto& yo, const Valor& x, std::size_t padre, const Valor* clave,
                            std::size_t indice) -> void {
    const void* d = direccionContenedor(x);
    if (!d) return;
    const std::size_t aqui = lugares.anadir(padre, clave, indice);
    if (const std::size_t* g = grupoDe.buscar(d)) {
      repetidos.emplace_back(*g, aqui);
      return;
    }
    grupoDe.insertar(d, primeros.size());
    primeros.push_back(aqui);
    if (x.esSecuencia()) {
      for (std::size_t i = 0; i < x.tamano(); ++i) yo(yo, x.elementos()[i], aqui, nullptr, i);
      return;
    }
    std::size_t debajo = aqui;
    for (const auto& [k, valor] : entradas(x, aqui, lugares, debajo)) yo(yo, valor, debajo, &k, 0);
  };
  recorrer(recorrer, v, kNinguno, nullptr, 0);

  std::vector<std::size_t> salida(primeros.size(), kNinguno);
  for (const auto& [g, lugar] : repetidos) salida[g] = 0;
  std::vector<std::vector<std::string>> r;
  for (std::size_t g = 0; g < primeros.size(); ++g)
    if (salida[g] != kNinguno) {
      salida[g] = r.size();
      r.push_back({lugares.texto(primeros[g], raiz)});
    }
  for (const auto& [g, lugar] : repetidos) r[salida[g]].push_back(lugares.texto(lugar, raiz));
  return r;
}

std::vector<CompartidoDistinto> compartidosDistintos(const Valor& a, const Valor& b, std::string_view raiz) {
  Conjunta c(raiz);
  c.recorrer(a, b, kNinguno, nullptr, 0);
  return std::move(c.distintos);
}

}  // namespace comun
