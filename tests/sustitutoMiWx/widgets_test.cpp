// The outside widgets on a real display: text formats, wrapping, the checking text field, the image
// button and the check box.

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include <string>
#include <vector>

#include "complemento/constantesEntorno.h"
#include "sustitutoMiWx/MiBitmapButton.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "sustitutoMiWx/formatoTexto.h"
#include "miWx/ayudaGrafica.h"

namespace externos {
namespace {

using miWx::pruebas::MarcoPrueba;
using miWx::pruebas::procesarEventos;
using miWx::pruebas::u8;

// The presets may differ only in point size and weight; face, colour, slant and underline are the
// same for every look checked here. The checks are EXPECTs, so one wrong attribute does not hide
// the others.
void esperarLetra(const wxWindow& w, int puntos, wxFontWeight peso) {
  const wxFont f = w.GetFont();
  EXPECT_EQ(f.GetPointSize(), puntos);
  EXPECT_EQ(f.GetWeight(), peso);
  EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_FALSE(f.GetUnderlined());
  EXPECT_EQ(f.GetFaceName(), "Verdana");
  EXPECT_EQ(w.GetForegroundColour(), wxColour(115, 115, 115));
}

TEST(MiStaticText, FormatosConservanElTexto) {
  MarcoPrueba marco;
  auto* t = new MiStaticText(marco.get(), wxID_ANY, u8("Introducción"));
  esperarLetra(*t, 10, wxFONTWEIGHT_NORMAL);
  // Pointers to member functions let one loop run every preset on the same control. Each case
  // starts from the font the previous one left: going from 12 bold to 13 normal shows that a
  // preset also takes the weight back.
  const struct {
    void (MiStaticText::*preset)();
    int puntos;
    wxFontWeight peso;
  } casos[] = {
      {&MiStaticText::SetFormatoTextoNormalNegrita, 10, wxFONTWEIGHT_BOLD},
      {&MiStaticText::SetFormatoTextoTitulo, 12, wxFONTWEIGHT_BOLD},
      {&MiStaticText::SetFormatoTextoMediano2, 13, wxFONTWEIGHT_NORMAL},
      {&MiStaticText::SetFormatoTextoGrande, 12, wxFONTWEIGHT_NORMAL},
      {&MiStaticText::SetFormatoTextoNormal, 10, wxFONTWEIGHT_NORMAL},
  };
  for (const auto& c : casos) {
    // Red is put in first so that the grey checked below can only come from the preset.
    t->SetForegroundColour(*wxRED);
    (t->*c.preset)();
    esperarLetra(*t, c.puntos, c.peso);
    EXPECT_EQ(t->GetLabel(), u8("Introducción"));
  }
}

TEST(MiStaticText, SeParteAlAnchoDadoYNoPideMenosQueSuTexto) {
  MarcoPrueba marco;
  const wxString largo = u8("Seleccione los criterios de intervención que desea aplicar a cada elemento");
  // The text is far wider than 150 pixels, so the label must gain line breaks, while
  // textoOriginal() still returns the text without them.
  auto* t = new MiStaticText(marco.get(), wxID_ANY, largo, wxDefaultPosition, wxSize(150, 10));
  EXPECT_NE(t->GetLabel().Find('\n'), wxNOT_FOUND);
  EXPECT_EQ(t->textoOriginal(), largo);
  // Measures the label as it is now wrapped, in the control's current font, so the same lambda
  // serves again after a preset changes the font. The minimum size must hold that text and never
  // be narrower than the 150 pixels asked for.
  const auto cabe = [&] {
    int anchoTotal = 0, altoTotal = 0;
    wxClientDC dc(t);
    dc.SetFont(t->GetFont());
    dc.GetMultiLineTextExtent(t->GetLabel(), &anchoTotal, &altoTotal);
    EXPECT_LE(anchoTotal, t->GetMinSize().x);
    EXPECT_LE(altoTotal, t->GetMinSize().y);
    EXPECT_GE(t->GetMinSize().x, 150);
  };
  cabe();
  // Taken before the preset: the 12 point bold title needs more height than the 10 point text at
  // the same width.
  const int altoNormal = t->GetMinSize().y;
  t->SetFormatoTextoTitulo();
  cabe();
  EXPECT_GT(t->GetMinSize().y, altoNormal);
  // A new label is wrapped and kept as the first one.
  auto* vacio = new MiStaticText(marco.get(), wxID_ANY, "", wxDefaultPosition, wxSize(150, 10));
  // The control was built empty, so the wrapping has to come from SetLabel and the preset. The
  // original must still be the unbroken text after both.
  vacio->SetLabel(largo);
  vacio->SetFormatoTextoGrande();
  EXPECT_EQ(vacio->textoOriginal(), largo);
  EXPECT_NE(vacio->GetLabel().Find('\n'), wxNOT_FOUND);
}

// The field asks its check about every text it comes to hold, the typed ones and its first, and shows
// the check's reason while there is one; without a check nothing is refused.
TEST(MiTextCtrl, MarcaLoQueSuComprobacionRechazaConSuMotivo) {
  MarcoPrueba marco;
  std::vector<std::string> vistos;
  // An empty result accepts the text; anything else is the reason for refusing it. Each text is
  // recorded, so the test can tell what was asked and how often.
  const ComprobacionEntrada comprobacion = [&vistos](const std::string& texto) {
    vistos.push_back(texto);
    return texto.find('x') == std::string::npos ? std::string() : "«" + texto + "» lleva una equis";
  };
  auto* conComprobacion = new MiTextCtrl(marco.get(), wxID_ANY, u8("1x"), wxDefaultPosition, wxDefaultSize, 0,
                                         "campo", {.comprobacion = comprobacion});
  EXPECT_EQ(vistos, std::vector<std::string>{"1x"});
  auto* sinComprobacion = new MiTextCtrl(marco.get());
  // The field without a check supplies the normal background, which the other must return to once
  // its text is accepted.
  const wxColour fondo = sinComprobacion->GetBackgroundColour();
  EXPECT_EQ(conComprobacion->GetBackgroundColour(), MiTextCtrl::colorError) << "its first text is checked too";
  const struct {
    const char* texto;
    const char* motivo;
  } casos[] = {{"3,5", ""}, {"3,5x", "«3,5x» lleva una equis"}, {"", ""}, {"añox", "«añox» lleva una equis"}};
  // Accepted and refused texts alternate, so the mark has to go as well as come: "3,5" clears the
  // one left by "1x", and the empty text the one left by "3,5x". The text with "ñ" must reach the
  // check as the same UTF-8 bytes.
  for (const auto& c : casos) {
    conComprobacion->SetValue(u8(c.texto));  // sends the text event, as typing does
    EXPECT_EQ(vistos.back(), c.texto);
    EXPECT_EQ(conComprobacion->motivoRechazo(), c.motivo) << c.texto;
    // The first character of the reason decides: it is the terminating zero when the text is
    // accepted.
    EXPECT_EQ(conComprobacion->entradaRechazada(), *c.motivo != 0) << c.texto;
    EXPECT_EQ(conComprobacion->GetBackgroundColour(), *c.motivo ? MiTextCtrl::colorError : fondo) << c.texto;
    EXPECT_EQ(conComprobacion->GetToolTipText(), u8(c.motivo)) << c.texto;
    sinComprobacion->SetValue(u8(c.texto));
    EXPECT_FALSE(sinComprobacion->entradaRechazada()) << c.texto;
    EXPECT_EQ(sinComprobacion->GetToolTipText(), "");
  }
  EXPECT_EQ(conComprobacion->GetName(), "campo");
}

TEST(MiBitmapButton, SinBordeYConLaSegundaImagenAlPasarYConElFoco) {
  MarcoPrueba marco;
  // The two images differ in size, so the size alone tells which one the button returns for a
  // state.
  const wxBitmap normal(wxImage(30, 20)), encima(wxImage(32, 22));
  auto* b = new MiBitmapButton(marco.get(), wxID_ANY, normal, encima, wxPoint(10, 20), wxSize(32, 22));
  EXPECT_TRUE(b->HasFlag(wxBORDER_NONE));
  EXPECT_EQ(b->GetBitmapLabel().GetSize(), wxSize(30, 20));
  EXPECT_EQ(b->GetBitmapCurrent().GetSize(), wxSize(32, 22));
  EXPECT_EQ(b->GetBitmapFocus().GetSize(), wxSize(32, 22));
  EXPECT_EQ(b->GetSize(), wxSize(32, 22));
}

TEST(MiCheckBox, NombreDeClaseEstadoYEvento) {
  MarcoPrueba marco;
  auto* c = new MiCheckBox(marco.get(), "7-aplicar", wxDefaultSize, wxALIGN_RIGHT);
  // The class name is a wide string here, and EXPECT_STREQ compares its characters, not the
  // pointers.
  EXPECT_STREQ(c->GetClassInfo()->GetClassName(), L"MiCheckBox");
  EXPECT_EQ(c->GetName(), "7-aplicar");
  EXPECT_EQ(c->GetLabel(), "");
  EXPECT_TRUE(c->HasFlag(wxALIGN_RIGHT));
  EXPECT_EQ(c->GetLayoutDirection(), wxLayout_RightToLeft);  // the box at the right edge
  // Without the alignment flag the box keeps the direction of its parent.
  EXPECT_EQ((new MiCheckBox(marco.get(), "sinAlinear"))->GetLayoutDirection(), marco->GetLayoutDirection());
  EXPECT_FALSE(c->GetValue());
  c->SetValue(true);
  EXPECT_TRUE(c->IsChecked());
  wxObject* origen = nullptr;
  c->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& e) { origen = e.GetEventObject(); }, wxID_ANY);
  wxCommandEvent e(wxEVT_CHECKBOX, c->GetId());
  // An event built by hand has no source until it is set, and the handler reads it.
  // ProcessWindowEvent runs the handler before it returns, so origen can be checked at once.
  e.SetEventObject(c);
  c->ProcessWindowEvent(e);
  EXPECT_EQ(origen, c);
}

}  // namespace
}  // namespace externos
