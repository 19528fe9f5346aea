// Installation groups of a project and of an installations measure, over a small family of
// installation classes that bear the names of the add-on's.

#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"

#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::nuevo;

// A measure that inherits the group methods, so the tests can run them on an owner that is not a
// Proyecto.
class MedidaPrueba : public InstalacionesAuxiliar {
  DECLARAR_MODELO(InstalacionesAuxiliar)
};
const Clase& MedidaPrueba::clase() {
  // The class is registered under the add-on's name, not the C++ one. It has a registry of its
  // own, which TearDown empties.
  static const Clase c(Clase::Tipo<MedidaPrueba>{}, "MedidaMejoraInstalaciones", {&InstalacionesAuxiliar::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

// Base of every installation class here. It carries the two possible owners, the three service
// flags and the heating and cooling areas that the groups work on.
class InstalacionPrueba : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<MedidaPrueba> medida;
  Valor servicioACS{false}, servicioCal{false}, servicioRef{false}, supCal{0.0}, supRef{0.0};
};
const Clase& InstalacionPrueba::clase() {
  using namespace modelosBase;
  static const Clase c(Clase::Tipo<InstalacionPrueba>{}, "Instalacion", {&Model::clase()}, [](Clase& c) {
    // Both relations use the inverse name "instalaciones", so a project and a measure each offer
    // their installations under the same name. De passes nullptr where this lambda stands, so its
    // classes add no fields.
    c.registroPropio()
        .campo("proyecto", &InstalacionPrueba::proyecto, ForeignKey<Proyecto>().related_name("instalaciones"))
        .campo("medida", &InstalacionPrueba::medida, ForeignKey<MedidaPrueba>().related_name("instalaciones"))
        .campo("servicioACS", &InstalacionPrueba::servicioACS, BooleanField())
        .campo("servicioCal", &InstalacionPrueba::servicioCal, BooleanField())
        .campo("servicioRef", &InstalacionPrueba::servicioRef, BooleanField())
        .campo("supCal", &InstalacionPrueba::supCal, FloatField())
        .campo("supRef", &InstalacionPrueba::supRef, FloatField());
  });
  return c;
}

// An installation class of that name below `Base`.
template <const char* Nombre, class Base>
class De : public Base {
  DECLARAR_MODELO(Base)
};
template <const char* Nombre, class Base>
const Clase& De<Nombre, Base>::clase() {
  // Each pair of name and base is a distinct type, hence a distinct static Clase. Naming the
  // base's clase() as parent is what lets a group asked for by a base name take in its derived
  // classes.
  static const Clase c(Clase::Tipo<De>{}, Nombre, {&Base::clase()}, nullptr);
  return c;
}

// A string literal cannot be a template argument, so each name lives in an array with static
// storage whose address De receives.
inline constexpr char kCaldera[] = "CalderaConocida";
inline constexpr char kBombaDeCalor[] = "BombaDeCalorEstimada";
inline constexpr char kEquipo[] = "EquipoRendimientoConstante";
// Bomba, Ventilador, TorreRefrigeracion and Iluminacion serve only as middle levels: the tests
// create the classes below them, so a group has to look past an object's own class name.
inline constexpr char kBomba[] = "Bomba";
inline constexpr char kBombaEscalones[] = "BombaEstimadaPorEscalones";
inline constexpr char kVentilador[] = "Ventilador";
inline constexpr char kVentiladorCurva[] = "VentiladorEstimadoPorCurva";
inline constexpr char kTorre[] = "TorreRefrigeracion";
inline constexpr char kTorreConocida[] = "TorreRefrigeracionConocida";
inline constexpr char kIluminacion[] = "Iluminacion";
inline constexpr char kIluminacionConocida[] = "IluminacionConocida";
inline constexpr char kIluminacionEstimada[] = "IluminacionEstimada";
inline constexpr char kAirePrimario[] = "AirePrimario";
inline constexpr char kContribucion[] = "ContribucionEnergetica";

using Caldera = De<kCaldera, InstalacionPrueba>;
using BombaDeCalor = De<kBombaDeCalor, InstalacionPrueba>;
using Equipo = De<kEquipo, InstalacionPrueba>;
using BombaEscalones = De<kBombaEscalones, De<kBomba, InstalacionPrueba>>;
using VentiladorCurva = De<kVentiladorCurva, De<kVentilador, InstalacionPrueba>>;
using TorreConocida = De<kTorreConocida, De<kTorre, InstalacionPrueba>>;
using IluminacionConocida = De<kIluminacionConocida, De<kIluminacion, InstalacionPrueba>>;
using IluminacionEstimada = De<kIluminacionEstimada, De<kIluminacion, InstalacionPrueba>>;
using AirePrimario = De<kAirePrimario, InstalacionPrueba>;
using Contribucion = De<kContribucion, InstalacionPrueba>;

// Gives each test a fresh project and a helper that creates installations already linked to it.
class Grupos : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    p = nuevo<Proyecto>();
  }
  // The registries outlive a test, so whatever one test created would still be there for the next
  // if they were not emptied here.
  void TearDown() override {
    InstalacionPrueba::objects().reset();
    MedidaPrueba::objects().reset();
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
  // The flags come in the order hot water, heating, cooling, the same as in
  // getInstalacionesSgServicio. medida stays unlinked, so the object counts as the project's own
  // until a test links it to a measure.
  template <class T>
  std::shared_ptr<T> en(bool acs, bool cal, bool ref, double supCal = 0.0, double supRef = 0.0) {
    auto i = nuevo<T>();
    i->proyecto = p;
    i->servicioACS = Valor(acs);
    i->servicioCal = Valor(cal);
    i->servicioRef = Valor(ref);
    i->supCal = Valor(supCal);
    i->supRef = Valor(supRef);
    return i;
  }
  using Lista = InstalacionesAuxiliar::Lista;
  static Lista lista(std::initializer_list<std::shared_ptr<modelosBase::Model>> l) { return Lista(l); }

  std::shared_ptr<Proyecto> p;
};

TEST_F(Grupos, SinListaDeInstalacionesTodoVacio) {
  EXPECT_FALSE(p->tieneInstalaciones());
  for (const auto& grupo : {p->instalacionesTermicas(), p->bombas(), p->ventiladores(), p->torresRefrigeracion(),
                            p->instalacionesIluminacion(), p->instalacionesAirePrimario(), p->contribucionesEnergeticas(),
                            p->getInstalacionesSgServicio(), p->instalacionesMixto3()})
    EXPECT_TRUE(grupo.empty());
  // With no generator to add up, the areas are the number 0.0, not a missing value.
  EXPECT_EQ(p->supCal(), 0.0);
  EXPECT_EQ(p->supRef(), 0.0);
}

// A service group takes exact combinations: a generator with one service more than the group asks
// for is left out. The objects are created out of group order on purpose, so the order of the
// result can be told from the order of creation.
TEST_F(Grupos, PorServiciosExactosYEnElOrdenDeLosGrupos) {
  const auto a = en<BombaDeCalor>(false, true, true, 100.0, 80.0);  // heating and cooling
  const auto b = en<Caldera>(true, false, false, 5.0);               // hot water only
  const auto c = en<Equipo>(false, true, false, 60.0);               // heating only
  const auto d = en<Caldera>(true, false, true, 7.0, 7.0);           // hot water and cooling: no group
  const auto e = en<Caldera>(true, true, true, 1.0, 2.0);
  const auto bomba = en<BombaEscalones>(false, true, false, 1000.0);  // not a generator
  EXPECT_TRUE(p->tieneInstalaciones());
  // a was created first but comes third: hot water only (b), heating only (c), heating with
  // cooling (a), then all three (e). d has no group and the pump is no generator, so both are
  // missing.
  EXPECT_EQ(p->instalacionesTermicas(), lista({b, c, a, e}));
  // e also heats and cools, but its hot water flag keeps it out of this group.
  EXPECT_EQ(p->instalacionesClima(), lista({a}));
  EXPECT_EQ(p->instalacionesMixto3(), lista({e}));
  EXPECT_TRUE(p->instalacionesMixto2().empty());
  // Asking for the combination directly still finds d, which the list of thermal installations
  // leaves out.
  EXPECT_EQ(p->getInstalacionesSgServicio(true, false, true), lista({d}));
  // c, a and e give 161.0; the 1000.0 of the pump stays out because it is not a generator.
  EXPECT_EQ(p->supCal(), 60.0 + 100.0 + 1.0);  // b serves hot water only: its 5 m² do not count
  // a and e give 82.0. d does serve cooling, but it belongs to no group, so its 7.0 is not added.
  EXPECT_EQ(p->supRef(), 80.0 + 2.0);
  EXPECT_EQ(p->bombas(), lista({bomba}));
}

// Every service flag is false, so the class alone decides the group.
TEST_F(Grupos, PorClaseConSusDerivadas) {
  const auto bomba = en<BombaEscalones>(false, false, false);
  const auto ventilador = en<VentiladorCurva>(false, false, false);
  const auto torre = en<TorreConocida>(false, false, false);
  const auto luz1 = en<IluminacionConocida>(false, false, false);
  const auto luz2 = en<IluminacionEstimada>(false, false, false);
  const auto aire = en<AirePrimario>(false, false, false);
  const auto contribucion = en<Contribucion>(false, false, false);
  EXPECT_EQ(p->bombas(), lista({bomba}));
  EXPECT_EQ(p->ventiladores(), lista({ventilador}));
  EXPECT_EQ(p->torresRefrigeracion(), lista({torre}));
  // Two different classes below Iluminacion share one list, in order of creation.
  EXPECT_EQ(p->instalacionesIluminacion(), lista({luz1, luz2}));
  EXPECT_EQ(p->instalacionesAirePrimario(), lista({aire}));
  EXPECT_EQ(p->contribucionesEnergeticas(), lista({contribucion}));
  EXPECT_TRUE(p->instalacionesTermicas().empty());
}

// For service groups a link to a measure wins over the link to the project. Both generators have
// the same flags and the same project, so medida is the only difference between them.
TEST_F(Grupos, UnGeneradorDeUnaMedidaEsDeLaMedidaNoDelProyecto) {
  const auto medida = nuevo<MedidaPrueba>();
  const auto propia = en<Caldera>(true, true, false);
  const auto deMedida = en<Caldera>(true, true, false);
  // en has already linked it to p, and that link stays; setting medida is enough to take it out of
  // the project's service groups.
  deMedida->medida = medida;
  const auto bombaDeMedida = en<BombaEscalones>(false, false, false);
  bombaDeMedida->medida = medida;
  EXPECT_EQ(p->instalacionesMixto2(), lista({propia}));
  EXPECT_EQ(medida->instalacionesMixto2(), lista({deMedida}));
  EXPECT_EQ(p->bombas(), lista({bombaDeMedida}));  // the kind groups look at no link

  // Created without en, so it has no project: the measure has to find it through medida alone.
  const auto sinProyecto = nuevo<Caldera>();
  sinProyecto->medida = medida;
  sinProyecto->servicioACS = Valor(true);
  sinProyecto->servicioCal = Valor(true);
  EXPECT_EQ(medida->instalacionesMixto2(), lista({deMedida, sinProyecto}));
}

}  // namespace
}  // namespace interfazTesk
