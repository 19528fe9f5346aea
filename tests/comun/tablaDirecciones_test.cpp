// Addresses to indexes: every address inserted is found with its first index, through growth.

#include "comun/tablaDirecciones.h"

#include <gtest/gtest.h>

#include <vector>

namespace comun {
namespace {

TEST(TablaDirecciones, HallaCadaDireccionConSuPrimerIndiceAlCrecer) {
  // Neighbouring addresses of one array: the layout a walk over a large value meets.
  std::vector<double> nodos(5000);
  TablaDirecciones t;
  EXPECT_EQ(t.buscar(&nodos[0]), nullptr);
  for (std::size_t i = 0; i < nodos.size(); i += 2) t.insertar(&nodos[i], i);
  t.insertar(&nodos[0], 99);  // present: keeps its index
  EXPECT_EQ(t.tamano(), nodos.size() / 2);
  for (std::size_t i = 0; i < nodos.size(); ++i) {
    const std::size_t* indice = t.buscar(&nodos[i]);
    if (i % 2) {
      EXPECT_EQ(indice, nullptr) << i;
    } else {
      ASSERT_NE(indice, nullptr) << i;
      EXPECT_EQ(*indice, i);
    }
  }
}

}  // namespace
}  // namespace comun
