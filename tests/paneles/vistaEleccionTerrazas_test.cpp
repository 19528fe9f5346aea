// The scenario set-up panel on a real display: its notebook and layout by building type, loading and
// taking the number of dwellings and the pages, the project check and the criteria command.

#include "paneles/vistaEleccionTerrazas.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/rendimientoGenerador.h"
#include "complemento/traduccionTextos.h"
#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "asistentes/WizardEscenarios.h"
#include "asistentes/cargarAsistentes.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "miWx/BarraMandos.h"
#include "sustitutoMiWx/MiFrame.h"
#include "modeloComplemento/CriterioMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/hojaVentanas.h"
#include "paneles/textosWx.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

// The frame is declared after the project, so it is destroyed first, and its panels go while the
// project they refer to still exists.
class Panel : public ::testing::Test {
protected:
  // The panel chooses its pages and layout when it is built, so the type has to be set before
  // panel() is called.
  void tipo(const char* t) { interfazTesk::camposDe(*datos.proyecto->proyectoInterfazTesk).tipoEdificio = Valor(t); }
  VistaEleccionTerrazas* panel() { return enMarco<VistaEleccionTerrazas>(marco, *datos.proyecto); }
  pruebas::ProyectoHojas datos;
  MarcoPrueba marco{wxSize(1100, 800)};
};

TEST_F(Panel, PaginasYDisposicionSegunElTipoDeEdificio) {
  struct Caso {
    const char* tipo;
    bool unifamiliar;
  };
  // The type is compared exactly. Lower case, a leading blank, an unknown type and an empty one
  // all get the layout with courtyards and dwellings; only the literal "Unifamiliar" drops them.
  const Caso casos[] = {{"Unifamiliar", true},       {"Bloque de Viviendas", false}, {"Vivienda Individual", false},
                        {"Edificio completo", false}, {"Local", false},               {"", false},
                        {"unifamiliar", false},       {" Unifamiliar", false}};
  for (const auto& c : casos) {
    tipo(c.tipo);
    auto* v = panel();
    std::vector<wxString> pestanas;
    for (std::size_t i = 0; i < v->nb->GetPageCount(); ++i) pestanas.push_back(v->nb->GetPageText(i));
    std::vector<wxString> esperadas = {U(_C("Posición aislamiento")), U(_C("Balcones")), U(_C("Huecos"))};
    // The courtyards tab goes second, so the balconies and the openings move one place along and
    // the openings stay last.
    if (!c.unifamiliar) esperadas.insert(esperadas.begin() + 1, U(_C("Patios")));
    EXPECT_EQ(pestanas, esperadas) << c.tipo;
    EXPECT_EQ(v->pagePatios == nullptr, c.unifamiliar) << c.tipo;
    EXPECT_EQ(v->nb->GetPage(v->nb->GetPageCount() - 1), static_cast<wxWindow*>(v->pageHuecos));
    EXPECT_EQ(v->numViviendas->IsShown(), !c.unifamiliar) << c.tipo;
    EXPECT_EQ(v->staticTextTituloNumViviendas->IsShown(), !c.unifamiliar) << c.tipo;
    // The two extra items are the dwellings title and its field. For a single-family house they
    // are hidden and also left out of the sizer, while the notebook keeps row 2 and its three
    // columns in both layouts.
    EXPECT_EQ(v->gridBagSizer2->GetChildren().size(), c.unifamiliar ? 3u : 5u) << c.tipo;
    EXPECT_EQ(v->gridBagSizer2->FindItem(v->numViviendas) != nullptr, !c.unifamiliar);
    EXPECT_EQ(v->gridBagSizer2->GetItemPosition(v->nb), wxGBPosition(2, 0));
    EXPECT_EQ(v->gridBagSizer2->GetItemSpan(v->nb), wxGBSpan(1, 3));
    EXPECT_TRUE(v->imagenArch.IsOk()) << "the picture of the building type is installed";
    EXPECT_EQ(v->numViviendas->GetValue(), "") << "empty until loaded";
    // The introduction keeps the width it is wrapped to and takes the height its lines need, no
    // more: no empty band under a shorter translation. The dwellings title is one line.
    const auto& intro = *v->staticTextTexto1;
    wxClientDC dc(v->staticTextTexto1);
    dc.SetFont(intro.GetFont());
    EXPECT_EQ(intro.GetSize().x, 630);
    EXPECT_EQ(intro.GetSize().y, dc.GetMultiLineTextExtent(intro.GetLabel()).y);
    EXPECT_EQ(v->staticTextTituloNumViviendas->GetLabel().Find('\n'), wxNOT_FOUND) << v->staticTextTituloNumViviendas->GetLabel();
    // All the cases share one frame, so the panel of this case is removed before the next one is
    // built.
    marco->DestroyChildren();
    procesarEventos();
  }
}

