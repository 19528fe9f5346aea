/*
 * Pins the fuel catalogue: its eight codes in iteration order, and three of the names they map to.
 */
#include "librerias/interfazTesk_v23441/catalogoCombustibles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace interfazTesk {
namespace {

using comun::Valor;

TEST(CatalogoCombustibles, OchoCombustiblesEnElOrdenDelProgramaConSusNombres) {
  const auto& d = diccCombustibles();
  std::vector<std::string> codigos;
  for (const auto& [codigo, nombre] : d) codigos.push_back(codigo.texto());
  EXPECT_EQ(codigos, (std::vector<std::string>{"Gas Natural", "Gasóleo-C", "Electricidad", "GLP", "Carbón",
                                                "Biocarburante", "Biomasa/Renovable", "BiomasaDens"}));
  // The two biomass codes have a name that differs from the code, while Gasóleo-C maps to itself.
  EXPECT_EQ(d.en(Valor("Biomasa/Renovable")), Valor("Biomasa no densificada"));
  EXPECT_EQ(d.en(Valor("BiomasaDens")), Valor("Biomasa densificada (pelets)"));
  EXPECT_EQ(d.en(Valor("Gasóleo-C")), Valor("Gasóleo-C"));
}

}  // namespace
}  // namespace interfazTesk
