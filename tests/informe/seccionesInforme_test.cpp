// The report's sections on the measures, read on the lists they return: kinds, texts, styles, widths,
// spacers and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/entornoPruebas.h"
#include "complemento/precios.h"
#include "informe/funcionesPDF.h"
#include "modeloComplemento/Proyecto.h"
#include "informe/GeneraInforme.h"
#include "informe/frasesPlan.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "datosPrueba.h"
#include "muestraInforme.h"
#include "maquetacion/ayudaMaquetacion.h"

using namespace generadorInforme;
using maquetacion::ContenidoCelda;
using maquetacion::Parrafo;
using maquetacion::Tabla;
namespace fs = std::filesystem;

namespace {

const bool preparado = complemento::pruebas::prepararEntorno("es");

Datos fixture() { return pruebasInforme::datosPrueba(); }

using pruebasMaquetacion::comoSeLee;
// A cell as text: a paragraph's shown text, "·" for a plain empty text.
std::string texto(const ContenidoCelda& c) {
  if (const auto* s = std::get_if<std::string>(&c.valor)) return s->empty() ? "·" : *s;
  const auto& items = std::get<maquetacion::Story>(c.valor);
  if (items.size() != 1) return "?";
  const auto* p = dynamic_cast<const Parrafo*>(items[0].get());
  return p ? comoSeLee(p->texto()) : "?";
}
const Parrafo* parrafo(const ContenidoCelda& c) {
  const auto* items = std::get_if<maquetacion::Story>(&c.valor);
  return items && items->size() == 1 ? dynamic_cast<const Parrafo*>((*items)[0].get()) : nullptr;
}
std::vector<std::string> fila(const std::shared_ptr<const Tabla>& t, size_t r) {
  std::vector<std::string> f;
  for (const auto& c : t->fila(r)) f.push_back(texto(c));
  return f;
}
bool mismoEstilo(const maquetacion::ParagraphStyle& a, const maquetacion::ParagraphStyle& b) {
  return a.fontName == b.fontName && a.fontSize == b.fontSize && a.alignment == b.alignment && a.leftIndent == b.leftIndent;
}
// The kinds of a story: P(aragraph), T(able), an Espaciador by its height in cm, B(reak).
std::string tipos(const maquetacion::Story& s) {
  std::string r;
  for (const auto& f : s) {
    if (!r.empty()) r += " ";
    if (dynamic_cast<const Parrafo*>(f.get())) r += "P";
    else if (dynamic_cast<const Tabla*>(f.get())) r += "T";
    else if (f->esSaltoPagina()) r += "B";
    else {
      char t[16];
      std::snprintf(t, sizeof t, "%.2f", f->wrap(0, 0).alto / cm);
      r += t;
    }
  }
  return r;
}
// The story's table, kept alive by the pointer.
std::shared_ptr<const Tabla> tabla(const maquetacion::Story& s) {
  for (const auto& f : s)
    if (auto t = std::dynamic_pointer_cast<const Tabla>(f)) return t;
  throw std::runtime_error("sin tabla");
}
std::vector<double> anchosCm(const std::shared_ptr<const Tabla>& t) {
  std::vector<double> r;
  for (const auto& a : t->anchosDados()) r.push_back(a ? std::round(*a / cm * 100) / 100 : -1);
  return r;
}

RegistroMedida medida(const std::string& nombre, std::optional<double> e = 100.0, std::optional<double> p = 10.0) {
  RegistroMedida m;
  m.nombre = nombre;
  m.enPrimNoRen = m.emisiones = m.ddaCal = m.ddaRef = e;
  m.porcEnPrimNoRen = m.porcEmisiones = m.porcDdaCal = m.porcDdaRef = p;
  return m;
}

// One report for the suite: its cases only read it and its data.
class Secciones : public testing::Test {
protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(preparado);
    muestra = std::make_unique<pruebasInforme::MuestraInforme>();
    muestra->abrir("secciones");
    muestra->opciones.registrar = true;
    datos = fixture();
    informe = std::make_unique<GeneraInforme>(datos, muestra->opciones);
  }
  static void TearDownTestSuite() {
    informe.reset();
    muestra.reset();
  }
  void SetUp() override { ASSERT_TRUE(informe); }
  static inline std::unique_ptr<pruebasInforme::MuestraInforme> muestra;
  static inline Datos datos;
  static inline std::unique_ptr<GeneraInforme> informe;
};

TEST_F(Secciones, ValoracionDeLasMedidasPorSeparado) {
  const auto s = informe->medidaReduccionDemandaEnergetica();
  EXPECT_EQ(tipos(s), "P 0.25 P 0.55 T 0.25 0.25");
  const auto t = tabla(s);
  EXPECT_EQ(anchosCm(t), (std::vector<double>{0.6, 3.4, 1.85, 1.65, 1.75, 1.75, 1.75, 1.75, 1.75, 1.75}));
  EXPECT_EQ(t->estilo(), aspectoDocumento::tablaReduccionDemandaEnergetica);
  ASSERT_EQ(t->numeroFilas(), 4u + datos.diccConjuntosPorSeparado.size());
  EXPECT_EQ(fila(t, 0), (std::vector<std::string>{"·", "·", "Emisiones CO2", "·", "Consumo Energía Primaria No Renovable",
                                                  "·", "Demanda calefacción", "·", "Demanda refrigeración", "·"}));
  EXPECT_EQ(fila(t, 1)[3], "Potencial de mejora");
  EXPECT_EQ(fila(t, 3)[1], "Edificio antes de la actuación");
  EXPECT_EQ(fila(t, 3)[0], "·");
  EXPECT_EQ(fila(t, 3)[3], "");  // an empty paragraph
  const auto& m = datos.diccConjuntosPorSeparado[0].medida;
  EXPECT_EQ(fila(t, 4)[0], "1");
  EXPECT_EQ(fila(t, 4)[1], m.nombre);
  EXPECT_EQ(fila(t, 4)[2], externos::formateaNumero(m.emisiones, 3));
  EXPECT_EQ(fila(t, 4)[9], comun::formato::porcentaje(*m.porcDdaRef));
  EXPECT_TRUE(mismoEstilo(parrafo(t->fila(4)[3])->estilo(), aspectoDocumento::calibriDatosTablasB));

  // Without the building before the works the numbering stays, the rows move up; no sets: headers only.
  const auto sinBase = tabla(informe->tablaReduccionDemandaEnergetica("x", datos.diccConjuntosPorSeparado));
  ASSERT_EQ(sinBase->numeroFilas(), 3u + datos.diccConjuntosPorSeparado.size());
  EXPECT_EQ(fila(sinBase, 3)[0], "1");
  EXPECT_EQ(tabla(informe->tablaReduccionDemandaEnergetica("x", {}))->numeroFilas(), 3u);
}

