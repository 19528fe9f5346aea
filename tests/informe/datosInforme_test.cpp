/*
 * Checks the conversion between the report's data and JSON, and the map that keeps insertion
 * order. The data tests start from a fresh parse of one fixture, usually alter an entry, read it
 * with datosDeJson, and look at the structure, at what aJson writes back or at the error raised.
 * An entry that cannot be read must fail with a message giving its path. The map test uses no
 * fixture: it counts key comparisons to show that lookups do not scan.
 */
#include "informe/datosInforme.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "comun/ErrorComplemento.h"

using namespace generadorInforme;
using json = nlohmann::ordered_json;

namespace {

// Parsed anew on each call, so a test may alter its copy freely. Keys keep the order of the file,
// and parse throws if the file cannot be read.
json fixture() {
  std::ifstream f(std::string(ORVEL_PRUEBAS_INFORME) + "/datos/datosInforme.json");
  return json::parse(f);
}

TEST(DatosInforme, NivelesPorNumeroYMedidasEnOrdenAscendente) {
  const Datos d = datosDeJson(fixture());
  std::vector<double> claves;
  for (const auto& [k, _] : d.diccEscenarios) claves.push_back(k);
  // Level and measure keys are text in the JSON but numbers here, so they sort by value; as text,
  // "10" would come before "2".
  EXPECT_EQ(claves, (std::vector<double>{30, 45, 60}));
  const auto& medidas = d.diccEscenarios.at(30.0).listadoMedidas;
  std::vector<std::string> nombres;
  for (const auto& [_, m] : medidas) nombres.push_back(m.nombre);
  EXPECT_EQ(nombres.back(), "Caldera de condensación");  // key 10 after 1 and 2
  EXPECT_FALSE(medidas.at(2.0).enPrimNoRen);              // null kept as no value
  EXPECT_EQ(d.datosEdificioOriginal.listadoCerramientos.begin()->first, "Fachada norte");
  EXPECT_EQ(d.diccConjuntosPorSeparado.size(), 2u);
  // Written and read again, the same.
  EXPECT_EQ(aJson(datosDeJson(aJson(d))), aJson(d));
}

TEST(DatosInforme, EntradaAusenteOMalTipadaNombraSuRuta) {
  struct Caso {
    const char* ruta;  // JSON pointer changed
    json valor;        // discarded: remove the entry
    // Looked for anywhere in the message, so a fragment such as "superficie: nulo" is enough.
    // Level keys are reported as numbers, "30" as 30.0; a key "30.0" added beside the fixture's
    // "30" is therefore the same level twice, and refused.
    const char* nombrada;
  } casos[] = {
      {"/datosAdministrativos/nombre", json::value_t::discarded, "datos.datosAdministrativos.nombre: falta"},
      {"/datosEdificioOriginal/ddaCal", nullptr, "datos.datosEdificioOriginal.ddaCal: nulo"},
      {"/datosEdificioOriginal/ddaCalNota", 3, "datos.datosEdificioOriginal.ddaCalNota: se esperaba un texto"},
      {"/diccEscenarios/30/listadoMedidas", json::object(), "datos.diccEscenarios.30.0.listadoMedidas: un nivel sin medidas"},
      {"/diccEscenarios/30.0", json::object(), "datos.diccEscenarios.30.0: clave repetida"},
      {"/diccEscenarios/treinta", json::object(), "datos.diccEscenarios.treinta: la clave no es un número"},
      {"/diccEscenarios/45.0/listadoMedidas/2/esRenovable", "sí", "esRenovable: se esperaba verdadero o falso"},
      {"/diccEscenarios/60/vectorEnergetico/ACS/GasNatural", json::value_t::discarded,
       "datos.diccEscenarios.60.0.vectorEnergetico.ACS.GasNatural: falta"},
      {"/diccEscenarios/60/vectorEnergeticoAhorros/Cal/Gasoleo", json::value_t::discarded,
       "datos.diccEscenarios.60.0.vectorEnergeticoAhorros.Cal.Gasoleo: falta"},
      {"/diccConjuntosPorSeparado/1/1/listadoMedidas/1/porcDdaCal", nullptr,
       "datos.diccConjuntosPorSeparado[1].porcDdaCal: nulo"},
      {"/diccConjuntosPorSeparado/0", "suelto", "datos.diccConjuntosPorSeparado[0]: se esperaba un par"},
      {"/diccConjuntosPorSeparado/0/1/listadoMedidas/1/superficie", nullptr, "superficie: nulo"},
      {"/diccConjuntosPorSeparado/0/1/listadoMedidas/1/partidas", json::array({json{{"unidad", "m²"}, {"precio", 1.0}, {"cantidad", 2.0}}}),
       "listadoMedidas.1.partidas[0].unidad: unidad desconocida «m²»"},
      {"/diccConjuntosPorSeparado/0/1/listadoMedidas/1/partidas", json::array({json{{"unidad", "m"}, {"precio", 1.0}}}),
       "listadoMedidas.1.partidas[0].cantidad: falta"},
      {"/diccEscenarios/45.0/listadoMedidas/1/tipoIntervencion", json::value_t::discarded,
       "diccEscenarios.45.0.listadoMedidas.1.tipoIntervencion: falta"},
      {"/graficaConjuntos", json{{"niveles", {nullptr, nullptr, nullptr}}}, "datos.graficaConjuntos.calificadas: falta"},
      {"/graficaConjuntos", json{{"calificadas", json::array({json::array({1.0})})}, {"niveles", {nullptr, nullptr, nullptr}}},
       "datos.graficaConjuntos.calificadas[0]: se esperaba un par"},
      {"/graficaConjuntos", json{{"calificadas", json::array({json::array({1.0, "30"})})}, {"niveles", {nullptr, nullptr, nullptr}}},
       "datos.graficaConjuntos.calificadas[0][1]: se esperaba un número"},
      {"/graficaConjuntos", json{{"calificadas", json::array()}, {"niveles", json::array({nullptr})}},
       "datos.graficaConjuntos.niveles: se esperaba una lista de tres"},
  };
  for (const auto& c : casos) {
    json j = fixture();
    const json::json_pointer p(c.ruta);
    // Erasing goes by key, so a removed entry must sit in an object, not a list. Assignment
    // replaces an entry or adds a new one, such as "treinta". Null counts as a value: it is
    // reported as "nulo", a removed entry as "falta".
    if (c.valor.is_discarded()) j[p.parent_pointer()].erase(p.back());
    else j[p] = c.valor;
    try {
      datosDeJson(j);
      ADD_FAILURE() << c.ruta;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrada), std::string::npos) << e.what();
    }
  }
}

