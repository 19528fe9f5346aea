// The calculation frame of the estimated generators with a recording stand-in of the host function:
// keywords per class, the project values, the three-slot layout, no call for an uncovered service.

#include <gtest/gtest.h>

#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using Claves = std::vector<std::string>;

// Adds nothing to the base fixture, whose recorder these tests use: llamadas gathers the arguments
// of each host call, and respuesta is the value the next call returns.
class MarcoCalculo : public pruebas::EntornoInstalaciones {};

// The keywords sent for any generator. The order counts, since the tests compare them as a
// sequence with the keywords of the recorded call.
const Claves kFijas{"zonaHE1",        "programa",   "tipoEdificio", "tipoInstalacion",
                    "modoDefinicion", "tipoEquipo", "combustible"};

// Fixed keywords first, then those of the class, which is the order expected in the call.
Claves con(Claves propias) {
  Claves r = kFijas;
  r.insert(r.end(), propias.begin(), propias.end());
  return r;
}

TEST_F(MarcoCalculo, PalabrasClavePorClase) {
  const Argumentos comunes{{"servicioCal", true}, {"proyecto", comoValor(proyecto)}};
  const struct {
    std::function<std::shared_ptr<EquipoGeneracion>()> crear;
    Claves claves;
  } tabla[] = {
      {[&] { return CalderaEstimada::crear(comunes); },
       con({"aislanteCaldera", "rendCombCaldera", "potenciaCaldera", "cargaMediaCaldera"})},
      {[&] { return EfectoJouleEstimada::crear(comunes); }, con({"rendNominal"})},
      {[&] { return CalderaElectricaEstimada::crear(comunes); }, con({"rendNominal"})},
      {[&] { return CalderaEstimadaPorCurva::crear(comunes); },
       con({"curvaRendimiento", "rendNominalPG", "factorCargaMinimo", "factorCargaMaximo", "potNominal",
            "temperaturas"})},
      {[&] { return BombaDeCalorEstimada::crear(comunes); },
       con({"rendNominalACS", "rendNominalCal", "rendNominalRef", "variosGeneradoresCheck", "fraccionPotencia",
            "fraccionPotenciaEntrada", "tipoBdC"})},
      {[&] { return BombaDeCalorEstimadaPorCurva::crear(comunes); },
       con({"curvaRendimiento", "rendNominalPG", "factorCargaMinimo", "factorCargaMaximo", "potNominal",
            "temperaturaAmbienteInt"})},
  };
  // The calls are cleared for each class, so the single recorded call belongs to the generator
  // under test.
  for (const auto& c : tabla) {
    llamadas.clear();
    const auto g = c.crear();
    // With heating alone, BombaDeCalorEstimada expects a list with one figure, while the other
    // classes expect a bare number. The wrong shape would end in an error before the keywords are
    // looked at.
    respuesta = g->claseModelo().nombre() == "BombaDeCalorEstimada" ? Valor::lista({80.0}) : Valor(80.0);
    g->rendEstCal();
    SCOPED_TRACE(g->claseModelo().nombre());
    // ASSERT and not EXPECT, because llamadas[0] is read next and there must be a call to read.
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(clavesLlamada(), c.claves);
    const auto& a = llamadas[0];
    EXPECT_EQ(a.en("zonaHE1"), Valor("D3"));
    EXPECT_EQ(a.en("programa"), Valor("Residencial"));
    EXPECT_EQ(a.en("tipoEdificio"), Valor("Intensidad Media - 8h"));  // the use profile, not tipoEdificio
    EXPECT_EQ(a.en("tipoInstalacion"), Valor("calefaccion"));
    EXPECT_EQ(a.en("modoDefinicion"), g->modoDefinicion);
    EXPECT_EQ(a.en("tipoEquipo"), g->tipo);
    EXPECT_EQ(a.en("combustible"), g->combustible);
  }
}