TEST_F(Secciones, EfectosPrevistosConFilaDeResultado) {
  const Calificaciones& base = datos.datosEdificioOriginal;
  auto nula = medida("Bomba de calor <&> ñ");
  nula.ddaRef.reset();
  struct Caso {
    std::vector<RegistroMedida> medidas;
    bool conBase;
    size_t filas;
    std::vector<std::string> resultado;  // columns 2 to 9 of the result row
  } casos[] = {
      {{medida("Única", 1234.5678, 35.5)}, true, 5,
       {"1.234,568", "35,5 %", "1.234,568", "35,5 %", "1.234,568", "35,5 %", "1.234,568", "35,5 %"}},
      {{}, true, 4,
       {externos::formateaNumero(base.enPrimNoRen, 3), "", externos::formateaNumero(base.emisiones, 3), "",
        externos::formateaNumero(base.ddaCal, 3), "", externos::formateaNumero(base.ddaRef, 3), ""}},
      {{medida("a"), nula}, false, 5, {"100,000", "10,0 %", "100,000", "10,0 %", "100,000", "10,0 %", "·", "10,0 %"}},
  };
  for (const auto& c : casos) {
    const auto s = informe->tablaEfectosPrevistosDeLasMedidas(c.medidas, c.conBase ? &base : nullptr);
    EXPECT_EQ(tipos(s), "P 0.50 T 0.25");
    const auto t = tabla(s);
    ASSERT_EQ(t->numeroFilas(), c.filas);
    auto r = fila(t, c.filas - 1);
    EXPECT_EQ(r[0], "Resultado Previsto después de la actuación");
    EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.end()), c.resultado);
  }
  EXPECT_EQ(fila(tabla(informe->tablaEfectosPrevistosDeLasMedidas({medida("a"), nula})), 3)[1], "Bomba de calor <&> ñ");
  EXPECT_EQ(anchosCm(tabla(informe->tablaEfectosPrevistosDeLasMedidas({medida("a")}))),
            (std::vector<double>{0.6, 4.6, 1.6, 1.6, 1.6, 1.6, 1.6, 1.6, 1.6, 1.6}));
  EXPECT_THROW(informe->tablaEfectosPrevistosDeLasMedidas({}), comun::ErrorComplemento);
  // The section: title, its table against the building before the works, spacers.
  EXPECT_EQ(tipos(informe->efectosPrevistosDeLasMedidas()), "P 0.50 P 0.50 T 0.25 0.35");
}

TEST_F(Secciones, EnergiasRenovablesConTotales) {
  const auto registro = [](const char* n, std::optional<double> e, double acs) {
    return RegistroRenovable{n, acs, 0.0, 0.0, e};
  };
  struct Caso {
    std::vector<RegistroRenovable> registros;
    std::vector<std::string> nombres;
    std::vector<std::string> primeraColumna;
    std::vector<std::string> total;
  } casos[] = {
      {{registro("A", 1000, 40), registro("B", std::nullopt, 70)}, {"A", "B"}, {"A", "B", "TOTAL"},
       {"TOTAL", "1.000,000", "110,0 %", "0,0 %", "0,0 %"}},
      {{registro("A", 5, 40), registro("Fuera", 7, 70)}, {"A"}, {"A", "TOTAL"}, {"TOTAL", "5,000", "40,0 %", "0,0 %", "0,0 %"}},
      {{registro("A", 1, 1), registro("A", 1, 1)}, {"A"}, {"A", "A", "TOTAL"}, {"TOTAL", "2,000", "2,0 %", "0,0 %", "0,0 %"}},
      {{}, {}, {"TOTAL"}, {"TOTAL", "0,000", "0,0 %", "0,0 %", "0,0 %"}},
  };
  for (const auto& c : casos) {
    const auto s = informe->reduccionEnergiasRenovablesDespuesActuacion(
        {.datosMedidas = c.registros, .texto = "", .titulo = "", .listadoNombresRenovablesEnConjunto = c.nombres});
    EXPECT_EQ(tipos(s), "P 0.50 P 0.50 T 0.25");
    const auto t = tabla(s);
    std::vector<std::string> primera;
    for (size_t r = 2; r < t->numeroFilas(); ++r) primera.push_back(fila(t, r)[0]);
    EXPECT_EQ(primera, c.primeraColumna);
    EXPECT_EQ(fila(t, t->numeroFilas() - 1), c.total);
  }
  const auto t = tabla(informe->reduccionEnergiasRenovablesDespuesActuacion({.datosMedidas = {registro("A", std::nullopt, 3)},
                                                                               .texto = "",
                                                                               .titulo = "",
                                                                               .listadoNombresRenovablesEnConjunto = {"A"}}));
  EXPECT_EQ(fila(t, 2), (std::vector<std::string>{"A", "0,000", "3,0 %", "0,0 %", "0,0 %"}));
  EXPECT_EQ(anchosCm(t), (std::vector<double>{9, 2.5, 2, 2.25, 2.25}));
}

VectorEnergetico vector(std::initializer_list<std::pair<const char*, std::vector<std::pair<const char*, double>>>> v) {
  VectorEnergetico r;
  for (const auto& [s, vs] : v) {
    MapaOrdenado<double> m;
    for (const auto& [k, x] : vs) m.poner(k, x);
    r.poner(s, m);
  }
  return r;
}

