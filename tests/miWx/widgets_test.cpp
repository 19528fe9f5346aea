// The add-on's own widgets on a real display.

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "comun/ErrorComplemento.h"
#include "complemento/idiomaToolkit.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "miWx/BotonOpcion.h"
#include "miWx/LienzoBase.h"
#include "miWx/LienzoDesplazable.h"
#include "miWx/RotuloDecimal.h"
#include "miWx/VentanaAvance.h"
#include "miWx/ayudaGrafica.h"
#include "tesk/aplicacionGrafica.h"

namespace miWx {
namespace {

using pruebas::MarcoPrueba;
using pruebas::procesarEventos;
using pruebas::u8;

// Checks the look shared by the label and radio button presets: upright Verdana, not underlined,
// in grey 115. Only size and weight vary by preset. The checks are EXPECTs, so one call reports
// every property that differs, tagged with `caso`.
void esperarLetra(const wxWindow& w, int puntos, wxFontWeight peso, const std::string& caso) {
  const wxFont f = w.GetFont();
  EXPECT_EQ(f.GetPointSize(), puntos) << caso;
  EXPECT_EQ(f.GetWeight(), peso) << caso;
  EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_NORMAL) << caso;
  EXPECT_FALSE(f.GetUnderlined()) << caso;
  EXPECT_EQ(f.GetFaceName(), "Verdana") << caso;
  EXPECT_EQ(w.GetForegroundColour(), wxColour(115, 115, 115)) << caso;
}

// The canvases are created with new and never deleted here: the frame is their parent and destroys
// them with itself.
TEST(Lienzos, FondoBlancoYArgumentosSinCambios) {
  MarcoPrueba marco;
  auto* plano = new LienzoBase(marco.get());
  EXPECT_EQ(plano->GetBackgroundColour(), *wxWHITE);
  // An identifier the toolkit assigns for wxID_ANY is negative, so it cannot clash with the
  // positive ones a program chooses.
  EXPECT_EQ(plano->GetId() < 0, true);
  auto* conEstilo = new LienzoBase(marco.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "pagina");
  // The whole style is compared, so a flag added by the constructor would fail here.
  EXPECT_EQ(conEstilo->GetWindowStyleFlag(), static_cast<long>(wxBORDER_NONE));
  EXPECT_EQ(conEstilo->GetName(), "pagina");
}

TEST(Lienzos, ElDesplazableSigueASuSizer) {
  MarcoPrueba marco(wxSize(300, 200));
  auto* lienzo = new LienzoDesplazable(marco.get());
  EXPECT_EQ(lienzo->GetBackgroundColour(), *wxWHITE);
  int pasoX = 0, pasoY = 0;
  lienzo->GetScrollPixelsPerUnit(&pasoX, &pasoY);
  EXPECT_EQ(pasoX, 20);
  EXPECT_EQ(pasoY, 20);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The panel is far larger than the 300 x 200 frame, so its size can only fit in the scrolled
  // area.
  sizer->Add(new wxPanel(lienzo, wxID_ANY, wxDefaultPosition, wxSize(900, 1200)));
  lienzo->SetSizer(sizer);
  auto* filas = new wxBoxSizer(wxVERTICAL);
  filas->Add(lienzo, 1, wxEXPAND);
  marco->SetSizer(filas);
  marco->Layout();
  // Layout and size events have to be handled before the virtual size is read.
  procesarEventos();
  EXPECT_GE(lienzo->GetVirtualSize().x, 900);
  EXPECT_GE(lienzo->GetVirtualSize().y, 1200);
  // The visible part stays smaller than the content: the canvas scrolls instead of growing to 1200
  // pixels.
  EXPECT_LT(lienzo->GetClientSize().y, 1200);
}

struct CasoFormato {
  const char* antes;
  int decimales;
  const char* despues;
};

// Goes by the catalogue in use, so the same cases serve a Spanish and an English run.
bool enIngles() { return complemento::traduccionTextos().idiomaCatalogo == "en"; }

// In the language of the run: the label's number as the language writes it.
TEST(RotuloDecimal, FormateaNumero) {
  MarcoPrueba marco;
  auto* r = new RotuloDecimal(marco.get(), wxID_ANY, "");
  // The input has a point as decimal mark in both languages: "1.234" with no decimals gives "1",
  // not 1234. Exact ties go to the even digit (1234.5 to 1234, 2.5 to 2, 0.125 to 0.12), 999.96
  // carries into a new thousands group, and -0.04 loses its sign when it rounds to zero.
  const struct {
    const char* antes;
    int decimales;
    const char* espanol;
    const char* ingles;
  } casos[] = {
      {"1234567.891", 1, "1.234.567,9", "1,234,567.9"}, {"-1234.567", 2, "-1.234,57", "-1,234.57"},
      {"1234.5", 0, "1.234", "1,234"},                  {"999.96", 1, "1.000,0", "1,000.0"},
      {"2.5", 2, "2,50", "2.50"},                       {"0.125", 2, "0,12", "0.12"},
      {"12", 3, "12,000", "12.000"},                    {"1e3", 1, "1.000,0", "1,000.0"},
      {"  7 ", 1, "7,0", "7.0"},                        {"-0.5", 1, "-0,5", "-0.5"},
      {"-0.04", 1, "0,0", "0.0"},                       {"1.234", 0, "1", "1"},
      {"2.5", 0, "2", "2"},
  };
  for (const auto& c : casos) {
    // The label is both input and output of formateaNumero, so it is set afresh for each case.
    r->SetLabel(wxString::FromUTF8(c.antes));
    r->formateaNumero(c.decimales);
    EXPECT_EQ(r->GetLabel().utf8_string(), enIngles() ? c.ingles : c.espanol) << c.antes;
  }
  r->SetLabel("1234567.891");
  // Without an argument one decimal is kept: .891 becomes 9 after the decimal mark.
  r->formateaNumero();
  EXPECT_EQ(r->GetLabel(), enIngles() ? "1,234,567.9" : "1.234.567,9");
}

TEST(RotuloDecimal, UnaEtiquetaQueNoEsNumeroDaErrorYQuedaIgual) {
  MarcoPrueba marco;
  auto* r = new RotuloDecimal(marco.get(), wxID_ANY, "");
  // Refused are an empty label, a decimal comma, grouped digits, a number with its unit, words,
  // infinity and NaN, a value too large for a double (1e400) and a negative count of decimals. A
  // label already formatted in Spanish, such as "1.234,5", therefore cannot be formatted again.
  const CasoFormato casos[] = {
      {"", 1, nullptr},        {"12,5", 1, nullptr}, {"1.234,5", 1, nullptr}, {"12.5 kWh", 1, nullptr},
      {"abc", 1, nullptr},     {"inf", 1, nullptr},  {"nan", 1, nullptr},     {"1e400", 1, nullptr},
      {"12.5", -1, nullptr},
  };
  for (const auto& c : casos) {
    r->SetLabel(wxString::FromUTF8(c.antes));
    try {
      r->formateaNumero(c.decimales);
      ADD_FAILURE() << "sin error: " << c.antes;
    } catch (const comun::ErrorComplemento& e) {
      // The message quotes the offending label between « and », which also shows an empty one.
      EXPECT_NE(std::string(e.what()).find(std::string("«") + c.antes + "»"), std::string::npos) << e.what();
    }
    // The label must be left as it was when the error is thrown, not half rewritten.
    EXPECT_EQ(r->GetLabel().utf8_string(), c.antes);
  }
}

// setUnidades appends a space and the unit to whatever the label holds, without looking for a unit
// already there. The number has to be formatted first, since "12.5 kWh" is not accepted as a
// number.
TEST(RotuloDecimal, SetUnidadesAnadeSiempre) {
  MarcoPrueba marco;
  auto* r = new RotuloDecimal(marco.get(), wxID_ANY, "12.5");
  r->formateaNumero();
  const wxString numero = enIngles() ? "12.5" : "12,5";
  r->setUnidades("kWh");
  EXPECT_EQ(r->GetLabel(), numero + " kWh");
  r->setUnidades("kWh");
  EXPECT_EQ(r->GetLabel(), numero + " kWh kWh");
  r->SetLabel("12,5");
  r->setUnidades();
  // Called without a unit it still appends the space.
  EXPECT_EQ(r->GetLabel(), "12,5 ");
}

TEST(RotuloDecimal, Formatos) {
  MarcoPrueba marco;
  auto* r = new RotuloDecimal(marco.get(), wxID_ANY, "1.000,0 kWh");
  esperarLetra(*r, 10, wxFONTWEIGHT_NORMAL, "nuevo");
  // The order matters, as one label goes through the whole table: Grande comes after a bold preset
  // and has to clear the weight, and Normal, at the end, has to undo Titulo.
  const struct {
    void (RotuloDecimal::*preset)();
    int puntos;
    wxFontWeight peso;
    const char* nombre;
  } casos[] = {
      {&RotuloDecimal::SetFormatoTextoNormalNegrita, 10, wxFONTWEIGHT_BOLD, "NormalNegrita"},
      {&RotuloDecimal::SetFormatoTextoPequennaNegrita, 8, wxFONTWEIGHT_BOLD, "PequennaNegrita"},
      {&RotuloDecimal::SetFormatoTextoGrande, 12, wxFONTWEIGHT_NORMAL, "Grande"},
      {&RotuloDecimal::SetFormatoTextoMuyGrande, 18, wxFONTWEIGHT_BOLD, "MuyGrande"},
      {&RotuloDecimal::SetFormatoTextoMediano, 15, wxFONTWEIGHT_BOLD, "Mediano"},
      {&RotuloDecimal::SetFormatoTextoPequeno, 8, wxFONTWEIGHT_NORMAL, "Pequeno"},
      {&RotuloDecimal::SetFormatoTextoMuyPequeno, 7, wxFONTWEIGHT_NORMAL, "MuyPequeno"},
      {&RotuloDecimal::SetFormatoTextoTitulo, 12, wxFONTWEIGHT_BOLD, "Titulo"},
      {&RotuloDecimal::SetFormatoTextoNormal, 10, wxFONTWEIGHT_NORMAL, "Normal"},
  };
  for (const auto& c : casos) {
    // Red is set first so that a preset that forgot the colour would fail. Each preset is applied
    // twice to show that its size is absolute and does not build up on the current font.
    r->SetForegroundColour(*wxRED);
    (r->*c.preset)();
    (r->*c.preset)();
    esperarLetra(*r, c.puntos, c.peso, c.nombre);
    EXPECT_EQ(r->GetLabel(), "1.000,0 kWh");
  }
}

// A derived button whose normal preset differs: a new button still starts with the 10-point font.
struct BotonOtroNormal : BotonOpcion {
  using BotonOpcion::BotonOpcion;
  // While the base constructor runs, a virtual call does not reach this override. Were the preset
  // applied after construction instead, the button would start at 20 points, bold and italic.
  void SetFormatoTextoNormal() override { SetFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD)); }
};

