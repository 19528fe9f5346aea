/*
 * Turns the field name of a rating result into a translated phrase by taking the name apart from
 * left to right: indicator, then service, then carrier. Three constant tables pair each name
 * fragment with its Spanish source text, and one prefix-or-whole lookup serves them all. A name
 * with a part that no table knows gets a generic phrase instead of a partial one.
 */
#include "librerias/interfazTesk_v23441/models/tesk/etiquetasResultados.h"

#include "comun/traduccion.h"

namespace interfazTesk {

using comun::_N;

namespace {

struct Palabras {
  std::string_view clave;
  const char* texto;  // a Spanish source text, looked up when shown
};

constexpr Palabras kIndicadores[] = {{"enPrimNoRen", _N("consumo de energía primaria no renovable")},
                                     {"enFinal", _N("energía final")},
                                     {"emisiones", _N("emisiones de CO₂")},
                                     {"ddaBruta", _N("demanda")}};
constexpr Palabras kServicios[] = {{"ACS", _N("agua caliente sanitaria")}, {"Cal", _N("calefacción")},
                                   {"Ref", _N("refrigeración")},           {"Ilum", _N("iluminación")},
                                   {"Ventiladores", _N("ventiladores")}};
constexpr Palabras kCombustibles[] = {{"GasNatural", _N("gas natural")},   {"Gasoil", _N("gasóleo")},
                                      {"Electricidad", _N("electricidad")}, {"GLP", _N("GLP")},
                                      {"Carbon", _N("carbón")},             {"Biocarburante", _N("biocarburante")},
                                      {"BiomasaNoDens", _N("biomasa")},     {"BiomasaDens", _N("biomasa densificada")}};

// The entry of `tabla` whose key `texto` starts with (the whole of it with `entero`); null when none.
template <std::size_t N>
const Palabras* inicio(const Palabras (&tabla)[N], std::string_view texto, bool entero) {
  // The first match wins, so with prefix matching no key may be the start of a later one; the
  // indicator keys meet this.
  for (const Palabras& p : tabla)
    if (entero ? texto == p.clave : texto.starts_with(p.clave)) return &p;
  return nullptr;
}

}  // namespace

std::string etiquetaResultado(std::string_view campo) {
  constexpr std::string_view kLimite = "_limite";
  // Exactly two characters must follow the suffix: "emisiones_limiteAB" is 9 + 7 + 2 long, so
  // "emisiones" is worded by the recursive call and A and B are the letters.
  if (const auto l = campo.find(kLimite); l != std::string_view::npos && campo.size() == l + kLimite.size() + 2) {
    const std::string_view letras = campo.substr(l + kLimite.size());
    return comun::traducidoCon("{}, límite entre las letras {} y {}",
                               {etiquetaResultado(campo.substr(0, l)), letras.substr(0, 1), letras.substr(1)});
  }
  // Must come before the split, where "Contrib" would be taken for an unknown service and end in
  // the generic phrase.
  if (campo == "enFinalContrib_Electricidad") return comun::traducido("electricidad generada");
  // "<indicator>[<service>][_<carrier>]", the demand always of a service.
  const Palabras* indicador = inicio(kIndicadores, campo, false);
  if (!indicador) return comun::traducido("resultado de la calificación");
  const std::string_view resto = campo.substr(indicador->clave.size());
  // "enFinalCal_GasNatural" leaves "Cal_GasNatural", split into "Cal" and "GasNatural";
  // "enFinal_GasNatural" leaves an empty service, which is allowed. Without an underscore the
  // whole rest is the service.
  const auto raya = resto.find('_');
  const std::string_view deServicio = resto.substr(0, raya);
  const Palabras* servicio = deServicio.empty() ? nullptr : inicio(kServicios, deServicio, true);
  const bool conCombustible = raya != std::string_view::npos;
  const Palabras* combustible = conCombustible ? inicio(kCombustibles, resto.substr(raya + 1), true) : nullptr;
  // An absent part is accepted but an unrecognised one is not, hence the tests on the text as well
  // as on the pointers.
  if ((!deServicio.empty() && !servicio) || (conCombustible && !combustible) ||
      (!servicio && indicador->clave == "ddaBruta"))
    return comun::traducido("resultado de la calificación");
  std::string r = comun::traducido(indicador->texto);
  if (servicio) r = comun::traducidoCon("{} de {}", {r, comun::traducido(servicio->texto)});
  if (combustible) r = comun::traducidoCon("{} con {}", {r, comun::traducido(combustible->texto)});
  return r;
}

}  // namespace interfazTesk
