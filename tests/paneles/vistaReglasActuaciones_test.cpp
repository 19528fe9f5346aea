// The criteria table page on a real display: its cells, its row events, reading it back and
// checking the criteria, and the criteria wizard that holds it.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "sustitutoMiWx/MiFrame.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosVacios.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "miWx/BarraMandos.h"
#include "miWx/ayudaGrafica.h"
#include "paneles/textosWx.h"
#include "paneles/vistaReglasActuaciones.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using comun::Valor;
using complemento::_C;
using externos::CriterioMejora;
using miWx::pruebas::procesarEventos;
using pruebas::motivo;
using pruebas::escrito;
using pruebas::conLaOtraMarca;

// ---------------------------------------------------------------------------------------------
// Helpers without windows.

TEST(NombresDeControl, IdentificadorYCampo) {
  // A control's name is its only link to the model: the criterion's id, a hyphen and the field's
  // name. Reading the page back depends on this form.
  EXPECT_EQ(nombreControlCriterio(7, "sePuedeMejorar"), "7-sePuedeMejorar");
  EXPECT_EQ(nombreControlCriterio(12, "rendNominalACS"), "12-rendNominalACS");
  struct Caso {
    const char* nombre;
    std::optional<ControlCriterio> esperado;
  };
  // Only digits, one hyphen and a field make a valid name. A second hyphen, an id that is empty or
  // holds letters, or a missing field gives no result instead of a partial one.
  const Caso casos[] = {
      {"7-sePuedeMejorar", ControlCriterio{7, "sePuedeMejorar"}},
      {"12-rendNominalACS", ControlCriterio{12, "rendNominalACS"}},
      {"7-a-b", std::nullopt},
      {"x-prioridad", std::nullopt},
      {"-prioridad", std::nullopt},
      {"7", std::nullopt},
      {"7x-boton", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(leerNombreControlCriterio(c.nombre), c.esperado) << c.nombre;
}

TEST(TextosDeValores, IgualdadDeLaLectura) {
  struct Caso {
    Valor guardado, control;
    bool igual;
  };
  // Numbers are compared by value, so a whole 3 equals 3.0. An absent value differs from 0, and a
  // boolean differs from a number even when both could be read as 1. This lets a page that shows
  // what is stored count as unchanged.
  const Caso casos[] = {{Valor(3), Valor(3.0), true},     {Valor(), Valor(), true},
                        {Valor(), Valor(0.0), false},     {Valor(0.0), Valor(), false},
                        {Valor(true), Valor(1.0), false}, {Valor(1), Valor(true), false},
                        {Valor(true), Valor(true), true}, {Valor(false), Valor(true), false}};
  for (const auto& c : casos)
    EXPECT_EQ(mismoValorCriterio(c.guardado, c.control), c.igual) << c.guardado.repr() << " " << c.control.repr();
}

// The admitted maximum is a fifth of the envelope in contact with the air, each to two decimals, never
// more than the roofs that can hold modules; it says which bounds it.
TEST(Renovables, MaximoAdmitidoYPlacas) {
  // The two possible reasons for the limit. Refusal messages carry this text in brackets after the
  // number, so its wording is part of what is checked.
  constexpr const char* kQuinta = "una quinta parte de la envolvente en contacto con el aire";
  constexpr const char* kCubiertas = "la superficie de las cubiertas que pueden alojar módulos";
  struct Caso {
    double superficie, cubiertas;
    double maximo;
    const char* texto;
    std::int64_t placas;
    const char* razon;
  };
  // A surface of 512.35 gives 102.47, and 49.99 gives 9.998, rounded to 10.0. For the tall
  // building a fifth would be 445.48, so its 60 m² of roofs bound it. When both bounds are equal,
  // as with 500 and 100 or with 0 and 0, the roofs are named. The module counts fit one per 2.5 m²
  // rounded down: 102.47 gives 40, and 99.99 gives 39, not 40.
  const Caso casos[] = {
      {500.0, 1e4, 100.0, "100.0", 40, kQuinta},        {0.0, 0.0, 0.0, "0.0", 0, kCubiertas},
      {512.35, 1e4, 102.47, "102.47", 40, kQuinta},     {5.625, 1e4, 1.13, "1.13", 0, kQuinta},
      {13.375, 1e4, 2.67, "2.67", 1, kQuinta},          {12.49, 1e4, 2.5, "2.5", 1, kQuinta},
      {49.99, 1e4, 10.0, "10.0", 4, kQuinta},
      // A tall building: ten storeys of façade over a 60 m² roof.
      {2227.4, 60.0, 60.0, "60.0", 24, kCubiertas},     {500.0, 100.0, 100.0, "100.0", 40, kCubiertas},
      {500.0, 99.994, 99.99, "99.99", 39, kCubiertas},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.superficie) + " m², cubiertas " + std::to_string(c.cubiertas));
    const externos::LimiteFotovoltaica limite = externos::limiteFotovoltaica(c.superficie, c.cubiertas);
    // Compared exactly, because the limit has to come back already rounded to two decimals and not
    // only be shown that way.
    EXPECT_EQ(limite.superficie, c.maximo);
    EXPECT_EQ(comun::formato::textoFlotante(limite.superficie), c.texto);
    EXPECT_EQ(numOrientativoPlacas(limite.superficie), c.placas);
    EXPECT_STREQ(limite.razon, c.razon);
  }
}

// ---------------------------------------------------------------------------------------------
// The page over an add-on project.

class Pagina : public ::testing::Test {
protected:
  // The registries outlive each test, so they are emptied before anything is created; a criterion
  // left by another test would otherwise turn up in searches by name. The interface project is
  // attached before the criteria are created from it.
  void SetUp() override {
    interfazTesk::cargar();
    externos::pruebas::vaciarRegistros();
    interfaz = interfazTesk::nuevoProyecto();
    interfazTesk::camposDe(*interfaz).tipoEdificio = Valor("Bloque de Viviendas");
    proyecto = modelosBase::nuevo<externos::Proyecto>();
    proyecto->proyectoInterfazTesk = interfaz;
    CriterioMejora::creacionCriteriosDeMejora(*proyecto);
    marco = std::make_unique<miWx::pruebas::MarcoPrueba>(wxSize(1100, 900));
  }
  // The frame goes first, because the pages in it refer to the project. The registries are emptied
  // last, once nothing on screen uses their objects.
  void TearDown() override {
    marco.reset();
    proyecto.reset();
    externos::pruebas::vaciarRegistros();
  }

  // Adds one element of the envelope with its area. The photovoltaic limit counts those in contact
  // with "aire" and compares a fifth of them with the roofs, so a test that needs room for modules
  // adds a "Cubierta". Tests call it before construir(), since the page shows the limit as soon as
  // it is built.
  void elemento(const char* contacto, double area, const char* tipo = "Fachada") {
    auto c = interfazTesk::Cerramiento::crear({.proyecto = interfaz, .superficie = Valor(area), .nombre = Valor("E")});
    c->tipo = Valor(tipo);
    c->enContactoCon = Valor(contacto);
  }

  // Builds the page as the frame's only content and runs the pending events, so sizes and states
  // are settled when the test looks at them. The frame owns the page.
  PanelWizardCriterios* construir() {
    auto* p = new PanelWizardCriterios(marco->get(), *proyecto);
    marco->get()->SetSizer(new wxBoxSizer(wxVERTICAL));
    marco->get()->GetSizer()->Add(p, 1, wxEXPAND);
    marco->get()->Layout();
    procesarEventos();
    return p;
  }

