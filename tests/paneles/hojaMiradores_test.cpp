// The balcony page and its length dialog on a real display: layout, the rows and their highlight,
// marking and unmarking, the dialog's entries and exits, and the round trip through the host file.

#include "paneles/hojaMiradores.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "paneles/cuadroMedidaLineal.h"
#include "paneles/entradaNumerica.h"
#include "paneles/hojaVentanas.h"
#include "paneles/textosWx.h"
#include "proyectoHojas.h"
#include "tesk/ayudaPruebas.h"

namespace paneles {
namespace {

using namespace pruebas;

// Searches the application's top-level windows for a live length dialog and returns the first, or
// null. Destroying a wx top-level window only schedules its deletion, so a closed dialog can still
// be in the list until events are processed; the `IsBeingDeleted` check keeps it from counting as
// open.
CuadroMedidaLineal* cuadroAbierto() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* c = dynamic_cast<CuadroMedidaLineal*>(w); c && !c->IsBeingDeleted()) return c;
  return nullptr;
}

// Notes the message boxes instead of showing them.
class Mensajes {
public:
  // The earlier handler is copied before the body replaces it. The new one captures `this`, so the
  // object must stay where it is while the handler is installed.
  Mensajes() : anterior_(externos::mostrarMensajeError()) {
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string& t) { vistos.push_back({m, t}); };
  }
  // Puts the earlier handler back, so that nothing calls into this object once it is gone.
  ~Mensajes() { externos::mostrarMensajeError() = anterior_; }
  // Text and title of each message, in the order shown.
  std::vector<std::pair<std::string, std::string>> vistos;

private:
  externos::MostrarMensajeError anterior_;
};

// The line that refuses a balcony length of the bridge `puente`: the field named by its label with the unit.
std::string lineaBalcon(const std::string& puente, const std::string& motivo) {
  // The pair gives the field's key and its label with the unit; tests compare the whole line and
  // not just the reason.
  return lineaRechazo(puente, {"longitudBalcon", "Longitud del balcón (m)"}, motivo);
}

// Builds the page with three bridges and with none. With none there is just the title in the sizer
// and `list_ctrlPt` is null, so the list checks are skipped.
TEST(HojaMiradores, DisposicionConYSinPuentes) {
  for (const bool conPuentes : {true, false}) {
    pruebas::ProyectoHojas datos;
    if (conPuentes)
      for (int i = 0; i < 3; ++i) datos.puente("Forjado " + std::to_string(i), 0.9, 8.0);
    // Declared after the data, so the frame and its page are destroyed before the project they
    // refer to.
    MarcoPrueba marco(wxSize(900, 600));
    auto* hoja = enMarco<HojaMiradores>(marco, *datos.proyecto);
    auto* titulo = hoja->staticTextTituloPt;
    EXPECT_EQ(titulo->GetId(), HojaMiradores::wxID_PANEL2STATICTEXTTITULO());
    EXPECT_EQ(titulo->GetName(), "staticTextTitulo");
    EXPECT_EQ(titulo->textoOriginal(), U(_C("Seleccione los puentes térmicos de forjado que pertenecen a balcones")));
    EXPECT_EQ(titulo->GetFont().GetPointSize(), 12);
    EXPECT_EQ(hoja->gridBagSizer4->GetItemPosition(titulo), wxGBPosition(0, 0));
    EXPECT_EQ(hoja->gridBagSizer4->GetChildren().size(), conPuentes ? 2u : 1u);
    EXPECT_EQ(hoja->list_ctrlPt != nullptr, conPuentes);
    if (!conPuentes) continue;
    auto* l = hoja->list_ctrlPt;
    EXPECT_EQ(hoja->gridBagSizer4->GetItemPosition(l), wxGBPosition(1, 0));
    EXPECT_EQ(l->GetSize(), wxSize(580, 180));
    const long estilo = externos::ULC_REPORT | externos::ULC_HAS_VARIABLE_ROW_HEIGHT | externos::ULC_ALIGN_LEFT |
                        externos::ULC_HRULES | externos::ULC_BORDER_SELECT | externos::ULC_FORMAT_CENTER;
    EXPECT_EQ(l->GetAGWWindowStyleFlag(), estilo);
    const struct {
      wxString texto;
      int ancho, formato, lineas;
    } columnas[] = {{wxString(), 30, externos::LIST_FORMAT_CENTRE, 1},
                    {U(_C("Puentes térmicos de frente de forjado")), 350, externos::LIST_FORMAT_LEFT, 1},
                    {U(_C("Transmitancia\ntérmica lineal\n(W/(m·K))")), 120, externos::LIST_FORMAT_CENTRE, 3},
                    {U(_C("Longitud\n(m)")), 80, externos::LIST_FORMAT_CENTRE, 2}};
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(l->GetColumn(c).GetText(), columnas[c].texto) << c;
      // The height of a heading follows from its line breaks: two breaks in the transmittance
      // heading make three lines. A translation has to keep the same number of breaks to pass.
      EXPECT_EQ(static_cast<int>(l->GetColumn(c).GetText().Freq('\n')) + 1, c ? columnas[c].lineas : 1) << c;
      EXPECT_EQ(l->GetColumnWidth(c), columnas[c].ancho) << c;
      EXPECT_EQ(l->GetColumn(c).GetFormat(), columnas[c].formato) << c;
      EXPECT_EQ(l->GetColumn(c).GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << c;
    }
    // Three header lines fit.
    wxClientDC dc(l);
    // The text is measured with the heading's own bold font, since the device context's default
    // font could give another height.
    dc.SetFont(l->GetColumn(2).GetFont());
    EXPECT_GE(l->alturaCabecera(), dc.GetMultiLineTextExtent(l->GetColumn(2).GetText()).y);
    EXPECT_EQ(l->GetItemCount(), 3);
    // The box of a row sits inside its cell, in sight.
    auto* casilla = l->GetItemWindow(0, 0);
    EXPECT_TRUE(l->rectanguloCelda(0, 0).Contains(casilla->GetRect()));
    EXPECT_TRUE(casilla->IsShown());
  }
}