TEST_F(MarcoCalculo, DatosConcretos) {
  const auto caldera = CalderaEstimada::crear(
      {{"estadoCaldera", "Bien aislada y mantenida"}, {"rendCombustion", 0.9}, {"potencia", 24.0}, {"Bcomb", 0.3}});
  // Compares the whole dictionary, so an extra key fails as well. The field Bcomb travels under
  // the keyword cargaMediaCaldera.
  EXPECT_EQ(caldera->getDatosConcretosCalculoPropiedadesTermicas(),
            (comun::Diccionario{{"aislanteCaldera", "Bien aislada y mantenida"},
                                {"rendCombCaldera", 0.9},
                                {"potenciaCaldera", 24.0},
                                {"cargaMediaCaldera", 0.3}}));

  // The three temperatures in the host array's order: minimum, maximum, outlet.
  const auto curva = CalderaEstimadaPorCurva::crear(
      {{"c1", 1.0}, {"c2", 0.5}, {"c3", 0.0}, {"c4", -0.2}, {"temperaturaSalidaAgua", 45.0}, {"rendNominal", 92.0}});
  // Only the outlet temperature is given; 50.0 and 85.0 are the values a new object already has.
  const auto datos = curva->getDatosConcretosCalculoPropiedadesTermicas();
  EXPECT_EQ(datos.en("curvaRendimiento"), Valor::lista({1.0, 0.5, 0.0, -0.2}));
  EXPECT_EQ(datos.en("temperaturas"), Valor::lista({50.0, 85.0, 45.0}));
  EXPECT_EQ(datos.en("rendNominalPG"), Valor(92.0));

  // The staging data go out only when the unit covers heating alone or cooling alone. For hot
  // water alone, or heating and cooling together, the flag is false and the neutral pair 1.0 and
  // 0.0 replaces the 0.6 and 0.3 held by the object.
  const struct {
    Argumentos servicios;
    Valor varios, fraccion, entra;
  } escalonado[] = {
      {{{"servicioACS", true}}, false, 1.0, 0.0},
      {{{"servicioCal", true}}, true, 0.6, 0.3},
      {{{"servicioRef", true}}, true, 0.6, 0.3},
      {{{"servicioCal", true}, {"servicioRef", true}}, false, 1.0, 0.0},
  };
  for (const auto& e : escalonado) {
    const auto b = BombaDeCalorEstimada::crear(e.servicios);
    b->existenVariosGeneradores = true;
    b->fraccionPotenciaAportada = 0.6;
    b->fraccionPotenciaEntra = 0.3;
    const auto d = b->getDatosConcretosCalculoPropiedadesTermicas();
    EXPECT_EQ(d.en("variosGeneradoresCheck"), e.varios);
    EXPECT_EQ(d.en("fraccionPotencia"), e.fraccion);
    EXPECT_EQ(d.en("fraccionPotenciaEntrada"), e.entra);
    EXPECT_EQ(d.en("tipoBdC"), Valor("Aire-Aire"));
    // A missing type is sent as an empty text, not as a missing value.
    b->tipoBombaDeCalor = Valor();
    EXPECT_EQ(b->getDatosConcretosCalculoPropiedadesTermicas().en("tipoBdC"), Valor(""));
  }

  // In binary floating point 0.1 + 0.2 is 0.30000000000000004. The curve array must carry "0.3",
  // so the coefficients are rounded when turned into text.
  const auto porCurva = BombaDeCalorEstimadaPorCurva::crear({{"servicioRef", true}, {"a0", 2.0}, {"a1", 0.1 + 0.2}});
  EXPECT_EQ(porCurva->getArrayCurvaRendimiento()[0], Valor("2.0"));
  EXPECT_EQ(porCurva->getArrayCurvaRendimiento()[1], Valor("0.3"));
  EXPECT_EQ(porCurva->getDatosConcretosCalculoPropiedadesTermicas().tamano(), 7u);  // with tipoBdC
  // Same object with its service switched from cooling to heating: the keywords are worked out at
  // each call, and tipoBdC goes with cooling but not with heating alone.
  porCurva->servicioRef = false;
  porCurva->servicioCal = true;
  EXPECT_FALSE(porCurva->getDatosConcretosCalculoPropiedadesTermicas().contiene(Valor("tipoBdC")));
}

