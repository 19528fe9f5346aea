// The exceptions wizard on a real display: the walls view (rows, positions, thickness edits and their
// records), the windows view (values and their records), the wizard's exits and the criteria table's
// "Seleccionar elementos" buttons.

#include "paneles/asistenteReglas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <wx/button.h>
#include <wx/toplevel.h>

#include "complemento/traduccionTextos.h"
#include "comun/transmitanciaVidrio.h"
#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "sustitutoMiWx/MiFrame.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/registrosVacios.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "miWx/BarraMandos.h"
#include "miWx/BotonOpcion.h"
#include "paneles/textosWx.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionVentanas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "proyectoHojas.h"
#include "tesk/aplicacion.h"
#include "tesk/ventanaPrincipal.h"

namespace paneles {
namespace {

using namespace pruebas;

// The same event for a column the list does not edit, as the list would send it.
void finDeEdicion(externos::MiEditableListCtrl* l, long fila, int columna, const char* texto) {
  // wxListEvent keeps the index and column in the event but the text in its item, so both parts
  // are filled in. ProcessEvent runs the handlers before returning, and the caller can check their
  // effect on its next line.
  wxListEvent e(wxEVT_LIST_END_LABEL_EDIT, l->GetId());
  e.SetEventObject(l);
  e.SetIndex(fila);
  e.SetColumn(columna);
  e.m_item.SetId(fila);
  e.m_item.SetText(texto);
  l->GetEventHandler()->ProcessEvent(e);
}

// Selects a position as a click would. SetValue changes the button without sending an event, so
// the event is built and sent here; otherwise the view would never hear of the change.
void elegir(wxRadioButton* b) {
  b->SetValue(true);
  wxCommandEvent e(wxEVT_RADIOBUTTON, b->GetId());
  e.SetEventObject(b);
  e.SetInt(1);
  b->GetEventHandler()->ProcessEvent(e);
}

// Opens the wizard from a real parent window and replaces the message and question dialogs with
// recorders. No dialog can then block a test, and each test can check what was said or asked.
class Excepciones : public ::testing::Test {
protected:
  void SetUp() override {
    // The hooks are global and the replacements capture `this`. The previous ones are kept so
    // TearDown can put them back before the fixture is destroyed.
    anteriorMensaje = externos::mostrarMensajeError();
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string&) { mensajes.push_back(m); };
    anteriorPregunta = externos::preguntarSiNo();
    externos::preguntarSiNo() = [this](const std::string& m, const std::string& t) {
      preguntas.push_back({m, t});
      return respuesta;
    };
    abridor = new externos::MiFrame(nullptr, "abridor", wxSize(400, 300));
    pagina = new wxPanel(abridor);
    abridor->Show();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT can leave its wizard open. It is destroyed before the
    // opener, whose panel is its parent.
    for (auto* w : {abierta<AsistenteReglas>()})
      if (w) w->Destroy();
    abridor->Destroy();
    // wxWidgets defers the deletion of top-level windows, so pending events are processed while
    // the recorders are still in place.
    procesarEventos();
    externos::mostrarMensajeError() = anteriorMensaje;
    externos::preguntarSiNo() = anteriorPregunta;
  }
  // Opens the wizard on the walls or the windows view for the criterion of that name, so the
  // criteria must have been created first. The window is modal, which disables `abridor`.
  // wxWidgets owns the returned pointer, which is no longer valid once the window has closed and
  // events have been processed.
  AsistenteReglas* abrir(const char* nombre, bool muros) {
    auto* a = new AsistenteReglas(pagina, {.title = _C("Seleccione las excepciones"),
                                           .PanelCuerpo = muros ? fabricaVistaEleccionMuros()
                                                                : fabricaVistaEleccionVentanas(),
                                           .criterio = criterio(nombre)});
    a->Show();
    a->MakeModal(true);
    procesarEventos();
    return a;
  }
  pruebas::ProyectoHojas datos;
  externos::MostrarMensajeError anteriorMensaje;
  // Message texts only; the recorder drops the titles.
  std::vector<std::string> mensajes;
  externos::PreguntarSiNo anteriorPregunta;
  // Text and title of each question, in the order asked.
  std::vector<std::pair<std::string, std::string>> preguntas;
  bool respuesta = true;  // to the questions
  externos::MiFrame* abridor = nullptr;
  wxPanel* pagina = nullptr;
};

TEST_F(Excepciones, VentanaConSusDosBotonesYSuTamano) {
  datos.opaco("F1", Valor(0.5));
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  auto* a = abrir("Rehabilitación fachadas", true);
  EXPECT_EQ(a->GetTitle(), U(_C("Seleccione las excepciones")));
  EXPECT_EQ(a->GetSize(), wxSize(800, 450));
  EXPECT_EQ(a->GetMinSize(), wxSize(800, 450));
  // Casting to a reference throws if the panel is of another type, so the test fails there instead
  // of going on with a null pointer.
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*a->panelBotones);
  for (wxWindow* b : {static_cast<wxWindow*>(barra.buttonInforme), static_cast<wxWindow*>(barra.buttonVerConjuntos),
                      static_cast<wxWindow*>(barra.buttonCambiarCriterios)}) {
    EXPECT_FALSE(b->IsShown());
    EXPECT_FALSE(b->IsEnabled());
  }
  EXPECT_TRUE(barra.buttonAnterior->IsShown());
  EXPECT_TRUE(barra.buttonGuardarCriterios->IsShown());
  // The opener is disabled because the wizard was made modal.
  EXPECT_FALSE(abridor->IsEnabled());
}

