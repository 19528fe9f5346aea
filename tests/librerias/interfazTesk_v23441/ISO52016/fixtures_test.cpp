// The shipped fixtures: generated, complete for the drivers' look-ups, and true to their sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <sstream>

#include "calendarios.h"
#include "climas.h"
#include "climasHorarios.h"
#include "comun/ErrorComplemento.h"
#include "generadorISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/listados.h"
#include "../../../tesk/ayudaPruebas.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;

// The data root is fixed at build time by a macro. It must stay declared above fixtures, which is
// built from it during the same static initialisation.
const std::filesystem::path datos = ORVEL_DATA_DIR;
const std::filesystem::path fixtures = datos / "librerias" / "interfazTesk_v23441" / "ISO52016";

// The file's bytes, read at once (a character at a time costs seconds over the fixtures, unoptimised).
std::string leer(const std::filesystem::path& ruta) {
  // A file that can't be opened gives an empty string and no exception, so callers have to check
  // for emptiness themselves.
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << f.rdbuf();
  // Calling str() on an rvalue stream lets the buffer be moved out, which spares a second copy of
  // a large file.
  return std::move(texto).str();
}

// Looks a climate up by its municipio key, such as "D3_peninsula". The callers test the pointer,
// since a key without a climate is what some of them are looking for.
std::shared_ptr<Clima> clima(const std::string& municipio) {
  return Clima::objects().get<Clima>({{"municipio", municipio}});
}

// Monthly means with January at index 0, the same indexing the tests use for their own monthly
// sums.
std::vector<double> temperaturas(const Clima& c) { return Clima::valores(c.monthlyAverageTemperature)->array(); }

// Paths are kept relative to the folder so that two trees in different places can be compared as
// sets. Files with other extensions are ignored, so a stray note among the fixtures does not fail
// the test.
std::set<std::string> archivosDe(const std::filesystem::path& carpeta) {
  std::set<std::string> r;
  for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta))
    if (e.path().extension() == ".json" || e.path().extension() == ".dump")
      r.insert(std::filesystem::relative(e.path(), carpeta).string());
  return r;
}

// Regenerates everything into a temporary folder and compares first the sets of names, then the
// bytes. Any change to the generator or its source data therefore needs the stored fixtures
// written again in the same change.
TEST(Fixtures, ElGeneradorDaExactamenteLosArchivosGuardados) {
  tesk::pruebas::CarpetaTemporal carpeta;
  generadorISO52016::escribirFixtures(datos, carpeta / "ISO52016");
  const std::set<std::string> guardados = archivosDe(fixtures), generados = archivosDe(carpeta / "ISO52016");
  EXPECT_EQ(generados, guardados);
  for (const char* archivo :
       {"calendarios.dump", "clima.dump", "climasHorarios/B4_peninsular.json", "climasHorarios/E1_peninsular.json",
        "climasHorarios/climaEjemploDemoISO_52016.json", "calendariosHorarios/cargasInternasResidencial.json",
        "calendariosHorarios/cargasInternasIntensidad Media - 8h.json"})
    EXPECT_TRUE(guardados.contains(archivo)) << archivo;
  // Goes by the stored names; a file the generator no longer writes reads as empty and so differs
  // from its stored copy.
  for (const auto& archivo : guardados) {
    const std::string guardado = leer(fixtures / archivo);
    // Without this check, two unreadable files would both read as empty and pass as equal.
    ASSERT_FALSE(guardado.empty()) << archivo;
    EXPECT_EQ(leer(carpeta / "ISO52016" / archivo), guardado) << archivo << ": regenerar con generadorISO52016";
  }
}

