#include "informe/maquetacion/Tabla.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ayudaMaquetacion.h"
#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Parrafo.h"

using namespace maquetacion;
namespace fs = std::filesystem;

namespace {

const Color rojo{1, 0, 0}, verde{0, 1, 0}, azul{0, 0, 1}, negro{0, 0, 0};

class Tablas : public testing::Test {
protected:
  void SetUp() override { pruebasMaquetacion::registrarFuentesPrueba(); }
  fs::path pdf = pruebasMaquetacion::carpetaTemporal() / "t.pdf";
};

TEST_F(Tablas, FondosLineasSpansYRangosNegativosOCortados) {
  std::vector<std::vector<ContenidoCelda>> filas(3, std::vector<ContenidoCelda>(3, ""));
  EstiloTabla estilo{
      {"GRID", {0, 0}, {-1, -1}, {2.0, negro}},
      {"BACKGROUND", {0, 0}, {0, 0}, {rojo}},
      {"BACKGROUND", {-1, -1}, {-1, -1}, {azul}},
      {"BACKGROUND", {1, -2}, {5, -2}, {verde}},  // clipped to the last column
      {"LINEBELOW", {0, 0}, {-1, 0}, {4.0, negro}},
      {"SPAN", {0, 2}, {1, 2}, {}},
  };
  Documento doc(pdf);
  doc.rightMargin = A4.ancho - 72 - 300;  // the table fills the frame, on whole points
  doc.build({std::make_shared<Tabla>(filas, std::vector<std::optional<double>>(3, 100.0),
                                     std::vector<std::optional<double>>(3, 50.0), estilo)});
  const auto& t = doc.registro().elementos.at(0);
  EXPECT_NEAR(t.ancho, 300, 1e-9);
  EXPECT_NEAR(t.alto, 150, 1e-9);
  const int x0 = static_cast<int>(t.x + 0.5), y0 = static_cast<int>(A4.alto - (t.y + t.alto) + 0.5);
  auto centro = [&](int c, int r) { return pruebasMaquetacion::pixel(pdf, 1, x0 + 100 * c + 50, y0 + 50 * r + 25); };
  auto esColor = [](pruebasMaquetacion::Rgb p, int r, int g, int b) {
    return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
  };
  EXPECT_TRUE(esColor(centro(0, 0), 255, 0, 0));
  EXPECT_TRUE(esColor(centro(2, 2), 0, 0, 255));
  EXPECT_TRUE(esColor(centro(1, 1), 0, 255, 0));
  EXPECT_TRUE(esColor(centro(2, 1), 0, 255, 0));
  EXPECT_TRUE(esColor(centro(0, 1), 255, 255, 255));
  // The heavy rule under row 0, and the grid's line between columns 0 and 1 that the span hides.
  EXPECT_TRUE(esColor(pruebasMaquetacion::pixel(pdf, 1, x0 + 150, y0 + 50), 0, 0, 0));
  EXPECT_TRUE(esColor(pruebasMaquetacion::pixel(pdf, 1, x0 + 100, y0 + 75), 0, 0, 0));
  EXPECT_TRUE(esColor(pruebasMaquetacion::pixel(pdf, 1, x0 + 100, y0 + 125), 255, 255, 255));
}

TEST_F(Tablas, AlineacionesDeTextoYFuente) {
  std::vector<std::vector<ContenidoCelda>> filas{{"izq", "centro", "dcha"}};
  EstiloTabla estilo{{"FONT", {0, 0}, {-1, -1}, {std::string("Mono"), 12.0}},
                     {"ALIGN", {1, 0}, {1, 0}, {std::string("CENTER")}},
                     {"HALIGN", {2, 0}, {2, 0}, {std::string("RIGHT")}},
                     {"LEFTPADDING", {0, 0}, {0, 0}, {20.0}}};
  Documento doc(pdf);
  doc.build({std::make_shared<Tabla>(filas, std::vector<std::optional<double>>(3, 150.0),
                                     std::vector<std::optional<double>>{}, estilo)});
  const auto& reg = doc.registro();
  const double x0 = reg.elementos.at(0).x;
  ASSERT_EQ(reg.lineas.size(), 3u);
  EXPECT_NEAR(reg.lineas[0].x, x0 + 20, 0.01);
  EXPECT_NEAR(reg.lineas[1].x + reg.lineas[1].ancho / 2, x0 + 225, 0.01);
  EXPECT_NEAR(reg.lineas[2].x + reg.lineas[2].ancho, x0 + 450 - 6, 0.01);
  EXPECT_EQ(reg.lineas[0].tamano, 12.0);
}

TEST_F(Tablas, AnchoAutomaticoYTablaAnidada) {
  ParagraphStyle e{.fontName = "Sans"};
  auto interior = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{
      {std::make_shared<Parrafo>("interior A", e)}, {std::make_shared<Parrafo>("interior B", e)}});
  auto exterior = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{
      {std::make_shared<Parrafo>("fuera", e), interior, "texto"}});
  Documento doc(pdf);
  doc.build({exterior});
  const auto anchos = exterior->anchosColumna();
  const double marco = A4.ancho - 144;
  // Two columns of flowables share what the plain-text column leaves.
  EXPECT_NEAR(anchos[0], anchos[1], 1e-9);
  EXPECT_NEAR(anchos[0] + anchos[1] + anchos[2], marco, 1e-6);
  EXPECT_NEAR(interior->anchosColumna()[0], anchos[1] - 12, 1e-9);
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "-layout", pdf);
  EXPECT_NE(texto.find("interior A"), std::string::npos);
  EXPECT_NE(texto.find("interior B"), std::string::npos);
  EXPECT_LT(texto.find("interior A"), texto.find("interior B"));
  // Outer row, then the nested rows inside it.
  const auto& filas = doc.registro().filas;
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_GE(filas[0].alto, filas[1].alto + filas[2].alto);
}

