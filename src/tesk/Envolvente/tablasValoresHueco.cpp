#include "tesk/Envolvente/tablasValoresHueco.h"

#include <array>
#include <string_view>

#include "comun/ErrorComplemento.h"

namespace tesk::Envolvente::tablasValores {

namespace {

using comun::ErrorComplemento;
using comun::Valor;

struct Vidrio {
  std::string_view tipo;
  double U, g;
};

// Centre-of-glass U and solar factor of generic glazings (sources in src/tesk/README.md).
constexpr std::array<Vidrio, 3> kVidrios{{
    {"Simple", 5.778, 0.819},              // single clear 6 mm
    {"Doble", 2.67, 0.703},                // double clear 6/13/6, air
    {"Doble bajo emisivo", 1.761, 0.568},  // double low-e (e = 0.1) 6/13/6, air
}};

struct Marco {
  std::string_view tipo;
  double U;
};

// Frame U by frame type, EN ISO 10077-1.
constexpr std::array<Marco, 4> kMarcos{{
    {"Metálico sin RPT", 5.7},  // metal without thermal break
    {"Metálico con RPT", 4.0},  // metal with thermal break, 4 mm ≤ d < 12 mm
    {"PVC", 2.2},               // PVC hollow profile, 2 chambers
    {"Madera", 2.2},            // hardwood, 700 kg/m³, 60 mm
}};

std::string texto(const Valor& v, const char* que) {
  if (!v.esTexto()) throw ErrorComplemento(std::string("Tabla de huecos: el tipo de ") + que + " debe ser un texto: " + v.repr());
  return v.texto();
}

const Vidrio& vidrio(const std::string& tipo) {
  for (const Vidrio& v : kVidrios)
    if (v.tipo == tipo) return v;
  throw ErrorComplemento("Tabla de huecos: tipo de vidrio desconocido: '" + tipo + "'");
}

}  // namespace

Hueco::Hueco(const Valor& tipo, const Valor& contacto, const Valor& datos, const Valor& modo) {
  llamadas().anotar("Hueco", {tipo, contacto, datos, modo});
  if (tipo != Valor("Hueco")) throw ErrorComplemento("Tabla de huecos: tipo de elemento desconocido: " + tipo.repr());
  if (!datos.esSecuencia() || datos.elementos().size() != 2)
    throw ErrorComplemento("Tabla de huecos: se esperaban el tipo de vidrio y el de marco: " + datos.repr());
  tipoVidrio_ = texto(datos.elementos()[0], "vidrio");
  tipoMarco_ = texto(datos.elementos()[1], "marco");
}

double Hueco::UCerramiento() const { return vidrio(tipoVidrio_).U; }

double Hueco::FSHueco() const { return factorSolarVidrio(tipoVidrio_); }

double factorSolarVidrio(const std::string& tipoVidrio) { return vidrio(tipoVidrio).g; }

double Hueco::UMarco() const {
  for (const Marco& m : kMarcos)
    if (m.tipo == tipoMarco_) return m.U;
  throw ErrorComplemento("Tabla de huecos: tipo de marco desconocido: '" + tipoMarco_ + "'");
}

RegistroLlamadas& llamadas() {
  static RegistroLlamadas registro;
  return registro;
}

}  // namespace tesk::Envolvente::tablasValores
