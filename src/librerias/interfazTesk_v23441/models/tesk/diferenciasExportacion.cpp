#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"

#include <optional>
#include <regex>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "comun/formato.h"

namespace interfazTesk {
namespace {

// The pattern of the difference's path, from its start, and why; `mismoNumero`: a number the host
// hands in another form, on purpose only while both sides spell the same number.
struct Buscada {
  std::regex ruta;
  const char* motivo;
  bool mismoNumero;
};

// The number a side of a difference spells: its repr (a text's quotes and "u" taken off) read with "," or
// "." as its decimal mark.
std::optional<double> numeroDeRepr(std::string_view repr) {
  if (repr.starts_with('u')) repr.remove_prefix(1);
  if (repr.size() >= 2 && (repr.front() == '\'' || repr.front() == '"') && repr.back() == repr.front())
    repr = repr.substr(1, repr.size() - 2);
  return comun::formato::leerNumeroFinito(repr);
}

// Both sides of "<path>: a ≠ b" the same number to the host's twelve significant digits (its "%s" of a
// float, as its panel's texts show one).
bool mismoNumero(const std::string& diferencia) {
  const auto dos = diferencia.find(": "), distinto = diferencia.find(" ≠ ");
  if (dos == std::string::npos || distinto == std::string::npos || distinto < dos) return false;
  const std::string_view texto(diferencia);
  const auto a = numeroDeRepr(texto.substr(dos + 2, distinto - dos - 2));
  const auto b = numeroDeRepr(texto.substr(distinto + std::string_view(" ≠ ").size()));
  return a && b && comun::formato::textoFlotante(*a) == comun::formato::textoFlotante(*b);
}

const std::vector<Buscada>& buscadas() {
  static const std::vector<Buscada> b = [] {
    const std::tuple<const char*, const char*, bool> t[] = {
        {R"(datosGen\[(6|7|8|9|16)\])",
         "superficie, altura, plantas, ACS y ventilación se escriben como textos del panel", true},
        {R"(listadoConjuntosMMUsuario\[)", "cada conjunto de medidas leído se califica y guarda su calificación", false},
    };
    std::vector<Buscada> r;
    for (const auto& [ruta, motivo, numero] : t) r.push_back({std::regex(ruta), motivo, numero});
    return r;
  }();
  return b;
}

}  // namespace

const char* motivoDiferenciaExportacion(const std::string& diferencia) {
  for (const Buscada& b : buscadas())
    if (std::regex_search(diferencia, b.ruta, std::regex_constants::match_continuous))
      return !b.mismoNumero || mismoNumero(diferencia) ? b.motivo : nullptr;
  return nullptr;
}

}  // namespace interfazTesk