TEST_F(Tablas, CientoCincuentaFilasConCabeceraRepetida) {
  std::vector<std::vector<ContenidoCelda>> filas{{"CABECERA UNO", "x"}, {"CABECERA DOS", "y"}};
  for (int i = 0; i < 150; ++i) filas.push_back({"fila " + std::to_string(i) + " fin", std::to_string(i * 3)});
  EstiloTabla estilo{{"FONT", {0, 0}, {-1, -1}, {std::string("Sans"), 10.0}}};
  Documento doc(pdf);
  doc.build({std::make_shared<Tabla>(filas, std::vector<std::optional<double>>{200.0, 100.0},
                                     std::vector<std::optional<double>>(152, 15.0), estilo, 2)});
  EXPECT_EQ(doc.registro().paginas, 4);
  EXPECT_EQ(pruebasMaquetacion::paginas(pdf), 4);
  for (int pagina = 1; pagina <= 4; ++pagina) {
    const std::string texto = pruebasMaquetacion::ejecutar(
        "pdftotext", "-f " + std::to_string(pagina) + " -l " + std::to_string(pagina), pdf);
    EXPECT_LT(texto.find("CABECERA UNO"), texto.find("CABECERA DOS")) << pagina;
    EXPECT_LT(texto.find("CABECERA DOS"), texto.find("fila ")) << pagina;
  }
  const std::string todo = pruebasMaquetacion::ejecutar("pdftotext", "", pdf);
  size_t desde = 0;
  for (int i = 0; i < 150; ++i) {
    const std::string fila = "fila " + std::to_string(i) + " fin";
    const size_t en = todo.find(fila, desde);
    ASSERT_NE(en, std::string::npos) << fila;
    EXPECT_EQ(todo.find(fila, en + 1), std::string::npos) << fila;
    desde = en;
  }
  // The header rows head every page.
  for (const auto& f : doc.registro().filas)
    if (f.indice < 2) {
      EXPECT_NEAR(f.y + f.alto, A4.alto - 72 - 15.0 * f.indice, 1e-6);
    }
}

