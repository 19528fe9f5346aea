// A measure set's measures by kind, its savings and costs against the base project, and its economic
// indicators.

#include <gtest/gtest.h>

#include <vector>

#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "entornoConjunto.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "tesk/AnalisisEconomico/analisisFinanciero.h"
#include "tesk/funcionesFinancieras.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::ConjuntoConProyecto;

// Setting `conjunto` on the measure is all that is needed to join it: the set finds its measures
// through that link. The same pointer comes back, so a measure can be created and joined in one
// expression.
template <class M>
std::shared_ptr<M> en(const std::shared_ptr<ConjuntoMedidaMejora>& conjunto, std::shared_ptr<M> medida) {
  medida->conjunto = conjunto;
  return medida;
}

// Each mark is a pointer to one of the measure's fields, so a test names just the parts it
// insulates. Marks not listed keep the value `crear` gave them.
std::shared_ptr<MedidaMejoraAislamiento> aislamiento(const std::shared_ptr<ConjuntoMedidaMejora>& conjunto,
                                                     std::initializer_list<Valor MedidaMejoraAislamiento::*> marcas) {
  auto m = en(conjunto, MedidaMejoraAislamiento::crear());
  for (auto marca : marcas) (*m).*marca = Valor(true);
  return m;
}

// The measures are joined with their kinds mixed, so each list has to pick out its own and keep
// the order in which they were joined.
TEST_F(ConjuntoConProyecto, MedidasPorTipo) {
  // Nothing yet: empty lists, no kind, no getter.
  EXPECT_TRUE(conjunto->listado_medidasMejora_aislamiento().empty());
  EXPECT_FALSE(conjunto->tiene_medida_aislamiento());
  EXPECT_FALSE(conjunto->tiene_medidaMejora_instalaciones());
  EXPECT_EQ(conjunto->get_medidaMejora_aislamiento_fachada(), nullptr);
  en(conjunto, MedidaMejoraEdificioCompleto::crear());  // of no kind here
  EXPECT_FALSE(conjunto->tiene_medidaMejora_huecos());

  using M = MedidaMejoraAislamiento;
  // `a1` and `a2` both insulate the façade, while the roof is only in the first and the floor only
  // in the second. That tells "the first measure with this mark" apart from "the first insulation
  // measure".
  const auto a1 = aislamiento(conjunto, {&M::aislaFachada, &M::aislaCubierta});
  const auto h = en(conjunto, MedidaMejoraHueco::crear());
  const auto a2 = aislamiento(conjunto, {&M::aislaFachada, &M::aislaSuelo});
  const auto pt = en(conjunto, MedidaMejoraPT::crear());
  const auto i1 = en(conjunto, MedidaMejoraInstalaciones::crear());
  en(conjunto, MedidaMejoraInstalaciones::crear());
  // Counts as an insulation measure in the list, but no getter by part can return it.
  const auto sinMarcas = aislamiento(conjunto, {});

  EXPECT_EQ(conjunto->listado_medidasMejora_aislamiento(), (std::vector<std::shared_ptr<M>>{a1, a2, sinMarcas}));
  EXPECT_EQ(conjunto->listado_medidasMejora_Hueco(), (std::vector<std::shared_ptr<MedidaMejoraHueco>>{h}));
  EXPECT_EQ(conjunto->listado_medidasMejora_PT(), (std::vector<std::shared_ptr<MedidaMejoraPT>>{pt}));
  EXPECT_TRUE(conjunto->tiene_medidaMejora_aislamiento());
  EXPECT_TRUE(conjunto->tiene_medidaMejora_huecos());
  EXPECT_TRUE(conjunto->tiene_medidaMejora_PT());
  // Two installations measures are joined and the first one wins, as it does for the façade below.
  EXPECT_EQ(conjunto->get_medidaMejora_instalaciones(), i1);
  EXPECT_EQ(conjunto->get_medidaMejora_aislamiento_fachada(), a1);
  EXPECT_EQ(conjunto->get_medidaMejora_aislamiento_cubierta(), a1);
  EXPECT_EQ(conjunto->get_medidaMejora_aislamiento_suelo(), a2);
  // No measure marks a partition, so having insulation measures is not enough for these to be
  // true.
  EXPECT_FALSE(conjunto->tiene_medidaMejora_aislamiento_particionInterior_vertical());
  EXPECT_FALSE(conjunto->tiene_medidaMejora_aislamiento_particionInterior_horizontalSuperior());
  EXPECT_FALSE(conjunto->tiene_medidaMejora_aislamiento_particionInterior_horizontalInferior());
}

