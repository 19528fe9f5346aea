// A typed number read past the pages' check, in each form.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace comun::formato {
std::optional<double> leerNumeroUsuario(std::string_view texto);
std::optional<double> leerNumeroFinito(std::string_view texto);
}  // namespace comun::formato
namespace comun {
using formato::leerNumeroFinito;
using formato::leerNumeroUsuario;
}  // namespace comun
class wxString {
public:
  bool ToDouble(double* valor) const;
  bool ToCDouble(double* valor) const;
};

void lee(const std::string& t, const wxString& w) {
  double x = 0;
  float f = 0;
  long double l = 0;
  (void)comun::leerNumeroUsuario(t);  // plantado: numeroTecleado
  (void)comun::leerNumeroFinito(t);  // plantado: numeroTecleado
  x = std::stod(t);  // plantado: numeroTecleado
  f = std::stof(t);  // plantado: numeroTecleado
  l = std::stold(t);  // plantado: numeroTecleado
  x = std::strtod(t.c_str(), nullptr);  // plantado: numeroTecleado
  f = strtof(t.c_str(), nullptr);  // plantado: numeroTecleado
  l = std::strtold(t.c_str(), nullptr);  // plantado: numeroTecleado
  x = atof(t.c_str());  // plantado: numeroTecleado
  std::sscanf(t.c_str(), "%lf", &x);  // plantado: numeroTecleado
  std::from_chars(t.data(), t.data() + t.size(), x);  // plantado: numeroTecleado
  std::istringstream(t) >> x;  // plantado: numeroTecleado
  w.ToDouble(&x);  // plantado: numeroTecleado
  w.ToCDouble(&x);  // plantado: numeroTecleado
  // plantado+1: numeroTecleado
  x = std::stod(
      t);
  // A whole number from a control's name is no typed number.
  int id = 0;
  std::from_chars(t.data(), t.data() + t.size(), id);
  (void)f, (void)l, (void)id;
}
