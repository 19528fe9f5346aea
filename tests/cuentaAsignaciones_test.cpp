// The allocation counter sees every path a program allocates by: each form of operator new and each C
// allocation function counts once, a held block counts in what is held until it is freed, and the
// matrix library's products (which allocate through malloc) count.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cstdlib>
#include <functional>
#include <new>

#include "cuentaAsignaciones.h"

namespace {

namespace cuenta = pruebas::asignaciones;

// Where a block's address goes, so that the compiler keeps the allocation.
void* volatile sumidero = nullptr;

struct alignas(64) Alineado {
  char datos[64];
};

TEST(CuentaAsignaciones, CadaCaminoCuentaUnaVez) {
  const struct {
    const char* camino;
    std::function<void()> hacer;
  } casos[] = {
      {"new", [] { auto* p = new int(1); sumidero = p; delete p; }},
      {"new[]", [] { auto* p = new int[40]; sumidero = p; delete[] p; }},
      {"new nothrow", [] { auto* p = new (std::nothrow) int(1); sumidero = p; delete p; }},
      {"new[] nothrow", [] { auto* p = new (std::nothrow) int[40]; sumidero = p; delete[] p; }},
      {"new alineado", [] { auto* p = new Alineado; sumidero = p; delete p; }},
      {"new[] alineado", [] { auto* p = new Alineado[3]; sumidero = p; delete[] p; }},
      {"new alineado nothrow", [] { auto* p = new (std::nothrow) Alineado; sumidero = p; delete p; }},
      {"malloc", [] { void* p = std::malloc(100); sumidero = p; std::free(p); }},
      {"calloc", [] { void* p = std::calloc(10, 10); sumidero = p; std::free(p); }},
      {"realloc de nada", [] { void* p = std::realloc(nullptr, 100); sumidero = p; std::free(p); }},
      {"aligned_alloc", [] { void* p = std::aligned_alloc(64, 128); sumidero = p; std::free(p); }},
      {"posix_memalign", [] {
         void* p = nullptr;
         ASSERT_EQ(::posix_memalign(&p, 64, 100), 0);
         sumidero = p;
         std::free(p);
       }},
  };
  for (const auto& c : casos) {
    const long antes = cuenta::hechas(), retenidosAntes = cuenta::retenidos();
    c.hacer();
    EXPECT_EQ(cuenta::hechas() - antes, 1) << c.camino;
    EXPECT_EQ(cuenta::retenidos(), retenidosAntes) << c.camino << ": freed, no longer held";
  }
}

// A block counts in what is held, with at least its size, until it is freed; the most held at once
// is kept; a realloc that grows it holds the new size (both for a moment, as it copies).
TEST(CuentaAsignaciones, LoRetenidoSigueAlBloque) {
  const auto c = cuenta::contar([] {
    const long antes = cuenta::retenidos();
    void* p = std::malloc(10000);
    sumidero = p;
    EXPECT_GE(cuenta::retenidos() - antes, 10000);
    p = std::realloc(p, 50000);
    sumidero = p;
    EXPECT_GE(cuenta::retenidos() - antes, 50000);
    EXPECT_LT(cuenta::retenidos() - antes, 60000) << "the block before the realloc is no longer held";
    std::free(p);
    EXPECT_EQ(cuenta::retenidos(), antes);
  });
  EXPECT_GE(c.hechas, 2);
  EXPECT_GE(c.bytes, 60000);
  EXPECT_GE(c.retenidos, 50000);
}

// The matrix library allocates its dynamic matrices through malloc: a thousand products, each made
// into a new matrix, are a thousand allocations at least.
TEST(CuentaAsignaciones, CuentaLosProductosDeMatrices) {
  const Eigen::MatrixXd a = Eigen::MatrixXd::Random(16, 16), b = Eigen::MatrixXd::Random(16, 16);
  double traza = 0;
  const auto c = cuenta::contar([&] {
    for (int i = 0; i < 1000; ++i) {
      const Eigen::MatrixXd producto = a * b;
      traza += producto.trace();
    }
  });
  EXPECT_GE(c.hechas, 1000) << traza;
  EXPECT_GE(c.bytes, 1000L * 16 * 16 * static_cast<long>(sizeof(double)));
}

}  // namespace
