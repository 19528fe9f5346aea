// The capture program's fit check: each kind of label a person reads is caught when it is cut, in
// a window laid out as the pages are, and a window whose labels all show passes.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>
#include <sstream>
#include <string>

#include "ajusteEtiquetas.h"
#include "sustitutoMiWx/UltimateListCtrl.h"
#include "miWx/ayudaGrafica.h"

namespace {

using miWx::pruebas::MarcoPrueba;
using miWx::pruebas::procesarEventos;

// The text is UTF-8 with accents and superscripts, so each use goes through wxString::FromUTF8.
const char* const kLargo = "Permeabilidad al aire de la carpintería (m³/hm²)";

// Builds a list whose single column has the long text as its header. The two widths give the
// cases: a column of 60 cuts the text, one of 600 runs out of a list of 300, and 600 inside 620
// fits.
externos::UltimateListCtrl* listaCon(wxWindow* padre, int ancho, int anchoLista = 300) {
  auto* l = new externos::UltimateListCtrl(padre, wxID_ANY, wxPoint(0, 0), wxSize(anchoLista, 120),
                                           externos::ULC_REPORT | externos::ULC_HAS_VARIABLE_ROW_HEIGHT);
  externos::UltimateListItem item;
  item.SetMask(externos::LIST_MASK_TEXT);
  item.SetText(wxString::FromUTF8(kLargo));
  l->InsertColumnInfo(0, item);
  l->SetColumnWidth(0, ancho);
  l->DoLayout();
  return l;
}

// One window content to measure: `construir` fills the panel it is given, and the panel owns what
// is created there.
struct Caso {
  const char* nombre;
  std::function<void(wxWindow*)> construir;
  const char* esperado;  // the kind named in the line written; none when all fit
};

TEST(AjusteEtiquetas, CadaEtiquetaCortadaSeCuentaYLasQueCabenNo) {
  const Caso casos[] = {
      {"texto fijo en su sitio",
       [](wxWindow* p) { new wxStaticText(p, wxID_ANY, "Corto", wxPoint(0, 0)); }, nullptr},
      {"texto fijo más estrecho que su texto",
       [](wxWindow* p) { new wxStaticText(p, wxID_ANY, wxString::FromUTF8(kLargo), wxPoint(0, 0), wxSize(40, 20)); },
       "el texto"},
      {"cabecera que cabe", [](wxWindow* p) { listaCon(p, 600, 620); }, nullptr},
      {"cabecera más ancha que su columna", [](wxWindow* p) { listaCon(p, 60); }, "la cabecera"},
      {"columna que sale de la lista", [](wxWindow* p) { listaCon(p, 600); }, "la cabecera"},
      {"cabecera de una lista de informe",
       [](wxWindow* p) {
         auto* l = new wxListCtrl(p, wxID_ANY, wxPoint(0, 0), wxSize(300, 100), wxLC_REPORT);
         // 50 pixels are too few for the long header, while the column itself stays well inside
         // the list's 300.
         l->InsertColumn(0, wxString::FromUTF8(kLargo), wxLIST_FORMAT_LEFT, 50);
       },
       "la cabecera"},
      {"botón que cabe", [](wxWindow* p) { new wxButton(p, wxID_ANY, "Aceptar", wxPoint(0, 0)); }, nullptr},
      {"botón más estrecho que su texto",
       [](wxWindow* p) { new wxButton(p, wxID_ANY, "Seleccionar elementos", wxPoint(0, 0), wxSize(60, 30)); },
       "el botón"},
      {"pestañas más anchas que su cuaderno",
       [](wxWindow* p) {
         // The four tabs together need more than 200 pixels. The notebook is reported once, not
         // once per tab.
         auto* nb = new wxNotebook(p, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
         for (const char* t : {"Posición aislamiento", "Patios", "Balcones", "Huecos"})
           nb->AddPage(new wxPanel(nb), t);
       },
       "las pestañas"},
      {"página más ancha que su ventana",
       [](wxWindow* p) {
         auto* pagina = new wxScrolledWindow(p, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
         pagina->SetScrollRate(10, 10);
         // Content 400 wide in a window of 200 would need scrolling sideways, which counts as cut.
         pagina->SetVirtualSize(400, 300);
       },
       "la página"},
      {"página que solo baja",
       [](wxWindow* p) {
         auto* pagina = new wxScrolledWindow(p, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
         pagina->SetScrollRate(10, 10);
         // Content of 150 fits the width of 200; only the height overflows, and scrolling down is
         // allowed.
         pagina->SetVirtualSize(150, 300);
       },
       nullptr},
  };
  for (const auto& c : casos) {
    // A new frame for each case, so the count can only come from the label under test.
    MarcoPrueba marco(wxSize(700, 400));
    auto* panel = new wxPanel(marco.get());
    // Sized by hand so that the panel already fills the frame when the case puts its controls in
    // it.
    panel->SetSize(marco->GetClientSize());
    c.construir(panel);
    procesarEventos();
    std::ostringstream os;
    const int fallos = simulador::etiquetasQueNoCaben(marco.get(), "prueba", os);
    if (!c.esperado) {
      EXPECT_EQ(fallos, 0) << c.nombre << ": " << os.str();
    } else {
      // Exactly one: a cut label must not be reported twice, nor bring along another control of
      // the same window.
      EXPECT_EQ(fallos, 1) << c.nombre << ": " << os.str();
      EXPECT_NE(os.str().find(std::string("prueba: ") + c.esperado), std::string::npos) << c.nombre << ": " << os.str();
    }
  }
}

// Both texts have the 40 pixel width that is reported as cut when visible, so the zero comes from
// their being left out and not from their fitting.
TEST(AjusteEtiquetas, LasVentanasOcultasNoSeMidenNiOtraVentanaSuperior) {
  MarcoPrueba marco(wxSize(400, 300));
  auto* oculto = new wxStaticText(marco.get(), wxID_ANY, wxString::FromUTF8(kLargo), wxPoint(0, 0), wxSize(40, 20));
  oculto->Hide();
  // This frame is a child of the measured one, so a walk down the children reaches it; being
  // top-level, it has to be left out with all it holds.
  auto* otra = new wxFrame(marco.get(), wxID_ANY, "otra");
  new wxStaticText(otra, wxID_ANY, wxString::FromUTF8(kLargo), wxPoint(0, 0), wxSize(40, 20));
  otra->Show();
  procesarEventos();
  std::ostringstream os;
  EXPECT_EQ(simulador::etiquetasQueNoCaben(marco.get(), "prueba", os), 0) << os.str();
}

}  // namespace
