#pragma once
// The test cases of a program that opens windows, run inside the graphical application; an
// application that cannot start is said on stderr and fails the program.

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>

#include "tesk/aplicacionGrafica.h"

namespace pruebas {

inline int ejecutarConAplicacionGrafica(int argc, char** argv) {
  try {
    tesk::AplicacionGrafica aplicacion(argc, argv);
    return RUN_ALL_TESTS();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

}  // namespace pruebas
