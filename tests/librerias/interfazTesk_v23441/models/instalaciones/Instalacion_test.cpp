// Installations and generation equipment: owner chain, zone, consumptions, covered areas and
// percentages, installation kind and the coverage array.

#include <gtest/gtest.h>

#include "../declaracionModelos.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Checks how an installation finds its owner and zone, and how its services, areas and consumption
// follow from them. An installation hangs either directly from a project or from a measure, whose
// set leads to the project. That path also decides which results it reads: the project's own
// rating, or the improved building's once the set is rated. The covered area is measured against
// the zone when there is one, otherwise against the whole building. The tests lean on the
// fixture's shared project and its zone "Planta baja".
class Instalaciones : public pruebas::EntornoInstalaciones {
protected:
  // A measure of a set of the project.
  std::shared_ptr<MedidaMejoraInstalaciones> medidaDeConjunto() {
    // The set is kept in the fixture so that tests can later give it a rating. The links run
    // measure to set to project, and a break in either one leaves the installation without a
    // project.
    conjunto = ConjuntoMedidaMejora::crear();
    conjunto->proyecto = proyecto;
    auto medida = MedidaMejoraInstalaciones::crear();
    medida->conjunto = conjunto;
    return medida;
  }
  std::shared_ptr<ConjuntoMedidaMejora> conjunto;
};

// Expects an error whose message names the installation and holds `texto`.
void esperaError(const std::function<void()>& accion, const std::string& quien, const std::string& texto) {
  // Fails if nothing is thrown. An exception of another type is not caught here, so it fails the
  // calling test instead.
  try {
    accion();
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find(quien), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(texto), std::string::npos) << e.what();
  }
}

TEST_F(Instalaciones, DeclaracionesYListasInversas) {
  using modelosBase::TipoCampo;
  pruebas::comprobarCampos(
      Instalacion::clase(),
      {{.nombre = "proyecto", .tipo = TipoCampo::ForeignKey, .destino = &Proyecto::clase(), .inverso = "instalaciones"},
       {.nombre = "medida",
        .tipo = TipoCampo::ForeignKey,
        .destino = &MedidaMejoraInstalaciones::clase(),
        .inverso = "instalaciones"},
       {.nombre = "nombre", .tipo = TipoCampo::Char, .requerido = true, .etiqueta = "Nombre"},
       {.nombre = "zona", .tipo = TipoCampo::ForeignKey, .destino = &Zona::clase(), .inverso = "instalaciones"},
       {.nombre = "datosOriginalTesk", .tipo = TipoCampo::List}});
  // The order matters: it is the one in which ancestors are searched, with Model last.
  EXPECT_EQ(MedidaMejoraInstalaciones::clase().linearizacion(),
            (std::vector<const modelosBase::Clase*>{&MedidaMejoraInstalaciones::clase(), &MedidaMejora::clase(),
                                                    &InstalacionesAuxiliar::clase(), &modelosBase::Model::clase()}));

  const auto medida = medidaDeConjunto();
  // The zone is given by its name and resolved to the object, as the zone's inverse list shows
  // below.
  const auto deProyecto = CalderaConocida::crear({{"proyecto", Valor(proyecto)}, {"zona", "Planta baja"}});
  const auto deMedida = CalderaConocida::crear({{"medida", Valor(medida)}});
  // The inverse list holds direct links only: deMedida reaches this project through its measure
  // and is not in it.
  EXPECT_EQ(proyecto->inversos<Instalacion>("instalaciones"), std::vector<std::shared_ptr<Instalacion>>{deProyecto});
  EXPECT_EQ(medida->inversos<Instalacion>("instalaciones"), std::vector<std::shared_ptr<Instalacion>>{deMedida});
  EXPECT_EQ(zona->inversos<Instalacion>("instalaciones"), std::vector<std::shared_ptr<Instalacion>>{deProyecto});
  EXPECT_EQ(conjunto->inversos<MedidaMejora>("medidas").size(), 1u);
  // A set has no host object until one is assigned, which is how an unrated set is recognised.
  EXPECT_TRUE(conjunto->conjuntoTesk.esNada());
  EXPECT_EQ(medida->vidaUtil, Valor(15.0));
}

