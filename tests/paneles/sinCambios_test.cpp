// No interaction that leaves a value as it was writes to the model: over every kind of editable cell of
// the exceptions lists (the walls' thickness, their box and positions, the windows' values) and of the
// list pages (the window contours, the courtyards), driven with the pointer and the keys, the saved
// state stays the same and no undo record is written.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <functional>
#include <string>
#include <vector>

#include "sustitutoMiWx/MiFrame.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/CriterioMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "paneles/asistenteReglas.h"
#include "paneles/hojaAtrios.h"
#include "paneles/hojaVentanas.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionVentanas.h"
#include "personaEnPantalla.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

class SinCambios : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = externos::mostrarMensajeError();
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string&) { mensajes.push_back(m); };
    datos.opaco("F1", Valor(0.5))->espesor = Valor(0.0);
    datos.opaco("F2", Valor(0.5))->espesor = Valor(4.5);
    auto f3 = datos.opaco("F3", Valor(0.5));
    f3->espesor = Valor("");
    f3->sePuedeMejorarInterior = Valor(true);
    datos.hueco("V1", 1);
    datos.hueco("V2", 2)->excepcionDintel = Valor(true);
    CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
    const std::string n = criterio("Doblado de ventanas")->nombreAtributo.texto();
    datos.proyecto->huecos().at(1)->fijarAtributoLibre("uVidrio_" + n, Valor(2.8));
    abridor = new externos::MiFrame(nullptr, "abridor", wxSize(400, 300));
    abridor->Show();
  }
  void TearDown() override {
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    esperar();
    externos::mostrarMensajeError() = anterior_;
  }
  AsistenteReglas* abrir(const char* nombre, FabricaVistaCriterio vista) {
    auto* a = new AsistenteReglas(abridor, {.PanelCuerpo = std::move(vista), .criterio = criterio(nombre)});
    a->Show();
    esperar();
    return a;
  }
  // A list page in a frame of its own.
  template <class Pagina>
  Pagina* pagina() {
    auto* marco = new wxFrame(abridor, wxID_ANY, "pagina", wxPoint(0, 0), wxSize(900, 500));
    auto* p = new Pagina(marco, *datos.proyecto);
    marco->Show();
    esperar();
    return p;
  }

  // Each interaction, then the saved state as it was, nothing recorded, nothing said.
  void comprobar(const std::vector<std::pair<std::string, std::function<void()>>>& interacciones,
                 const std::function<bool()>& sinRegistros = [] { return true; }) {
    for (const auto& [que, hacer] : interacciones) {
      SCOPED_TRACE(que);
      const auto antes = datos.proyecto->estadoGuardado();
      ASSERT_NO_FATAL_FAILURE(hacer());
      EXPECT_EQ(datos.proyecto->estadoGuardado(), antes);
      EXPECT_TRUE(sinRegistros());
      EXPECT_TRUE(mensajes.empty()) << mensajes.front();
    }
  }

  pruebas::ProyectoHojas datos;
  Persona persona;
  externos::MiFrame* abridor = nullptr;
  std::vector<std::string> mensajes;

private:
  externos::MostrarMensajeError anterior_;
};