  // Searches by the translated name, which is how criteria are stored, so the tests can use the
  // Spanish names whatever the window's language.
  static std::shared_ptr<CriterioMejora> criterio(const char* nombre) {
    return CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(_C(nombre))}});
  }
  // The id is looked up each time and not written in the tests, because it depends on the order in
  // which the registry created the criteria.
  static std::string nombre(const char* criterioNombre, const char* campo) {
    return nombreControlCriterio(criterio(criterioNombre)->id(), campo);
  }
  // Looks at the page's direct children, and the first one with the name decides the result: if it
  // is of another type the answer is null, with no further search. A second control added later
  // under the same name is therefore not the one found.
  template <class T = wxWindow>
  static T* control(PanelWizardCriterios* p, const std::string& nombreVentana) {
    for (wxWindow* h : p->GetChildren())
      if (h->GetName() == U(nombreVentana)) return dynamic_cast<T*>(h);
    return nullptr;
  }

  std::shared_ptr<interfazTesk::Proyecto> interfaz;
  std::shared_ptr<externos::Proyecto> proyecto;
  std::unique_ptr<miWx::pruebas::MarcoPrueba> marco;
};

// One cell of a grid as the tests compare it.
std::string describir(wxGBSizerItem* item) {
  // The cell reads as row and column, span, flags with border, minimum width, name and text: a
  // priority field may give "1,2 1x1 ETL10 75w 7-prioridad «1»". A change in any of these shows up
  // as a difference between two strings.
  wxWindow* w = item->GetWindow();
  const wxGBPosition pos = item->GetPos();
  const wxGBSpan span = item->GetSpan();
  // The letters come out in the order of this table and not in that of the page's code, so the
  // same flags give the same text.
  std::string flags;
  for (const auto& [bit, nombre] : std::vector<std::pair<int, const char*>>{
           {wxEXPAND, "E"}, {wxTOP, "T"}, {wxLEFT, "L"}, {wxCENTER, "C"}, {wxRIGHT, "R"}, {wxBOTTOM, "B"}})
    if (item->GetFlag() & bit) flags += nombre;
  std::string texto;
  if (auto* s = dynamic_cast<externos::MiStaticText*>(w)) texto = s->textoOriginal().utf8_string();
  else if (auto* b = dynamic_cast<wxButton*>(w)) texto = b->GetLabel().utf8_string();
  else if (auto* t = dynamic_cast<wxTextCtrl*>(w)) texto = t->GetValue().utf8_string();
  else if (auto* c = dynamic_cast<wxCheckBox*>(w)) texto = c->GetValue() ? "[x]" : "[ ]";
  return std::to_string(pos.GetRow()) + "," + std::to_string(pos.GetCol()) + " " + std::to_string(span.GetRowspan()) +
         "x" + std::to_string(span.GetColspan()) + " " + flags + std::to_string(item->GetBorder()) + " " +
         std::to_string(w->GetMinSize().x) + "w " +
         w->GetName().utf8_string() + " «" + texto + "»";
}

// The cells come in the order in which they were added to the grid, not by row and column.
// Comparing the whole list therefore fixes that order as well as the positions.
std::vector<std::string> celdas(wxGridBagSizer* grid) {
  std::vector<std::string> r;
  for (auto* nodo = grid->GetChildren().GetFirst(); nodo; nodo = nodo->GetNext())
    r.push_back(describir(static_cast<wxGBSizerItem*>(nodo->GetData())));
  return r;
}

// The expected cells of a group: headers of row 0, then per row label, box, priority and own cells.
struct Fila {
  const char* nombre;
  std::vector<std::string> propias;  // own cells after the priority
};

// Expected text of a header cell: row 0, one row high, with a border of 10 and the name shared by
// all the titles. The column, the columns it spans, the flags and the width vary.
std::string cab(int col, int span, const char* flags, int ancho, const char* texto) {
  return "0," + std::to_string(col) + " 1x" + std::to_string(span) + " " + flags + "10 " + std::to_string(ancho) +
         "w staticTextTitulo «" + _C(texto) + "»";
}

