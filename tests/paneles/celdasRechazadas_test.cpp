// What is typed goes where it was typed, driven with the pointer and the keys: after a refused entry
// in a cell of an exceptions list, a click on another cell moves there — the keys then go to that
// cell, its value is stored in its own field, and the refused cell keeps its text, marked, its reason
// said in words under the window's buttons — over the grids of each kind; a field of the criteria
// table and the balcony length say their refusal the same way. The reasons showing move nothing under
// the pointer. And no way out of a window (the close box, "Anterior", "Cancelar", Escape) drops an edit
// still open in a cell, a refused text a cell keeps, or a length typed, without a question: "No" keeps
// the window, the edit and the keys, "Sí" closes with nothing written; Escape leaves the criteria
// window after any exceptions window. Near the display's bottom the line counts what does not fit,
// and at its foot it still says its first reason, nothing under the pointer moving.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/display.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "comun/traduccion.h"
#include "sustitutoMiWx/LineaRechazos.h"
#include "sustitutoMiWx/MiFrame.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "modeloComplemento/CriterioMejora.h"
#include "miWx/BarraMandos.h"
#include "paneles/asistenteReglas.h"
#include "paneles/cuadroMedidaLineal.h"
#include "paneles/hojaMiradores.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionVentanas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "personaEnPantalla.h"
#include "proyectoHojas.h"
#include "ventanasNativas.h"

namespace paneles {
namespace {

using namespace pruebas;

const char* const kTitulo = "excepciones";

class EnVentanas : public ::testing::Test {
protected:
  void SetUp() override {
    anteriorMensaje_ = externos::mostrarMensajeError();
    anteriorPregunta_ = externos::preguntarSiNo();
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string&) { mensajes.push_back(m); };
    externos::preguntarSiNo() = [this](const std::string& p, const std::string&) {
      preguntas.push_back(p);
      const bool si = !respuestas.empty() && respuestas.front();
      if (!respuestas.empty()) respuestas.pop_front();
      return si;
    };
    f1 = datos.opaco("F1", Valor(0.5));
    f1->espesor = Valor(6.0);
    f2 = datos.opaco("F2", Valor(0.5));
    f2->espesor = Valor("");
    v1 = datos.hueco("V1", 1);
    v2 = datos.hueco("V2", 2);
    CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
    abridor = new externos::MiFrame(nullptr, "abridor", wxSize(400, 300));
    abridor->Show();
  }
  void TearDown() override {
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    esperar();
    externos::mostrarMensajeError() = anteriorMensaje_;
    externos::preguntarSiNo() = anteriorPregunta_;
  }