// A click on a cell, then one somewhere else in the list.
std::function<void()> clicYFuera(Persona& p, externos::MiEditableListCtrl* l, long fila, int columna) {
  return [&p, l, fila, columna] {
    const wxRect celda = l->rectanguloCelda(fila, columna), fuera = l->rectanguloCelda(fila, 0);
    ASSERT_NO_FATAL_FAILURE(p.clic(l, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
    ASSERT_TRUE(l->editor());
    ASSERT_NO_FATAL_FAILURE(p.clic(l, fuera.GetPosition() + wxPoint(10, fuera.height / 2)));
    ASSERT_FALSE(l->editor());
  };
}

// A click on a cell, maybe a text typed over what it shows, then a key that ends the edit (Tab and the
// up arrow open the next cell, left with Escape).
std::function<void()> editarCon(Persona& p, externos::MiEditableListCtrl* l, long fila, int columna,
                                std::optional<std::string> texto, int tecla) {
  return [&p, l, fila, columna, texto, tecla] {
    const wxRect celda = l->rectanguloCelda(fila, columna);
    ASSERT_NO_FATAL_FAILURE(p.clic(l, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
    ASSERT_TRUE(l->editor());
    if (texto) {
      p.tecla('A', wxMOD_CONTROL);
      if (texto->empty())
        p.tecla(WXK_DELETE);
      else
        p.teclas(*texto);
    }
    p.tecla(tecla);
    if (tecla == WXK_TAB || tecla == WXK_UP) {
      ASSERT_TRUE(l->editor()) << "on to the next cell";
      p.tecla(WXK_ESCAPE);
    }
    ASSERT_FALSE(l->editor());
  };
}

TEST_F(SinCambios, EnLasCeldasDeLasExcepcionesDeMuros) {
  auto* a = abrir("Rehabilitación fachadas", fabricaVistaEleccionMuros());
  auto& v = dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo);
  auto* l = v.list_ctrlPt;
  ASSERT_EQ(l->GetItemCount(), 3);
  // (the box clicked twice writes twice, the second time back to what it was)
  comprobar({{"a click on an empty thickness (0) and away", clicYFuera(persona, l, 0, 6)},
             {"Enter on an empty thickness (0)", editarCon(persona, l, 0, 6, std::nullopt, WXK_RETURN)},
             {"0 typed over an empty thickness (0)", editarCon(persona, l, 0, 6, "0", WXK_RETURN)},
             {"4.5 typed again", editarCon(persona, l, 1, 6, escrito(4.5), WXK_RETURN)},
             {"4.50 typed for 4.5", editarCon(persona, l, 1, 6, escrito(4.5) + "0", WXK_TAB)},
             {"a thickness typed and dropped with Escape", editarCon(persona, l, 1, 6, "9", WXK_ESCAPE)},
             {"an emptied thickness emptied again", editarCon(persona, l, 2, 6, "", WXK_RETURN)},
             {"the chosen position clicked again", [&] { persona.marcar(l->GetItemWindow(2, 3)); }},
             {"the box clicked twice",
              [&] {
                persona.marcar(l->GetItemWindow(0, 1));
                persona.marcar(l->GetItemWindow(0, 1));
              }}},
            [&] {
              return v.diccIDEspesor.empty() && v.diccIDMejorarExterior.empty() && v.diccIDMejorarInterior.empty() &&
                     v.diccIDMejorarCamara.empty();
            });
}

TEST_F(SinCambios, EnLasCeldasDeLasExcepcionesDeVentanas) {
  auto* a = abrir("Doblado de ventanas", fabricaVistaEleccionVentanas());
  auto& v = dynamic_cast<VistaEleccionVentanas&>(*a->panelCuerpo);
  auto* l = v.list_ctrlPt;
  ASSERT_EQ(l->GetItemCount(), 2);
  const auto registros = [&v] {
    return v.diccIDuVidrio.empty() && v.diccIDgVidrio.empty() && v.diccIDuMarco.empty() &&
           v.diccIDPermeabilidad.empty();
  };
  comprobar({{"a click on an empty value and away", clicYFuera(persona, l, 0, 1)},
             {"Enter on an empty value", editarCon(persona, l, 0, 4, std::nullopt, WXK_RETURN)},
             {"Tab through the values of a row", editarCon(persona, l, 0, 2, std::nullopt, WXK_TAB)},
             {"2.8 typed again", editarCon(persona, l, 1, 1, escrito(2.8), WXK_RETURN)},
             {"2.80 typed for 2.8", editarCon(persona, l, 1, 1, escrito(2.8) + "0", WXK_UP)},
             {"a value typed and dropped with Escape", editarCon(persona, l, 1, 3, escrito(1.1), WXK_ESCAPE)}},
            registros);
}

TEST_F(SinCambios, EnLasCasillasDeLasPaginasDeListas) {
  auto* huecos = pagina<HojaVentanas>();
  auto* lh = huecos->list_ctrlPt;
  ASSERT_EQ(lh->GetItemCount(), 2);
  comprobar({{"a contour box clicked twice", [&] {
                persona.marcar(lh->GetItemWindow(1, 2));
                persona.marcar(lh->GetItemWindow(1, 2));
              }}});
  // A courtyard mark switches the courtyard criterion on: the box of a marked façade, cleared and marked.
  interfazTesk::camposDe(*datos.proyecto->proyectoInterfazTesk).tipoEdificio = Valor("Bloque de Viviendas");
  externos::Fachada::objects().filter<externos::Fachada>({{"proyecto", Valor(datos.proyecto)}}).at(0)->esPatio =
      Valor(true);
  datos.proyecto->asignarListadosCriterios();
  auto* patios = pagina<HojaAtrios>();
  auto* lp = patios->list_ctrl;
  ASSERT_GE(lp->GetItemCount(), 1);
  comprobar({{"a marked courtyard's box clicked twice", [&] {
                persona.marcar(lp->GetItemWindow(0, 0));
                esperar();
                persona.marcar(lp->GetItemWindow(0, 0));
              }}});
}

}  // namespace
}  // namespace paneles
