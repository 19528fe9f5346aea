// The scenario set-up panel on a real display: its notebook and layout by building type, loading and
// taking the number of dwellings and the pages, the project check and the criteria command.

#include "paneles/vistaEleccionTerrazas.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "externos/asistentes/WizardCriteriosGeneracionMejoras.h"
#include "externos/asistentes/WizardEscenarios.h"
#include "externos/asistentes/cargarAsistentes.h"
#include "externos/miWx/preguntarSiNo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "miWx/BarraMandos.h"
#include "externos/miWx/MiFrame.h"
#include "externos/models/CriterioMejora.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/hojaVentanas.h"
#include "paneles/textosWx.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

class Panel : public ::testing::Test {
protected:
  void tipo(const char* t) { datos.proyecto->proyectoInterfazTesk->tipoEdificio = Valor(t); }
  VistaEleccionTerrazas* panel() { return enMarco<VistaEleccionTerrazas>(marco); }
  pruebas::ProyectoHojas datos;
  MarcoPrueba marco{wxSize(1100, 800)};
};

TEST_F(Panel, PaginasYDisposicionSegunElTipoDeEdificio) {
  struct Caso {
    const char* tipo;
    bool unifamiliar;
  };
  const Caso casos[] = {{"Unifamiliar", true},       {"Bloque de Viviendas", false}, {"Vivienda Individual", false},
                        {"Edificio completo", false}, {"Local", false},               {"", false},
                        {"unifamiliar", false},       {" Unifamiliar", false}};
  for (const auto& c : casos) {
    tipo(c.tipo);
    auto* v = panel();
    std::vector<wxString> pestanas;
    for (std::size_t i = 0; i < v->nb->GetPageCount(); ++i) pestanas.push_back(v->nb->GetPageText(i));
    std::vector<wxString> esperadas = {U(_C("Posición aislamiento")), U(_C("Balcones")), U(_C("Huecos"))};
    if (!c.unifamiliar) esperadas.insert(esperadas.begin() + 1, U(_C("Patios")));
    EXPECT_EQ(pestanas, esperadas) << c.tipo;
    EXPECT_EQ(v->pagePatios == nullptr, c.unifamiliar) << c.tipo;
    EXPECT_EQ(v->nb->GetPage(v->nb->GetPageCount() - 1), static_cast<wxWindow*>(v->pageHuecos));
    EXPECT_EQ(v->numViviendas->IsShown(), !c.unifamiliar) << c.tipo;
    EXPECT_EQ(v->staticTextTituloNumViviendas->IsShown(), !c.unifamiliar) << c.tipo;
    EXPECT_EQ(v->gridBagSizer2->GetChildren().size(), c.unifamiliar ? 3u : 5u) << c.tipo;
    EXPECT_EQ(v->gridBagSizer2->FindItem(v->numViviendas) != nullptr, !c.unifamiliar);
    EXPECT_EQ(v->gridBagSizer2->GetItemPosition(v->nb), wxGBPosition(2, 0));
    EXPECT_EQ(v->gridBagSizer2->GetItemSpan(v->nb), wxGBSpan(1, 3));
    EXPECT_TRUE(v->imagenArch.IsOk()) << "the picture of the building type is installed";
    EXPECT_EQ(v->numViviendas->GetValue(), "") << "empty until loaded";
    marco->DestroyChildren();
    procesarEventos();
  }
}

TEST_F(Panel, CargarMuestraElNumeroDeViviendas) {
  struct Caso {
    const char* tipo;
    Valor guardado;
    Valor cargado;
    const char* texto;
  };
  const Caso casos[] = {{"Unifamiliar", Valor(3), Valor(1.0), "1.0"},
                        {"Bloque de Viviendas", Valor(12.0), Valor(12.0), "12.0"},
                        {"Bloque de Viviendas", Valor(2.5), Valor(2.5), "2.5"}};
  for (const auto& c : casos) {
    tipo(c.tipo);
    datos.proyecto->numViviendas = c.guardado;
    auto* v = panel();
    v->cargarDatos();
    EXPECT_EQ(datos.proyecto->numViviendas, c.cargado) << c.tipo;
    EXPECT_TRUE(datos.proyecto->numViviendas.esFlotante() || c.guardado.esEntero());
    EXPECT_EQ(v->numViviendas->GetValue(), c.texto) << c.tipo;
    marco->DestroyChildren();
    procesarEventos();
  }
}