TEST_F(Excepciones, VistaDeMurosFilasYTexto) {
  // The first fields are set on the element. `elegidos` and `textoEspesor` are what its row must
  // show: the three position buttons of columns 2 to 4 and the thickness cell.
  struct Fila {
    const char* nombre;
    const char* orientacion;
    bool mejorar, ext, in, cam;
    Valor espesor;
    bool elegidos[3];
    std::string textoEspesor;
  };
  // F2 allows both interior and chamber, but its buttons show one choice, the chamber. F3 allows
  // none and has no button set. A thickness of 0.0, integer 0 or empty text shows as an empty
  // cell, while 12.0 shows as "12" without decimals.
  const Fila filas[] = {{"F1", "Norte", true, true, false, false, Valor(0.0), {true, false, false}, ""},
                        {"F2", "SE", false, false, true, true, Valor(4.5), {false, false, true}, escrito(4.5)},
                        {"F3", "", true, false, false, false, Valor(12.0), {false, false, false}, "12"},
                        {"F4", "Techo", true, false, true, false, Valor(5), {false, true, false}, "5"},
                        {"F5", "Oeste", true, false, false, false, Valor(""), {false, false, false}, ""},
                        {"F6", "Sur", true, false, false, false, Valor(0), {false, false, false}, ""}};
  std::vector<std::shared_ptr<externos::Fachada>> fs;
  for (const auto& f : filas) {
    auto e = datos.opaco(f.nombre, Valor(0.5), f.orientacion);
    e->sePuedeMejorar = Valor(f.mejorar);
    e->sePuedeMejorarExterior = Valor(f.ext);
    e->sePuedeMejorarInterior = Valor(f.in);
    e->sePuedeMejorarCamara = Valor(f.cam);
    e->espesor = f.espesor;
    // Kept in the order of `filas`, so that `fs[r]` is the element of row r.
    fs.push_back(e);
  }
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  auto* a = abrir("Rehabilitación fachadas", true);
  auto& v = dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo);
  auto* l = v.list_ctrlPt;
  ASSERT_TRUE(l);
  // Only the thickness, column 6, is typed into. Columns 1 to 4 hold real controls.
  EXPECT_EQ(l->columnaEditable, std::vector<int>{6});
  EXPECT_EQ(v.gridBagSizer4->GetItemPosition(l), wxGBPosition(1, 0));
  EXPECT_EQ(v.gridBagSizer4->GetItemPosition(v.staticTextTexto), wxGBPosition(3, 0));
  EXPECT_EQ(l->GetColumn(0).GetText(), "");
  EXPECT_EQ(l->GetColumn(6).GetText(), U(_C("Espesor\n(cm)")));
  ASSERT_EQ(l->GetItemCount(), 6);
  for (long r = 0; r < 6; ++r) {
    const auto& f = filas[r];
    EXPECT_EQ(l->GetItemText(r, 0), f.nombre);
    EXPECT_EQ(l->GetItemText(r, 5), U(_C(f.orientacion))) << "shown in the session's language";
    EXPECT_EQ(l->GetItemText(r, 6), f.textoEspesor) << f.nombre;
    auto* casilla = dynamic_cast<externos::MiCheckBox*>(l->GetItemWindow(r, 1));
    ASSERT_TRUE(casilla);
    // Each control carries its element's id as its name, which ties it to the element
    // independently of the row.
    EXPECT_EQ(casilla->GetName(), std::to_string(fs[r]->id));
    EXPECT_EQ(casilla->GetValue(), f.mejorar);
    for (int c = 0; c < 3; ++c) {
      auto* b = dynamic_cast<miWx::BotonOpcion*>(l->GetItemWindow(r, 2 + c));
      ASSERT_TRUE(b);
      EXPECT_EQ(b->GetName(), std::to_string(fs[r]->id));
      EXPECT_EQ(b->GetValue(), f.elegidos[c]) << f.nombre << " " << c;
    }
    EXPECT_TRUE(l->celdaEditable(r, 6));
  }
  // The elements' flags are not touched by showing them.
  EXPECT_EQ(fs[1]->sePuedeMejorarInterior, Valor(true));
  EXPECT_EQ(v.getTextoFijo(), _C("El criterio predeterminado para") + " " + _C("las fachadas") + " " +
                                  _C("se establece en la pestaña general. Indique los elementos que quiera modificar "
                                     "en relación con el criterio general."));
  // A criterion with no known group leaves the group's words empty, hence the two spaces in a row.
  EXPECT_EQ(textoFijoCriterio(Valor("otro")), _C("El criterio predeterminado para") + "  " +
                                                  _C("se establece en la pestaña general. Indique los elementos que "
                                                     "quiera modificar en relación con el criterio general."));
  // These maps hold the values from before an edit, by element id. Opening the view must not fill
  // them, or untouched elements would count as changed.
  EXPECT_TRUE(v.diccIDMejorar.empty() && v.diccIDEspesor.empty() && v.diccIDMejorarExterior.empty());
}