  AsistenteReglas* abrir(const char* nombre) {
    const bool muros = !criterio(nombre)->nombreAtributo.esTexto();
    auto* a = new AsistenteReglas(abridor, {.title = kTitulo,
                                            .PanelCuerpo = muros ? fabricaVistaEleccionMuros() : fabricaVistaEleccionVentanas(),
                                            .criterio = criterio(nombre)});
    a->Show();
    a->MakeModal(true);
    esperar();
    return a;
  }
  static externos::MiEditableListCtrl* lista(AsistenteReglas* a) {
    return dynamic_cast<VistaExcepciones&>(*a->panelCuerpo).list_ctrlPt;
  }
  // What the model holds for a cell: a wall's thickness, a window's value for the criterion.
  Valor valor(const char* nombre, const std::string& fila, int columna) {
    if (fila == "F1" || fila == "F2") return (fila == "F1" ? f1 : f2)->espesor;
    const auto& h = fila == "V1" ? v1 : v2;
    return h->valor(externos::Hueco::nombresValoresCriterio(criterio(nombre)->nombreAtributo.texto())[columna - 1]);
  }
  Valor valor(const char* nombre, externos::MiEditableListCtrl* l, long fila, int columna) {
    return valor(nombre, l->GetItemText(fila, 0).utf8_string(), columna);
  }
  void clicEnCelda(externos::MiEditableListCtrl* l, long fila, int columna) {
    const wxRect celda = l->rectanguloCelda(fila, columna);
    ASSERT_NO_FATAL_FAILURE(persona.clic(l, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
  }
  // Everything in the focused field selected and replaced by `texto`.
  void teclearEncima(const std::string& texto) {
    persona.tecla('A', wxMOD_CONTROL);
    persona.teclas(texto);
  }

  miWx::pruebas::SalidaVigilada salida;
  ProyectoHojas datos;
  Persona persona;
  externos::MiFrame* abridor = nullptr;
  std::shared_ptr<externos::Fachada> f1, f2;
  std::shared_ptr<externos::Hueco> v1, v2;
  std::vector<std::string> mensajes, preguntas;
  std::deque<bool> respuestas;

private:
  externos::MostrarMensajeError anteriorMensaje_;
  externos::PreguntarSiNo anteriorPregunta_;
};

// Where each control of a window shows on the screen, the window's refusal line aside.
std::map<wxWindow*, wxRect> lugares(wxWindow* ventana) {
  std::map<wxWindow*, wxRect> r;
  std::function<void(wxWindow*)> visitar = [&](wxWindow* w) {
    for (wxWindow* h : w->GetChildren()) {
      if (h->IsTopLevel() || !h->IsShownOnScreen() || dynamic_cast<externos::LineaRechazos*>(h)) continue;
      r[h] = h->GetScreenRect();
      visitar(h);
    }
  };
  visitar(ventana);
  return r;
}

class CeldasRechazadas : public EnVentanas {
protected:
  // The criteria window shown modal, as the main wizard opens it.
  externos::WizardCriteriosGeneracionMejoras* abrirCriterios() {
    auto* criterios = new externos::WizardCriteriosGeneracionMejoras(abridor, *datos.proyecto);
    criterios->Show();
    criterios->MakeModal(true);
    esperar();
    return criterios;
  }
  // The field `nombreCampo` of the criterion `nombre` in the criteria window.
  externos::MiTextCtrl* campoCriterio(externos::WizardCriteriosGeneracionMejoras* criterios, const char* nombre,
                                      const char* nombreCampo) {
    return dynamic_cast<externos::MiTextCtrl*>(
        wxWindow::FindWindowByName(nombreControlCriterio(criterio(nombre)->id(), nombreCampo), &criterios->pagina()));
  }
};

// Over the grids: a refused entry (ended with Enter or not), a click on another cell, a value typed.
TEST_F(CeldasRechazadas, CadaValorQuedaEnLaCeldaDondeSeTeclea) {
  struct Caso {
    const char* criterio;
    long filaRechazo;
    int columnaRechazo;
    std::string rechazado;
    long fila;
    int columna;
    std::string valor;
    double guardado;
  };
  const Caso casos[] = {
      {"Sustitución ventanas", 0, 1, escrito(0.05), 0, 2, escrito(0.5), 0.5},
      {"Sustitución ventanas", 1, 4, "abc", 0, 3, escrito(1.4), 1.4},
      {"Doblado de ventanas", 0, 2, "5", 1, 1, "5", 5.0},
      {"Rehabilitación fachadas", 0, 6, "abc", 1, 6, "77", 77.0},
      {"Rehabilitación fachadas", 1, 6, "250", 0, 6, escrito(8.5), 8.5},
  };
  for (const auto& c : casos)
    for (const bool conIntro : {true, false}) {
      SCOPED_TRACE(std::string(c.criterio) + " «" + c.rechazado + "» then «" + c.valor + "»" + (conIntro ? ", Enter" : ""));
      auto* a = abrir(c.criterio);
      auto* l = lista(a);
      ASSERT_TRUE(l);
      const Valor antes = valor(c.criterio, l, c.filaRechazo, c.columnaRechazo);
      const wxString textoAntes = l->GetItemText(c.filaRechazo, c.columnaRechazo);
      ASSERT_NO_FATAL_FAILURE(clicEnCelda(l, c.filaRechazo, c.columnaRechazo));
      ASSERT_TRUE(l->editor());
      // The pointer left on the other cell while the refusal is typed: nothing moves under it.
      const wxRect otra = l->rectanguloCelda(c.fila, c.columna);
      ASSERT_NO_FATAL_FAILURE(persona.apuntar(l, otra.GetPosition() + wxPoint(otra.width / 2, otra.height / 2)));
      const auto enPantalla = lugares(a);
      teclearEncima(c.rechazado);
      if (conIntro) persona.tecla(WXK_RETURN);
      ASSERT_TRUE(l->editor()) << "refused: the field stays open";
      const std::string motivo = l->motivoEdicion();
      ASSERT_FALSE(motivo.empty());
      EXPECT_TRUE(a->lineaRechazos->IsShownOnScreen()) << "said in words while typed";
      EXPECT_TRUE(lugares(a) == enPantalla) << "nothing moved";

      persona.clicAqui();
      // The field the person sees is the one clicked, it has the keys and its text is selected.
      ASSERT_TRUE(l->editor());
      EXPECT_EQ(l->editor()->GetPosition(), l->rectanguloCelda(c.fila, c.columna).GetPosition());
      EXPECT_EQ(wxWindow::FindFocus(), l->editor());
      EXPECT_EQ(l->editor()->GetStringSelection(), l->editor()->GetValue());
      // The refused cell keeps its text, marked, and the window says why.
      EXPECT_TRUE(l->celdaRechazada(c.filaRechazo, c.columnaRechazo));
      EXPECT_EQ(l->GetItemText(c.filaRechazo, c.columnaRechazo), U(c.rechazado));
      ASSERT_TRUE(a->lineaRechazos->IsShownOnScreen());
      EXPECT_EQ(a->lineaRechazos->textoOriginal(), U(motivo));
      EXPECT_TRUE(wxRect(a->GetClientSize()).Contains(a->lineaRechazos->GetRect())) << "the whole line in the window";

      persona.teclas(c.valor);
      persona.tecla(WXK_RETURN);
      EXPECT_FALSE(l->editor());
      EXPECT_EQ(valor(c.criterio, l, c.fila, c.columna).numero(), c.guardado) << "stored in the cell it was typed in";
      EXPECT_EQ(l->GetItemText(c.fila, c.columna), U(c.valor));
      EXPECT_EQ(valor(c.criterio, l, c.filaRechazo, c.columnaRechazo), antes) << "the refused cell stores nothing";
      EXPECT_EQ(l->GetItemText(c.filaRechazo, c.columnaRechazo), U(c.rechazado));

      // Reopened, the refused cell shows its text; Escape gives it up and the line goes.
      ASSERT_NO_FATAL_FAILURE(clicEnCelda(l, c.filaRechazo, c.columnaRechazo));
      ASSERT_TRUE(l->editor());
      EXPECT_EQ(l->editor()->GetValue(), U(c.rechazado));
      persona.tecla(WXK_ESCAPE);
      EXPECT_FALSE(l->editor());
      EXPECT_FALSE(l->celdaRechazada(c.filaRechazo, c.columnaRechazo));
      EXPECT_EQ(l->GetItemText(c.filaRechazo, c.columnaRechazo), textoAntes);
      EXPECT_FALSE(a->lineaRechazos->IsShown());
      EXPECT_TRUE(mensajes.empty());
      respuestas = {true};
      ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*a->panelBotones).buttonAnterior));
      ASSERT_FALSE(abierta<AsistenteReglas>());
      preguntas.clear();
    }
}

