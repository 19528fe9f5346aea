// The insulation-position page on a real display: its grid, loading the six flags into the radio
// buttons and taking them back, and a click changing one group only.

#include "paneles/hojaAbrigo.h"

#include <gtest/gtest.h>

#include <array>

#include "complemento/traduccionTextos.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

using Flags = std::array<bool, 6>;  // walls ext, int, cavity; roofs ext, int, cavity

const char* const kFlags[] = {"tieneAislamientoFachadasExterior",  "tieneAislamientoFachadasInterior",
                              "tieneAislamientoFachadasCamara",    "tieneAislamientoCubiertasExterior",
                              "tieneAislamientoCubiertasInterior", "tieneAislamientoCubiertasCamara"};

std::array<miWx::BotonOpcion*, 6> botones(HojaAbrigo& h) {
  return {h.tieneAislamientoFachadasExterior,  h.tieneAislamientoFachadasInterior,
          h.tieneAislamientoFachadasCamara,    h.tieneAislamientoCubiertasExterior,
          h.tieneAislamientoCubiertasInterior, h.tieneAislamientoCubiertasCamara};
}

Flags elegidos(HojaAbrigo& h) {
  Flags r{};
  const auto b = botones(h);
  for (int i = 0; i < 6; ++i) r[i] = b[i]->GetValue();
  return r;
}

void fijar(externos::Proyecto& p, const Flags& f) {
  for (int i = 0; i < 6; ++i) p.asignar(kFlags[i], Valor(f[i]));
}

Flags leer(const externos::Proyecto& p) {
  Flags r{};
  for (int i = 0; i < 6; ++i) r[i] = p.valor(kFlags[i]) == Valor(true);
  return r;
}

TEST(HojaAbrigo, ControlesYRejilla) {
  pruebas::ProyectoHojas datos;
  MarcoPrueba marco(wxSize(900, 500));
  auto* h = enMarco<HojaAbrigo>(marco, *datos.proyecto);
  EXPECT_EQ(h->staticTextEligeOpcion->textoOriginal(), wxString::FromUTF8(complemento::_C("Elige el tipo de aislamiento:")));
  EXPECT_EQ(h->staticTextCamara->textoOriginal(), wxString::FromUTF8(complemento::_C("Cámara")));
  EXPECT_EQ(h->staticTextEligeOpcion->GetFont().GetPointSize(), 12);
  EXPECT_EQ(h->staticTextExterior->GetId(), HojaAbrigo::wxID_PANEL2NUMVIVIENDASTITULO());
  const auto b = botones(*h);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b[i]->GetName(), kFlags[i]);
    // At least 21 × 21 and never less than the toolkit draws one (GTK complains of a radio given less).
    wxSize menor = b[i]->GetBestSize();
    menor.IncTo(wxSize(21, 21));
    EXPECT_EQ(b[i]->GetSize(), menor);
    EXPECT_EQ(h->gridBagSizer1->GetItemPosition(b[i]), wxGBPosition(2 + i / 3, 1 + i % 3)) << i;
    EXPECT_FALSE(b[i]->GetValue()) << "nothing chosen before a load";
  }
  EXPECT_EQ(h->gridBagSizer1->GetItemPosition(h->staticTextTexto5), wxGBPosition(4, 0));
  EXPECT_EQ(h->gridBagSizer1->GetVGap(), 20);
  EXPECT_EQ(h->gridBagSizer1->GetHGap(), 10);
  EXPECT_EQ(h->gridBagSizer1->FindItemAtPosition(wxGBPosition(1, 0)), nullptr);
}

TEST(HojaAbrigo, CargarYCoger) {
  struct Caso {
    Flags antes;     // the buttons before the load (from an earlier load)
    Flags guardado;  // the project's flags
    Flags elegido;   // the buttons after the load, and the flags after a take
  };
  const Caso casos[] = {
      {{1, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}},
      // Several true: the last of exterior, interior, cavity wins.
      {{0, 0, 1, 1, 0, 0}, {1, 1, 0, 1, 1, 1}, {0, 1, 0, 0, 0, 1}},
      // All false: the group shows no choice, even one shown before.
      {{1, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {{0, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}},
  };
  pruebas::ProyectoHojas datos;
  MarcoPrueba marco(wxSize(900, 500));
  auto* h = enMarco<HojaAbrigo>(marco, *datos.proyecto);
  for (const auto& c : casos) {
    fijar(*datos.proyecto, c.antes);
    h->cargarDatos();
    ASSERT_EQ(elegidos(*h), c.antes);
    fijar(*datos.proyecto, c.guardado);
    h->cargarDatos();
    EXPECT_EQ(elegidos(*h), c.elegido);
    h->cogerDatos();
    EXPECT_EQ(leer(*datos.proyecto), c.elegido);
    for (const char* f : kFlags) EXPECT_TRUE(datos.proyecto->valor(f).esBooleano()) << f;
  }
}

TEST(HojaAbrigo, UnClicCambiaSoloSuGrupo) {
  pruebas::ProyectoHojas datos;
  MarcoPrueba marco(wxSize(900, 500));
  auto* h = enMarco<HojaAbrigo>(marco, *datos.proyecto);
  fijar(*datos.proyecto, {1, 0, 0, 1, 0, 0});
  h->cargarDatos();
  h->tieneAislamientoCubiertasInterior->SetValue(true);
  h->cogerDatos();
  EXPECT_EQ(leer(*datos.proyecto), (Flags{1, 0, 0, 0, 1, 0}));
}

// Another control bearing a flag's name is passed over, and the page keeps to the project it was made
// for when the run's project changes.
TEST(HojaAbrigo, OtrosControlesNoCuentanYLaHojaSigueConSuProyecto) {
  pruebas::ProyectoHojas datos;
  MarcoPrueba marco(wxSize(900, 500));
  auto* h = enMarco<HojaAbrigo>(marco, *datos.proyecto);
  // A plain radio button bearing a flag's name is not one of the page's buttons.
  auto* intruso = new wxRadioButton(h, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                                    wxDefaultValidator, kFlags[2]);
  fijar(*datos.proyecto, {0, 0, 1, 0, 1, 0});
  h->cargarDatos();
  intruso->SetValue(false);
  h->cogerDatos();
  EXPECT_EQ(leer(*datos.proyecto), (Flags{0, 0, 1, 0, 1, 0}));
  const auto proyecto = complemento::vg().proyecto;
  complemento::vg().proyecto = modelosBase::nuevo<externos::Proyecto>();
  fijar(*complemento::vg().proyecto, {0, 1, 0, 0, 1, 0});
  fijar(*proyecto, {1, 0, 0, 1, 0, 0});
  h->cargarDatos();
  EXPECT_EQ(elegidos(*h), (Flags{1, 0, 0, 1, 0, 0}));
  h->cogerDatos();
  EXPECT_EQ(leer(*proyecto), (Flags{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(leer(*complemento::vg().proyecto), (Flags{0, 1, 0, 0, 1, 0}));
  complemento::vg().proyecto = proyecto;
}

}  // namespace
}  // namespace paneles
