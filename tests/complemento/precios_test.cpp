// Unit prices of improvement measures.

#include "complemento/precios.h"

#include <gtest/gtest.h>

namespace complemento::precios {
namespace {

TEST(Precios, ReglasPorEspesor) {
  const struct {
    double (*regla)(double);
    const char* nombre;
    double espesor, precio;
  } casos[] = {
      {precioFachadas, "fachadas", 0.08, 153.17},    {precioFachadas, "fachadas", 0.09, 156.12},
      {precioFachadas, "fachadas", 0.13, 157.01},    {precioFachadas, "fachadas", 0.14, 175.01},
      {precioFachadas, "fachadas", 0.18, 187.01},    {precioFachadas, "fachadas", 0.2, 199.01},
      {precioFachadas, "fachadas", 0.0, 129.17},     {precioCubiertas, "cubiertas", 0.13, 138.39},
      {precioCubiertas, "cubiertas", 0.14, 156.39},  {precioCubiertas, "cubiertas", 0.18, 168.39},
      {precioCubiertas, "cubiertas", 0.2, 180.39},   {precioBajoForjado, "bajo forjado", 0.08, 108.97},
      {precioBajoForjado, "bajo forjado", 0.09, 117.79}, {precioBajoForjado, "bajo forjado", 0.11, 144.14},
      {precioBajoForjado, "bajo forjado", 0.13, 153.14}, {precioBajoForjado, "bajo forjado", 0.0, 84.97},
      {precioPatios, "patios", 0.04, 123.94},        {precioPatios, "patios", 0.05, 129.94},
      {precioPatios, "patios", 0.0, 111.94},
  };
  for (const auto& c : casos) EXPECT_NEAR(c.regla(c.espesor), c.precio, 1e-9) << c.nombre << " " << c.espesor;
  // The bands are not joined: just above a breakpoint the next band's price.
  EXPECT_NEAR(precioBajoForjado(0.08 + 1e-12), 114.79, 1e-9);
  // The table's last key is not the rule's breakpoint.
  EXPECT_EQ(precioFachadas(0.1418), 175.54999999999998);
  EXPECT_EQ(dictPreciosFachadas().at(0.1418), 187.01);
}

TEST(Precios, EspesorPorDefecto) {
  EXPECT_EQ(precioFachadas(), 153.17);
  EXPECT_EQ(precioCubiertas(), 154.45);
  EXPECT_EQ(precioBajoForjado(), 108.97);
  EXPECT_NEAR(precioPatios(), 147.94, 1e-9);  // 0.08 lies beyond the courtyard breakpoint 0.04
}

TEST(Precios, PreciosFijos) {
  EXPECT_EQ(precioClimatizacion(), std::make_pair(29.75, 3570.0));
  EXPECT_EQ(precioVentanasDoblado(), 434.6);
  EXPECT_EQ(precioVentanasSustitucion(), 434.6);  // not the thermal-break table's price
  EXPECT_EQ(dictPreciosVentanasRPT().at(0), 551.85);
  EXPECT_EQ(preciosBdCACS(), 2900.0);
  EXPECT_EQ(precioAerotermia(), dictPreciosAerotermia().at(0));
  EXPECT_EQ(preciosSolarTermica(), dictPreciosSolarTermica().at(0));
}

TEST(Precios, LasTablasSonEscribiblesYSoloLaFotovoltaicaSeRepone) {
  const double fachada = dictPreciosFachadas().at(0.08);
  dictPreciosFachadas()[0.08] = 1.0;
  EXPECT_EQ(precioFachadas(0.08), 153.17);  // the rules do not read the tables
  dictPreciosFachadas()[0.08] = fachada;

  dictPreciosFotovoltaica()[0] = 1.0;
  EXPECT_EQ(precioFotovoltaica(), 414.58);
  EXPECT_EQ(dictPreciosFotovoltaica(), (TablaPrecios{{0, 414.58}}));
}

}  // namespace
}  // namespace complemento::precios
