// Generator changes between the base and the improved project of a whole-building set.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../instalaciones/entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;
using Claves = std::vector<Valor>;
using Fabrica = std::function<std::shared_ptr<EquipoGeneracion>(const Argumentos&)>;

// Checks what a whole-building set reports when the installations of its base project are compared
// with those of its improved project: generators removed and added per service, a boiler replaced
// by a heat pump, an improvement of the installations, and changed contributions. The fixture
// creates the improved project and links both to the set. Factories with a common signature let
// the case tables choose the class of each generator, and a helper creates it and links it to one
// project. The table-driven tests empty both projects before each case, so that no case sees the
// installations of another.
template <class T>
Fabrica de() {
  return [](const Argumentos& a) -> std::shared_ptr<EquipoGeneracion> { return T::crear(a); };
}

class CambiosDeGeneradores : public pruebas::EntornoInstalaciones {
protected:
  void SetUp() override {
    // Must run first: it prepares the base project that the set is linked to below.
    EntornoInstalaciones::SetUp();
    mejorado = nuevoProyecto();
    conjunto = ConjuntoMedidaMejoraEdificioCompleto::crear({{"nombre", Valor("C")}, {"proyecto", comoValor(proyecto)}});
    enlazar(conjunto->proyectoMejorado, mejorado);
  }

  // A generator of the project serving hot water and/or heating.
  static std::shared_ptr<EquipoGeneracion> en(const std::shared_ptr<Proyecto>& p, const Fabrica& fabrica,
                                              const char* nombre, bool acs, bool cal, double supCal = 100.0) {
    auto g = fabrica({{"nombre", nombre}});
    g->servicioACS = acs;
    g->servicioCal = cal;
    // The area is set even for a generator that does not heat, and it is part of the longer key
    // below.
    g->supCal = supCal;
    enlazar(g->proyecto, p);
    return g;
  }

  // Must have the same parts in the same order as the keys the set returns, because whole tuples
  // are compared. Class, area and efficiency are not in it, so a change in those alone goes
  // unnoticed by the lists for a single service.
  static Valor clave(const EquipoGeneracion& g) { return Valor::tupla({g.nombre, g.combustible, g.tipo}); }
  // The key for hot water and heating together adds the class name and the heating area, so a
  // boiler going from 100 to 80 square metres counts as one removed and one added.
  static Valor claveACSCal(const EquipoGeneracion& g) {
    return Valor::tupla({Valor(g.nombreClase()), g.nombre, g.supCal, g.combustible, g.tipo});
  }

  std::shared_ptr<Proyecto> mejorado;
  std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> conjunto;
};

TEST_F(CambiosDeGeneradores, CalderaSustituidaPorBombaDeCalor) {
  const auto caldera = en(proyecto, de<CalderaConocida>(), "Caldera", false, true);
  const auto bomba = en(mejorado, de<BombaDeCalorEstimadaPorCurva>(), "Bomba", false, true);
  // The first list has the keys found only in the base, the second those found only in the
  // improved project.
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS_Cal(),
            (std::pair<Claves, Claves>{{claveACSCal(*caldera)}, {claveACSCal(*bomba)}}));
  EXPECT_EQ(conjunto->get_cambios_equipos_Cal(), (std::pair<Claves, Claves>{{clave(*caldera)}, {clave(*bomba)}}));
  // Both generators only heat, so the hot water lists stay empty.
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS(), (std::pair<Claves, Claves>{}));
  EXPECT_TRUE(conjunto->hay_cambio_caldera_por_BdC());
}