TEST_F(Excepciones, VistaSinElementos) {
  for (const bool muros : {true, false}) {
    CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
    auto* a = abrir(muros ? "Aislamiento cubiertas" : "Doblado de ventanas", muros);
    wxWindow* lista = muros ? static_cast<wxWindow*>(dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo).list_ctrlPt)
                            : dynamic_cast<VistaEleccionVentanas&>(*a->panelCuerpo).list_ctrlPt;
    auto* rejilla = muros ? dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo).gridBagSizer4
                          : dynamic_cast<VistaEleccionVentanas&>(*a->panelCuerpo).gridBagSizer4;
    // Without elements no list is created. The grid holds just two items, one of them at row 2.
    EXPECT_EQ(lista, nullptr);
    EXPECT_EQ(rejilla->GetChildren().size(), 2u);
    EXPECT_EQ(rejilla->FindItemAtPosition(wxGBPosition(2, 0)) != nullptr, true);
    a->Destroy();
    procesarEventos();
    // The second round creates the criteria again, so it starts from empty registers and a new
    // project instead of the first round's records.
    externos::pruebas::vaciarRegistros();
    datos.proyecto = modelosBase::nuevo<externos::Proyecto>();
    datos.proyecto->proyectoInterfazTesk = interfazTesk::nuevoProyecto();
  }
}

