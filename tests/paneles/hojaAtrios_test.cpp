// The courtyard page on a real display: with and without façades, the rows' texts and styling, and
// marking a façade as a courtyard one.

#include "paneles/hojaAtrios.h"

#include <gtest/gtest.h>

#include "complemento/traduccionTextos.h"
#include "comun/formato.h"
#include "modeloComplemento/CriterioMejora.h"
#include "paneles/textosWx.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

// Reads the façade names held in the `listado` of the criterion called `nombre`, in list order.
// Each element must hold a `Fachada`, since the cast's result is used directly. Duplicate names
// are kept, so the size of the result counts façades and not distinct names.
std::vector<std::string> nombresListado(const char* nombre) {
  std::vector<std::string> r;
  for (const auto& v : criterio(nombre)->listado.elementos())
    r.push_back(std::dynamic_pointer_cast<externos::Fachada>(v.objeto())->nombre.texto());
  return r;
}

// The page is built twice, over a project without façades and over one with a single façade.
// Without any, the title is the sizer's only child and `list_ctrl` stays null; with one, the list
// is the second child.
TEST(HojaAtrios, ConYSinFachadas) {
  for (const bool conFachadas : {false, true}) {
    pruebas::ProyectoHojas datos;
    // The façade goes in before the page is made, because the test asks for no load afterwards.
    if (conFachadas) datos.opaco("F1", Valor(0.5));
    MarcoPrueba marco(wxSize(900, 500));
    auto* h = enMarco<HojaAtrios>(marco, *datos.proyecto);
    EXPECT_EQ(h->staticTextTitulo->textoOriginal(), U(_C("Seleccione las fachadas que pertenecen a patios de luces")));
    EXPECT_EQ(h->gridBagSizer3->GetItemPosition(h->staticTextTitulo), wxGBPosition(0, 0));
    EXPECT_EQ(h->list_ctrl != nullptr, conFachadas);
    EXPECT_EQ(h->gridBagSizer3->GetChildren().size(), conFachadas ? 2u : 1u);
    // `list_ctrl` is null in this pass, so the column checks below must not be reached.
    if (!conFachadas) continue;
    auto* l = h->list_ctrl;
    EXPECT_EQ(l->GetSize(), wxSize(580, 180));
    const struct {
      wxString texto;
      int ancho, formato;
    } columnas[] = {{wxString(), 30, externos::LIST_FORMAT_CENTRE},
                    {U(_C("Fachadas exteriores")), 300, externos::LIST_FORMAT_LEFT},
                    {U(_C("U cerramientos\n(W/(m²·K))")), 150, externos::LIST_FORMAT_CENTRE},
                    {U(_C("Orientación")), 100, externos::LIST_FORMAT_CENTRE}};
    // The first column has no heading: its 30 pixels hold each row's check box.
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(l->GetColumn(c).GetText(), columnas[c].texto) << c;
      EXPECT_EQ(l->GetColumnWidth(c), columnas[c].ancho) << c;
      EXPECT_EQ(l->GetColumn(c).GetFormat(), columnas[c].formato) << c;
    }
  }
}

