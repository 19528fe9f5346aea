#pragma once
// Every heap allocation of the test program it is linked into, counted whatever path made it: the
// forms of operator new, malloc, calloc, realloc, aligned_alloc, posix_memalign and memalign (libraries
// in C, the matrix library, the toolkit's). Under AddressSanitizer through its allocation hooks,
// otherwise by replacing the C allocation functions with ones that count and hand over to the C
// library's own (operator new reaches them through malloc). Link the object library
// `cuentaAsignaciones` into a program of its own.

#include <utility>

namespace pruebas::asignaciones {

// Allocations made so far in the process, and bytes asked for in them.
long hechas();
long bytes();
// Bytes the process holds in its allocations now (relative: what was held before counting began is
// not known).
long retenidos();
// The most held since `reiniciarPico` was last called.
long pico();
void reiniciarPico();

struct Cuenta {
  long hechas = 0, bytes = 0;
  long retenidos = 0;  // the most held at once above what was held before
};

// What `trabajo` allocates, and holds at most above what was held before it.
template <class F>
Cuenta contar(F&& trabajo) {
  const long antes = hechas(), antesBytes = bytes(), base = retenidos();
  reiniciarPico();
  std::forward<F>(trabajo)();
  return {hechas() - antes, bytes() - antesBytes, pico() - base};
}

}  // namespace pruebas::asignaciones