// The saving is (base - improved) / base × 100. From 120 to 80 it is 33.33 for a demand, rounded
// to two decimals, and 33.3 for primary energy, rounded to one. From 50 to 60 it is -20, since a
// worse building is not cut off at zero. A base of zero or less gives 0 instead of dividing.
TEST_F(ConjuntoConProyecto, PorcentajesDeAhorroFrenteAlCasoBase) {
  const struct {
    double (ConjuntoMedidaMejora::*porcentaje)() const;
    const char* campo;
    double base, mejorado, esperado;
  } casos[] = {
      {&ConjuntoMedidaMejora::porcAhorroDdaNetaCal, "ddaNetaCal", 120.0, 80.0, 33.33},
      {&ConjuntoMedidaMejora::porcReduccionEnPrimNoRen, "enPrimNoRen", 120.0, 80.0, 33.3},
      {&ConjuntoMedidaMejora::porcAhorroDdaBrutaRef, "ddaBrutaRef", 3.0, 1.0, 66.67},
      {&ConjuntoMedidaMejora::porcReduccionEnPrimNoRen, "enPrimNoRen", 3.0, 1.0, 66.7},
      {&ConjuntoMedidaMejora::porcAhorroDdaBrutaCal, "ddaBrutaCal", 50.0, 60.0, -20.0},
      {&ConjuntoMedidaMejora::porcReduccionEnPrimNoRenCal, "enPrimNoRenCal", 0.0, 10.0, 0.0},
      {&ConjuntoMedidaMejora::porcReduccionEnPrimNoRenRef, "enPrimNoRenRef", -5.0, 10.0, 0.0},
      {&ConjuntoMedidaMejora::porcAhorroDdaNetaRef, "ddaNetaRef", 10.0, 10.0, 0.0},
  };
  // Each case loads just the field it names on both sides, so a percentage that read another field
  // would not find its numbers.
  for (const auto& c : casos) {
    resultadosBase({{c.campo, c.base}});
    resultadosMejorados({{c.campo, c.mejorado}});
    EXPECT_DOUBLE_EQ(((*conjunto).*c.porcentaje)(), c.esperado) << c.campo << " " << c.base << " " << c.mejorado;
  }
}

// Consumption is per square metre, so each fuel adds consumption × price × 120 m². The base costs
// 100 × 0.08 + 10 × 0.2 = 10 € per m² and the improved building 30 × 0.2 = 6, which saves 4 × 120
// = 480 € a year.
TEST_F(ConjuntoConProyecto, AhorrosYCostesEnergeticos) {
  const auto precios = p->inversoUnico<PreciosEnergia>("preciosEnergia");
  precios->precioGasNatural = Valor(0.08);
  precios->precioElectricidad = Valor(0.2);
  // Only the base is loaded at first: the two throws below need the improved building still
  // unrated, so this order matters.
  resultadosBase({{"enPrimNoRen", 150.0}, {"enFinalReal_GasNatural", 100.0}, {"enFinalReal_Electricidad", 10.0}});
  // Without the improved building's rating the figures cannot be read.
  EXPECT_THROW(conjunto->ahorroEconomicoAnual(), comun::ErrorComplemento);
  EXPECT_THROW(conjunto->getListadoCombustiblesUtilizados(), comun::ErrorComplemento);

  // The negative GLP consumption neither lowers the cost nor puts GLP among the fuels used.
  resultadosMejorados({{"enPrimNoRen", 160.0}, {"enFinalReal_Electricidad", 30.0}, {"enFinalReal_GLP", -1.0}});
  EXPECT_DOUBLE_EQ(conjunto->costeEnergeticoAnual(), 30.0 * 0.2 * 120.0);
  EXPECT_DOUBLE_EQ(conjunto->costeEnergeticoRealAnual(), 30.0 * 0.2 * 120.0);
  EXPECT_DOUBLE_EQ(conjunto->ahorroEconomicoAnual(), (100.0 * 0.08 + 10.0 * 0.2 - 30.0 * 0.2) * 120.0);
  EXPECT_DOUBLE_EQ(conjunto->ahorroEconomicoRealAnual(), conjunto->ahorroEconomicoAnual());
  EXPECT_DOUBLE_EQ(conjunto->ahorroEnPrimNoRen(), -10.0);  // not rounded, negative when worse
  EXPECT_EQ(conjunto->getListadoCombustiblesUtilizados(), std::vector<std::string>{"Electricidad"});
}

