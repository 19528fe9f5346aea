// The chart window: the figure's image at its size; a figure that cannot be drawn opens nothing.

#include "miWx/VentanaGrafica.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "comun/ErrorComplemento.h"
#include "miWx/ayudaGrafica.h"

namespace miWx {
namespace {

// x and y have two points each; a series needs equal lengths to be drawn.
graficos::Figura figura() {
  graficos::Figura f{.anchoPx = 500, .altoPx = 300};
  f.paneles.push_back({.titulo = "Enero", .eje = {.series = {{.nombre = "s", .x = {0.0, 1.0}, .y = {1.0, 2.0}}}}});
  return f;
}

TEST(VentanaGrafica, MuestraLaImagenDeLaFigura) {
  VentanaGrafica* ventana = mostrarGraficaEnVentana(figura());
  pruebas::procesarEventos();
  EXPECT_TRUE(ventana->IsShown());
  EXPECT_EQ(ventana->imagen()->GetBitmap().GetWidth(), 500);
  EXPECT_EQ(ventana->imagen()->GetBitmap().GetHeight(), 300);
  // Destroy only queues a top-level window for deletion. Processing events carries it out, so the
  // window is not left in the count the next test takes.
  ventana->Destroy();
  pruebas::procesarEventos();
}

TEST(VentanaGrafica, FiguraQueNoSeDibujaNoAbreVentana) {
  const auto abiertas = wxTopLevelWindows.GetCount();
  graficos::Figura mala = figura();
  // Leaves two x values against one y, which makes the figure impossible to draw.
  mala.paneles[0].eje.series[0].y.pop_back();
  EXPECT_THROW(mostrarGraficaEnVentana(mala), comun::ErrorComplemento);
  pruebas::procesarEventos();
  // Counted after the events, so a window opened and left behind would show.
  EXPECT_EQ(wxTopLevelWindows.GetCount(), abiertas);
}

}  // namespace
}  // namespace miWx
