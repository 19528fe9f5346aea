/*
 * Holds the glazing and frame tables of openings and finds their rows by exact type name. Building
 * a Hueco notes the call, then checks kind and data and keeps the two type names; the tables are
 * searched only when a value is asked for. U and solar factor of the glazing share the vidrio()
 * lookup, while UMarco() walks the frame table itself.
 */
#include "tesk/Envolvente/tablasValoresHueco.h"

#include <array>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace tesk::Envolvente::tablasValores {

namespace {

using comun::ErrorComplemento;
using comun::Valor;

// `tipo` is a view and owns nothing; the table rows point it at string literals, which last for
// the whole run. A row filled from a temporary string would dangle.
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

// "Tabla de huecos, <label>: <reason>".
ErrorComplemento error(const char* etiqueta, const std::string& motivo) {
  return ErrorComplemento(comun::traducidoCon("Tabla de huecos, {}: {}", {comun::traducido(etiqueta), motivo}));
}

std::string texto(const Valor& v, const char* etiqueta) {
  if (!v.esTexto()) throw error(etiqueta, comun::traducidoCon("no es un texto sino {}", {comun::valorMostrado(v)}));
  return v.texto();
}

// Returns a reference into the constant table, so it stays valid after the call. The match is
// exact, capitals included: "doble" throws where "Doble" gives 2.67 and 0.703.
const Vidrio& vidrio(const std::string& tipo) {
  for (const Vidrio& v : kVidrios)
    if (v.tipo == tipo) return v;
  throw error(comun::_N("tipo de vidrio"), comun::traducidoCon("«{}» no es un tipo conocido", {tipo}));
}

}  // namespace

Hueco::Hueco(const Valor& tipo, const Valor& contacto, const Valor& datos, const Valor& modo) {
  // Noted before the checks, so a call that is then rejected is in the record too.
  llamadas().anotar("Hueco", {tipo, contacto, datos, modo});
  if (tipo != Valor("Hueco"))
    throw error(comun::_N("tipo de elemento"), comun::traducidoCon("{} no es un hueco", {comun::valorMostrado(tipo)}));
  // Being a sequence is tested before its size is read, and the size test makes the indices 0 and
  // 1 below valid.
  if (!datos.esSecuencia() || datos.elementos().size() != 2)
    throw error(comun::_N("datos del hueco"), comun::traducidoCon("se esperaban el tipo de vidrio y el de marco y hay {}",
                                                                  {comun::valorMostrado(datos)}));
  tipoVidrio_ = texto(datos.elementos()[0], comun::_N("tipo de vidrio"));
  tipoMarco_ = texto(datos.elementos()[1], comun::_N("tipo de marco"));
}

double Hueco::UCerramiento() const { return vidrio(tipoVidrio_).U; }

double Hueco::FSHueco() const { return factorSolarVidrio(tipoVidrio_); }

double factorSolarVidrio(const std::string& tipoVidrio) { return vidrio(tipoVidrio).g; }

double Hueco::UMarco() const {
  for (const Marco& m : kMarcos)
    if (m.tipo == tipoMarco_) return m.U;
  throw error(comun::_N("tipo de marco"), comun::traducidoCon("«{}» no es un tipo conocido", {tipoMarco_}));
}

RegistroLlamadas& llamadas() {
  // Created on the first call and kept until the process ends, so every caller adds to and reads
  // the same record.
  static RegistroLlamadas registro;
  return registro;
}

}  // namespace tesk::Envolvente::tablasValores
