/*
 * Checks the option lists that the host offers and the add-on searches by text. A list is a Valor
 * holding rows of two equal texts, option and label, and the tests read the first column as the
 * option. One test fixes the wording and order of most lists, another the row shape shared by all
 * the lists used here, and the last looks up values stored in the sample project. A changed accent
 * or space in an option is therefore a failure, since the match is by exact text.
 */
#include "tesk/Calculos/listadosWeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tesk/muestra/viviendaD3.h"

namespace tesk::Calculos::listadosWeb {
namespace {

using comun::Valor;

// Reduces a list to its first column, keeping order and repeats, so that a comparison with a plain
// vector also notices a moved, added or duplicated option.
std::vector<std::string> opciones(const Valor& lista) {
  std::vector<std::string> r;
  for (const Valor& fila : lista.elementos()) r.push_back(fila[0].texto());
  return r;
}

// The option texts the add-on looks up in the host's lists, in the order it relies on where it does.
TEST(ListadosWeb, ContienenLasOpcionesQueBuscaElComplemento) {
  using V = std::vector<std::string>;
  const struct {
    const char* nombre;
    // A reference, not a copy: the list functions return objects that outlive this array.
    const Valor& lista;
    V esperadas;
  } casos[] = {
      {"listadoCombustibles", listadoCombustibles(),
       {"Gas Natural", "Gasóleo-C", "Electricidad", "GLP", "Carbón", "Biocarburante", "Biomasa/Renovable",
        "BiomasaDens"}},
      {"normativaVigente", normativaVigente(), {"Anterior", "NBE-CT-79", "C.T.E.", "CTE 2013"}},
      {"listadoMasas", listadoMasas(), {"Ligera", "Media", "Pesada"}},
      {"listaTipoEquipo", listaTipoEquipo(),
       {"Incandescentes halógenas", "Fluorescencia lineal de 26 mm", "Fluorescencia lineal de 16 mm",
        "Fluorescencia compacta", "Sodio Blanco", "Vapor de Mercurio", "Halogenuros metálicos", "Inducción", "LED"}},
      {"tablaZona1", tablaZona1(),
       {"Administrativo en general", "Salas de diagnóstico", "Pabellones de exposición o ferias",
        "Aulas y laboratorios", "Habitaciones de hospital", "Zonas comunes",
        "Almacenes, archivos, salas técnicas y cocinas", "Espacios deportivos", "Otros"}},
      {"listadoOpcionesVentiladores", listadoOpcionesVentiladores(),
       {"Ventilador de caudal constante", "Ventilador de varias velocidades"}},
      {"listadoOpcionesBombas", listadoOpcionesBombas(), {"Bomba de caudal constante", "Bomba de varias velocidades"}},
      {"listadoOpcionesTorreDeRefrigeracion", listadoOpcionesTorreDeRefrigeracion(),
       {"Torre de refrigeración: 1 velocidad", "Torre de refrigeración: velocidad variable"}},
      {"listadoOpcionesConsumoBombasOVentiladores", listadoOpcionesConsumoBombasOVentiladores(),
       {"Conocido (Ensayado/justificado)", "Estimado"}},
      {"listadoOpcionesConsumoBombasOVentiladoresCaudalVariable",
       listadoOpcionesConsumoBombasOVentiladoresCaudalVariable(),
       {"Conocido (Ensayado/justificado)", "Estimado por escalones", "Estimado por curva"}},
  };
  // Vector equality covers length and order as well as wording, so adding an option to a list
  // means updating its row above.
  for (const auto& c : casos) EXPECT_EQ(opciones(c.lista), c.esperadas) << c.nombre;

  // Fans and pumps must offer the same three services in the same order. The parentheses around
  // V{...} keep the macro from splitting its commas into separate arguments.
  for (const Valor* l : {&listadoOpcionesServicioVentiladores(), &listadoOpcionesServicioBombas()})
    EXPECT_EQ(opciones(*l), (V{"Calefacción", "Refrigeración", "ACS"}));
  // For this table only the presence of three options is required; its order and its other rows
  // are left free.
  const V representacion = opciones(tablaZona2());
  for (const char* a : {"Administrativo en general", "Zonas comunes", "Otros"})
    EXPECT_NE(std::ranges::find(representacion, a), representacion.end()) << a;
}

// This loop also takes in listadoInstalaciones and listadoOpcionesAislamientoCaldera, whose
// wording the previous test does not fix.
TEST(ListadosWeb, FilasDeOpcionYEtiquetaSinRepetidos) {
  for (const Valor* lista :
       {&listadoCombustibles(), &listadoInstalaciones(), &listadoOpcionesAislamientoCaldera(), &normativaVigente(),
        &listadoMasas(), &tablaZona1(), &tablaZona2(), &listaTipoEquipo(), &listadoOpcionesVentiladores(),
        &listadoOpcionesServicioVentiladores(), &listadoOpcionesConsumoBombasOVentiladores(),
        &listadoOpcionesConsumoBombasOVentiladoresCaudalVariable(), &listadoOpcionesBombas(),
        &listadoOpcionesServicioBombas(), &listadoOpcionesTorreDeRefrigeracion()}) {
    // An assertion that stops the test, because the rows below cannot be walked unless the value
    // is a list.
    ASSERT_TRUE(lista->esLista());
    EXPECT_GT(lista->tamano(), 0u);
    std::vector<std::string> vistas;
    for (const Valor& fila : lista->elementos()) {
      ASSERT_EQ(fila.tamano(), 2u) << fila.repr();
      EXPECT_TRUE(fila[0].esTexto()) << fila.repr();
      EXPECT_EQ(fila[0], fila[1]);
      // Compared with the rows already seen, before this one is added; the other order would make
      // each row count itself.
      EXPECT_EQ(std::ranges::count(vistas, fila[0].texto()), 0) << fila.repr();
      vistas.push_back(fila[0].texto());
    }
  }
}

// What the sample project stores is among the host's options.
TEST(ListadosWeb, LaMuestraUsaOpcionesDeLasListas) {
  // Must stay alive to the end of the test, since caldera below refers to an element inside it.
  const std::vector<Valor> r = muestra::registrosViviendaD3();
  // Compares whole Valor objects with the first column, without first converting the stored value
  // to text.
  const auto contiene = [](const Valor& lista, const Valor& v) {
    return std::ranges::any_of(lista.elementos(), [&](const Valor& fila) { return fila[0] == v; });
  };
  // Record 2 holds the general data: the code edition in position 0 and the thermal mass in
  // position 10.
  EXPECT_TRUE(contiene(normativaVigente(), r[2][0])) << r[2][0].str();
  EXPECT_TRUE(contiene(listadoMasas(), r[2][10])) << r[2][10].str();
  // First entry of the list at position 4 of record 4; its positions 3 and 4 hold the installation
  // type and the fuel.
  const Valor& caldera = r[4][4][0];
  EXPECT_TRUE(contiene(listadoInstalaciones(), caldera[3])) << caldera[3].str();
  EXPECT_TRUE(contiene(listadoCombustibles(), caldera[4])) << caldera[4].str();
}

}  // namespace
}  // namespace tesk::Calculos::listadosWeb