// The project groups its own generators by service, the installations measure its own.
TEST_F(Instalaciones, GruposDelProyectoYDeLaMedida) {
  const auto medida = medidaDeConjunto();
  const auto mixta =
      CalderaEstimada::crear({{"proyecto", Valor(proyecto)}, {"servicioACS", true}, {"servicioCal", true}});
  const auto soloCal = EquipoRendimientoConstante::crear({{"proyecto", Valor(proyecto)}, {"servicioCal", true}});
  const auto nueva = CalderaConocida::crear({{"medida", Valor(medida)}, {"servicioACS", true}, {"servicioCal", true}});
  const auto solar = ContribucionEnergetica::crear({{"medida", Valor(medida)}, {"porcACS", 60.0}});
  using L = consultasInstalaciones::Lista;
  EXPECT_EQ(proyecto->instalacionesMixto2(), L{mixta});
  EXPECT_EQ(proyecto->instalacionesSoloCal(), L{soloCal});
  // Grouped by service, not by creation: mixta was made first but comes after the heating-only
  // generator.
  EXPECT_EQ(proyecto->instalacionesTermicas(), (L{soloCal, mixta}));
  // The measure lists its own generator, and the project's groups above do not include it although
  // both share the project.
  EXPECT_EQ(medida->instalacionesMixto2(), L{nueva});
  EXPECT_TRUE(medida->instalacionesSoloCal().empty());
  // A contribution hangs from the same measure but is kept apart from the generators.
  EXPECT_EQ(medida->contribucionesEnergeticas(), L{solar});
  EXPECT_TRUE(proyecto->contribucionesEnergeticas().empty());
}

TEST_F(Instalaciones, ZonaPorNombre) {
  const auto conZona = CalderaConocida::crear({{"proyecto", Valor(proyecto)}, {"zona", "Planta baja"}});
  EXPECT_EQ(conZona->zona.get(), zona);
  EXPECT_EQ(conZona->nombreZona(), Valor("Planta baja"));
  // A name that matches no zone is not an error: the link stays empty and the name falls back to
  // that of the whole building.
  const auto sinZona = CalderaConocida::crear({{"proyecto", Valor(proyecto)}, {"zona", "Ático"}});
  EXPECT_FALSE(sinZona->zona);
  EXPECT_EQ(sinZona->nombreZona(), Valor("Edificio Objeto"));
}

TEST_F(Instalaciones, CadenaDePropietarios) {
  const auto medida = medidaDeConjunto();
  const auto g = EquipoRendimientoConstante::crear({{"nombre", "Caldera nueva"}, {"medida", Valor(medida)}});
  // The generator has no direct project here, so the answer comes from its measure's set.
  EXPECT_EQ(g->padre(), proyecto);
  EXPECT_EQ(g->proyectoPadre(), proyecto);
  EXPECT_EQ(g->padreSiLoTiene(), proyecto);

  // Results: the improved building's, once the set has been rated.
  esperaError([&] { g->resultados(); }, "Equipo de generación «Caldera nueva»", "no se ha calificado");
  // A host object alone does not count as a rating: without datosNuevoEdificio the error is the
  // same as with no object.
  conjunto->conjuntoTesk = tesk::nuevoObjetoHost("MedidasDeMejora.objetoGrupoMejoras", "grupoMedidasMejora");
  esperaError([&] { g->resultados(); }, "Equipo de generación «Caldera nueva»", "no se ha calificado");
  const Valor mejorado = tesk::nuevoObjetoHost("datosEdificio", "datosResultados", {{"ddaNetaCal", 10.0}});
  // The results are read through two levels, datosNuevoEdificio and then datosResultados, so both
  // must be present.
  tesk::ponerAtributo(conjunto->conjuntoTesk, "datosNuevoEdificio",
                      tesk::nuevoObjetoHost("datosEdificio", "datosEdificio", {{"datosResultados", mejorado}}));
  EXPECT_EQ(g->resultados()->numero("ddaNetaCal"), 10.0);

  const auto huerfana = EquipoRendimientoConstante::crear({{"nombre", "Suelta"}});
  // Two ways to ask for the owner: padre throws when there is none, padreSiLoTiene returns empty.
  esperaError([&] { huerfana->padre(); }, "«Suelta»", "no pertenece");
  EXPECT_FALSE(huerfana->padreSiLoTiene());
  // Now the chain breaks one step later, at a measure without a set, and the message says so.
  huerfana->medida = MedidaMejoraInstalaciones::crear();
  EXPECT_FALSE(huerfana->padreSiLoTiene());
  esperaError([&] { huerfana->resultados(); }, "«Suelta»", "conjunto");
}