TEST_F(Excepciones, EdicionesDeMurosYVueltaAtras) {
  auto f1 = datos.opaco("F1", Valor(0.5));
  auto f2 = datos.opaco("F2", Valor(0.5));
  f1->sePuedeMejorarExterior = Valor(true);
  // One thickness is an integer and the other a floating-point number, so that the checks at the
  // end can tell whether going back restores the type as well as the value.
  f1->espesor = Valor(6);
  f2->espesor = Valor(5.0);
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  // Both rounds share the same elements, so the order matters. The first leaves through "Anterior"
  // and must restore the starting values on which the second depends; the second saves and leaves
  // them changed.
  for (const bool anterior : {true, false}) {
    auto* a = abrir("Rehabilitación fachadas", true);
    auto& v = dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo);
    auto* l = v.list_ctrlPt;
    auto* casilla = dynamic_cast<wxCheckBox*>(l->GetItemWindow(0, 1));
    // Unticked and ticked again, the value ends where it began. The record still holds the true
    // from before the first click, not the false in between.
    pruebas::pulsar(casilla, false);
    pruebas::pulsar(casilla, true);
    EXPECT_EQ(f1->sePuedeMejorar, Valor(true));
    EXPECT_EQ(v.diccIDMejorar.at(f1->id), Valor(true));
    // Interior for F1 (exterior before): all three positions recorded at the first change.
    elegir(dynamic_cast<wxRadioButton*>(l->GetItemWindow(0, 3)));
    elegir(dynamic_cast<wxRadioButton*>(l->GetItemWindow(0, 4)));
    EXPECT_EQ(f1->sePuedeMejorarExterior, Valor(false));
    EXPECT_EQ(f1->sePuedeMejorarInterior, Valor(false));
    EXPECT_EQ(f1->sePuedeMejorarCamara, Valor(true));
    // F1 went from exterior to interior to chamber. The records keep exterior true and the other
    // two false, the state before the first change and not the step through interior.
    EXPECT_EQ(v.diccIDMejorarExterior.at(f1->id), Valor(true));
    EXPECT_EQ(v.diccIDMejorarInterior.at(f1->id), Valor(false));
    EXPECT_EQ(v.diccIDMejorarCamara.at(f1->id), Valor(false));
    EXPECT_FALSE(dynamic_cast<wxRadioButton*>(l->GetItemWindow(1, 3))->GetValue()) << "other rows untouched";
    // Thickness: the first value is kept; a refused text stays in its open field, marked with its
    // reason, records nothing, and in its cell when another opens, until it is given up and the cell
    // shows the stored value; the same value typed again writes nothing.
    struct Edicion {
      long fila;
      std::string texto;
      Valor espesor;
      std::string celda;
      std::string motivo = "";
    };
    mensajes.clear();
    // The edits build on one another. After "8", the wrong decimal mark, "abc" and "250" (over
    // 100) are all refused, so the element keeps 8.0 through all three. Three spaces store an
    // empty text but stay in the cell as typed; the empty entry after them changes only the cell.
    const Edicion ediciones[] = {{0, escrito(12.5), Valor(12.5), escrito(12.5)},
                                 {0, "8", Valor(8.0), "8"},
                                 {0, conLaOtraMarca(8.5), Valor(8.0), "8", motivoMarca()},
                                 {0, "abc", Valor(8.0), "8", motivo("no es un número")},
                                 {0, "250", Valor(8.0), "8", motivo("debe ser menor o igual que 100")},
                                 {0, escrito(1.125), Valor(1.125), escrito(1.125)},
                                 {0, escrito(12.5), Valor(12.5), escrito(12.5)},
                                 {1, "   ", Valor(""), "   "},
                                 {1, "", Valor(""), ""}};
    // The column heading is broken over two lines, while the reason for a refusal names the column
    // on one.
    std::string etiqueta = _C("Espesor\n(cm)");
    std::replace(etiqueta.begin(), etiqueta.end(), '\n', ' ');
    for (const auto& e : ediciones) {
      SCOPED_TRACE(e.texto);
      editar(l, e.fila, 6, e.texto.c_str());
      const auto& f = e.fila == 0 ? f1 : f2;
      EXPECT_EQ(f->espesor, e.espesor);
      // The kind is checked apart from the value: a cleared cell has to store a text, and a typed
      // thickness a number.
      EXPECT_EQ(f->espesor.esTexto(), e.espesor.esTexto());
      if (!e.motivo.empty()) {
        ASSERT_TRUE(l->editor()) << "the refused entry stays in its field";
        EXPECT_EQ(l->editor()->GetValue().utf8_string(), e.texto);
        EXPECT_EQ(l->editor()->GetBackgroundColour(), externos::MiTextCtrl::colorError);
        const std::string linea = f->nombre.str() + ", " + etiqueta + ": " + e.motivo;
        EXPECT_EQ(l->motivoEdicion(), linea);
        // Another cell opens; the refused text stays in its own, marked, with its reason.
        EXPECT_TRUE(l->editarCelda(1, 6));
        EXPECT_TRUE(l->celdaRechazada(0, 6));
        EXPECT_EQ(l->GetItemText(0, 6).utf8_string(), e.texto);
        EXPECT_EQ(l->motivosRechazo(), std::vector<std::string>{linea});
        EXPECT_TRUE(l->tieneEdicionPendiente());
        // Gives up both the field open in row 1 and the refused text in row 0, so that the next
        // edit starts with nothing pending.
        l->descartarEdiciones();
        EXPECT_FALSE(l->celdaRechazada(0, 6));
      }
      EXPECT_FALSE(l->editor());
      EXPECT_EQ(l->GetItemText(e.fila, 6), e.celda);
      // A refusal while typing is shown in the field alone and opens no message.
      EXPECT_TRUE(mensajes.empty());
    }
    // After 12.5, 8, 1.125 and 12.5 again, the record still holds the 6 from the beginning, and
    // still as an integer.
    EXPECT_TRUE(v.diccIDEspesor.at(f1->id).esEntero());
    EXPECT_EQ(v.diccIDEspesor.at(f1->id), Valor(6));
    EXPECT_EQ(v.diccIDEspesor.at(f2->id), Valor(5.0));
    // Another column only selects the row.
    finDeEdicion(l, 1, 5, "x");
    finDeEdicion(l, 1, -1, "x");
    EXPECT_EQ(l->GetFirstSelected(), 1);
    EXPECT_EQ(l->GetItemText(1, 5), U(_C("Norte")));
    wxCommandEvent clic(wxEVT_BUTTON);
    if (anterior) {
      // There are edits, so leaving this way asks first. The fixture answers yes by default, which
      // discards them.
      a->OnButtonAnterior(clic);
      EXPECT_EQ(f1->sePuedeMejorarExterior, Valor(true)) << "the earlier position comes back";
      EXPECT_EQ(f1->sePuedeMejorarCamara, Valor(false));
      EXPECT_TRUE(f1->espesor.esEntero());
      EXPECT_EQ(f1->espesor, Valor(6));
      EXPECT_EQ(f2->espesor, Valor(5.0));
      EXPECT_EQ(f2->sePuedeMejorar, Valor(true));
    } else {
      // Saving closes the window and leaves the edited values on the elements.
      a->OnButtonGuardarCriterios(clic);
      EXPECT_EQ(f1->sePuedeMejorarCamara, Valor(true));
      EXPECT_EQ(f1->espesor, Valor(12.5));
      EXPECT_EQ(f2->espesor, Valor(""));
    }
    procesarEventos();
    EXPECT_EQ(abierta<AsistenteReglas>(), nullptr);
    EXPECT_TRUE(abridor->IsEnabled());
    EXPECT_TRUE(externos::esModal(abridor)) << "the opener's window gets the modality";
    // Closing the wizard made the opener modal again. It is released here so that the next round
    // can make its own wizard modal.
    abridor->MakeModal(false);
  }
}

