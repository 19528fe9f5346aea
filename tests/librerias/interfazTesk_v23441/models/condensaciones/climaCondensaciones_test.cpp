// The condensation climate: the capitals' table, the province mapping and the height correction.

#include "librerias/interfazTesk_v23441/models/condensaciones/climaCondensaciones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"
#include "tesk/Calculos/listados.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Makes an element with no layers, enough to ask for its climate. Only the place and the
// hygrometry vary between tests; the remaining fields are fixed.
CerramientoCondInterst enSitio(Valor localidad, Valor provincia, Valor desnivel,
                               std::string higrometria = "higrometria3") {
  return CerramientoCondInterst({.nombre = "Muro", .tipo = "Fachada", .zonaClimaticaInvierno = "D3",
                                 .higrometria = std::move(higrometria), .localidad = std::move(localidad),
                                 .provincia = std::move(provincia),
                                 .desnivelSobreCapitalProvincia = std::move(desnivel)});
}

// Months count from January at index 0, unlike the water balance, which starts in October.
// Humidity is kept here as a whole percentage and becomes a fraction only in
// `condicionesExteriores`.
TEST(ClimaCondensaciones, CeldasDeLaTabla) {
  const auto& tabla = datosClimaticosMensualesCondensaciones();
  EXPECT_EQ(tabla.size(), 52u);
  struct Celda {
    std::string capital;
    std::size_t mes;
    double T;
    int HR;
  };
  // The keys are checked exactly as stored, including the blank at the end of "Madrid " and
  // "Ourense " and the missing accent in "Avila". Tidying one of them would break the lookup from
  // the province dictionary, which gives the same spelling.
  for (const Celda& c : std::vector<Celda>{{"Albacete", 0, 5.0, 78},
                                           {"Madrid ", 11, 6.4, 73},
                                           {"Ourense ", 6, 21.9, 61},
                                           {"Avila", 6, 19.9, 39},
                                           {"Ceuta", 8, 20.2, 89},
                                           {"Las Palmas de Gran Canaria", 11, 18.3, 68},
                                           {"Lérida", 3, 13.0, 56},
                                           {"San Sebastián", 7, 18.7, 83},
                                           {"Zaragoza", 11, 6.5, 77}}) {
    SCOPED_TRACE(c.capital);
    ASSERT_TRUE(tabla.contains(c.capital));
    EXPECT_EQ(tabla.at(c.capital).T[c.mes], c.T);
    EXPECT_EQ(tabla.at(c.capital).HR[c.mes], c.HR);
  }
  for (const std::string otra : {"Madrid", "Ourense", "Ávila", "Lleida"}) EXPECT_FALSE(tabla.contains(otra)) << otra;
}

// Follows the two steps used for a place that is not a capital: province to capital in the
// program's dictionary, then capital to row in the table. The second step needs the same text to
// the last blank.
TEST(ClimaCondensaciones, CadaProvinciaDelProgramaTieneSuCapitalEnLaTabla) {
  const tesk::Calculos::listados::Localizacion localizacion;
  const Valor capitales = localizacion.diccionarioCapitalesDeProvincia;
  const auto& tabla = datosClimaticosMensualesCondensaciones();
  std::size_t provincias = 0;
  const Valor listado = localizacion.getListadoProvincias();
  for (const Valor& fila : listado.elementos()) {
    ++provincias;
    const Valor* capital = capitales.dicc().buscar(fila[0]);
    ASSERT_NE(capital, nullptr) << fila[0].str();
    EXPECT_TRUE(tabla.contains(capital->texto())) << fila[0].str() << " → '" << capital->texto() << "'";
  }
  // Each province has been found a row by now, so equal counts leave no row over as long as no two
  // provinces share a capital.
  EXPECT_EQ(provincias, tabla.size());
  EXPECT_EQ(capitales.dicc().en(Valor("Madrid")), Valor("Madrid "));
  EXPECT_EQ(capitales.dicc().en(Valor("Álava")), Valor("Vitoria"));
  EXPECT_EQ(capitales.dicc().en(Valor("Illes Balears")), Valor("Palma de Mallorca"));
}

