#pragma once
// Sets (or unsets) an environment variable for the life of the object, then puts back what was there.

#include <cstdlib>
#include <optional>
#include <string>

namespace tesk::pruebas {

class VariableEntorno {
public:
  VariableEntorno(std::string nombre, const std::optional<std::string>& valor) : nombre_(std::move(nombre)) {
    if (const char* v = std::getenv(nombre_.c_str())) anterior_ = v;
    poner(valor);
  }
  ~VariableEntorno() { poner(anterior_); }
  VariableEntorno(const VariableEntorno&) = delete;
  VariableEntorno& operator=(const VariableEntorno&) = delete;

private:
  void poner(const std::optional<std::string>& valor) {
    if (valor)
      ::setenv(nombre_.c_str(), valor->c_str(), 1);
    else
      ::unsetenv(nombre_.c_str());
  }

  std::string nombre_;
  std::optional<std::string> anterior_;
};

}  // namespace tesk::pruebas
