// The hourly loop allocates nothing per hour: a calculation of a shorter span makes exactly as many
// allocations as the whole year. Every allocation path counts, the matrix library's too (a program of
// its own).

#include <gtest/gtest.h>

#include "cuentaAsignaciones.h"
#include "horarioPrueba.h"

namespace interfazTesk::iso52016 {
namespace {

long asignacionesDelCalculo(int dias) {
  CalculoISO52016h m;
  m.ultimoPaso = m.numeroDiasInicializacion * 24 + dias * 24;
  pruebas::llenaHorario(m);
  const long antes = ::pruebas::asignaciones::hechas();
  m.calcula();
  return ::pruebas::asignaciones::hechas() - antes;
}

TEST(AsignacionesHorario, NingunaDentroDelBucle) {
  asignacionesDelCalculo(2);  // first-use allocations of the process
  EXPECT_EQ(asignacionesDelCalculo(10), asignacionesDelCalculo(365));
}

}  // namespace
}  // namespace interfazTesk::iso52016
