// The hourly loop allocates nothing per hour: a calculation of a shorter span makes exactly as many
// allocations as the whole year. Own program, since it replaces the global allocation functions.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "horarioPrueba.h"

namespace {
std::atomic<long> asignaciones{0};
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++asignaciones;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace interfazTesk::iso52016 {
namespace {

long asignacionesDelCalculo(int dias) {
  CalculoISO52016h m;
  m.ultimoPaso = m.numeroDiasInicializacion * 24 + dias * 24;
  pruebas::llenaHorario(m);
  const long antes = asignaciones;
  m.calcula();
  return asignaciones - antes;
}

TEST(AsignacionesHorario, NingunaDentroDelBucle) {
  asignacionesDelCalculo(2);  // first-use allocations of the process
  EXPECT_EQ(asignacionesDelCalculo(10), asignacionesDelCalculo(365));
}

}  // namespace
}  // namespace interfazTesk::iso52016