// A field of the criteria table and the balcony length: a refused entry, a click on another field, a
// value typed there; the refusal stays marked in its field and is said in words in the window.
TEST_F(CeldasRechazadas, LosCamposDicenSuRechazoEnLaVentana) {
  auto* criterios = new externos::WizardCriteriosGeneracionMejoras(abridor, *datos.proyecto);
  criterios->Show();
  esperar();
  const auto campo = [&](const char* nombre) {
    return dynamic_cast<externos::MiTextCtrl*>(
        wxWindow::FindWindowByName(nombreControlCriterio(criterio(nombre)->id(), "prioridad"), &criterios->pagina()));
  };
  auto* fachadas = campo("Rehabilitación fachadas");
  auto* cubiertas = campo("Aislamiento cubiertas");
  ASSERT_TRUE(fachadas && cubiertas);
  const wxSize tamano = criterios->GetSize();
  ASSERT_NO_FATAL_FAILURE(persona.escribir(fachadas, "x"));
  ASSERT_NO_FATAL_FAILURE(persona.escribir(cubiertas, "3"));
  EXPECT_EQ(wxWindow::FindFocus(), cubiertas);
  EXPECT_EQ(fachadas->GetValue(), "x");
  EXPECT_TRUE(fachadas->entradaRechazada());
  ASSERT_TRUE(criterios->lineaRechazos->IsShownOnScreen());
  EXPECT_EQ(criterios->lineaRechazos->textoOriginal(), U(fachadas->motivoRechazo()));
  EXPECT_TRUE(wxRect(criterios->GetClientSize()).Contains(criterios->lineaRechazos->GetRect()));
  ASSERT_NO_FATAL_FAILURE(persona.escribir(fachadas, "2"));
  esperar();
  EXPECT_FALSE(criterios->lineaRechazos->IsShown()) << "right again: nothing to say";
  EXPECT_EQ(criterios->GetSize(), tamano) << "and the window as it was";
  criterios->Destroy();
  esperar();

  auto sur = datos.puente("Forjado sur", 0.9, 12.0);
  auto* marco = new wxFrame(abridor, wxID_ANY, "balcones", wxPoint(0, 0), wxSize(900, 500));
  auto* hoja = new HojaMiradores(marco, *datos.proyecto);
  marco->Show();
  esperar();
  ASSERT_NO_FATAL_FAILURE(persona.marcar(hoja->list_ctrlPt->GetItemWindow(0, 0)));
  auto* cuadro = abierta<CuadroMedidaLineal>();
  ASSERT_TRUE(cuadro);
  esperar();
  const auto enPantalla = lugares(cuadro);
  ASSERT_NO_FATAL_FAILURE(persona.escribir(cuadro->nombreCuadro, "abc"));
  esperar();
  auto* linea = dynamic_cast<externos::LineaRechazos*>(wxWindow::FindWindowByName("lineaRechazos", cuadro));
  ASSERT_TRUE(linea);
  ASSERT_TRUE(linea->IsShownOnScreen());
  EXPECT_EQ(linea->textoOriginal(), U(cuadro->nombreCuadro->motivoRechazo()));
  EXPECT_TRUE(wxRect(cuadro->GetClientSize()).Contains(linea->GetRect())) << "the whole line in the dialog";
  EXPECT_TRUE(lugares(cuadro) == enPantalla) << "the field and the buttons stay where they were";
  cuadro->OnCloseWindow(nullptr);
  esperar();
}

