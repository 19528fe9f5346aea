/*
 * Checks two helpers: one picks the economic data of a measure out of a table of rows, the other
 * merges named values into a single yes, no or no verdict. Both are driven by lists of cases run
 * in a loop, each failure labelled with its case. The rows come from one builder, so the cell
 * order the first helper depends on is written in one place. Rows that cannot be read are tested
 * apart, since they throw instead of giving an empty result.
 */
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Cell order matters, as the row is read by position: 0 measure, 1 set, 2 a filler, 3 life, 4
// investment, 5 maintenance.
Valor fila(Valor medida, Valor conjunto, Valor vida, Valor inversion, Valor mantenimiento) {
  return Valor::lista({medida, conjunto, Valor(""), vida, inversion, mantenimiento});
}

TEST(GetDatosEconomicosMedidas, EligeLaPrimeraFilaQueCoincideYConvierteCadaDatoPorSuLado) {
  const Valor filas = Valor::lista({
      fila("Aislamiento", "Conjunto 1", 30, 1200.5, 10),
      fila("Aislamiento", "Conjunto 2", "25", "900", "no es número"),
      fila("Aislamiento", "Conjunto 2", 99, 99, 99),
      fila("Otra", "Edificio completo", " 40 ", "+1e3", Valor()),
  });
  struct Caso {
    const char* que;
    OpcionesDatosEconomicos opciones;
    DatosEconomicosMedida esperado;
  };
  // Without the flag, the second and third options must match cells 0 and 1. With it, the second
  // option is matched against cell 1 and the third is ignored. Numeric text is converted, blanks
  // and sign included: " 40 " gives 40 and "+1e3" gives 1000. A cell that is no number leaves only
  // its own datum empty.
  const Caso casos[] = {
      {"números tal cual", {filas, "Aislamiento", "Conjunto 1"}, {30.0, 1200.5, 10.0}},
      {"textos de números y uno que no lo es; gana la primera de dos",
       {filas, "Aislamiento", "Conjunto 2"},
       {25.0, 900.0, std::nullopt}},
      {"sin coincidencia", {filas, "Aislamiento", "Conjunto 9"}, {}},
      {"edificio completo: solo el elemento 1 cuenta", {filas, "Conjunto 2", "lo que sea", true}, {25.0, 900.0, std::nullopt}},
      {"edificio completo con blancos, signo y nada", {filas, "Edificio completo", "", true}, {40.0, 1000.0, std::nullopt}},
      {"sin argumentos", {}, {}},
  };
  for (const auto& c : casos) EXPECT_EQ(getDatosEconomicosMedidas(c.opciones), c.esperado) << c.que;
}

TEST(GetDatosEconomicosMedidas, UnaFilaQueNoSePuedeLeerEsUnError) {
  // Five cells, so index 5, the maintenance, is missing.
  const Valor corta = Valor::lista({Valor::lista({"A", "C", "", 1, 2})});
  EXPECT_THROW(getDatosEconomicosMedidas({corta, "A", "C"}), comun::ErrorComplemento);
  EXPECT_THROW(getDatosEconomicosMedidas({Valor::lista({Valor(5)}), "A", "C"}), comun::ErrorComplemento);
  EXPECT_THROW(getDatosEconomicosMedidas({Valor(5), "A", "C"}), comun::ErrorComplemento);
  // A short row that is not chosen does no harm.
  EXPECT_EQ(getDatosEconomicosMedidas({corta, "B", "C"}), DatosEconomicosMedida{});
}

TEST(ComprobacionArgumentosBoolean, CombinaLosVeredictos) {
  struct Caso {
    ArgumentosConNombre argumentos;
    std::optional<bool> esperado;
  };
  // One false decides the result, and 0.0 counts as false as 1 counts as true. Values without a
  // truth of their own are passed over: 1 beside an empty Valor is still true, and when nothing
  // else remains there is no verdict.
  const Caso casos[] = {
      {{{"a", true}, {"b", false}}, false},
      {{{"a", true}, {"b", true}}, true},
      {{}, std::nullopt},
      {{{"a", Valor()}}, std::nullopt},
      {{{"a", 1}, {"b", Valor()}}, true},
      {{{"a", 0.0}, {"b", true}}, false},
      {{{"a", ""}, {"b", "x"}}, std::nullopt},
  };
  for (const auto& c : casos) {
    std::string texto;
    for (const auto& [n, v] : c.argumentos) texto += n + "=" + v.repr() + " ";
    EXPECT_EQ(comprobacionArgumentosBoolean(c.argumentos), c.esperado) << texto;
  }
}

}  // namespace
}  // namespace interfazTesk
