// Records compared leaf by leaf by their text forms, the differences said in lines of bounded length,
// and by the containers they share.

#include "tesk/comparacionRegistros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comun/Diccionario.h"

namespace tesk {
namespace {

using comun::Valor;

// Checks the exact lines that diferenciasRegistros returns for pairs of values, in two tables of
// cases run by the same kind of loop. The first table covers leaves whose text forms match or
// differ and the shortening of huge texts; the second covers containers held in more than one
// place. This helper builds the host objects for both: its byte-text keys are why paths read ['x']
// rather than [u'x'], and without a second argument the attribute y is absent, not empty.
Valor objeto(const Valor& x, const std::optional<Valor>& y = std::nullopt) {
  auto o = std::make_shared<comun::ObjetoHost>();
  o->modulo = "datosEdificio";
  o->clase = "datosEdificio";
  o->atributos.asignar(Valor::bytes("x"), x);
  if (y) o->atributos.asignar(Valor::bytes("y"), *y);
  return Valor(std::move(o));
}

TEST(ComparacionRegistros, DiferenciasPorLaFormaDeTextoYEnLineasCortas) {
  // 1 << 20 is 1048576 characters; the messages say 1048579 because they count the text form, with
  // its u and two quotes. The part kept is u' plus 198 letters, 200 characters before the
  // ellipsis.
  const std::string enorme(1 << 20, 'n');
  // An empty diferencias means the pair counts as equal. Two NaN pass since both have the same
  // text form, though they never compare equal as numbers, while 1 and 1.0 differ.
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

// Two places that hold one container and two that hold equal ones differ; a place whose value changed
// says only that, and below a place that shares otherwise nothing more is told.
TEST(ComparacionRegistros, UnContenedorCompartidoYDosIgualesDifieren) {
  // Each call builds new lists, so uno() written twice gives equal but separate containers; a
  // stored value would be shared instead.
  const auto uno = [] { return Valor::lista({1, Valor::lista({2})}); };
  const auto dos = [](const Valor& x, const Valor& y) { return Valor::lista({x, y}); };
  const auto mismo = [&](const Valor& x) { return dos(x, x); };
  // Held in variables so that one container can be put in several places; repeating the literal
  // would make separate ones.
  const Valor tupla = Valor::tupla({1}), diccionario = Valor::diccionario({{Valor("k"), 1}});
  const struct {
    const char* que;
    Valor a, b;
    std::vector<std::string> diferencias;
  } casos[] = {
      {"compartida y aparte", mismo(uno()), dos(uno(), uno()),
       {"version[1]: comparte la lista de version[0] en el original, no en la copia"}},
      {"aparte y compartida", dos(uno(), uno()), mismo(uno()),
       {"version[1]: comparte la lista de version[0] en la copia, no en el original"}},
      {"compartida en ambos", mismo(uno()), mismo(uno()), {}},
      {"compartida y cambiada", mismo(uno()), dos(uno(), Valor::lista({1, Valor::lista({3})})),
       {"version[1][1][0]: 2 ≠ 3"}},
      {"cambiada la primera de las dos", mismo(uno()), dos(Valor::lista({0, Valor::lista({2})}), uno()),
       {"version[0][0]: 1 ≠ 0"}},
      {"otra pareja", Valor::lista({tupla, Valor::tupla({1}), tupla, Valor::tupla({1})}),
       [] {
         // The tuples are all equal, so only the sharing differs: the original shares places 0 and
         // 2, this copy shares 1 with 2 and 0 with 3. Place 2 therefore changes partner and place
         // 3 gains one.
         const Valor t = Valor::tupla({1}), u = Valor::tupla({1});
         return Valor::lista({u, t, t, u});
       }(),
       {"version[2]: comparte la tupla de version[0] en el original y la tupla de version[1] en la copia",
        "version[3]: comparte la tupla de version[0] en la copia, no en el original"}},
      {"atributos de un objeto", objeto(diccionario, diccionario),
       objeto(diccionario, diccionario.copiaProfunda()),
       {"version.datosEdificio['y']: comparte el diccionario de version.datosEdificio['x'] en el original, no "
        "en la copia"}},
      {"una lista y una tupla", mismo(uno()), dos(uno(), Valor::tupla({1, Valor::lista({2})})),
       {"version[1]: [1, [2]] ≠ (1, [2])"}},
  };
  // The vectors are compared in order, so a case with two differences also fixes their sequence.
  // The first argument is what the messages call the original, the second the copy.
  for (const auto& c : casos)
    EXPECT_EQ(diferenciasRegistros({c.a}, {c.b}), c.diferencias) << c.que;
}

}  // namespace
}  // namespace tesk