TEST_F(Secciones, ConsumoFinalPorVectorYServicio) {
  EXPECT_EQ(tipos(informe->reduccionConsumoEnergiaFinal({.texto1 = "t",
                                                         .vectorEnergetico = {},
                                                         .vectorEnergeticoAhorros = {},
                                                         .titulo = "s"})),
            "P 0.50 P 0.75 T");
  // Any filling order gives "ACS", "Ref", "Cal"; another key after them, labelled with itself.
  const auto datos_ = vector({{"Cal", {{"GasNatural", 10}, {"Electricidad", 0.0004}, {"Gasoleo", 3}}},
                              {"Otro", {{"Electricidad", -1}, {"GasNatural", 0}}},
                              {"Ref", {{"Electricidad", 4}, {"GasNatural", 0}}},
                              {"ACS", {{"Electricidad", 1}, {"GasNatural", 2}}}});
  // A vector that only the savings hold counts into the reduction total too (column 2 = 4 + 6 + 8).
  const auto ahorro = vector({{"Cal", {{"GasNatural", 5}, {"Electricidad", 0}, {"Gasoleo", 1}, {"Biomasa", 2}}},
                              {"Otro", {{"Electricidad", 0}, {"GasNatural", 0}}},
                              {"Ref", {{"Electricidad", 1}, {"GasNatural", 0}}},
                              {"ACS", {{"Electricidad", 0.5}, {"GasNatural", 0.5}}}});
  const auto s = informe->tablaReduccionConsumoEnergiaFinal(datos_, ahorro);
  EXPECT_EQ(tipos(s), "T");
  const auto t = tabla(s);
  EXPECT_EQ(t->estilo(), aspectoDocumento::tablaReduccionConsumoEnergiaFinal);
  ASSERT_EQ(t->numeroFilas(), 8u);
  EXPECT_EQ(fila(t, 0)[2], "Consumo Energía Final por vector energético (kWh/m²·año)");
  EXPECT_EQ(fila(t, 1), (std::vector<std::string>{"·", "Total", "·", "Electricidad", "·", "Gas Natural", "·",
                                                  "Otros Vectores", "·"}));
  EXPECT_EQ(fila(t, 3), (std::vector<std::string>{"Agua Caliente Sanitaria", "3,000", "1,000", "1,000", "0,500", "2,000",
                                                  "0,500", "0,000", "0,000"}));
  EXPECT_EQ(fila(t, 4)[0], "Refrigeración");
  EXPECT_EQ(fila(t, 5), (std::vector<std::string>{"Calefacción", "13,000", "8,000", "0,000", "0,000", "10,000", "5,000",
                                                  "3,000", "3,000"}));
  EXPECT_EQ(fila(t, 6),
            (std::vector<std::string>{"Otro", "-1,000", "0,000", "-1,000", "0,000", "0,000", "0,000", "0,000", "0,000"}));
  EXPECT_EQ(fila(t, 7), (std::vector<std::string>{"TOTAL", "19,000", "10,000", "4,000", "1,500", "12,000", "5,500",
                                                  "3,000", "3,000"}));
  EXPECT_TRUE(mismoEstilo(parrafo(t->fila(3)[2])->estilo(), aspectoDocumento::calibriDatosTablasB));
  EXPECT_TRUE(mismoEstilo(parrafo(t->fila(3)[1])->estilo(), aspectoDocumento::calibriDatosTablas));

  // One service: the TOTAL row repeats it. No service: headers and a TOTAL of zeros.
  const auto uno = vector({{"ACS", {{"Electricidad", 1}, {"GasNatural", 2}}}});
  const auto t1 = tabla(informe->tablaReduccionConsumoEnergiaFinal(uno, uno));
  auto servicio = fila(t1, 3), total = fila(t1, 4);
  EXPECT_EQ(std::vector<std::string>(servicio.begin() + 1, servicio.end()),
            std::vector<std::string>(total.begin() + 1, total.end()));
  const auto t0 = tabla(informe->tablaReduccionConsumoEnergiaFinal({}, {}));
  EXPECT_EQ(fila(t0, 3),
            (std::vector<std::string>{"TOTAL", "0,000", "0,000", "0,000", "0,000", "0,000", "0,000", "0,000", "0,000"}));

  // Missing vectors or services are errors naming them.
  const auto sinGas = vector({{"ACS", {{"Electricidad", 1}}}});
  EXPECT_THROW(informe->tablaReduccionConsumoEnergiaFinal(sinGas, uno), comun::ErrorComplemento);
  EXPECT_THROW(informe->tablaReduccionConsumoEnergiaFinal(datos_, uno), comun::ErrorComplemento);
}

TEST_F(Secciones, NivelesDelPlanYCabeceraDeNivel) {
  const auto s = informe->medidasReduccionConsumoEnergiaPrimariaNoRenovable();
  // The introduction, the levels' table, then a paragraph for each sentence of what the plan holds.
  std::string esperados = "P 0.50 T";
  for (std::size_t i = 0; i < frasesPlan(datos).size(); ++i) esperados += " 0.25 P";
  EXPECT_EQ(tipos(s), esperados);
  const auto t = tabla(s);
  EXPECT_EQ(anchosCm(t), (std::vector<double>{4.3, 13}));
  // One sentence for each level, its band in the reader's number style.
  EXPECT_EQ(fila(t, 0), (std::vector<std::string>{"Nivel 1:", "Reducción del consumo de energía primaria no renovable del 30–45 %"}));
  EXPECT_EQ(fila(t, 1), (std::vector<std::string>{"Nivel 2:", "Reducción del consumo de energía primaria no renovable del 45–60 %"}));
  EXPECT_EQ(fila(t, 2),
            (std::vector<std::string>{"Nivel 3:", "Reducción del consumo de energía primaria no renovable superior al 60 %"}));
  EXPECT_TRUE(mismoEstilo(parrafo(t->fila(1)[0])->estilo(), aspectoDocumento::subtitulosNivelB));

  const auto c = informe->tablaDescripcionDeLasMedidas("NIVEL 1: Descripción", textosNivel(30).titulo2);
  EXPECT_EQ(tipos(c), "0.50 T 0.25");
  const auto tc = tabla(c);
  ASSERT_EQ(tc->numeroFilas(), 4u);
  EXPECT_EQ(fila(tc, 0)[0], "·");
  EXPECT_EQ(fila(tc, 1)[0], "NIVEL 1: Descripción");
  EXPECT_NE(fila(tc, 3)[0].find("30–45 %"), std::string::npos) << fila(tc, 3)[0];
  EXPECT_EQ(tc->estilo(), aspectoDocumento::tablaDescripcionDeLasMedias);
}

