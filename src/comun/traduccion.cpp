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

}  // namespace comun