TEST_F(Instalaciones, Consumos) {
  const auto g = EquipoRendimientoConstante::crear({{"nombre", "Caldera"},
                                                    {"proyecto", Valor(proyecto)},
                                                    {"zona", "Planta baja"},
                                                    {"servicioCal", true},
                                                    {"supCal", 50.0},
                                                    {"rendCalConocido", 80.0}});
  // Set to zero on purpose: as a divisor it would be an error if the uncovered hot-water service
  // read it.
  g->rendACSConocido = 0.0;
  // The net demand comes from the project's rating, so consumption cannot be asked for before it.
  esperaError([&] { g->consumoCal(); }, "«Caldera»", "calificado");
  pruebas::calificar(*proyecto, pruebas::registroResultados({{"ddaNetaACS", 30.0}, {"ddaNetaCal", 20.0}}));
  // The 50 % is the share of the zone, 50 of its 100 m². Against the building's 400 m² it would be
  // 12.5 % and the result 3.125.
  EXPECT_DOUBLE_EQ(g->consumoCal(), 12.5);  // 50 % × 20 ÷ 80 %
  EXPECT_EQ(g->consumoACS(), 0.0);          // not covered: nothing read, not even a zero efficiency
  EXPECT_EQ(g->consumoRef(), 0.0);
  // Once the service is covered its efficiency is needed, and zero and missing give the same
  // error.
  g->servicioACS = true;
  g->supACS = 100.0;
  esperaError([&] { g->consumoACS(); }, "«Caldera»", "rendimiento estacional de ACS");
  g->rendACSConocido = Valor();
  esperaError([&] { g->consumoACS(); }, "«Caldera»", "rendimiento estacional de ACS");
}

TEST_F(Instalaciones, PorcentajesCubiertos) {
  const auto g = CalderaConocida::crear(
      {{"proyecto", Valor(proyecto)}, {"zona", "Planta baja"}, {"servicioACS", true}, {"supACS", 50.0}});
  EXPECT_DOUBLE_EQ(g->porcCubiertaACS(), 50.0);
  // The same 50 m² against the building's 400 m², while the line above measures them against the
  // zone's 100 m².
  EXPECT_DOUBLE_EQ(g->porcCubiertaGlobalACS(), 12.5);
  EXPECT_DOUBLE_EQ(g->superficieTotal(), 400.0);
  // Without a zone the building becomes the reference, so both percentages agree at 12.5.
  g->zona = nullptr;
  EXPECT_DOUBLE_EQ(g->porcCubiertaACS(), 12.5);
  EXPECT_DOUBLE_EQ(g->porcCubiertaGlobalACS(), g->porcCubiertaACS());
  // A text that is not a number counts as no covered area instead of raising an error.
  g->supACS = Valor("-");
  EXPECT_EQ(g->porcCubiertaACS(), 0.0);

  // A reference area of zero is an error naming the generator.
  g->nombre = Valor("Caldera");
  // A valid area is put back so that the zero reference area is what fails.
  g->supACS = 10.0;
  proyecto->superficie = 0.0;
  esperaError([&] { g->porcCubiertaACS(); }, "«Caldera»", "superficie");
}