TEST(HojaAtrios, FilasTextosYResalteDeLosPatios) {
  pruebas::ProyectoHojas datos;
  struct Fila {
    const char* nombre;
    Valor u;
    const char* orientacion;
    bool patio;
    std::string textoU;  // in the session's number style, two decimals
  };
  // 0.456 shows as 0.46 and 0.125 as 0.13: the latter is an exact tie in binary, so it fixes that
  // halves round up and not to the even digit. The whole number 1 still gets two decimals, and a U
  // that is text passes through as it is.
  const Fila filas[] = {{"Norte", Valor(0.456), "Norte", false, comun::formato::paraMostrar(0.46, 2)},
                        {"Patio", Valor(1), "SE", true, comun::formato::paraMostrar(1, 2)},
                        {"Media", Valor(0.125), "", false, comun::formato::paraMostrar(0.13, 2)},
                        {"Sin U", Valor("n/d"), "Oeste", false, "n/d"}};
  // Rows follow the order in which the façades are added, so row r is compared with `filas[r]`.
  for (const auto& f : filas) datos.opaco(f.nombre, f.u, f.orientacion, f.patio);
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  // The criteria are created with a courtyard façade already present and still leave this one not
  // improvable. The change to true seen after the page is made therefore comes from the page.
  ASSERT_EQ(criterio("Aislamiento patios")->sePuedeMejorar, Valor(false));
  MarcoPrueba marco(wxSize(900, 500));
  auto* h = enMarco<HojaAtrios>(marco, *datos.proyecto);
  EXPECT_EQ(criterio("Aislamiento patios")->sePuedeMejorar, Valor(true)) << "a courtyard row makes it applicable";
  auto* l = h->list_ctrl;
  ASSERT_EQ(l->GetItemCount(), 4);
  for (long r = 0; r < 4; ++r) {
    const auto& f = filas[r];
    EXPECT_EQ(l->GetItemText(r, 0), "");
    EXPECT_EQ(l->GetItemText(r, 1), U(f.nombre));
    EXPECT_EQ(l->GetItemText(r, 2), U(f.textoU)) << f.nombre;
    EXPECT_EQ(l->GetItemText(r, 3), U(_C(f.orientacion)));
    auto* casilla = dynamic_cast<wxCheckBox*>(l->GetItemWindow(r, 0));
    ASSERT_TRUE(casilla);
    EXPECT_EQ(casilla->GetName(), std::to_string(r));
    EXPECT_EQ(casilla->IsChecked(), f.patio);
    const auto nombre = l->GetItem(r, 1);
    // A valid font on the cell means that the row was given its own style; ordinary rows carry
    // none.
    EXPECT_EQ(nombre.GetFont().IsOk(), f.patio) << f.nombre;
    if (f.patio) {
      EXPECT_EQ(nombre.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
      EXPECT_EQ(nombre.GetBackgroundColour(), *wxWHITE);
    }
    // The highlight stops at the name: the U cell has no font of its own, even in the courtyard
    // row.
    EXPECT_FALSE(l->GetItem(r, 2).GetFont().IsOk());
  }
}

TEST(HojaAtrios, MarcarYDesmarcarUnPatio) {
  pruebas::ProyectoHojas datos;
  // Two façades of the same name: the box's position, not the name, finds the façade.
  auto a = datos.opaco("Igual", Valor(0.5));
  auto b = datos.opaco("Igual", Valor(0.7));
  // The criteria must exist before the box is pressed, because the mark is checked through their
  // lists and flag.
  CriterioMejora::creacionCriteriosDeMejora(*datos.proyecto);
  MarcoPrueba marco(wxSize(900, 500));
  auto* h = enMarco<HojaAtrios>(marco, *datos.proyecto);
  auto* l = h->list_ctrl;
  pulsar(dynamic_cast<wxCheckBox*>(l->GetItemWindow(1, 0)), true);
  procesarEventos();
  EXPECT_EQ(a->esPatio, Valor(false));
  EXPECT_EQ(b->esPatio, Valor(true));
  // The box is fetched from the cell again, since marking refills the list and replaces its boxes.
  EXPECT_TRUE(dynamic_cast<wxCheckBox*>(l->GetItemWindow(1, 0))->IsChecked());
  EXPECT_EQ(l->GetItem(1, 1).GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(criterio("Aislamiento patios")->sePuedeMejorar, Valor(true));
  // The criteria's façade lists follow the mark at once.
  EXPECT_EQ(nombresListado("Aislamiento patios").size(), 1u);
  // The two façades are now split, one in each list: marking moves a façade from the general list
  // to the courtyard one.
  EXPECT_EQ(nombresListado("Rehabilitación fachadas").size(), 1u);
  EXPECT_EQ(pruebas::casillas(l).size(), 2u) << "the earlier boxes are gone";

  pulsar(dynamic_cast<wxCheckBox*>(l->GetItemWindow(1, 0)), false);
  procesarEventos();
  EXPECT_EQ(b->esPatio, Valor(false));
  EXPECT_FALSE(l->GetItem(1, 1).GetFont().IsOk());
  EXPECT_EQ(criterio("Aislamiento patios")->sePuedeMejorar, Valor(true)) << "never cleared";
  EXPECT_TRUE(nombresListado("Aislamiento patios").empty());
  // Unmarking moves the façade back, so both are in the general list again, although the courtyard
  // criterion stays improvable.
  EXPECT_EQ(nombresListado("Rehabilitación fachadas").size(), 2u);
}

}  // namespace
}  // namespace paneles