// Two measures with different investment, upkeep and service life, so swapping or mixing up their
// data would change the indicators.
class Indicadores : public ConjuntoConProyecto {
protected:
  // The base `SetUp` goes first because it provides the project and the set used here. Interest
  // and price growth are entered as percentages, 3 and 2, and reach the financial functions as
  // 0.03 and 0.02.
  void SetUp() override {
    ConjuntoConProyecto::SetUp();
    precios = p->inversoUnico<PreciosEnergia>("preciosEnergia");
    precios->precioGasNatural = Valor(0.1);
    precios->tipoInteres = Valor(3.0);
    precios->incrementoPrecioEnergia = Valor(2.0);
    resultadosBase({{"enFinalReal_GasNatural", 100.0}});
    resultadosMejorados({{"enFinalReal_GasNatural", 75.0}});  // saves 25 kWh/m² × 0.1 × 120 m² = 300 €
    m1 = medida(1000.0, 10.0, 20.0);
    m2 = medida(500.0, 5.0, 15.0);
  }

  // Any kind of measure would do, since only the fields common to all of them are filled in.
  std::shared_ptr<MedidaMejora> medida(Valor inversion, Valor mantenimiento, Valor vida) {
    auto m = en(conjunto, MedidaMejoraPT::crear());
    m->inversion = inversion;
    m->costeMantenimiento = mantenimiento;
    m->vidaUtil = vida;
    return m;
  }

  std::shared_ptr<PreciosEnergia> precios;
  std::shared_ptr<MedidaMejora> m1, m2;
};

// The indicators must equal the host's functions called with the measures' data, so the expected
// figures come from those functions and not from constants.
TEST_F(Indicadores, LosDelHostConLosDatosDeLasMedidas) {
  // Asserted because the expected values below all take 300 as the annual saving.
  ASSERT_DOUBLE_EQ(conjunto->ahorroEconomicoAnual(), 300.0);
  EXPECT_TRUE(conjunto->sePuedeCalcularAnalisisEconomico());
  EXPECT_DOUBLE_EQ(conjunto->inversion(), 1500.0);
  // The net present value takes investments and service lives measure by measure, but upkeep as a
  // single sum, 10 + 5 = 15. The interest rate goes in as the return rate.
  EXPECT_DOUBLE_EQ(conjunto->van().numero(),
                   tesk::AnalisisEconomico::van({.inversionInicial = {1000.0, 500.0},
                                                 .costesMantenimientoAnual = 15.0,
                                                 .vidaUtil = {20.0, 15.0},
                                                 .ahorroEconomicoAnual = 300.0,
                                                 .tasaRetornoInversion = 0.03,
                                                 .tasaIncrementoPrecioEnergia = 0.02}));
  // The rate of return takes upkeep measure by measure, where the net present value took the sum,
  // and needs no interest rate.
  EXPECT_EQ(conjunto->tir(), tesk::tir({.arrayInversionInicial = {1000.0, 500.0},
                                        .ahorroEconomicoAnual = 300.0,
                                        .tasaIncrementoPrecioEnergia = 0.02,
                                        .arrayCostesMantenimientoAnual = {10.0, 5.0},
                                        .arrayVidaUtil = {20.0, 15.0}}));
  // A simple payback: 1500 / (300 - 15), about 5.26 years, with neither interest nor price growth.
  // That is why it survives the loss of both in the next test.
  EXPECT_DOUBLE_EQ(conjunto->payBack().numero(), 1500.0 / 285.0);
}