TEST_F(Tablas, NuncaSeParteDentroDeUnSpan) {
  std::vector<std::vector<ContenidoCelda>> filas(40, std::vector<ContenidoCelda>{"a", "b"});
  EstiloTabla estilo{{"SPAN", {0, 10}, {0, 30}, {}}};
  Tabla t(filas, {}, std::vector<std::optional<double>>(40, 20.0), estilo);
  t.wrap(400, 1000);
  auto partes = t.split(400, 20.0 * 25);  // the cut would fall inside rows 10-30
  ASSERT_EQ(partes.size(), 2u);
  EXPECT_EQ(dynamic_cast<Tabla&>(*partes[0]).filas().size(), 10u);
  EXPECT_EQ(dynamic_cast<Tabla&>(*partes[1]).filas().front(), 10);
}

// Header rows, repeated or only kept, always take a row with them; kept rows are not repeated.
TEST_F(Tablas, LaCabeceraNoSeQuedaSolaAlPartir) {
  struct Caso {
    int repeatRows, cabecera;
    double alto;                    // room for the first piece, rows of 20
    std::vector<int> primera, segunda;  // rows of the two pieces; none when it cannot split there
    int juntas = 1;                     // rows besides the header a piece holds at least
  } casos[] = {
      {0, 0, 65, {0, 1, 2}, {3, 4, 5, 6, 7, 8, 9}},
      {0, 3, 65, {}, {}},
      {0, 3, 85, {0, 1, 2, 3}, {4, 5, 6, 7, 8, 9}},
      {2, 0, 45, {}, {}},
      {2, 0, 65, {0, 1, 2}, {0, 1, 3, 4, 5, 6, 7, 8, 9}},
      {2, 3, 65, {}, {}},
      {1, 3, 85, {0, 1, 2, 3}, {0, 4, 5, 6, 7, 8, 9}},
      {0, 10, 195, {}, {}},
      // Neither the header nor the table's end with fewer rows than asked.
      {0, 0, 65, {0, 1, 2}, {3, 4, 5, 6, 7, 8, 9}, 3},
      {0, 0, 45, {}, {}, 3},
      {0, 3, 85, {}, {}, 2},
      {0, 3, 105, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, 2},
      {0, 0, 185, {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9}, 2},
      {2, 0, 65, {}, {}, 2},
      {2, 0, 85, {0, 1, 2, 3}, {0, 1, 4, 5, 6, 7, 8, 9}, 2},
      {0, 0, 195, {}, {}, 6},
  };
  // The same with the rows after the first two made on demand.
  for (const bool porPedido : {false, true})
  for (const auto& c : casos) {
    const int dadas = porPedido ? 2 : 10;
    Tabla t(std::vector<std::vector<ContenidoCelda>>(dadas, {"x"}), {}, std::vector<std::optional<double>>(10, 20.0), {},
            c.repeatRows, {10 - dadas, [](int) { return FilaCeldas{"x"}; }});
    t.mantenerCabecera(c.cabecera);
    t.filasJuntas(c.juntas);
    t.wrap(400, 1000);
    const auto partes = t.split(400, c.alto);
    const std::string caso = std::to_string(c.repeatRows) + "/" + std::to_string(c.cabecera) + "/" +
                             std::to_string(c.alto) + "/" + std::to_string(c.juntas) + (porPedido ? " por pedido" : "");
    if (c.primera.empty()) {
      EXPECT_TRUE(partes.empty()) << caso;
      continue;
    }
    ASSERT_EQ(partes.size(), 2u) << caso;
    EXPECT_EQ(dynamic_cast<Tabla&>(*partes[0]).filas(), c.primera) << caso;
    EXPECT_EQ(dynamic_cast<Tabla&>(*partes[1]).filas(), c.segunda) << caso;
    // A later piece is cut anywhere below its repeated rows.
    if (c.segunda.size() - c.repeatRows < 2u * c.juntas) continue;
    const auto resto = partes[1]->split(400, 20.0 * (c.repeatRows + c.juntas) + 5);
    ASSERT_EQ(resto.size(), 2u) << caso;
    EXPECT_EQ(dynamic_cast<Tabla&>(*resto[0]).filas().size(), static_cast<size_t>(c.repeatRows + c.juntas)) << caso;
  }
  Tabla t({{"a"}, {"b"}}, {}, {});
  EXPECT_THROW(t.mantenerCabecera(3), ErrorMaquetacion);
  EXPECT_THROW(t.mantenerCabecera(-1), ErrorMaquetacion);
  EXPECT_THROW(t.filasJuntas(0), ErrorMaquetacion);
}