TEST_F(Panel, CargarMuestraElNumeroDeViviendas) {
  struct Caso {
    const char* tipo;
    Valor guardado;
    Valor cargado;
    std::string texto;
  };
  // A whole number shows as one, however it was stored; a fraction an older state kept shows as it is.
  const Caso casos[] = {{"Unifamiliar", Valor(3), Valor(1), "1"},
                        {"Bloque de Viviendas", Valor(12.0), Valor(12.0), "12"},
                        {"Bloque de Viviendas", Valor(7), Valor(7), "7"},
                        {"Bloque de Viviendas", Valor(2.5), Valor(2.5), escrito(2.5)}};
  // Loading can change the project too: a single-family house stored with 3 dwellings is set to 1
  // in the project, and the field shows that 1. The other types keep the stored number.
  for (const auto& c : casos) {
    tipo(c.tipo);
    datos.proyecto->numViviendas = c.guardado;
    auto* v = panel();
    v->cargarDatos();
    EXPECT_EQ(datos.proyecto->numViviendas, c.cargado) << c.tipo;
    EXPECT_EQ(v->numViviendas->GetValue(), U(c.texto)) << c.tipo;
    // Marked at once when what it shows is not what the field takes.
    EXPECT_EQ(v->numViviendas->entradaRechazada(), c.cargado.numero() != std::floor(c.cargado.numero())) << c.tipo;
    marco->DestroyChildren();
    procesarEventos();
  }
}

// The number of dwellings is a whole number from 1; a refused text is said, naming the field as the panel
// labels it, and nothing is taken.
TEST_F(Panel, CogerLeeUnNumeroEnteroDeViviendasYTomaLasPaginas) {
  tipo("Bloque de Viviendas");
  auto* v = panel();
  struct Caso {
    std::string texto;
    std::optional<std::int64_t> numero;
    const char* motivo = "";  // when refused
  };
  // Blanks around the number and a zero fraction are accepted, and 10000 is the last number taken.
  // "1e9" is read as a number and refused for its size, not for its form. A fraction written with
  // the language's own mark fails as not whole, whereas one with the other mark gets the message
  // about separators.
  const Caso casos[] = {{"12", 12},
                        {" 4 ", 4},
                        {"3" + std::string(1, comun::formato::estiloMostrado().decimal) + "0", 3},
                        {escrito(9999), 9999},  // grouped as the language writes it
                        {"10000", 10000},
                        {"0", {}, "debe ser mayor o igual que 1"},
                        {"-2", {}, "debe ser mayor o igual que 1"},
                        {"1e9", {}, "debe ser menor o igual que 10000"},
                        {escrito(2.5), {}, "no es un número entero"},
                        {conLaOtraMarca(2.5), {}, "el punto separa los miles en grupos de tres cifras; los decimales van tras la coma"},
                        {"", {}, "es un dato obligatorio"},
                        {"dos", {}, "no es un número entero"}};
  for (const auto& c : casos) {
    // Each case starts from 7 stored and from a page just loaded, so what is found afterwards can
    // only come from this case's take.
    datos.proyecto->numViviendas = Valor(7);
    datos.proyecto->tieneAislamientoFachadasExterior = Valor(true);
    v->cargarDatos();
    // This box is edited on a page, not on the panel, and tells whether the take reached the
    // pages. It has to arrive with an accepted number and stay out with a refused one, because a
    // refusal leaves the whole panel untaken.
    v->pageAislamiento->tieneAislamientoFachadasInterior->SetValue(true);
    v->numViviendas->SetValue(U(c.texto));
    if (c.numero) {
      v->cogerDatos();
      EXPECT_EQ(datos.proyecto->numViviendas, Valor(*c.numero)) << c.texto;
      EXPECT_TRUE(datos.proyecto->numViviendas.esEntero()) << c.texto;
      EXPECT_EQ(datos.proyecto->tieneAislamientoFachadasInterior, Valor(true)) << "the insulation page is taken";
    } else {
      try {
        v->cogerDatos();
        ADD_FAILURE() << c.texto;
      } catch (const EntradaRechazada& e) {
        EXPECT_EQ(e.lineas(), std::vector<std::string>{_C("Número de viviendas") + ": " + motivo(c.motivo)}) << c.texto;
      }
      EXPECT_EQ(datos.proyecto->numViviendas, Valor(7)) << "kept";
      EXPECT_EQ(datos.proyecto->tieneAislamientoFachadasInterior, Valor(false)) << "the page is not taken";
    }
    // Undoes what an accepted case wrote; otherwise the next refused case would find the value
    // true and fail.
    datos.proyecto->tieneAislamientoFachadasInterior = Valor(false);
  }
  // The next load shows what the take stored.
  v->numViviendas->SetValue("12");
  v->cogerDatos();
  v->cargarDatos();
  EXPECT_EQ(v->numViviendas->GetValue(), "12");
}

