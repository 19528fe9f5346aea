#pragma once
// The test cases of a program that opens windows, run inside the graphical application; an
// application that cannot start is said on stderr and fails the program. A critical message or a
// warning of the toolkit (GTK, GDK, GObject) fails the case it comes in. Listing the cases (the
// build's discovery of them, with no display) starts no application.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>

#include "tesk/aplicacionGrafica.h"

namespace pruebas {

// GLib's handler of the toolkit's domains, loaded into the process with it (no GLib headers here).
inline void vigilarQuejasDelToolkit() {
  using Manejador = void (*)(const char* dominio, int nivel, const char* mensaje, void*);
  using Poner = unsigned (*)(const char* dominio, int niveles, Manejador, void*);
  const auto poner = reinterpret_cast<Poner>(::dlsym(RTLD_DEFAULT, "g_log_set_handler"));
  if (!poner) return;
  constexpr int kRecursion = 1 << 0, kFatal = 1 << 1, kCritico = 1 << 3, kAviso = 1 << 4;
  const Manejador queja = [](const char* dominio, int nivel, const char* mensaje, void*) {
    ADD_FAILURE() << "the toolkit complains (" << dominio << (nivel & kCritico ? ", critical" : ", warning")
                  << "): " << mensaje;
  };
  for (const char* dominio : {"Gtk", "Gdk", "GLib-GObject"})
    poner(dominio, kCritico | kAviso | kFatal | kRecursion, queja, nullptr);
}

// `preparar` runs inside the application, before the cases.
inline int ejecutarConAplicacionGrafica(int argc, char** argv, const std::function<void()>& preparar = {}) {
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  try {
    tesk::AplicacionGrafica aplicacion(argc, argv);
    vigilarQuejasDelToolkit();
    if (preparar) preparar();
    return RUN_ALL_TESTS();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

}  // namespace pruebas
