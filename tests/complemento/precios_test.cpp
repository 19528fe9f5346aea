// Unit prices of improvement measures, against figures worked by hand.

#include "complemento/precios.h"

#include <gtest/gtest.h>

#include <string>


namespace complemento::precios {
namespace {

// Each rule at and between its breakpoints: below one, its price less 300 €/m short of it but never
// below the previous breakpoint's; beyond the last, 600 €/m more.
TEST(Precios, ReglasPorEspesor) {
  const struct {
    double (*regla)(double);
    const char* nombre;
    double espesor, precio;
  } casos[] = {
      {precioFachadas, "fachadas", 0.0, 129.17},     // 153.17 − 300 × 0.08
      {precioFachadas, "fachadas", 0.08, 153.17},
      {precioFachadas, "fachadas", 0.0801, 153.17},  // 159.12 − 300 × 0.0199 = 153.15 < 153.17
      {precioFachadas, "fachadas", 0.09, 156.12},    // 159.12 − 3
      {precioFachadas, "fachadas", 0.1, 159.12},
      {precioFachadas, "fachadas", 0.121, 169.31},   // 187.01 − 300 × 0.059; was 187.01 − 600 × 0.059
      {precioFachadas, "fachadas", 0.13, 172.01},
      {precioFachadas, "fachadas", 0.14, 175.01},
      {precioFachadas, "fachadas", 0.18, 187.01},
      {precioFachadas, "fachadas", 0.2, 199.01},     // 187.01 + 600 × 0.02
      {precioCubiertas, "cubiertas", 0.07, 151.45},  // 154.45 − 3
      {precioCubiertas, "cubiertas", 0.0801, 154.45},
      {precioCubiertas, "cubiertas", 0.121, 163.78},  // 168.39 − 300 × 0.059 = 150.69 < 163.78
      {precioCubiertas, "cubiertas", 0.14, 163.78},   // was 156.39, below the 12 cm price
      {precioCubiertas, "cubiertas", 0.17, 165.39},   // 168.39 − 3
      {precioCubiertas, "cubiertas", 0.18, 168.39},
      {precioCubiertas, "cubiertas", 0.2, 180.39},
      {precioBajoForjado, "bajo forjado", 0.0, 84.97},
      {precioBajoForjado, "bajo forjado", 0.08, 108.97},
      {precioBajoForjado, "bajo forjado", 0.09, 117.79},
      {precioBajoForjado, "bajo forjado", 0.11, 144.14},
      {precioBajoForjado, "bajo forjado", 0.13, 153.14},
      {precioPatios, "patios", 0.0, 111.94},
      {precioPatios, "patios", 0.04, 123.94},
      {precioPatios, "patios", 0.05, 129.94},
  };
  for (const auto& c : casos) EXPECT_NEAR(c.regla(c.espesor), c.precio, 1e-9) << c.nombre << " " << c.espesor;
  EXPECT_EQ(precioFachadas(), 153.17);
  EXPECT_EQ(precioCubiertas(), 154.45);
  EXPECT_EQ(precioBajoForjado(), 108.97);
  EXPECT_NEAR(precioPatios(), 147.94, 1e-9);  // 0.08 lies beyond the courtyard breakpoint 0.04
  // The table's last key is not the rule's breakpoint.
  EXPECT_NEAR(precioFachadas(0.1418), 175.55, 1e-9);
  EXPECT_EQ(dictPreciosFachadas().at(0.1418), 187.01);
}

// No rule falls as the thickness grows, over 0 to 30 cm in steps of a hundredth of a millimetre.
TEST(Precios, NingunaReglaBajaAlCrecerElEspesor) {
  const std::pair<double (*)(double), const char*> reglas[] = {
      {precioFachadas, "fachadas"}, {precioCubiertas, "cubiertas"}, {precioBajoForjado, "bajo forjado"}, {precioPatios, "patios"}};
  for (const auto& [regla, nombre] : reglas) {
    double antes = regla(0.0);
    for (int k = 1; k <= 30000; ++k) {
      const double e = k * 1e-5, precio = regla(e);
      ASSERT_GE(precio, antes - 1e-9) << nombre << " at " << e << " m";
      antes = precio;
    }
  }
}

TEST(Precios, PreciosFijos) {
  EXPECT_EQ(precioClimatizacion(), std::make_pair(29.75, 3570.0));
  EXPECT_EQ(precioVentanasDoblado(), 434.6);
  EXPECT_EQ(precioVentanasSustitucion(), 551.85);  // thermal-break windows
  EXPECT_EQ(precioVentanasSustitucion(), dictPreciosVentanasRPT().at(0));
  EXPECT_EQ(preciosBdCACS(), 2900.0);
  EXPECT_EQ(precioAerotermia(), 13816.52);
  EXPECT_EQ(preciosSolarTermica(), 7957.96);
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

// A line is its price to the cent times its quantity as shown, to the cent. (This program runs in
// English: the English number forms.)
TEST(Precios, PartidasAlCentimo) {
  const struct {
    Partida partida;
    double precio, cantidad, importe;
    const char* texto;
  } casos[] = {
      {partida(Unidad::MetroCuadrado, 147.17, 95.404), 147.17, 95.40, 14040.02, "€147.17/m² × 95.40 m²"},  // 14040.018
      // 153.17 × 0.20 = 30.634 €/m: 30.63 × 20.5 m = 627.915, half a cent up.
      {partida(Unidad::Metro, 153.17 * 0.20, 20.5), 30.63, 20.5, 627.92, "€30.63/m × 20.50 m"},
      {partida(Unidad::Vivienda, 13816.52, 6), 13816.52, 6, 82899.12, "€13,816.52/dwelling × 6"},
      {partida(Unidad::MetroCuadrado, 13816.52 / 100, 1000), 138.17, 1000, 138170.0, "€138.17/m² × 1,000.00 m²"},
      {partida(Unidad::MetroCuadrado, 0.05, 0.5), 0.05, 0.5, 0.03, "€0.05/m² × 0.50 m²"},  // 0.025 up
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.partida.precio, c.precio);
    EXPECT_EQ(c.partida.cantidad, c.cantidad);
    EXPECT_EQ(c.partida.importe(), c.importe);
    EXPECT_EQ(texto({c.partida}), c.texto);
  }
  for (const Unidad u : {Unidad::MetroCuadrado, Unidad::Metro, Unidad::Vivienda}) EXPECT_EQ(unidadDeClave(clave(u)), u);
  EXPECT_FALSE(unidadDeClave("m²"));
}

// Several lines make the amount their text reads: the exact sum of the products shown, rounded once
// to the cent, never the sum of each product rounded (the last column), which can be a cent or more off.
TEST(Precios, VariasPartidasSumanLoQueSeLee) {
  const auto m2 = [](double precio, double cantidad) { return partida(Unidad::MetroCuadrado, precio, cantidad); };
  const struct {
    std::vector<Partida> partidas;
    const char* texto;
    double importe, redondeandoCadaUna;
  } casos[] = {
      // A courtyard and the other façades: 3124.4928 + 20014.7239 = 23139.2167.
      {{m2(147.94, 21.12), m2(153.17, 130.67)}, "€147.94/m² × 21.12 m² + €153.17/m² × 130.67 m²", 23139.22, 23139.21},
      {{m2(29.75, 120), partida(Unidad::Vivienda, 3570, 1)}, "€29.75/m² × 120.00 m² + €3,570.00/dwelling × 1", 7140.0, 7140.0},
      {{m2(0.05, 0.5), m2(0.05, 0.5)}, "€0.05/m² × 0.50 m² + €0.05/m² × 0.50 m²", 0.05, 0.06},  // 0.025 + 0.025
      {{m2(0.01, 0.5), m2(0.01, 0.5), m2(0.01, 0.5)}, "€0.01/m² × 0.50 m² + €0.01/m² × 0.50 m² + €0.01/m² × 0.50 m²", 0.02,
       0.03},  // 0.015, half a cent up
      // A price to three decimals beside one to the cent: 6199.99624 + 0.005 = 6200.00124.
      {{*partidaDeImporte(Unidad::MetroCuadrado, 6200, 7.96), m2(0.01, 0.5)}, "€778.894/m² × 7.96 m² + €0.01/m² × 0.50 m²",
       6200.0, 6200.01},
      {{m2(138.17, 150), m2(414.58, 12.34), m2(79.58, 200), partida(Unidad::Metro, 30.63, 26.8)},
       "€138.17/m² × 150.00 m² + €414.58/m² × 12.34 m² + €79.58/m² × 200.00 m² + €30.63/m × 26.80 m", 42578.30, 42578.30},
      {{}, "", 0.0, 0.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(texto(c.partidas), c.texto);
    EXPECT_EQ(importe(c.partidas), c.importe);
    double cadaUna = 0.0;
    for (const auto& p : c.partidas) cadaUna += p.importe();
    EXPECT_NEAR(cadaUna, c.redondeandoCadaUna, 1e-6);
  }
}

// An amount given whole (the host's investment) on its quantity: the unit price to as many decimals
// as its product with the quantity shown needs to give the amount to the cent, over amounts and
// quantities of every size.
TEST(Precios, PartidaDeUnImporteLoDaAlCentimo) {
  for (const double total : {0.01, 1.0, 9800.0, 6200.0, 123456.78, 2.5e6})
    for (const double cantidad : {0.01, 0.5, 1.0, 7.96, 151.79, 3333.33, 99999.99})
      for (const auto unidad : {Unidad::MetroCuadrado, Unidad::Metro}) {
        const auto p = partidaDeImporte(unidad, total, cantidad);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->importe(), total) << total << " / " << cantidad;
        EXPECT_EQ(p->cantidad, cantidad);
      }
  const struct {
    Unidad unidad;
    double total, cantidad;
    const char* texto;
  } casos[] = {
      {Unidad::MetroCuadrado, 9800, 151.79, "€64.5629/m² × 151.79 m²"},  // 64.56 would give 9,799.56
      {Unidad::MetroCuadrado, 6200, 7.96, "€778.894/m² × 7.96 m²"},
      {Unidad::Vivienda, 3000, 6, "€500.00/dwelling × 6"},
      {Unidad::MetroCuadrado, 9800, 151.794, "€64.5629/m² × 151.79 m²"},  // on the quantity as shown
  };
  for (const auto& c : casos) EXPECT_EQ(texto({*partidaDeImporte(c.unidad, c.total, c.cantidad)}), c.texto);
  EXPECT_FALSE(partidaDeImporte(Unidad::MetroCuadrado, 3000, 0.004));
  EXPECT_FALSE(partidaDeImporte(Unidad::Vivienda, 3000, 0.4));
}

}  // namespace
}  // namespace complemento::precios