TEST_F(CambiosDeGeneradores, CasosDelCambioDeCalderaPorBombaDeCalor) {
  struct Generador {
    bool delMejorado;
    Fabrica fabrica;
    const char* nombre;
    bool acs, cal;
    double supCal = 100.0;
  };
  // The answer is true when a boiler's key disappears from the base and a heat pump's key is new
  // in the improved project. An electric boiler counts as neither, and an unchanged boiler does
  // not count as replaced even if a pump is added. In the last case the area alone changes the
  // boiler's key, which is enough together with the new pump.
  const struct {
    const char* caso;
    std::vector<Generador> generadores;
    bool cambio;
  } casos[] = {
      {"caldera de ACS por bomba de ACS",
       {{false, de<CalderaEstimada>(), "Caldera", true, false}, {true, de<BombaDeCalorEstimada>(), "Bomba", true, false}},
       true},
      {"caldera por caldera eléctrica",
       {{false, de<CalderaConocida>(), "Caldera", false, true},
        {true, de<CalderaElectricaConocida>(), "Eléctrica", false, true}},
       false},
      {"bomba añadida con la caldera igual",
       {{false, de<CalderaConocida>(), "Caldera", false, true},
        {true, de<CalderaConocida>(), "Caldera", false, true},
        {true, de<BombaDeCalorConocida>(), "Bomba", false, true}},
       false},
      {"caldera eléctrica por bomba",
       {{false, de<CalderaElectricaConocida>(), "Eléctrica", false, true},
        {true, de<BombaDeCalorConocida>(), "Bomba", false, true}},
       false},
      {"caldera quitada sin bomba", {{false, de<CalderaEstimada>(), "Caldera", false, true}}, false},
      {"bomba de climatización", {{false, de<CalderaConocida>(), "Caldera", false, true}}, true},
      {"solo cambia el área cubierta de la caldera",  // supCal is in the key of this pair
       {{false, de<CalderaConocida>(), "Caldera", false, true, 100.0},
        {true, de<CalderaConocida>(), "Caldera", false, true, 80.0},
        {true, de<BombaDeCalorConocida>(), "Bomba", false, true}},
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Unlinking the generators of the previous case is enough to empty both projects for the set's
    // comparison.
    for (const auto& p : {proyecto, mejorado})
      for (const auto& i : comoModelo(*p).inversos<Instalacion>("instalaciones")) i->proyecto = nullptr;
    for (const auto& g : c.generadores) en(g.delMejorado ? mejorado : proyecto, g.fabrica, g.nombre, g.acs, g.cal, g.supCal);
    // The rows have no cooling flag, so this case lists only its boiler and the pump serving
    // heating and cooling is built here.
    if (std::string(c.caso) == "bomba de climatización") {  // heating and cooling: it serves heating
      const auto bomba = en(mejorado, de<BombaDeCalorConocida>(), "Bomba", false, true);
      bomba->servicioRef = true;
    }
    EXPECT_EQ(conjunto->hay_cambio_caldera_por_BdC(), c.cambio);
  }
}

TEST_F(CambiosDeGeneradores, PertenenciaNoRecuentoYOrden) {
  // Two equal heating generators in the base, one in the improved building, listed in another order.
  const auto a = en(proyecto, de<EquipoRendimientoConstante>(), "A", false, true);
  en(proyecto, de<EquipoRendimientoConstante>(), "A", false, true);
  const auto b = en(proyecto, de<EquipoRendimientoConstante>(), "B", true, true);
  en(mejorado, de<EquipoRendimientoConstante>(), "B", true, true);
  en(mejorado, de<EquipoRendimientoConstante>(), "A", false, true, 50.0);  // area alone is not in the key
  // The base has the heating keys A, A and B, the improved project B and A. Each key is present on
  // the other side, so nothing is reported despite three against two and the different order.
  EXPECT_EQ(conjunto->get_cambios_equipos_Cal(), (std::pair<Claves, Claves>{}));
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS(), (std::pair<Claves, Claves>{}));

  // A renamed generator: its old key removed and its new key added in every pair it passes.
  b->nombre = "B antigua";
  // B serves hot water and heating, so its new name shows up in both pairs. Here the base key "B
  // antigua" is removed and the improved project's "B" is added.
  const auto [quitadas, anadidas] = conjunto->get_cambios_equipos_ACS();
  EXPECT_EQ(quitadas, Claves{clave(*b)});
  EXPECT_EQ(anadidas.size(), 1u);
  EXPECT_EQ(conjunto->get_cambios_equipos_Cal().first, Claves{clave(*b)});
  // Without the improved project: an error naming the set.
  conjunto->proyectoMejorado = nullptr;
  EXPECT_THROW(conjunto->get_cambios_equipos_ACS(), comun::ErrorComplemento);
  EXPECT_EQ(a->nombre, Valor("A"));
}