// A kind of intervention reads into its kind and writes back as the same text; the text of other
// data is kept as it came, and a level's measures keep their order whatever their kinds.
TEST(DatosInforme, TipoDeIntervencionDeIdaYVuelta) {
  // A listed kind is expected back as the kind itself, other text as a plain string.
  std::vector<std::pair<std::string, Intervencion>> casos;
  for (const auto tipo : complemento::kTiposIntervencion) casos.emplace_back(complemento::texto(tipo), tipo);
  for (const char* otro : {"Mejora", "Envolvente termica", ""}) casos.emplace_back(otro, std::string(otro));
  for (const auto& [texto, esperada] : casos) {
    json j = fixture();
    j["diccEscenarios"]["30"]["listadoMedidas"]["2"]["tipoIntervencion"] = texto;
    const Datos d = datosDeJson(j);
    const auto& medidas = d.diccEscenarios.at(30.0).listadoMedidas;
    EXPECT_EQ(medidas.at(2.0).tipoIntervencion, esperada) << texto;
    EXPECT_EQ(medidas.at(1.0).tipoIntervencion, Intervencion(std::string("Mejora"))) << texto;
    const json escrito = aJson(d);
    // Found by position: level 30 is written first and measure 2 comes second, so the order is
    // checked along with the text.
    const json& escritas = escrito["diccEscenarios"].begin().value()["listadoMedidas"];
    EXPECT_EQ(std::next(escritas.begin()).value()["tipoIntervencion"], texto);
    EXPECT_EQ(aJson(datosDeJson(escrito)), escrito) << texto;
  }
}