TEST_F(MarcoCalculo, ClaveRepetidaSeRechazaAntesDeLlamar) {
  const auto g = CalderaEstimada::crear({{"servicioCal", true}, {"proyecto", comoValor(proyecto)}});
  // The class data repeat a fixed keyword with another value. The clash must raise an error before
  // the host is called, instead of one zone silently replacing the other.
  EXPECT_THROW(calculoPropiedadesTermicas(*g, {{"zonaHE1", "A3"}}), comun::ErrorComplemento);
  EXPECT_TRUE(llamadas.empty());
  calculoPropiedadesTermicas(*g, {});
  EXPECT_EQ(clavesLlamada(), kFijas);  // an empty hook: the seven fixed keywords only
}

TEST_F(MarcoCalculo, SinCalculoParaUnServicioNoCubierto) {
  const auto caldera =
      CalderaEstimada::crear({{"servicioACS", true}, {"servicioCal", true}, {"proyecto", comoValor(proyecto)}});
  // A service the boiler does not cover gives an empty text, and the host is not asked.
  EXPECT_EQ(caldera->rendEstRef(), Valor(""));
  EXPECT_TRUE(llamadas.empty());
  EXPECT_EQ(caldera->rendEstACS(), caldera->rendEstCal());  // one figure for both services, two calls
  EXPECT_EQ(llamadas.size(), 2u);
  caldera->servicioACS = false;
  EXPECT_EQ(caldera->rendEstACS(), Valor(""));
  EXPECT_EQ(llamadas.size(), 2u);

  // The curve heat pump answers an uncovered service with the missing value, where the boiler
  // above gives an empty text; code that reads both has to accept the two.
  const auto curva = BombaDeCalorEstimadaPorCurva::crear({{"servicioCal", true}, {"proyecto", comoValor(proyecto)}});
  EXPECT_TRUE(curva->rendEstACS().esNada());
  EXPECT_EQ(llamadas.size(), 2u);
}

TEST_F(MarcoCalculo, TresHuecosDeLaBombaDeCalorEstimada) {
  const Valor r = Valor::lista({310.0, 320.0, 330.0});
  // The result has fixed slots: hot water, heating, cooling. The host sends figures only for the
  // covered services, in that order, so [310, 320] fills the first two slots for hot water with
  // heating, but the last two for heating with cooling. Hot water alone comes as a bare number;
  // heating or cooling alone comes as a list of one.
  const struct {
    bool acs, cal, ref;
    Valor respuesta, esperadoACS, esperadoCal, esperadoRef;
  } tabla[] = {
      {true, false, false, 300.0, 300.0, Valor(), Valor()},
      {false, true, false, Valor::lista({310.0}), Valor(), 310.0, Valor()},
      {false, false, true, Valor::lista({310.0}), Valor(), Valor(), 310.0},
      {true, true, false, Valor::lista({310.0, 320.0}), 310.0, 320.0, Valor()},
      {false, true, true, Valor::lista({310.0, 320.0}), Valor(), 310.0, 320.0},
      {true, true, true, r, 310.0, 320.0, 330.0},
  };
  for (const auto& c : tabla) {
    SCOPED_TRACE(std::to_string(c.acs) + std::to_string(c.cal) + std::to_string(c.ref));
    respuesta = c.respuesta;
    const auto b = BombaDeCalorEstimada::crear(
        {{"servicioACS", c.acs}, {"servicioCal", c.cal}, {"servicioRef", c.ref}, {"proyecto", comoValor(proyecto)}});
    EXPECT_EQ(b->calculoPropiedadesTermicas(), (std::vector<Valor>{c.esperadoACS, c.esperadoCal, c.esperadoRef}));
    EXPECT_EQ(b->rendEstACS(), c.esperadoACS);
    EXPECT_EQ(b->rendEstCal(), c.esperadoCal);
    EXPECT_EQ(b->rendEstRef(), c.esperadoRef);
  }
}