// What the plan's introduction says: the sets offered, each level not offered with the cheaper level
// that covers it (its saving and price), each level not reached: below an offered level, as a band no
// combination falls in, that level saving more; else as a level none reaches. A project without a set
// says so.
TEST(FrasesPlan, DicenLoQueElPlanTiene) {
  ASSERT_TRUE(preparado);
  using externos::plan::Estado;
  using externos::plan::NivelPlan;
  const NivelPlan ofrecido2{Estado::Ofrecido, 56.3, 7140.0, std::nullopt, "Nivel 2", {}};
  const NivelPlan ofrecido3{Estado::Ofrecido, 60.6, 16227.0, std::nullopt, "Nivel 3", {}};
  const NivelPlan cubierto1{Estado::NoOfrecido, 35.5, 23159.81, 2, "", {}};
  const NivelPlan sinAlcanzar{};
  const NivelPlan solo2{Estado::Ofrecido, 54.8, 9800.0, std::nullopt, "Nivel 2", {}};
  const NivelPlan cubierto2{Estado::NoOfrecido, 50.1, 17000.0, 3, "", {}};
  struct Caso {
    std::vector<double> niveles;  // the keys of the levels the report shows
    std::optional<externos::plan::Niveles> plan;
    std::vector<std::string> frases;
  } casos[] = {
      {{}, std::nullopt, {"El proyecto no tiene ningún conjunto de medidas que alcance uno de los niveles de mejora."}},
      {{30}, std::nullopt, {"Se ofrece un conjunto de medidas, el del Nivel 1."}},
      {{45, 60},
       externos::plan::Niveles{cubierto1, ofrecido2, ofrecido3},
       {"Se ofrecen 2 conjuntos de medidas, alternativos entre sí, los del Nivel 2 y Nivel 3; la propiedad elige el que prefiera.",
        "No se ofrece el Nivel 1 (su conjunto más barato: 35,5 %, 23.159,81 €): el Nivel 2 ahorra más y no cuesta más (56,3 %, 7.140,00 €)."}},
      {{45},
       externos::plan::Niveles{cubierto1, ofrecido2, sinAlcanzar},
       {"Se ofrece un conjunto de medidas, el del Nivel 2.",
        "No se ofrece el Nivel 1 (su conjunto más barato: 35,5 %, 23.159,81 €): el Nivel 2 ahorra más y no cuesta más (56,3 %, 7.140,00 €).",
        "Ninguna combinación de las medidas alcanza el Nivel 3."}},
      {{45},
       externos::plan::Niveles{sinAlcanzar, solo2, sinAlcanzar},
       {"Se ofrece un conjunto de medidas, el del Nivel 2.",
        "Ninguna combinación de las medidas cae en la banda del Nivel 1 (30–45 %): el Nivel 2 ahorra más (54,8 %).",
        "Ninguna combinación de las medidas alcanza el Nivel 3."}},
      {{60},
       externos::plan::Niveles{sinAlcanzar, cubierto2, ofrecido3},
       {"Se ofrece un conjunto de medidas, el del Nivel 3.",
        "Ninguna combinación de las medidas cae en la banda del Nivel 1 (30–45 %): el Nivel 3 ahorra más (60,6 %).",
        "No se ofrece el Nivel 2 (su conjunto más barato: 50,1 %, 17.000,00 €): el Nivel 3 ahorra más y no cuesta más (60,6 %, 16.227,00 €)."}},
      {{60},
       externos::plan::Niveles{sinAlcanzar, sinAlcanzar, ofrecido3},
       {"Se ofrece un conjunto de medidas, el del Nivel 3.",
        "Ninguna combinación de las medidas cae en la banda del Nivel 1 (30–45 %): el Nivel 3 ahorra más (60,6 %).",
        "Ninguna combinación de las medidas cae en la banda del Nivel 2 (45–60 %): el Nivel 3 ahorra más (60,6 %)."}},
      {{},
       externos::plan::Niveles{sinAlcanzar, sinAlcanzar, sinAlcanzar},
       {"No se ofrece ningún conjunto de medidas.", "Ninguna combinación de las medidas alcanza el Nivel 1.",
        "Ninguna combinación de las medidas alcanza el Nivel 2.", "Ninguna combinación de las medidas alcanza el Nivel 3."}},
  };
  for (const auto& c : casos) {
    Datos d;
    for (const double k : c.niveles) d.diccEscenarios[k];
    d.planNiveles = c.plan;
    EXPECT_EQ(frasesPlan(d), c.frases);
  }
}

// The total is the sum of the costs as shown, to the cent.
TEST_F(Secciones, MedidasDelNivelConTotalDeLoMostrado) {
  auto a = medida("Ventanas <&> cocina"), b = medida("Caldera");
  a.presupuestoMedida = 1000.004;
  b.presupuestoMedida = 2000.004;
  a.tipo = "Huecos";
  a.tipoIntervencion = "Sustitución";
  const auto s = informe->tablaDescripcionDeLasMedidasTipoIntervencion({a, b}, 45, 12.34);
  EXPECT_EQ(tipos(s), "0.25 T 0.15 P 0.25");
  const auto t = tabla(s);
  EXPECT_EQ(anchosCm(t), (std::vector<double>{1, 8, 2.8, 3.3, 2.9}));
  // The total names its level.
  EXPECT_EQ(fila(t, 0), (std::vector<std::string>{"·", "·", "Tipo de intervención", "·", "Coste aproximado"}));
  EXPECT_EQ(fila(t, 1), (std::vector<std::string>{"1", "Ventanas <&> cocina", "Huecos", "Sustitución", "1.000,00 €"}));
  EXPECT_EQ(fila(t, 2)[4], "2.000,00 €");
  EXPECT_EQ(fila(t, 3), (std::vector<std::string>{"Total Nivel 2", "·", "·", "·", "3.000,00 €"}));
  EXPECT_EQ(fila(t, 4), (std::vector<std::string>{"Retorno simple de la inversión (años)", "·", "·", "·", "12,3"}));
  // Which payback it is: the host's, net of the maintenance.
  const auto* nota = dynamic_cast<const Parrafo*>(s[3].get());
  ASSERT_TRUE(nota);
  EXPECT_EQ(comoSeLee(nota->texto()), "Retorno simple: el coste del nivel entre su ahorro anual, el de su energía a los precios del "
                         "proyecto menos el mantenimiento de sus medidas, sin actualizar, como lo calcula el análisis "
                         "económico del proyecto.");
  const auto vacia = tabla(informe->tablaDescripcionDeLasMedidasTipoIntervencion({}, 30));
  ASSERT_EQ(vacia->numeroFilas(), 3u);
  EXPECT_EQ(fila(vacia, 1)[4], "0,00 €");
  EXPECT_EQ(fila(vacia, 2)[4], "-");  // no saving, no payback
}

// The plan's introduction is followed by the chart of the search when the data carry its points, and
// by nothing without them: the report reaches for no search of its own.
TEST_F(Secciones, LaGraficaDeLosConjuntosSaleDeLosDatos) {
  const auto graficas = [] {
    int n = 0;
    for (const auto& f : informe->generaInforme()) n += f->descripcion() == "Imagen gráfica de los conjuntos";
    return n;
  };
  EXPECT_EQ(graficas(), 0);
  using externos::escenarios::Punto;
  datos.graficaConjuntos = externos::escenarios::PuntosConjuntos{
      {{500.0, 10.0}, {1000.0, 31.0}, {3000.0, 50.0}}, {Punto{1000.0, 31.0}, Punto{3000.0, 50.0}, std::nullopt}};
  const int conPuntos = graficas();
  datos.graficaConjuntos.reset();
  EXPECT_EQ(conPuntos, 1);
}

