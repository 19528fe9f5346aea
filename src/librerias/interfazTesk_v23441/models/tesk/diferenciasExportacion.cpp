#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"

#include <optional>
#include <regex>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "comun/formato.h"
#include "tesk/filas/analisisEconomico.h"

namespace interfazTesk {
namespace {

// The pattern of the difference's path, from its start, and why; `mismoNumero`: a number the host
// hands in another form, on purpose only while both sides spell the same number. A line of sharing
// ("<path>: comparte …") is matched by the place it starts with.
struct Buscada {
  std::regex ruta;
  std::string motivo;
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

// What the rating of a measure set read (tesk::MedidasDeMejora::calificacion, which every set's import
// runs) stores in the host's set, field by field: all a save writes into a set otherwise than the file
// holds it. The rest of a set (its name, its entries, its texts) goes back as read, value and sharing.
struct CampoCalificacion {
  const char* campo;
  bool soloGrupoMedidas;  // a whole-building set stores only the buildings
  const char* porque;
};
constexpr CampoCalificacion kCamposCalificacion[] = {
    {"datosEdificioOriginal", false, "el conjunto leído guarda el edificio original, calificado, sobre el que se califica"},
    {"datosNuevoEdificio", false, "el conjunto leído se califica y guarda su edificio mejorado, calificado"},
    {"huecosMejorados", true, "el conjunto leído guarda los huecos de su edificio mejorado"},
    {"cerramientosMejorados", true, "el conjunto leído guarda los cerramientos de su edificio mejorado"},
    {"puentesTermicosMejorados", true, "el conjunto leído guarda los puentes térmicos de su edificio mejorado"},
    {"medidasMejoraEnvolvente", true, "el conjunto leído guarda las medidas de la envolvente con que se calificó"},
    {"datosInstalaciones", true, "el conjunto leído guarda las instalaciones de su edificio mejorado"},
};

const std::vector<Buscada>& buscadas() {
  static const std::vector<Buscada> b = [] {
    std::vector<Buscada> r;
    r.push_back({std::regex(R"(datosGen\[(6|7|8|9|16)\])"),
                 "superficie, altura, plantas, ACS y ventilación se escriben como textos del panel", true});
    using F = tesk::filas::FilaCoste;
    r.push_back({std::regex("datosAnalisis\\[" + std::to_string(tesk::filas::DatosAnalisis::kCostesMedidas) + "\\]\\[\\d+\\]\\[(" +
                            std::to_string(F::kVidaUtil) + "|" + std::to_string(F::kInversion) + "|" +
                            std::to_string(F::kMantenimiento) + ")\\]"),
                 "vida útil, inversión y mantenimiento de cada medida leída se escriben como el complemento escribe el número", true});
    for (const CampoCalificacion& c : kCamposCalificacion)
      r.push_back({std::regex(std::string(R"(listadoConjuntosMMUsuario\[\d+\]\.)") +
                              (c.soloGrupoMedidas ? "grupoMedidasMejora" : "(grupoMedidasMejora|mejoraEdificioCompleto)") +
                              R"(\[')" + c.campo + R"('\])"),
                   std::string("«") + c.campo + "» de cada conjunto de medidas: " + c.porque, false});
    return r;
  }();
  return b;
}

}  // namespace

const char* motivoDiferenciaExportacion(const std::string& diferencia) {
  for (const Buscada& b : buscadas())
    if (std::regex_search(diferencia, b.ruta, std::regex_constants::match_continuous))
      return !b.mismoNumero || mismoNumero(diferencia) ? b.motivo.c_str() : nullptr;
  return nullptr;
}

}  // namespace interfazTesk
