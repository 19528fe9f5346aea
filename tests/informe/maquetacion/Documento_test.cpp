#include "informe/maquetacion/Documento.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <sstream>

#include "ayudaMaquetacion.h"
#include "comun/imagenes.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Imagen.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"

using namespace maquetacion;
namespace fs = std::filesystem;

namespace {

class Documentos : public testing::Test {
protected:
  void SetUp() override { pruebasMaquetacion::registrarFuentesPrueba(); }
  fs::path dir = pruebasMaquetacion::carpetaTemporal();
};

std::string leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A w × h picture of one colour, as PNG or JPEG bytes.
std::string imagen(int w, int h, unsigned char r, unsigned char g, unsigned char b, bool jpeg) {
  comun::Imagen imagen{.formato = jpeg ? "jpeg" : "png", .ancho = w, .alto = h, .canales = 3, .pixeles = {}};
  for (int i = 0; i < w * h; ++i) imagen.pixeles.insert(imagen.pixeles.end(), {r, g, b});
  return comun::codificarImagen(imagen);
}

TEST_F(Documentos, PaginasCallbacksYSaltos) {
  std::vector<int> llamadas;
  auto primera = [&](Lienzo& l, const Documento&) {
    llamadas.push_back(l.numeroPagina());
    l.texto(72, 20, "pie primera", "Sans", 9, Color{});
  };
  auto otras = [&](Lienzo& l, const Documento&) {
    llamadas.push_back(-l.numeroPagina());
    l.texto(72, 20, "pie " + std::to_string(l.numeroPagina()), "Sans", 9, Color{});
  };
  ParagraphStyle e{.fontName = "Sans"};
  Documento doc(dir / "d.pdf");
  doc.leftMargin = doc.rightMargin = 50;
  // No page is left blank or holding only space, and a final break adds no page.
  doc.build({std::make_shared<SaltoPagina>(), std::make_shared<Parrafo>("uno", e), std::make_shared<SaltoPagina>(),
             std::make_shared<Espaciador>(0, 20), std::make_shared<SaltoPagina>(), std::make_shared<Parrafo>("dos", e),
             std::make_shared<SaltoPagina>(), std::make_shared<Parrafo>("tres", e), std::make_shared<SaltoPagina>()},
            primera, otras);
  EXPECT_EQ(llamadas, (std::vector<int>{1, -2, -3}));
  EXPECT_EQ(doc.registro().paginasConSalto, (std::vector<int>{1, 2, 3}));
  const std::string info = pruebasMaquetacion::ejecutar("pdfinfo", "", dir / "d.pdf");
  EXPECT_EQ(pruebasMaquetacion::paginas(dir / "d.pdf"), 3);
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  for (int p = 1; p <= 3; ++p) {
    const std::string t = pruebasMaquetacion::ejecutar("pdftotext", "-f " + std::to_string(p) + " -l " + std::to_string(p),
                                                       dir / "d.pdf");
    EXPECT_NE(t.find(p == 1 ? "pie primera" : "pie " + std::to_string(p)), std::string::npos);
  }
  EXPECT_NEAR(doc.registro().elementos.at(0).x, 50, 1e-9);
  // Every face is embedded.
  const std::string fuentes = pruebasMaquetacion::ejecutar("pdffonts", "", dir / "d.pdf");
  EXPECT_NE(fuentes.find("LiberationSans"), std::string::npos);
  std::istringstream lineas(fuentes);
  std::string linea;
  std::getline(lineas, linea);
  std::getline(lineas, linea);
  while (std::getline(lineas, linea)) EXPECT_NE(linea.find(" yes "), std::string::npos) << linea;
}

// A heading kept with what follows it goes to the next page when the two would not fit together:
// the next item whole, or its first piece (a table's header rows and one row).
TEST_F(Documentos, TituloConLoQueLeSigue) {
  const ParagraphStyle e{.fontName = "Sans"};
  auto bloque = [](double alto) {  // a filler or sub-heading that is not only space
    return std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{"b"}}, std::vector<std::optional<double>>{},
                                   std::vector<std::optional<double>>{alto});
  };
  auto tabla = [](int cabecera) {
    auto t = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>(10, {"fila"}),
                                     std::vector<std::optional<double>>{}, std::vector<std::optional<double>>(10, 20.0));
    t->mantenerCabecera(cabecera);
    return t;
  };
  auto titulo = [&](bool conSiguiente) {
    auto t = std::make_shared<Parrafo>("TITULO", e);
    t->keepWithNext = conSiguiente;
    return t;
  };
  const double marco = A4.alto - 144, resto = 100;  // room left on page 1 after the filler
  struct Caso {
    const char* nombre;
    Story despues;  // after the filler
    int paginaTitulo, paginaSiguiente;  // the next item drawn that is not space; 0: none
  } casos[] = {
      {"cabecera y una fila caben", {titulo(true), std::make_shared<Espaciador>(0, 10), tabla(2)}, 1, 1},
      {"la cabecera no cabe con una fila", {titulo(true), std::make_shared<Espaciador>(0, 10), tabla(4)}, 2, 2},
      {"sin marca se queda solo", {titulo(false), std::make_shared<Espaciador>(0, 10), tabla(4)}, 1, 2},
      {"cadena de títulos que no cabe", {titulo(true), [&] { auto b = bloque(80); b->keepWithNext = true; return b; }(),
                                         std::make_shared<Parrafo>("cuerpo", e)}, 2, 2},
      {"cadena de títulos que cabe", {titulo(true), [&] { auto b = bloque(60); b->keepWithNext = true; return b; }(),
                                      std::make_shared<Parrafo>("cuerpo", e)}, 1, 1},
      {"un espacio que acaba la página", {titulo(true), std::make_shared<Espaciador>(0, 95), tabla(0)}, 2, 2},
      {"un salto de página lo separa", {titulo(true), std::make_shared<SaltoPagina>(), tabla(4)}, 1, 2},
      {"al final del documento", {titulo(true)}, 1, 0},
  };
  for (auto& c : casos) {
    Story story{bloque(marco - resto)};
    story.insert(story.end(), c.despues.begin(), c.despues.end());
    Documento doc(dir / "k.pdf");
    doc.build(story);
    const auto& el = doc.registro().elementos;
    auto it = std::find_if(el.begin(), el.end(), [](const auto& x) { return x.descripcion.find("TITULO") != std::string::npos; });
    ASSERT_NE(it, el.end()) << c.nombre;
    EXPECT_EQ(it->pagina, c.paginaTitulo) << c.nombre;
    auto siguiente = std::find_if(it + 1, el.end(), [](const auto& x) { return x.descripcion != "Espaciador"; });
    EXPECT_EQ(siguiente == el.end() ? 0 : siguiente->pagina, c.paginaSiguiente) << c.nombre;
  }
}

