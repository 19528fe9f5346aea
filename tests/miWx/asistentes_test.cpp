// Wizard frames, header and button bars on a real display, with the images the build installs.

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "miWx/AsistenteBase.h"
#include "miWx/AsistenteLlano.h"
#include "miWx/BarraMandos.h"
#include "miWx/BarraMandosDocumento.h"
#include "miWx/FranjaTitulo.h"
#include "miWx/LienzoBase.h"
#include "miWx/ayudaGrafica.h"

namespace miWx {
namespace {

using pruebas::procesarEventos;
using pruebas::u8;

// An owner that writes down every call it gets.
struct Llamada {
  // Name of the operation called, as the bar's table of expected calls spells it.
  std::string operacion;
  // Kept only to compare addresses. The event belongs to whoever sent it and may be gone later, so
  // it must not be read through this pointer.
  const wxCommandEvent* evento;
};

// Frame and bar owner in one object, because a bar takes its parent as the owner and refuses a
// parent that is not one. The operations only record the call and do not skip the event.
class PropietarioAnotado : public wxFrame, public PropietarioBarra {
public:
  PropietarioAnotado() : wxFrame(nullptr, wxID_ANY, "propietario", wxDefaultPosition, wxSize(900, 300)) {}
  void OnButtonAnterior(wxCommandEvent& e) override { llamadas.push_back({"OnButtonAnterior", &e}); }
  void OnButtonInforme(wxCommandEvent& e) override { llamadas.push_back({"OnButtonInforme", &e}); }
  void OnButtonCambiarCriterios(wxCommandEvent& e) override { llamadas.push_back({"OnButtonCambiarCriterios", &e}); }
  void OnButtonVerConjuntos(wxCommandEvent& e) override { llamadas.push_back({"OnButtonVerConjuntos", &e}); }
  void OnButtonGuardarCriterios(wxCommandEvent& e) override { llamadas.push_back({"OnButtonGuardarCriterios", &e}); }
  std::vector<Llamada> llamadas;
};

// Shows the owner and destroys it at the end of the scope, even when a check returns early. The
// bars are its children and go with it, so their pointers hold only while this object lives.
struct Propietario {
  PropietarioAnotado* p = new PropietarioAnotado;
  Propietario() { p->Show(); }
  ~Propietario() {
    p->Destroy();
    // Runs the deletion that Destroy has queued, so that the frame does not outlive the test.
    procesarEventos();
  }
};

// Expected layout and behaviour of one button. `ayuda` is the text before translation, and
// `medida` points at the bitmap, inside the bar, whose size the button must have.
struct FilaBoton {
  wxWindow* boton;
  int columna;
  int flags;
  const char* ayuda;
  const char* operacion;
  const wxBitmap* medida;
};

// Checks a bar against its table: cell, span, flags, border, gaps, growable column, size rule,
// tooltip through the translation, and one owner call with the very event per click.
void comprobarBarra(wxWindow* barra, const std::vector<FilaBoton>& filas, PropietarioAnotado& propietario) {
  // A failed ASSERT leaves only this function; the test that called it goes on.
  auto* sizer = dynamic_cast<wxGridBagSizer*>(barra->GetSizer());
  ASSERT_NE(sizer, nullptr);
  EXPECT_EQ(sizer->GetVGap(), 1);
  EXPECT_EQ(sizer->GetHGap(), 1);
  // Column 1 is the empty one that takes the spare width; the columns with buttons must not
  // stretch.
  for (int c = 0; c < 6; ++c) EXPECT_EQ(sizer->IsColGrowable(c), c == 1) << c;
  // With this count, a button that the bar has and the table does not list is noticed too.
  EXPECT_EQ(sizer->GetItemCount(), filas.size());
  EXPECT_EQ(barra->GetBackgroundColour(), *wxWHITE);
  for (const auto& f : filas) {
    wxGBSizerItem* item = sizer->FindItem(f.boton);
    ASSERT_NE(item, nullptr) << f.operacion;
    EXPECT_EQ(item->GetPos(), wxGBPosition(0, f.columna)) << f.operacion;
    EXPECT_EQ(item->GetSpan(), wxGBSpan(1, 1)) << f.operacion;
    EXPECT_EQ(item->GetFlag(), f.flags) << f.operacion;
    EXPECT_EQ(item->GetBorder(), 10) << f.operacion;
    EXPECT_EQ(f.boton->GetParent(), barra);
    EXPECT_EQ(f.boton->GetSize(), f.medida->GetSize()) << f.operacion;
    ASSERT_NE(f.boton->GetToolTip(), nullptr);
    EXPECT_EQ(f.boton->GetToolTipText(), wxString::FromUTF8(complemento::_C(f.ayuda)));
    // The check above would also pass if the translation returned its argument untouched. With the
    // English catalogue loaded the two texts must differ, which proves that a translation took
    // place.
    if (complemento::traduccionTextos().idiomaCatalogo == "en") {
      EXPECT_NE(f.boton->GetToolTipText(), wxString::FromUTF8(f.ayuda));
    }

    // Emptied for each button, so the single call expected below belongs to this click.
    propietario.llamadas.clear();
    wxCommandEvent clic(wxEVT_BUTTON, f.boton->GetId());
    clic.SetEventObject(f.boton);
    // The handlers run before this returns, so the owner's record can be checked at once, while
    // `clic` still exists.
    f.boton->ProcessWindowEvent(clic);
    ASSERT_EQ(propietario.llamadas.size(), 1u) << f.operacion;
    EXPECT_EQ(propietario.llamadas[0].operacion, f.operacion);
    // Same address: the bar hands over the event it received, not a copy.
    EXPECT_EQ(propietario.llamadas[0].evento, &clic);
    // A skipped event would go on up to the parent windows and could be handled a second time.
    EXPECT_FALSE(clic.GetSkipped());
  }
}

// Column 1 is missing from the table because it stays empty. The back button is measured by its
// "_Over" bitmap and the other four by their normal one.
TEST(BarraMandos, CeldasBordesAyudasYClicsAlPropietario) {
  Propietario o;
  auto* b = new BarraMandos(o.p);
  EXPECT_EQ(b->parent, o.p);
  comprobarBarra(b,
                 {
                     {b->buttonAnterior, 0, wxLEFT | wxBOTTOM, "Anterior", "OnButtonAnterior", &b->imagenButtonAnteriorOver},
                     {b->buttonInforme, 2, wxRIGHT | wxBOTTOM, "Generar informe", "OnButtonInforme", &b->imagenButtonInforme},
                     {b->buttonCambiarCriterios, 3, wxRIGHT | wxBOTTOM, "Editar Criterios de Intervención",
                      "OnButtonCambiarCriterios", &b->imagenButtonCambiarCriterios},
                     {b->buttonVerConjuntos, 4, wxRIGHT | wxBOTTOM, "Generar Niveles de Priorización",
                      "OnButtonVerConjuntos", &b->imagenButtonVerConjuntos},
                     {b->buttonGuardarCriterios, 5, wxRIGHT | wxBOTTOM, "Guardar Criterio", "OnButtonGuardarCriterios",
                      &b->imagenButtonGuardarCriterios},
                 },
                 *o.p);
  // Hover and focus show the "_Over" picture.
  EXPECT_EQ(b->buttonInforme->GetBitmapCurrent().GetSize(), b->imagenButtonInformeOver.GetSize());
}

// Here the report button sits in column 3, so columns 1 and 2 are both empty, yet only column 1
// grows.
TEST(BarraMandosDocumento, CeldasBordesAyudasYClicsAlPropietario) {
  Propietario o;
  auto* b = new BarraMandosDocumento(o.p);
  comprobarBarra(b,
                 {
                     {b->buttonAnterior, 0, wxLEFT | wxBOTTOM, "Anterior", "OnButtonAnterior", &b->imagenButtonAnteriorOver},
                     {b->buttonInforme, 3, wxRIGHT | wxBOTTOM, "Generar informe", "OnButtonInforme", &b->imagenButtonInforme},
                 },
                 *o.p);
}

TEST(Barras, AlEnsancharSoloCreceLaColumnaVacia) {
  Propietario o;
  auto* b = new BarraMandos(o.p);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // wxEXPAND gives the bar the full width of the frame; without it the bar would keep its own
  // width and nothing would be stretched.
  sizer->Add(b, 0, wxEXPAND);
  o.p->SetSizer(sizer);
  for (int ancho : {900, 1300}) {
    o.p->SetClientSize(ancho, 200);
    o.p->Layout();
    procesarEventos();
    const wxRect anterior = b->buttonAnterior->GetRect(), guardar = b->buttonGuardarCriterios->GetRect();
    // The back button stays at its left border of 10 whatever the width.
    EXPECT_EQ(anterior.x, 10) << ancho;
    // GetRight is the last pixel inside the rectangle, so 1 is added to get its edge: x 100 and
    // width 50 give 149, edge 150. The border of 10 then has to end at the bar's width.
    EXPECT_EQ(guardar.GetRight() + 1 + 10, b->GetClientSize().x) << ancho;
    // Between neighbours there is the right border of 10 of the first and the grid gap of 1; the
    // second has no left border.
    EXPECT_EQ(b->buttonVerConjuntos->GetRect().GetRight() + 1 + 10 + 1, guardar.x) << ancho;
  }
}

TEST(Barras, UnPadreQueNoEsPropietarioEsUnErrorYLoNoAtendidoSeAnota) {
  pruebas::MarcoPrueba marco;
  EXPECT_THROW(new BarraMandos(marco.get()), comun::ErrorComplemento);
  EXPECT_THROW(new BarraMandosDocumento(marco.get()), comun::ErrorComplemento);

  // Overrides none of the owner's operations, so each click ends in the default of
  // PropietarioBarra, which writes the operation's name to std::cerr.
  struct SoloAnterior : wxFrame, PropietarioBarra {
    SoloAnterior() : wxFrame(nullptr, wxID_ANY, "") {}
  };
  auto* solo = new SoloAnterior;
  auto* b = new BarraMandos(solo);
  std::ostringstream anotado;
  auto* antes = std::cerr.rdbuf(anotado.rdbuf());
  wxCommandEvent clic(wxEVT_BUTTON, b->buttonVerConjuntos->GetId());
  b->buttonVerConjuntos->ProcessWindowEvent(clic);
  // The old buffer goes back before the checks: std::cerr must not be left pointing at a local
  // stream, and the checks may print.
  std::cerr.rdbuf(antes);
  EXPECT_NE(anotado.str().find("OnButtonVerConjuntos"), std::string::npos) << anotado.str();
  solo->Destroy();
  procesarEventos();
}

// The logo keeps the size of its image at each frame width, whether the frame grows or shrinks.
TEST(FranjaTitulo, LogoASuTamanoEnLaColumnaDos) {
  pruebas::MarcoPrueba marco(wxSize(500, 200));
  auto* f = new FranjaTitulo(marco.get());
  auto* sizer = dynamic_cast<wxGridBagSizer*>(f->GetSizer());
  ASSERT_NE(sizer, nullptr);
  EXPECT_EQ(sizer->GetVGap(), 0);
  EXPECT_EQ(sizer->GetHGap(), 0);
  wxGBSizerItem* item = sizer->FindItem(f->imagenCabecera);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetPos(), wxGBPosition(0, 2));
  // The span covers 20 columns of a single row, though there is only this one item.
  EXPECT_EQ(item->GetSpan(), wxGBSpan(1, 20));
  EXPECT_EQ(item->GetFlag(), wxTOP | wxLEFT);
  EXPECT_EQ(item->GetBorder(), 0);
  EXPECT_EQ(f->imagenCabecera->GetParent(), f);
  EXPECT_EQ(f->parent, marco.get());
  const wxSize logo = f->imagenCabeceraSize;
  EXPECT_EQ(logo, f->imagenCabeceraArch.GetSize());
  auto* filas = new wxBoxSizer(wxVERTICAL);
  filas->Add(f, 0, wxEXPAND);
  marco->SetSizer(filas);
  // Wider first and then narrower than at the start, so a logo that followed the frame in either
  // direction would be caught.
  for (int ancho : {500, 1100, 420}) {
    marco->SetClientSize(ancho, 200);
    marco->Layout();
    procesarEventos();
    EXPECT_EQ(f->imagenCabecera->GetSize(), logo) << ancho;
    // Column 2 follows two empty columns, whatever the width; the logo sits at the top.
    EXPECT_EQ(f->imagenCabecera->GetPosition(), wxPoint(2 * sizer->GetEmptyCellSize().GetWidth(), 0)) << ancho;
    // The expected x is twice the empty cell's width, and would agree with a position of 0 if that
    // width were 0; this rules it out.
    EXPECT_GT(f->imagenCabecera->GetPosition().x, 0);
    EXPECT_EQ(f->imagenCabeceraSize, logo);
  }
}

// A body that writes down when it was made.
struct Orden {
  std::vector<std::string> paneles;
};

// Options whose factories note their turn in `orden` before creating the panel. They hold it by
// reference, so it must live at least until the wizard is built.
OpcionesAsistenteBase opcionesConOrden(Orden& orden) {
  OpcionesAsistenteBase o;
  o.PanelCuerpo = [&orden](wxWindow* p) {
    orden.paneles.push_back("cuerpo");
    return new LienzoBase(p);
  };
  o.PanelCabecera = [&orden](wxWindow* p) {
    orden.paneles.push_back("cabecera");
    return new FranjaTitulo(p);
  };
  o.PanelBotones = [&orden](wxWindow* p) {
    orden.paneles.push_back("botones");
    return new BarraMandos(p);
  };
  return o;
}

// For windows already checked: after this the pointer is dead, since the queued deletion has run.
void destruir(wxWindow* w) {
  w->Destroy();
  procesarEventos();
}

// The body is created before the header although it is laid out under it. Creation order is also
// the order in which Tab walks the children, so moving the factory calls would change the keyboard
// path.
TEST(AsistenteBase, PorDefectoYFilas) {
  pruebas::MarcoPrueba host(wxSize(1200, 900));
  Orden orden;
  auto* a = new AsistenteBase(host.get(), opcionesConOrden(orden));
  EXPECT_EQ(orden.paneles, (std::vector<std::string>{"cuerpo", "cabecera", "botones"}));
  EXPECT_EQ(a->GetTitle(), "");
  EXPECT_EQ(a->GetSize(), wxSize(800, 620));
  EXPECT_EQ(a->GetWindowStyleFlag(), wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX);
  EXPECT_FALSE(a->IsShown());
  EXPECT_EQ(a->parent, host.get());
  EXPECT_EQ(a->GetSizer(), a->vbox);
  const struct {
    wxBoxSizer* fila;
    wxWindow* panel;
    int proporcion;
  } filas[] = {{a->hbox1, a->panelCabecera, 0}, {a->hbox2, a->panelCuerpo, 1}, {a->hbox3, a->panelBotones, 0}};
  // The refusals' line last, under the bar, hidden while there is none.
  ASSERT_EQ(a->vbox->GetItemCount(), 4u);
  EXPECT_EQ(a->vbox->GetItem(3)->GetWindow(), a->lineaRechazos);
  EXPECT_EQ(a->vbox->GetItem(3)->GetProportion(), 0);
  EXPECT_FALSE(a->lineaRechazos->IsShown());
  for (std::size_t i = 0; i < 3; ++i) {
    wxSizerItem* fila = a->vbox->GetItem(i);
    EXPECT_EQ(fila->GetSizer(), filas[i].fila);
    EXPECT_EQ(fila->GetProportion(), filas[i].proporcion);
    EXPECT_EQ(fila->GetFlag(), wxEXPAND);
    wxSizerItem* panel = filas[i].fila->GetItem(filas[i].panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetProportion(), 1);
    EXPECT_EQ(panel->GetFlag(), wxEXPAND);
    EXPECT_EQ(panel->GetBorder(), 0);
    EXPECT_EQ(filas[i].panel->GetParent(), a);
  }
  // Centred on the screen area it was given, before showing.
  a->Show();
  procesarEventos();
  // Heights at the first size, kept to show that enlarging the window leaves the header and the
  // bar as they were.
  const wxRect antes[] = {a->panelCabecera->GetRect(), a->panelBotones->GetRect()};
  a->SetSize(900, 800);
  a->Layout();
  procesarEventos();
  EXPECT_EQ(a->panelCabecera->GetSize().y, antes[0].height);
  EXPECT_EQ(a->panelBotones->GetSize().y, antes[1].height);
  EXPECT_EQ(a->panelCuerpo->GetSize().x, a->GetClientSize().x);
  // The three heights add up to the whole client area: the hidden line of refusals takes no room,
  // and all the new height goes to the body, the only row with proportion 1.
  EXPECT_EQ(a->panelCabecera->GetSize().y + a->panelCuerpo->GetSize().y + a->panelBotones->GetSize().y,
            a->GetClientSize().y);
  destruir(a);
}

// No border and a border of 0 look the same on screen but differ in flags: wxALL is added only
// when a value was given, even if it is 0.
TEST(AsistenteBase, MargenDelCuerpo) {
  const struct {
    std::optional<int> borde;
    int flags;
    int pixeles;
  } casos[] = {{std::nullopt, wxEXPAND, 0}, {0, wxEXPAND | wxALL, 0}, {10, wxEXPAND | wxALL, 10}};
  for (const auto& c : casos) {
    Orden orden;
    auto o = opcionesConOrden(orden);
    o.borderPanelCuerpo = c.borde;
    o.title = "Título";
    auto* a = new AsistenteBase(nullptr, o);
    wxSizerItem* cuerpo = a->hbox2->GetItem(a->panelCuerpo);
    EXPECT_EQ(cuerpo->GetFlag(), c.flags);
    EXPECT_EQ(cuerpo->GetBorder(), c.pixeles);
    EXPECT_EQ(a->borderPanelCuerpo, c.borde);
    EXPECT_EQ(a->title, "Título");
    destruir(a);
  }
}

// A constructor that throws must take down the window it had begun. The count is first compared
// without processing events, so the window has to be gone at once and not merely queued.
TEST(Asistentes, SinFabricaOConUnaQueFallaNoQuedaNingunaVentana) {
  const std::size_t antes = wxTopLevelWindows.GetCount();
  EXPECT_THROW(new AsistenteBase(nullptr, {}), comun::ErrorComplemento);
  EXPECT_EQ(wxTopLevelWindows.GetCount(), antes);
  OpcionesAsistenteBase falla;
  // The body is created and then the bar fails, so the wizard already has a child when it is
  // abandoned.
  falla.PanelCuerpo = [](wxWindow* p) { return new LienzoBase(p); };
  falla.PanelBotones = [](wxWindow*) -> wxWindow* { throw comun::ErrorComplemento("sin barra"); };
  EXPECT_THROW(new AsistenteBase(nullptr, falla), comun::ErrorComplemento);
  EXPECT_EQ(wxTopLevelWindows.GetCount(), antes);
  EXPECT_THROW(new AsistenteLlano(nullptr, {}), comun::ErrorComplemento);
  EXPECT_THROW(new AsistenteLlano(nullptr, {.PanelCuerpo = [](wxWindow*, const std::optional<comun::Valor>&) -> wxWindow* {
                                              throw comun::ErrorComplemento("sin cuerpo");
                                            },
                                            .PanelBotones = [](wxWindow* p) { return new LienzoBase(p); }}),
               comun::ErrorComplemento);
  procesarEventos();
  EXPECT_EQ(wxTopLevelWindows.GetCount(), antes);
}

// Looks for the address among the live top-level windows without reading through it, so it can be
// asked about a window already deleted. The cast is there because Find takes a non-const pointer.
bool existe(const wxWindow* w) { return wxTopLevelWindows.Find(const_cast<wxWindow*>(w)) != nullptr; }

// A wizard that counts its close runs.
struct AsistenteContado : AsistenteBase {
  using AsistenteBase::AsistenteBase;
  void OnCloseWindow(wxCloseEvent& e) override {
    ++cierres;
    AsistenteBase::OnCloseWindow(e);
  }
  // Static, so the count does not depend on the object that closing destroys; the test resets it
  // for each way of closing.
  static inline int cierres = 0;
};

// The ways are the window's own close, the back button through the bar, and a direct call to the
// next button's handler. Each starts from a shown, modal wizard, and after the events the window
// must no longer exist.
TEST(AsistenteBase, CadaFormaDeCerrarloDestruye) {
  Orden orden;
  for (int forma = 0; forma < 3; ++forma) {
    AsistenteContado::cierres = 0;
    auto* a = new AsistenteContado(nullptr, opcionesConOrden(orden));
    a->Show();
    a->MakeModal(true);
    procesarEventos();
    if (forma == 0) {
      a->Close();
      // Close runs its handler before returning, so the count is ready without processing events.
      EXPECT_EQ(AsistenteContado::cierres, 1);
    } else if (forma == 1) {
      auto* barra = dynamic_cast<BarraMandos*>(a->panelBotones);
      wxCommandEvent clic(wxEVT_BUTTON, barra->buttonAnterior->GetId());
      // Covers the whole path: the button's event, the bar, and the wizard as the bar's owner.
      barra->buttonAnterior->ProcessWindowEvent(clic);
    } else {
      wxCommandEvent e;
      a->OnButtonSiguiente(e);
    }
    procesarEventos();
    EXPECT_FALSE(existe(a)) << forma;
  }
}

TEST(AsistenteLlano, PorDefectoValorDelCuerpoYCierres) {
  std::vector<std::optional<comun::Valor>> recibidos;
  // The body factory records the value it receives, empty or not, in `recibidos`, one entry for
  // each wizard built.
  auto opciones = [&](std::optional<comun::Valor> v) {
    return OpcionesAsistenteLlano{
        .PanelCuerpo = [&](wxWindow* p, const std::optional<comun::Valor>& e) {
          recibidos.push_back(e);
          return new LienzoBase(p);
        },
        .PanelBotones = [](wxWindow* p) { return new LienzoBase(p, wxID_ANY, wxDefaultPosition, wxSize(-1, 40)); },
        .panelParteEspecifica = v,
        .borderPanelCuerpo = 10};
  };
  struct Contado : AsistenteLlano {
    using AsistenteLlano::AsistenteLlano;
    // Accept, cancel and the window's close must all pass through this method, so overriding it is
    // enough to count them.
    void funcionCerrarPantalla() override {
      ++veces;
      AsistenteLlano::funcionCerrarPantalla();
    }
    int veces = 0;
  };
  for (int forma = 0; forma < 3; ++forma) {
    auto* a = new Contado(nullptr, opciones(forma == 1 ? std::optional<comun::Valor>(comun::Valor("fachadas"))
                                                       : std::nullopt));
    EXPECT_EQ(a->GetSize(), wxSize(880, 500));
    EXPECT_EQ(a->GetWindowStyleFlag(), wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(a->GetTitle(), "");
    EXPECT_EQ(a->borderPanelCuerpo, 10);
    a->Show();
    procesarEventos();
    // The stored border does not reach the layout: the body meets the edges and the bar.
    EXPECT_EQ(a->panelCuerpo->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(a->panelCuerpo->GetSize().x, a->GetClientSize().x);
    // The body's last pixel plus 1 is the bar's first: no gap and no overlap.
    EXPECT_EQ(a->panelCuerpo->GetRect().GetBottom() + 1, a->panelBotones->GetPosition().y);
    wxCommandEvent e;
    if (forma == 0) a->OnButtonAceptar(e);
    if (forma == 1) a->OnButtonCancelar(e);
    if (forma == 2) a->Close();
    // Read before the events are processed, because that is when the wizard is deleted and `veces`
    // with it.
    EXPECT_EQ(a->veces, 1);
    procesarEventos();
    EXPECT_FALSE(existe(a));
  }
  // The second wizard is the only one given a value; the others must hand the factory an empty
  // optional, not an empty Valor.
  ASSERT_EQ(recibidos.size(), 3u);
  EXPECT_FALSE(recibidos[0].has_value());
  EXPECT_EQ(recibidos[1], comun::Valor("fachadas"));
}

// Enabled top-level windows, by title.
std::vector<std::string> activas() {
  std::vector<std::string> r;
  for (wxWindow* w : wxTopLevelWindows)
    if (w->IsShown() && w->IsEnabled()) r.push_back(w->GetLabel().utf8_string());
  // Sorted, so the expected lists do not depend on the order in which the windows were created.
  std::sort(r.begin(), r.end());
  return r;
}

// Only the body factory is set, which is enough to build a wizard: the header and the bar have
// defaults.
OpcionesAsistenteBase conTitulo(const std::string& titulo) {
  OpcionesAsistenteBase o;
  o.title = titulo;
  o.PanelCuerpo = [](wxWindow* p) { return new LienzoBase(p); };
  return o;
}

// Opening a modal wizard leaves it as the only enabled window. Closing it returns the modality to
// the wizard it was opened from, or enables all the windows again when there is none. The enabled
// titles are compared after each step.
TEST(AsistenteBase, ModalidadAlAbrirYAlCerrar) {
  auto* host = new wxFrame(nullptr, wxID_ANY, "host");
  host->Show();
  const auto abrir = [](wxWindow* parent, const std::string& titulo) {
    auto* a = new AsistenteBase(parent, conTitulo(titulo));
    a->Show();
    a->MakeModal(true);
    procesarEventos();
    return a;
  };
  const auto cerrar = [](AsistenteBase* a) {
    a->funcionCerrarPantalla();
    // Without this the closed wizard would still be in the list of top-level windows.
    procesarEventos();
  };

  // No parent: every window is enabled again.
  auto* suelto = abrir(nullptr, "suelto");
  EXPECT_EQ(activas(), (std::vector<std::string>{"suelto"}));
  cerrar(suelto);
  EXPECT_EQ(activas(), (std::vector<std::string>{"host"}));

  // A modal top-level parent: it is the modal window again.
  auto* asistente = abrir(host, "asistente");
  EXPECT_EQ(activas(), (std::vector<std::string>{"asistente"}));
  auto* hijo = abrir(asistente, "hijo");
  EXPECT_EQ(activas(), (std::vector<std::string>{"hijo"}));
  cerrar(hijo);
  EXPECT_EQ(activas(), (std::vector<std::string>{"asistente"}));

  // A page inside the modal wizard: its wizard takes the modality back; the host stays disabled.
  auto* pagina = asistente->panelCuerpo;
  auto* excepciones = abrir(pagina, "excepciones");
  EXPECT_EQ(activas(), (std::vector<std::string>{"excepciones"}));
  cerrar(excepciones);
  EXPECT_EQ(activas(), (std::vector<std::string>{"asistente"}));
  EXPECT_TRUE(externos::esModal(asistente));

  cerrar(asistente);
  // The host is the parent but was never modal, so it is simply enabled again.
  EXPECT_EQ(activas(), (std::vector<std::string>{"host"}));
  host->Destroy();
  procesarEventos();
}

TEST(AsistenteBase, TabuladorEnOrdenVisualYEspacioPulsa) {
  OpcionesAsistenteBase o;
  o.PanelCuerpo = [](wxWindow* p) {
    auto* cuerpo = new LienzoBase(p);
    auto* campo = new externos::MiTextCtrl(cuerpo, wxID_ANY, "", wxPoint(20, 20), wxSize(120, -1), 0, "campo");
    campo->SetName("campo");
    return cuerpo;
  };
  // Both handlers replace the base ones so that the wizard stays open while the keyboard and mouse
  // are tried; the report's is counted.
  struct Anotado : AsistenteBase {
    using AsistenteBase::AsistenteBase;
    void OnButtonInforme(wxCommandEvent&) override { ++informes; }
    void OnButtonAnterior(wxCommandEvent&) override {}
    int informes = 0;
  };
  auto* a = new Anotado(nullptr, o);
  a->Show();
  // Simulated keys go to whatever window has the display's focus, so the wizard has to be in
  // front.
  a->Raise();
  procesarEventos();
  auto* barra = dynamic_cast<BarraMandos*>(a->panelBotones);
  wxWindow* campo = a->panelCuerpo->FindWindow("campo");
  ASSERT_NE(campo, nullptr);
  // The windows Tab stops at, in the order it visits them.
  std::vector<wxWindow*> paradas;
  // Goes down the children in their stored order and keeps the childless ones that are shown,
  // enabled and take focus from the keyboard. Other top-level windows are left out, as Tab does
  // not cross into them.
  const std::function<void(wxWindow*)> recorrer = [&](wxWindow* w) {
    for (wxWindow* hijo : w->GetChildren()) {
      if (hijo->IsTopLevel()) continue;
      if (hijo->GetChildren().empty() && hijo->IsShown() && hijo->IsEnabled() && hijo->AcceptsFocusFromKeyboard())
        paradas.push_back(hijo);
      recorrer(hijo);
    }
  };
  recorrer(a);
  // The body's field comes before the bar because the body is created first, and the header adds
  // no stop.
  EXPECT_EQ(paradas, (std::vector<wxWindow*>{campo, barra->buttonAnterior, barra->buttonInforme,
                                             barra->buttonCambiarCriterios, barra->buttonVerConjuntos,
                                             barra->buttonGuardarCriterios}));
  // Space on the focused report button presses it; so does a click.
  barra->buttonInforme->SetFocus();
  procesarEventos();
  wxUIActionSimulator sim;
  sim.Char(' ');
  procesarEventos();
  EXPECT_EQ(a->informes, 1);
  const wxRect informe = barra->buttonInforme->GetScreenRect();
  // The pointer goes to the centre of the button in screen coordinates, and the events are
  // processed before the click so that the button knows the pointer is over it.
  sim.MouseMove(informe.x + informe.width / 2, informe.y + informe.height / 2);
  procesarEventos();
  sim.MouseClick();
  procesarEventos();
  // The count continues from the space key: one press by keyboard and one by mouse.
  EXPECT_EQ(a->informes, 2);
  destruir(a);
}

// Keys typed on the display reach the field's check one text at a time, the comma included, and the
// mark follows the last.
TEST(MiTextCtrl, TecleadoConComaPasaPorLaComprobacion) {
  pruebas::MarcoPrueba marco;
  std::vector<std::string> vistos;
  // The check returns the reason for refusing the text, or an empty string to accept it. Here a
  // text ending in a comma is half typed, so "3," is refused and "3,5" accepted.
  auto* campo = new externos::MiTextCtrl(marco.get(), wxID_ANY, "", wxPoint(10, 10), wxSize(150, -1), 0, "campo",
                                         {.comprobacion = [&vistos](const std::string& texto) {
                                           vistos.push_back(texto);
                                           return texto.ends_with(",") ? std::string("a medias") : std::string();
                                         }});
  marco->Raise();
  procesarEventos();
  campo->SetFocus();
  procesarEventos();
  wxUIActionSimulator sim;
  sim.Text("3,");
  procesarEventos();
  // After "3," the field is marked in two ways, the colour and the reason in the tooltip; the next
  // key has to clear both.
  EXPECT_EQ(campo->GetBackgroundColour(), externos::MiTextCtrl::colorError);
  EXPECT_EQ(campo->GetToolTipText(), "a medias");
  sim.Text("5");
  procesarEventos();
  EXPECT_EQ(campo->GetValue(), "3,5");
  // Three keys give four entries, because the check has already seen the starting text once before
  // the first key. An extra entry would mean that a key is checked twice.
  EXPECT_EQ(vistos, (std::vector<std::string>{"", "3", "3,", "3,5"}));
  EXPECT_NE(campo->GetBackgroundColour(), externos::MiTextCtrl::colorError);
  EXPECT_EQ(campo->GetToolTipText(), "");
}

}  // namespace
}  // namespace miWx