TEST_F(Pagina, CeldasDeLosCuatroGruposSegunElTipoDeEdificio) {
  struct Caso {
    const char* tipo;
    bool conPatios;
  };
  // Only the exact "Unifamiliar" leaves the courtyard row out; another case or a trailing blank
  // counts as a different type and keeps it.
  const Caso casos[] = {{"Unifamiliar", false},
                        {"unifamiliar", true},
                        {"Unifamiliar ", true},
                        {"Bloque de Viviendas", true},
                        {"", true}};
  // Values stored in different forms: a priority of 3.0 must show as "3", an efficiency stored as
  // the whole number 4 as "4", and fractional ones as the language writes them.
  criterio("Aislamiento cubiertas")->prioridad = Valor(3.0);
  criterio("Climatización bombas de calor")->rendNominalACS = Valor(2.0);
  criterio("Climatización bombas de calor")->rendNominalCal = Valor(3.25);
  criterio("Climatización bombas de calor")->rendNominalRef = Valor(4);
  criterio("Solar térmica")->porcACS = Valor(30.0);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    interfazTesk::camposDe(*interfaz).tipoEdificio = Valor(caso.tipo);
    auto* p = construir();

    // Gives the three cells that every row starts with (label, box and priority) and then the
    // row's own cells. Those arrive without their row, starting at the column, and the row number
    // is put in front of them here.
    auto fila = [&](int r, const char* n, const std::string& prioridad, const std::vector<std::string>& propias) {
      const auto c = criterio(n);
      const std::string rs = std::to_string(r);
      std::vector<std::string> v = {
          rs + ",0 1x1 ETL10 300w " + _C(n) + " «" + _C(n) + "»",
          rs + ",1 1x1 TC10 75w " + nombre(n, "sePuedeMejorar") + (c->sePuedeMejorar.verdad() ? " «[x]»" : " «[ ]»"),
          rs + ",2 1x1 ETL10 75w " + nombre(n, "prioridad") + " «" + prioridad + "»"};
      for (const auto& x : propias) v.push_back(rs + "," + x);
      return v;
    };
    // The text starts at column 3, since fila() adds the row.
    auto boton = [&](const char* n) {
      return "3 1x1 ETL10 150w " + nombre(n, "boton") + " «" + _C("Seleccionar elementos") + "»";
    };
    auto concatenar = [](std::vector<std::vector<std::string>> partes) {
      std::vector<std::string> r;
      for (auto& x : partes) r.insert(r.end(), x.begin(), x.end());
      return r;
    };
    auto cabeceras = [](const char* titulo, std::vector<std::string> propias) {
      std::vector<std::string> r = {cab(0, 1, "ETL", 300, titulo), cab(1, 1, "ETC", 150, "¿Se puede mejorar?"),
                                    cab(2, 1, "ETL", 75, "Prioridad")};
      r.insert(r.end(), propias.begin(), propias.end());
      return r;
    };

    std::vector<std::vector<std::string>> envolvente = {cabeceras(
        "Parámetros envolvente térmica maciza", {cab(3, 2, "ETL", 200, "Seleccionar elementos")})};
    // The counter closes the gap when there is no courtyard row: the roofs go up from row 3 to row
    // 2 but keep priority 3, because priorities belong to the criteria and not to the rows.
    int r = 1;
    envolvente.push_back(fila(r++, "Rehabilitación fachadas", "1", {boton("Rehabilitación fachadas")}));
    if (caso.conPatios) envolvente.push_back(fila(r++, "Aislamiento patios", "2", {boton("Aislamiento patios")}));
    envolvente.push_back(fila(r++, "Aislamiento cubiertas", "3", {boton("Aislamiento cubiertas")}));
    envolvente.push_back(fila(r++, "Aislamiento forjado inferior", "4", {boton("Aislamiento forjado inferior")}));
    EXPECT_EQ(celdas(p->gridBagSizer2), concatenar(envolvente));
    // The title row plus three or four criteria.
    EXPECT_EQ(p->gridBagSizer2->GetRows(), caso.conPatios ? 5 : 4);

    EXPECT_EQ(celdas(p->gridBagSizer3),
              concatenar({cabeceras("Parámetros huecos", {cab(3, 2, "ETL", 200, "Seleccionar elementos")}),
                          fila(1, "Doblado de ventanas", "5", {boton("Doblado de ventanas")}),
                          fila(2, "Sustitución ventanas", "6", {boton("Sustitución ventanas")})}));

    // The three efficiencies take columns 3 to 5, in the order hot water, heating and cooling, and
    // an empty text stands for a value that is not forced.
    auto rend = [&](const char* n, const std::string& a, const std::string& c, const std::string& f) {
      return std::vector<std::string>{"3 1x1 ETL10 50w " + nombre(n, "rendNominalACS") + " «" + a + "»",
                                      "4 1x1 ETL10 50w " + nombre(n, "rendNominalCal") + " «" + c + "»",
                                      "5 1x1 ETL10 50w " + nombre(n, "rendNominalRef") + " «" + f + "»"};
    };
    const std::string cabRend = " 1x1 ETL10 100w staticTextTitulo «";
    EXPECT_EQ(celdas(p->gridBagSizer5),
              concatenar({cabeceras("Parámetros climatización",
                                    {"0,3" + cabRend + _C("Rendimiento Nominal ACS") + "»",
                                     "0,4" + cabRend + _C("Rendimiento Nominal Cal") + "»",
                                     "0,5" + cabRend + _C("Rendimiento Nominal Ref") + "»"}),
                          fila(1, "Climatización bombas de calor", "7", rend("Climatización bombas de calor", escrito(2.0), escrito(3.25), "4")),
                          fila(2, "Bomba de calor sólo para ACS", "8", rend("Bomba de calor sólo para ACS", "", "", "")),
                          fila(3, "Aerotermia", "9", rend("Aerotermia", "", "", ""))}));

    // No element was added to the project, so both the limit and the number of modules are 0.
    // Their two labels sit at the right of rows 2 and 3, yet they were added straight after the
    // group's title, so they are expected second and third.
    EXPECT_EQ(celdas(p->gridBagSizer6),
              concatenar({{cab(0, 1, "ETL", 300, "Parámetros renovables"),
                           "2,5 1x1 ETL10 225w staticTextTitulo «" + _C("Valor máximo admitido:") + " " + escrito(0) + " m²»",
                           "3,5 1x1 ETL10 225w staticTextTitulo «" + _C("Núm. orientativo de placas:") + " 0»",
                           cab(1, 1, "ETC", 150, "¿Se puede mejorar?"), cab(2, 1, "ETL", 75, "Prioridad"),
                           cab(3, 3, "ETL", 200, "Porc ACS/ Superf. cubiertas")},
                          fila(1, "Solar térmica", "10", {"3 1x2 ETL10 75w " + nombre("Solar térmica", "porcACS") + " «" + escrito(30) + "»"}),
                          fila(2, "Fotovoltaica", "11",
                               {"3 1x2 ETL10 75w " + nombre("Fotovoltaica", "superficieCubiertas") + " «»"})}));
    // The frame has to be empty again before the next pass puts its own page and sizer in it.
    marco->get()->SetSizer(nullptr);
    p->Destroy();
    procesarEventos();
  }
}

TEST_F(Pagina, EsqueletoIdentificadoresYEstadoInicial) {
  // Only what touches the air counts: 300 + 200 = 500, without the 80 against the ground. A fifth
  // is 100 m², less than the 300 m² of roofs, and that gives 40 modules.
  elemento("aire", 300.0, "Cubierta");
  elemento("aire", 200.0);
  elemento("terreno", 80.0);
  auto* p = construir();
  // Six grids stacked in the box, no gaps, 5 above and left.
  ASSERT_EQ(p->GetSizer(), p->boxSizer1);
  const std::vector<wxGridBagSizer*> grids = {p->gridBagSizer0, p->gridBagSizer1, p->gridBagSizer2,
                                              p->gridBagSizer3, p->gridBagSizer5, p->gridBagSizer6};
  // The count is checked first, so the loop below cannot ask the box for an item that it does not
  // have.
  ASSERT_EQ(p->boxSizer1->GetItemCount(), grids.size());
  for (std::size_t i = 0; i < grids.size(); ++i) {
    wxSizerItem* item = p->boxSizer1->GetItem(i);
    EXPECT_EQ(item->GetSizer(), grids[i]);
    EXPECT_EQ(item->GetFlag(), wxEXPAND | wxTOP | wxLEFT);
    EXPECT_EQ(item->GetBorder(), 5);
    EXPECT_EQ(grids[i]->GetHGap(), 0);
    EXPECT_EQ(grids[i]->GetVGap(), 0);
  }
  // Introduction and title: one identifier, drawn once.
  for (wxGridBagSizer* g : {p->gridBagSizer0, p->gridBagSizer1}) {
    wxWindow* w = g->FindItemAtPosition(wxGBPosition(0, 0))->GetWindow();
    // The titles share one identifier, so a title cannot be told from another by it; the test
    // reaches each one through its position in the grid.
    EXPECT_EQ(w->GetId(), wxID_STATICTEXTTITULO());
    EXPECT_EQ(w->GetName(), "staticTextTitulo");
    EXPECT_EQ(g->FindItemAtPosition(wxGBPosition(0, 0))->GetBorder(), 0);
  }
  EXPECT_EQ(dynamic_cast<externos::MiStaticText*>(p->gridBagSizer1->FindItemAtPosition(wxGBPosition(0, 0))->GetWindow())
                ->textoOriginal(),
            U(_C("Criterios de generación de las mejoras")));
  EXPECT_EQ(dynamic_cast<externos::MiStaticText*>(p->gridBagSizer0->FindItemAtPosition(wxGBPosition(0, 0))->GetWindow())
                ->textoOriginal(),
            U(_C("Se han establecido los criterios de intevención priorizándolos en función de su facilidad de "
                 "ejecución. Se pueden modificar los criterios escogiendo los elementos a mejorar, su orden de "
                 "prioridad y sus características en la tabla siguiente:")));
  // The efficiency headers are the tall ones.
  for (int columna = 3; columna <= 5; ++columna)
    EXPECT_GE(p->gridBagSizer5->FindItemAtPosition(wxGBPosition(0, columna))->GetWindow()->GetMinSize().y, 45);
  // Every number field carries identifier 0.
  for (wxWindow* h : p->GetChildren())
    if (dynamic_cast<externos::MiTextCtrl*>(h)) {
      EXPECT_EQ(h->GetId(), 0) << h->GetName();
    }
  // The envelope button follows the criterion; the window button starts enabled.
  EXPECT_TRUE(control(p, nombre("Rehabilitación fachadas", "boton"))->IsEnabled());
  // With no courtyard in the project this criterion starts switched off, and both its box and its
  // button show it.
  EXPECT_FALSE(control(p, nombre("Aislamiento patios", "boton"))->IsEnabled());
  EXPECT_FALSE(control<wxCheckBox>(p, nombre("Aislamiento patios", "sePuedeMejorar"))->GetValue());
  // Area in contact with air 500 m².
  EXPECT_EQ(dynamic_cast<externos::MiStaticText*>(p->gridBagSizer6->FindItemAtPosition(wxGBPosition(2, 5))->GetWindow())
                ->textoOriginal(),
            U(_C("Valor máximo admitido:") + " " + escrito(100) + " m²"));
  EXPECT_EQ(dynamic_cast<externos::MiStaticText*>(p->gridBagSizer6->FindItemAtPosition(wxGBPosition(3, 5))->GetWindow())
                ->textoOriginal(),
            U(_C("Núm. orientativo de placas:") + " 40"));
}