// A short closing section (a heading and its sentence) after a table that ends near a page's foot:
// kept with the table, it takes the table's last rows with it to the next page instead of standing
// there alone; the table goes whole when it is too short to leave rows on both pages.
TEST_F(Documentos, UnaSeccionFinalNoQuedaSolaEnSuPagina) {
  const ParagraphStyle e{.fontName = "Sans"};
  const double marco = A4.alto - 144;
  struct Caso {
    const char* nombre;
    int filas;                // of 20 points, two kept together
    double resto;             // room left after the filler
    bool conSiguiente;        // the table kept with the heading
    int paginaUltimaFila, paginaTitulo, filasEnLaPrimera;  // rows of the table on page 1
    bool tituloAntes = false;  // the table under a heading of its own, kept with it
  } casos[] = {
      {"cabe todo", 6, 200, true, 1, 1, 6},
      {"la tabla cabe, el cierre no", 6, 150, true, 2, 2, 4},
      {"sin marca el cierre queda solo", 6, 150, false, 1, 2, 6},
      {"tabla corta: entera a la página siguiente", 3, 75, true, 2, 2, 0},
      {"la tabla ya se parte", 12, 150, true, 2, 2, 7},
      // The heading above stays with the table's first rows, not moved with the whole chain.
      {"con su título encima", 6, 165, true, 2, 2, 4, true},
  };
  for (const auto& c : casos) {
    auto relleno = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{"relleno"}},
                                           std::vector<std::optional<double>>{},
                                           std::vector<std::optional<double>>{marco - c.resto});
    auto tabla = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>(c.filas, {"fila"}),
                                         std::vector<std::optional<double>>{},
                                         std::vector<std::optional<double>>(c.filas, 20.0));
    tabla->filasJuntas(2);
    tabla->keepWithNext = c.conSiguiente;
    auto titulo = std::make_shared<Parrafo>("TITULO", e);
    titulo->keepWithNext = true;
    auto frase = std::make_shared<Parrafo>("Sin cambios.", e);
    auto antes = std::make_shared<Parrafo>("ANTES", e);
    antes->keepWithNext = true;
    Story story{relleno};
    if (c.tituloAntes) story.push_back(antes);
    story.insert(story.end(), {tabla, std::make_shared<Espaciador>(0, 20), titulo, frase});
    Documento doc(dir / "cierre.pdf");
    doc.build(story);
    const auto& r = doc.registro();
    int primera = 0, ultima = 0, paginaTitulo = 0, paginaFrase = 0;
    for (const auto& f : r.filas)
      if (f.alto == 20.0) {  // the table's rows, not the filler's
        primera += f.pagina == 1;
        ultima = std::max(ultima, f.pagina);
      }
    for (const auto& el : r.elementos) {
      if (el.descripcion.find("TITULO") != std::string::npos) paginaTitulo = el.pagina;
      if (el.descripcion.find("Sin cambios.") != std::string::npos) paginaFrase = el.pagina;
      if (el.descripcion.find("ANTES") != std::string::npos) {
        EXPECT_EQ(el.pagina, 1) << c.nombre;
      }
    }
    EXPECT_EQ(ultima, c.paginaUltimaFila) << c.nombre;
    EXPECT_EQ(paginaTitulo, c.paginaTitulo) << c.nombre;
    EXPECT_EQ(paginaFrase, paginaTitulo) << c.nombre;
    EXPECT_EQ(primera, c.filasEnLaPrimera) << c.nombre;
  }
}

