// The simulator's shading factors: the sun, one hour of overhang geometry, and the properties every
// factor over the reference year must have.

#include "tesk/Calculos/funcionFactorSombra.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "tesk/Calculos/posicionSolar.h"

namespace tesk::Calculos {
namespace {

using comun::Valor;
namespace ffs = funcionFactorSombra;

TEST(PosicionSolar, MediodiaYTardeDelEquinoccio) {
  const int equinoccio = diaDelAno(3, 21);
  const PosicionSolar mediodia = posicionSolar(equinoccio, 12.0, 40.0);
  EXPECT_NEAR(mediodia.altura, 50.0, 0.5);
  EXPECT_NEAR(mediodia.acimut, 0.0, 1e-9);
  const PosicionSolar tarde = posicionSolar(equinoccio, 15.0, 40.0);
  EXPECT_GT(tarde.acimut, 0.0);  // west
  EXPECT_LT(posicionSolar(equinoccio, 9.0, 40.0).acimut, 0.0);  // east
  // The clock runs ahead of the sun west of the reference meridian.
  EXPECT_LT(horaSolar(equinoccio, 13.0, -4.0, 15.0), 12.0);
}

// An overhang 1 m deep, 0.5 m above a 2 m high opening: with the sun at 45° straight ahead its shadow
// reaches 1 m down, half a metre into the opening; 60° off the normal the profile angle's tangent is 2.
TEST(FactorSombra, UnaHoraDeVoladizoAMano) {
  EXPECT_DOUBLE_EQ(ffs::soleadoVoladizo(1.0, 2.0, 0.5, 45.0, 0.0), 0.75);
  EXPECT_NEAR(ffs::soleadoVoladizo(1.0, 2.0, 0.5, 45.0, 60.0), 0.25, 1e-12);
  EXPECT_DOUBLE_EQ(ffs::soleadoVoladizo(1.0, 2.0, 0.5, 80.0, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(ffs::soleadoVoladizo(0.0, 2.0, 0.5, 80.0, 0.0), 1.0);
}

TEST(FactorSombra, SinProfundidadNoHaySombra) {
  const Valor sur("Sur");
  const ffs::Estacional casos[] = {
      ffs::Factor_Sombra_Voladizos_Calculos(0.0, 1.5, 0.3, sur),
      ffs::Factor_Sombra_Retranqueo_Calculos(0.0, 1.5, 1.0, sur),
      {ffs::Factor_Sombra_Lucernarios(1.0, 1.0, 0.0), ffs::Factor_Sombra_Lucernarios(1.0, 1.0, 0.0)},
  };
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(c.invierno, 1.0);
    EXPECT_DOUBLE_EQ(c.verano, 1.0);
  }
}

TEST(FactorSombra, MasVueloMasSombraYAlSurMasEnVerano) {
  const Valor sur("Sur");
  const auto corto = ffs::Factor_Sombra_Voladizos_Calculos(0.3, 1.5, 0.2, sur);
  const auto largo = ffs::Factor_Sombra_Voladizos_Calculos(1.0, 1.5, 0.2, sur);
  EXPECT_LT(largo.verano, corto.verano);
  EXPECT_LT(largo.invierno, corto.invierno);
  EXPECT_LT(largo.verano, largo.invierno);  // a high summer sun meets the overhang
  EXPECT_DOUBLE_EQ(ffs::Factor_Sombra_Voladizos(1.0, 1.5, 0.2, sur), largo.verano);
}

TEST(FactorSombra, TodosEntreCeroYUno) {
  std::vector<double> valores;
  for (const char* o : {"Norte", "NE", "Este", "SE", "Sur", "SO", "Oeste", "NO"}) {
    const Valor orientacion(o);
    for (const auto e : {ffs::Factor_Sombra_Voladizos_Calculos(0.8, 1.2, 0.1, orientacion),
                         ffs::Factor_Sombra_Retranqueo_Calculos(0.25, 1.2, 0.9, orientacion),
                         ffs::Factor_Sombra_Lamas_Horizontales_Calculos(30.0, orientacion),
                         ffs::Factor_Sombra_Lamas_Verticales_Calculos(-20.0, orientacion)}) {
      valores.push_back(e.invierno);
      valores.push_back(e.verano);
    }
    for (const char* tejido : {"Opaco", "Translucido"}) {
      valores.push_back(ffs::Factor_Sombra_Toldos_A(Valor(tejido), orientacion, 60.0));
      valores.push_back(ffs::Factor_Sombra_Toldos_B(Valor(tejido), orientacion, 30.0));
    }
  }
  valores.push_back(ffs::Factor_Sombra_Lucernarios(1.2, 0.9, 0.5));
  for (double v : valores) {
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 1.0);
  }
}

TEST(FactorSombra, ToldoTranslucidoDejaPasarMasYSobreTechoLoCubreTodo) {
  const Valor sur("Sur");
  EXPECT_LT(ffs::Factor_Sombra_Toldos_A(Valor("Opaco"), sur, 45.0),
            ffs::Factor_Sombra_Toldos_A(Valor("Translucido"), sur, 45.0));
  // Cases A and B measure the same awning from the wall and from the horizontal.
  EXPECT_DOUBLE_EQ(ffs::Factor_Sombra_Toldos_A(Valor("Opaco"), sur, 60.0),
                   ffs::Factor_Sombra_Toldos_B(Valor("Opaco"), sur, 30.0));
  EXPECT_DOUBLE_EQ(ffs::Factor_Sombra_Toldos_A(Valor("Opaco"), Valor("Techo"), 45.0), 0.0);
  EXPECT_NEAR(ffs::Factor_Sombra_Toldos_B(Valor("Translucido"), Valor("Techo"), 45.0), 0.2, 1e-12);
}

TEST(FactorSombra, ArgumentosQueNoSirven) {
  EXPECT_THROW(ffs::Factor_Sombra_Voladizos(1.0, 1.0, 0.0, Valor("techo")), comun::ErrorComplemento);
  EXPECT_THROW(ffs::Factor_Sombra_Voladizos(Valor(), 1.0, 0.0, Valor("Sur")), comun::ErrorComplemento);
  EXPECT_THROW(ffs::Factor_Sombra_Toldos_A(Valor("opaco"), Valor("Sur"), 45.0), comun::ErrorComplemento);
}

TEST(FactorSombra, AnotaCadaLlamadaYAceptaRespuestasDePrueba) {
  ffs::llamadas().vaciar();
  ffs::sustituirRespuestas([](const std::string& funcion, const comun::Diccionario&) {
    return funcion.ends_with("_Calculos") ? std::vector<double>{0.6, 0.4} : std::vector<double>{0.3};
  });
  const auto par = ffs::Factor_Sombra_Lamas_Horizontales_Calculos(30.0, Valor("Sur"));
  EXPECT_EQ(par.invierno, 0.6);
  EXPECT_EQ(par.verano, 0.4);
  EXPECT_EQ(ffs::Factor_Sombra_Lucernarios(1.0, 2.0, 3.0), 0.3);
  ffs::sustituirRespuestas({});
  ASSERT_EQ(ffs::llamadas().metodos(),
            (std::vector<std::string>{"Factor_Sombra_Lamas_Horizontales_Calculos", "Factor_Sombra_Lucernarios"}));
  const auto& argumentos = ffs::llamadas().llamadas()[1].argumentos.at(0).dicc();
  EXPECT_EQ(argumentos.en(Valor("y")), Valor(2.0));
  EXPECT_EQ(argumentos.tamano(), 3u);
}

}  // namespace
}  // namespace tesk::Calculos