// The pointer rests over a heat pump's efficiency while a priority typed in letters is refused, then
// a second refusal: the line shows under the buttons and nothing of the window moves or shrinks, so
// the click where the pointer rests lands in the efficiency; each right again, the window is as it was.
TEST_F(CeldasRechazadas, LaLineaNoMueveNadaBajoElPuntero) {
  auto* criterios = abrirCriterios();
  auto* rendimiento = campoCriterio(criterios, "Climatización bombas de calor", "rendNominalCal");
  auto* prioridad = campoCriterio(criterios, "Aerotermia", "prioridad");
  ASSERT_TRUE(rendimiento && prioridad);
  const wxString prioridadAntes = prioridad->GetValue();
  // The page scrolled to the heat pumps, the pointer left on the efficiency, the keys back in the priority.
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(prioridad));
  ASSERT_NO_FATAL_FAILURE(persona.apuntar(rendimiento));
  const wxSize tamano = criterios->GetSize();
  const auto antes = lugares(criterios);
  auto* barra = criterios->panelBotones;
  for (const char* texto : {static_cast<const char*>("abc"), static_cast<const char*>(nullptr)}) {
    if (texto) {
      persona.tecla('A', wxMOD_CONTROL);
      persona.teclas(texto);
    } else {
      // A second refusal, in the efficiency clicked.
      persona.clicAqui();
      ASSERT_EQ(wxWindow::FindFocus(), rendimiento) << "the click lands where the pointer rests";
      persona.tecla('A', wxMOD_CONTROL);
      persona.teclas("x");
    }
    esperar();
    ASSERT_TRUE(criterios->lineaRechazos->IsShownOnScreen());
    EXPECT_EQ(criterios->lineaRechazos->motivos().size(), texto ? 1u : 2u);
    EXPECT_TRUE(lugares(criterios) == antes) << "nothing moved or shrank";
    EXPECT_GE(criterios->lineaRechazos->GetScreenRect().GetTop(), barra->GetScreenRect().GetBottom()) << "under the buttons";
    EXPECT_TRUE(wxRect(criterios->GetClientSize()).Contains(criterios->lineaRechazos->GetRect()));
    EXPECT_GT(criterios->GetSize().y, tamano.y);
    EXPECT_EQ(criterios->GetSize().x, tamano.x);
  }
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas("350");
  EXPECT_EQ(rendimiento->GetValue(), "350");
  EXPECT_EQ(prioridad->GetValue(), "abc");
  ASSERT_NO_FATAL_FAILURE(persona.escribir(prioridad, prioridadAntes.utf8_string()));
  esperar();
  EXPECT_FALSE(criterios->lineaRechazos->IsShown());
  EXPECT_EQ(criterios->GetSize(), tamano) << "back to its size";
  EXPECT_TRUE(lugares(criterios) == antes);
}