// Beam by the angle of incidence, isotropic diffuse sky and ground reflection (albedo 0.2).
TEST(Fixtures, IrradianciaSobreLosPlanos) {
  struct Caso {
    double directa, difusa, acimut, cenit;
    int plano;  // 0 roof, 1 + k vertical, 9 + k at 45° (k: N, NE, E, SE, S, SW, W, NW)
    double esperado;
  };
  // The beam is given on the horizontal, so a wall facing the sun gets it times sin/cos of the
  // zenith angle. At 60° that is 400 · 1.732 = 692.8; with 50 of diffuse sky and 0.2 · 500 / 2 =
  // 50 from the ground, the south wall totals 792.8.
  const double c60 = std::cos(std::numbers::pi / 3), s60 = std::sin(std::numbers::pi / 3);
  // Azimuth 0 is south and −90 east. The last case shows why the beam is cut near the horizon: at
  // 89° the division by the cosine would turn 400 into some 22 900 on the south wall.
  const Caso casos[] = {
      {500, 100, 0, 0, 0, 600},                                    // sun overhead, roof
      {500, 100, 0, 0, 5, 50 + 0.2 * 600 / 2},                     // overhead, south wall: no beam
      {400, 100, 0, 60, 5, 400 * s60 / c60 + 50 + 0.2 * 500 / 2},  // sun south at 30° height, south wall
      {400, 100, 0, 60, 1, 50 + 0.2 * 500 / 2},                    // the same, north wall
      {400, 100, -90, 60, 3, 400 * s60 / c60 + 50 + 0.2 * 500 / 2},  // sun east, east wall
      {400, 100, 0, 89, 5, 50 + 0.2 * 500 / 2},                      // sun below 2°: no beam
  };
  for (const auto& c : casos) {
    const auto r = generadorISO52016::irradianciaPlanos(c.directa, c.difusa, c.acimut, c.cenit);
    EXPECT_NEAR(r[c.plano], c.esperado, 1e-9) << c.plano << " " << c.cenit;
  }
}