// Three routes are covered: a locality that is itself a capital takes its row and ignores the
// height, one above its capital is corrected, and one below it is not.
TEST(ClimaCondensaciones, CondicionesExteriores) {
  struct Caso {
    std::string nombre;
    Valor localidad, provincia, desnivel;
    std::size_t mes;
    double T, HR, toleranciaHR;
  };
  // Temperature falls 1 °C per 100 m, so 300 m over Burgos gives 2.6 - 3.0 = -0.4. The vapour
  // pressure stays that of the capital while saturation drops, so humidity rises: at 100 m, 0.86 ×
  // 736.2 Pa over 685.4 Pa is about 0.9237. At 300 m the quotient would pass 1 and is held at
  // 0.999.
  const std::vector<Caso> casos{
      {"capital con blancos", Valor(" Burgos "), Valor("Burgos"), Valor(0.0), 0, 2.6, 0.86, 0.0},
      {"capital sin corrección", Valor("Burgos"), Valor("Burgos"), Valor(500.0), 0, 2.6, 0.86, 0.0},
      {"300 m sobre Burgos", Valor("Villa"), Valor("Burgos"), Valor(300.0), 0, -0.4, 0.999, 0.0},
      {"100 m sobre Burgos", Valor("Villa"), Valor("Burgos"), Valor(100), 0, 1.6, 0.9237435088, 1e-9},
      {"100 m sobre Sevilla", Valor("Villa"), Valor("Sevilla"), Valor(100.0), 6, 25.8, 0.5409824159, 1e-9},
      {"150 m bajo Burgos", Valor("Villa"), Valor("Burgos"), Valor(-150.0), 0, 2.6, 0.86, 1e-12},
      {"Madrid por su provincia", Valor("Madrid"), Valor("Madrid"), Valor(0.0), 0, 6.2, 0.71, 1e-12},
      {"provincia en bytes del programa", Valor("Villa"), Valor::bytes(comun::aCodigo("Ávila")), Valor(0.0), 6,
       19.9, 0.39, 1e-12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto [T, HR] = enSitio(c.localidad, c.provincia, c.desnivel).condicionesExteriores();
    ASSERT_EQ(T.size(), 12u);
    ASSERT_EQ(HR.size(), 12u);
    EXPECT_NEAR(T[c.mes], c.T, 1e-12);
    // A zero tolerance asks for the exact number, for values taken straight from the table or from
    // the 0.999 limit. The others go through saturation pressures and may differ in the last
    // digits, even with no height to correct.
    if (c.toleranciaHR == 0.0) EXPECT_EQ(HR[c.mes], c.HR);
    else EXPECT_NEAR(HR[c.mes], c.HR, c.toleranciaHR);
  }
  // A capital gives its row exactly.
  const auto [T, HR] = enSitio(Valor("Madrid "), Valor("Madrid"), Valor(0.0)).condicionesExteriores();
  // "Madrid " with its blank is the table's own key, so the row comes back untouched and can be
  // compared exactly. "Madrid" without it goes through the province in the cases above.
  const auto& fila = datosClimaticosMensualesCondensaciones().at("Madrid ");
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_EQ(T[m], fila.T[m]);
    EXPECT_EQ(HR[m], fila.HR[m] / 100.0);
  }
}

// "Villa" is not a capital, so both the province and the height have to be read. A height given as
// text is refused even when it reads as a number, as "100" does.
TEST(ClimaCondensaciones, SitiosQueNoSePuedenLeer) {
  struct Caso {
    std::string nombre;
    Valor provincia, desnivel;
    std::string mensaje;
  };
  const std::vector<Caso> casos{
      {"provincia desconocida", Valor("Atlántida"), Valor(0.0), "la provincia «Atlántida» no tiene capital"},
      {"desnivel en texto", Valor("Burgos"), Valor("100"), "el desnivel sobre la capital de provincia «100»"},
      {"desnivel ausente", Valor("Burgos"), Valor(), "no es un número"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      enSitio(Valor("Villa"), c.provincia, c.desnivel).condicionesExteriores();
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find("Cerramiento «Muro»"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.mensaje), std::string::npos) << error.what();
    }
  }
  // The check of such an element ends in the error and keeps its verdict.
  auto e = enSitio(Valor("Villa"), Valor("Atlántida"), Valor(0.0));
  // A complete layer leaves the unknown province as the only thing wrong with this element.
  e.listadoCapas = {Valor::lista({Valor("a"), Valor(0.2), Valor(1.0), Valor(1), Valor(1), Valor(""), Valor("C"),
                                  Valor("g"), Valor(10)})};
  EXPECT_THROW(e.calculoCumpleCondInterst(), comun::ErrorComplemento);
  EXPECT_EQ(e.cumpleCondInterst, VeredictoCondensacion::Ninguno);
}

// The interior is always at 20 °C and only the humidity depends on the hygrometry. The name must
// match exactly: an empty one, or "higrometria 4" with a blank, falls to the 0.55 of class 3
// without any error.
TEST(ClimaCondensaciones, CondicionesInteriores) {
  struct Caso {
    std::string higrometria;
    double HR;
  };
  for (const Caso& c : std::vector<Caso>{
           {"higrometria5", 0.70}, {"higrometria4", 0.62}, {"higrometria3", 0.55}, {"", 0.55}, {"higrometria 4", 0.55}}) {
    SCOPED_TRACE(c.higrometria);
    EXPECT_EQ(enSitio(Valor("Burgos"), Valor("Burgos"), Valor(0.0), c.higrometria).condicionesInteriores(),
              std::make_pair(20.0, c.HR));
  }
}

}  // namespace
}  // namespace interfazTesk
