/*
 * Checks the record of a project's energy prices, with its yearly price rise and interest rate:
 * declared fields and limits, filling in defaults, listing what is missing, and the dictionary of
 * prices keyed by the host's fuel names. A missing value and 0.0 are kept apart throughout, since
 * zero counts as a price and is neither filled in nor reported. The tests share the array of field
 * names, whose order also fixes the order of the expected defaults.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::TipoCampo;

// Follows the order of declaration, without the proyecto link. The defaults test pairs it with its
// values by position, so a field added or moved here needs the same change there.
constexpr const char* campos[] = {
    "precioGasNatural",    "precioGasoleo",   "precioElectricidad", "precioGLP", "precioCarbon", "precioBiocarburante",
    "precioBiomasaNoDensificada", "precioBiomasaDensificada", "incrementoPrecioEnergia", "tipoInteres"};

TEST(PreciosEnergia, CamposEnOrdenSinValoresYConLimites) {
  cargar();
  const std::optional<Valor> no;
  constexpr auto F = TipoCampo::Float;
  pruebas::comprobarCampos(PreciosEnergia::clase(),
                           {
                               {"proyecto", TipoCampo::OneToOne, false, no, ""},
                               {"precioGasNatural", F, false, no, "Precio Gas natural €/kWh"},
                               {"precioGasoleo", F, false, no, "Precio Gasóleo €/kWh"},
                               {"precioElectricidad", F, false, no, "Precio Electricidad €/kWh"},
                               {"precioGLP", F, false, no, "Precio GLP €/kWh"},
                               {"precioCarbon", F, false, no, "Precio Carbón €/kWh"},
                               {"precioBiocarburante", F, false, no, "Precio Biocarburante €/kWh"},
                               {"precioBiomasaNoDensificada", F, false, no, "Precio Biomasa no densificada €/kWh"},
                               {"precioBiomasaDensificada", F, false, no,
                                "Precio Biomasa densificada (pelets) €/kWh"},
                               {"incrementoPrecioEnergia", F, false, no, "Incremento precio energía (tanto por uno)"},
                               {"tipoInteres", F, false, no, "Tipo de interés (tanto por uno)"},
                           }, pruebas::Alcance::Declaracion);
  EXPECT_TRUE(PreciosEnergia::clase().tieneRegistroPropio());

  const auto p = PreciosEnergia::crear();
  EXPECT_TRUE(p->esCorrecto());  // nothing is required
  for (const char* c : campos) EXPECT_TRUE(p->valor(c).esNada()) << c;
  p->precioGLP = Valor(-1.0);  // no price is below nothing
  EXPECT_FALSE(p->esCorrecto());
  // Starts as ten empty texts; comparing by repr also checks the kind of each element.
  EXPECT_EQ(p->datosOriginalTesk.repr(), Valor::lista(comun::Lista(10, Valor(""))).repr());
}

// The rise and the interest rate are percentages (5.0 is 5 %): a rate of some tens of percent, or a
// fall of prices, is a value; past a fall of all of it or a tenfold rise, none.
TEST(PreciosEnergia, LasTasasSonPorcentajes) {
  cargar();
  const auto p = PreciosEnergia::crear();
  for (const char* campo : {"incrementoPrecioEnergia", "tipoInteres"}) {
    // Both bounds belong to the range: -100.0 and 1000.0 are accepted, while half a point beyond
    // either is refused below.
    for (const double x : {-100.0, -5.0, 0.0, 1.5, 12.0, 1000.0})
      EXPECT_FALSE(modelosBase::rechazoParaCampo(*p, campo, x)) << campo << " = " << x;
    for (const double x : {-100.5, 1000.5})
      EXPECT_TRUE(modelosBase::rechazoParaCampo(*p, campo, x)) << campo << " = " << x;
  }
}

TEST(PreciosEnergia, CompletarSinArgumentosPoneLosDiezValoresPorDefecto) {
  cargar();
  const auto p = PreciosEnergia::crear();
  p->completarPreciosEnergia();
  // Paired with campos by index: position 2, precioElectricidad, expects 0.18. The last two are
  // percentages, not prices.
  const double esperados[] = {0.08, 0.09, 0.18, 0.08, 0.15, 0.09, 0.05, 0.05, 5.0, 1.5};
  for (std::size_t i = 0; i < std::size(campos); ++i) {
    // Stops at the first field left without a number, before numero() is asked of it.
    ASSERT_TRUE(p->valor(campos[i]).esFlotante()) << campos[i];
    EXPECT_EQ(p->valor(campos[i]).numero(), esperados[i]) << campos[i];
  }
}

TEST(PreciosEnergia, CompletarSoloRellenaLoQueFalta) {
  cargar();
  const auto p = PreciosEnergia::crear();
  // 0.5 is none of the defaults, so a field that was wrongly overwritten would show.
  for (const char* c : campos) p->asignar(c, Valor(0.5));
  p->precioGLP = Valor();
  p->precioCarbon = Valor(0.0);  // present: never overwritten
  p->tipoInteres = Valor();

  // Arguments replace defaults, not stored values. The 0.2 for electricity has no effect because
  // that field holds 0.5; the interest rate is missing and takes 3.0; GLP is missing and not named
  // here, so it takes the usual 0.08.
  p->completarPreciosEnergia({.precioElectricidadPorDefecto = 0.2, .tipoInteresPorDefecto = 3.0});

  EXPECT_EQ(p->precioGLP, Valor(0.08));
  EXPECT_EQ(p->tipoInteres, Valor(3.0));
  EXPECT_EQ(p->precioElectricidad, Valor(0.5));
  // The repr shows that the zero was kept, and kept as a float.
  EXPECT_EQ(p->precioCarbon.repr(), "0.0");
  EXPECT_EQ(p->precioGasNatural, Valor(0.5));
}

TEST(PreciosEnergia, FaltanLosQueNoTienenValorEnSuOrden) {
  cargar();
  const auto p = PreciosEnergia::crear();
  EXPECT_FALSE(p->estanTodosPreciosEnergia());
  EXPECT_EQ(p->listadoCombustiblesFaltaPrecio().size(), 10u);
  EXPECT_EQ(p->listadoCombustiblesFaltaPrecio().front(), "Precio Gas natural €/kWh");

  for (const char* c : campos) p->asignar(c, Valor(0.0));  // 0.0 is a price
  EXPECT_TRUE(p->estanTodosPreciosEnergia());
  EXPECT_TRUE(p->listadoCombustiblesFaltaPrecio().empty());

  // Cleared in the reverse of field order, so the list below proves that its order comes from the
  // fields and not from when they were emptied.
  p->tipoInteres = Valor();
  p->precioElectricidad = Valor();
  EXPECT_FALSE(p->estanTodosPreciosEnergia());
  EXPECT_EQ(p->listadoCombustiblesFaltaPrecio(),
            (std::vector<std::string>{"Precio Electricidad €/kWh", "Tipo de interés (tanto por uno)"}));
  p->completarPreciosEnergia();
  EXPECT_TRUE(p->estanTodosPreciosEnergia());
}

// The keys are the host's own spellings, so a changed accent or hyphen would break the lookup of a
// price.
TEST(PreciosEnergia, PreciosPorCombustibleDelHost) {
  cargar();
  const auto p = PreciosEnergia::crear();
  p->precioGasoleo = Valor(0.095);
  p->precioBiomasaNoDensificada = Valor(0.0);
  p->incrementoPrecioEnergia = Valor(2.0);
  const comun::Diccionario d = p->diccPreciosCombustibles();
  std::vector<std::string> claves;
  // Collected in iteration order, so the comparison fixes the order as well as the names.
  for (const auto& [clave, valor] : d) claves.push_back(clave.str());
  // Eight keys for ten fields: the price rise and the interest rate are not fuels, and the 2.0 set
  // above does not appear.
  EXPECT_EQ(claves, (std::vector<std::string>{"Gas Natural", "Gasóleo-C", "Electricidad", "GLP", "Carbón",
                                               "Biocarburante", "Biomasa/Renovable", "BiomasaDens"}));
  EXPECT_EQ(d.en(Valor("Gasóleo-C")), Valor(0.095));
  EXPECT_EQ(d.en(Valor("Biomasa/Renovable")).repr(), "0.0");
  EXPECT_TRUE(d.en(Valor("Gas Natural")).esNada());  // a missing price stays missing
}

}  // namespace
}  // namespace interfazTesk