TEST_F(Pagina, UnaVentanaQueNoSePuedeMejorarTieneSuBotonHabilitado) {
  // Unlike an envelope row, a window row is built with its button enabled even when its criterion
  // is off. The button follows the box only from the first click on it.
  criterio("Doblado de ventanas")->sePuedeMejorar = Valor(false);
  auto* p = construir();
  EXPECT_FALSE(control<wxCheckBox>(p, nombre("Doblado de ventanas", "sePuedeMejorar"))->GetValue());
  EXPECT_TRUE(control(p, nombre("Doblado de ventanas", "boton"))->IsEnabled());
}

TEST_F(Pagina, UnCriterioQueFaltaImpideLaPaginaYLoNombra) {
  criterio("Aerotermia")->delete_();
  // Counted before the attempt, so that a half-built page left in the frame would be noticed.
  const std::size_t antes = marco->get()->GetChildren().size();
  try {
    // The constructor throws after it has become a child of the frame. Unwinding destroys its
    // window part, which takes itself out of the frame, so the number of children must be the same
    // as before.
    new PanelWizardCriterios(marco->get(), *proyecto);
    FAIL() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("«" + _C("Aerotermia") + "»"), std::string::npos) << e.what();
  }
  procesarEventos();
  EXPECT_EQ(marco->get()->GetChildren().size(), antes);
}

// Presses the space bar on a focused control.
void pulsarEspacio(wxWindow* w) {
  // The key goes to whatever has the focus, so the focus change has to be processed first. A real
  // key press is needed because setting a checkbox from code sends no event, and the event is what
  // switches the button.
  w->SetFocus();
  procesarEventos();
  wxUIActionSimulator sim;
  sim.Char(' ');
  procesarEventos();
}

TEST_F(Pagina, LaCasillaDeUnaFilaConBotonHabilitaSoloSuBoton) {
  auto* p = construir();
  const std::string fachadas = nombre("Rehabilitación fachadas", "sePuedeMejorar");
  auto* casilla = control<wxCheckBox>(p, fachadas);
  auto* boton = control(p, nombre("Rehabilitación fachadas", "boton"));
  auto* otroBoton = control(p, nombre("Aislamiento cubiertas", "boton"));
  // The box has to start marked, since the loop below expects the first press to clear it and the
  // second to mark it again.
  ASSERT_TRUE(casilla->GetValue());

  // Nothing is printed on standard output.
  for (const bool marcada : {false, true}) {
    testing::internal::CaptureStdout();
    // Each press flips the box and its own button together, while the button of another row stays
    // enabled both times.
    pulsarEspacio(casilla);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(casilla->GetValue(), marcada);
    EXPECT_EQ(boton->IsEnabled(), marcada);
    EXPECT_TRUE(otroBoton->IsEnabled());
  }
  // The criterion changes only when the page is read back.
  EXPECT_EQ(criterio("Rehabilitación fachadas")->sePuedeMejorar, Valor(true));

  // A window row: its button goes off with its box, even though it started enabled.
  auto* ventanas = control<wxCheckBox>(p, nombre("Sustitución ventanas", "sePuedeMejorar"));
  testing::internal::CaptureStdout();
  pulsarEspacio(ventanas);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(control(p, nombre("Sustitución ventanas", "boton"))->IsEnabled());
  EXPECT_TRUE(control(p, nombre("Doblado de ventanas", "boton"))->IsEnabled());

  // A heat-pump box: nothing written, nothing switched.
  std::map<wxWindow*, bool> estados;
  for (wxWindow* h : p->GetChildren()) estados[h] = h->IsEnabled();
  testing::internal::CaptureStdout();
  // A heat-pump row has no button, so its box has nothing to switch. Every child is compared with
  // its state before the press, to catch an effect on any other row.
  pulsarEspacio(control(p, nombre("Aerotermia", "sePuedeMejorar")));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  for (wxWindow* h : p->GetChildren()) EXPECT_EQ(h->IsEnabled(), estados[h]) << h->GetName();
}

// The tab key visits the page's children in their order, skipping what takes no keyboard focus.
TEST_F(Pagina, ElOrdenDeTabulacionSigueLasFilas) {
  // The children are in the order in which they were created, and that is the order the tab key
  // follows; creating a control out of its row would change it. The button of the courtyards is in
  // the expected list although it is disabled, because the question asked here does not look at
  // the enabled state.
  auto* p = construir();
  std::vector<wxString> enfocables;
  for (wxWindow* h : p->GetChildren())
    if (h->AcceptsFocusFromKeyboard()) enfocables.push_back(h->GetName());
  const std::vector<std::string> orden = {
      nombre("Rehabilitación fachadas", "sePuedeMejorar"), nombre("Rehabilitación fachadas", "prioridad"),
      nombre("Rehabilitación fachadas", "boton"),          nombre("Aislamiento patios", "sePuedeMejorar"),
      nombre("Aislamiento patios", "prioridad"),           nombre("Aislamiento patios", "boton")};
  ASSERT_GE(enfocables.size(), orden.size());
  for (std::size_t i = 0; i < orden.size(); ++i) EXPECT_EQ(enfocables[i], U(orden[i])) << i;
  // A heat-pump row: box, priority, then its three efficiencies.
  const auto aerotermia = std::find(enfocables.begin(), enfocables.end(), U(nombre("Aerotermia", "sePuedeMejorar")));
  // Makes sure that five names remain from this point before a range of five is taken.
  ASSERT_LE(aerotermia + 5, enfocables.end());
  EXPECT_EQ(std::vector<wxString>(aerotermia, aerotermia + 5),
            (std::vector<wxString>{U(nombre("Aerotermia", "sePuedeMejorar")), U(nombre("Aerotermia", "prioridad")),
                                   U(nombre("Aerotermia", "rendNominalACS")), U(nombre("Aerotermia", "rendNominalCal")),
                                   U(nombre("Aerotermia", "rendNominalRef"))}));
}