// A hot-water and cooling unit without heating has no layout: a clear error, and no host call.
TEST_F(MarcoCalculo, BombaDeCalorSinDisposicion) {
  // The name is given so that the error can be checked for the unit as the user sees it, its kind
  // and its name.
  const auto b = BombaDeCalorEstimada::crear(
      {{"nombre", "BdC patio"}, {"servicioACS", true}, {"servicioRef", true}, {"proyecto", comoValor(proyecto)}});
  try {
    b->rendEstACS();
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Bomba de calor «BdC patio»"), std::string::npos) << e.what();
  }
  // Cooling fails like hot water, although the unit covers both: the combination is refused, not
  // one service.
  EXPECT_THROW(b->rendEstRef(), comun::ErrorComplemento);
  EXPECT_TRUE(llamadas.empty());
}

TEST_F(MarcoCalculo, RespuestasQueNoSirven) {
  const auto caldera =
      CalderaEstimada::crear({{"nombre", "Caldera 1"}, {"servicioCal", true}, {"proyecto", comoValor(proyecto)}});
  const auto bomba = BombaDeCalorEstimada::crear(
      {{"nombre", "BdC 1"}, {"servicioCal", true}, {"servicioRef", true}, {"proyecto", comoValor(proyecto)}});
  // A boiler needs one number, so a text, a missing value or even a list of one number is refused.
  // The heat pump covers two services and needs a list of two. In the last case the heating figure
  // asked for is a good 300.0, yet the "x" of cooling makes the whole answer fail.
  const struct {
    std::shared_ptr<EquipoGeneracion> equipo;
    Valor respuesta;
  } tabla[] = {{caldera, "abc"},
               {caldera, Valor()},
               {caldera, Valor::lista({80.0})},
               {bomba, Valor::lista({300.0})},
               {bomba, 300.0},
               {bomba, Valor::lista({300.0, "x"})}};
  for (const auto& c : tabla) {
    respuesta = c.respuesta;
    SCOPED_TRACE(c.respuesta.repr());
    try {
      c.equipo->rendEstCal();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.equipo->descripcion()), std::string::npos) << e.what();
    }
  }
}

TEST_F(MarcoCalculo, ValoresDelProyectoLeidosEnCadaLlamada) {
  const auto g = EfectoJouleEstimada::crear({{"servicioACS", true}, {"proyecto", comoValor(proyecto)}});
  g->rendEstACS();
  // Changed after the generator was created and used once. The second call must carry the new zone
  // and the emptied profile, so project values cannot be kept from the first.
  camposDe(*proyecto).HE1 = Valor("A3");
  camposDe(*proyecto).perfilDeUso = Valor("");
  g->rendEstACS();
  EXPECT_EQ(llamadas.at(0).en("zonaHE1"), Valor("D3"));
  EXPECT_EQ(llamadas.at(1).en("zonaHE1"), Valor("A3"));
  EXPECT_EQ(llamadas.at(1).en("tipoEdificio"), Valor(""));

  // A generator of an installations measure takes them from its set's base project.
  const auto conjunto = ConjuntoMedidaMejora::crear();
  enlazar(conjunto->proyecto, proyecto);
  const auto medida = MedidaMejoraInstalaciones::crear();
  medida->conjunto = conjunto;
  const auto deMedida = EfectoJouleEstimada::crear({{"servicioCal", true}, {"medida", Valor(medida)}});
  deMedida->rendEstCal();
  EXPECT_EQ(llamadas.at(2).en("zonaHE1"), Valor("A3"));

  // With neither project nor measure there is nowhere to take the zone from: it fails before the
  // host is reached, and the count stays at three.
  const auto sinDueno = EfectoJouleEstimada::crear({{"servicioCal", true}});
  EXPECT_THROW(sinDueno->rendEstCal(), comun::ErrorComplemento);
  EXPECT_EQ(llamadas.size(), 3u);
}

}  // namespace
}  // namespace interfazTesk
