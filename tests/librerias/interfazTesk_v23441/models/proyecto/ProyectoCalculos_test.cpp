// What the project reads of its host rating: validity, running costs, fuels used, hourly climate.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::ProyectoCompleto;

// A complete project already imported and rated, for the tests that read results. Tests on the
// plain ProyectoCompleto fixture see the state before rating.
class Calificado : public pruebas::ProyectoCompleto {
protected:
  void SetUp() override {
    // Has to come first: the lines after it already use p and its tesk. The import must likewise
    // precede the rating, which works on the imported building.
    ProyectoCompleto::SetUp();
    p->tesk->importarDeArchivo(tesk::pruebas::rutaMuestra());  // the gas-heated house in D3
    p->calculoCalificacion();
    // The project's own record, not a copy: a price set through it is seen by the next cost
    // calculation.
    precios = p->inversoUnico<PreciosEnergia>("preciosEnergia");
  }
  std::shared_ptr<PreciosEnergia> precios;
};

// Every reader throws before the rating, so a caller cannot take an unrated project for one with
// empty results.
TEST_F(ProyectoCompleto, SinCalificarNoHayNadaQueLeer) {
  EXPECT_THROW(p->datosEdificio(), comun::ErrorComplemento);
  EXPECT_THROW(p->casoValido(), comun::ErrorComplemento);
  EXPECT_THROW(p->costeEnergeticoAnual(), comun::ErrorComplemento);
  EXPECT_THROW(p->getListadoCombustiblesUtilizados(), comun::ErrorComplemento);
  EXPECT_THROW(p->getValoresClimaHorarios(), comun::ErrorComplemento);
}

TEST_F(Calificado, CasoValidoYAvisoDelHost) {
  EXPECT_TRUE(p->casoValido());
  EXPECT_TRUE(p->casoValidoAFaltaInstalaciones());
  EXPECT_EQ(p->normativaVigente(), Valor("Anterior"));
  EXPECT_TRUE(p->resultadosEdifRef() == p->datosEdificio()->datosResultadosEdifRef);

  // An invalid case passes only when the host's notice is about the installations. The third row
  // is invalid with no notice, so nothing excuses it and the answer is false.
  const struct {
    bool valido;
    const char* aviso;
    bool aFaltaInstalaciones;
  } casos[] = {{true, "", true}, {false, "Faltan las instalaciones", true}, {false, "", false}};
  for (const auto& c : casos) {
    // Changes the host data in place; the project reads it again at each call, so no new rating is
    // needed.
    p->datosEdificio()->casoValido = Valor(c.valido);
    p->datosEdificio()->mensajeAviso = Valor(c.aviso);
    EXPECT_EQ(p->casoValidoAFaltaInstalaciones(), c.aFaltaInstalaciones) << c.aviso;
    EXPECT_EQ(p->mensajeAvisoDatosEdificio(), Valor(c.aviso));
  }
}

TEST_F(Calificado, CosteEnergeticoConLosPreciosDelProyecto) {
  // Only natural gas and electricity are used.
  EXPECT_EQ(p->getListadoCombustiblesUtilizados(), (std::vector<std::string>{"Gas Natural", "Electricidad"}));
  // A fuel consumed without a price is reported, not taken as free.
  try {
    (void)p->costeEnergeticoAnual();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_STREQ(e.what(), "Falta el precio de Gas Natural");
  }
  precios->precioGasNatural = Valor(0.08);
  precios->precioElectricidad = Valor(0.2);
  const auto r = p->resultados();
  // Each fuel's final consumption times its price, added up, and the sum then multiplied by 120.0.
  const double esperado =
      (r->numero("enFinalReal_GasNatural") * 0.08 + r->numero("enFinalReal_Electricidad") * 0.2) * 120.0;
  // Guards the comparisons below: with no consumption both sides would be zero and would agree
  // whatever the prices.
  EXPECT_GT(esperado, 0.0);
  EXPECT_DOUBLE_EQ(p->costeEnergeticoAnual(), esperado);
  EXPECT_DOUBLE_EQ(p->costeEnergeticoRealAnual(), esperado);
  precios->precioGasNatural = Valor(0.16);  // prices are read at each call
  EXPECT_GT(p->costeEnergeticoAnual(), esperado);
}

TEST_F(Calificado, ClimaHorarioSoloDeUnaZonaConocida) {
  const std::string zona = p->datosEdificio()->datosIniciales.zonaHE1PeninsularOExtrapeninsular.str();
  ASSERT_EQ(zona, "D3_peninsular");
  // The library ships no hourly climate files in this folder: a clear error naming the file.
  ASSERT_FALSE(std::filesystem::exists(directorioActual() / "ISO52016" / "climas" / "D3_peninsular.json"));
  try {
    (void)p->getValoresClimaHorarios();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("D3_peninsular.json"), std::string::npos) << e.what();
  }
  // The zone becomes part of a file name, so separators, dots, spaces and an empty text are
  // refused.
  for (const char* malo : {"../D3", "D3/../../x", "", "D 3", "D3.json"}) {
    p->datosEdificio()->datosIniciales.zonaHE1PeninsularOExtrapeninsular = Valor(malo);
    try {
      (void)p->getValoresClimaHorarios();
      ADD_FAILURE() << malo;
    } catch (const comun::ErrorComplemento& e) {
      // The wording matters: a missing file also throws ErrorComplemento, as seen above, and would
      // not show that the zone itself was refused.
      EXPECT_NE(std::string(e.what()).find("Zona climática no válida"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace interfazTesk