TEST_F(Pagina, CogerDatosEscribeCadaControlEnSuCriterio) {
  elemento("aire", 500.0, "Cubierta");  // photovoltaics up to 100 m²
  // Stored as a fractional number on purpose, to see it come back as a whole one.
  criterio("Aislamiento cubiertas")->prioridad = Valor(3.0);
  auto* p = construir();

  // Untouched: every field written again, the flag left alone; a whole priority stays a whole number.
  EXPECT_EQ(control<wxTextCtrl>(p, nombre("Aislamiento cubiertas", "prioridad"))->GetValue(), "3");
  p->cogerDatos();
  // The stored 3.0 is replaced by a whole 3, but the two count as the same value, so the flag that
  // records a person's changes stays off.
  EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(false));
  EXPECT_TRUE(criterio("Aislamiento cubiertas")->prioridad.esEntero());
  EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, Valor(3));
  // An empty efficiency is read as no value and not as 0.
  EXPECT_TRUE(criterio("Aerotermia")->rendNominalACS.esNada());

  // Typed with the keys.
  auto* prioridad = control<wxTextCtrl>(p, nombre("Doblado de ventanas", "prioridad"));
  prioridad->SetFocus();
  // The whole text is selected so that the typed 2 replaces the 5 that was there instead of being
  // added to it.
  prioridad->SelectAll();
  procesarEventos();
  wxUIActionSimulator sim;
  sim.Text("2");
  procesarEventos();
  ASSERT_EQ(prioridad->GetValue(), "2");
  p->cogerDatos();
  EXPECT_EQ(criterio("Doblado de ventanas")->prioridad, Valor(2));
  EXPECT_TRUE(criterio("Doblado de ventanas")->prioridad.esEntero());
  // Going from 5 to 2 is a real change, so this time the flag goes on.
  EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(true));

  // A forced value emptied stores none.
  criterio("Aerotermia")->rendNominalCal = Valor(3.5);
  // The page was built before the 3.5 was stored, so its field was blank already. The 3.5 still
  // has to go, because reading back writes what the control shows over what the criterion holds.
  control<wxTextCtrl>(p, nombre("Aerotermia", "rendNominalCal"))->SetValue("");
  p->cogerDatos();
  EXPECT_TRUE(criterio("Aerotermia")->rendNominalCal.esNada());

  // The forced values go to the field the control names (a decimal comma taken); a box to sePuedeMejorar.
  control<wxTextCtrl>(p, nombre("Solar térmica", "porcACS"))->SetValue("60");
  control<wxTextCtrl>(p, nombre("Fotovoltaica", "superficieCubiertas"))->SetValue(U(escrito(12.5)));
  // An efficiency is a percentage, so 300 is within the range, whereas a coefficient such as 3
  // would be refused.
  control<wxTextCtrl>(p, nombre("Bomba de calor sólo para ACS", "rendNominalRef"))->SetValue("300");
  control<wxCheckBox>(p, nombre("Aislamiento patios", "sePuedeMejorar"))->SetValue(true);
  p->cogerDatos();
  EXPECT_EQ(criterio("Solar térmica")->porcACS, Valor(60.0));
  // The percentage of hot water and the roof surface share a column on the page, and the field in
  // the control's name tells them apart: each criterion gets its own value and the other field
  // stays empty.
  EXPECT_TRUE(criterio("Solar térmica")->superficieCubiertas.esNada());
  EXPECT_EQ(criterio("Fotovoltaica")->superficieCubiertas, Valor(12.5));
  EXPECT_TRUE(criterio("Fotovoltaica")->porcACS.esNada());
  EXPECT_EQ(criterio("Bomba de calor sólo para ACS")->rendNominalRef, Valor(300.0));
  EXPECT_EQ(criterio("Aislamiento patios")->sePuedeMejorar, Valor(true));

  // A kind derived from the number field is not read.
  struct CampoDerivado : externos::MiTextCtrl {
    using externos::MiTextCtrl::MiTextCtrl;
  };
  // This extra field has the name of a real one and shows "9". If it were read, its 9 would
  // compete with the 5 typed below. The search by name still finds the page's own field, since
  // that one was added first.
  new CampoDerivado(p, 0, "9", wxDefaultPosition, wxDefaultSize, 0, U(nombre("Aerotermia", "prioridad")));
  control<wxTextCtrl>(p, nombre("Aerotermia", "prioridad"))->SetValue("5");
  p->cogerDatos();
  EXPECT_EQ(criterio("Aerotermia")->prioridad, Valor(5));
}

TEST_F(Pagina, UnControlSinCriterioNoDejaNadaEscrito) {
  auto* p = construir();
  // Two good edits wait on the page, a priority of 8 and a cleared box. They are what would be
  // written if reading back stored values before it had looked at every control.
  control<wxTextCtrl>(p, nombre("Aerotermia", "prioridad"))->SetValue("8");
  control<wxCheckBox>(p, nombre("Fotovoltaica", "sePuedeMejorar"))->SetValue(false);
  // The first name has the right form but an id that no criterion has; the second cannot be split
  // into id and field. Both must stop the reading, and the error must quote the name.
  for (const char* malo : {"999999-sePuedeMejorar", "7-a-b"}) {
    auto* extra = new externos::MiCheckBox(p, malo);
    try {
      p->cogerDatos();
      FAIL() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("«") + malo + "»"), std::string::npos) << e.what();
    }
    // Still 9 and not the 8 typed: all the controls are resolved before the first value is
    // written.
    EXPECT_EQ(criterio("Aerotermia")->prioridad, Valor(9));
    EXPECT_EQ(criterio("Fotovoltaica")->sePuedeMejorar, Valor(true));
    EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(false));
    // Removed so that the next name is the only wrong one on the page.
    extra->Destroy();
  }
  // A field name the criterion does not have.
  new externos::MiTextCtrl(p, 0, "1", wxDefaultPosition, wxDefaultSize, 0, U(nombre("Aerotermia", "color")));
  // Here the criterion exists but has no such field, and the good edits stay unwritten as before.
  EXPECT_THROW(p->cogerDatos(), comun::ErrorComplemento);
  EXPECT_EQ(criterio("Aerotermia")->prioridad, Valor(9));
}

// Every entry that its field does not take is refused at once, each on a line that names the criterion
// and the field as the page shows them, in the window's language; nothing is written then.
// A heat pump's efficiency typed as a coefficient, not the percentage it is.
constexpr const char* kCoeficiente = "debe ser mayor o igual que 100 (un porcentaje, no un coeficiente: un COP de 3,5 es un 350 %; una bomba de calor da más energía que la electricidad que consume)";

