// The condensation chart drawn to PNG: size, stars, bands and logo, and nothing written on failure.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "capasPrueba.h"
#include "comun/ErrorComplemento.h"
#include "graficos/imagenPNG.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using graficos::pruebas::ImagenPNG;
using pruebas::capa;

class GraficaCondensacionPNG : public ::testing::Test {
protected:
  void SetUp() override {
    carpeta = std::filesystem::path(testing::TempDir()) / ("graficaCondensacion-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
  }
  void TearDown() override { std::filesystem::remove_all(carpeta); }

  // Behind a steel skin, 300 m above Burgos: water all year from October on, mineral wool shaded.
  static CerramientoCondInterst fachadaQueCondensa() {
    CerramientoCondInterst e({.nombre = "Fachada B", .tipo = "Fachada", .zonaClimaticaInvierno = "E1",
                              .higrometria = "higrometria3", .localidad = Valor("Villa"),
                              .provincia = Valor("Burgos"), .desnivelSobreCapitalProvincia = Valor(300.0),
                              .listadoCapas = {capa("Chapa", 0.001, 50.0, 1000000), capa("Lana mineral", 0.08, 0.04, 1),
                                               capa("Yeso", 0.015, 0.3, 6)}});
    e.calculoCumpleCondInterst();
    return e;
  }

  std::filesystem::path carpeta;
};

TEST_F(GraficaCondensacionPNG, PaginaConEstrellasBandasYLogo) {
  // A logo: a small all-green PNG drawn by the renderer itself.
  graficos::Figura logo{.anchoPx = 400, .altoPx = 200};
  logo.paneles.push_back({.bandas = {{0.0, 1.0, 0.0, 1.0, "green", 1.0}}});
  const auto rutaLogo = graficos::guardaPNG(logo, carpeta / "logo.png");

  const auto e = fachadaQueCondensa();
  ASSERT_EQ(e.cumpleCondInterst, VeredictoCondensacion::NoCumple);
  const graficos::Figura figura = e.figuraPresionesVapor("Nota: cálculo de prueba", rutaLogo.string());
  const auto ruta = graficos::guardaPNG(figura, carpeta / "condensacion.png");
  const ImagenPNG png(ruta);
  ASSERT_TRUE(png.valida());
  EXPECT_EQ(png.ancho(), figura.anchoPx);
  EXPECT_EQ(png.alto(), figura.altoPx);
  const graficos::Area pagina{0.0, 1.0, 0.0, 1.0};
  EXPECT_GT(png.cuenta({0, 255, 255}, pagina), 100);  // stars and the water line
  EXPECT_GT(png.cuenta({255, 0, 0}, pagina), 100);    // saturation
  EXPECT_GT(png.cuenta({0, 0, 255}, pagina), 100);    // vapour
  EXPECT_GT(png.cuenta({255, 255, 217}, pagina, 12), 100);  // the insulation band, yellow at 0.15
  EXPECT_GT(png.cuenta(*graficos::colorWeb("green"), {0.7, 0.9, 0.8, 1.0}, 10), 100);  // the logo in its corner
}

TEST_F(GraficaCondensacionPNG, ImagenIlegibleNoDejaArchivo) {
  const auto noEsPNG = carpeta / "logo.png";
  std::ofstream(noEsPNG) << "texto";
  const graficos::Figura figura = fachadaQueCondensa().figuraPresionesVapor("", noEsPNG.string());
  EXPECT_THROW(graficos::guardaPNG(figura, carpeta / "condensacion.png"), comun::ErrorComplemento);
  EXPECT_FALSE(std::filesystem::exists(carpeta / "condensacion.png"));
}

}  // namespace
}  // namespace interfazTesk
