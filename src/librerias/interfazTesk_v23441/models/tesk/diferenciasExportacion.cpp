#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"

#include <regex>
#include <utility>
#include <vector>

namespace interfazTesk {
namespace {

// The pattern of the difference's path, from its start, and why.
struct Buscada {
  std::regex ruta;
  const char* motivo;
};

const std::vector<Buscada>& buscadas() {
  static const std::vector<Buscada> b = [] {
    const std::pair<const char*, const char*> t[] = {
        {R"(datosGen\[(6|7|8|9|16)\])", "superficie, altura, plantas, ACS y ventilación se escriben como textos del panel"},
        {R"(configuracionInforme\[[56]\]\[)", "las fechas del informe se escriben con día y mes de dos cifras"},
        {R"(datosAnalisis\[3\])", "el análisis económico se escribe con su cuarto elemento vacío"},
        {R"(listadoConjuntosMMUsuario\[)", "cada conjunto de medidas leído se califica y guarda su calificación"},
        {R"(datosInstalaciones\[\d+\]\[\d+\]\[5\]\[[0-2]\]\[0\]:)",
         "la superficie cubierta de un generador se recalcula de su porcentaje y la superficie actual"},
    };
    std::vector<Buscada> r;
    for (const auto& [ruta, motivo] : t) r.push_back({std::regex(ruta), motivo});
    return r;
  }();
  return b;
}

}  // namespace

const char* motivoDiferenciaExportacion(const std::string& diferencia) {
  for (const Buscada& b : buscadas())
    if (std::regex_search(diferencia, b.ruta, std::regex_constants::match_continuous)) return b.motivo;
  return nullptr;
}

}  // namespace interfazTesk