TEST_F(Pagina, LasEntradasRechazadasSeDicenTodasYNoDejanNadaEscrito) {
  elemento("aire", 227.4, "Cubierta");  // photovoltaics up to 45.48 m², a fifth of it
  auto* p = construir();
  // The label is the heading of the column as the page shows it, which is why the hot water
  // percentage and the roof surface have the same one. The indices are used below to choose which
  // fields are wrong at once.
  const struct {
    const char* criterio;
    const char* campo;
    const char* etiqueta;
    std::string texto;
    const char* motivo;
  } casos[] = {
      {"Doblado de ventanas", "prioridad", "Prioridad", "0", "debe ser mayor o igual que 1"},
      {"Aislamiento cubiertas", "prioridad", "Prioridad", escrito(2.5), "no es un número entero"},
      {"Solar térmica", "prioridad", "Prioridad", "abc", "no es un número entero"},
      {"Aerotermia", "prioridad", "Prioridad", "", "es un dato obligatorio"},
      {"Solar térmica", "porcACS", "Porc ACS/ Superf. cubiertas", "150", "debe ser menor o igual que 100"},
      {"Aerotermia", "rendNominalACS", "Rendimiento Nominal ACS", "0", kCoeficiente},
      {"Climatización bombas de calor", "rendNominalCal", "Rendimiento Nominal Cal", "x1", "no es un número"},
      {"Fotovoltaica", "superficieCubiertas", "Porc ACS/ Superf. cubiertas", "100",
       "debe ser menor o igual que 45.48 (una quinta parte de la envolvente en contacto con el aire)"},
      {"Fotovoltaica", "superficieCubiertas", "Porc ACS/ Superf. cubiertas", "-1", "debe ser mayor o igual que 0"},
      {"Climatización bombas de calor", "rendNominalRef", "Rendimiento Nominal Ref", escrito(1.5), kCoeficiente},
  };
  // Spoils the chosen fields, reads the page back and compares all the refusal lines. The lines
  // are expected in the order of the indices, so a group has to be given in the page's order: 1,
  // 6, 5, 7 are the rows of priorities 3, 7, 9 and 11.
  const auto probar = [&](const std::vector<std::size_t>& cuales) {
    std::map<wxTextCtrl*, wxString> antes;
    std::vector<std::string> lineas;
    for (std::size_t i : cuales) {
      const auto& c = casos[i];
      auto* campo = control<wxTextCtrl>(p, nombre(c.criterio, c.campo));
      antes.emplace(campo, campo->GetValue());
      campo->SetValue(U(c.texto));
      std::string etiqueta = _C(c.etiqueta);
      lineas.push_back(_C(c.criterio) + ", " + etiqueta + ": " + motivo(c.motivo));
    }
    // A good edit among the wrong ones. The criterion must keep its 4 afterwards, which shows that
    // one refused field holds back the accepted ones too.
    control<wxTextCtrl>(p, nombre("Aislamiento forjado inferior", "prioridad"))->SetValue("8");
    try {
      p->cogerDatos();
      ADD_FAILURE() << "sin error";
    } catch (const EntradaRechazada& e) {
      EXPECT_EQ(e.lineas(), lineas);
      EXPECT_EQ(std::string(e.what()), textoRechazo(lineas));
    }
    EXPECT_EQ(criterio("Aislamiento forjado inferior")->prioridad, Valor(4)) << "nothing written";
    EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(false));
    // Puts the former texts back, so that the next case has no faults but its own.
    for (const auto& [campo, texto] : antes) campo->SetValue(texto);
  };
  // First each fault alone, so that a wrong message can be traced to its field.
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(std::string(casos[i].criterio) + " " + casos[i].campo + " «" + casos[i].texto + "»");
    probar({i});
  }
  // Wrong fields of several rows: all of them, in the page's order.
  probar({1, 6, 5, 7});
}

// While a person types, a cell is marked exactly when reading the page back would refuse it, with the
// refusal's own line as its tooltip: the cell's kind and range are its field's, as the object sees them.
TEST_F(Pagina, LaMarcaAlTeclearEsElRechazoAlLeer) {
  elemento("aire", 227.4, "Cubierta");  // photovoltaics up to 45.48 m², a fifth of it
  auto* p = construir();
  constexpr const char* kPrioridad = "Prioridad";
  constexpr const char* kSuperficie = "Porc ACS/ Superf. cubiertas";
  constexpr const char* kCal = "Rendimiento Nominal Cal";
  constexpr const char* kMarca = "el punto separa los miles en grupos de tres cifras; los decimales van tras la coma";
  constexpr const char* kMasDelMaximo = "debe ser menor o igual que 45.48 (una quinta parte de la envolvente en contacto con el aire)";
  // The limit itself is included: 45.48 is taken and 45.49 is not. An empty surface is taken,
  // because that value is optional. "1e400" is written as a number but is too large for a double,
  // so it is refused as not finite and not as text.
  const struct {
    const char* criterio;
    const char* campo;
    const char* etiqueta;
    std::string texto;
    const char* motivo;  // none: taken
  } casos[] = {
      {"Aislamiento cubiertas", "prioridad", kPrioridad, escrito(2.5), "no es un número entero"},
      {"Aislamiento cubiertas", "prioridad", kPrioridad, conLaOtraMarca(2.5), kMarca},
      {"Aislamiento cubiertas", "prioridad", kPrioridad, "3", nullptr},
      {"Aislamiento cubiertas", "prioridad", kPrioridad, "1e400", "no es un número finito"},
      {"Aislamiento cubiertas", "prioridad", kPrioridad, "tres", "no es un número entero"},
      {"Fotovoltaica", "superficieCubiertas", kSuperficie, "100", kMasDelMaximo},
      {"Fotovoltaica", "superficieCubiertas", kSuperficie, escrito(45.49), kMasDelMaximo},
      {"Fotovoltaica", "superficieCubiertas", kSuperficie, escrito(45.48), nullptr},
      {"Fotovoltaica", "superficieCubiertas", kSuperficie, conLaOtraMarca(45.48), kMarca},
      {"Fotovoltaica", "superficieCubiertas", kSuperficie, "", nullptr},
      {"Fotovoltaica", "superficieCubiertas", kSuperficie, "1e400", "no es un número finito"},
      {"Climatización bombas de calor", "rendNominalCal", kCal, escrito(380), nullptr},
      {"Climatización bombas de calor", "rendNominalCal", kCal, escrito(3.8), kCoeficiente},
      {"Climatización bombas de calor", "rendNominalCal", kCal, "abc", "no es un número"},
      {"Climatización bombas de calor", "rendNominalCal", kCal, escrito(1.2) + comun::formato::estiloMostrado().decimal + "3",
       "no es un número"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.criterio) + " " + c.campo + " «" + c.texto + "»");
    auto* campo = control<externos::MiTextCtrl>(p, nombre(c.criterio, c.campo));
    ASSERT_NE(campo, nullptr);
    // Kept so that the field can be put right at the end of the case; a fault left behind would
    // appear among the next case's refusals.
    const wxString antes = campo->GetValue();
    campo->SetValue(U(c.texto));  // sends the text event, as typing does
    std::vector<std::string> rechazos;
    try {
      // An accepted text is really written to its criterion here. That does not disturb later
      // cases, since each one sets the text that it tests.
      p->cogerDatos();
    } catch (const EntradaRechazada& e) {
      rechazos = e.lineas();
    }
    // Empty when the text is taken, so the same comparisons also require that an accepted cell has
    // no reason and no tooltip.
    const std::string linea = c.motivo ? _C(c.criterio) + ", " + _C(c.etiqueta) + ": " + motivo(c.motivo) : "";
    EXPECT_EQ(rechazos, c.motivo ? std::vector<std::string>{linea} : std::vector<std::string>{});
    EXPECT_EQ(campo->motivoRechazo(), linea);
    EXPECT_EQ(campo->GetToolTipText(), U(linea));
    // The colour has to agree in both directions: present with a refusal and absent without one.
    EXPECT_EQ(campo->GetBackgroundColour() == externos::MiTextCtrl::colorError, c.motivo != nullptr);
    campo->SetValue(antes);
    EXPECT_NE(campo->GetBackgroundColour(), externos::MiTextCtrl::colorError) << "the mark goes with the fault";
  }
  // The words in each language, not only through the catalogue.
  auto* prioridad = control<externos::MiTextCtrl>(p, nombre("Aislamiento cubiertas", "prioridad"));
  // The expected texts above go through the same translation as the page, so a missing translation
  // would pass unnoticed there. Here the sentences are written out for each language.
  prioridad->SetValue(U(escrito(2.5)));
  EXPECT_EQ(prioridad->motivoRechazo(), complemento::idioma() == "en"
                                            ? "Roof insulation, Priority: is not a whole number"
                                            : "Aislamiento cubiertas, Prioridad: no es un número entero");
  prioridad->SetValue(U(conLaOtraMarca(2.5)));
  EXPECT_EQ(prioridad->motivoRechazo(),
            complemento::idioma() == "en"
                ? "Roof insulation, Priority: the comma separates thousands in groups of three digits; decimals go after the point"
                : "Aislamiento cubiertas, Prioridad: el punto separa los miles en grupos de tres cifras; los decimales van tras la coma");
}