// The steps build on one another: data removed at one step stays removed for the rest, so their
// order cannot be changed freely. A missing datum gives an empty indicator, not an error.
TEST_F(Indicadores, SinDatosNoHayIndicador) {
  precios->tipoInteres = Valor();  // van alone needs it
  EXPECT_TRUE(conjunto->van().esNada());
  EXPECT_TRUE(conjunto->tir().esNumero());
  EXPECT_TRUE(conjunto->payBack().esNumero());
  precios->incrementoPrecioEnergia = Valor();
  EXPECT_TRUE(conjunto->tir().esNada());
  EXPECT_TRUE(conjunto->payBack().esNumero());

  // A saving that never pays back: no payback.
  resultadosMejorados({{"enFinalReal_GasNatural", 100.0}});
  // With equal consumption the saving is 0, and after 15 € of upkeep the yearly balance is -15.
  EXPECT_TRUE(conjunto->payBack().esNada());

  // The improved building unrated: none, where the saving itself throws.
  conjunto->conjuntoTesk = Valor();
  EXPECT_TRUE(conjunto->payBack().esNada());
  EXPECT_THROW(conjunto->ahorroEconomicoAnual(), comun::ErrorComplemento);

  // A measure without service life: no analysis; without investment the sum throws.
  m2->vidaUtil = Valor();
  // Service life is not part of the investment, so its sum still comes to 1500 while the analysis
  // is no longer possible.
  EXPECT_FALSE(conjunto->sePuedeCalcularAnalisisEconomico());
  EXPECT_DOUBLE_EQ(conjunto->inversion(), 1500.0);
  // A missing investment is not taken as zero: that would give a total of 500 and hide the gap.
  m1->inversion = Valor();
  try {
    conjunto->inversion();
    ADD_FAILURE() << "sum of a measure without investment";
  } catch (const comun::ErrorComplemento& e) {
    // The measure as the window names it, the field by its label.
    EXPECT_EQ(std::string(e.what()), interfazTesk::lineaRechazoCampo(*m1, "inversion", "falta el número"));
    EXPECT_EQ(::pruebas::codigoEnMensaje(e.what()), "") << e.what();
  }
}