// A cell item that counts the items of its kind made and alive.
class Contada : public Flowable {
public:
  static inline int hechas = 0, vivas = 0, maximo = 0;
  Contada() {
    ++hechas;
    maximo = std::max(maximo, ++vivas);
  }
  ~Contada() override { --vivas; }
  Tamano wrap(double ancho, double) override { return {ancho, 14.0}; }
  void draw(Lienzo&, double, double) override {}
  std::string descripcion() const override { return "Contada"; }
};

// A long table whose rows are made on demand lays out as the same table given whole: the same pages,
// rows and lines where they were; it makes each row once, and holds no more rows at a time however
// long it is.
TEST_F(Tablas, FilasPorPedidoComoLasDadasUnaVezCadaUnaYPocasALaVez) {
  const ParagraphStyle e{.fontName = "Sans"};
  const auto filaDeDatos = [&e](int i) {
    return FilaCeldas{std::make_shared<Parrafo>("fila " + std::to_string(i) + (i % 7 ? "" : " con un texto largo que ocupa dos líneas"), e),
                      std::to_string(i * 3), std::make_shared<Contada>()};
  };
  const EstiloTabla estilo{{"GRID", {0, 0}, {-1, -1}, {0.5, negro}},       {"BACKGROUND", {0, 0}, {-1, 1}, {verde}},
                           {"SPAN", {0, 0}, {1, 0}, {}},                    {"LINEBELOW", {0, -1}, {-1, -1}, {2.0, rojo}},
                           {"FONT", {1, 2}, {1, -1}, {std::string("Mono")}}, {"VALIGN", {0, 2}, {-1, -1}, {std::string("MIDDLE")}}};
  const std::vector<std::optional<double>> anchos{200.0, 100.0, 50.0};
  const auto cabecera = [&e] {
    return std::vector<FilaCeldas>{{std::make_shared<Parrafo>("CABECERA", e), "", "c"}, {"A", "B", "C"}};
  };
  struct Hecho {
    RegistroMaquetacion registro;
    int hechas, maximo;
  };
  const auto maquetar = [&](int n, bool porPedido) {
    Contada::hechas = Contada::maximo = 0;
    std::vector<FilaCeldas> filas = cabecera();
    if (!porPedido)
      for (int i = 0; i < n; ++i) filas.push_back(filaDeDatos(i));
    Documento doc(pdf);
    doc.build({std::make_shared<Parrafo>("Antes de la tabla", e),
               std::make_shared<Tabla>(std::move(filas), anchos, std::vector<std::optional<double>>{}, estilo, 2,
                                       porPedido ? FilasPorPedido{n, filaDeDatos} : FilasPorPedido{}),
               std::make_shared<Parrafo>("Después de la tabla", e)});
    return Hecho{doc.registro(), Contada::hechas, Contada::maximo};
  };

  const Hecho dadas = maquetar(300, false), hechas = maquetar(300, true);
  EXPECT_GT(hechas.registro.paginas, 5);
  EXPECT_EQ(hechas.registro.paginas, dadas.registro.paginas);
  ASSERT_EQ(hechas.registro.filas.size(), dadas.registro.filas.size());
  for (size_t i = 0; i < dadas.registro.filas.size(); ++i) {
    const auto &a = dadas.registro.filas[i], &b = hechas.registro.filas[i];
    EXPECT_TRUE(a.pagina == b.pagina && a.indice == b.indice && a.y == b.y && a.alto == b.alto) << i;
  }
  ASSERT_EQ(hechas.registro.lineas.size(), dadas.registro.lineas.size());
  for (size_t i = 0; i < dadas.registro.lineas.size(); ++i) {
    const auto &a = dadas.registro.lineas[i], &b = hechas.registro.lineas[i];
    EXPECT_TRUE(a.pagina == b.pagina && a.texto == b.texto && a.x == b.x && a.y == b.y) << i << " " << b.texto;
  }
  ASSERT_EQ(hechas.registro.elementos.size(), dadas.registro.elementos.size());
  for (size_t i = 0; i < dadas.registro.elementos.size(); ++i) {
    const auto &a = dadas.registro.elementos[i], &b = hechas.registro.elementos[i];
    EXPECT_TRUE(a.pagina == b.pagina && a.y == b.y && a.alto == b.alto) << i << " " << b.descripcion;
  }

  EXPECT_EQ(hechas.hechas, 300);
  const Hecho larga = maquetar(3000, true);
  EXPECT_EQ(larga.hechas, 3000);
  EXPECT_EQ(larga.maximo, hechas.maximo);
  EXPECT_LE(larga.maximo, 64);  // a page of rows
  EXPECT_EQ(dadas.maximo, 300);
}

