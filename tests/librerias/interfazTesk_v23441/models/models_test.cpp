#include "librerias/interfazTesk_v23441/models/models.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "tesk/carpetaDatos.h"

namespace interfazTesk {
namespace {

using namespace std::chrono;

TEST(Cargar, UnaSolaVezLlenaLasLocalidadesYDeclaraLasClases) {
  cargar();
  const std::string cargadoA = ahora();
  EXPECT_EQ(LocalidadTesk::objects().count(), 8131u);
  cargar();
  EXPECT_EQ(LocalidadTesk::objects().count(), 8131u);
  EXPECT_EQ(ahora(), cargadoA);
  ASSERT_FALSE(clasesDelModulo().empty());
  EXPECT_EQ(clasesDelModulo().front(), &LocalidadTesk::clase());
  EXPECT_EQ(directorioActual(), tesk::carpetaDatos() / "librerias" / "interfazTesk_v23441");
  EXPECT_TRUE(ponCoordenadasAleatorias);
}

TEST(Ahora, TextoIsoConMicrosegundosYDesfaseDeMadrid) {
  const auto dia = [](int a, unsigned m, unsigned d) { return sys_days{year{a} / month{m} / day{d}}; };
  const struct {
    system_clock::time_point instante;
    const char* texto;
  } casos[] = {
      {dia(2024, 1, 15) + 12h + microseconds{123456}, "2024-01-15T13:00:00.123456+01:00"},  // winter
      {dia(2024, 7, 15) + 12h + milliseconds{500}, "2024-07-15T14:00:00.500000+02:00"},    // summer
      {dia(2024, 1, 15) + 12h, "2024-01-15T13:00:00+01:00"},  // no fraction when it is zero
      {dia(2024, 7, 15) + 12h + nanoseconds{999}, "2024-07-15T14:00:00+02:00"},  // below a microsecond
      {dia(2023, 12, 31) + 23h + 30min, "2024-01-01T00:30:00+01:00"},              // local date ahead
      // The spring and autumn changes of 2024: 01:00 UTC on 31 March and 27 October.
      {dia(2024, 3, 31) + 1h - microseconds{1}, "2024-03-31T01:59:59.999999+01:00"},
      {dia(2024, 3, 31) + 1h, "2024-03-31T03:00:00+02:00"},
      {dia(2024, 10, 27) + 1h - microseconds{1}, "2024-10-27T02:59:59.999999+02:00"},
      {dia(2024, 10, 27) + 1h, "2024-10-27T02:00:00+01:00"},
  };
  for (const auto& c : casos) EXPECT_EQ(textoIsoMadrid(c.instante), c.texto);

  const std::regex forma(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{6})?\+0[12]:00)");
  EXPECT_TRUE(std::regex_match(ahora(), forma)) << ahora();
}

// Numbers of the model that have no physical bound, and why: the check of every road refuses what lies
// outside a field's range, so every other number field declares both bounds.
const std::map<std::string, std::string> kSinRango = {
};

TEST(ClasesDelModulo, CadaCampoNumericoTieneUnRangoFisico) {
  cargar();
  std::set<const modelosBase::DescriptorCampo*> vistos;  // a field of a base or a mixin, once
  for (const modelosBase::Clase* c : clasesDelModulo())
    for (const modelosBase::DescriptorCampo* d : c->campos()) {
      const auto& def = d->definicion;
      if (def.tipo != modelosBase::TipoCampo::Float || !vistos.insert(d).second) continue;
      const std::string nombre = d->clase->nombre() + "." + d->nombre;
      const bool conRango = (def.minimo || def.minimoExclusivo) && def.maximo && std::isfinite(*def.maximo);
      EXPECT_NE(conRango, kSinRango.count(nombre) != 0) << nombre << (conRango ? ": tiene rango" : ": sin rango");
    }
}

}  // namespace
}  // namespace interfazTesk