TEST_F(Pagina, LasEdicionesVuelvenEnUnaPaginaNueva) {
  auto* p = construir();
  // Setting the box from code sends no event, so the button of this page does not react. The
  // disabled button checked on the second page can only come from the stored criterion.
  control<wxCheckBox>(p, nombre("Rehabilitación fachadas", "sePuedeMejorar"))->SetValue(false);
  control<wxTextCtrl>(p, nombre("Aislamiento forjado inferior", "prioridad"))->SetValue("12");
  control<wxTextCtrl>(p, nombre("Climatización bombas de calor", "rendNominalCal"))->SetValue(U(escrito(380)));
  p->cogerDatos();
  marco->get()->SetSizer(nullptr);
  // The first page is gone before the second is built, so whatever the second shows has come
  // through the criteria.
  p->Destroy();
  procesarEventos();

  auto* q = construir();
  EXPECT_FALSE(control<wxCheckBox>(q, nombre("Rehabilitación fachadas", "sePuedeMejorar"))->GetValue());
  EXPECT_FALSE(control(q, nombre("Rehabilitación fachadas", "boton"))->IsEnabled());
  EXPECT_EQ(control<wxTextCtrl>(q, nombre("Aislamiento forjado inferior", "prioridad"))->GetValue(), "12");
  EXPECT_EQ(control<wxTextCtrl>(q, nombre("Climatización bombas de calor", "rendNominalCal"))->GetValue(), U(escrito(380)));
  // A field that nobody edited keeps its value through the round trip.
  EXPECT_EQ(control<wxTextCtrl>(q, nombre("Aerotermia", "prioridad"))->GetValue(), "9");
}

TEST_F(Pagina, ComprobarDatosListaLosCriteriosEnErrorEnOrdenDeRegistro) {
  auto* p = construir();
  EXPECT_EQ(p->comprobarDatos(), std::make_pair(true, std::string()));

  // Stored values only: what the page shows reaches the check through cogerDatos.
  control<wxTextCtrl>(p, nombre("Aerotermia", "prioridad"))->SetValue("");
  // The emptied field is still only on the screen, and the stored priority is a valid 9, so the
  // check finds nothing wrong.
  EXPECT_EQ(p->comprobarDatos(), std::make_pair(true, std::string()));
  criterio("Aerotermia")->prioridad = Valor();
  EXPECT_EQ(p->comprobarDatos(),
            std::make_pair(false, textoRechazo({_C("Aerotermia") + ", " + _C("Prioridad") + ": " +
                                                motivo("es un dato obligatorio")})));

  // A field of the page as the page names it; another by its label, as the restore names it.
  criterio("Aerotermia")->prioridad = Valor(9);
  criterio("Doblado de ventanas")->prioridad = Valor(0.0);
  criterio("Doblado de ventanas")->espesorAislamiento = Valor(-1.0);
  // The values are spoiled here in another order than the one expected below. The message follows
  // the order of the criteria, and within one it lists the priority first, although here the
  // percentage is set before it.
  criterio("Solar térmica")->porcACS = Valor(120.0);
  criterio("Solar térmica")->prioridad = Valor(2.5);
  EXPECT_EQ(p->comprobarDatos(),
            std::make_pair(false, textoRechazo({
                                      _C("Doblado de ventanas") + ", " + _C("Prioridad") + ": " +
                                          motivo("debe ser mayor o igual que 1"),
                                      _C("Doblado de ventanas") + ", " + _C("Espesor aislamiento (m)") + ": " +
                                          motivo("debe ser mayor o igual que 1e-06"),
                                      _C("Solar térmica") + ", " + _C("Prioridad") + ": " + motivo("no es un número entero"),
                                      _C("Solar térmica") + ", " + _C("Porc ACS/ Superf. cubiertas") + ": " +
                                          motivo("debe ser menor o igual que 100"),
                                  })));
}

// ---------------------------------------------------------------------------------------------
// The criteria wizard that holds the page.

class Asistente : public Pagina {
protected:
  // The message box is replaced by a recorder, since a real one would wait for a person. The host
  // window stands for the program behind the wizard, so that the tests can see it blocked and
  // released.
  void SetUp() override {
    Pagina::SetUp();
    anterior = externos::mostrarMensajeError();
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string& t) {
      mensajes.emplace_back(m, t);
    };
    host = new wxFrame(nullptr, wxID_ANY, "Tesk", wxPoint(0, 0), wxSize(300, 200));
    host->Show();
  }
  // The recorder writes to this fixture, so it is withdrawn first. The host and any wizard under
  // it are then destroyed, and the base class releases the project that they used after that.
  void TearDown() override {
    externos::mostrarMensajeError() = anterior;
    host->Destroy();
    procesarEventos();
    Pagina::TearDown();
  }

  // Opens the wizard as the program's modal window, which disables the host. It belongs to the
  // host and is deleted with it if a test leaves it open.
  externos::WizardCriteriosGeneracionMejoras* abrir() {
    auto* w = new externos::WizardCriteriosGeneracionMejoras(host, *proyecto);
    w->Show();
    w->MakeModal(true);
    procesarEventos();
    return w;
  }
  // Compares addresses with the windows still alive and does not touch `w`, so it can be asked
  // about a wizard that has already been deleted. One that is waiting for its deletion counts as
  // closed.
  static bool abierto(wxWindow* w) {
    for (wxWindow* t : wxTopLevelWindows)
      if (t == w && !t->IsBeingDeleted()) return true;
    return false;
  }

  externos::MostrarMensajeError anterior;
  std::vector<std::pair<std::string, std::string>> mensajes;
  wxFrame* host = nullptr;
};

