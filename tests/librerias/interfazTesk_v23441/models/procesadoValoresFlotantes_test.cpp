#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"

namespace interfazTesk {
namespace {

using comun::Valor;

TEST(ProcesadoValoresFlotantes, NumeroConComaOPuntoOTextoVacio) {
  const struct {
    Valor texto;
    const char* resultado;  // repr of the result
  } casos[] = {
      {Valor("1,5"), "1.5"},
      {Valor("12,5"), "12.5"},
      {Valor("2.75"), "2.75"},
      {Valor("3"), "3.0"},  // always a float
      {Valor(" -4,25\n"), "-4.25"},
      {Valor("1e3"), "1000.0"},
      {Valor::bytes("7,25"), "7.25"},
      {Valor("abc"), "u''"},
      {Valor(""), "u''"},
      {Valor("1.234,5"), "u''"},  // the comma becomes a second point
      {Valor("1,5,0"), "u''"},
      {Valor("12,5 m2"), "u''"},
  };
  for (const auto& c : casos) EXPECT_EQ(procesadoValoresFlotantes(c.texto).repr(), c.resultado) << c.texto.repr();
  EXPECT_EQ(procesadoValoresFlotantes().repr(), "u''");
}

// The readers of host numbers: a value that spells no number is none (or "" for the general data);
// one that spells a number that is not finite is an error that names what was read and says why in
// words, never a missing value.
TEST(ProcesadoValoresFlotantes, UnNumeroQueNoEsFinitoSeRechazaYNoPasaPorAusente) {
  const auto rechaza = [](const std::function<void()>& leer, const Valor& v) {
    try {
      leer();
      ADD_FAILURE() << v.repr() << ": leído";
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      EXPECT_EQ(mensaje, "Hueco «V», superficie: no es un número finito");
    }
  };
  const std::vector<Valor> textos{Valor("inf"), Valor("-inf"), Valor("nan"), Valor("NaN"), Valor("1e400"),
                                  Valor("-1e999"), Valor::bytes("inf")};
  for (const Valor& v : textos) {
    rechaza([&] { valorFlotanteSiLoEs(v, "Hueco «V», superficie"); }, v);
    rechaza([&] { valorFlotante(v, "Hueco «V», superficie"); }, v);
    rechaza([&] { procesadoValoresFlotantes(v, "Hueco «V», superficie"); }, v);
  }
  for (const Valor& v : {Valor(std::numeric_limits<double>::infinity()), Valor(std::nan(""))})
    rechaza([&] { valorFlotanteSiLoEs(v, "Hueco «V», superficie"); }, v);
  // What spells no number stays none; finite numbers read as ever.
  for (const Valor& v : {Valor(""), Valor("abc"), Valor("1,5"), Valor(), Valor::lista()})
    EXPECT_EQ(valorFlotanteSiLoEs(v), std::nullopt) << v.repr();
  EXPECT_EQ(valorFlotanteSiLoEs(Valor("-5.0")), -5.0);
  EXPECT_EQ(valorFlotanteSiLoEs(Valor("1e308")), 1e308);
  EXPECT_EQ(valorFlotanteSiLoEs(Valor(2)), 2.0);
}

TEST(ProcesadoValoresFlotantes, UnValorQueNoEsTextoFalla) {
  for (const Valor& v : {Valor(3.5), Valor(2), Valor(), Valor::lista({Valor("1,5")})})
    EXPECT_THROW(procesadoValoresFlotantes(v), comun::ErrorComplemento) << v.repr();
}

}  // namespace
}  // namespace interfazTesk