// A window near the bottom of its display grows no further than the display's edge: the reasons that
// do not fit are counted in a last line, and the window still moves nothing and comes back to its size.
TEST_F(CeldasRechazadas, LaLineaNoLlevaLaVentanaFueraDeLaPantalla) {
  auto* criterios = abrirCriterios();
  const wxRect area = wxDisplay(criterios).GetClientArea();
  const int margen = 60;
  criterios->Move(criterios->GetPosition().x, area.GetBottom() - margen - criterios->GetSize().y + 1);
  ASSERT_TRUE(esperarHasta([&] { return criterios->GetScreenRect().GetBottom() == area.GetBottom() - margen; },
                           "the window near the display's bottom"));
  const wxSize tamano = criterios->GetSize();
  const auto antes = lugares(criterios);
  std::vector<std::pair<externos::MiTextCtrl*, wxString>> campos;
  for (const char* nombre : {"Rehabilitación fachadas", "Aislamiento patios", "Aislamiento cubiertas", "Aislamiento forjado inferior"}) {
    auto* campo = dynamic_cast<externos::MiTextCtrl*>(
        wxWindow::FindWindowByName(nombreControlCriterio(criterio(nombre)->id(), "prioridad"), &criterios->pagina()));
    ASSERT_TRUE(campo) << nombre;
    campos.emplace_back(campo, campo->GetValue());
    ASSERT_NO_FATAL_FAILURE(persona.escribir(campo, "x"));
    esperar();
  }
  auto* linea = criterios->lineaRechazos;
  const std::vector<std::string> motivos = linea->motivos();
  ASSERT_EQ(motivos.size(), campos.size());
  ASSERT_TRUE(linea->IsShownOnScreen());
  EXPECT_LE(criterios->GetScreenRect().GetBottom(), area.GetBottom()) << "the window ends on the display";
  EXPECT_TRUE(wxRect(criterios->GetClientSize()).Contains(linea->GetRect()));
  // The first reasons as they are, then how many more.
  wxArrayString lineas = wxSplit(linea->textoOriginal(), '\n', 0);
  ASSERT_GE(lineas.size(), 1u);
  ASSERT_LT(lineas.size(), motivos.size() + 1) << "four reasons do not fit in the room left";
  const std::size_t dichos = lineas.size() - 1;
  for (std::size_t i = 0; i < dichos; ++i) EXPECT_EQ(lineas[i], U(motivos[i]));
  EXPECT_EQ(lineas.back(), U(comun::traducidoCon("… y {} más", {std::to_string(motivos.size() - dichos)})));
  EXPECT_TRUE(lugares(criterios) == antes) << "nothing moved or shrank";
  // Right again from the last: the window shrinks with the line, to one reason's room, then its own.
  for (auto c = campos.rbegin(); c != campos.rend(); ++c) {
    ASSERT_NO_FATAL_FAILURE(persona.escribir(c->first, c->second.utf8_string()));
    esperar();
    if (c == campos.rend() - 2) {
      EXPECT_EQ(linea->textoOriginal(), U(motivos.front()));
      EXPECT_EQ(criterios->GetSize().y, tamano.y + linea->GetSize().y + 10) << "the line's row and its border";
    }
  }
  EXPECT_FALSE(linea->IsShown());
  EXPECT_EQ(criterios->GetSize(), tamano) << "back to its size";
  EXPECT_TRUE(lugares(criterios) == antes);
}

