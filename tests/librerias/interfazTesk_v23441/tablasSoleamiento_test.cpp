// July solar irradiation by climate zone and orientation.

#include "librerias/interfazTesk_v23441/tablasSoleamiento.h"

#include <gtest/gtest.h>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"

namespace interfazTesk::tablasSoleamiento {
namespace {

using comun::Valor;

double irradiacion(const char* zona, const char* orientacion) {
  return diccionarioIrradiacionJulio().dicc().en(Valor(zona)).dicc().en(Valor(orientacion)).numero();
}

TEST(IrradiacionJulio, CeldasDeLaTabla) {
  const struct {
    const char *zona, *orientacion;
    double valor;
  } casos[] = {{"A1", "Norte", 60.70}, {"D3", "Sur", 89.15}, {"alpha4", "Techo", 235.08}, {"E1c", "Este", 106.12}};
  for (const auto& c : casos) EXPECT_EQ(irradiacion(c.zona, c.orientacion), c.valor) << c.zona << " " << c.orientacion;
}

TEST(IrradiacionJulio, TreintaYTresZonasConLasNueveOrientacionesYB2IgualAB2c) {
  const auto& zonas = diccionarioIrradiacionJulio().dicc();
  ASSERT_EQ(zonas.tamano(), 33u);
  for (const auto& [zona, fila] : zonas) {
    std::vector<std::string> orientaciones;
    for (const auto& entrada : fila.dicc()) orientaciones.push_back(entrada.first.texto());
    EXPECT_EQ(orientaciones, (std::vector<std::string>{"Este", "NE", "NO", "Norte", "Oeste", "SE", "SO", "Sur", "Techo"}))
        << zona.texto();
  }
  EXPECT_EQ(zonas.en(Valor("B2")), zonas.en(Valor("B2c")));
}

TEST(IrradiacionJulio, ZonaUOrientacionQueNoEstaFalla) {
  for (const char* zona : {"B1", "Alpha1", "D3 "}) EXPECT_THROW(irradiacion(zona, "Sur"), comun::ErrorComplemento) << zona;
  EXPECT_THROW(irradiacion("D3", "Suelo"), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk::tablasSoleamiento
