/*
 * Builds one measure set with two measures, and separately the cost rows that go with them. Each
 * measure is a list of its name, its kind and its data by position. The two public functions are
 * joined only by text: a cost row carries the names of its measure and its set.
 */
#include "tesk/muestra/conjuntoMedidasMuestra.h"

#include "tesk/clasesHost.h"

namespace tesk::muestra {

using comun::Valor;

namespace {

// Used in both the set and the cost rows; a name changed in only one of them would leave a cost
// row without its measure.
constexpr const char* kConjunto = "Fachadas y ventanas";
constexpr const char* kAislamiento = "SATE en fachadas";
constexpr const char* kVentanas = "Ventanas nuevas";

Valor L(std::initializer_list<Valor> v) { return Valor::lista(v); }

// 8 cm of EPS on the outside of every façade, given by the new U.
Valor entradaAislamiento() {
  // v is an empty text and n, in the windows below, a none; they are different values and not
  // interchangeable by position.
  const Valor f(false), t(true), v("");
  const Valor puentes = L({Valor("0.0"), Valor("0.0"), Valor("0.0"), Valor("0.0"), Valor("0.0"), Valor("0.0"),
                           Valor("0.0")});
  return L({Valor(kAislamiento), Valor("Adición de Aislamiento Térmico"),
            L({t, f, f, t, f, f, Valor("0.35"), v, v, v, t, puentes, L({f, f, f, f})})});
}

// Double low-emissivity glazing (U 1.4, g 0.6) in frames with thermal break (U 2.2) facing north and
// south.
Valor entradaVentanas() {
  const Valor f(false), t(true), v(""), n;
  // Called once for each of its two positions, so each gets a list built for it.
  const auto trio = [&] { return L({v, Valor(std::int64_t{0}), Valor(std::int64_t{0})}); };
  const Valor fija = L({v, v, v, v, v, v, trio(), trio(), v, f, f, v, f, f, v, v, v, f, f, f, f, f, f, f, L({v, v})});
  return L({Valor(kVentanas), Valor("Sustitución/mejora de Huecos"),
            L({L({t, f, f, t, f, f, f, f, f}), t, t, Valor("1.4"), Valor("0.6"), n, f, f, n, n, Valor(100.0), f,
               Valor("20.0"), t, t, Valor("2.2"), n, f, n, f, fija})});
}

}  // namespace

Valor conjuntosMedidasMuestra() {
  // The second item of mejoras, with an empty name, an empty list and false, holds no measures.
  return L({grupoMedidasMejora({.nombre = Valor(kConjunto),
                                .mejoras = L({L({entradaAislamiento(), entradaVentanas()}), L({Valor(""), L({}), Valor(false)})}),
                                .caracteristicas = Valor("Aislamiento por el exterior y sustitución de ventanas")})});
}

Valor costesMedidasMuestra() {
  // The kind of measure repeats word for word the second item of the measure's own entry.
  return L({L({Valor(kAislamiento), Valor(kConjunto), Valor("Adición de Aislamiento Térmico"), Valor("30.0"),
               Valor("9800.0"), Valor("0.0")}),
            L({Valor(kVentanas), Valor(kConjunto), Valor("Sustitución/mejora de Huecos"), Valor("30.0"),
               Valor("6200.0"), Valor("40.0")})});
}

}  // namespace tesk::muestra