TEST_F(Secciones, PresupuestoConLaPrimeraMedidaDeCadaConjunto) {
  namespace precios = complemento::precios;
  // A measure of a level's set says which level it is priced for; one of no level's set does not.
  Datos conNivel = datos;
  conNivel.diccConjuntosPorSeparado[0].nivel = 45.0;
  GeneraInforme g(conNivel, muestra->opciones);
  const auto s = g.presupuestoEstimado();
  EXPECT_EQ(tipos(s), "P 0.25 P 0.25 0.25 T 0.15 P 0.25 0.25");
  EXPECT_EQ(dynamic_cast<const Parrafo&>(*s[0]).texto(), "iii. Presupuesto estimado de las medidas");
  EXPECT_NE(dynamic_cast<const Parrafo&>(*s[7]).texto().find("Rango de coste: de la menor a la mayor"), std::string::npos);
  const auto t = tabla(s);
  EXPECT_EQ(anchosCm(t), (std::vector<double>{0.6, 6.2, 5.0, 2.5, 3.3}));
  ASSERT_EQ(t->numeroFilas(), 1u + datos.diccConjuntosPorSeparado.size());
  const auto& m = datos.diccConjuntosPorSeparado[1].medida;
  // Data without price lines nor the unit of its quantity (older data): "-".
  EXPECT_EQ(fila(t, 2), (std::vector<std::string>{"2", m.nombre, "-", externos::formateaNumero(m.presupuestoMedida, 2) + " €",
                                                  m.rangoCoste}));
  EXPECT_EQ(fila(t, 1)[1], "Nivel 2: " + conNivel.diccConjuntosPorSeparado[0].medida.nombre);
  EXPECT_EQ(fila(t, 0)[2], "Precio unitario × cantidad");
  // No measures: a sentence says so, without the lead-in to a table.
  Datos sinMedidas = datos;
  sinMedidas.diccConjuntosPorSeparado.clear();
  const auto vacio = GeneraInforme(sinMedidas, muestra->opciones).presupuestoEstimado();
  EXPECT_EQ(tipos(vacio), "P 0.25 P 0.25");
  EXPECT_EQ(dynamic_cast<const Parrafo&>(*vacio[2]).texto(), "El proyecto no tiene medidas de mejora que presupuestar.");

  // The terms of each line multiply out to its amount: the unit prices' lines when they make it; the
  // host's investment over the measure's area, its unit price to as many decimals as that takes, or
  // alone on a measure counted in dwellings (in an office too, whatever their number), with the unit
  // prices' estimate apart and named.
  const auto lineas = [](double precio, double cantidad) {
    return std::vector<precios::Partida>{precios::partida(precios::Unidad::MetroCuadrado, precio, cantidad)};
  };
  struct Caso {
    double presupuesto, superficie;
    std::optional<precios::Unidad> unidad;
    std::vector<precios::Partida> partidas;
    std::vector<std::string> celda;  // the terms, then the estimate apart
  } casos[] = {
      // 14 040.018 + 627.915 = 14 667.933
      {14667.93, 95.4, precios::Unidad::MetroCuadrado,
       {precios::partida(precios::Unidad::MetroCuadrado, 147.17, 95.4), precios::partida(precios::Unidad::Metro, 30.63, 20.5)},
       {"147,17 €/m² × 95,40 m² + 30,63 €/m × 20,50 m"}},
      {9800.0, 151.79, precios::Unidad::MetroCuadrado, lineas(153.17, 151.79),
       {"64,5629 €/m² × 151,79 m²", "Estimación por precios unitarios: 153,17 €/m² × 151,79 m² = 23.249,67 €"}},
      {6200.0, 7.96, precios::Unidad::MetroCuadrado, {}, {"778,894 €/m² × 7,96 m²"}},
      {3000.0, 1, precios::Unidad::Vivienda, {}, {"3.000,00 €"}},
      {30000.0, 8, precios::Unidad::Vivienda, {}, {"30.000,00 €"}},
      {7139.99, 1, precios::Unidad::Vivienda,
       {precios::partida(precios::Unidad::MetroCuadrado, 29.75, 120), precios::partida(precios::Unidad::Vivienda, 3570, 1)},
       {"7.139,99 €", "Estimación por precios unitarios: 29,75 €/m² × 120,00 m² + 3.570,00 €/vivienda × 1 = 7.140,00 €"}},
      {3000.0, 0, precios::Unidad::MetroCuadrado, lineas(10, 3), {"-", "Estimación por precios unitarios: 10,00 €/m² × 3,00 m² = 30,00 €"}},
      {1000.0, 20, std::nullopt, {}, {"-"}},
  };
  for (const auto& c : casos) {
    auto r = medida("M");
    r.presupuestoMedida = c.presupuesto;
    r.superficie = c.superficie;
    r.unidadSuperficie = c.unidad;
    r.partidas = c.partidas;
    const auto celda = tabla(informe->tablaPresupuestoEstimadoDeLasMedidas({{"", r, std::nullopt}}))->fila(1)[2];
    std::vector<std::string> textos;
    for (const auto& p : std::get<maquetacion::Story>(celda.valor)) textos.push_back(comoSeLee(dynamic_cast<const Parrafo&>(*p).texto()));
    EXPECT_EQ(textos, c.celda) << c.presupuesto;
  }
}