// "Guardar Criterio" with a cell still holding a refused entry says it and keeps the window, the entry
// and its field; given up, the window closes keeping the edits.
TEST_F(Excepciones, GuardarConUnaCeldaRechazadaLaDiceYNoCierra) {
  auto f1 = datos.opaco("F1", Valor(0.5));
  f1->espesor = Valor(6);
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  auto* a = abrir("Rehabilitación fachadas", true);
  auto* l = dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo).list_ctrlPt;
  editar(l, 0, 6, "abc");
  ASSERT_TRUE(l->editor());
  wxCommandEvent clic(wxEVT_BUTTON);
  a->OnButtonGuardarCriterios(clic);
  procesarEventos();
  ASSERT_EQ(mensajes.size(), 1u);
  // The refused field is still open after the click, so its reason can be read from the list and
  // compared with the message.
  EXPECT_EQ(mensajes[0], textoRechazo({l->motivoEdicion()}));
  EXPECT_EQ(abierta<AsistenteReglas>(), a) << "the window stays";
  ASSERT_TRUE(l->editor());
  EXPECT_EQ(l->editor()->GetValue(), "abc");
  EXPECT_EQ(f1->espesor, Valor(6));
  // False gives up the typed text. Nothing is pending any more, so the second save closes the
  // window and adds no message.
  l->terminarEdicion(false);
  a->OnButtonGuardarCriterios(clic);
  procesarEventos();
  EXPECT_EQ(abierta<AsistenteReglas>(), nullptr);
  EXPECT_EQ(mensajes.size(), 1u);
  abridor->MakeModal(false);
}

