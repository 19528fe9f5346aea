// Shading percentages of a shadow pattern over the sun's path of a province.

#include "tesk/Calculos/calculoPerdidasSombras.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace tesk::Calculos::calculoPerdidasSombras {
namespace {

using comun::Valor;

Valor poligono(std::initializer_list<double> esquinas) {
  comun::Lista l;
  for (double x : esquinas) l.push_back(Valor(x));
  return Valor::lista(std::move(l));
}

TEST(PorcentajesSombras, SinPoligonosNadaYTodoElCieloTodo) {
  EXPECT_EQ(calculoPorcentajesSombras(Valor::lista(), Valor("Madrid")), std::vector<double>(12, 0.0));
  const Valor cielo = Valor::lista({poligono({-180, 0, 180, 0, 180, 90, -180, 90})});
  const auto todo = calculoPorcentajesSombras(cielo, Valor("Madrid"));
  ASSERT_EQ(todo.size(), 12u);
  for (double p : todo) EXPECT_DOUBLE_EQ(p, 100.0);
}

// A low obstacle to the south hides more of the low winter sun than of the high summer sun; to the
// north it hides nothing.
TEST(PorcentajesSombras, ObstaculoBajoAlSur) {
  const auto sur = calculoPorcentajesSombras(Valor::lista({poligono({-30, 0, 30, 0, 30, 25, -30, 25})}),
                                             Valor("Sevilla"));
  EXPECT_GT(sur[11], sur[5]);
  EXPECT_GT(sur[11], 0.0);
  const auto norte = calculoPorcentajesSombras(Valor::lista({poligono({150, 0, 179, 0, 179, 10, 150, 10})}),
                                               Valor("Sevilla"));
  EXPECT_EQ(norte[11], 0.0);
}

TEST(PorcentajesSombras, ErroresClaros) {
  EXPECT_THROW(calculoPorcentajesSombras(Valor::lista(), Valor("Atlántida")), comun::ErrorComplemento);
  EXPECT_THROW(calculoPorcentajesSombras(Valor::lista({poligono({1, 2, 3})}), Valor("Madrid")),
               comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk::Calculos::calculoPerdidasSombras