TEST_F(Panel, ComprobarDatosDevuelveElMensajeDelProyecto) {
  tipo("Bloque de Viviendas");
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  auto* v = panel();
  // The panel was built but not loaded, so its field is empty. The check still passes, because it
  // looks at the values stored in the project and not at the controls.
  datos.proyecto->numViviendas = Valor(3.0);
  EXPECT_EQ(v->comprobarDatos(), (std::pair<bool, std::string>{true, ""}));
  datos.proyecto->numViviendas = Valor(0.0);
  // With 0 dwellings and a heat pump's efficiency of 0, both faults must come in one message, the
  // project's own field first and the criterion after it.
  CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(_C("Aerotermia"))}})->rendNominalCal = Valor(0.0);
  EXPECT_EQ(v->comprobarDatos(),
            (std::pair<bool, std::string>{
                false, textoRechazo({_C("Número de viviendas") + ": " + motivo("debe ser mayor o igual que 1"),
                                     _C("Aerotermia") + ", " + _C("Rendimiento Nominal Cal") + ": " +
                                         motivo(std::string("debe ser mayor o igual que 100 (") +
                                                comun::limites::kRazonRendimientoNominalBombaDeCalor + ")")})}));
}

// A closed wizard can stay in the list of top-level windows until its queued deletion runs, so
// those being deleted are skipped. Null means that none is open.
externos::WizardCriteriosGeneracionMejoras* wizardCriteriosAbierto() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* c = dynamic_cast<externos::WizardCriteriosGeneracionMejoras*>(w); c && !c->IsBeingDeleted()) return c;
  return nullptr;
}

TEST_F(Panel, EditarCriteriosActualizaSoloSiNoLosCambioElCertificador) {
  externos::cargarAsistentes();
  tipo("Bloque de Viviendas");
  auto f = datos.opaco("F1", Valor(0.5));
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  const auto patios = CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(_C("Aislamiento patios"))}});
  // With the flag false, opening the criteria rebuilds their lists, and the courtyard criterion
  // takes in F1, one element. With the flag true the lists are left as they were, so it stays at
  // 0.
  for (const bool actualizados : {false, true}) {
    auto* v = panel();
    v->cargarDatos();
    f->esPatio = Valor(true);  // a mark the criteria's lists do not follow yet
    datos.proyecto->seHanActualizadoCriterios = Valor(actualizados);
    v->numViviendas->SetValue("5");
    wxCommandEvent e;
    v->OnButtonCambiarCriterios(e);
    EXPECT_EQ(patios->listado.tamano(), actualizados ? 0u : 1u);
    // The 5 was only typed in the field; finding it in the project shows that the panel is taken
    // before the criteria window opens.
    EXPECT_EQ(datos.proyecto->numViviendas, Valor(5.0));
    auto* w = wizardCriteriosAbierto();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(externos::esModal(w));
    w->funcionCerrarPantalla();
    procesarEventos();
    // Clears the mark and rebuilds the lists, so the second pass starts again with an empty
    // courtyard list.
    f->esPatio = Valor(false);
    datos.proyecto->asignarListadosCriterios();
    marco->DestroyChildren();
    procesarEventos();
  }
}