TEST(Fixtures, Python3LeeLosArchivos) {
  // Python is optional on the machine running the tests: without a python3 that starts and imports
  // pickle, the test is skipped, not failed.
  if (std::system("python3 -c 'import pickle' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 no está disponible";
  // The dumps hold several pickles one after another, three in calendarios.dump and two in
  // clima.dump, so the order of the loads matters. The script compares with "type(...) is" because
  // isinstance would let a bool through as an int, and an int where a float is required would go
  // unnoticed by a plain equality.
  const std::string guion =
      "import pickle, sys\n"
      "d = sys.argv[1]\n"
      "f = open(d + '/calendarios.dump', 'rb'); c, a, p = [pickle.load(f) for _ in range(3)]\n"
      "g = open(d + '/clima.dump', 'rb'); cl, v = [pickle.load(g) for _ in range(2)]\n"
      "assert all(type(r['fields']['nombre']) is str for r in c)\n"
      "assert all(type(r['fields'][k]) is int for r in p for k in ('horaInicial', 'horaFinal'))\n"
      "assert all(type(r['fields']['valor']) is float for r in p)\n"
      "assert all(type(r['fields'][k]) is int for r in a for k in ('diaDesde', 'mesDesde', 'diaHasta', 'mesHasta'))\n"
      "assert all(type(x) is float for r in v for x in r['fields'].values())\n"
      "assert all(type(r['fields']['municipio']) is str for r in cl)\n"
      "assert (len(c), len(cl), len(v)) == (46, 32, 320)\n";
  // The script travels in an environment variable because it is full of single quotes: the shell
  // expands "$GUION" as one argument and does not parse its contents again. The variable must be
  // set before the command runs.
  const std::string orden = "python3 -c \"$GUION\" '" + fixtures.string() + "'";
  ::setenv("GUION", guion.c_str(), 1);
  // A failed assert ends Python with a non-zero status, which is how the script's checks reach
  // this test.
  EXPECT_EQ(std::system(orden.c_str()), 0);
}

// A heating season from 1 October to 31 May must become two periods, 1 October to 31 December and
// 1 January to 31 May, in that order.
TEST(Fixtures, ElGeneradorPartePeriodosQueCruzanElAnnoYRechazaEscribirlos) {
  generadorISO52016::DefinicionCalendario c{"invierno", "calefaccion", {}};
  c.anadir(1, 10, 31, 5, {true, true, true, true, true, true, true}, {});
  ASSERT_EQ(c.periodos.size(), 2u);
  EXPECT_EQ((std::array{c.periodos[0].diaDesde, c.periodos[0].mesDesde, c.periodos[0].diaHasta, c.periodos[0].mesHasta}),
            (std::array{1, 10, 31, 12}));
  EXPECT_EQ((std::array{c.periodos[1].diaDesde, c.periodos[1].mesDesde, c.periodos[1].diaHasta, c.periodos[1].mesHasta}),
            (std::array{1, 1, 31, 5}));
  // Pushing the period straight into the vector goes round the splitting done by anadir, so the
  // writer itself has to refuse one that ends before it starts.
  c.periodos.push_back({1, 10, 31, 5, {}, {}});
  EXPECT_THROW(generadorISO52016::listasCalendarios({c}), comun::ErrorComplemento);
}

class FixturesCargados : public ::testing::Test {
protected:
  // Loading happens once for the whole suite, and its tests share the loaded objects. A test that
  // changed or removed one would affect those that run after it.
  static void SetUpTestSuite() { cargar(); }
};

// Rebuilds the names by the rules of the look-ups and asks for each. Look-up is by exact text, so
// accents, spaces and spelling all count.
TEST_F(FixturesCargados, HayUnCalendarioParaCadaNombreQueBuscanLosCalculos) {
  std::set<std::string> nombres;
  for (const std::string horas : {"8h", "12h", "16h", "24h"}) {
    nombres.insert("Temp Consigna Calefacción " + horas);
    // The 8h cooling calendar is stored under a different spelling from the others; changing it
    // here alone would make the look-up fail.
    nombres.insert((horas == "8h" ? "Temp Consigna Rerigeración " : "Temp Consigna Refrigeración ") + horas);
    nombres.insert("Ventilación " + horas);
    for (const std::string nivel : {"Baja", "Media", "Alta"}) {
      nombres.insert("Ocupación sensible " + horas + " " + nivel);
      // There are no 8h calendars for lighting or equipment: the 8h profile shares the 12h ones.
      const std::string luz = horas == "8h" ? "12h" : horas;
      // At 24h and high level, lighting and equipment both use the occupancy calendar, so no
      // separate names exist for them.
      const bool ocupacion = horas == "24h" && nivel == "Alta";
      nombres.insert(ocupacion ? "Ocupación sensible 24h Alta" : "Iluminación " + luz + " " + nivel);
      nombres.insert(ocupacion ? "Ocupación sensible 24h Alta" : "Equipos " + luz + " " + nivel);
    }
  }
  for (const char* n : {"Temp Consigna Calefacción", "Temp Consigna Refrigeración", "Ventilación residencial",
                        "Ocupación sensible", "Iluminación", "Equipos"})
    nombres.insert(n);
  // The set drops the repeats: 12 names for setpoints and ventilation, 12 for occupancy, 8 each
  // for lighting and equipment (three hour profiles by three levels, less 24h Alta), and 6
  // residential make 46.
  EXPECT_EQ(nombres.size(), 46u);
  for (const auto& n : nombres) EXPECT_TRUE(Calendario::objects().get({{"nombre", n}})) << n;
  // The equal count shows the reverse as well: no calendar is stored that these rules would not
  // ask for.
  EXPECT_EQ(Calendario::objects().count(), 46u);
}

// Builds the climate keys from the table of localities: the zone in each row plus a suffix that
// depends on the province. Many localities share a key, and the set keeps one of each.
TEST_F(FixturesCargados, CadaMunicipioEncuentraSuClima) {
  std::set<std::string> claves;
  for (const Valor& provincia : tesk::Calculos::listados::tablaLocalidades().elementos()) {
    const std::string nombre = provincia[0].texto();
    // The suffix hangs on the exact province name, so renaming either of these two in the table
    // would send its localities to mainland keys.
    const bool canarias = nombre == "Las Palmas" || nombre == "Santa Cruz de Tenerife";
    for (const Valor& fila : provincia[1].elementos()) claves.insert(fila[1].texto() + (canarias ? "_canarias" : "_peninsula"));
  }
  for (const auto& clave : claves) EXPECT_TRUE(clima(clave)) << clave;
  EXPECT_EQ(Clima::objects().count(), 32u);
}

TEST_F(FixturesCargados, RadiacionYTemperaturasRealesCoincidenConLosArchivosHorarios) {
  constexpr int diasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const auto& [zona, archivo] : {std::pair{"D3_peninsula", "zonaD3.met"}, {"B4_peninsula", "zonaB4.met"}}) {
    // The stored climate is checked against sums made here from the hourly file, without going
    // through the generator's own monthly averaging.
    const auto met = generadorISO52016::leerMet(datos / "clima" / archivo);
    std::array<double, 12> kWh{}, suma{}, horas{};
    for (std::size_t i = 0; i < met.mes.size(); ++i) {
      // The file numbers months from 1 and the arrays from 0.
      const auto m = static_cast<std::size_t>(met.mes[i] - 1);
      kWh[m] += (met.directaHorizontal[i] + met.difusaHorizontal[i]) / 1000.0;
      suma[m] += met.temperatura[i];
      horas[m] += 1;
    }
    const auto c = clima(zona);
    ASSERT_TRUE(c) << zona;
    const auto horizontal = c->radiacionPorOrientacion("Techo");
    const auto t = temperaturas(*c);
    for (std::size_t m = 0; m < 12; ++m) {
      // The stored value is a mean irradiance in W/m², so hours and days turn it into the month's
      // kWh/m²: 100 W/m² in January is 100 · 24 · 31 / 1000 = 74.4. The radiation may differ by
      // 0.5 %, the temperature by rounding only.
      EXPECT_NEAR(horizontal[m] * 24 * diasMes[m] / 1000.0, kWh[m], 0.005 * kWh[m]) << zona << " mes " << m + 1;
      EXPECT_NEAR(t[m], suma[m] / horas[m], 1e-9) << zona << " mes " << m + 1;
    }
  }
}

// The hourly table of a reference climate ("D3", "Alfa1c"), under the name the hourly driver asks for:
// its rows of numbers. The file is an array of arrays of numbers and nothing else, read as such (the
// JSON library's tree of its 300 000 values, unoptimised, would be most of each test that reads the
// 32 tables).
using TablaHoraria = std::vector<std::vector<double>>;
TablaHoraria tablaHoraria(const std::string& zona) {
  // The zone name is turned into the file name by the generator's own rule, so a change of naming
  // there is followed here.
  const std::string texto = leer(fixtures / "climasHorarios" / (generadorISO52016::leerZona(zona).climaHorario() + ".json"));
  if (texto.empty()) throw comun::ErrorComplemento("no hay clima horario de " + zona);
  // Returns the exception instead of throwing it, so that each throw stands visibly at the point
  // of failure. The byte offset makes an error findable in a file that may be one long line.
  const auto error = [&](const char* p) {
    return comun::ErrorComplemento("el clima horario de " + zona + " no es una tabla de números (byte " +
                                   std::to_string(p - texto.data()) + ")");
  };
  const char *p = texto.data(), *fin = p + texto.size();
  const auto saltarBlancos = [&] {
    while (p < fin && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  };
  // `c` next, after blanks.
  const auto toma = [&](char c) {
    // On a mismatch only the blanks are consumed, so the caller can try another character or
    // report the position of the offending one.
    saltarBlancos();
    if (p == fin || *p != c) return false;
    ++p;
    return true;
  };
  TablaHoraria tabla;
  if (!toma('[')) throw error(p);
  // Both loops read first and look for a comma afterwards. An empty table, an empty row and a
  // trailing comma are therefore all errors, since a comma must be followed by another row or
  // number.
  do {
    if (!toma('[')) throw error(p);
    auto& fila = tabla.emplace_back();
    do {
      // from_chars does not skip leading blanks, so they have to go first. Unlike the stream
      // readers it also ignores the locale, so the decimal point is always a point.
      saltarBlancos();
      double v = 0.0;
      const auto [resto, ec] = std::from_chars(p, fin, v);
      // This covers a number too large for a double as well as text that is no number.
      if (ec != std::errc()) throw error(p);
      p = resto;
      fila.push_back(v);
    } while (toma(','));
    if (!toma(']')) throw error(p);
  } while (toma(','));
  if (!toma(']')) throw error(p);
  // A final newline is fine, but anything else after the closing bracket means the file is not the
  // single table expected.
  saltarBlancos();
  if (p != fin) throw error(p);
  return tabla;
}

// The hourly climate of every zone agrees with the zone's monthly climate: monthly mean temperatures
// and horizontal radiation, December first.
TEST_F(FixturesCargados, ClimasHorariosSiguenAlClimaMensual) {
  constexpr int diasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::set<std::string> zonas;
  for (const auto& c : Clima::objects().all<Clima>()) {
    const std::string zona = c->zona.texto();
    zonas.insert(zona);
    const auto tabla = tablaHoraria(zona);
    // The table opens with an extra December of 31 · 24 = 744 hours, followed by the 8760 hours of
    // a year: 9504 rows. Column 2 is the month, so the first row must read 12.
    ASSERT_EQ(tabla.size(), 9504u) << zona;
    EXPECT_EQ(tabla[0][2], 12.0) << zona;
    std::array<double, 12> t{}, techo{}, horas{};
    // Starting at 744 leaves the opening December out; otherwise that month would be counted twice
    // and its hours would come to 1488. Column 5 is the temperature and column 14 the irradiance
    // on the horizontal.
    for (std::size_t i = 744; i < tabla.size(); ++i) {
      const auto m = static_cast<std::size_t>(tabla[i][2]) - 1;
      t[m] += tabla[i][5];
      techo[m] += tabla[i][14];
      horas[m] += 1;
    }
    const auto medias = temperaturas(*c);
    const auto horizontal = c->radiacionPorOrientacion("Techo");
    for (std::size_t m = 0; m < 12; ++m) {
      // Exact, since these are whole hours: 744 in January, 672 in February. The year has no 29
      // February.
      EXPECT_EQ(horas[m], 24 * diasMes[m]) << zona << " mes " << m + 1;
      EXPECT_NEAR(t[m] / horas[m], medias[m], 1e-3) << zona << " mes " << m + 1;
      EXPECT_NEAR(techo[m] / horas[m], horizontal[m], 0.005 * horizontal[m]) << zona << " mes " << m + 1;
    }
  }
  EXPECT_EQ(zonas.size(), 32u);
}

// Every hourly year reaches, in its own days, the degree-days of its source half years scaled by the
// ratio of the municipal medians (1 for a zone's own reference year).
TEST_F(FixturesCargados, LosAnnosHorariosAlcanzanSusGradosDia) {
  const auto medianas = generadorISO52016::medianasGradosDia(datos / "localidades" / "municipios_zonas_cte2019.csv");
  // dias and fuentes run parallel to archivosMet: the source indices that origenTemperaturas
  // returns select from both.
  std::array<generadorISO52016::DiasMet, 2> dias;
  std::array<generadorISO52016::ZonaClimatica, 2> fuentes;
  for (std::size_t f = 0; f < 2; ++f) {
    const std::string archivo = generadorISO52016::archivosMet[f];
    dias[f] = generadorISO52016::diasDe(generadorISO52016::leerMet(datos / "clima" / archivo));
    fuentes[f] = generadorISO52016::leerZona(archivo.substr(4, 2));  // "zonaB4.met" → B4
  }
  for (const auto& c : Clima::objects().all<Clima>()) {
    const std::string zona = c->zona.texto();
    const auto z = generadorISO52016::leerZona(zona);
    const auto tabla = tablaHoraria(zona);
    generadorISO52016::DiasMet propios;
    // Rebuilds daily means from the written table, after the opening December, so that the
    // degree-days come from what the driver will read and not from the generator's intermediate
    // values. A day takes its month from its first hour.
    for (std::size_t i = 744; i + 24 <= tabla.size(); i += 24) {
      double suma = 0.0;
      for (std::size_t h = i; h < i + 24; ++h) suma += tabla[h][5];
      propios.medias.push_back(suma / 24.0);
      propios.mes.push_back(static_cast<int>(tabla[i][2]));
    }
    // The winter and the summer of one zone may come from different reference files, hence a
    // source index for each half.
    const auto origen = generadorISO52016::origenTemperaturas(z, dias, medianas);
    for (const bool invierno : {true, false}) {
      const auto f = static_cast<std::size_t>(invierno ? origen.fuenteInvierno : origen.fuenteVerano);
      // Winter severity goes by the zone's letter and summer severity by its number, so each half
      // is scaled by its own medians. A source with the same letter gives a winter ratio of 1.
      const double razon = invierno ? medianas.invierno.at(z.letra) / medianas.invierno.at(fuentes[f].letra)
                                    : medianas.verano.at(z.numero) / medianas.verano.at(fuentes[f].numero);
      const double objetivo = generadorISO52016::gradosDia(dias[f], invierno) * razon;
      EXPECT_NEAR(generadorISO52016::gradosDia(propios, invierno), objetivo, 0.005 * objetivo)
          << zona << (invierno ? " invierno" : " verano");
    }
  }
}

// The reference years give the sun's position at their zone's site latitude (zones_metadata.json,
// 40.68° for both, whatever the file's header says), at mid-hour in solar time.
TEST(Fixtures, PosicionSolarComoLaDeLosAnnosDeReferencia) {
  std::ifstream archivo(datos / "clima" / "zones_metadata.json");
  const auto metadatos = nlohmann::json::parse(archivo);
  for (const auto& [met, zona] : {std::pair{"zonaD3.met", "D3"}, {"zonaB4.met", "B4"}}) {
    const auto anno = generadorISO52016::leerMet(datos / "clima" / met);
    const double latitud = generadorISO52016::metadatosZona(metadatos, zona).at("latitude");
    double cenit = 0.0, acimut = 0.0;
    for (std::size_t h = 0; h < anno.cenitSol.size(); ++h) {
      if (anno.cenitSol[h] >= 89.9) continue;  // night
      // Hour h counts from the start of the year, while the day is numbered from 1 and the hour of
      // the day from 0: h = 4115 is day 172, hour 11.
      const auto sol = generadorISO52016::posicionSolar(latitud, static_cast<int>(h / 24) + 1, static_cast<int>(h % 24));
      // Only the worst hour is kept, so a wrong formula gives one failure per quantity and file
      // instead of thousands.
      cenit = std::max(cenit, std::abs(sol.cenit - anno.cenitSol[h]));
      acimut = std::max(acimut, std::abs(sol.acimut - anno.acimutSol[h]));
    }
    EXPECT_LT(cenit, 0.3) << met;
    EXPECT_LT(acimut, 0.7) << met;
  }
  // The Canary site, 21 June, hours 11–12 and 12–13 (hour angle ∓7.5°, declination 23.44°): 8.3° from
  // the zenith, east and west of south alike.
  const auto antes = generadorISO52016::posicionSolar(28.325, 172, 11), despues = generadorISO52016::posicionSolar(28.325, 172, 12);
  EXPECT_NEAR(antes.cenit, 8.3, 0.05);
  // The two hours lie symmetrically about solar noon: equal zenith angles, and azimuths that
  // differ only in sign, negative to the east.
  EXPECT_NEAR(despues.cenit, antes.cenit, 1e-12);
  EXPECT_LT(antes.acimut, 0.0);
  EXPECT_NEAR(despues.acimut, -antes.acimut, 1e-12);
}

// The façades of every hourly climate get, over the year, close to the radiation table's vertical
// irradiation of the zone (the table's sky model is not the isotropic one: a few per cent apart). A
// Canary year that kept the mainland sun would put a third more on its south face.
TEST(Fixtures, FachadasCercaDeLaTablaDeRadiacion) {
  std::ifstream archivo(datos / "clima" / "monthly_radiation_by_zone.json");
  const auto radiacion = nlohmann::json::parse(archivo);
  const char* direcciones[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  std::map<std::string, TablaHoraria> tablas;
  for (const auto& fila : radiacion) {
    const std::string zona = fila.at("zone"), orientacion = fila.at("orientation");
    // The position in direcciones also picks the column of the hourly table, so its order must
    // match the columns: 15 is north, 19 south, 22 north-west. An orientation that isn't found
    // gives 8 and is skipped.
    const auto d = std::find(std::begin(direcciones), std::end(direcciones), orientacion) - std::begin(direcciones);
    if (d == 8) continue;
    // A zone comes up once per orientation, so its table is parsed the first time and kept.
    if (!tablas.contains(zona)) tablas[zona] = tablaHoraria(zona);
    const auto& horas = tablas[zona];
    double tabla = 0.0, horaria = 0.0;
    for (std::size_t m = 0; m < 12; ++m) tabla += fila.at("dir")[m].get<double>() + fila.at("dif")[m].get<double>();
    // Hourly W/m² add up to Wh/m², and the division brings them to the table's kWh/m².
    for (std::size_t i = 744; i < horas.size(); ++i) horaria += horas[i][15 + d] / 1000.0;
    EXPECT_NEAR(horaria / tabla, 1.0, 0.2) << zona << " " << orientacion;
  }
  EXPECT_EQ(tablas.size(), 32u);
}

// Each invented half year is one reference file shifted by a constant that scales its degree-days by
// the ratio of the municipal medians of the target and the source zone.
TEST_F(FixturesCargados, LasMitadesSinteticasAlcanzanSusGradosDia) {
  const auto medianas = generadorISO52016::medianasGradosDia(datos / "localidades" / "municipios_zonas_cte2019.csv");
  struct Referencia {
    std::vector<double> t;
    generadorISO52016::DiasMet dias;
    char letra;
    int numero;
  };
  std::map<std::string, Referencia> referencias;
  for (const auto& [archivo, zona] : {std::pair{"zonaB4.met", "B4_peninsula"}, {"zonaD3.met", "D3_peninsula"}}) {
    const auto met = generadorISO52016::leerMet(datos / "clima" / archivo);
    // The key starts with the zone: "B4_peninsula" gives the letter B and the number 4 that index
    // the medians.
    referencias[archivo] = {temperaturas(*clima(zona)), generadorISO52016::diasDe(met), zona[0], zona[1] - '0'};
  }
  int sinteticos = 0;
  for (const auto& c : Clima::objects().all<Clima>()) {
    const std::string origen = c->origenDatosEPW.texto();
    // The origin text is read as data here: the "real: " prefix marks the climates taken whole
    // from a reference file, and the rest name a source for each half year. Rewording it in the
    // generator breaks this test.
    if (origen.starts_with("real: ")) continue;
    ++sinteticos;
    const auto zona = generadorISO52016::leerZona(c->zona.texto());
    const auto t = temperaturas(*c);
    for (const bool invierno : {true, false}) {
      const std::string marca = invierno ? "octubre-mayo de " : "junio-septiembre de ";
      // Takes the word after the marker, up to the next space: "octubre-mayo de zonaD3.met ..."
      // gives zonaD3.met. Any other name makes at() throw.
      const auto pos = origen.find(marca) + marca.size();
      const Referencia& fuente = referencias.at(origen.substr(pos, origen.find(' ', pos) - pos));
      // January stands for the winter half and July for the summer half. The shift measured there
      // must hold in the other months of the same half.
      const std::size_t mesModelo = invierno ? 0 : 6;
      const double desplazamiento = t[mesModelo] - fuente.t[mesModelo];
      // Indices 5 to 8 are June to September. The comparison with invierno picks those four for
      // summer and the other eight for winter.
      for (std::size_t m = 0; m < 12; ++m)
        if ((m >= 5 && m <= 8) != invierno) {
          EXPECT_NEAR(t[m] - fuente.t[m], desplazamiento, 1e-9) << origen;
        }
      const double razon = invierno ? medianas.invierno.at(zona.letra) / medianas.invierno.at(fuente.letra)
                                    : medianas.verano.at(zona.numero) / medianas.verano.at(fuente.numero);
      const double objetivo = generadorISO52016::gradosDia(fuente.dias, invierno) * razon;
      // Recomputes the degree-days of the source with the shift applied and compares them with the
      // scaled target. A shift moves degree-days in a non-linear way, which is why the result is
      // checked and not the shift itself.
      EXPECT_NEAR(generadorISO52016::gradosDia(fuente.dias, invierno, desplazamiento), objetivo, 0.005 * objetivo)
          << c->municipio.texto() << (invierno ? " invierno" : " verano");
    }
  }
  EXPECT_EQ(sinteticos, 32 - 4);  // B4, D3 and their Canary copies are read as they are
}

// The ranges of two neighbouring letters may not even touch: the coldest January of the milder one
// must be warmer than the warmest January of the next.
TEST_F(FixturesCargados, EneroMasFrioCuantoMasSeveroElInvierno) {
  std::map<char, std::pair<double, double>> rango;  // winter letter → (min, max) January mean
  for (const auto& c : Clima::objects().all<Clima>()) {
    const char letra = generadorISO52016::leerZona(c->zona.texto()).letra;
    const double enero = temperaturas(*c)[0];
    // The first climate of a letter sets both ends of its range; for later ones try_emplace
    // changes nothing and the next line widens the range.
    auto [it, nuevo] = rango.try_emplace(letra, enero, enero);
    it->second = {std::min(it->second.first, enero), std::max(it->second.second, enero)};
  }
  // From mildest to most severe. The lower-case a is a letter of its own, separate from A, and a
  // letter without climates would make at() throw.
  const std::string orden = "aABCDE";
  for (std::size_t i = 0; i + 1 < orden.size(); ++i)
    EXPECT_GT(rango.at(orden[i]).first, rango.at(orden[i + 1]).second) << orden[i] << " > " << orden[i + 1];
}

// Mean of the week Monday 4 to Sunday 10 January 2016.
double mediaSemanal(const std::string& nombre) {
  const auto c = Calendario::objects().get<Calendario>({{"nombre", nombre}});
  // Throwing names the missing calendar and stops the test before the pointer is used.
  if (!c) throw comun::ErrorComplemento("no hay calendario " + nombre);
  const auto a = c->getArrayAnual();
  // 1 January 2016 was a Friday, so Monday the 4th is day 3 counting from 0: the 168 hours begin
  // at index 72. The span only points into the array, which must outlive it.
  return Calendario::valorMedio(std::span(a).subspan(24 * 3, 168));
}

TEST_F(FixturesCargados, MediasSemanalesDeLasCargas) {
  // Hours in service per week for each profile. Divided by 168 they give the rounded factors
  // below: 48 / 168 = 0.2857 against 0.29, the widest gap, which sets the tolerance of 0.006.
  const std::pair<std::string, double> horasServicio[] = {{"8h", 48}, {"12h", 68}, {"16h", 88}, {"24h", 128}};
  const double factor[] = {0.29, 0.4, 0.52, 0.76};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& [horas, servicio] = horasServicio[i];
    EXPECT_NEAR(servicio / 168, factor[i], 0.006) << horas;
    // Ventilation is 100 in service and 0 outside, so its weekly mean is the share of hours in
    // service: 28.57 for 8h. Occupancy works alike with its power: 6 · 48 / 168 = 1.71 at medium
    // level.
    EXPECT_NEAR(mediaSemanal("Ventilación " + horas), 100 * servicio / 168, 1e-9) << horas;
    for (const auto& [nivel, potencia] : {std::pair{"Baja", 2.0}, {"Media", 6.0}, {"Alta", 10.0}})
      EXPECT_NEAR(mediaSemanal("Ocupación sensible " + horas + " " + nivel), potencia * servicio / 168, 1e-9) << horas << nivel;
  }
  EXPECT_NEAR(mediaSemanal("Ocupación sensible"), 1.51, 0.005);
  EXPECT_NEAR(mediaSemanal("Ventilación residencial"), 100, 1e-9);
}

// Samples single hours on both sides of the changes in the schedules. Days count from 0 in a leap
// year: 0 is Friday 1 January, 9 Sunday 10 January, 152 is 1 June and 274 is 1 October, where the
// heating and cooling seasons switch.
TEST_F(FixturesCargados, TermostatosPorHoras) {
  struct Caso {
    const char* calendario;
    int dia, hora;  // 2016 day number (3 = Monday 4 January, 8 = Saturday 9 January)
    double valor;
  } casos[] = {
      {"Temp Consigna Calefacción", 0, 6, 17},     {"Temp Consigna Calefacción", 0, 7, 20},
      {"Temp Consigna Calefacción", 0, 23, 17},    {"Temp Consigna Calefacción", 152, 12, 0},
      {"Temp Consigna Calefacción", 274, 7, 20},   {"Temp Consigna Refrigeración", 0, 20, 100},
      {"Temp Consigna Refrigeración", 152, 6, 27}, {"Temp Consigna Refrigeración", 152, 7, 100},
      {"Temp Consigna Refrigeración", 152, 15, 25}, {"Temp Consigna Refrigeración", 152, 23, 27},
      {"Temp Consigna Refrigeración 12h", 3, 16, 25}, {"Temp Consigna Refrigeración 12h", 3, 14, 100},
      {"Temp Consigna Refrigeración 12h", 8, 16, 100}, {"Temp Consigna Calefacción 12h", 8, 13, 20},
      {"Temp Consigna Calefacción 24h", 3, 0, 20},  {"Temp Consigna Calefacción 24h", 9, 10, 0},
      {"Temp Consigna Rerigeración 8h", 8, 13, 25}, {"Temp Consigna Rerigeración 8h", 8, 14, 100},
      {"Ventilación 16h", 3, 21, 100},              {"Ventilación 16h", 3, 22, 0},
  };
  for (const auto& c : casos) {
    const auto cal = Calendario::objects().get<Calendario>({{"nombre", c.calendario}});
    ASSERT_TRUE(cal) << c.calendario;
    // The yearly array is hourly from 1 January, so day 152 at 7 h is index 24 · 152 + 7 = 3655.
    EXPECT_EQ(cal->getArrayAnual()[static_cast<std::size_t>(24 * c.dia + c.hora)], c.valor)
        << c.calendario << " día " << c.dia << " hora " << c.hora;
  }
}

// Loads the interface model and then resets its objects. Calendars and climates must survive with
// their full counts, since they are loaded once and a reset between projects would otherwise leave
// the calculations without them.
TEST_F(FixturesCargados, ElResetDelModeloDeInterfazNoLosVacia) {
  interfazTesk::cargar();
  Proyecto::resetTodosObjetos();
  EXPECT_EQ(Calendario::objects().count(), 46u);
  EXPECT_EQ(Clima::objects().count(), 32u);
}

}  // namespace
}  // namespace interfazTesk::iso52016
