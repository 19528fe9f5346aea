// The reason an efficiency is out of its generator kind's bounds: in the session's language and number
// style for the add-on's windows, in Spanish with Spanish numbers for the host's own lines, whatever the
// session.

#include "comun/rendimientoGenerador.h"

#include <gtest/gtest.h>

#include <string>

#include "comun/formato.h"
#include "comun/traduccion.h"

namespace {

using namespace comun;

// A stand-in translation that marks every text it was asked for.
std::string traduccionMarcada(std::string_view texto) { return "[" + std::string(texto) + "]"; }

TEST(MotivoRendimiento, EnLaSesionOComoEscribeElHost) {
  formato::fijarOrigenEstiloMostrado([]() -> const formato::EstiloNumeros& { return formato::kNumerosIngles; });
  fijarTraductor(&traduccionMarcada);
  const struct {
    double x;
    bool enLaSesion;
    const char* comienzo;
  } casos[] = {
      {1000.5, true, "[1,000.5 % debe ser menor o igual que 120 % en [una caldera de combustión] ([condensar"},
      {5.5, true, "[5.5 % debe ser mayor que 10 % en [una caldera de combustión] ([la caldera"},
      {1000.5, false, "1.000,5 % debe ser menor o igual que 120 % en una caldera de combustión (condensar"},
      {5.5, false, "5,5 % debe ser mayor que 10 % en una caldera de combustión (la caldera"},
  };
  for (const auto& c : casos) {
    const std::string motivo = limites::motivoRendimiento(c.x, "Caldera Estándar", "Gas Natural", c.enLaSesion);
    EXPECT_TRUE(motivo.starts_with(c.comienzo)) << motivo;
    if (!c.enLaSesion) {
      EXPECT_EQ(motivo.find('['), std::string::npos) << motivo;
    }
  }
  EXPECT_EQ(limites::motivoRendimiento(90.0, "Caldera Estándar", "Gas Natural", false), "");
  fijarTraductor(nullptr);
  formato::fijarOrigenEstiloMostrado(nullptr);
}

}  // namespace