TEST_F(Panel, ElAsistentePrincipalCargaElPanelReenviaLosCriteriosYPreguntaAlCerrar) {
  tipo("Bloque de Viviendas");
  datos.opaco("F1", Valor(0.5));
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  datos.proyecto->numViviendas = Valor(8.0);
  auto* w = new externos::WizardEscenarios(nullptr, *datos.proyecto);
  w->Show();
  procesarEventos();
  EXPECT_EQ(w->panel().numViviendas->GetValue(), "8") << "loaded as it opens";
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*w->panelBotones);
  EXPECT_TRUE(barra.buttonCambiarCriterios->IsShown());
  EXPECT_TRUE(barra.buttonVerConjuntos->IsShown());
  w->panel().numViviendas->SetValue("9");
  wxCommandEvent clic(wxEVT_BUTTON);
  // The command is given to the wizard, which passes it to its panel: the 9 typed there reaches
  // the project and the criteria window opens.
  w->OnButtonCambiarCriterios(clic);
  auto* criterios = wizardCriteriosAbierto();
  ASSERT_TRUE(criterios);
  EXPECT_EQ(datos.proyecto->numViviendas, Valor(9.0));
  criterios->funcionCerrarPantalla();
  procesarEventos();
  int preguntas = 0;
  bool respuesta = false;
  // The question is a replaceable function, shared by the whole program. The replacement refers to
  // local variables of this test, so the earlier one has to be put back before they go.
  const auto anterior = externos::preguntarSiNo();
  externos::preguntarSiNo() = [&](const std::string& m, const std::string& t) {
    EXPECT_EQ(m, _C("¿Desea salir del complemento?"));
    EXPECT_EQ(t, _C("Aviso"));
    ++preguntas;
    return respuesta;
  };
  // The answer is still "No" here: the question is asked once and the window stays.
  w->Close();
  procesarEventos();
  EXPECT_FALSE(w->IsBeingDeleted());
  // The panel is taken before the question: a refused entry is said and the window stays.
  std::vector<std::pair<std::string, std::string>> mensajes;
  const auto anteriorMensaje = externos::mostrarMensajeError();
  externos::mostrarMensajeError() = [&](const std::string& m, const std::string& t) { mensajes.emplace_back(m, t); };
  w->panel().numViviendas->SetValue(U(escrito(2.5)));
  // The answer is now "Yes", so only the refused 2.5 can keep the window open. The count of
  // questions staying at 1 shows that the refusal comes before the question.
  respuesta = true;
  w->Close();
  procesarEventos();
  EXPECT_FALSE(w->IsBeingDeleted());
  EXPECT_EQ(preguntas, 1);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], std::make_pair(textoRechazo({_C("Número de viviendas") + ": " + motivo("no es un número entero")}),
                                        _C("Aviso")));
  w->panel().numViviendas->SetValue("6");
  // With 6 in the field the take succeeds, the second question gets its "Yes", and the number is
  // saved with the project's extra record.
  w->Close();
  procesarEventos();
  externos::preguntarSiNo() = anterior;
  externos::mostrarMensajeError() = anteriorMensaje;
  EXPECT_EQ(preguntas, 2);
  EXPECT_EQ(datos.proyecto->numViviendas, Valor(6)) << "what the field shows is saved";
  EXPECT_EQ(interfazTesk::InformacionExtra::objects().count(), 1u) << "written back";
}

}  // namespace
}  // namespace paneles