TEST(BotonOpcion, FormatosConservanEtiquetaSeleccionYGrupo) {
  MarcoPrueba marco;
  // wxRB_GROUP opens a group with this button, and the next one, created without the flag, joins
  // it. Selecting one clears the other.
  auto* a = new BotonOpcion(marco.get(), wxID_ANY, "Exterior", wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                            wxDefaultValidator, "aislamientoExterior");
  auto* b = new BotonOtroNormal(marco.get(), wxID_ANY, "Interior");
  EXPECT_STREQ(a->GetClassInfo()->GetClassName(), L"BotonOpcion");
  esperarLetra(*a, 10, wxFONTWEIGHT_NORMAL, "nuevo");
  esperarLetra(*b, 10, wxFONTWEIGHT_NORMAL, "nuevo derivado");
  // With the second button selected, a preset that recreated or reset the first would show up in
  // the value checks below.
  b->SetValue(true);
  // SetFormatoPequeno gives 10 points here, the same as the normal preset, while the label's
  // SetFormatoTextoPequeno gives 8.
  const struct {
    void (BotonOpcion::*preset)();
    int puntos;
    wxFontWeight peso;
    const char* nombre;
  } casos[] = {
      {&BotonOpcion::SetFormatoTextoTitulo, 12, wxFONTWEIGHT_BOLD, "Titulo"},
      {&BotonOpcion::SetFormatoTextoNormal, 10, wxFONTWEIGHT_NORMAL, "Normal"},
      {&BotonOpcion::SetFormatoPequeno, 10, wxFONTWEIGHT_NORMAL, "Pequeno"},
      {&BotonOpcion::SetFormatoTextoNormalNegrita, 10, wxFONTWEIGHT_BOLD, "NormalNegrita"},
      {&BotonOpcion::SetFormatoTextoGrande, 12, wxFONTWEIGHT_NORMAL, "Grande"},
      {&BotonOpcion::SetFormatoTextoMuyGrande, 18, wxFONTWEIGHT_BOLD, "MuyGrande"},
  };
  for (const auto& c : casos) {
    a->SetForegroundColour(*wxRED);
    (a->*c.preset)();
    (a->*c.preset)();
    esperarLetra(*a, c.puntos, c.peso, c.nombre);
    EXPECT_EQ(a->GetLabel(), "Exterior");
    EXPECT_EQ(a->GetName(), "aislamientoExterior");
    EXPECT_TRUE(a->HasFlag(wxRB_GROUP));
    EXPECT_FALSE(a->GetValue());
    EXPECT_TRUE(b->GetValue());
  }
}

