/*
 * Follows a municipality from a CSV line to the answers of the locality service. The reader turns
 * the 2019 climate zone into an HE1 zone, derives the NBE and HE4 zones from it and groups the
 * rows by province. The resulting row is name, HE1, NBE, HE4, winter and summer degree-days, and
 * the tests index it in that order. Localizacion answers from one table shared by the whole
 * process, while the reader's own tests write small files in a temporary folder. The last test
 * changes an environment variable and puts it back for whatever runs after it.
 */
#include "tesk/Calculos/listados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ayudaPruebas.h"
#include "comun/ErrorComplemento.h"
#include "tesk/carpetaDatos.h"
#include "tesk/muestra/viviendaD3.h"

namespace tesk::Calculos::listados {
namespace {

using comun::ErrorComplemento;
using comun::Valor;

// One trailing "c" is dropped, so "A2c" becomes "A2", and a leading "a" or "α" is written out, so
// "a3" becomes "alpha3". Nothing else is tidied up.
TEST(ZonasLocalidad, LaZonaDe2019SeEscribeComoUnaDeLasVeinteDelHost) {
  const struct {
    const char* zona2019;
    const char* he1;
  } casos[] = {{"D3", "D3"},         {"E1", "E1"}, {"a3", "alpha3"}, {"\u03b11", "alpha1"},
               {"alpha4", "alpha4"}, {"A2c", "A2"}, {"B1c", "B1"}};
  for (const auto& c : casos) EXPECT_EQ(zonaHE1(c.zona2019), c.he1) << c.zona2019;
  // Near misses that must not be repaired: a letter and digit that do not form a zone, a missing
  // digit, the wrong case, a trailing space, a doubled suffix and the suffix alone.
  for (const char* mala : {"", "E2", "F1", "a5", "D", "d3", "D3 ", "A2cc", "c"})
    EXPECT_THROW(zonaHE1(mala), ErrorComplemento) << "'" << mala << "'";
}

TEST(ZonasLocalidad, ReglasNbeYHe4) {
  const struct {
    const char* he1;
    bool canarias;
    const char* nbe;
    const char* he4;
  } casos[] = {
      {"alpha3", true, "V", "V"}, {"A2", true, "V", "V"},     {"C2", true, "X", "V"},  {"A3", false, "V", "IV"},
      {"B4", false, "W", "V"},    {"C1", false, "X", "I"},    {"C2", false, "X", "III"}, {"D1", false, "Y", "II"},
      {"D3", false, "Y", "IV"},   {"E1", false, "Z", "II"},   {"B3", false, "W", "IV"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(zonaNBE(c.he1), c.nbe) << c.he1;
    EXPECT_EQ(zonaHE4(c.he1, c.canarias), c.he4) << c.he1 << (c.canarias ? " Canarias" : "");
  }
  EXPECT_THROW(zonaNBE("a3"), ErrorComplemento);  // only HE1 zones
  EXPECT_THROW(zonaHE4("F1", false), ErrorComplemento);
}

// ---------------------------------------------------------------------------------------------
// Reading a municipality file

class TablaDePrueba : public ::testing::Test {
protected:
  // Uses one fixed file name, so a test that writes several tables works with one at a time and
  // must read each before writing the next.
  std::filesystem::path escribir(const std::string& texto) {
    const auto ruta = carpeta / "municipios.csv";
    pruebas::escribirBytes(ruta, texto);
    return ruta;
  }
  // Returns a reference into the table, which the caller must keep alive. An unknown name throws,
  // so a misspelt province fails the test instead of looking like an empty one.
  static const Valor& provincia(const Valor& tabla, const char* nombre) {
    for (const Valor& p : tabla.elementos())
      if (p[0] == Valor(nombre)) return p[1];
    throw ErrorComplemento(nombre);
  }
  pruebas::CarpetaTemporal carpeta;
};

// Codes 01, 35, 17 and 28 must land in Álava, Las Palmas, Girona and Madrid, whatever the order of
// the lines.
TEST_F(TablaDePrueba, ProvinciasEnElOrdenDelHostYFilasEnElDelArchivo) {
  // Columns in another order, extra columns, CR LF, quoted names, the province by its code.
  const auto ruta = escribir(
      "ZC_CTE_2019,X,NOMBRE_ACTUAL,COD_PROV,ALTITUD,GD_I,GD_V\r\n"
      "D1,1,\"Alegría-Dulantzi\",01,568.0,2430.0,582.0\r\n"
      "a3,2,Las Palmas de Gran Canaria,35,8,2430.0,582.0\r\n"
      "C2,3,\"Saus, Camallera i Llampaies\",17,86.0,2430.0,582.0\r\n"
      "D3,4,\"Villa \"\"Nueva\"\"\",28,700.5,2430.0,582.0\r\n"
      "D3,5,Alcalá de Henares,28,587.0,2430.0,582.0\r\n");
  const Valor tabla = leerTablaLocalidades(ruta);
  // All the provinces are present even though the file names only four; the rest, such as A
  // Coruña, have an empty list of municipalities.
  ASSERT_EQ(tabla.tamano(), 52u);
  EXPECT_EQ(tabla[0][0], Valor("A Coruña"));
  EXPECT_EQ(tabla[1][0], Valor("Álava"));
  EXPECT_EQ(tabla[0][1].tamano(), 0u);

  // The whole row is compared. The altitude, 568.0 in the file, is not part of it, and D1 has
  // become the zones D1, Y and II.
  EXPECT_EQ(pruebas::huella(provincia(tabla, "Álava")),
            pruebas::huella(Valor::tupla(
                {Valor::tupla({Valor("Alegría-Dulantzi"), Valor("D1"), Valor("Y"), Valor("II"), Valor(2430.0), Valor(582.0)})})));
  // The zone "a3" is stored as alpha3, and HE4 is V because province 35 belongs to the Canaries.
  EXPECT_EQ(pruebas::huella(provincia(tabla, "Las Palmas")[0]),
            pruebas::huella(Valor::tupla({Valor("Las Palmas de Gran Canaria"), Valor("alpha3"), Valor("V"), Valor("V"),
                                          Valor(2430.0), Valor(582.0)})));
  // The comma inside the quotes belongs to the name and must not start a new field.
  EXPECT_EQ(provincia(tabla, "Girona")[0][0], Valor("Saus, Camallera i Llampaies"));
  const Valor& madrid = provincia(tabla, "Madrid");
  ASSERT_EQ(madrid.tamano(), 2u);
  // A doubled quote inside a quoted field stands for one quote. This row also comes before Alcalá
  // because the file has it first; names are not sorted.
  EXPECT_EQ(madrid[0][0], Valor("Villa \"Nueva\""));
  EXPECT_EQ(madrid[1][0], Valor("Alcalá de Henares"));
}

TEST_F(TablaDePrueba, UnArchivoDefectuosoDiceArchivoYLinea) {
  const std::string cabecera = "COD_PROV,NOMBRE_ACTUAL,ALTITUD,ZC_CTE_2019,GD_I,GD_V\n";
  const std::string buena = "28,Madrid,657.0,D3,1800.0,600.0\n";
  const struct {
    // A std::string because the rows are joined from the header, a good line and a bad one.
    std::string texto;
    const char* linea;
    const char* motivo;
  } casos[] = {
      {"COD_PROV,ALTITUD,ZC_CTE_2019,GD_I,GD_V\n" + buena, "línea 1", "NOMBRE_ACTUAL"},
      {cabecera + buena + "53,Atlántida,0.0,D3,1,1\n", "línea 3", "provincia desconocida «53»"},
      {cabecera + buena + "XX,Atlántida,0.0,D3,1,1\n", "línea 3", "provincia desconocida «XX»"},
      {cabecera + "28,Madrid,657.0,F9,1,1\n", "línea 2", "F9"},
      {cabecera + "28,Madrid,657.0,D3,,600.0\n", "línea 2", "columna GD_I: grados-día no numéricos"},
      {cabecera + "28,Madrid,657.0,D3,1800.0,inf\n", "línea 2", "columna GD_V: grados-día no numéricos «inf»"},
      {cabecera + "28,Madrid,657.0,D3,-5,600.0\n", "línea 2", "columna GD_I: -5 grados-día está fuera de [0, 21900.0]"},
      {cabecera + buena + "28,Getafe,620.0,D3,1800.0,1e6\n", "línea 3", "columna GD_V: 1e6 grados-día está fuera"},
      {cabecera + "28,Madrid,657.0\n", "línea 2", "3 campos en vez de 6"},
      {cabecera + "28,\"Madrid,657.0,D3,1,1\n", "línea 2", "comillas"},
      {"", "línea 0", "falta la cabecera"},
      {"\r\n\n", "línea 2", "falta la cabecera"},
  };
  for (const auto& c : casos) {
    const auto ruta = escribir(c.texto);
    try {
      leerTablaLocalidades(ruta);
      ADD_FAILURE() << "sin error: " << c.texto;
    } catch (const ErrorComplemento& e) {
      const std::string mensaje = e.what();
      // The message must carry the file, the line and the reason together, so that the user can
      // find the faulty row.
      EXPECT_NE(mensaje.find(ruta.string()), std::string::npos) << mensaje;
      EXPECT_NE(mensaje.find(c.linea), std::string::npos) << mensaje;
      EXPECT_NE(mensaje.find(c.motivo), std::string::npos) << mensaje;
    }
  }
  // A file that cannot be found raises the same error type as a malformed one, so callers need a
  // single handler.
  EXPECT_THROW(leerTablaLocalidades(carpeta / "no_existe.csv"), ErrorComplemento);
}

// ---------------------------------------------------------------------------------------------
// The shipped table and the locality service

TEST(TablaLocalidades, TieneTodosLosMunicipiosConSusZonas) {
  const Valor& tabla = tablaLocalidades();
  std::size_t municipios = 0;
  for (const Valor& p : tabla.elementos()) {
    // Checked per province because the total alone would not say which one had lost its rows.
    EXPECT_GT(p[1].tamano(), 0u) << p[0].str();
    municipios += p[1].tamano();
  }
  EXPECT_EQ(municipios, 8131u);

  const Localizacion l;
  // Returns the row by value, since filas is local to the lambda and a reference into it would be
  // left dangling.
  const auto fila = [&](const char* provincia, const char* nombre) {
    const Valor filas = l.getLocalidadesDeProvincia(Valor(provincia));
    for (const Valor& f : filas.elementos())
      if (f[0] == Valor(nombre)) return f;
    throw ErrorComplemento(nombre);
  };
  // Vilaflor de Chasna is the telling row: its zone C2 would give HE4 zone III on the mainland,
  // and V shows that the province was taken into account.
  const struct {
    const char *provincia, *nombre, *he1, *nbe, *he4;
  } casos[] = {
      {"Madrid", "Alcalá de Henares", "D3", "Y", "IV"},
      {"Sevilla", "Sevilla", "B4", "W", "V"},
      {"Burgos", "Burgos", "E1", "Z", "II"},
      {"Vizcaya", "Bilbao", "C1", "X", "I"},
      {"Guipúzcoa", "Donostia/San Sebastián", "D1", "Y", "II"},
      {"Las Palmas", "Las Palmas de Gran Canaria", "alpha3", "V", "V"},
      {"Santa Cruz de Tenerife", "Vilaflor de Chasna", "C2", "X", "V"},
      {"Illes Balears", "Palma", "B3", "W", "IV"},
      {"Melilla", "Melilla", "A3", "V", "IV"},
  };
  for (const auto& c : casos) {
    const Valor f = fila(c.provincia, c.nombre);
    EXPECT_EQ(f[1], Valor(c.he1)) << c.nombre;
    EXPECT_EQ(f[2], Valor(c.nbe)) << c.nombre;
    EXPECT_EQ(f[3], Valor(c.he4)) << c.nombre;
    EXPECT_EQ(f.tamano(), 6u) << c.nombre;
  }
  // Degree-days as the file gives them (winter base 20 °C October–May, summer June–September).
  EXPECT_EQ(fila("Madrid", "Alcalá de Henares")[4], Valor(2430.0));
  EXPECT_EQ(fila("Madrid", "Alcalá de Henares")[5], Valor(582.0));
  EXPECT_EQ(fila("Sevilla", "Sevilla")[4], Valor(1402.9));
}

TEST(Localizacion, ProvinciasEnParesYEnElOrdenDelHost) {
  const Localizacion l;
  // Not const, because the test empties it further down to show that the service's own data are
  // unaffected.
  Valor provincias = l.getListadoProvincias();
  ASSERT_EQ(provincias.tamano(), 52u);
  std::vector<std::string> nombres;
  for (const Valor& fila : provincias.elementos()) {
    EXPECT_EQ(fila[0], fila[1]);
    nombres.push_back(fila[0].texto());
  }
  EXPECT_EQ(nombres.front(), "A Coruña");
  EXPECT_EQ(nombres.back(), "Zaragoza");
  const auto posicion = [&](const char* n) { return std::find(nombres.begin(), nombres.end(), n) - nombres.begin(); };
  // Lugo comes directly before Lleida, so the host's order is not strictly alphabetical and
  // sorting the names would break it.
  EXPECT_EQ(posicion("Lugo") + 1, posicion("Lleida"));

  // The table's provinces, in its order.
  const Valor& tabla = l.listadoGeneral();
  ASSERT_EQ(tabla.tamano(), nombres.size());
  // Keeps the two sources in step: the names offered for choice and the table that is searched
  // with them.
  for (std::size_t i = 0; i < nombres.size(); ++i) EXPECT_EQ(tabla[static_cast<long>(i)][0], Valor(nombres[i]));
  // Each call gives a list of its own.
  provincias.elementosLista().clear();
  EXPECT_EQ(l.getListadoProvincias().tamano(), 52u);
  // Every instance shares the one table read in the process.
  EXPECT_TRUE(Localizacion().listadoGeneral().mismoObjeto(l.listadoGeneral()));
}

TEST(Localizacion, LocalidadesYComunidadDeUnaProvincia) {
  const Localizacion l;
  const Valor madrid = l.getLocalidadesDeProvincia(Valor("Madrid"));
  EXPECT_EQ(madrid.tamano(), 179u);
  EXPECT_TRUE(madrid.esLista());
  EXPECT_EQ(l.getLocalidadesDeProvincia(Valor::bytes("Madrid")).tamano(), 179u);  // ASCII bytes equal
  // The name must match exactly, including case. An unknown or empty province gives an empty list,
  // not an error.
  for (const Valor& desconocida : {Valor("Atlántida"), Valor("madrid"), Valor(""), Valor()})
    EXPECT_EQ(l.getLocalidadesDeProvincia(desconocida).tamano(), 0u) << desconocida.repr();

  const struct {
    const char *provincia, *ccaa;
  } casos[] = {{"Las Palmas", "Canarias"},
               {"Santa Cruz de Tenerife", "Canarias"},
               {"Madrid", "Comunidad de Madrid"},
               {"Barcelona", "Cataluña"},
               {"Vizcaya", "País Vasco"},
               {"Ceuta", "Ceuta"}};
  for (const auto& c : casos) EXPECT_EQ(l.getCCAA(Valor(c.provincia)), Valor(c.ccaa)) << c.provincia;
  // Unlike the list of localities, the region has no neutral answer for an unknown province, so
  // the call throws.
  EXPECT_THROW(l.getCCAA(Valor("Atlántida")), ErrorComplemento);
  EXPECT_THROW(l.getCCAA(Valor()), ErrorComplemento);
}

// The sample project's general data name a locality of the table with its zones.
TEST(Localizacion, LaMuestraEstaEnLaTablaConSusZonas) {
  // Copies the record out of the temporary vector, which is gone by the next line.
  const Valor datosGen = muestra::registrosViviendaD3()[2];
  const Localizacion l;
  // Without this flag the test would pass when no row matched, having compared nothing.
  bool encontrada = false;
  const Valor filas = l.getLocalidadesDeProvincia(datosGen[2]);
  for (const Valor& fila : filas.elementos()) {
    if (fila[0] != datosGen[3]) continue;
    encontrada = true;
    // The two layouts differ: the table row has NBE before HE4, while the general data keep HE1
    // and HE4 together at 4 and 5 and NBE apart at 15.
    EXPECT_EQ(fila[1], datosGen[4]);   // HE1
    EXPECT_EQ(fila[3], datosGen[5]);   // HE4
    EXPECT_EQ(fila[2], datosGen[15]);  // NBE
  }
  EXPECT_TRUE(encontrada) << datosGen[3].str();
}

// ORVEL_DATA_DIR is two things here: in quotes, the environment variable; bare, the folder fixed
// as a macro at compile time. The changes between calls also require carpetaDatos to read the
// variable anew each time and not keep its first answer.
TEST(CarpetaDatos, LaVariableDeEntornoTomaElLugarDeLaCarpetaDeLaCompilacion) {
  const char* antes = std::getenv("ORVEL_DATA_DIR");
  // Copied before the first setenv, which may invalidate the pointer from getenv. From then on
  // antes only tells whether the variable existed.
  const std::string guardada = antes ? antes : "";
  ::setenv("ORVEL_DATA_DIR", "/otra/carpeta", 1);
  EXPECT_EQ(carpetaDatos(), std::filesystem::path("/otra/carpeta"));
  ::setenv("ORVEL_DATA_DIR", "", 1);  // empty counts as unset
  EXPECT_EQ(carpetaDatos(), std::filesystem::path(ORVEL_DATA_DIR));
  ::unsetenv("ORVEL_DATA_DIR");
  EXPECT_EQ(carpetaDatos(), std::filesystem::path(ORVEL_DATA_DIR));
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (antes) ::setenv("ORVEL_DATA_DIR", guardada.c_str(), 1);
}

}  // namespace
}  // namespace tesk::Calculos::listados
