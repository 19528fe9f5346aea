// What an installations measure changes against the base building of its set: change pairs by host
// array, and the flags read from them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entornoMedida.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;
using Nombres = std::vector<std::string>;

// Reduces one side of a change pair to its names, keeping list order and repeats, so it can be
// compared with a plain list of strings.
std::vector<std::string> nombres(const std::vector<std::shared_ptr<Instalacion>>& lista) {
  std::vector<std::string> r;
  for (const auto& i : lista) r.push_back(i->nombre.str());
  return r;
}

// Fixture that fills the two sides a measure compares: installations of the base project and
// installations of the measure. Each helper takes enBase to pick the side, so the same call made
// once per side gives two installations that count as equal, and changing the name or a figure in
// one of them gives a difference.
class CambiosMedida : public pruebas::EntornoMedida {
protected:
  // Gives the installation to the base project (enBase) or to the measure.
  template <class T>
  std::shared_ptr<T> de(bool enBase, std::shared_ptr<T> i) {
    // An installation is tied to the project or to the measure, not to both, because the
    // comparison rests on telling the two lists apart.
    if (enBase) enlazar(i->proyecto, proyecto);
    else i->medida = medida;
    // Both sides get the same zone, so the zone is not what makes two installations differ.
    i->zona = zona;
    return i;
  }

  // The defaults give 50 % of hot water and no heating, so contributions created with a name alone
  // differ in nothing but that name.
  std::shared_ptr<ContribucionEnergetica> contribucion(bool enBase, const char* nombre, double porcACS = 50.0,
                                                       double porcCal = 0.0) {
    return de(enBase, ContribucionEnergetica::crear({{"nombre", nombre}, {"porcACS", porcACS}, {"porcCal", porcCal}}));
  }

  // A generator of known efficiency (90 % hot water, 95 % heating, 300 % cooling) serving the flags.
  template <class T>
  std::shared_ptr<T> generador(bool enBase, const char* nombre, bool acs, bool cal, bool ref = false) {
    // The area follows the flag, 50 when the service is on and 0 when it is off, so switching a
    // service alters two values at once. The three efficiencies are passed whatever the flags are.
    return de(enBase, T::crear({{"nombre", nombre}, {"servicioACS", acs}, {"servicioCal", cal}, {"servicioRef", ref},
                                {"supACS", acs ? 50.0 : 0.0}, {"supCal", cal ? 50.0 : 0.0}, {"supRef", ref ? 50.0 : 0.0},
                                {"rendACSConocido", 90.0}, {"rendCalConocido", 95.0}, {"rendRefConocido", 300.0}}));
  }

  std::shared_ptr<BombaConocida> bomba(bool enBase, const char* nombre, double consumo = 100.0) {
    // Type and service are fixed; only name and consumption can differ. A base pump of 100 and a
    // measure pump of 150 with the same name are therefore one altered pump.
    return de(enBase, BombaConocida::crear({{"nombre", nombre}, {"tipo", "Bomba de caudal constante"},
                                            {"servicio", "Calefacción"}, {"consumo", consumo}}));
  }
  std::shared_ptr<VentiladorConocido> ventilador(bool enBase, const char* nombre, double consumo = 10.0) {
    return de(enBase, VentiladorConocido::crear({{"nombre", nombre}, {"tipo", "Ventilador de caudal constante"},
                                                 {"servicio", "Calefacción"}, {"consumo", consumo}}));
  }
  std::shared_ptr<TorreRefrigeracionConocida> torre(bool enBase, const char* nombre) {
    return de(enBase, TorreRefrigeracionConocida::crear(
                          {{"nombre", nombre}, {"tipo", "Torre de refrigeración: 1 velocidad"}, {"consumo", 20.0}}));
  }
};

