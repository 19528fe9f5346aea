// The start-up's progress dialog on a real display (a virtual one under ctest).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/toplevel.h>

#include <chrono>

#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "modeloComplemento/Proyecto.h"
#include "miWx/DialogoProgreso.h"
#include "miWx/conAplicacionGrafica.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"

namespace complemento {
namespace {

const bool preparado = pruebas::prepararEntorno("es");

TEST(DialogoProgresoGrafico, SeAbreAvanzaSinSalirDeSuRangoYSeCierra) {
  {
    DialogoProgreso d("Cargando datos del archivo...", "Espere mientras se cargan los datos...");
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 1u);
    d.Update(10);
    EXPECT_EQ(d.GetValue(), 10);
    d.Update(1);
    EXPECT_EQ(d.GetValue(), 1);
    d.Update(250);
    EXPECT_EQ(d.GetValue(), 100);
    d.Update(-3);
    EXPECT_EQ(d.GetValue(), 0);
    d.Update(100);
    EXPECT_EQ(d.GetValue(), 100);
  }
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

// Each update of the window is a round trip through the GUI: a value already shown goes to the window
// again only once the repeat interval has gone by, a new value always. Counted, on the test's clock.
TEST(DialogoProgresoGrafico, UnValorYaMostradoVuelveALaVentanaAlMasCincoVecesPorSegundo) {
  using namespace std::chrono;
  steady_clock::time_point reloj{};
  DialogoProgreso d("Cargando datos del archivo...", "Espere mientras se cargan los datos...", [&] { return reloj; });
  struct Caso {
    milliseconds paso;  // the clock's advance before each update
    int veces;
    bool creciente;     // the values 0, 1, 2…, else the value shown again
    std::size_t idas;   // updates that reach the window
  };
  const Caso casos[] = {{milliseconds(0), 100000, false, 0},
                        {milliseconds(1), 100000, false, 500},
                        {milliseconds(50), 1000, false, 250},
                        {milliseconds(0), 101, true, 100}};
  for (const auto& c : casos) {
    const std::size_t antes = d.actualizacionesVentana();
    for (int i = 0; i < c.veces; ++i) {
      reloj += c.paso;
      d.Update(c.creciente ? i : 0);
      EXPECT_EQ(d.GetValue(), c.creciente ? i : 0);
    }
    EXPECT_EQ(d.actualizacionesVentana() - antes, c.idas) << c.paso.count() << " ms";
    d.Update(-1);  // back to 0 for the next case
  }
}

// The real dialog, watched from outside: the values it shows, and whether it is still there.
class DialogoVigilado : public BarraProgreso {
public:
  DialogoVigilado(const std::string& titulo, const std::string& mensaje, std::vector<int>& mostrados)
      : dialogo_(titulo, mensaje), mostrados_(mostrados) {}
  void Update(int valor) override {
    dialogo_.Update(valor);
    mostrados_.push_back(dialogo_.GetValue());
  }
  int GetValue() const override { return dialogo_.GetValue(); }

private:
  DialogoProgreso dialogo_;
  std::vector<int>& mostrados_;
};

TEST(ArranqueGrafico, ElArranqueConSuDialogoDejaElProyectoYNingunaVentanaAbierta) {
  ASSERT_TRUE(preparado);
  tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
  inicializarProyecto();
  ASSERT_TRUE(vg().proyecto);
  EXPECT_TRUE(vg().proyecto->proyectoInterfazTesk);
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);

  std::vector<int> mostrados;
  tesk::application().main->diccInformacionExtra.dicc().asignar(comun::Valor("Orvel_Brivant"),
                                                                 comun::Valor(R"({"numViviendas": 2})"));
  inicializarProyecto({.abrirDialogo = [&](const std::string& titulo, const std::string& mensaje) {
    return std::make_unique<DialogoVigilado>(titulo, mensaje, mostrados);
  }});
  EXPECT_EQ(mostrados, (std::vector<int>{10, 1, 99, 100}));
  EXPECT_EQ(vg().proyecto->numViviendas, comun::Valor(2));
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

}  // namespace
}  // namespace complemento

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return pruebas::ejecutarConAplicacionGrafica(argc, argv);
}
