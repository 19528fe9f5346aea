// The windows' ordinary use — the mouse wheel and Tab over the criteria table, the exceptions window
// resized — draws no complaint from the toolkit (the graphical tests' main fails a case on any).

#include <gtest/gtest.h>

#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "paneles/asistenteReglas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "personaEnPantalla.h"
#include "proyectoHojas.h"
#include "ventanasNativas.h"

namespace paneles {
namespace {

using namespace pruebas;

// The fixture opens no window itself; the project and the simulated person are shared by the whole
// test.
class SinQuejasDelToolkit : public ::testing::Test {
protected:
  // Destroying a top-level window only queues its deletion, so the loop can walk the list
  // unharmed; the wait then gives the queued deletions their turn while the project still exists.
  void TearDown() override {
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    esperar();
  }
  ProyectoHojas datos;
  Persona persona;
};

TEST_F(SinQuejasDelToolkit, RuedaTabuladorYTamanoEnLasVentanas) {
  // Both passes use the same project object, so the second starts from what the first left in it.
  for (const char* tipo : {"Unifamiliar", "Bloque de Viviendas"}) {
    SCOPED_TRACE(tipo);
    interfazTesk::camposDe(*datos.proyecto->proyectoInterfazTesk).tipoEdificio = Valor(tipo);
    datos.opaco("F1", Valor(0.5));
    datos.hueco("V1", 1);
    CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
    auto* criterios = new externos::WizardCriteriosGeneracionMejoras(nullptr, *datos.proyecto);
    criterios->Show();
    esperar();
    auto& pagina = criterios->pagina();
    // The wheel turns wherever the pointer is, so a click first brings the pointer over the page.
    ASSERT_NO_FATAL_FAILURE(persona.clic(&pagina, wxPoint(5, 5)));
    // Positive counts go down: 3 and 3 down, 6 back up, 10 down. The net travel is 10 notches
    // down, so the view must end below the top.
    for (const int muescas : {3, 3, -6, 10}) {
      ASSERT_TRUE(girarRueda(muescas));
      esperar();
    }
    int y = 0;
    pagina.GetViewStart(nullptr, &y);
    EXPECT_GT(y, 0) << "the wheel scrolled the table";
    for (int i = 0; i < 40; ++i) persona.tecla(WXK_TAB);
    criterios->SetSize(criterios->GetSize() + wxSize(0, -150));
    esperar();
    criterios->Destroy();
    esperar();
    auto* reglas = new AsistenteReglas(nullptr, {.PanelCuerpo = fabricaVistaEleccionVentanas(),
                                                 .criterio = criterio("Doblado de ventanas")});
    reglas->Show();
    esperar();
    reglas->SetSize(reglas->GetSize() + wxSize(200, 100));
    esperar();
    reglas->Destroy();
    esperar();
  }
}

}  // namespace
}  // namespace paneles
