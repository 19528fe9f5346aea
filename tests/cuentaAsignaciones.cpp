/*
 * Counts the heap use of the whole process, either by replacing the C library's allocation
 * functions or, under AddressSanitizer, through its hooks. In both builds anotar records each
 * block obtained and soltar each one released, on four shared atomic counters that the functions
 * at the end read. Callers measure a piece of work by the difference between readings before and
 * after it.
 */
#include "cuentaAsignaciones.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVEL_CUENTA_POR_SANITIZADOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVEL_CUENTA_POR_SANITIZADOR 1
#endif

namespace {

// Plain atomics, constant-initialised: the C library allocates before any constructor runs.
constinit std::atomic<long> hechas_{0}, bytes_{0}, retenidos_{0}, pico_{0};

// Requested bytes go to the running total and occupied bytes to the retained one. The occupied
// size must be measured as soltar's caller measures it, or the retained count drifts: a request of
// 10 bytes in a block of 24 adds 10 and 24, and its release takes off 24.
void anotar(std::size_t pedidos, std::size_t ocupados) {
  hechas_.fetch_add(1, std::memory_order_relaxed);
  bytes_.fetch_add(static_cast<long>(pedidos), std::memory_order_relaxed);
  // fetch_add returns the value before the addition, so the block's own size is added again to get
  // the new total.
  const long ahora = retenidos_.fetch_add(static_cast<long>(ocupados), std::memory_order_relaxed) +
                     static_cast<long>(ocupados);
  long maximo = pico_.load(std::memory_order_relaxed);
  // A failed exchange reloads maximo, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (ahora > maximo && !pico_.compare_exchange_weak(maximo, ahora, std::memory_order_relaxed)) {
  }
}

void soltar(std::size_t ocupados) { retenidos_.fetch_sub(static_cast<long>(ocupados), std::memory_order_relaxed); }

}  // namespace

#ifdef ORVEL_CUENTA_POR_SANITIZADOR

// The sanitizer's allocator serves every path (its operator new too) and calls these on each block.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*alAsignar)(const volatile void*, std::size_t),
                                              void (*alLiberar)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace {
void alAsignar(const volatile void*, std::size_t n) { anotar(n, n); }
void alLiberar(const volatile void* p) { soltar(__sanitizer_get_allocated_size(p)); }
// Kept only for the effect of its initialiser: counting starts when it runs, during static
// initialisation.
[[maybe_unused]] const int instalados = __sanitizer_install_malloc_and_free_hooks(alAsignar, alLiberar);
}  // namespace

#else

#include <malloc.h>

// The C library's own allocator, under the names it exports for replacements to call.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
void* __libc_memalign(std::size_t, std::size_t);
void* __libc_valloc(std::size_t);
void* __libc_pvalloc(std::size_t);
}

namespace {
void* anotado(void* p, std::size_t n) {
  // A failed allocation leaves the counters as they were.
  if (p) anotar(n, malloc_usable_size(p));
  return p;
}
}  // namespace

extern "C" {
void* malloc(std::size_t n) noexcept { return anotado(__libc_malloc(n), n); }
// The product is used only when the block exists, and calloc returns null if it overflows.
void* calloc(std::size_t n, std::size_t tamano) noexcept { return anotado(__libc_calloc(n, tamano), n * tamano); }
void free(void* p) noexcept {
  // The size has to be read before the block is given back.
  if (p) soltar(malloc_usable_size(p));
  __libc_free(p);
}
void* realloc(void* p, std::size_t n) noexcept {
  const std::size_t antes = p ? malloc_usable_size(p) : 0;
  void* q = __libc_realloc(p, n);
  // A null result with a nonzero size means the old block is still alive, so it stays counted.
  // Otherwise the call counts as a release and a new allocation, even if the block did not move.
  if (q || n == 0) soltar(antes);
  return anotado(q, n);
}
void* reallocarray(void* p, std::size_t n, std::size_t tamano) noexcept {
  std::size_t total = 0;
  if (__builtin_mul_overflow(n, tamano, &total)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(p, total);
}
void* memalign(std::size_t alineacion, std::size_t n) noexcept { return anotado(__libc_memalign(alineacion, n), n); }
void* aligned_alloc(std::size_t alineacion, std::size_t n) noexcept { return memalign(alineacion, n); }
int posix_memalign(void** p, std::size_t alineacion, std::size_t n) noexcept {
  // The mask clears the lowest set bit: 24 & 23 leaves 16 and is refused, 32 & 31 leaves 0 and
  // passes.
  if (alineacion % sizeof(void*) != 0 || (alineacion & (alineacion - 1)) != 0) return EINVAL;
  void* q = memalign(alineacion, n);
  if (!q) return ENOMEM;
  *p = q;
  return 0;
}
void* valloc(std::size_t n) noexcept { return anotado(__libc_valloc(n), n); }
void* pvalloc(std::size_t n) noexcept { return anotado(__libc_pvalloc(n), n); }
}

#endif

namespace pruebas::asignaciones {

long hechas() { return hechas_.load(std::memory_order_relaxed); }
long bytes() { return bytes_.load(std::memory_order_relaxed); }
long retenidos() { return retenidos_.load(std::memory_order_relaxed); }
long pico() { return pico_.load(std::memory_order_relaxed); }
// Restarts from what is held now, not from zero: with 1000 bytes held and a later high of 1500,
// the work added 500.
void reiniciarPico() { pico_.store(retenidos(), std::memory_order_relaxed); }

}  // namespace pruebas::asignaciones
