// The window pictures that `simuladorTesk capturas` wrote (folder in CARPETA_CAPTURAS): one per
// window listed in capturas.txt, each of its window's size and not of a single colour.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// With CARPETA_CAPTURAS unset the path is empty, and the test then looks for capturas.txt in the
// working directory.
fs::path carpeta() {
  const char* c = std::getenv("CARPETA_CAPTURAS");
  return c ? fs::path(c) : fs::path();
}

TEST(Capturas, CadaVentanaASuTamanoYConMasDeUnColor) {
  std::ifstream indice(carpeta() / "capturas.txt");
  ASSERT_TRUE(indice) << carpeta();
  // Names are gathered in a set, so neither the order of the index nor a name listed twice affects
  // the comparison at the end.
  std::set<std::string> vistas;
  std::string archivo;
  int ancho = 0, alto = 0;
  // Reading stops at the end of the index or at the first entry that is not a name without spaces
  // followed by two integers. The pictures after such an entry would then be absent from the final
  // set.
  while (indice >> archivo >> ancho >> alto) {
    vistas.insert(archivo);
    cairo_surface_t* s = cairo_image_surface_create_from_png((carpeta() / archivo).c_str());
    // cairo reports an unreadable or missing PNG through the surface's status and not with a null
    // pointer, so the status is checked before size and pixels are read.
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << archivo;
    EXPECT_EQ(cairo_image_surface_get_width(s), ancho) << archivo;
    EXPECT_EQ(cairo_image_surface_get_height(s), alto) << archivo;
    std::set<std::uint32_t> colores;
    const unsigned char* datos = cairo_image_surface_get_data(s);
    // Rows are stepped by the stride, in bytes, because cairo may pad a row beyond its pixels.
    const int paso = cairo_image_surface_get_stride(s);
    // The scan ends after the row in which a second colour turns up. The mask drops the top byte,
    // so 0xFF102030 and 0x00102030 count as one colour.
    for (int y = 0; y < cairo_image_surface_get_height(s) && colores.size() < 2; ++y)
      for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
        colores.insert(reinterpret_cast<const std::uint32_t*>(datos + y * paso)[x] & 0xFFFFFFu);
    EXPECT_GT(colores.size(), 1u) << archivo;
    cairo_surface_destroy(s);
  }
  // Equality works both ways: a missing picture fails, and so does one that is not in this list. A
  // new window in the index needs its name here.
  EXPECT_EQ(vistas, (std::set<std::string>{"AsistenteBase.png", "AsistenteLlano.png", "BarraMandos.png",
                                           "BarraMandosDocumento.png", "FranjaTitulo.png", "VentanaAvance.png",
                                           "PanelWizardCriterios_Unifamiliar.png", "PanelWizardCriterios_Bloque.png",
                                           "HojaMiradores_Muestra.png", "HojaMiradores_Bloque.png",
                                           "HojaVentanas_Muestra.png", "HojaVentanas_Bloque.png", "HojaVentanas_BloqueMedio.png",
                                           "CuadroMedidaLineal.png",
                                           "WizardCriteriosGeneracionMejoras.png", "HojaAbrigo.png", "HojaAtrios.png",
                                           "VistaEleccionTerrazas_Unifamiliar.png", "VistaEleccionTerrazas_Bloque.png",
                                           "AsistenteReglas_Muros.png", "AsistenteReglas_MurosRechazo.png",
                                           "AsistenteReglas_Ventanas.png",
                                           "WizardEscenarios.png", "WizardConjuntos.png", "DialogoProgreso.png",
                                           "MensajeAviso.png", "PreguntaSalir.png", "GuardadoRechazado.png"}));
}

}  // namespace
