#pragma once
// How a value shares its containers: the places that hold one container, for tests of what a writer
// or a save keeps shared.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "comun/Valor.h"
#include "comun/comparacionEstricta.h"
#include "comun/tablaDirecciones.h"

namespace pruebas {

// For each container `v` holds in more than one place, those places ("r[3][0][5][1]", as
// comun::RutaValor writes them), in the order a walk meets them; a container's insides are walked at
// its first place only. The groups in the order of their first places.
inline std::vector<std::vector<std::string>> lugaresCompartidos(const comun::Valor& v, const std::string& raiz = "r") {
  std::unordered_map<const void*, std::size_t> grupoDe;
  std::vector<std::vector<std::string>> grupos;
  const auto recorrer = [&](const auto& yo, const comun::Valor& x, const comun::RutaValor& ruta) -> void {
    const void* d = comun::direccionContenedor(x);
    if (!d) return;
    const auto [it, nuevo] = grupoDe.try_emplace(d, grupos.size());
    if (nuevo) grupos.emplace_back();
    grupos[it->second].push_back(ruta.texto(raiz));
    if (!nuevo) return;
    if (x.esSecuencia()) {
      for (std::size_t i = 0; i < x.tamano(); ++i)
        yo(yo, x.elementos()[i], comun::RutaValor{.padre = &ruta, .indice = i});
      return;
    }
    const bool host = x.esObjetoHost();
    const comun::RutaValor atributos{.padre = &ruta, .clase = host ? &x.objetoHost().clase : nullptr};
    for (const auto& [clave, valor] : host ? x.objetoHost().atributos : x.dicc())
      yo(yo, valor, comun::RutaValor{.padre = host ? &atributos : &ruta, .clave = &clave});
  };
  recorrer(recorrer, v, comun::RutaValor{});
  std::erase_if(grupos, [](const auto& g) { return g.size() < 2; });
  return grupos;
}

}  // namespace pruebas
