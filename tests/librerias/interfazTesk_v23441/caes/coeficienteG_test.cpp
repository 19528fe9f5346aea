// The degree-hour coefficient G of a climate zone, and of a sheet's project.

#include <gtest/gtest.h>

#include "entornoCaes.h"
#include "sustitutoCaes/utilidadesSueltas.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk::caes::pruebas {
namespace {

using externos::caes::utilidadesSueltas::coeficienteGgradosHora;

TEST(CoeficienteG, CreceConLaSeveridadDeInvierno) {
  // Only the winter letter counts.
  EXPECT_EQ(coeficienteGgradosHora("D1"), coeficienteGgradosHora("D3"));
  const char* zonas[] = {"alpha3", "A3", "B4", "C2", "D3", "E1"};
  for (std::size_t i = 1; i < std::size(zonas); ++i)
    EXPECT_LT(coeficienteGgradosHora(zonas[i - 1]), coeficienteGgradosHora(zonas[i])) << zonas[i];
  // 24 h × the mean winter degree-days of the 3583 municipalities of letter D.
  EXPECT_NEAR(coeficienteGgradosHora("D3"), 62953.0851241976, 1e-6);
  for (const char* desconocida : {"", "Z1", "d3", "F1"}) EXPECT_THROW(coeficienteGgradosHora(desconocida), comun::ErrorComplemento);
}

TEST_F(EntornoCaes, GDeLaZonaDelProyectoBase) {
  const auto f = ficha<Ficha_Ter030_instalacion_luminariasLED>();
  EXPECT_EQ(f->G(), coeficienteGgradosHora("D3"));
  camposDe(*p).HE1 = comun::Valor("alpha1");
  EXPECT_EQ(f->G(), coeficienteGgradosHora("alpha3"));
}

}  // namespace
}  // namespace interfazTesk::caes::pruebas