TEST_F(Secciones, AnalisisTecnicoAntesYDespues) {
  MapaOrdenado<ElementoCerramiento> base, nivel;
  base.poner("Solo antes", {"Fachada", 1.0});
  base.poner("Muro", {"Fachada", 1.5});
  nivel.poner("Muro", {"Fachada", 0.3});
  nivel.poner("Nuevo <&>", {"Cubierta", 0.2});
  nivel.poner("Raro", {"Otra cosa", 0.5});
  const auto s = informe->cerramientosAnalisisTecnico(
      {.texto = "NIVEL 1: ", .datos = nivel, .datosEdificioOriginal = base, .titulo = "frase"});
  EXPECT_EQ(tipos(s), "P 0.50 P 0.75 P T");
  EXPECT_EQ(dynamic_cast<const Parrafo&>(*s[0]).texto(), "NIVEL 1: análisis técnico");
  const auto t = tabla(s);
  EXPECT_EQ(t->estilo(), aspectoDocumento::tablaCerramientosAnalisisTecnico);
  ASSERT_EQ(t->numeroFilas(), 6u);
  EXPECT_EQ(fila(t, 0), (std::vector<std::string>{"·", "·", "·", "·"}));
  EXPECT_EQ(fila(t, 2), (std::vector<std::string>{"·", "·", "[W/(m²·K)]", "[W/(m²·K)]"}));
  EXPECT_EQ(fila(t, 3), (std::vector<std::string>{"Muro", "Fachada", "1,500", "0,300"}));
  EXPECT_EQ(fila(t, 4), (std::vector<std::string>{"Nuevo <&>", "Cubierta", "·", "0,200"}));
  EXPECT_EQ(fila(t, 5)[1], "Otra cosa");

  MapaOrdenado<ElementoHueco> hb, hn;
  hb.poner("V", {"Muro", 3.0});
  hb.poner("W", {"Muro", 2.0});
  hn.poner("V", {"Muro", 3.0});
  hn.poner("W", {"Muro", 1.4});
  const auto h = informe->huecosAnalisisTecnico(hn, hb);
  EXPECT_EQ(tipos(h), "0.75 P T");
  EXPECT_EQ(fila(tabla(h), 1)[1], "Cerramiento asociado");
  EXPECT_EQ(fila(tabla(h), 3), (std::vector<std::string>{"V", "Muro", "3,000", "3,000"}));

  MapaOrdenado<ElementoPuenteTermico> pb, pn;
  pb.poner("Pilar", {"Muro", 0.9, 8});
  pn.poner("Pilar", {"Muro", 0.5, 8});
  pn.poner("Contorno", {"Muro", 0.1, 2});
  const auto p = informe->puentesTermicosAnalisisTecnico(pn, pb);
  EXPECT_EQ(tipos(p), "0.75 P T");
  const auto tp = tabla(p);
  EXPECT_EQ(anchosCm(tp), (std::vector<double>{5.3, 2.5, 2.5, 2.5, 2.5, 2.5}));
  EXPECT_EQ(fila(tp, 0).size(), 6u);
  EXPECT_EQ(fila(tp, 1)[2], "ψ antes de la actuación [W/(m·K)]");  // linear transmittance
  EXPECT_EQ(fila(tp, 1)[4], "ψ prevista después de la actuación [W/(m·K)]");
  EXPECT_EQ(fila(tp, 2), (std::vector<std::string>{"Pilar", "Muro", "0,900", "8,000", "0,500", "8,000"}));
  EXPECT_EQ(fila(tp, 3), (std::vector<std::string>{"Contorno", "Muro", "·", "·", "0,100", "2,000"}));
}

// A table the level does not change is not repeated: a sentence stands for it. Unchanged means the
// same elements showing the same figures before and after; an empty listing keeps its (empty) table.
TEST_F(Secciones, TablaQueElNivelNoCambiaNoSeRepite) {
  using PT = ElementoPuenteTermico;
  const MapaOrdenado<PT> vacio;
  MapaOrdenado<PT> base;
  base.poner("Pilar", {"Muro", 0.9, 8});
  base.poner("Contorno", {"Muro", 0.1, 2});
  struct Caso {
    const char* que;
    std::vector<std::pair<std::string, PT>> nivel;
    bool sinCambios;
  } casos[] = {
      {"iguales", {{"Pilar", {"Muro", 0.9, 8}}, {"Contorno", {"Muro", 0.1, 2}}}, true},
      {"en otro orden", {{"Contorno", {"Muro", 0.1, 2}}, {"Pilar", {"Muro", 0.9, 8}}}, true},
      {"por debajo de lo que se muestra", {{"Pilar", {"Muro", 0.9001, 8}}, {"Contorno", {"Muro", 0.1, 2.0004}}}, true},
      {"otra ψ", {{"Pilar", {"Muro", 0.5, 8}}, {"Contorno", {"Muro", 0.1, 2}}}, false},
      {"otra longitud", {{"Pilar", {"Muro", 0.9, 7}}, {"Contorno", {"Muro", 0.1, 2}}}, false},
      {"uno de menos", {{"Pilar", {"Muro", 0.9, 8}}}, false},
      {"uno nuevo", {{"Pilar", {"Muro", 0.9, 8}}, {"Nuevo", {"Muro", 0.1, 2}}}, false},
  };
  for (const auto& c : casos) {
    MapaOrdenado<PT> nivel;
    for (const auto& [k, e] : c.nivel) nivel.poner(k, e);
    const auto s = informe->puentesTermicosAnalisisTecnico(nivel, base);
    EXPECT_EQ(tipos(s), c.sinCambios ? "0.75 P P" : "0.75 P T") << c.que;
    if (c.sinCambios) {
      EXPECT_EQ(dynamic_cast<const Parrafo&>(*s.back()).texto(), "Sin cambios respecto al edificio actual.");
    }
  }
  EXPECT_EQ(tipos(informe->puentesTermicosAnalisisTecnico(vacio, vacio)), "0.75 P T");
  MapaOrdenado<ElementoCerramiento> muros;
  muros.poner("Muro", {"Fachada", 1.5});
  EXPECT_EQ(tipos(informe->cerramientosAnalisisTecnico({.texto = "NIVEL 1: ", .datos = muros, .datosEdificioOriginal = muros, .titulo = ""})),
            "P 0.50 P 0.75 P P");
  MapaOrdenado<ElementoHueco> ventanas;
  ventanas.poner("V", {"Muro", 3.0});
  EXPECT_EQ(tipos(informe->huecosAnalisisTecnico(ventanas, ventanas)), "0.75 P P");
}

}  // namespace