// The points of the search's chart go with the data, read and written again the same; data without
// them have none, and write none.
TEST(DatosInforme, LaGraficaVaConLosDatosOFalta) {
  using externos::escenarios::Punto;
  json j = fixture();
  EXPECT_FALSE(datosDeJson(j).graficaConjuntos);
  EXPECT_FALSE(aJson(datosDeJson(j)).contains("graficaConjuntos"));
  // The library turns a braced list into an object when every element is a pair starting with a
  // string, and into an array otherwise, so the points stay arrays of numbers.
  j["graficaConjuntos"] = {{"calificadas", {{1000.25, 31.5}, {250.0, 12.0}}}, {"niveles", {{1000.25, 31.5}, nullptr, nullptr}}};
  const Datos d = datosDeJson(j);
  ASSERT_TRUE(d.graficaConjuntos);
  EXPECT_EQ(d.graficaConjuntos->calificadas, (std::vector<Punto>{{1000.25, 31.5}, {250.0, 12.0}}));
  EXPECT_EQ(d.graficaConjuntos->niveles[0], (Punto{1000.25, 31.5}));
  // A null level stays empty in its own place, so the three keep their positions.
  EXPECT_FALSE(d.graficaConjuntos->niveles[1] || d.graficaConjuntos->niveles[2]);
  EXPECT_EQ(datosDeJson(aJson(d)).graficaConjuntos, d.graficaConjuntos);
}

}  // namespace

namespace {

// Key comparisons of the mapping below.
long comparaciones = 0;
struct IgualContado {
  bool operator()(std::string_view a, std::string_view b) const {
    ++comparaciones;
    return a == b;
  }
};

// Insertion order kept, a repeated key replaced where it stands, every key found among many: and each
// insertion or lookup compares about one key, however many there are.
TEST(MapaOrdenado, OrdenDeEntradaYBusquedaSinRecorrerlo) {
  // One bound per element serves both sizes: at 16000, scanning on insertion would take about 128
  // million comparisons, against 48000 allowed.
  for (const int n : {1000, 16000}) {
    MapaOrdenado<int, IgualContado> m;
    comparaciones = 0;
    // Names run downwards from "elemento n", so sorted order cannot pass for insertion order.
    // "elemento 7" goes in at position n - 7, which is 993 when n is 1000.
    for (int i = 0; i < n; ++i) m.poner("elemento " + std::to_string(n - i), i);
    m.poner("elemento 7", -7);  // already there
    for (int i = 1; i <= n; ++i) ASSERT_NE(m.buscar("elemento " + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(m.buscar("elemento 0"), nullptr);
    EXPECT_EQ(m.buscar(""), nullptr);
    // Counts n + 1 insertions, n hits and 2 misses: 2003 operations for n = 1000, with 3000
    // comparisons allowed. It is read before the lookups below add to it.
    EXPECT_LE(comparaciones, 3 * n) << n;  // 2n + 3 operations
    ASSERT_EQ(m.size(), static_cast<size_t>(n));
    EXPECT_EQ(m.begin()->first, "elemento " + std::to_string(n));
    EXPECT_EQ(*m.buscar("elemento 7"), -7);
    EXPECT_EQ(m.begin()[n - 7].first, "elemento 7");
    // A copy finds its own entries.
    MapaOrdenado<int, IgualContado> copia = m;
    copia.poner("elemento 1", 100);
    EXPECT_EQ(*copia.buscar("elemento 1"), 100);
    // The last turn of the loop stored n - 1 here; finding 100 instead would mean the copy still
    // led into the entries of m.
    EXPECT_EQ(*m.buscar("elemento 1"), n - 1);
  }
}

}  // namespace
