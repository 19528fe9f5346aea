// Records compared leaf by leaf by their text forms, the differences said in lines of bounded length.

#include "tesk/comparacionRegistros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/Diccionario.h"

namespace tesk {
namespace {

using comun::Valor;

TEST(ComparacionRegistros, DiferenciasPorLaFormaDeTextoYEnLineasCortas) {
  const std::string enorme(1 << 20, 'n');
  const struct {
    const char* que;
    Valor a, b;
    std::vector<std::string> diferencias;
  } casos[] = {
      {"igual texto enorme", Valor(enorme), Valor(enorme), {}},
      {"entero y flotante", Valor(1), Valor(1.0), {"version: 1 ≠ 1.0"}},
      {"texto y su gemelo de bytes", Valor("Fachada"), Valor::bytes("Fachada"), {"version: u'Fachada' ≠ 'Fachada'"}},
      {"textos enormes distintos", Valor(enorme), Valor(enorme + "x"),
       {"version: u'" + std::string(198, 'n') + "… (1048579 caracteres) ≠ u'" + std::string(198, 'n') +
        "… (1048580 caracteres)"}},
      {"un elemento de más", Valor::lista({1}), Valor::lista({1, Valor(enorme)}),
       {"version[1]: (falta) ≠ u'" + std::string(198, 'n') + "… (1048579 caracteres)"}},
      {"clave enorme que falta", Valor::diccionario({{Valor(enorme), 1}}), Valor::diccionario({}),
       {"version[u'" + std::string(198, 'n') + "… (1048579 caracteres)]: 1 ≠ (falta)"}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(diferenciasRegistros({c.a}, {c.b}), c.diferencias) << c.que;
}

}  // namespace
}  // namespace tesk