// A long table lays out each distinct text of its cells once: paragraphs and plain texts that come
// back row after row cost nothing more, so doubling the rows lays out only the new texts.
TEST_F(Tablas, CadaTextoDistintoSeMaquetaUnaVez) {
  const ParagraphStyle e{.fontName = "Sans"};
  const char* tipos[] = {"Fachada", "Cubierta", "Suelo"};
  const char* valores[] = {"0,380", "1,250"};
  const auto maquetar = [&](int n) {
    Documento doc(pdf);
    doc.registrar = false;
    doc.build({std::make_shared<Tabla>(
        std::vector<FilaCeldas>{}, std::vector<std::optional<double>>{150.0, 100.0, 60.0}, std::vector<std::optional<double>>{},
        EstiloTabla{{"LINEABOVE", {0, 0}, {-1, -1}, {0.25, negro}}}, 0,
        FilasPorPedido{n, [&](int i) {
                         return FilaCeldas{std::make_shared<Parrafo>("elemento " + std::to_string(i), e),
                                           std::make_shared<Parrafo>(tipos[i % 3], e), valores[i % 2]};
                       }})});
    return doc.registro();
  };
  const auto corta = maquetar(400), larga = maquetar(800);
  EXPECT_GT(corta.paginas, 5);
  EXPECT_EQ(corta.textosFormados, 400 + 3 + 2);
  EXPECT_EQ(larga.textosFormados, 800 + 3 + 2);
}

// Paints the room it is given in one colour, straight on cairo.
class Tapa : public Flowable {
public:
  explicit Tapa(Color c) : color_(c) {}
  Tamano wrap(double ancho, double) override { return {ancho, 40.0}; }
  void draw(Lienzo& lienzo, double x, double y) override {
    cairo_t* cr = lienzo.cairo();
    cairo_set_source_rgb(cr, color_.red, color_.green, color_.blue);
    cairo_rectangle(cr, x - 200, lienzo.yCairo(y + 40), 400, 40);
    cairo_fill(cr);
  }
  std::string descripcion() const override { return "Tapa"; }

private:
  Color color_;
};