// A window with less room below it than one reason's row (its bottom 20 px above the display's edge, as
// on a small screen, or on the edge): a priority refused while the pointer rests over an efficiency,
// then the efficiency clicked and refused too. Nothing under the pointer moves, so the click there
// lands in the efficiency; the window stays on the display, and the line says the reasons in words;
// right again, the window is as it was.
TEST_F(CeldasRechazadas, AlPieDeLaPantallaLaLineaDiceSuMotivoSinMoverNada) {
  auto* criterios = abrirCriterios();
  const wxRect area = wxDisplay(criterios).GetClientArea();
  auto* rendimiento = campoCriterio(criterios, "Climatización bombas de calor", "rendNominalCal");
  auto* prioridad = campoCriterio(criterios, "Aerotermia", "prioridad");
  ASSERT_TRUE(rendimiento && prioridad);
  const wxString prioridadAntes = prioridad->GetValue(), rendimientoAntes = rendimiento->GetValue();
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(prioridad));
  auto* linea = criterios->lineaRechazos;
  for (const int margen : {20, 0}) {
    SCOPED_TRACE("bottom " + std::to_string(margen) + " px above the display's edge");
    criterios->Move(criterios->GetPosition().x, area.GetBottom() - margen - criterios->GetSize().y + 1);
    ASSERT_TRUE(esperarHasta([&] { return criterios->GetScreenRect().GetBottom() == area.GetBottom() - margen; },
                             "the window at the display's foot"));
    const wxRect ventana = criterios->GetScreenRect();
    ASSERT_NO_FATAL_FAILURE(persona.apuntar(rendimiento));
    const auto antes = lugares(criterios);
    const auto seDice = [&](const std::vector<std::string>& motivos) {
      ASSERT_EQ(linea->motivos(), motivos);
      ASSERT_TRUE(linea->IsShownOnScreen());
      EXPECT_TRUE(lugares(criterios) == antes) << "nothing moved or shrank";
      std::string todos;
      for (const auto& m : motivos) todos += (todos.empty() ? "" : "\n") + m;
      EXPECT_EQ(linea->textoOriginal().utf8_string(), todos) << "the reasons, not a count";
      EXPECT_TRUE(wxRect(criterios->GetClientSize()).Contains(linea->GetRect()));
      EXPECT_TRUE(area.Contains(criterios->GetScreenRect())) << "the window on the display";
    };
    persona.tecla('A', wxMOD_CONTROL);
    persona.teclas("x");
    esperar();
    ASSERT_NO_FATAL_FAILURE(seDice({prioridad->motivoRechazo()}));
    persona.clicAqui();
    ASSERT_EQ(wxWindow::FindFocus(), rendimiento) << "the click lands where the pointer rests";
    persona.tecla('A', wxMOD_CONTROL);
    persona.teclas("x");
    esperar();
    ASSERT_NO_FATAL_FAILURE(seDice({rendimiento->motivoRechazo(), prioridad->motivoRechazo()}));
    ASSERT_NO_FATAL_FAILURE(persona.escribir(rendimiento, rendimientoAntes.utf8_string()));
    ASSERT_NO_FATAL_FAILURE(persona.escribir(prioridad, prioridadAntes.utf8_string()));
    esperar();
    EXPECT_FALSE(linea->IsShown());
    EXPECT_EQ(criterios->GetScreenRect(), ventana) << "back to its place and size";
    EXPECT_TRUE(lugares(criterios) == antes);
  }
}

class SalidasConCambios : public EnVentanas {};

