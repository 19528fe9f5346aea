#pragma once
// How a piece of work grows with its size, measured as processor time in the same run: two sizes
// compared by their ratio, never against a clock bound, so a loaded machine (which stretches wall
// time, not CPU time, and both sizes alike) does not make a test fail.

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace pruebas {

// CPU seconds this process has used so far.
inline double segundosCPU() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds (user and system) of the children this process has waited for.
inline double segundosCPUHijos() {
  rusage r{};
  ::getrusage(RUSAGE_CHILDREN, &r);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return s(r.ru_utime) + s(r.ru_stime);
}

// The least CPU time of `veces` runs of `trabajo`, read with `reloj` (one of the two above); `preparar`
// runs before each, unmeasured.
template <class Preparar, class Trabajo, class Reloj>
double costeMinimo(Preparar&& preparar, Trabajo&& trabajo, Reloj&& reloj, int veces = 3) {
  double minimo = std::numeric_limits<double>::infinity();
  for (int i = 0; i < veces; ++i) {
    preparar();
    const double inicio = reloj();
    trabajo();
    minimo = std::min(minimo, reloj() - inicio);
  }
  return minimo;
}

// The most the cost of a size `factor` times larger may be against the smaller one's for the work to
// count as linear: four times the factor (room for n log n and for caches the larger size outgrows).
// Work that grows with the square of the size multiplies its cost by the factor squared: for a factor
// of eight, 64 against a limit of 32.
constexpr double limiteLineal(double factor) { return 4.0 * factor; }

}  // namespace pruebas
