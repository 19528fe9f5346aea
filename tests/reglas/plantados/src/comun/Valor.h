#pragma once
// The host's value, its repr and type name, the add-on's error and the helpers that word a refusal.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace comun {
struct Valor {
  std::string repr() const;
  std::string str() const;
};
std::string nombreTipo(const Valor& v);
std::string reprRecortado(const Valor& v, std::size_t maximo = 80);
std::string valorMostrado(const Valor& v);
class ErrorComplemento : public std::runtime_error {
public:
  explicit ErrorComplemento(const std::string& mensaje) : std::runtime_error(mensaje) {}
};
std::string traducido(std::string_view texto);
std::string traducidoCon(std::string_view plantilla, std::initializer_list<std::string_view> datos);
std::string conDatos(std::string plantilla, std::initializer_list<std::string_view> datos);
}  // namespace comun
namespace modelosBase {
std::string lineaRechazo(const std::string& quien, const std::string& etiqueta, const std::string& motivo);
}
namespace interfazTesk {
struct Model;
std::string lineaRechazoCampo(const Model& objeto, std::string_view campo, const std::string& motivo);
}  // namespace interfazTesk