// The generators of each service as multisets of (name, area, fuel, type, efficiency), else lighting.
TEST_F(CambiosDeGeneradores, EsMejoraInstalaciones) {
  using Preparar = std::function<void()>;
  const auto generador = [](const std::shared_ptr<Proyecto>& p, const char* nombre, bool cal, bool ref,
                            double rendimiento = 95.0, double area = 100.0) {
    // The cooling area is filled only when the generator cools, and the cooling efficiency is
    // fixed, so the cases vary just the heating efficiency and the area through the last two
    // arguments.
    auto g = EquipoRendimientoConstante::crear({{"nombre", nombre}, {"servicioCal", cal}, {"servicioRef", ref},
                                                {"supCal", area}, {"supRef", ref ? area : 0.0},
                                                {"rendCalConocido", rendimiento}, {"rendRefConocido", 250.0}});
    enlazar(g->proyecto, p);
    return g;
  };
  // Lighting is compared by its total power: 300 plus 700 equals the single 1000 and is no change,
  // while 900 against 1000 is one.
  const auto luz = [](const std::shared_ptr<Proyecto>& p, const char* nombre, double potencia) {
    enlazar(IluminacionConocida::crear({{"nombre", nombre}, {"potenciaInstalada", potencia}})->proyecto, p);
  };
  const struct {
    const char* caso;
    Preparar preparar;
    // The two answers differ because they compare differently. An efficiency going from 95 to 97
    // is an improvement, yet both pairs stay empty, since the efficiency is not in their keys.
    bool mejora, paresVacios;
  } casos[] = {
      {"sin cambios, en otro orden",
       [&] {
         // The same two generators are linked in the opposite order in each project, which must
         // not count as a change.
         generador(proyecto, "A", true, false), generador(proyecto, "B", true, false);
         generador(mejorado, "B", true, false), generador(mejorado, "A", true, false);
       },
       false, true},
      {"solo el rendimiento", [&] { generador(proyecto, "A", true, false), generador(mejorado, "A", true, false, 97.0); },
       true, true},
      {"solo el área", [&] { generador(proyecto, "A", true, false), generador(mejorado, "A", true, false, 95.0, 90.0); },
       true, true},
      {"dos iguales en la base, uno en el mejorado",
       [&] {
         // Here the count matters: two equal generators against one is an improvement, although
         // the pairs, which only look for membership, see no difference.
         generador(proyecto, "A", true, false), generador(proyecto, "A", true, false);
         generador(mejorado, "A", true, false);
       },
       true, true},
      {"refrigeración: cambia el combustible",
       [&] {
         // Neither pair covers a generator that only cools, so the change of fuel is seen by the
         // improvement check alone.
         generador(proyecto, "R", false, true)->combustible = "Gasóleo-C";
         generador(mejorado, "R", false, true)->combustible = "Electricidad";
       },
       true, true},
      {"otra iluminación de la misma potencia",
       [&] { luz(proyecto, "L", 1000.0), luz(mejorado, "L1", 300.0), luz(mejorado, "L2", 700.0); }, false, true},
      {"solo la iluminación", [&] { luz(proyecto, "L", 1000.0), luz(mejorado, "L", 900.0); }, true, true},
      {"generador renombrado", [&] { generador(proyecto, "A", true, false), generador(mejorado, "B", true, false); },
       true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Deletes what the previous case created in both projects, lighting included, so that nothing
    // adds to the totals of this one.
    for (const auto& p : {proyecto, mejorado})
      for (const auto& i : comoModelo(*p).inversos<Instalacion>("instalaciones")) i->delete_();
    c.preparar();
    EXPECT_EQ(conjunto->esMejoraInstalaciones(), c.mejora);
    // Expected to agree with the call above in every row, also in the one where only the lighting
    // changes.
    EXPECT_EQ(conjunto->esMejoraInstalacionesTermicas(), c.mejora);
    // Only one row changes the total lighting power, so it is picked out by its name instead of by
    // another column.
    const bool iluminacion = std::string(c.caso) == "solo la iluminación";
    EXPECT_EQ(conjunto->hay_cambios_instalaciones_iluminacion(), iluminacion);
    EXPECT_EQ(conjunto->esMejoraDeIluminacion(), iluminacion);
    // Combines both lists of both pairs, so a single removed or added key is enough to make it
    // false.
    const bool vacios = conjunto->get_cambios_equipos_Cal() == std::pair<Claves, Claves>{} &&
                        conjunto->get_cambios_equipos_ACS() == std::pair<Claves, Claves>{};
    EXPECT_EQ(vacios, c.paresVacios);
    // The rows contain neither boilers nor heat pumps, so no change of generators here may be
    // taken for that replacement.
    EXPECT_FALSE(conjunto->hay_cambio_caldera_por_BdC());
  }
}

TEST_F(CambiosDeGeneradores, ContribucionesEnergeticas) {
  camposDe(*mejorado).superficie = 400.0;
  const auto contribucion = [](const std::shared_ptr<Proyecto>& p, const char* nombre, double porcACS,
                               double porcCal = 0.0) {
    auto c = ContribucionEnergetica::crear({{"nombre", nombre}, {"porcACS", porcACS}, {"porcCal", porcCal}});
    enlazar(c->proyecto, p);
    return c;
  };
  const auto nombres = [](const std::vector<std::shared_ptr<Instalacion>>& lista) {
    std::vector<std::string> r;
    for (const auto& i : lista) r.push_back(i->nombre.str());
    return r;
  };
  using Nombres = std::vector<std::string>;
  // Contributions are matched one to one, so two equal ones in the base against one in the
  // improved project leave one removed. An altered contribution, 60 against 70, appears in both
  // lists under the same name.
  const struct {
    const char* caso;
    std::vector<std::tuple<bool, const char*, double, double>> contribuciones;  // improved?, name, ACS, heating
    Nombres quitadas, nuevas;
    // The first flag follows the new contributions: taking one away without adding any gives
    // false. The second also needs the new contribution to cover hot water and no heating, so 60
    // and 0 gives true but 60 and 10 gives false.
    bool cambio, solar;
  } casos[] = {
      {"iguales", {{false, "S", 60.0, 0.0}, {true, "S", 60.0, 0.0}}, {}, {}, false, false},
      {"solar térmica añadida", {{true, "S", 60.0, 0.0}}, {}, {"S"}, true, true},
      {"renovable que también calienta", {{true, "S", 60.0, 10.0}}, {}, {"S"}, true, false},
      {"quitada", {{false, "S", 60.0, 0.0}}, {"S"}, {}, false, false},
      {"alterada", {{false, "S", 60.0, 0.0}, {true, "S", 70.0, 0.0}}, {"S"}, {"S"}, true, true},
      {"dos iguales en la base, una en el mejorado",
       {{false, "S", 60.0, 0.0}, {false, "S", 60.0, 0.0}, {true, "S", 60.0, 0.0}}, {"S"}, {}, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const auto& p : {proyecto, mejorado})
      for (const auto& i : comoModelo(*p).inversos<Instalacion>("instalaciones")) i->delete_();
    for (const auto& [delMejorado, nombre, acs, cal] : c.contribuciones)
      contribucion(delMejorado ? mejorado : proyecto, nombre, acs, cal);
    // Kept to show that asking for the changes leaves the base project's list as it was.
    const auto base = comoModelo(*proyecto).inversos<Model>("instalaciones");
    const auto [quitadas, nuevas] = conjunto->get_cambios_medida_ContribucionesEnergeticas();
    EXPECT_EQ(nombres(quitadas), c.quitadas);
    EXPECT_EQ(nombres(nuevas), c.nuevas);
    for (const auto& q : quitadas) {
      // The removed contributions are returned detached from any project. Renaming them here must
      // not reach the base, which the loop below confirms by finding every name still "S".
      EXPECT_TRUE(q->esAislado());
      q->nombre = "cambiada";
    }
    // The new ones, by contrast, are still linked to the improved project.
    for (const auto& n : nuevas) EXPECT_EQ(&proyectoDe(n->proyecto), mejorado.get());
    EXPECT_EQ(comoModelo(*proyecto).inversos<Model>("instalaciones"), base);
    for (const auto& b : comoModelo(*proyecto).inversos<Instalacion>("instalaciones")) EXPECT_EQ(b->nombre, Valor("S"));
    EXPECT_EQ(conjunto->hay_cambios_instalaciones_contribucionesEnergeticas(), c.cambio);
    EXPECT_EQ(conjunto->hay_cambios_instalaciones_SolarTermicaACS(), c.solar);
  }
  conjunto->proyectoMejorado = nullptr;
  for (const auto& leer : std::vector<std::function<void()>>{
           [&] { conjunto->hay_cambios_instalaciones_SolarTermicaACS(); },
           [&] { conjunto->hay_cambios_instalaciones_iluminacion(); }, [&] { conjunto->esMejoraInstalaciones(); }}) {
    // Caught by hand because the message matters as well: it has to name the set. A call that
    // returns without throwing reaches the explicit failure.
    try {
      leer();
      ADD_FAILURE();
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("Conjunto de medidas de mejora «C"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace interfazTesk
