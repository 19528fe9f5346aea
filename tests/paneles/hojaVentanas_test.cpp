// The window-contour page on a real display: its layout with and without windows, and the three
// contour marks reaching the right window.

#include "paneles/hojaVentanas.h"

#include <gtest/gtest.h>

#include <optional>

#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "paneles/textosWx.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

TEST(HojaVentanas, DisposicionConYSinHuecos) {
  for (const bool conHuecos : {true, false}) {
    pruebas::ProyectoHojas datos;
    if (conHuecos)
      for (int i = 1; i <= 12; ++i) datos.hueco("Ventana " + std::to_string(i), i);
    MarcoPrueba marco(wxSize(900, 600));
    auto* hoja = enMarco<HojaVentanas>(marco, *datos.proyecto);
    for (auto* texto : {hoja->staticTextTituloPt, hoja->staticTextTexto}) {
      EXPECT_EQ(texto->GetId(), HojaVentanas::wxID_PANEL2STATICTEXTTITULO());
      EXPECT_EQ(texto->GetName(), "staticTextTitulo");
    }
    EXPECT_EQ(hoja->staticTextTituloPt->textoOriginal(), U(_C("Marque las excepciones")));
    EXPECT_EQ(hoja->staticTextTituloPt->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // The text stands in row 3, below an empty row 2, with or without the list.
    EXPECT_EQ(hoja->gridBagSizer4->GetItemPosition(hoja->staticTextTexto), wxGBPosition(3, 0));
    EXPECT_EQ(hoja->gridBagSizer4->FindItemAtPosition(wxGBPosition(2, 0)), nullptr);
    EXPECT_EQ(hoja->gridBagSizer4->GetHGap(), 10);
    EXPECT_EQ(hoja->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_NONE);
    EXPECT_EQ(hoja->list_ctrlPt != nullptr, conHuecos);
    EXPECT_GT(hoja->staticTextTexto->GetPosition().y, hoja->staticTextTituloPt->GetRect().GetBottom());
    if (!conHuecos) continue;
    auto* l = hoja->list_ctrlPt;
    EXPECT_EQ(hoja->gridBagSizer4->GetItemPosition(l), wxGBPosition(1, 0));
    EXPECT_EQ(l->GetSize(), wxSize(580, 180)) << "the height does not follow the number of windows";
    EXPECT_EQ(l->columnaEditable, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(l->textoEditable, "Float");
    EXPECT_EQ(l->GetForegroundColour(), wxColour("grey"));
    const wxString cabeceras[] = {wxString(), U(_C("Jambas")), U(_C("Dintel")), U(_C("Alfeizar"))};
    const int anchos[] = {200, 70, 70, 70};
    for (int c = 0; c < 4; ++c) {
      const auto col = l->GetColumn(c);
      EXPECT_EQ(col.GetText(), cabeceras[c]) << c;
      EXPECT_EQ(l->GetColumnWidth(c), anchos[c]) << c;
      EXPECT_EQ(col.GetFormat(), externos::LIST_FORMAT_LEFT) << c;
      EXPECT_EQ(col.GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << c;
      EXPECT_EQ(col.GetFont().GetPointSize(), 10) << c;
      EXPECT_EQ(col.GetFont().GetFaceName(), U(complemento::tipoLetra)) << c;
    }
    EXPECT_EQ(l->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    ASSERT_EQ(l->GetItemCount(), 12);
    EXPECT_EQ(l->GetItemText(2), "Ventana 3");
    // Row 3's boxes carry the window's id, in columns 1 to 3; the name cell edits nothing.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(l->GetItemWindow(2, c)->GetName(), "3") << c;
    EXPECT_FALSE(l->celdaEditable(2, 0));
  }
}

TEST(HojaVentanas, CadaCasillaMarcaSoloSuBordeDeSuHueco) {
  struct Caso {
    const char* que;
    std::vector<std::int64_t> ids;  // in query order
  };
  const Caso casos[] = {{"ids 1…n", {1, 2, 3, 4}}, {"ids fuera de orden", {7, 3, 9, 1}}};
  for (const auto& caso : casos) {
    pruebas::ProyectoHojas datos;
    std::vector<std::shared_ptr<externos::Hueco>> huecos;
    for (std::size_t i = 0; i < caso.ids.size(); ++i)
      huecos.push_back(datos.hueco("H" + std::to_string(i), caso.ids[i]));
    huecos[3]->excepcionAlfeizar = Valor(true);
    MarcoPrueba marco(wxSize(900, 600));
    auto* hoja = enMarco<HojaVentanas>(marco, *datos.proyecto);
    auto* l = hoja->list_ctrlPt;
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(l->GetItemWindow(3, 3))->IsChecked()) << "starts from the flag";
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(l->GetItemWindow(3, 2))->IsChecked());
    // The lintel of row 3 (the third window).
    auto* dintel = dynamic_cast<wxCheckBox*>(l->GetItemWindow(2, 2));
    pulsar(dintel, true);
    for (std::size_t i = 0; i < huecos.size(); ++i) {
      EXPECT_EQ(huecos[i]->excepcionDintel, Valor(i == 2)) << caso.que << " " << i;
      EXPECT_EQ(huecos[i]->excepcionJamba, Valor(false)) << caso.que << " " << i;
      EXPECT_EQ(huecos[i]->excepcionAlfeizar, Valor(i == 3)) << caso.que << " " << i;
    }
    pulsar(dintel, false);
    EXPECT_EQ(huecos[2]->excepcionDintel, Valor(false));
    pulsar(dynamic_cast<wxCheckBox*>(l->GetItemWindow(0, 1)), true);
    EXPECT_EQ(huecos[0]->excepcionJamba, Valor(true)) << caso.que;
    // A refill leaves one row and three boxes per window, showing the flags.
    hoja->onCargarListado();
    procesarEventos();
    EXPECT_EQ(l->GetItemCount(), 4);
    EXPECT_EQ(casillas(l).size(), 12u);
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(l->GetItemWindow(0, 1))->IsChecked());
  }
}

// The page of a building with many windows holds the boxes of the rows in sight only, as many for 12
// windows as for 1200; a mark made in the middle of the list is kept in the window's flag and shown
// again when its row comes back into sight.
TEST(HojaVentanas, SoloLasFilasALaVistaTienenCasillas) {
  std::optional<std::size_t> conPocos;
  for (const int n : {12, 120, 1200}) {
    pruebas::ProyectoHojas datos;
    std::vector<std::shared_ptr<externos::Hueco>> huecos;
    for (int i = 1; i <= n; ++i) huecos.push_back(datos.hueco("Ventana " + std::to_string(i), i));
    MarcoPrueba marco(wxSize(900, 600));
    auto* hoja = enMarco<HojaVentanas>(marco, *datos.proyecto);
    auto* l = hoja->list_ctrlPt;
    ASSERT_EQ(l->GetItemCount(), n);
    procesarEventos();
    const auto [primera, ultima] = l->filasALaVista();
    EXPECT_EQ(casillas(l).size(), static_cast<std::size_t>(3 * (ultima - primera + 1))) << n;
    if (!conPocos) conPocos = casillas(l).size();
    EXPECT_EQ(casillas(l).size(), *conPocos) << n << " windows";
    const long medio = n / 2;
    l->EnsureVisible(medio);
    procesarEventos();
    pulsar(dynamic_cast<wxCheckBox*>(l->GetItemWindow(medio, 2)), true);
    EXPECT_EQ(huecos[medio]->excepcionDintel, Valor(true));
    l->EnsureVisible(0);
    procesarEventos();
    EXPECT_EQ(casillas(l).size(), *conPocos) << n << " windows, back at the top";
    l->EnsureVisible(medio);
    procesarEventos();
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(l->GetItemWindow(medio, 2))->IsChecked()) << n;
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(l->GetItemWindow(medio, 1))->IsChecked()) << n;
  }
}

}  // namespace
}  // namespace paneles
