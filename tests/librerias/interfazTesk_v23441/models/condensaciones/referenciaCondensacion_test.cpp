// The water balance against a reference computed apart from this code (tests/data/condensaciones):
// two façades 300 m above Burgos, one that dries by September and one behind a vapour-tight skin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capasPrueba.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::capa;

// `condensado` is the month's own gain, negative when it dries, and `acumulado` the water left at
// its end. Both have one number per interface, and as many as the façade has layers.
struct MesReferencia {
  std::string mes;
  Perfil condensado, acumulado;
};

// The months go from October to September, the order of the balance, and are compared by position.
struct FachadaReferencia {
  std::string nombre;
  std::vector<Valor> capas;
  VeredictoCondensacion veredicto;
  std::vector<MesReferencia> meses;
};

// In façade A, October's 0.01265 plus November's 0.10224 leaves 0.11489, and the water peaks in
// April at 0.64089. September could dry 0.12129 with only 0.08645 left, so the total stops at zero
// while the month keeps its full negative figure. Façade B peaks in May at 11.54528 and still
// holds 7.67496 in September, so it fails.
TEST(ReferenciaCondensacion, BalanceMensualPorInterfaseYVeredicto) {
  const std::vector<FachadaReferencia> fachadas{
      {"A",
       {capa("Mortero", 0.02, 1.0, 100), capa("EPS", 0.06, 0.035, 20), capa("Ladrillo", 0.115, 0.5, 10),
        capa("Yeso", 0.015, 0.3, 6)},
       VeredictoCondensacion::Cumple,
       {{"Octubre", {0.0, 0.01265, 0.0, 0.0}, {0.0, 0.01265, 0.0, 0.0}},
        {"Noviembre", {0.0, 0.10224, 0.0, 0.0}, {0.0, 0.11489, 0.0, 0.0}},
        {"Diciembre", {0.0, 0.12956, 0.0, 0.0}, {0.0, 0.24445, 0.0, 0.0}},
        {"Enero", {0.0, 0.1347, 0.0, 0.0}, {0.0, 0.37915, 0.0, 0.0}},
        {"Febrero", {0.0, 0.12124, 0.0, 0.0}, {0.0, 0.50039, 0.0, 0.0}},
        {"Marzo", {0.0, 0.08459, 0.0, 0.0}, {0.0, 0.58498, 0.0, 0.0}},
        {"Abril", {0.0, 0.05591, 0.0, 0.0}, {0.0, 0.64089, 0.0, 0.0}},
        {"Mayo", {0.0, -0.01319, 0.0, 0.0}, {0.0, 0.6277, 0.0, 0.0}},
        {"Junio", {0.0, -0.10174, 0.0, 0.0}, {0.0, 0.52596, 0.0, 0.0}},
        {"Julio", {0.0, -0.22402, 0.0, 0.0}, {0.0, 0.30194, 0.0, 0.0}},
        {"Agosto", {0.0, -0.21549, 0.0, 0.0}, {0.0, 0.08645, 0.0, 0.0}},
        {"Septiembre", {0.0, -0.12129, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}}}},
      {"B",
       {capa("Chapa", 0.001, 50.0, 1000000), capa("Lana mineral", 0.08, 0.04, 1), capa("Yeso", 0.015, 0.3, 6)},
       VeredictoCondensacion::NoCumple,
       {{"Octubre", {0.0, 0.57918, 0.0}, {0.0, 0.57918, 0.0}},
        {"Noviembre", {0.0, 1.5918, 0.0}, {0.0, 2.17098, 0.0}},
        {"Diciembre", {0.0, 1.981, 0.0}, {0.0, 4.15198, 0.0}},
        {"Enero", {0.0, 2.06275, 0.0}, {0.0, 6.21473, 0.0}},
        {"Febrero", {0.0, 1.88233, 0.0}, {0.0, 8.09706, 0.0}},
        {"Marzo", {0.0, 1.60796, 0.0}, {0.0, 9.70502, 0.0}},
        {"Abril", {0.0, 1.28343, 0.0}, {0.0, 10.98845, 0.0}},
        {"Mayo", {0.0, 0.55683, 0.0}, {0.0, 11.54528, 0.0}},
        {"Junio", {0.0, -0.39603, 0.0}, {0.0, 11.14925, 0.0}},
        {"Julio", {0.0, -1.44176, 0.0}, {0.0, 9.70749, 0.0}},
        {"Agosto", {0.0, -1.40809, 0.0}, {0.0, 8.2994, 0.0}},
        {"Septiembre", {0.0, -0.62444, 0.0}, {0.0, 7.67496, 0.0}}}},
  };
  for (const FachadaReferencia& f : fachadas) {
    SCOPED_TRACE("Fachada " + f.nombre);
    // The calculation is used directly, without a project or an envelope element, so a difference
    // here comes from the balance itself and not from how its data is gathered.
    CerramientoCondInterst e({.nombre = f.nombre, .tipo = "Fachada", .zonaClimaticaInvierno = "E1",
                              .higrometria = "higrometria3", .localidad = Valor("Villa"),
                              .provincia = Valor("Burgos"), .desnivelSobreCapitalProvincia = Valor(300.0),
                              .listadoCapas = f.capas});
    e.calculoCumpleCondInterst();
    EXPECT_EQ(e.cumpleCondInterst, f.veredicto);
    // The sizes are asserted and not just expected, because the loops below index by month and by
    // interface and would read past the end.
    ASSERT_EQ(e.distribucionCondensaciones.size(), 12u);
    ASSERT_EQ(e.distribucionCondensadoAcumulado.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(f.meses[m].mes);
      EXPECT_EQ(e.meses[m], f.meses[m].mes);
      ASSERT_EQ(e.distribucionCondensaciones[m].size(), f.capas.size());
      for (std::size_t k = 0; k < f.capas.size(); ++k) {
        // The reference has five decimals and the tolerance is far finer, so the calculation has
        // to round to five decimals too. Accumulating unrounded months would also fail here.
        EXPECT_NEAR(e.distribucionCondensaciones[m][k], f.meses[m].condensado[k], 1e-9);
        EXPECT_NEAR(e.distribucionCondensadoAcumulado[m][k], f.meses[m].acumulado[k], 1e-9);
      }
    }
  }
}

}  // namespace
}  // namespace interfazTesk
