#pragma once
// The calls a host object received, in order, so that tests can see what was asked of the host. Only the
// latest are kept (at least kRetenidas): a long run does not make it grow without end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"

namespace tesk {

struct Llamada {
  std::string metodo;
  comun::Lista argumentos;  // the values passed, shared as the host receives them (see anotarEnLugarDe)
  std::uint64_t orden = 0;  // position among every call recorded in the process, to compare objects
};

class RegistroLlamadas {
public:
  static constexpr std::size_t kRetenidas = 4096;

  void anotar(std::string metodo, comun::Lista argumentos = {});
  // The same for a call whose arguments replace those of the method's earlier calls (a panel's data):
  // theirs are let go of, so that the log does not keep alive what the host no longer holds.
  void anotarEnLugarDe(std::string metodo, comun::Lista argumentos);
  const std::vector<Llamada>& llamadas() const { return llamadas_; }
  // Method names only, in call order.
  std::vector<std::string> metodos() const;
  std::size_t cuantas(std::string_view metodo) const;
  void vaciar() { llamadas_.clear(); }

private:
  std::vector<Llamada> llamadas_;
};

}  // namespace tesk