TEST_F(Asistente, GuardarCriterioTomaLaPaginaYSoloCierraConDatosCorrectos) {
  auto* w = abrir();
  // The bar of buttons is shared by several wizards; this one hides the commands that make no
  // sense here and keeps the ones for saving and going back.
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*w->panelBotones);
  EXPECT_FALSE(barra.buttonInforme->IsShown());
  EXPECT_FALSE(barra.buttonVerConjuntos->IsShown());
  EXPECT_FALSE(barra.buttonCambiarCriterios->IsShown());
  EXPECT_TRUE(barra.buttonGuardarCriterios->IsShown());
  EXPECT_TRUE(barra.buttonAnterior->IsShown());
  EXPECT_FALSE(host->IsEnabled());
  // The page is taller than the wizard's body, never wider: it scrolls down only.
  const wxSize virtual_ = w->pagina().GetVirtualSize(), visible = w->pagina().GetClientSize();
  // The virtual size is that of the whole page and the client size is the part on view, so equal
  // or smaller widths mean that nothing is cut off at the side.
  EXPECT_LE(virtual_.x, visible.x);
  EXPECT_GT(virtual_.y, visible.y);
  EXPECT_TRUE(w->pagina().HasScrollbar(wxVERTICAL));

  auto& p = w->pagina();
  control<wxTextCtrl>(&p, nombre("Aerotermia", "prioridad"))->SetValue("");
  wxCommandEvent e(wxEVT_BUTTON);
  // First save: the empty priority is refused while the page is read, so the message is about the
  // entry and the wizard stays open.
  w->OnButtonGuardarCriterios(e);
  procesarEventos();
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].first,
            textoRechazo({_C("Aerotermia") + ", " + _C("Prioridad") + ": " + motivo("es un dato obligatorio")}));
  EXPECT_EQ(mensajes[0].second, _C("Aviso"));
  EXPECT_TRUE(abierto(w));
  EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(false)) << "a refused page writes nothing";

  // A stored value in error, not on the page: the check keeps the wizard open.
  criterio("Aerotermia")->espesorAislamiento = Valor(-1.0);
  control<wxTextCtrl>(&p, nombre("Aerotermia", "prioridad"))->SetValue("2");
  // Second save: the entry is now good and the reading succeeds. What stops it is the stored
  // thickness of -1, which has no field on this page and is found by the check of the criteria
  // that follows the reading.
  w->OnButtonGuardarCriterios(e);
  procesarEventos();
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_EQ(mensajes[1].first, textoRechazo({_C("Aerotermia") + ", " + _C("Espesor aislamiento (m)") + ": " +
                                              motivo("debe ser mayor o igual que 1e-06")}));
  EXPECT_TRUE(abierto(w));

  criterio("Aerotermia")->espesorAislamiento = Valor();
  // Third save: with both faults gone there is no new message, the wizard closes and the host is
  // released.
  w->OnButtonGuardarCriterios(e);
  procesarEventos();
  EXPECT_EQ(mensajes.size(), 2u);
  EXPECT_FALSE(abierto(w));
  EXPECT_TRUE(host->IsEnabled());
  EXPECT_EQ(criterio("Aerotermia")->prioridad, Valor(2));
}

// "Anterior", the close box and Escape close without taking the page: at once when it shows what the
// criteria hold; when it shows a change (a value, a box, an entry the field refuses) they ask first,
// "No" keeps the window and what was typed, "Yes" closes and drops it.
TEST_F(Asistente, AnteriorCajaYEscapeCierranSinTomarLaPaginaPreguntandoSiHayCambios) {
  std::vector<std::string> preguntas;
  // What the person will answer. The replacement reads it when it is called, so the loop can
  // change it between one close and the next.
  bool respuesta = false;
  const auto anteriorPregunta = externos::preguntarSiNo();
  externos::preguntarSiNo() = [&](const std::string& m, const std::string&) {
    preguntas.push_back(m);
    return respuesta;
  };
  // The three ways of closing, which must behave alike. The first calls the button's handler and
  // the second asks the window to close.
  const struct {
    const char* como;
    std::function<void(externos::WizardCriteriosGeneracionMejoras&)> cerrar;
  } formas[] = {
      {"Anterior",
       [](auto& w) {
         wxCommandEvent e(wxEVT_BUTTON);
         w.OnButtonAnterior(e);
       }},
      {"caja de cierre", [](auto& w) { w.Close(); }},
      {"Escape",
       [](auto& w) {
         // The key is built by hand and given to the wizard's event handler, so this way does not
         // depend on which control has the focus.
         wxKeyEvent tecla(wxEVT_CHAR_HOOK);
         tecla.m_keyCode = WXK_ESCAPE;
         tecla.SetEventObject(&w);
         w.GetEventHandler()->ProcessEvent(tecla);
       }},
  };
  // What the person did before closing. A refused entry counts as a change, although it could not
  // be saved as it stands.
  const struct {
    const char* que;
    std::function<void(PanelWizardCriterios&)> cambia;  // none: the page as it opened
  } cambios[] = {
      {"nada", nullptr},
      {"un valor", [this](PanelWizardCriterios& p) { control<wxTextCtrl>(&p, nombre("Aerotermia", "prioridad"))->SetValue("4"); }},
      {"un valor rechazado", [this](PanelWizardCriterios& p) { control<wxTextCtrl>(&p, nombre("Aerotermia", "prioridad"))->SetValue("x"); }},
      {"una casilla",
       [this](PanelWizardCriterios& p) {
         auto* c = control<wxCheckBox>(&p, nombre("Aerotermia", "sePuedeMejorar"));
         c->SetValue(!c->GetValue());
       }},
      {"el mismo número escrito de otra forma",
       [this](PanelWizardCriterios& p) { control<wxTextCtrl>(&p, nombre("Aerotermia", "prioridad"))->SetValue(std::string("9") + comun::formato::estiloMostrado().decimal + "0"); }},
  };
  for (const auto& f : formas) {
    for (const auto& c : cambios) {
      SCOPED_TRACE(std::string(f.como) + ", " + c.que);
      preguntas.clear();
      auto* w = abrir();
      // A question is expected for any edit except the last one: "9" with a decimal mark and a
      // zero is read as 9, the value already stored, so the difference in writing is not a change.
      const bool pregunta = c.cambia && std::string(c.que) != "el mismo número escrito de otra forma";
      if (c.cambia) c.cambia(w->pagina());
      // "No" comes first, so the same wizard can be closed twice: once to see that it stays and
      // once to see it go.
      respuesta = false;
      f.cerrar(*w);
      procesarEventos();
      if (pregunta) {
        ASSERT_EQ(preguntas.size(), 1u);
        EXPECT_EQ(preguntas[0], _C("Los criterios tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?"));
        ASSERT_TRUE(abierto(w)) << "No keeps it";
        respuesta = true;
        f.cerrar(*w);
        procesarEventos();
        // The second attempt has to ask again; the earlier "No" is not remembered.
        EXPECT_EQ(preguntas.size(), 2u);
      } else {
        EXPECT_TRUE(preguntas.empty());
      }
      EXPECT_FALSE(abierto(w));
      EXPECT_TRUE(host->IsEnabled());
      // Checked whichever way the wizard closed, with or without a question: the edits are dropped
      // and the next wizard opens over untouched criteria.
      EXPECT_EQ(criterio("Aerotermia")->prioridad, Valor(9));
      EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(false));
    }
  }
  // The replacement refers to variables of this test, so it must not outlive them.
  externos::preguntarSiNo() = anteriorPregunta;
}

// A wizard opened from the page hands modality back to the criteria wizard when it closes.
TEST_F(Asistente, AlCerrarUnAsistenteAbiertoDesdeLaPaginaElAsistenteDeCriteriosSigueModal) {
  auto* w = abrir();
  // The inner wizard is a child of the page, as the exceptions windows are, with an empty canvas
  // for a body because only its modality matters here.
  auto* excepciones = new miWx::AsistenteBase(
      &w->pagina(), {.PanelCuerpo = [](wxWindow* p) { return new miWx::LienzoBase(p); }, .title = "excepciones"});
  excepciones->Show();
  excepciones->MakeModal(true);
  procesarEventos();
  // While the inner wizard is open, both windows behind it are blocked.
  EXPECT_FALSE(w->IsEnabled());
  EXPECT_FALSE(host->IsEnabled());
  excepciones->funcionCerrarPantalla();
  procesarEventos();
  // Closing gives back one level only: the criteria wizard works again and is modal, and the host
  // stays blocked until that wizard closes too. Releasing every window here would let a person use
  // the host behind an open wizard.
  EXPECT_TRUE(w->IsEnabled());
  EXPECT_FALSE(host->IsEnabled());
  EXPECT_TRUE(externos::esModal(w));
  w->funcionCerrarPantalla();
  procesarEventos();
  EXPECT_TRUE(host->IsEnabled());
}

}  // namespace
}  // namespace paneles
