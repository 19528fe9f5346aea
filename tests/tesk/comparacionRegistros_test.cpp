// Records compared leaf by leaf by their text forms, the differences said in lines of bounded length.

#include "tesk/comparacionRegistros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "comun/Diccionario.h"

namespace tesk {
namespace {

using comun::Valor;

Valor objeto(int x) {
  auto o = std::make_shared<comun::ObjetoHost>();
  o->modulo = "datosEdificio";
  o->clase = "datosEdificio";
  o->atributos.asignar(Valor::bytes("x"), x);
  return Valor(std::move(o));
}

TEST(ComparacionRegistros, DiferenciasPorLaFormaDeTextoYEnLineasCortas) {
  const std::string enorme(1 << 20, 'n');
  const struct {
    const char* que;
    Valor a, b;
    std::vector<std::string> diferencias;
  } casos[] = {
      {"igual texto enorme", Valor(enorme), Valor(enorme), {}},
      {"entero y flotante", Valor(1), Valor(1.0), {"version: 1 ≠ 1.0"}},
      {"verdadero y uno", Valor(true), Valor(1), {"version: True ≠ 1"}},
      {"cero y menos cero", Valor(0.0), Valor(-0.0), {"version: 0.0 ≠ -0.0"}},
      {"dos NaN", Valor(std::nan("")), Valor(std::nan("")), {}},
      {"el mismo flotante", Valor(0.1 + 0.2), Valor(0.30000000000000004), {}},
      {"fechas", Valor(comun::FechaHora{.anno = 2020}), Valor(comun::FechaHora{.anno = 2021}),
       {"version: datetime.datetime(2020, 1, 1, 0, 0) ≠ datetime.datetime(2021, 1, 1, 0, 0)"}},
      {"atributo de un objeto en una lista", Valor::lista({objeto(1)}), Valor::lista({objeto(2)}),
       {"version[0].datosEdificio['x']: 1 ≠ 2"}},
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