TEST_F(Excepciones, VistaDeVentanasValoresEdicionesYVueltaAtras) {
  // Eight values for two windows: index k goes to window k / 4 and column 1 + k % 4. So k = 5, the
  // -1.5, is the gVidrio of V2 in column 2. An empty text and 0.0 both show as an empty cell.
  const Valor valores[] = {Valor(2), Valor(1e-05), Valor(0.1 + 0.2), Valor(1e11), Valor(1e12), Valor(-1.5), Valor(""),
                           Valor(0.0)};
  const std::string textos[] = {escrito(2),    escrito(1e-05), escrito(0.3), escrito(1e11),
                                escrito(1e12), escrito(-1.5),  "",           ""};
  for (int i = 0; i < 2; ++i) datos.hueco("V" + std::to_string(i + 1), i + 1);
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  const auto c = criterio("Doblado de ventanas");
  const std::string n = c->nombreAtributo.texto();
  const auto huecos = datos.proyecto->huecos();
  // Set after the criteria exist, because the attribute names are built from the criterion's, and
  // before the view opens and reads them.
  for (int k = 0; k < 8; ++k) huecos[k / 4]->fijarAtributoLibre(externos::Hueco::nombresValoresCriterio(n)[k % 4], valores[k]);
  auto* a = abrir("Doblado de ventanas", false);
  auto& v = dynamic_cast<VistaEleccionVentanas&>(*a->panelCuerpo);
  auto* l = v.list_ctrlPt;
  ASSERT_TRUE(l);
  EXPECT_EQ(l->columnaEditable, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_EQ(l->GetItemCount(), 2);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(l->GetItemText(k / 4, 1 + k % 4), textos[k]) << k;
  // Links each list row to its opening, so that an edit in a row reaches the right one.
  EXPECT_EQ(v.myRow.at(0), huecos[0]);
  EXPECT_EQ(v.myRow.at(1), huecos[1]);
  EXPECT_EQ(l->GetItemText(0, 0), "V1");

  const std::string uVidrio = "uVidrio_" + n, uMarco = "uMarco_" + n;
  // Changed directly on the opening, so the cell still shows 2 while the stored value is 2.8. The
  // record checked below must therefore come from the opening and not from the cell's text.
  huecos[0]->fijarAtributoLibre(uVidrio, Valor(2.8));
  editar(l, 0, 1, escrito(3.1).c_str());
  EXPECT_EQ(huecos[0]->valor(uVidrio), Valor(3.1));
  editar(l, 0, 1, escrito(3.5).c_str());
  EXPECT_EQ(huecos[0]->valor(uVidrio), Valor(3.5));
  EXPECT_EQ(v.diccIDuVidrio.at(huecos[0]->id), Valor(2.8)) << "the value before the first change";
  // Column 3 holds 0.1 + 0.2, which is not exactly 0.3 but is shown as 0.3. The refusal has to
  // leave the stored number with all its digits.
  editar(l, 0, 3, (escrito(0.3) + "x").c_str());
  ASSERT_TRUE(l->editor()) << "a refused text stays in its field";
  EXPECT_EQ(l->motivoEdicion(), "V1, " + _C(camposVentana()[2].etiqueta) + ": " + motivo("no es un número"));
  l->terminarEdicion(false);
  EXPECT_EQ(huecos[0]->valor(uMarco), Valor(0.1 + 0.2));
  EXPECT_EQ(l->GetItemText(0, 3), escrito(0.3)) << "given up, the cell shows the stored value";
  EXPECT_EQ(v.diccIDuMarco.count(huecos[0]->id), 0u) << "refused: nothing recorded";
  // 0.30 is read as a slightly different number from the stored 0.1 + 0.2, yet it counts as the
  // same value. Retyping what the cell shows therefore neither loses digits nor records a change.
  editar(l, 0, 3, (escrito(0.3) + "0").c_str());
  EXPECT_EQ(v.diccIDuMarco.count(huecos[0]->id), 0u) << "the same value: nothing written";
  editar(l, 0, 3, escrito(3.1).c_str());
  EXPECT_EQ(huecos[0]->valor(uMarco), Valor(3.1));
  // Spaces around a number are accepted. The opening stores 1.2 and the cell keeps the text as it
  // was typed.
  editar(l, 0, 3, (" " + escrito(1.2) + " ").c_str());
  EXPECT_EQ(huecos[0]->valor(uMarco), Valor(1.2));
  EXPECT_EQ(l->GetItemText(0, 3), " " + escrito(1.2) + " ");
  // Row 1, column 2 is the gVidrio of V2, which held -1.5. Emptying it stores an empty text, and
  // going back must return the number.
  editar(l, 1, 2, "");
  EXPECT_EQ(huecos[1]->valor("gVidrio_" + n), Valor(""));
  // Column 0, the name, is not editable and -1 is no column, so both events must leave the row
  // alone.
  finDeEdicion(l, 0, 0, "x");
  finDeEdicion(l, 0, -1, "x");
  EXPECT_EQ(l->GetItemText(0, 0), "V1");
  wxCommandEvent clic(wxEVT_BUTTON);
  // The recorded values are written back. For uVidrio that is the 2.8 set directly on the opening,
  // not the 2 first shown nor the 3.1 typed in between.
  a->OnButtonAnterior(clic);
  EXPECT_EQ(huecos[0]->valor(uVidrio), Valor(2.8));
  EXPECT_EQ(huecos[0]->valor(uMarco), Valor(0.1 + 0.2));
  EXPECT_EQ(huecos[1]->valor("gVidrio_" + n), Valor(-1.5)) << "the emptied cell's value comes back";
}

// A typed window value outside the range of the measure field it becomes is refused and said, naming the
// window and the field, in its open field; given up, the cell shows the stored value and nothing is
// recorded.
TEST_F(Excepciones, VistaDeVentanasRechazaValoresFueraDeRango) {
  datos.hueco("V1", 1);
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  const std::string n = criterio("Doblado de ventanas")->nombreAtributo.texto();
  const auto hueco = datos.proyecto->huecos().at(0);
  // This list hides the fixture's member of the same name. The recorder captures it by reference,
  // so the previous hook is put back before the test returns.
  std::vector<std::string> mensajes;
  const auto anterior = externos::mostrarMensajeError();
  externos::mostrarMensajeError() = [&](const std::string& m, const std::string&) { mensajes.push_back(m); };
  auto* a = abrir("Doblado de ventanas", false);
  auto& v = dynamic_cast<VistaEleccionVentanas&>(*a->panelCuerpo);
  // The least glass U of an opening with glass, with its reason.
  const std::string vidrio = std::string("debe ser mayor o igual que 0.1 (") +
                             comun::limites::kVidrioHuecoAcristalado.razonMinimo + ")";
  const struct {
    // The list's column, from 1 to 4. The matching entry in camposVentana() is one lower, as
    // column 0 is the name.
    int columna;
    // Start of the attribute's name; the criterion's attribute name is added to it in the loop.
    const char* patron;
    std::string texto;
    const char* fallo;  // empty: kept
  } casos[] = {
      {1, "uVidrio_", escrito(-1.5), vidrio.c_str()},
      {2, "gVidrio_", escrito(0.6), ""},
      {3, "uMarco_", escrito(-0.1), "debe ser mayor o igual que 0.1"},
      {4, "permeabilidad_", "-3", "debe ser mayor o igual que 0"},
      // What was taken before ranges were physical.
      {1, "uVidrio_", escrito(0.0001), vidrio.c_str()},
      {2, "gVidrio_", "2", "debe ser menor o igual que 1"},
      {4, "permeabilidad_", "99999999999", "debe ser menor o igual que 1000"},
      // The bound as the refusal writes it, typed back, is the bound.
      {4, "permeabilidad_", escrito(1000), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::string nombre = c.patron + n;
    // Every case starts from 2.5, set directly and shown by reloading the list. Setting it this
    // way applies no range: typed as a gVidrio, 2.5 would be refused for being over 1.
    hueco->fijarAtributoLibre(nombre, Valor(2.5));
    mensajes.clear();
    v.onCargarListado();
    editar(v.list_ctrlPt, 0, c.columna, c.texto.c_str());
    EXPECT_TRUE(mensajes.empty());
    // Tests the first character, so an empty text means that the entry must be accepted.
    if (*c.fallo) {
      ASSERT_TRUE(v.list_ctrlPt->editor());
      EXPECT_EQ(v.list_ctrlPt->motivoEdicion(), "V1, " + _C(camposVentana()[c.columna - 1].etiqueta) + ": " + motivo(c.fallo));
      v.list_ctrlPt->terminarEdicion(false);
      // A refusal must leave the 2.5 on the opening, and the cell must show it again once the
      // entry is given up.
      EXPECT_EQ(hueco->valor(nombre), Valor(2.5));
      EXPECT_EQ(v.list_ctrlPt->GetItemText(0, c.columna), escrito(2.5));
    } else {
      EXPECT_FALSE(v.list_ctrlPt->editor());
      // The expected number comes from reading the same typed text, so the check holds whichever
      // decimal mark the session uses.
      EXPECT_EQ(hueco->valor(nombre).numero(), comun::formato::leerNumeroTecleado(c.texto).valor);
    }
  }
  externos::mostrarMensajeError() = anterior;
}

// The close box, "Anterior" and Escape are this window's own: with no edit they close at once; with one
// they ask about this window (never about leaving the add-on), "No" keeps it open with the edit, "Yes"
// drops the edit and closes. Nothing is written back to the host.
TEST_F(Excepciones, CerrarPreguntaPorLosCambiosDeEstaVentana) {
  datos.opaco("F1", Valor(0.5));
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  // The wall is taken from the criterion's own list, so the checks look at the object that the
  // wizard edits.
  auto f1 = std::dynamic_pointer_cast<externos::Fachada>(criterio("Rehabilitación fachadas")->listado[0].objeto());
  const std::pair<std::string, std::string> pregunta{
      _C("Las excepciones tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?"), _C("Aviso")};
  // Each way of closing is a function, so that the same steps can be run on a window without edits
  // and on one with them.
  const struct {
    const char* como;
    std::function<void(AsistenteReglas&)> cerrar;
  } formas[] = {
      {"caja de cierre", [](AsistenteReglas& a) { a.Close(); }},
      {"Anterior",
       [](AsistenteReglas& a) {
         wxCommandEvent clic(wxEVT_BUTTON);
         a.OnButtonAnterior(clic);
       }},
      {"Escape",
       [](AsistenteReglas& a) {
         // Escape is sent as the key event that wxWidgets offers to a window ahead of normal key
         // handling, so no control needs to have the focus.
         wxKeyEvent tecla(wxEVT_CHAR_HOOK);
         tecla.m_keyCode = WXK_ESCAPE;
         tecla.SetEventObject(&a);
         a.GetEventHandler()->ProcessEvent(tecla);
       }},
  };
  for (const auto& f : formas) {
    SCOPED_TRACE(f.como);
    preguntas.clear();
    auto* a = abrir("Rehabilitación fachadas", true);
    f.cerrar(*a);
    procesarEventos();
    EXPECT_TRUE(preguntas.empty()) << "no edit: no question";
    ASSERT_EQ(abierta<AsistenteReglas>(), nullptr);
    // Releases the opener before the second wizard of this round is opened.
    abridor->MakeModal(false);

    a = abrir("Rehabilitación fachadas", true);
    auto& v = dynamic_cast<VistaEleccionMuros&>(*a->panelCuerpo);
    // Unticking "F1" is the edit. It reaches the element at once, which is why the answers below
    // decide whether it stays or is undone.
    pruebas::pulsar(dynamic_cast<wxCheckBox*>(v.list_ctrlPt->GetItemWindow(0, 1)), false);
    respuesta = false;
    f.cerrar(*a);
    procesarEventos();
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0], pregunta);
    EXPECT_EQ(abierta<AsistenteReglas>(), a) << "No: it stays open";
    EXPECT_EQ(f1->sePuedeMejorar, Valor(false)) << "with its edit";
    // A refused closing must not give the modality back either.
    EXPECT_FALSE(abridor->IsEnabled());
    respuesta = true;
    f.cerrar(*a);
    procesarEventos();
    // Two in all: the question is asked again at the second attempt, not remembered from the
    // first.
    EXPECT_EQ(preguntas.size(), 2u);
    EXPECT_EQ(abierta<AsistenteReglas>(), nullptr);
    // The value is true again, so the next way of closing starts from the same state.
    EXPECT_EQ(f1->sePuedeMejorar, Valor(true)) << "Yes drops the edit";
    EXPECT_TRUE(externos::esModal(abridor)) << "and gives the modality back";
    abridor->MakeModal(false);
  }
  EXPECT_FALSE(interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>({{"nombre", Valor("Orvel_Brivant")}}))
      << "nothing written back to the host";
}