// Each way out of an exceptions window, with a cell's edit still open or a refused text kept in a
// cell: asked; "No" keeps the window and the edit; "Sí" closes, and nothing of it reaches the model.
TEST_F(SalidasConCambios, CadaSalidaDeLasExcepcionesPregunta) {
  struct Caso {
    const char* criterio;
    long fila;
    int columna;
    std::string texto;
    bool rechazoGuardado;  // left in its cell, else the edit still open
  };
  const Caso casos[] = {
      {"Rehabilitación fachadas", 0, 6, "9", false},
      {"Rehabilitación fachadas", 1, 6, "abc", true},
      {"Sustitución ventanas", 0, 1, escrito(1.3), false},
      {"Doblado de ventanas", 1, 4, "-3", true},
  };
  const std::string pregunta = _C("Las excepciones tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
  for (const auto& c : casos)
    for (const bool porCaja : {true, false}) {
      SCOPED_TRACE(std::string(c.criterio) + " «" + c.texto + "»" + (porCaja ? ", close box" : ", Anterior"));
      auto* a = abrir(c.criterio);
      auto* l = lista(a);
      ASSERT_TRUE(l);
      const auto estado = datos.proyecto->estadoGuardado();
      const std::string fila = l->GetItemText(c.fila, 0).utf8_string();
      const Valor antes = valor(c.criterio, fila, c.columna);
      ASSERT_NO_FATAL_FAILURE(clicEnCelda(l, c.fila, c.columna));
      teclearEncima(c.texto);
      if (c.rechazoGuardado) {
        ASSERT_NO_FATAL_FAILURE(clicEnCelda(l, c.fila, 0));
        ASSERT_TRUE(l->celdaRechazada(c.fila, c.columna));
      } else {
        ASSERT_TRUE(l->editor()) << "the edit still open";
      }
      const auto salir = [&] {
        if (porCaja) {
          ASSERT_TRUE(pulsarCajaDeCierre(kTitulo));
        } else {
          ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*a->panelBotones).buttonAnterior));
        }
        esperar();
      };
      preguntas.clear();
      respuestas = {false};
      ASSERT_NO_FATAL_FAILURE(salir());
      ASSERT_EQ(preguntas, std::vector<std::string>{pregunta});
      ASSERT_EQ(abierta<AsistenteReglas>(), a) << "No keeps the window";
      EXPECT_EQ(l->editor() ? l->editor()->GetValue() : l->GetItemText(c.fila, c.columna), U(c.texto)) << "and the edit";
      respuestas = {true};
      ASSERT_NO_FATAL_FAILURE(salir());
      EXPECT_EQ(preguntas.size(), 2u);
      EXPECT_FALSE(abierta<AsistenteReglas>());
      esperar();
      EXPECT_EQ(valor(c.criterio, fila, c.columna), antes) << "Sí wrote nothing, then or later";
      EXPECT_EQ(datos.proyecto->estadoGuardado(), estado);
    }
}

// Escape leaves the criteria window however an exceptions window opened from it was closed (Escape,
// "Guardar criterio", "Anterior", its close box): the keyboard is back on the button that opened it,
// and Escape closes the window or, with a priority typed, asks; "No" keeps the window and the keys.
TEST_F(SalidasConCambios, EscapeSaleTrasCadaVentanaDeExcepciones) {
  enum class Salida { Escape, Guardar, Anterior, Caja };
  const struct {
    const char* criterio;
    Salida salida;
    bool conCambios;
  } casos[] = {
      {"Rehabilitación fachadas", Salida::Escape, false}, {"Sustitución ventanas", Salida::Escape, true},
      {"Rehabilitación fachadas", Salida::Guardar, true}, {"Sustitución ventanas", Salida::Guardar, false},
      {"Rehabilitación fachadas", Salida::Anterior, false}, {"Sustitución ventanas", Salida::Anterior, true},
      {"Rehabilitación fachadas", Salida::Caja, true},    {"Sustitución ventanas", Salida::Caja, false},
  };
  const std::string pregunta = _C("Los criterios tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.criterio) + ", way out " + std::to_string(static_cast<int>(c.salida)) +
                 (c.conCambios ? ", a priority typed" : ""));
    auto* criterios = new externos::WizardCriteriosGeneracionMejoras(abridor, *datos.proyecto);
    criterios->Show();
    criterios->MakeModal(true);
    esperar();
    const auto control = [&](const char* nombre, const char* campo) {
      return wxWindow::FindWindowByName(nombreControlCriterio(criterio(nombre)->id(), campo), &criterios->pagina());
    };
    const Valor prioridad = criterio("Aislamiento cubiertas")->prioridad;
    if (c.conCambios) {
      ASSERT_NO_FATAL_FAILURE(persona.escribir(dynamic_cast<wxTextCtrl*>(control("Aislamiento cubiertas", "prioridad")), "5"));
    }
    auto* boton = control(c.criterio, "boton");
    ASSERT_NO_FATAL_FAILURE(persona.clic(boton));
    auto* excepciones = abierta<AsistenteReglas>();
    ASSERT_TRUE(excepciones);
    auto& barra = dynamic_cast<miWx::BarraMandos&>(*excepciones->panelBotones);
    switch (c.salida) {
      case Salida::Escape: persona.tecla(WXK_ESCAPE); break;
      case Salida::Guardar: ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonGuardarCriterios)); break;
      case Salida::Anterior: ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonAnterior)); break;
      case Salida::Caja: ASSERT_TRUE(pulsarCajaDeCierre(excepciones->GetTitle().utf8_string())); break;
    }
    esperar();
    ASSERT_FALSE(abierta<AsistenteReglas>());
    preguntas.clear();
    darTeclado(criterios);  // the window manager's work: the window left in front gets the keyboard
    EXPECT_EQ(wxWindow::FindFocus(), boton) << "the keyboard back where the person was";
    if (c.conCambios) {
      respuestas = {false};
      persona.tecla(WXK_ESCAPE);
      ASSERT_EQ(preguntas, std::vector<std::string>{pregunta});
      ASSERT_EQ(abierta<externos::WizardCriteriosGeneracionMejoras>(), criterios) << "No keeps the window";
      EXPECT_EQ(wxWindow::FindFocus(), boton);
      respuestas = {true};
    }
    persona.tecla(WXK_ESCAPE);
    EXPECT_EQ(preguntas.size(), c.conCambios ? 2u : 0u);
    EXPECT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>()) << "Escape closed it";
    EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, prioridad);
    externos::hacerModal(abridor, false);
  }
}