// The cells' text, shown a page of cells at a time, keeps its place among what else is drawn: an item
// drawn after it covers it, one drawn before lies under it; and it reads back as it was written,
// runs of other faces, colours, underlined and raised ones among it.
TEST_F(Tablas, TextoDeLasCeldasEnSuOrdenYLegible) {
  const ParagraphStyle rojoGrande{.fontName = "Sans", .fontSize = 30, .textColor = rojo};
  const auto bloque = [&] { return std::make_shared<Parrafo>("&#9608;&#9608;&#9608;", rojoGrande); };
  const ParagraphStyle e{.fontName = "Sans"};
  const std::vector<std::optional<double>> anchos{200.0, 200.0};
  Documento doc(pdf);
  doc.build({std::make_shared<Tabla>(std::vector<FilaCeldas>{{bloque(), std::make_shared<Tapa>(Color{1, 1, 1})}}, anchos),
             std::make_shared<Tabla>(std::vector<FilaCeldas>{{std::make_shared<Tapa>(azul), bloque()}}, anchos),
             std::make_shared<Tabla>(std::vector<FilaCeldas>{
                 {std::make_shared<Parrafo>("uno <b>dos</b> <font color=blue>tres</font>", e),
                  std::make_shared<Parrafo>("<u>cuatro</u> m<super>2</super> cinco", e)},
                 {"seis", std::make_shared<Parrafo>("siete", e)}}, anchos)});
  const auto& el = doc.registro().elementos;
  ASSERT_EQ(el.size(), 3u);
  // The first cell's block lies under the later white; the second's over the blue drawn before.
  const auto enBloque = [&](const RegistroMaquetacion::Elemento& t, int columna) {
    return pruebasMaquetacion::pixel(pdf, 1, static_cast<int>(t.x + 200 * columna + 30),
                                     static_cast<int>(A4.alto - (t.y + t.alto) + 20));
  };
  const auto tapado = enBloque(el[0], 0), encima = enBloque(el[1], 1);
  EXPECT_TRUE(tapado.r > 200 && tapado.g > 200 && tapado.b > 200) << tapado.r << " " << tapado.g << " " << tapado.b;
  EXPECT_TRUE(encima.r > 200 && encima.g < 60 && encima.b < 60) << encima.r << " " << encima.g << " " << encima.b;
  const std::string leido = pruebasMaquetacion::ejecutar("pdftotext", "-raw", pdf);
  for (const char* t : {"uno dos tres", "cuatro m", "cinco", "seis", "siete"})
    EXPECT_NE(leido.find(t), std::string::npos) << t << "\n" << leido;
}

// A made row is checked as it is made; a table that promises rows needs someone to make them.
TEST_F(Tablas, FilasPorPedidoMalHechas) {
  Tabla corta({{"a", "b"}}, {}, {}, {}, 0, {3, [](int i) { return i == 2 ? FilaCeldas{"c"} : FilaCeldas{"c", "d"}; }});
  EXPECT_EQ(corta.numeroFilas(), 4u);
  EXPECT_EQ(corta.fila(2).size(), 2u);
  try {
    Documento(pdf).build({std::make_shared<Tabla>(corta)});
    ADD_FAILURE();
  } catch (const ErrorMaquetacion& e) {
    EXPECT_NE(std::string(e.what()).find("fila 3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Tabla({{"a"}}, {}, {}, {}, 0, {2, nullptr}), ErrorMaquetacion);
  EXPECT_THROW(corta.fila(4), ErrorMaquetacion);
  // Without given rows the first made one tells the columns.
  Tabla soloHechas({}, {}, {}, {}, 0, {5, [](int i) { return FilaCeldas{std::to_string(i), "x", "y"}; }});
  EXPECT_EQ(soloHechas.fila(4).size(), 3u);
  EXPECT_EQ(soloHechas.wrap(400, 1000).alto, 5 * 18.0);
}

TEST_F(Tablas, EntradasNoValidasNombranLoQueFalla) {
  using Filas = std::vector<std::vector<ContenidoCelda>>;
  struct Caso {
    Filas filas;
    EstiloTabla estilo;
    const char* nombrado;
  } casos[] = {
      {Filas{{"a", "b"}, {"c"}}, {}, "fila 1"},
      {Filas{{"a"}}, {{"SHADOW", {0, 0}, {0, 0}, {}}}, "SHADOW"},
      {Filas{{"a"}}, {{"VALIGN", {0, 0}, {0, 0}, {std::string("LEFT")}}}, "LEFT"},
      {Filas{{"a"}}, {{"ALIGN", {0, 0}, {0, 0}, {1.0}}}, "ALIGN"},
      {Filas{{"a"}}, {{"LINEABOVE", {0, 0}, {0, 0}, {1.0}}}, "LINEABOVE"},
      {Filas{{"a"}}, {{"BACKGROUND", {0, 0}, {0, 0}, {std::string("malva")}}}, "malva"},
      {Filas{{"a", "b"}, {"c", "d"}}, {{"SPAN", {0, 0}, {1, 0}, {}}, {"SPAN", {1, 0}, {1, 1}, {}}}, "SPAN"},
  };
  for (const auto& c : casos) {
    try {
      Tabla t(c.filas, {}, {}, c.estilo);
      ADD_FAILURE() << c.nombrado;
    } catch (const ErrorMaquetacion& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
  }
}

}  // namespace
