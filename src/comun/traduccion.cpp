#include "comun/traduccion.h"

#include <atomic>

namespace comun {

namespace {

std::atomic<Traductor> traductorFijado{nullptr};

}  // namespace

void fijarTraductor(Traductor traductor) { traductorFijado.store(traductor); }

std::string traducido(std::string_view texto) {
  if (const Traductor t = traductorFijado.load()) {
    try {
      return t(texto);
    } catch (...) {
    }
  }
  return std::string(texto);
}

std::string traducidoCon(std::string_view plantilla, std::initializer_list<std::string_view> datos) {
  std::string texto = traducido(plantilla);
  std::size_t desde = 0;
  for (const std::string_view dato : datos) {
    const auto p = texto.find("{}", desde);
    if (p == std::string::npos) break;
    texto.replace(p, 2, dato);
    desde = p + dato.size();
  }
  return texto;
}

}  // namespace comun