TEST_F(Excepciones, LosBotonesDeLaTablaDeCriteriosAbrenSuVista) {
  datos.opaco("F1", Valor(0.5));
  datos.hueco("V1", 1);
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  auto* w = new externos::WizardCriteriosGeneracionMejoras(nullptr, *datos.proyecto);
  w->Show();
  w->MakeModal(true);
  procesarEventos();
  auto& p = w->pagina();
  for (const auto& [nombre, muros] : {std::pair{"Rehabilitación fachadas", true}, std::pair{"Doblado de ventanas", false}}) {
    // The button is found by a name built from the criterion's id, so neither its translated label
    // nor its place in the table matters.
    auto* boton = dynamic_cast<wxButton*>(
        wxWindow::FindWindowByName(U(nombreControlCriterio(criterio(nombre)->id(), "boton")), &p));
    ASSERT_TRUE(boton) << nombre;
    wxCommandEvent e(wxEVT_BUTTON, boton->GetId());
    // The event names the button as its source, as a real click does, so a handler can tell which
    // criterion it belongs to.
    e.SetEventObject(boton);
    boton->GetEventHandler()->ProcessEvent(e);
    procesarEventos();
    auto* a = abierta<AsistenteReglas>();
    ASSERT_TRUE(a) << nombre;
    EXPECT_EQ(a->criterio, criterio(nombre));
    EXPECT_EQ(a->GetTitle(), U(_C("Seleccione las excepciones")));
    // Together with the next line this requires exactly one of the two views, the one that suits
    // the criterion.
    EXPECT_EQ(dynamic_cast<VistaEleccionMuros*>(a->panelCuerpo) != nullptr, muros);
    EXPECT_EQ(dynamic_cast<VistaEleccionVentanas*>(a->panelCuerpo) != nullptr, !muros);
    EXPECT_FALSE(w->IsEnabled());
    wxCommandEvent clic(wxEVT_BUTTON);
    // There are no edits or refused entries, so saving simply closes the window and the criteria
    // wizard becomes usable again.
    a->OnButtonGuardarCriterios(clic);
    procesarEventos();
    EXPECT_TRUE(w->IsEnabled());
    EXPECT_TRUE(externos::esModal(w)) << "back to the criteria wizard";
  }
  // The criteria wizard has no parent to destroy it and TearDown does not look for it, so the test
  // closes it itself and lets the pending events finish.
  w->funcionCerrarPantalla();
  procesarEventos();
}

}  // namespace
}  // namespace paneles
