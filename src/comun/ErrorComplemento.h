#pragma once
// The add-on's one exception type: carries a user-facing (Spanish) message.

#include <stdexcept>
#include <string>

namespace comun {

// Whatever a message is made of, the error keeps it short (mensajeAcotado, comun/recorte): a value
// embedded whole, however long, is cut where the error is made, so no caller has to remember it.
class ErrorComplemento : public std::runtime_error {
public:
  explicit ErrorComplemento(const std::string& mensaje);
  explicit ErrorComplemento(const char* mensaje);
};

}  // namespace comun
