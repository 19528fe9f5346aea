#pragma once
// The test cases of a program that opens windows, run inside the graphical application; an
// application that cannot start is said on stderr and fails the program. Listing the cases (the
// build's discovery of them, with no display) starts no application.

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>

#include "tesk/aplicacionGrafica.h"

namespace pruebas {

// `preparar` runs inside the application, before the cases.
inline int ejecutarConAplicacionGrafica(int argc, char** argv, const std::function<void()>& preparar = {}) {
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  try {
    tesk::AplicacionGrafica aplicacion(argc, argv);
    if (preparar) preparar();
    return RUN_ALL_TESTS();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

}  // namespace pruebas