// A PDF that cannot be written names the file and the system's reason.
TEST_F(Documentos, UnPdfQueNoSePuedeEscribirDiceElPorQueDelSistema) {
  const fs::path destino = dir / "falta" / "informe.pdf";
  Documento doc(destino);
  try {
    doc.build({std::make_shared<Parrafo>("texto", ParagraphStyle{.fontName = "Sans"})});
    FAIL();
  } catch (const ErrorMaquetacion& e) {
    const std::string mensaje = e.what();
    EXPECT_NE(mensaje.find(destino.string()), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find(std::generic_category().message(ENOENT)), std::string::npos) << mensaje;
  }
}

TEST_F(Documentos, ElementoDemasiadoAltoEsUnErrorYConservaElArchivoAnterior) {
  const fs::path destino = dir / "informe.pdf";
  const std::string anterior = "%PDF-1.4 anterior";  // an earlier report: a PDF replaces only a PDF
  std::ofstream(destino) << anterior;
  Documento doc(destino);
  auto alta = Imagen::deBytes(imagen(4, 4, 0, 0, 0, false), 100.0, 2000.0, "alta.png");
  try {
    doc.build({std::make_shared<Parrafo>("antes", ParagraphStyle{.fontName = "Sans"}), alta});
    FAIL();
  } catch (const ErrorMaquetacion& e) {
    EXPECT_NE(std::string(e.what()).find("alta.png"), std::string::npos);
  }
  EXPECT_EQ(leer(destino), anterior);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
  // A callback that fails leaves it as well.
  EXPECT_THROW(doc.build({std::make_shared<Espaciador>(0, 10)}, [](Lienzo&, const Documento&) {
    throw std::runtime_error("pie");
  }), std::runtime_error);
  EXPECT_EQ(leer(destino), anterior);
  // A good build replaces it.
  doc.build({std::make_shared<Espaciador>(0, 10)});
  EXPECT_EQ(leer(destino).substr(0, 5), "%PDF-");
  EXPECT_NE(leer(destino), anterior);
}

