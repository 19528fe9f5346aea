/*
 * Keeps the calls in a vector, oldest first, and answers queries by scanning it, so results cover
 * only the calls still kept.
 */
#include "tesk/registroLlamadas.h"

#include <algorithm>
#include <atomic>

namespace tesk {

void RegistroLlamadas::anotar(std::string metodo, comun::Lista argumentos) {
  // Shared by all the objects, hence atomic; the first call recorded gets 1.
  static std::atomic<std::uint64_t> contador{0};
  // The oldest half goes at once, so that keeping the latest costs O(1) a call.
  if (llamadas_.size() >= 2 * kRetenidas)
    llamadas_.erase(llamadas_.begin(), llamadas_.end() - static_cast<std::ptrdiff_t>(kRetenidas));
  llamadas_.push_back({std::move(metodo), std::move(argumentos), ++contador});
}

void RegistroLlamadas::anotarEnLugarDe(std::string metodo, comun::Lista argumentos) {
  // Swapping with a temporary destroys the old values at once, while the calls still count in
  // metodos() and cuantas().
  for (Llamada& l : llamadas_)
    if (l.metodo == metodo) comun::Lista().swap(l.argumentos);
  // Moved only here, since the loop still compares with metodo.
  anotar(std::move(metodo), std::move(argumentos));
}

std::vector<std::string> RegistroLlamadas::metodos() const {
  std::vector<std::string> r;
  r.reserve(llamadas_.size());
  for (const auto& l : llamadas_) r.push_back(l.metodo);
  return r;
}

std::size_t RegistroLlamadas::cuantas(std::string_view metodo) const {
  return static_cast<std::size_t>(
      std::count_if(llamadas_.begin(), llamadas_.end(), [&](const Llamada& l) { return l.metodo == metodo; }));
}

}  // namespace tesk