// Four bridges cover the combinations of mark and lengths. The length column shows the balcony
// length when the bridge is marked and has one, otherwise the length in use. The name is
// highlighted when the length in use differs from the one the bridge was created with.
TEST(HojaMiradores, TextosDeLasFilasYResalteDeLasLongitudesCambiadas) {
  pruebas::ProyectoHojas datos;
  auto sin = datos.puente("Sin marcar", 0.70, 12.0);
  // A balcony length on an unmarked bridge must not show: the row gives 12, not 3.
  sin->longitudBalcon = Valor(3.0);
  auto marcado = datos.puente("Marcado con longitud", 0.9, 8.0);
  marcado->esBalcon = Valor(true);
  marcado->longitudBalcon = Valor(2.5);
  // What is left of the bridge's 8 m after a 2.5 m balcony. The row shows 2.5, and is highlighted
  // because 5.5 is not 8.
  marcado->longitud = Valor(5.5);
  auto sinLongitud = datos.puente("Marcado sin longitud", 1.25, 6.0);
  // Marked but with no balcony length, so the row falls back to the full 6 m and has no highlight.
  sinLongitud->esBalcon = Valor(true);
  auto cambiado = datos.puente("Desmarcado con otra longitud", 0.5, 4.0);
  // Not marked, yet 3 differs from the original 4, so the name is highlighted: the highlight
  // follows the length and not the mark.
  cambiado->longitud = Valor(3.0);
  MarcoPrueba marco(wxSize(900, 600));
  auto* hoja = enMarco<HojaMiradores>(marco, *datos.proyecto);
  auto* l = hoja->list_ctrlPt;
  struct Fila {
    const char* nombre;
    double psi;
    double longitud;
    bool marcado, resaltado;
  };
  const Fila filas[] = {{"Sin marcar", 0.7, 12.0, false, false},
                        {"Marcado con longitud", 0.9, 2.5, true, true},
                        {"Marcado sin longitud", 1.25, 6.0, true, false},
                        {"Desmarcado con otra longitud", 0.5, 3.0, false, true}};
  for (int pasada = 0; pasada < 2; ++pasada) {  // two refills give the same rows
    ASSERT_EQ(l->GetItemCount(), 4);
    const auto vivas = casillas(l);
    ASSERT_EQ(vivas.size(), 4u) << "no box of an earlier fill is left";
    for (long r = 0; r < 4; ++r) {
      const Fila& f = filas[r];
      EXPECT_EQ(l->GetItemText(r, 0), "");
      EXPECT_EQ(l->GetItemText(r, 1), U(f.nombre));
      EXPECT_EQ(l->GetItemText(r, 2), U(pruebas::escrito(f.psi))) << f.nombre;
      EXPECT_EQ(l->GetItemText(r, 3), U(pruebas::escrito(f.longitud))) << f.nombre;
      auto* casilla = dynamic_cast<wxCheckBox*>(l->GetItemWindow(r, 0));
      EXPECT_EQ(casilla->GetName(), std::to_string(r));
      EXPECT_EQ(casilla->IsChecked(), f.marcado) << f.nombre;
      // `checkboxesPt` leads from a box's control id to its row, so it has to be rebuilt along
      // with the boxes on every refill.
      EXPECT_EQ(hoja->checkboxesPt.at(casilla->GetId()), r);
      const auto nombre = l->GetItem(r, 1);
      EXPECT_EQ(nombre.GetFont().IsOk(), f.resaltado) << f.nombre;
      EXPECT_EQ(nombre.GetBackgroundColour().IsOk(), f.resaltado) << f.nombre;
      if (f.resaltado) {
        EXPECT_EQ(nombre.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(nombre.GetBackgroundColour(), *wxWHITE);
      }
      for (int c : {2, 3}) EXPECT_FALSE(l->GetItem(r, c).GetFont().IsOk()) << "only the name cell";
    }
    hoja->onCargarListadoPuentesTermicos();
    // Pending events are handled before the next pass counts the boxes, so those discarded by the
    // refill are gone by then.
    procesarEventos();
  }
  // The refills empty and fill the same control: its id still finds a window.
  EXPECT_FALSE(wxWindow::FindWindowById(l->GetId()) == nullptr);
}

// A frozen wx window is not repainted until it is thawed, so a refill that throws must still undo
// its freeze or the list would stay blank or stale on screen.
TEST(HojaMiradores, UnRellenoQueFallaDejaLaListaDescongelada) {
  pruebas::ProyectoHojas datos;
  datos.puente("A", 0.9, 8.0);
  auto roto = datos.puente("B", 0.9, 8.0);
  MarcoPrueba marco(wxSize(900, 600));
  auto* hoja = enMarco<HojaMiradores>(marco, *datos.proyecto);
  // Removed only once the page is built, as the first fill needs the host object of every bridge.
  roto->puenteTermicoInterfazTesk.reset();
  EXPECT_THROW(hoja->onCargarListadoPuentesTermicos(), std::exception);
  EXPECT_FALSE(hoja->list_ctrlPt->IsFrozen());
}

// Opens the page over two unmarked bridges: row 0 is the 8 m one and row 1 the 12 m one, on which
// most tests act. The members' order matters: they are destroyed in reverse, so the frame goes
// first, then the message handler, then the project.
class Balcon : public ::testing::Test {
protected:
  void SetUp() override {
    norte = datos.puente("Forjado norte", 0.9, 8.0);
    sur = datos.puente("Forjado sur", 0.9, 12.0);
    sur->longitudBalcon = Valor(2.0);  // from an earlier marking
    // Made last, because the page fills its rows from the bridges already in the project.
    hoja = enMarco<HojaMiradores>(marco, *datos.proyecto);
  }
  // Closes a dialog that a failed assertion may have left open, and handles its pending deletion
  // while the page and the project still exist.
  void TearDown() override {
    if (auto* c = cuadroAbierto()) c->OnCloseWindow(nullptr);
    procesarEventos();
  }
  // Looks the box up on each call, since a refill replaces the boxes and a pointer kept from
  // before would no longer belong to the list.
  wxCheckBox* casilla(long fila) { return dynamic_cast<wxCheckBox*>(hoja->list_ctrlPt->GetItemWindow(fila, 0)); }
  // An `InformacionExtra` object in the store is the sign that the plug-in's state has been
  // exported.
  static bool hayEstadoGuardado() { return interfazTesk::InformacionExtra::objects().count() > 0; }

  pruebas::ProyectoHojas datos;
  Mensajes mensajes;
  MarcoPrueba marco{wxSize(900, 600)};
  std::shared_ptr<externos::PuenteTermico> norte, sur;
  // Owned by the frame as its wx parent, so the fixture does not delete it.
  HojaMiradores* hoja = nullptr;
};

// Cancel, or the close box, leaves everything as it was: the bridge unmarked, its balcony length, the
// saved state, and the box the person ticked shows the bridge unmarked again.
TEST_F(Balcon, MarcarAbreElCuadroConLaLongitudDelPuenteYCancelarLoDejaTodoComoEstaba) {
  // The second pass needs no reset of the bridge: it starts from what the first exit left, which
  // must be the original state.
  for (const bool porCierre : {false, true}) {
    pulsar(casilla(1), true);
    EXPECT_EQ(sur->esBalcon, Valor(false)) << "marked only when a length is accepted";
    auto* cuadro = cuadroAbierto();
    ASSERT_NE(cuadro, nullptr);
    EXPECT_EQ(cuadro->GetTitle(), U(_C("Longitud del puente térmico de balcón")));
    EXPECT_EQ(cuadro->GetSize(), wxSize(700, 200));
    EXPECT_EQ(cuadro->nombreCuadro->GetValue(), "12") << "the bridge's length, not the earlier balcony length";
    EXPECT_EQ(cuadro->puenteTermico, sur);
    EXPECT_FALSE(marco->IsEnabled()) << "modal";
    // One pass goes through the window's close event and the other calls the cancel handler
    // directly. The handler takes its event by non-const reference, so a temporary `unique_ptr` is
    // dereferenced to supply one that lives until the call ends.
    if (porCierre)
      cuadro->Close();
    else
      cuadro->OnCancelar(*std::make_unique<wxCommandEvent>());
    procesarEventos();
    EXPECT_EQ(cuadroAbierto(), nullptr);
    EXPECT_TRUE(marco->IsEnabled());
    EXPECT_EQ(sur->esBalcon, Valor(false));
    EXPECT_EQ(sur->longitudBalcon, Valor(2.0));
    EXPECT_EQ(sur->longitud, Valor(12.0));
    EXPECT_FALSE(casilla(1)->GetValue()) << "the box shows the bridge unmarked";
    EXPECT_FALSE(hayEstadoGuardado());
    externos::hacerModal(marco.get(), false);  // the page's frame took modality back
  }
}

// Unmarking needs no dialog: the length in use goes from 5 back to the host's 8, while the balcony
// length of 3 is kept for later. The list is refilled, but the state is not exported.
TEST_F(Balcon, DesmarcarCopiaLaLongitudDelHostNoExportaYRellenaUnaVez) {
  norte->esBalcon = Valor(true);
  norte->longitudBalcon = Valor(3.0);
  // The 8 m bridge less its 3 m balcony, the state that accepting a length of 3 would leave.
  norte->longitud = Valor(5.0);
  hoja->onCargarListadoPuentesTermicos();
  EXPECT_EQ(hoja->list_ctrlPt->GetItemText(0, 3), U(pruebas::escrito(3.0)));
  // Kept only to compare addresses after the refill, not to be used as a box again.
  auto* antes = casilla(0);
  pulsar(antes, false);
  EXPECT_EQ(norte->esBalcon, Valor(false));
  EXPECT_EQ(norte->longitud, Valor(8.0));
  EXPECT_EQ(norte->longitudBalcon, Valor(3.0));
  EXPECT_FALSE(hayEstadoGuardado()) << "nothing exported";
  EXPECT_EQ(cuadroAbierto(), nullptr);
  EXPECT_NE(casilla(0), antes) << "refilled";
  EXPECT_EQ(hoja->list_ctrlPt->GetItemText(0, 3), U(pruebas::escrito(8.0)));
  EXPECT_FALSE(hoja->list_ctrlPt->GetItem(0, 1).GetFont().IsOk());
  procesarEventos();
  // Once pending events are handled, just the two boxes of the latest fill remain, one for each
  // bridge.
  EXPECT_EQ(casillas(hoja->list_ctrlPt).size(), 2u);
}

TEST_F(Balcon, EntradasDelCuadro) {
  struct Caso {
    std::string entrada;
    std::optional<double> guardada;  // none: refused with the message
    std::string mensaje;
  };
  // A refusal of the one typed-number check names the bridge and the field with its unit.
  const auto rechazo = [](const char* texto) { return lineaBalcon("Forjado sur", motivo(texto)); };
  // The accepted range is 0 to 12, both ends included. 1e400 is beyond the largest double, about
  // 1.8e308, and is reported as not finite; 5e-324 is the smallest positive double and is refused
  // for its size although it is above 0. The entry with the other decimal mark is refused too, not
  // read as another number.
  const Caso casos[] = {
      {escrito(2.5), 2.5, ""},
      {"0", 0.0, ""},
      {"12", 12.0, ""},  // the whole length
      {escrito(12.5), {}, rechazo("debe ser menor o igual que 12")},
      {conLaOtraMarca(2.5), {}, rechazo("el punto separa los miles en grupos de tres cifras; los decimales van tras la coma")},
      {"-1", {}, rechazo("debe ser mayor o igual que 0")},
      {"", {}, rechazo("es un dato obligatorio")},
      {"abc", {}, rechazo("no es un número")},
      {"nan", {}, rechazo("no es un número finito")},
      {"inf", {}, rechazo("no es un número finito")},
      {"1e400", {}, rechazo("no es un número finito")},
      {"5e-324", {}, rechazo("es demasiado pequeño para ser una medida")},
  };
  for (const auto& c : casos) {
    // Each case starts from the unmarked 12 m bridge, because an accepted case leaves it marked
    // and shortened. The refill then brings the box into line, so that pressing it marks the
    // bridge and opens the dialog.
    sur->esBalcon = Valor(false);
    sur->longitud = Valor(12.0);
    sur->longitudBalcon = Valor(2.0);
    hoja->onCargarListadoPuentesTermicos();
    mensajes.vistos.clear();
    pulsar(casilla(1), true);
    auto* cuadro = cuadroAbierto();
    ASSERT_NE(cuadro, nullptr);
    cuadro->nombreCuadro->SetValue(U(c.entrada));
    // The field judges the text as soon as it is set, before accepting, and must give the same
    // line that the message shows later.
    EXPECT_EQ(cuadro->nombreCuadro->motivoRechazo(), c.mensaje) << "marked while typing as accepting says";
    EXPECT_EQ(cuadro->nombreCuadro->GetToolTipText(), U(c.mensaje)) << c.entrada;
    cuadro->OnAceptar(*std::make_unique<wxCommandEvent>());
    if (c.guardada) {
      EXPECT_TRUE(mensajes.vistos.empty()) << c.entrada;
      EXPECT_EQ(sur->esBalcon, Valor(true)) << c.entrada;
      EXPECT_EQ(sur->longitudBalcon, Valor(*c.guardada)) << c.entrada;
      // The balcony's part is taken off the whole bridge: an entry of 2.5 leaves 9.5.
      EXPECT_EQ(sur->longitud, Valor(12.0 - *c.guardada)) << c.entrada;
      EXPECT_EQ(hoja->list_ctrlPt->GetItemText(1, 3), U(pruebas::escrito(*c.guardada)))
          << "refilled before the dialog goes";
      // A balcony of length 0 is accepted and marks the bridge, but leaves the length in use at
      // 12, so there is nothing to highlight.
      EXPECT_EQ(hoja->list_ctrlPt->GetItem(1, 1).GetFont().IsOk(), *c.guardada != 0.0) << c.entrada;
      procesarEventos();
      EXPECT_EQ(cuadroAbierto(), nullptr) << c.entrada;
      EXPECT_TRUE(hayEstadoGuardado());
    } else {
      ASSERT_EQ(mensajes.vistos.size(), 1u) << c.entrada;
      EXPECT_EQ(mensajes.vistos[0].first, c.mensaje) << c.entrada;
      EXPECT_EQ(mensajes.vistos[0].second, _C("Aviso"));
      // A refused entry changes nothing in the bridge: the earlier balcony length of 2 is still
      // there.
      EXPECT_EQ(sur->longitudBalcon, Valor(2.0)) << c.entrada;
      EXPECT_EQ(cuadroAbierto(), cuadro) << "stays open";
      // The typed text stays in the field for the person to correct.
      EXPECT_EQ(cuadro->nombreCuadro->GetValue(), U(c.entrada));
      cuadro->OnCloseWindow(nullptr);
      procesarEventos();
    }
    EXPECT_TRUE(marco->IsEnabled()) << c.entrada;
    // Ends the modality that returned to the page's frame, so the next case starts with no modal
    // window.
    externos::hacerModal(marco.get(), false);
  }
}

// A length is held to the host's length of the bridge, not to what an earlier balcony left of it: a
// second edit of a marked bridge can give length back, up to the whole bridge.
TEST_F(Balcon, UnaSegundaEdicionDevuelveLongitud) {
  // First edit through the box: a balcony of 3 leaves 12 - 3 = 9 in use.
  pulsar(casilla(1), true);
  cuadroAbierto()->nombreCuadro->SetValue("3");
  cuadroAbierto()->OnAceptar(*std::make_unique<wxCommandEvent>());
  procesarEventos();
  ASSERT_EQ(sur->longitud, Valor(9.0));
  externos::hacerModal(marco.get(), false);
  // Applied one after another to the same bridge. 10 is more than the 9 still in use but within
  // the host's 12, so it is taken and leaves 2; then 1 gives length back, up to 11; and 12 uses up
  // the whole bridge.
  const struct {
    const char* entrada;
    double enUso;
  } casos[] = {{"10", 2.0}, {"1", 11.0}, {"12", 0.0}};
  for (const auto& c : casos) {
    // The dialog is made directly, because the bridge is already marked and pressing its box would
    // unmark it.
    auto* cuadro = new CuadroMedidaLineal(hoja, sur);
    cuadro->Show();
    cuadro->MakeModal(true);
    // An already marked bridge opens with its balcony length: 3 at first, then 10, then 1. An
    // unmarked one opens with its full length instead.
    EXPECT_EQ(cuadro->nombreCuadro->GetValue(), U(escrito(sur->longitudBalcon.numero())))
        << "the balcony length the bridge has";
    cuadro->nombreCuadro->SetValue(c.entrada);
    EXPECT_FALSE(cuadro->nombreCuadro->entradaRechazada()) << c.entrada;
    cuadro->OnAceptar(*std::make_unique<wxCommandEvent>());
    // GoogleTest evaluates the streamed text only when the check fails, so `at(0)` is not reached
    // while the list is empty.
    EXPECT_TRUE(mensajes.vistos.empty()) << c.entrada << ": " << mensajes.vistos.at(0).first;
    procesarEventos();
    EXPECT_EQ(cuadroAbierto(), nullptr) << c.entrada;
    EXPECT_EQ(sur->longitud, Valor(c.enUso)) << c.entrada;
    EXPECT_EQ(hoja->list_ctrlPt->GetItemText(1, 3), U(pruebas::escrito(std::stod(c.entrada))));
    externos::hacerModal(marco.get(), false);
  }
}

// A length typed into the dialog and the same length in the saved state meet one rule: the same
// verdict, the same line, the same bridge afterwards, whether the bridge had a balcony or not.
TEST_F(Balcon, ElCuadroYElEstadoGuardadoDanElMismoVeredicto) {
  // What each route leaves behind: the lines shown and the bridge's three values. The defaulted
  // comparison covers all four, so one check compares the routes completely.
  struct Resultado {
    std::vector<std::string> avisos;
    Valor esBalcon, longitudBalcon, longitud;
    bool operator==(const Resultado&) const = default;
  };
  // Puts the bridge in the same state before either route. With a balcony, 9 m are in use, 12 less
  // 3; without one, all 12 are, and the 3 is just a leftover that must not affect the verdict.
  const auto empezar = [&](bool conBalcon) {
    sur->esBalcon = Valor(conBalcon);
    sur->longitudBalcon = Valor(3.0);
    sur->longitud = Valor(conBalcon ? 9.0 : 12.0);
    mensajes.vistos.clear();
  };
  // Reads the bridge as it is at the time of the call, so it has to run before the next `empezar`
  // resets it.
  const auto resultado = [&](std::vector<std::string> avisos) {
    return Resultado{std::move(avisos), sur->esBalcon, sur->longitudBalcon, sur->longitud};
  };
  // `tomada` counts only where there is no refusal reason; refused cases are expected to leave the
  // length as it was.
  const struct {
    std::string longitud;
    double tomada;       // the balcony length taken
    const char* motivo;  // none: taken
    bool enJson = true;  // a number a JSON document can hold
  } casos[] = {
      {"12", 12.0, nullptr}, {"10", 10.0, nullptr}, {escrito(2.5), 2.5, nullptr}, {"0", 0.0, nullptr},
      {escrito(12.5), 0.0, "debe ser menor o igual que 12"}, {"-1", 0.0, "debe ser mayor o igual que 0"},
      {"1e400", 0.0, "no es un número finito", false},
  };
  for (const bool conBalcon : {false, true})
    for (const auto& c : casos) {
      SCOPED_TRACE(c.longitud + (conBalcon ? " sobre un balcón de 3 m" : " sin balcón"));
      empezar(conBalcon);
      auto* cuadro = new CuadroMedidaLineal(hoja, sur);
      cuadro->Show();
      cuadro->MakeModal(true);
      cuadro->nombreCuadro->SetValue(U(c.longitud));
      // Taken before accepting, since an accepted dialog goes away along with its field.
      const std::string marca = cuadro->nombreCuadro->motivoRechazo();
      cuadro->OnAceptar(*std::make_unique<wxCommandEvent>());
      std::vector<std::string> vistos;
      for (const auto& [texto, titulo] : mensajes.vistos) vistos.push_back(texto);
      const Resultado porCuadro = resultado(vistos);
      // An accepted dialog is already being deleted and is not found here; a refused one is still
      // open and has to be closed before the second route.
      if (auto* abierto = cuadroAbierto()) abierto->OnCloseWindow(nullptr);
      procesarEventos();
      externos::hacerModal(marco.get(), false);

      const std::string linea = c.motivo ? lineaBalcon("Forjado sur", motivo(c.motivo)) : "";
      EXPECT_EQ(marca, linea);
      EXPECT_EQ(porCuadro.avisos, c.motivo ? std::vector<std::string>{linea} : std::vector<std::string>{});

      empezar(conBalcon);
      // The same number as the saved state writes it.
      const auto numero = comun::formato::leerNumeroTecleado(c.longitud).valor;
      // The typed text is parsed and written again as an exact JSON number, so an entry with a
      // decimal comma reaches the document with a point. For 1e400 the text goes in as it stands,
      // and the conditional leaves the parsed value untouched.
      const std::string estado = std::string(R"({"puentesTermicos": {"Forjado sur": {"esBalcon": true, "longitudBalcon": )") +
                                 (c.enJson ? comun::formato::textoFlotanteExacto(*numero) : c.longitud) + "}}}";
      if (!c.enJson) {  // JSON holds no such number: the document is set aside whole and nothing restored
        EXPECT_TRUE(complemento::restaurarEstadoGuardado(*datos.proyecto, estado).apartado);
        // The dialog's own messages are passed in, so this comparison comes down to the bridge's
        // three values.
        EXPECT_EQ(resultado(porCuadro.avisos), porCuadro) << "the bridge as it was, as the dialog left it";
        continue;
      }
      const Resultado porEstado = resultado(complemento::restaurarEstadoGuardado(*datos.proyecto, estado).avisos);
      EXPECT_EQ(porEstado, porCuadro);
      // Both starting states give the same result when taken, because the host's 12 m is the base:
      // 10 leaves 2 even where only 9 were in use. A refusal leaves the starting 9 or 12.
      EXPECT_EQ(porEstado.longitud, c.motivo ? Valor(conBalcon ? 9.0 : 12.0) : Valor(12.0 - c.tomada));
    }
}

// The entry itself is valid, so the failure comes after the checks, while the change is being
// carried out. The bridge's mark and both its lengths must then go back to their earlier values,
// and the dialog stays open.
TEST_F(Balcon, UnaExportacionQueFallaDejaElPuenteComoEstabaYElCuadroAbierto) {
  pulsar(casilla(1), true);
  auto* cuadro = cuadroAbierto();
  ASSERT_NE(cuadro, nullptr);
  // Done after the dialog has opened, since the page had to be filled with both bridges whole.
  norte->puenteTermicoInterfazTesk.reset();  // the refill will fail on the other bridge
  cuadro->nombreCuadro->SetValue("4");
  cuadro->OnAceptar(*std::make_unique<wxCommandEvent>());
  EXPECT_EQ(sur->esBalcon, Valor(false));
  EXPECT_EQ(sur->longitudBalcon, Valor(2.0));
  EXPECT_EQ(sur->longitud, Valor(12.0));
  ASSERT_EQ(mensajes.vistos.size(), 1u);
  // The title tells a failure from a refused entry, whose message is headed as a warning.
  EXPECT_EQ(mensajes.vistos[0].second, _C("Error"));
  EXPECT_EQ(cuadroAbierto(), cuadro);
  EXPECT_FALSE(hoja->list_ctrlPt->IsFrozen());
  // A state document is there even though the acceptance failed, and it must carry the restored
  // balcony length of 2, not the 4 that was typed.
  const auto estado = nlohmann::json::parse(
      interfazTesk::InformacionExtra::objects().all<interfazTesk::InformacionExtra>().at(0)->informacion.texto());
  EXPECT_EQ(estado["puentesTermicos"]["Forjado sur"]["longitudBalcon"], 2.0) << "the saved state as before";
}

// Marks, lengths and contour flags set on the pages survive the write-back, the host file and a new
// start-up, on the model and on the pages.
TEST(RecorridoCompleto, LoMarcadoEnLasPaginasVuelveTrasGuardarYArrancar) {
  // Declared first, so that it notes messages from both pages and the second start-up and is
  // destroyed after the frames.
  Mensajes mensajes;
  const auto proyecto = arrancarCon(tesk::pruebas::rutaMuestra()).proyecto;
  // The host's length is read before any edit, to be compared with the one found after the
  // restart.
  const double referencia = proyecto->puentesTermicos().at(1)->longitudInicial.numero();
  {
    // Each page lives in its own block, so its windows are gone before the project is written and
    // loaded again.
    MarcoPrueba marco(wxSize(900, 600));
    auto* hoja = enMarco<HojaMiradores>(marco, *proyecto);
    pulsar(dynamic_cast<wxCheckBox*>(hoja->list_ctrlPt->GetItemWindow(1, 0)), true);
    auto* cuadro = cuadroAbierto();
    ASSERT_NE(cuadro, nullptr);
    cuadro->nombreCuadro->SetValue(U(escrito(2.5)));
    cuadro->OnAceptar(*std::make_unique<wxCommandEvent>());
    ASSERT_TRUE(mensajes.vistos.empty()) << mensajes.vistos[0].first;
    procesarEventos();
    externos::hacerModal(marco.get(), false);
  }
  {
    MarcoPrueba marco(wxSize(900, 600));
    auto* hoja = enMarco<HojaVentanas>(marco, *proyecto);
    // Row 2, column 2 sets the lintel exception and row 0, column 3 the sill one. Different rows
    // are used, so a mix-up of openings or of flags would show after the restart.
    pulsar(dynamic_cast<wxCheckBox*>(hoja->list_ctrlPt->GetItemWindow(2, 2)), true);
    pulsar(dynamic_cast<wxCheckBox*>(hoja->list_ctrlPt->GetItemWindow(0, 3)), true);
  }
  const auto informe = guardarYArrancar(*proyecto, "recorrido");
  EXPECT_TRUE(informe.restauracion.encontrado);
  EXPECT_TRUE(informe.restauracion.avisos.empty());
  const auto puentes = informe.proyecto->puentesTermicos();
  ASSERT_EQ(puentes.size(), 2u);
  EXPECT_EQ(puentes[0]->esBalcon, Valor(false));
  EXPECT_EQ(puentes[1]->esBalcon, Valor(true));
  EXPECT_EQ(puentes[1]->longitudBalcon, Valor(2.5));
  EXPECT_EQ(puentes[1]->longitudInicial, Valor(referencia)) << "the host kept its length";
  // The host file keeps the whole length; the shortened one is worked out again on restoring, as
  // the reference less 2.5.
  EXPECT_EQ(puentes[1]->longitud, Valor(referencia - 2.5));
  const auto huecos = informe.proyecto->huecos();
  // Every opening is checked, so a flag that spread to another opening, or to the jamb, would be
  // caught as well.
  for (std::size_t i = 0; i < huecos.size(); ++i) {
    EXPECT_EQ(huecos[i]->excepcionDintel, Valor(i == 2)) << i;
    EXPECT_EQ(huecos[i]->excepcionAlfeizar, Valor(i == 0)) << i;
    EXPECT_EQ(huecos[i]->excepcionJamba, Valor(false)) << i;
  }
  // A page made anew over the reloaded project has to show the balcony length and the highlight
  // from the restored model alone.
  MarcoPrueba marco(wxSize(900, 600));
  auto* hoja = enMarco<HojaMiradores>(marco, *informe.proyecto);
  EXPECT_EQ(hoja->list_ctrlPt->GetItemText(1, 3), U(pruebas::escrito(2.5)));
  EXPECT_TRUE(hoja->list_ctrlPt->GetItem(1, 1).GetFont().IsOk()) << "highlighted";
  EXPECT_FALSE(hoja->list_ctrlPt->GetItem(0, 1).GetFont().IsOk());
  // The run's project is global, so it is released here to keep it from reaching later tests.
  complemento::vg().proyecto.reset();
}

}  // namespace
}  // namespace paneles