TEST_F(Documentos, ImagenesPngYJpeg) {
  const fs::path png = dir / "roja.png";
  std::ofstream(png, std::ios::binary) << imagen(20, 10, 255, 0, 0, false);
  auto dePng = Imagen::deArchivo(png);
  auto deJpeg = Imagen::deBytes(imagen(8, 8, 0, 0, 255, true), 80.0, 33.0);
  EXPECT_EQ(dePng->anchoPixeles(), 20);
  Documento doc(dir / "i.pdf");
  doc.build({dePng, deJpeg});
  const auto& el = doc.registro().elementos;
  ASSERT_EQ(el.size(), 2u);
  EXPECT_NEAR(el[0].ancho, 20, 1e-9);
  EXPECT_NEAR(el[0].alto, 10, 1e-9);
  EXPECT_NEAR(el[1].ancho, 80, 1e-9);
  EXPECT_NEAR(el[1].alto, 33, 1e-9);
  const auto rojo = pruebasMaquetacion::pixel(dir / "i.pdf", 1, static_cast<int>(el[0].x + 10), 77);
  EXPECT_GT(rojo.r, 200);
  EXPECT_LT(rojo.g, 50);
  const auto azul = pruebasMaquetacion::pixel(dir / "i.pdf", 1, static_cast<int>(el[1].x + 40), 72 + 10 + 16);
  EXPECT_GT(azul.b, 200);
  EXPECT_LT(azul.r, 60);
  // The JPEG goes into the file as it is.
  EXPECT_NE(leer(dir / "i.pdf").find("/DCTDecode"), std::string::npos);

  // A picture made again on every page from the same bytes (a footer's logo) goes into the file once,
  // and shows on every page; a bad one fails on every page it is made on.
  const std::string logo = imagen(8, 8, 0, 0, 255, true);
  const auto pie = [&](Lienzo& l, const Documento&) { Imagen::deBytes(logo, 40.0, 20.0)->draw(l, 72, 20); };
  Story paginas;
  for (int i = 0; i < 4; ++i) paginas.insert(paginas.end(), {dePng, std::make_shared<SaltoPagina>()});
  doc.build(paginas, pie, pie);
  ASSERT_EQ(doc.registro().paginas, 4);
  const std::string escrito = leer(dir / "i.pdf");
  size_t imagenes = 0;
  for (size_t i = escrito.find("/Subtype /Image"); i != std::string::npos; i = escrito.find("/Subtype /Image", i + 1)) ++imagenes;
  EXPECT_EQ(imagenes, 2u);
  for (int pagina : {1, 4}) EXPECT_GT(pruebasMaquetacion::pixel(dir / "i.pdf", pagina, 72 + 20, 841 - 30).b, 200) << pagina;
  int fallidas = 0;
  const auto malo = [&](Lienzo&, const Documento&) {
    try {
      Imagen::deBytes("no es una imagen", {}, {}, "logo roto");
    } catch (const ErrorMaquetacion&) {
      ++fallidas;
    }
  };
  doc.build(paginas, malo, malo);
  EXPECT_EQ(fallidas, 4);

  for (const std::string& malos : {std::string(), std::string("no es una imagen"), imagen(4, 4, 0, 0, 0, false).substr(0, 30)})
    EXPECT_THROW(Imagen::deBytes(malos, {}, {}, "foto"), ErrorMaquetacion);
  EXPECT_THROW(Imagen::deArchivo(dir / "no-existe.png"), ErrorMaquetacion);
}

}  // namespace