TEST(VentanaAvance, DialogoDelToolkitConIncrementoVacio) {
  MarcoPrueba marco;
  VentanaAvance v(u8("Cálculo horario"), "Calculando...", 200, marco.get(), wxPD_APP_MODAL | wxPD_CAN_ABORT);
  // The increment is empty until a caller sets it, which is distinct from an increment of zero.
  EXPECT_FALSE(v.incremento.has_value());
  EXPECT_EQ(v.GetTitle(), u8("Cálculo horario"));
  EXPECT_EQ(v.GetMessage(), "Calculando...");
  EXPECT_EQ(v.GetRange(), 200);
  EXPECT_EQ(v.GetParent(), marco.get());
  // The calls go through the BarraProgreso base, as code that knows nothing of the dialog would
  // make them; the value set there must be the one read back from the dialog.
  comun::BarraProgreso& barra = v;
  barra.incremento = 2.5;
  // 150 stays below the range of 200: at its maximum a dialog without wxPD_AUTO_HIDE waits for the
  // user to close it, and the test would hang.
  barra.Update(150);
  EXPECT_EQ(barra.GetValue(), 150);
  EXPECT_EQ(v.incremento, 2.5);
}

// The toolkit's own texts (stock labels, its generic dialogs' texts) follow the add-on's language,
// from the distribution's wxWidgets catalogue; English is the toolkit's own.
TEST(TextosToolkit, EnElIdiomaDelComplemento) {
  complemento::ajustarIdiomaToolkit();
  complemento::ajustarIdiomaToolkit();  // once is enough; a second call keeps the first
  ASSERT_NE(wxTranslations::Get(), nullptr);
  const bool espanol = complemento::traduccionTextos().idiomaCatalogo == "es";
  // wxGetTranslation returns the text it was given when it finds no translation, so English needs
  // no catalogue entry.
  EXPECT_EQ(wxGetTranslation("Cancel"), espanol ? wxString::FromUTF8("Cancelar") : wxString("Cancel"));
  // wxSTOCK_NOFLAGS asks for the label without its mnemonic ampersand, so it can be compared with
  // the plain word.
  EXPECT_EQ(wxGetStockLabel(wxID_YES, wxSTOCK_NOFLAGS), espanol ? wxString::FromUTF8("Sí") : wxString("Yes"));
}