TEST_F(Panel, CogerLeeElNumeroConPuntoYTomaLasPaginas) {
  tipo("Bloque de Viviendas");
  auto* v = panel();
  struct Caso {
    const char* texto;
    std::optional<double> numero;
    std::string error = "";  // when refused: empty for a text that is no number, else the field's fault
  };
  const Caso casos[] = {{"12", 12.0},     {" 4 ", 4.0},  {"0", 0.0},
                        {"-2", {}, "numViviendas (numViviendas): -2.0 es menor que 0.0"},
                        {"1e9", {}, "numViviendas (numViviendas): 1000000000.0 es mayor que 10000.0"},
                        {"2,5", {}},      {"", {}},      {"dos", {}}};
  for (const auto& c : casos) {
    datos.proyecto->numViviendas = Valor(7.0);
    datos.proyecto->tieneAislamientoFachadasExterior = Valor(true);
    v->cargarDatos();
    v->pageAislamiento->tieneAislamientoFachadasInterior->SetValue(true);
    v->numViviendas->SetValue(c.texto);
    if (c.numero) {
      v->cogerDatos();
      EXPECT_EQ(datos.proyecto->numViviendas, Valor(*c.numero)) << c.texto;
      EXPECT_TRUE(datos.proyecto->numViviendas.esFlotante());
      EXPECT_EQ(datos.proyecto->tieneAislamientoFachadasInterior, Valor(true)) << "the insulation page is taken";
    } else {
      try {
        v->cogerDatos();
        ADD_FAILURE() << c.texto;
      } catch (const comun::ErrorComplemento& e) {
        if (c.error.empty())
          EXPECT_EQ(std::string(e.what()), std::string("Número de viviendas no válido: «") + c.texto + "»");
        else
          EXPECT_EQ(std::string(e.what()), "Proyecto " + std::to_string(datos.proyecto->id()) + ", " + c.error);
      }
      EXPECT_EQ(datos.proyecto->numViviendas, Valor(7.0)) << "kept";
      EXPECT_EQ(datos.proyecto->tieneAislamientoFachadasInterior, Valor(false)) << "the page is not taken";
    }
    datos.proyecto->tieneAislamientoFachadasInterior = Valor(false);
  }
  // The next load shows what the take stored.
  v->numViviendas->SetValue("12");
  v->cogerDatos();
  v->cargarDatos();
  EXPECT_EQ(v->numViviendas->GetValue(), "12.0");
}

TEST_F(Panel, ComprobarDatosDevuelveElMensajeDelProyecto) {
  tipo("Bloque de Viviendas");
  CriterioMejora::creacionCriteriosDeMejora();
  auto* v = panel();
  datos.proyecto->numViviendas = Valor(3.0);
  EXPECT_EQ(v->comprobarDatos(), (std::pair<bool, std::string>{true, ""}));
  datos.proyecto->numViviendas = Valor(0.0);
  EXPECT_EQ(v->comprobarDatos(),
            (std::pair<bool, std::string>{
                false, "Revise los siguientes datos del proyecto: \n     - El número de viviendas debe ser mayor que 0\n"}));
}

externos::WizardCriteriosGeneracionMejoras* wizardCriteriosAbierto() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* c = dynamic_cast<externos::WizardCriteriosGeneracionMejoras*>(w); c && !c->IsBeingDeleted()) return c;
  return nullptr;
}

TEST_F(Panel, EditarCriteriosActualizaSoloSiNoLosCambioElCertificador) {
  externos::cargarAsistentes();
  tipo("Bloque de Viviendas");
  auto f = datos.opaco("F1", Valor(0.5));
  CriterioMejora::creacionCriteriosDeMejora();
  const auto patios = CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(_C("Aislamiento patios"))}});
  for (const bool actualizados : {false, true}) {
    auto* v = panel();
    v->cargarDatos();
    f->esPatio = Valor(true);  // a mark the criteria's lists do not follow yet
    datos.proyecto->seHanActualizadoCriterios = Valor(actualizados);
    v->numViviendas->SetValue("5");
    wxCommandEvent e;
    v->OnButtonCambiarCriterios(e);
    EXPECT_EQ(patios->listado.tamano(), actualizados ? 0u : 1u);
    EXPECT_EQ(datos.proyecto->numViviendas, Valor(5.0));
    auto* w = wizardCriteriosAbierto();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(externos::esModal(w));
    w->funcionCerrarPantalla();
    procesarEventos();
    f->esPatio = Valor(false);
    datos.proyecto->asignarListadosCriterios();
    marco->DestroyChildren();
    procesarEventos();
  }
}

TEST_F(Panel, ElAsistentePrincipalCargaElPanelReenviaLosCriteriosYPreguntaAlCerrar) {
  tipo("Bloque de Viviendas");
  datos.opaco("F1", Valor(0.5));
  CriterioMejora::creacionCriteriosDeMejora();
  datos.proyecto->numViviendas = Valor(8.0);
  auto* w = new externos::WizardEscenarios(nullptr);
  w->Show();
  procesarEventos();
  EXPECT_EQ(w->panel().numViviendas->GetValue(), "8.0") << "loaded as it opens";
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*w->panelBotones);
  EXPECT_TRUE(barra.buttonCambiarCriterios->IsShown());
  EXPECT_TRUE(barra.buttonVerConjuntos->IsShown());
  w->panel().numViviendas->SetValue("9");
  wxCommandEvent clic(wxEVT_BUTTON);
  w->OnButtonCambiarCriterios(clic);
  auto* criterios = wizardCriteriosAbierto();
  ASSERT_TRUE(criterios);
  EXPECT_EQ(datos.proyecto->numViviendas, Valor(9.0));
  criterios->funcionCerrarPantalla();
  procesarEventos();
  int preguntas = 0;
  bool respuesta = false;
  const auto anterior = externos::preguntarSiNo();
  externos::preguntarSiNo() = [&](const std::string& m, const std::string& t) {
    EXPECT_EQ(m, _C("¿Desea salir del complemento?"));
    EXPECT_EQ(t, _C("Aviso"));
    ++preguntas;
    return respuesta;
  };
  w->Close();
  procesarEventos();
  EXPECT_FALSE(w->IsBeingDeleted());
  respuesta = true;
  w->Close();
  procesarEventos();
  externos::preguntarSiNo() = anterior;
  EXPECT_EQ(preguntas, 2);
  EXPECT_EQ(interfazTesk::InformacionExtra::objects().count(), 1u) << "written back";
}

}  // namespace
}  // namespace paneles
