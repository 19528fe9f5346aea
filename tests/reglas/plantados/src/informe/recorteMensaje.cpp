// A message cut by hand, in each form.
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kLargo = 80;
std::string corto(const std::string& texto) { return texto.substr(0, 80) + "…"; }  // plantado: recorteMensaje
std::string corto2(const std::string& texto) { return texto.substr(0, kLargo); }  // plantado: recorteMensaje
std::string corto3(const std::string& texto) {
  constexpr std::size_t largo = 60;
  return texto.substr(0, largo);  // plantado: recorteMensaje
}
std::string_view corto4(std::string_view texto) {
  const std::size_t largo = 60;
  return texto.substr(0, largo);  // plantado: recorteMensaje
}
void corto5(std::string& texto) { texto.resize(80); }  // plantado: recorteMensaje
void corto6(std::string& texto) { texto.erase(kLargo); }  // plantado: recorteMensaje
std::string corto7(const std::string& texto) {
  // plantado+1: recorteMensaje
  return texto.substr(
      0, 80);
}
// A length known only at run time is no fixed cut.
std::string prefijo(const std::string& texto, std::size_t hasta) { return texto.substr(0, hasta); }