// Positions 3 and 4, the comments, come out as "-" and the rest as stored.
TEST_F(ConjuntoConProyecto, DatosInformeEsUnaCopiaSinComentarios) {
  const auto informe = p->inversoUnico<DatosInforme>("datosInforme");
  informe->datosOriginalTesk =
      Valor::lista({Valor("A"), Valor("B"), Valor("C"), Valor("comentario"), Valor("nota"), Valor("01/02/2024")});
  Valor primera = conjunto->datosInforme();
  const Valor segunda = conjunto->datosInforme();
  EXPECT_EQ(primera, Valor::lista({Valor("A"), Valor("B"), Valor("C"), Valor("-"), Valor("-"), Valor("01/02/2024")}));
  // Changing the first copy must not show in the second, nor in the project's own data, whose
  // comment is checked afterwards.
  primera.elementosLista()[0] = Valor("cambiado");
  EXPECT_EQ(segunda[0], Valor("A"));
  EXPECT_EQ(informe->datosOriginalTesk[3], Valor("comentario"));
  // With one item there are no positions 3 and 4 to replace, and the call throws instead of
  // returning a shorter list.
  informe->datosOriginalTesk = Valor::lista({Valor("A")});
  EXPECT_THROW(conjunto->datosInforme(), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::ConjuntoConProyecto;

// The light belongs to nothing yet. The caller links it to the project for the existing building,
// or to a measure for the improved one.
std::shared_ptr<IluminacionConocida> luz(double potencia) {
  auto l = IluminacionConocida::crear({{"nombre", "Luz"}});
  l->potenciaInstalada = Valor(potencia);
  return l;
}

TEST_F(ConjuntoConProyecto, InstalacionesDelEdificioMejorado) {
  // The pointer returned by `luz` is dropped at once, yet both lights count in the 650 below, so
  // the link to the project is enough to keep them.
  luz(400.0)->proyecto = p;
  luz(250.0)->proyecto = p;
  const auto solar = ContribucionEnergetica::crear({{"nombre", "Solar"}});
  solar->proyecto = p;
  // Without an installations measure (an insulation one changes nothing): the base project's.
  en(conjunto, MedidaMejoraAislamiento::crear());
  EXPECT_EQ(conjunto->instalaciones(), p->inversos<modelosBase::Model>("instalaciones"));
  EXPECT_EQ(conjunto->contribucionesEnergeticas(), p->contribucionesEnergeticas());
  EXPECT_DOUBLE_EQ(conjunto->potenciaInstaladaIluminacion(), 650.0);

  // With one, whatever it holds, even nothing: its own; a second one is never looked at.
  const auto medida = en(conjunto, MedidaMejoraInstalaciones::crear());
  // The project still has its two lights and the solar contribution, so empty lists and a power of
  // 0 show that nothing is taken from it any more.
  EXPECT_TRUE(conjunto->instalaciones().empty());
  EXPECT_TRUE(conjunto->contribucionesEnergeticas().empty());
  EXPECT_DOUBLE_EQ(conjunto->potenciaInstaladaIluminacion(), 0.0);
  luz(120.0)->medida = medida;
  // This light hangs from a second installations measure. If both were added up the power would be
  // 1119, not 120.
  luz(999.0)->medida = en(conjunto, MedidaMejoraInstalaciones::crear());
  EXPECT_EQ(conjunto->instalaciones().size(), 1u);
  EXPECT_EQ(conjunto->instalacionesIluminacion(), medida->instalacionesIluminacion());
  EXPECT_DOUBLE_EQ(conjunto->potenciaInstaladaIluminacion(), 120.0);
  EXPECT_EQ(conjunto->instalacionesTermicas(), medida->instalacionesTermicas());
}

TEST_F(ConjuntoConProyecto, ZonaPorNombreYDatosParaJson) {
  auto zona = [&](const char* nombre) {
    auto z = modelosBase::nuevo<Zona>();
    z->nombre = Valor(nombre);
    z->proyecto = p;
    return z;
  };
  // Created from left to right, so `salon` comes before `otro` and is the one found by their
  // shared name. `sinNombre` has an empty name, which is what `getZona` looks for when called
  // without one.
  const auto salon = zona("Salón"), otro = zona("Salón"), sinNombre = zona("");
  EXPECT_EQ(conjunto->getZona(Valor("Salón")), salon);
  EXPECT_EQ(conjunto->getZona(), sinNombre);
  EXPECT_EQ(conjunto->getZona(Valor("Cocina")), nullptr);
  // A set with no project has no zones to look in and answers with a null pointer, the same as for
  // an unknown name.
  EXPECT_EQ(ConjuntoMedidaMejora::crear()->getZona(Valor("Salón")), nullptr);

  EXPECT_EQ(conjunto->getDiccParaJson_datosEnvolvente(), Valor::lista());
  EXPECT_EQ(conjunto->getDiccParaJson_datosInstalaciones(), Valor::lista());
  EXPECT_THROW(conjunto->getDiccParaJson_datosResultados(), comun::ErrorComplemento);  // not rated
  resultadosMejorados({{"enPrimNoRen", 80.5}, {"emisiones", 17.25}, {"consumo", 3.0}});
  // The notes are texts and are put straight on the host's results object, after
  // `resultadosMejorados` has created it with the figures.
  tesk::ponerAtributo(conjunto->conjuntoTesk.objetoHost().atributo("datosNuevoEdificio").objetoHost().atributo("datosResultados"),
                      "enPrimNoRen_nota", Valor("C"));
  tesk::ponerAtributo(conjunto->conjuntoTesk.objetoHost().atributo("datosNuevoEdificio").objetoHost().atributo("datosResultados"),
                      "emisiones_nota", Valor("B"));
  // `consumo` was loaded too but does not come out: the result has just the two indicators, each
  // with its note.
  const Valor d = conjunto->getDiccParaJson_datosResultados();
  EXPECT_EQ(d.repr(), "{u'emisiones': 17.25, u'emisiones_nota': u'B', u'enPrimNoRen': 80.5, u'enPrimNoRen_nota': u'C'}");
}

}  // namespace
}  // namespace interfazTesk