namespace {

// Every table of the report, nested ones included, as the reader sees it.
void tablasDe(const maquetacion::Story& s, std::vector<std::shared_ptr<const Tabla>>& r) {
  for (const auto& f : s) {
    const auto t = std::dynamic_pointer_cast<const Tabla>(f);
    if (!t) continue;
    r.push_back(t);
    for (size_t i = 0; i < t->numeroFilas(); ++i)
      for (const auto& c : t->fila(i))
        if (const auto* items = std::get_if<maquetacion::Story>(&c.valor)) tablasDe(*items, r);
  }
}

// A figure of a cell in the Spanish style: its number, the unit written after it ("" for none) and
// its decimals; none for a text that is no figure.
struct Cifra {
  std::string unidad;
  size_t decimales;
};
std::optional<Cifra> cifraDe(const std::string& t) {
  static const std::regex numero(R"(^-?\d{1,3}(\.\d{3})*(,(\d+))?( %| €)?$)");
  std::smatch m;
  if (!std::regex_match(t, m, numero)) return std::nullopt;
  return Cifra{m[4].str(), m[3].str().size()};
}
bool nombraUnidad(const std::string& t) {
  static const std::regex unidad(R"([(\[][^)\]]*[A-Za-zñ²][^)\]]*[)\]])");
  return std::regex_search(t, unidad);
}

// Every numeric column of every table of the report (the row numbers and names of its first column
// aside) names its unit, in its header or in its figures ("%", "€"), or the row's label does; and
// within a column every figure of one unit has the same decimals.
TEST_F(Secciones, CadaColumnaNumericaConSuUnidadYUnaPrecision) {
  const Datos completo = pruebasInforme::datosPrueba("informeCompleto.json");
  GeneraInforme g(completo, muestra->opciones);
  std::vector<std::shared_ptr<const Tabla>> tablas;
  tablasDe(g.generaInforme(), tablas);
  int columnas = 0;
  for (const auto& t : tablas) {
    const size_t n = t->numeroFilas();
    if (n == 0 || t->fila(0).size() < 4) continue;  // label–value tables (identification, plan levels): data, not columns
    std::vector<std::vector<std::string>> filas;
    for (size_t r = 0; r < n; ++r) filas.push_back(fila(t, r));
    // The header: the rows above the first that holds a figure.
    size_t cabecera = 0;
    const auto conCifra = [&](size_t r) {
      for (size_t c = 1; c < filas[r].size(); ++c)
        if (cifraDe(filas[r][c])) return true;
      return false;
    };
    while (cabecera < n && !conCifra(cabecera)) ++cabecera;
    if (cabecera == n) continue;
    for (size_t c = 1; c < filas[0].size(); ++c) {
      bool unidadEnCabecera = false;
      for (size_t r = 0; r < cabecera; ++r) {
        // A cell of the column, or a title that stands alone across the row.
        std::vector<std::string> llenas;
        for (const auto& x : filas[r])
          if (x != "·" && !x.empty()) llenas.push_back(x);
        unidadEnCabecera = unidadEnCabecera || nombraUnidad(filas[r][c]) || (llenas.size() == 1 && nombraUnidad(llenas[0]));
      }
      std::map<std::string, std::set<size_t>> decimales;  // by unit
      for (size_t r = cabecera; r < n; ++r) {
        const auto cifra = cifraDe(filas[r][c]);
        if (!cifra) continue;
        const bool conUnidad = !cifra->unidad.empty() || unidadEnCabecera || nombraUnidad(filas[r][0]);
        EXPECT_TRUE(conUnidad) << t->descripcion() << ", fila " << r << ", columna " << c << ": " << filas[r][c] << " sin unidad";
        decimales[cifra->unidad].insert(cifra->decimales);
      }
      for (const auto& [unidad, d] : decimales)
        EXPECT_EQ(d.size(), 1u) << t->descripcion() << ", columna " << c << " (" << unidad << "): "
                                << testing::PrintToString(d) << " decimales";
      columnas += !decimales.empty();
    }
  }
  EXPECT_GE(columnas, 30);  // the sections' columns were found
}

// One notation for every unit the report's tables name, in their headers and their rows' labels:
// products with "·" and a divisor of more than one factor in brackets, "m²" never "m2" — so a U-value
// is written as a ψ is (CO₂'s subscript reads as "CO2").
TEST_F(Secciones, CadaUnidadEnUnaSolaNotacion) {
  const Datos completo = pruebasInforme::datosPrueba("informeCompleto.json");
  GeneraInforme g(completo, muestra->opciones);
  std::vector<std::shared_ptr<const Tabla>> tablas;
  tablasDe(g.generaInforme(), tablas);
  const std::set<std::string> admitidas = {"W/(m²·K)", "W/(m·K)", "m", "m²", "kWh/m²·año", "kWh/año",
                                           "kg CO2/m²·año", "kg CO2/año", "%", "€", "años"};
  // What stands in brackets, nested ones included; words (a word of five letters or more) and
  // numbers in brackets are no unit.
  const auto entreCorchetes = [](const std::string& t) {
    std::vector<std::string> r;
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] != '(' && t[i] != '[') continue;
      int nivel = 0;
      size_t j = i;
      for (; j < t.size(); ++j) {
        nivel += t[j] == '(' || t[j] == '[';
        nivel -= t[j] == ')' || t[j] == ']';
        if (nivel == 0) break;
      }
      if (j == t.size()) break;
      r.push_back(t.substr(i + 1, j - i - 1));
      i = j;
    }
    return r;
  };
  const std::regex palabra(R"([A-Za-záéíóúñ]{5,})");
  std::set<std::string> vistas;
  for (const auto& t : tablas)
    for (size_t r = 0; r < t->numeroFilas(); ++r)
      for (const auto& celda : fila(t, r))
        for (std::string u : entreCorchetes(celda)) {
          u = std::regex_replace(u, std::regex(R"(^\s+|\s+$)"), "");
          if (std::regex_search(u, palabra) || !std::regex_search(u, std::regex("[A-Za-z%€]"))) continue;
          vistas.insert(u);
          EXPECT_TRUE(admitidas.count(u)) << t->descripcion() << ", fila " << r << ": «" << u << "» en «" << celda << "»";
        }
  EXPECT_TRUE(vistas.count("W/(m²·K)") && vistas.count("W/(m·K)")) << testing::PrintToString(vistas);
}

// No two texts of a page run into each other: with twelve measures rated alone, a row's number
// ("10", "11", "12") keeps to its own column beside the measure's name, and every cell to its own.
TEST_F(Secciones, NingunTextoSeMonteSobreOtro) {
  Datos doce = pruebasInforme::datosPrueba("informeCompleto.json");
  for (size_t i = 0; doce.diccConjuntosPorSeparado.size() < 12; ++i) doce.diccConjuntosPorSeparado.push_back(doce.diccConjuntosPorSeparado[i]);
  const GeneraInforme g(doce, muestra->opciones);
  std::map<int, std::vector<const maquetacion::RegistroMaquetacion::Linea*>> porPagina;
  for (const auto& l : g.registro().lineas)
    if (!l.texto.empty() && l.ancho > 0) porPagina[l.pagina].push_back(&l);
  const auto caja = [](const maquetacion::RegistroMaquetacion::Linea& l) {
    return std::array<double, 4>{l.x, l.x + l.ancho, l.y - 0.2 * l.tamano, l.y + 0.7 * l.tamano};
  };
  bool numerosVistos = false;
  for (const auto& [pagina, lineas] : porPagina)
    for (size_t i = 0; i < lineas.size(); ++i) {
      numerosVistos = numerosVistos || lineas[i]->texto == "12";
      const auto a = caja(*lineas[i]);
      for (size_t j = i + 1; j < lineas.size(); ++j) {
        const auto b = caja(*lineas[j]);
        const bool juntas = a[0] < b[1] - 0.5 && b[0] < a[1] - 0.5 && a[2] < b[3] - 0.5 && b[2] < a[3] - 0.5;
        EXPECT_FALSE(juntas) << "página " << pagina << ": «" << lineas[i]->texto << "» sobre «" << lineas[j]->texto << "»";
      }
    }
  EXPECT_TRUE(numerosVistos);
}

