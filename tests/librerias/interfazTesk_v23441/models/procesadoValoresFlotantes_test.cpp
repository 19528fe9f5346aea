#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

#include <gtest/gtest.h>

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

TEST(ProcesadoValoresFlotantes, UnValorQueNoEsTextoFalla) {
  for (const Valor& v : {Valor(3.5), Valor(2), Valor(), Valor::lista({Valor("1,5")})})
    EXPECT_THROW(procesadoValoresFlotantes(v), comun::ErrorComplemento) << v.repr();
}

}  // namespace
}  // namespace interfazTesk
