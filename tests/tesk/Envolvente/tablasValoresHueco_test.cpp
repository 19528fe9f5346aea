// The host's glazing and frame table of estimated openings.

#include "tesk/Envolvente/tablasValoresHueco.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "tesk/Envolvente/tablasValores.h"

namespace tesk::Envolvente::tablasValores {
namespace {

using comun::Valor;

// Builds a record with the glazing first and the frame second in the tuple; the other two
// arguments stay empty.
Hueco registro(const char* vidrio, const char* marco) {
  return Hueco(Valor("Hueco"), Valor(), Valor::tupla({Valor(vidrio), Valor(marco)}), Valor());
}

TEST(TablaHuecos, VidrioYMarcoPorTipo) {
  const struct {
    const char *vidrio, *marco;
    double Ug, g, Uf;
  } casos[] = {
      {"Simple", "Metálico sin RPT", 5.778, 0.819, 5.7},
      {"Doble", "Metálico con RPT", 2.67, 0.703, 4.0},
      {"Doble bajo emisivo", "PVC", 1.761, 0.568, 2.2},
      {"Doble", "Madera", 2.67, 0.703, 2.2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.vidrio) + " / " + c.marco);
    const Hueco h = registro(c.vidrio, c.marco);
    // Exact equality is intended: these numbers are looked up in a table, not calculated.
    EXPECT_EQ(h.UCerramiento(), c.Ug);
    EXPECT_EQ(h.FSHueco(), c.g);
    EXPECT_EQ(h.UMarco(), c.Uf);
    // The envelope's value tables give the same glazing.
    const RegistroValores r =
        tablasValores(Valor("Hueco"), Valor(), Valor::lista({Valor(c.vidrio), Valor(c.marco)}), Valor());
    // The same pair, passed as a list instead of a tuple and through the general function, must
    // reach the same glazing values, so the two routes cannot drift apart.
    EXPECT_EQ(r.UCerramiento, Valor(c.Ug));
    EXPECT_EQ(r.FSHueco, Valor(c.g));
  }
}

// A door has no glazing type: its frame has a value, its glazing none.
TEST(TablaHuecos, PuertaSinVidrioYTiposDesconocidos) {
  // Construction succeeds with an empty glazing type; the error comes only when a glazing value is
  // requested, so a door can still use its frame.
  const Hueco puerta = registro("", "Madera");
  EXPECT_EQ(puerta.UMarco(), 2.2);
  EXPECT_THROW(puerta.UCerramiento(), comun::ErrorComplemento);
  EXPECT_THROW(puerta.FSHueco(), comun::ErrorComplemento);
  EXPECT_THROW(registro("Simple", "Aluminio").UMarco(), comun::ErrorComplemento);
  // The constructor itself refuses a kind other than "Hueco" and, below, a tuple without a frame.
  EXPECT_THROW(Hueco(Valor("Fachada"), Valor(), Valor::tupla({Valor(""), Valor("PVC")}), Valor()),
               comun::ErrorComplemento);
  EXPECT_THROW(Hueco(Valor("Hueco"), Valor(), Valor::tupla({Valor("Simple")}), Valor()), comun::ErrorComplemento);
}

// The call log is shared with the other tests, which also build records, so it is emptied first.
// The glazing and frame tuple is argument 2, counting from 0.
TEST(TablaHuecos, AnotaCadaRegistro) {
  llamadas().vaciar();
  registro("Simple", "PVC");
  ASSERT_EQ(llamadas().metodos(), std::vector<std::string>{"Hueco"});
  EXPECT_EQ(llamadas().llamadas()[0].argumentos.at(2), Valor::tupla({Valor("Simple"), Valor("PVC")}));
}

}  // namespace
}  // namespace tesk::Envolvente::tablasValores
