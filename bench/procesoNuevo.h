#pragma once
// What only the first call of a process does (a load guarded to run once), timed in a child process
// made for each iteration: the child times the call and sends back its seconds and a count it gives
// (the records made). The parent must not have made that call itself; use with UseManualTime().

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>

template <class F>
void enProcesoNuevo(benchmark::State& state, const char* contador, F primeraVez) {
  std::array<double, 2> medida{};
  for (auto _ : state) {
    int tubo[2];
    if (::pipe(tubo) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      ::close(tubo[0]);
      const auto t0 = std::chrono::steady_clock::now();
      const double cuenta = primeraVez();
      const std::array<double, 2> r{std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), cuenta};
      const bool escrito = ::write(tubo[1], r.data(), sizeof r) == static_cast<ssize_t>(sizeof r);
      ::_exit(escrito ? 0 : 1);
    }
    ::close(tubo[1]);
    const bool leido = hijo > 0 && ::read(tubo[0], medida.data(), sizeof medida) == static_cast<ssize_t>(sizeof medida);
    ::close(tubo[0]);
    int estado = 0;
    if (hijo > 0) ::waitpid(hijo, &estado, 0);
    if (!leido || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
      state.SkipWithError("el proceso hijo no ha dado su medida");
      return;
    }
    state.SetIterationTime(medida[0]);
  }
  state.counters[contador] = medida[1];
}