// The add-on's message boxes carry their buttons' texts from the add-on's catalogue, whatever the
// language the toolkit itself would use. The dialogs are caught before they show.
TEST(TextosToolkit, LosAvisosYLasPreguntasLlevanLosBotonesDelComplemento) {
  // The toolkit calls Enter before a modal dialog shows. A result other than wxID_NONE becomes the
  // answer of ShowModal and the dialog never opens, so no one has to press a button.
  struct Gancho : wxModalDialogHook {
    std::vector<wxString> botones;
    int Enter(wxDialog* d) override {
      const auto* m = dynamic_cast<wxMessageDialog*>(d);
      // Another kind of dialog is cancelled and leaves the recorded labels alone.
      if (!m) return wxID_CANCEL;
      // A box with yes and no buttons gives two labels in that order, any other just its OK label.
      botones = m->GetMessageDialogStyle() & wxYES_NO ? std::vector{m->GetYesLabel(), m->GetNoLabel()}
                                                      : std::vector{m->GetOKLabel()};
      // This answer makes the question below return true; for a box with a single button only the
      // labels are checked.
      return wxID_YES;
    }
  } gancho;
  gancho.Register();
  // Expected texts go through the add-on's catalogue, with the Spanish text as key, so they hold
  // in either language.
  const auto u = [](const char* t) { return wxString::FromUTF8(complemento::_C(t)); };
  EXPECT_TRUE(externos::preguntarSiNo()("¿Seguro?", "Aviso"));
  EXPECT_EQ(gancho.botones, (std::vector{u("Sí"), u("No")}));
  externos::mostrarMensajeError()("Algo falló", "Error");
  EXPECT_EQ(gancho.botones, std::vector{u("Aceptar")});
  // The host's box of an error out of an event handler too.
  gancho.botones.clear();
  // The labels were cleared just before, so those of the previous box, which are the same, cannot
  // satisfy the check.
  tesk::mostrarExcepcion()("Algo falló");
  EXPECT_EQ(gancho.botones, std::vector{u("Aceptar")});
  const bool espanol = complemento::traduccionTextos().idiomaCatalogo == "es";
  // The checks above use the catalogue for their expected text and would also pass if it returned
  // the key untranslated; this one pins the actual word.
  EXPECT_EQ(gancho.botones[0], espanol ? wxString("Aceptar") : wxString("OK"));
}

}  // namespace
}  // namespace miWx