// One to one, in order, the first equal base installation winning.
TEST_F(CambiosMedida, EmparejamientoPorArrayDelHost) {
  // Removed installations are expected by name, new ones by position, since names could not tell
  // two equal ones apart. In the last row the measure's first A takes the project's only A, so the
  // second, at position 1, is left over as new. A rename shows on both sides: B finds no partner
  // and is removed, and B2, at position 1, is new.
  const struct {
    const char* caso;
    Nombres base, medida, quitadas;
    std::vector<std::size_t> nuevas;  // positions in the measure's list
  } casos[] = {
      {"iguales una a una", {"A", "B"}, {"A", "B"}, {}, {}},
      {"en otro orden", {"A", "B"}, {"B", "A"}, {}, {}},
      {"la medida no tiene", {"A", "B"}, {}, {"A", "B"}, {}},
      {"el proyecto no tiene", {}, {"A", "B"}, {}, {0, 1}},
      {"renombrada", {"A", "B"}, {"A", "B2"}, {"B"}, {1}},
      {"dos iguales en el proyecto, una en la medida", {"A", "A"}, {"A"}, {"A"}, {}},
      {"una en el proyecto, dos iguales en la medida", {"A"}, {"A", "A"}, {}, {1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The rows share one fixture, so both sides are emptied first; an installation left from the
    // previous row would enter this row's pairing.
    for (const auto& i : comoModelo(*proyecto).inversos<Instalacion>("instalaciones")) i->delete_();
    for (const auto& i : medida->inversos<Instalacion>("instalaciones")) i->delete_();
    for (const auto& n : c.base) contribucion(true, n.c_str());
    std::vector<std::shared_ptr<ContribucionEnergetica>> propias;
    for (const auto& n : c.medida) propias.push_back(contribucion(false, n.c_str()));
    // This list and the count below are taken before the comparison and checked after it: reading
    // the changes must leave the project's installations, their order and the number of registered
    // contributions as they were.
    const auto enProyecto = comoModelo(*proyecto).inversos<Model>("instalaciones");
    const auto registradas = ContribucionEnergetica::objects().count();

    const auto [quitadas, nuevas] = medida->get_cambios_medida_ContribucionesEnergeticas();

    // The removed side holds copies, which can be matched by name but not by pointer.
    EXPECT_EQ(nombres(quitadas), c.quitadas);
    std::vector<std::shared_ptr<Instalacion>> esperadas;
    for (const auto i : c.nuevas) esperadas.push_back(propias[i]);
    EXPECT_EQ(nuevas, esperadas);  // the measure's own objects
    // Each copy must report itself isolated; the next two checks confirm that it joined neither
    // the project's list nor the register of contributions.
    for (const auto& q : quitadas) EXPECT_TRUE(q->esAislado());
    EXPECT_EQ(comoModelo(*proyecto).inversos<Model>("instalaciones"), enProyecto);
    EXPECT_EQ(ContribucionEnergetica::objects().count(), registradas);
    EXPECT_FALSE(medida->hay_cambios_instalaciones_bombas());  // other groups see nothing
  }
}

// An installation altered under the same name appears on both sides of the pair. Solar, with 50 in
// the base and 60 in the measure, gives one removed and one new entry rather than a single
// modified one.
TEST_F(CambiosMedida, LasQuitadasSonCopiasYLasNuevasLasDeLaMedida) {
  const auto base = contribucion(true, "Solar");
  const auto propia = contribucion(false, "Solar", 60.0);
  const auto [quitadas, nuevas] = medida->get_cambios_medida_ContribucionesEnergeticas();
  ASSERT_EQ(quitadas.size(), 1u);
  ASSERT_EQ(nuevas.size(), 1u);
  // The removed entry has to be a different object that still exports the same data as the base
  // installation.
  EXPECT_NE(quitadas[0], base);
  EXPECT_EQ(quitadas[0]->exportarAAplicacionTesk(), base->exportarAAplicacionTesk());
  EXPECT_EQ(nuevas[0], propia);
  // Writes to the copy must not reach the project, which the checks below read back. The cast is
  // needed because the pair holds Instalacion pointers, while porcACS is a field of the
  // contribution.
  std::static_pointer_cast<ContribucionEnergetica>(quitadas[0])->porcACS = 10.0;
  quitadas[0]->nombre = "Otra";
  EXPECT_EQ(base->porcACS, Valor(50.0));
  EXPECT_EQ(base->nombre, Valor("Solar"));
  EXPECT_EQ(comoModelo(*proyecto).inversos<Model>("instalaciones"), (std::vector<std::shared_ptr<Model>>{base}));
}

// The measure's own copies of the base building, a tank included, change nothing.
TEST_F(CambiosMedida, CopiasDelEdificioBaseSinCambios) {
  const auto mixto3 = generador<EquipoRendimientoConstante>(true, "Mixto", true, true, true);
  const auto deposito = DepositoAcumulacionConocido::crear();
  deposito->temperaturaBaja = 45.0;
  deposito->temperaturaAlta = 60.0;
  deposito->uAConocida = 2.5;
  deposito->equipoGeneracion = mixto3;
  // Guards the premise of the test: the tank must already show in the generator's export,
  // otherwise the copies could match without the tank being compared at all.
  ASSERT_EQ(mixto3->exportarAAplicacionTesk()[8][0], Valor(true));
  generador<EquipoRendimientoConstante>(true, "Frio", false, false, true);
  contribucion(true, "Solar");
  bomba(true, "Bomba");
  ventilador(true, "Ventilador");
  torre(true, "Torre");
  // Has to come after all the base installations are created, because it gives the measure its own
  // copies of them; one added later would exist only in the base and show up as removed.
  medida->cargarInstalacionesOriginales();
  // Counted once the measure has its copies, so its own tank is already included and an increase
  // could come only from the comparisons.
  const auto depositos = DepositoAcumulacion::objects().count();

  // Each getter is wrapped in a function so that it runs inside the loop, under the trace that
  // names its group, and not while the list is being built.
  for (const auto& [caso, par] : std::vector<std::pair<const char*, std::function<ParCambios()>>>{
           {"ACS, calefacción, mixtos", [&] { return medida->get_cambios_medida_SoloACS_SoloCal_Mixto2(); }},
           {"refrigeración", [&] { return medida->get_cambios_medida_SoloRef(); }},
           {"climatización", [&] { return medida->get_cambios_medida_Clima(); }},
           {"mixto3", [&] { return medida->get_cambios_medida_Mixto3(); }},
           {"ventiladores", [&] { return medida->get_cambios_medida_ventiladores(); }},
           {"bombas", [&] { return medida->get_cambios_medida_bombas(); }},
           {"torres", [&] { return medida->get_cambios_medida_torresRefrigeracion(); }},
           {"contribuciones", [&] { return medida->get_cambios_medida_ContribucionesEnergeticas(); }},
       }) {
    SCOPED_TRACE(caso);
    const auto [quitadas, nuevas] = par();
    EXPECT_TRUE(quitadas.empty()) << nombres(quitadas).size();
    EXPECT_TRUE(nuevas.empty()) << nombres(nuevas).size();
  }
  EXPECT_FALSE(medida->hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario());
  EXPECT_FALSE(medida->hay_cambios_instalaciones_contribucionesEnergeticas());
  EXPECT_FALSE(medida->hay_cambio_caldera_por_BdC());
  EXPECT_EQ(DepositoAcumulacion::objects().count(), depositos);  // the compared copies left no tank behind
  // Comparing must not move the tank either: the base generator still has to find its own one, not
  // a copy.
  EXPECT_EQ(mixto3->depositoAcumulacion(), deposito);

  // The measure's copy losing its tank writes [false] and is an altered generator.
  const auto copia = std::static_pointer_cast<EquipoGeneracion>(medida->instalacionesMixto3().at(0));
  // Deleting only the tank leaves name, services and efficiencies equal, so the mismatch that
  // follows comes from the tank alone.
  copia->depositoAcumulacion()->delete_();
  const auto [quitadas, nuevas] = medida->get_cambios_medida_Mixto3();
  ASSERT_EQ(nombres(quitadas), Nombres{"Mixto"});
  EXPECT_EQ(quitadas[0]->exportarAAplicacionTesk(), mixto3->exportarAAplicacionTesk());  // its tank lives with it
  EXPECT_EQ(nuevas, (std::vector<std::shared_ptr<Instalacion>>{copia}));
  // The flag for hot water and heating also rises when the altered generator serves all three
  // services, so it covers more than its name says. The reverse does not hold: GruposDeGeneradores
  // alters a generator of hot water and heating and expects the mixto3 flag to stay down.
  EXPECT_TRUE(medida->hay_cambios_instalaciones_soloACS_soloCal_mixto2());
  EXPECT_TRUE(medida->hay_cambios_instalaciones_mixto3());
}

TEST_F(CambiosMedida, GruposDeGeneradores) {
  // Heating only becoming hot water and heating stays within the first pair.
  generador<EquipoRendimientoConstante>(true, "G", false, true);
  generador<EquipoRendimientoConstante>(false, "G", true, true);
  const auto [quitadas, nuevas] = medida->get_cambios_medida_SoloACS_SoloCal_Mixto2();
  EXPECT_EQ(nombres(quitadas), Nombres{"G"});
  EXPECT_EQ(nombres(nuevas), Nombres{"G"});
  // Both sides carry the name G, so the service is what shows that the new entry is the measure's
  // generator; the base one has hot water off.
  EXPECT_EQ(std::static_pointer_cast<EquipoGeneracion>(nuevas[0])->servicioACS, Valor(true));
  EXPECT_TRUE(medida->hay_cambios_instalaciones_soloACS_soloCal_mixto2());
  EXPECT_TRUE(medida->hay_cambios_instalacionesTermicas_o_iluminacion());
  for (const bool flag : {medida->hay_cambios_instalaciones_refrigeracion(), medida->hay_cambios_instalaciones_clima(),
                          medida->hay_cambios_instalaciones_mixto3()})
    EXPECT_FALSE(flag);
}

TEST_F(CambiosMedida, CalderaSustituidaPorBombaDeCalor) {
  using Crear = std::function<void()>;
  const auto caldera = [this](bool enBase, bool cal = true, bool ref = false) -> Crear {
    // The arguments are captured by value because the returned function runs after this lambda has
    // ended; references to them would dangle.
    return [=, this] { generador<CalderaConocida>(enBase, "Caldera", false, cal, ref); };
  };
  const auto bombaDeCalor = [this](bool enBase, bool ref = false) -> Crear {
    return [=, this] { generador<BombaDeCalorConocida>(enBase, "Bomba de calor", false, true, ref); };
  };
  // Same name and services as the ordinary boiler but another class, to show that the kind of
  // equipment counts and not its name.
  const Crear calderaElectrica = [this] { generador<CalderaElectricaConocida>(true, "Caldera", false, true); };
  // The heating efficiency drops from 95 to 80 after creation while everything else stays, so this
  // boiler no longer equals the base one.
  const Crear calderaAlterada = [this] {
    generador<CalderaConocida>(false, "Caldera", false, true)->rendCalConocido = 80.0;
  };
  // The rows show that the flag needs both halves: a base boiler with no equal left in the
  // measure, and a new heat pump for heating alone. It stays false if the boiler is kept, if no
  // pump is added or if the boiler is electric. An altered boiler counts as gone, hence the true
  // in the last row. A pump that also cools raises the climate flag instead.
  const struct {
    const char* caso;
    std::vector<Crear> instalaciones;
    bool cambio, clima;
  } casos[] = {
      {"sustituida", {caldera(true), bombaDeCalor(false)}, true, false},
      {"por una bomba de calefacción y refrigeración", {caldera(true), bombaDeCalor(false, true)}, false, true},
      {"caldera eléctrica", {calderaElectrica, bombaDeCalor(false)}, false, false},
      {"bomba añadida, la caldera sigue", {caldera(true), caldera(false), bombaDeCalor(false)}, false, false},
      {"caldera quitada sin bomba", {caldera(true)}, false, false},
      {"caldera alterada y bomba añadida", {caldera(true), calderaAlterada, bombaDeCalor(false)}, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const auto& i : comoModelo(*proyecto).inversos<Instalacion>("instalaciones")) i->delete_();
    for (const auto& i : medida->inversos<Instalacion>("instalaciones")) i->delete_();
    // The creators run only now, after both sides are emptied, so no row's installations exist
    // while another row is checked.
    for (const auto& crear : c.instalaciones) crear();
    EXPECT_EQ(medida->hay_cambio_caldera_por_BdC(), c.cambio);
    EXPECT_EQ(medida->hay_cambios_instalaciones_clima(), c.clima);
  }
}

TEST_F(CambiosMedida, BanderasDeGrupoYCompuestas) {
  // Empties both sides between scenarios, since each flag compares whatever is present at the
  // moment it is read.
  const auto quitarTodo = [&] {
    for (const auto& i : comoModelo(*proyecto).inversos<Instalacion>("instalaciones")) i->delete_();
    for (const auto& i : medida->inversos<Instalacion>("instalaciones")) i->delete_();
  };
  // Only removing a pump changes nothing the flags see.
  bomba(true, "B");
  // The base pump has no equal in the measure, yet the flag stays down: a removal alone does not
  // raise it. The pump of 150 added below does, as it matches no base pump and so counts as new.
  EXPECT_FALSE(medida->hay_cambios_instalaciones_bombas());
  EXPECT_FALSE(medida->hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario());
  bomba(false, "B", 150.0);
  EXPECT_TRUE(medida->hay_cambios_instalaciones_bombas());
  quitarTodo();

  // An altered fan: the tertiary-equipment composite only.
  ventilador(true, "V");
  ventilador(false, "V", 12.0);
  EXPECT_TRUE(medida->hay_cambios_instalaciones_ventiladores());
  EXPECT_TRUE(medida->hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario());
  EXPECT_FALSE(medida->hay_cambios_instalacionesTermicas_o_iluminacion());
  quitarTodo();

  // There is no base tower, so this is a pure addition, which raises the flags just as an altered
  // installation does.
  torre(false, "T");
  EXPECT_TRUE(medida->hay_cambios_instalaciones_torresRefrigeracion());
  EXPECT_TRUE(medida->hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario());
  quitarTodo();

  // Contributions: a new solar thermal one for hot water sets both; one that also heats, only the first;
  // removing one, neither.
  const struct {
    const char* caso;
    bool enBase;
    double porcCal;
    bool contribuciones, solar;
  } casos[] = {
      {"solar térmica añadida", false, 0.0, true, true},
      {"renovable que también calienta", false, 20.0, true, false},
      {"solar térmica quitada", true, 0.0, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    quitarTodo();
    // The hot water share is 60 in every row, so the result depends only on the side and on the
    // heating share.
    contribucion(c.enBase, "Solar", 60.0, c.porcCal);
    EXPECT_EQ(medida->hay_cambios_instalaciones_contribucionesEnergeticas(), c.contribuciones);
    EXPECT_EQ(medida->hay_cambios_instalaciones_SolarTermicaACS(), c.solar);
    // Contributions stay outside this composite, so code that wants to know of them has to read
    // their own flag as well.
    EXPECT_FALSE(medida->hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario());
  }
}

// Lighting is judged by the total installed power of each side and not by pairing objects, so
// names and the number of installations do not count.
TEST_F(CambiosMedida, IluminacionPorLaPotenciaInstaladaDelConjunto) {
  const auto luz = [&](bool enBase, const char* nombre, double potencia) {
    return de(enBase, IluminacionConocida::crear({{"nombre", nombre}, {"potenciaInstalada", potencia}}));
  };
  EXPECT_FALSE(medida->hay_cambios_instalaciones_iluminacion());  // 0 and 0
  luz(true, "Base", 1000.0);
  EXPECT_EQ(conjunto->potenciaInstaladaIluminacion(), 0.0);  // the measure's lighting, even none
  EXPECT_TRUE(medida->hay_cambios_instalaciones_iluminacion());
  luz(false, "Una", 400.0);
  luz(false, "Otra", 600.0);  // other lighting, same power
  EXPECT_EQ(conjunto->potenciaInstaladaIluminacion(), 1000.0);
  EXPECT_FALSE(medida->hay_cambios_instalaciones_iluminacion());
  // The measure now adds up to 1000.5 against 1000 in the base, and that half unit is enough to
  // count as a change.
  luz(false, "Más", 0.5);
  EXPECT_TRUE(medida->hay_cambios_instalaciones_iluminacion());
  EXPECT_TRUE(medida->hay_cambios_instalacionesTermicas_o_iluminacion());

  // Without an installations measure the set stands for the base project.
  const auto otro = ConjuntoMedidaMejora::crear({{"nombre", Valor("Sin medida")}, {"proyecto", comoValor(proyecto)}});
  // No measure and an empty measure are different cases: this set falls back on the base's 1000,
  // while the set above gave 0 when its measure had no lighting.
  EXPECT_EQ(otro->potenciaInstaladaIluminacion(), 1000.0);
}

TEST_F(CambiosMedida, SinConjuntoOSinProyecto) {
  // The base building can be out of reach in two ways, both covered here: a measure that belongs
  // to no set, and a measure whose set has no project.
  const auto suelta = MedidaMejoraInstalaciones::crear();
  const auto sinProyecto = ConjuntoMedidaMejora::crear({{"nombre", Valor("S")}});
  const auto deSinProyecto = MedidaMejoraInstalaciones::crear();
  deSinProyecto->conjunto = sinProyecto;
  for (const auto& m : {suelta, deSinProyecto}) {
    for (const auto& leer : std::vector<std::function<void()>>{
             [&] { m->get_cambios_medida_bombas(); }, [&] { m->hay_cambios_instalaciones_iluminacion(); },
             [&] { m->hay_cambio_caldera_por_BdC(); }}) {
      // Written out instead of using EXPECT_THROW because the message is checked too. A read that
      // returns normally is a failure: an empty pair or a false would pass for a measure that
      // changes nothing.
      try {
        leer();
        ADD_FAILURE();
      } catch (const comun::ErrorComplemento& e) {
        EXPECT_NE(std::string(e.what()).find("Nuevas Instalaciones"), std::string::npos) << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace interfazTesk