TEST_F(Instalaciones, SuperficiesDesdePorcentajesDelHost) {
  zona->superficie = 200.0;
  const auto g = CalderaConocida::crear({{"proyecto", Valor(proyecto)}, {"zona", "Planta baja"}});
  g->getServiciosCubiertosDesdeDatosOriginalTesk(Valor("calefaccion"));
  // An old value that the import must overwrite: its row is empty, so the area becomes zero
  // instead of staying at 7.
  g->supACS = 7.0;
  // The rows are hot water, heating and cooling, each an area and a percentage. The percentage
  // rules: "12.0" is ignored and the area is worked out from the zone's 200 m².
  g->getSuperficiesCubiertasDesdeDatosOriginalTesk(
      Valor::lista({Valor::lista({"", ""}), Valor::lista({"12.0", "33.333"}), Valor::lista({"", ""})}));
  // This is 33.33 % of 200. The unrounded 33.333 % would give 66.666, which rounds to 66.67.
  EXPECT_EQ(g->supCal, Valor(66.66));
  EXPECT_EQ(g->supACS, Valor(0.0));
  EXPECT_EQ(g->getArrayCobertura(),
            Valor::lista({Valor::lista({"", ""}), Valor::lista({"66.66", "33.33"}), Valor::lista({"", ""})}));
  // Text that is not a number raises an error here, whereas an empty percentage means zero.
  EXPECT_THROW(g->getSuperficiesCubiertasDesdeDatosOriginalTesk(
                   Valor::lista({Valor::lista({"", ""}), Valor::lista({"", "mucho"})})),
               comun::ErrorComplemento);
}

TEST_F(Instalaciones, TipoDeInstalacionYServicios) {
  const auto g = CalderaConocida::crear({{"proyecto", Valor(proyecto)}});
  // Hot water with cooling but no heating has no kind of its own, so it gives no value, just like
  // no service at all.
  const struct {
    bool acs, cal, ref;
    Valor tipo;
  } tabla[] = {{true, false, false, "ACS"},           {false, true, false, "calefaccion"},
               {false, false, true, "refrigeracion"}, {true, true, false, "mixto2"},
               {false, true, true, "climatizacion"},  {true, true, true, "mixto3"},
               {true, false, true, Valor()},          {false, false, false, Valor()}};
  for (const auto& c : tabla) {
    g->servicioACS = c.acs;
    g->servicioCal = c.cal;
    g->servicioRef = c.ref;
    EXPECT_EQ(g->tipoInstalacion(), c.tipo);
    if (c.tipo.esNada()) {
      EXPECT_EQ(g->getArrayCobertura(),
                Valor::lista({Valor::lista({"", ""}), Valor::lista({"", ""}), Valor::lista({"", ""})}));
      // With no kind there is nothing to convert back, so the round trip below is skipped.
      continue;
    }
    g->getServiciosCubiertosDesdeDatosOriginalTesk(Valor("Mixto2"));  // not a kind: nothing changes
    EXPECT_EQ(g->tipoInstalacion(), c.tipo);
    g->getServiciosCubiertosDesdeDatosOriginalTesk(Valor());
    EXPECT_EQ(g->tipoInstalacion(), c.tipo);
    // The reverse direction: the kind must set the three flags back to those it came from.
    g->getServiciosCubiertosDesdeDatosOriginalTesk(c.tipo);
    EXPECT_EQ(std::make_tuple(g->servicioACS, g->servicioCal, g->servicioRef),
              std::make_tuple(Valor(c.acs), Valor(c.cal), Valor(c.ref)));
  }
  g->servicioACS = false;
  // Called without an argument it assumes hot water, unlike the empty value above, which changes
  // nothing.
  g->getServiciosCubiertosDesdeDatosOriginalTesk();
  EXPECT_EQ(g->tipoInstalacion(), Valor("ACS"));
}

TEST_F(Instalaciones, GeneradorNuevoSinValores) {
  const auto g = CalderaConocida::crear();
  // New flags are false and new areas 0.0, not empty values, so they can be used before anything
  // is assigned.
  EXPECT_EQ(std::make_tuple(g->servicioACS, g->servicioCal, g->servicioRef),
            std::make_tuple(Valor(false), Valor(false), Valor(false)));
  EXPECT_EQ(std::make_tuple(g->supACS, g->supCal, g->supRef), std::make_tuple(Valor(0.0), Valor(0.0), Valor(0.0)));
  // The accepted choice is spelled without the accent, and the accented form is refused.
  // Correcting the spelling on one side alone would break the match.
  g->tipo = Valor("Maquina frigorífica");
  EXPECT_TRUE(g->getListaErroresDeDescriptor("tipo").empty());
  g->tipo = Valor("Máquina frigorífica");
  EXPECT_FALSE(g->getListaErroresDeDescriptor("tipo").empty());
  g->supCal = -1.0;
  EXPECT_TRUE(pruebas::conErrores(*g, "supCal"));
}

}  // namespace
}  // namespace interfazTesk