// Every row number of the report's tables (the leftmost text of its row, a whole number) sits on its
// row's baseline: a text of the row to its right shares it, as no padding under the number lifts it
// (within a point: cells of other faces centred in their row differ by less).
TEST_F(Secciones, LosNumerosDeFilaVanEnLaLineaDeSuFila) {
  Datos doce = pruebasInforme::datosPrueba("informeCompleto.json");
  for (size_t i = 0; doce.diccConjuntosPorSeparado.size() < 12; ++i) doce.diccConjuntosPorSeparado.push_back(doce.diccConjuntosPorSeparado[i]);
  const GeneraInforme g(doce, muestra->opciones);
  const auto& r = g.registro();
  const std::regex numero(R"(\d{1,2})");
  int numeros = 0;
  for (const auto& f : r.filas) {
    std::vector<const maquetacion::RegistroMaquetacion::Linea*> enFila;
    for (const auto& l : r.lineas)
      if (l.pagina == f.pagina && !l.texto.empty() && l.y > f.y && l.y < f.y + f.alto) enFila.push_back(&l);
    if (enFila.size() < 2) continue;
    const auto* primera = *std::min_element(enFila.begin(), enFila.end(), [](auto* a, auto* b) { return a->x < b->x; });
    if (!std::regex_match(primera->texto, numero)) continue;
    ++numeros;
    const bool alineado = std::any_of(enFila.begin(), enFila.end(), [&](auto* l) {
      return l != primera && l->x > primera->x + primera->ancho && std::fabs(l->y - primera->y) < 1.0;
    });
    std::string otras;
    for (auto* l : enFila) otras += " «" + l->texto + "» " + std::to_string(l->y) + " (" + std::to_string(l->tamano) + ")";
    EXPECT_TRUE(alineado) << "página " << f.pagina << ": «" << primera->texto << "» fuera de la línea de su fila:" << otras;
  }
  EXPECT_GE(numeros, 36) << "the numbered rows of the appraisal, expected-effects, level and budget tables";
}

// Every section in the assembly's order, read back from the PDF of a full fixture: three levels (one
// with renewable energy), fourteen measures rated alone, forty elements and thirty bridges in a level.
TEST_F(Secciones, ElInformeCompletoTieneCadaSeccionEnSuOrden) {
  const Datos completo = pruebasInforme::datosPrueba("informeCompleto.json");
  const GeneraInforme g(completo, muestra->opciones);
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "-layout", g.filename);
  size_t desde = 0;
  const auto enOrden = [&](const std::string& t) {
    const size_t en = texto.find(t, desde);
    ASSERT_NE(en, std::string::npos) << t << " after: " << texto.substr(desde, 400);
    desde = en + t.size();
  };
  for (const char* t : {"II.1 Potencial de mejora", "FECHA: 5 de marzo de 2024", "Calificaciones energéticas del edificio antes",
                        "ii. Valoración y evaluación del potencial de mejora", "Edificio antes de la",
                        "Ventanas <&>", "-5,2 %", "Solar térmica", "Control y",  // its name wraps in the narrow column
                        "Se estima el siguiente rango de costes", "1.000,00 €", "Control y regulación",
                        "Rango de coste: de la menor",
                        "II.2 Plan de Actuaciones", "superior al 60 %"})
    enOrden(t);
  // The levels in ascending key order, each with its sections in order.
  for (const char* nivel : {"NIVEL 1:", "NIVEL 2:", "NIVEL 3:"}) {
    const std::string n = nivel;  // blanks collapse: one after the colon
    enOrden(n + " Descripción de las medidas");
    enOrden("Tipo de intervención");
    enOrden("Total");
    enOrden(n + " Efectos previstos de las medidas");
    enOrden("Resultado Previsto");
    enOrden("Lográndose las siguientes calificaciones energéticas previstas:");
    if (n == "NIVEL 2:") {
      enOrden(n + " uso de energías renovables");
      enOrden("Paneles fotovoltaicos");
      enOrden("TOTAL");
    }
    enOrden(n + " reducción del Consumo de Energía Final");
    enOrden("Agua Caliente");
    enOrden("Refrigeración");
    enOrden("Calefacción");
    enOrden("TOTAL");
    enOrden(n + " análisis técnico");
    enOrden("Cerramientos");
    enOrden("Huecos");
    enOrden("Puentes térmicos");
  }
  for (size_t i = 0; i + 1 < texto.size(); ++i) ASSERT_NE(texto.substr(i, 2), "&#") << "unresolved reference";
  EXPECT_NE(texto.find("Fachadas <&> cubierta, ñandú"), std::string::npos);
  EXPECT_NE(texto.find("ψ antes"), std::string::npos);  // linear transmittance

  // The long tables split over pages with their headers again: the header of the opaque-element and
  // window tables at least once per level.
  size_t cabeceras = 0;
  for (size_t i = texto.find("Transmitancia prevista"); i != std::string::npos;
       i = texto.find("Transmitancia prevista", i + 1))
    ++cabeceras;
  EXPECT_GE(cabeceras, 2u * 3u);
  const int paginas = pruebasMaquetacion::paginas(g.filename);
  for (int p = 1; p <= paginas; ++p)
    EXPECT_NE(pruebasMaquetacion::ejecutar("pdftotext", "-f " + std::to_string(p) + " -l " + std::to_string(p), g.filename)
                  .find("Nombre edificio:"),
              std::string::npos)
        << p;
  std::istringstream fuentes(pruebasMaquetacion::ejecutar("pdffonts", "", g.filename));
  std::string linea;
  std::getline(fuentes, linea);
  std::getline(fuentes, linea);
  while (std::getline(fuentes, linea)) EXPECT_NE(linea.find(" yes "), std::string::npos) << linea;
  for (const auto& e : g.registro().elementos) EXPECT_GE(e.y, pieArriba - 1e-6) << e.descripcion;
}

}  // namespace