// The balcony length typed and not accepted: the close box, "Cancelar" and Escape ask; "No" keeps the
// dialog, the length and the keys in the field, "Sí" leaves the bridge as it was. Unchanged, they ask
// nothing.
TEST_F(SalidasConCambios, CadaSalidaDelCuadroDeBalconPregunta) {
  auto sur = datos.puente("Forjado sur", 0.9, 12.0);
  auto* marco = new wxFrame(abridor, wxID_ANY, "balcones", wxPoint(0, 0), wxSize(900, 500));
  auto* hoja = new HojaMiradores(marco, *datos.proyecto);
  marco->Show();
  esperar();
  const std::string pregunta = _C("La longitud tiene cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
  const std::string titulo = _C("Longitud del puente térmico de balcón");
  for (const std::optional<std::string>& texto : {std::optional<std::string>(escrito(2.5)), std::optional<std::string>("abc"),
                                                 std::optional<std::string>()})
    for (const char* salida : {"close box", "Cancelar", "Escape"}) {
      SCOPED_TRACE((texto ? *texto : std::string("nothing typed")) + ", " + salida);
      ASSERT_NO_FATAL_FAILURE(persona.marcar(hoja->list_ctrlPt->GetItemWindow(0, 0)));
      auto* cuadro = abierta<CuadroMedidaLineal>();
      ASSERT_TRUE(cuadro);
      esperar();
      if (texto) {
        ASSERT_NO_FATAL_FAILURE(persona.escribir(cuadro->nombreCuadro, *texto));
      }
      const auto salir = [&] {
        if (salida == std::string("close box")) {
          ASSERT_TRUE(pulsarCajaDeCierre(titulo));
        } else if (salida == std::string("Cancelar")) {
          ASSERT_NO_FATAL_FAILURE(persona.clic(cuadro->buttonCancelar));
        } else {
          darTeclado(cuadro);
          persona.tecla(WXK_ESCAPE);
        }
        esperar();
      };
      preguntas.clear();
      if (texto) {
        respuestas = {false};
        ASSERT_NO_FATAL_FAILURE(salir());
        ASSERT_EQ(preguntas, std::vector<std::string>{pregunta});
        ASSERT_EQ(abierta<CuadroMedidaLineal>(), cuadro) << "No keeps the dialog";
        EXPECT_EQ(cuadro->nombreCuadro->GetValue(), U(*texto));
        EXPECT_EQ(wxWindow::FindFocus(), cuadro->nombreCuadro) << "and the keys in the field";
        respuestas = {true};
      }
      ASSERT_NO_FATAL_FAILURE(salir());
      EXPECT_EQ(preguntas.size(), texto ? 2u : 0u);
      EXPECT_FALSE(abierta<CuadroMedidaLineal>());
      EXPECT_EQ(sur->esBalcon, Valor(false));
      externos::hacerModal(marco, false);
    }
}

}  // namespace
}  // namespace paneles
