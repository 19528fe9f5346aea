// Fans, pumps and cooling towers: the class family, the definition modes, the constant-power and the
// part-load consumption.

#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../declaracionModelos.h"
#include "comun/formato.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;

// Extends the common fixture with replacements for the two demand-profile services: a request is
// logged in `perfiles` and answered with whatever `perfil` holds at that moment. The project is
// switched to "Gran Terciario", the programme under which the load calculation passes the
// project's use profile on as the use.
class EquiposGranTerciario : public pruebas::EntornoInstalaciones {
protected:
  void SetUp() override {
    EntornoInstalaciones::SetUp();
    camposDe(*proyecto).programa = Valor("Gran Terciario");
    camposDe(*proyecto).perfilDeUso = Valor("Intensidad Media - 12h");
    // The whole service table is copied before two of its entries are replaced. This `original_`
    // is a separate member from the private one of the base fixture, which keeps the
    // seasonal-efficiency function.
    original_ = serviciosInstalacionesTesk();
    auto& s = serviciosInstalacionesTesk();
    s.PerfilDemandaCalefaccion = [this](const Valor& zona, const Valor& uso) {
      perfiles.push_back({"Calefaccion", zona.str(), uso.str()});
      return perfil;
    };
    s.PerfilDemandaRefrigeracion = [this](const Valor& zona, const Valor& uso) {
      perfiles.push_back({"Refrigeracion", zona.str(), uso.str()});
      return perfil;
    };
  }
  void TearDown() override {
    // The replaced entries capture `this`, so the table is put back before the fixture is
    // destroyed; the base is undone last, mirroring SetUp.
    serviciosInstalacionesTesk() = original_;
    EntornoInstalaciones::TearDown();
  }

  struct Llamada {
    std::string perfil, zona, uso;
  };
  std::vector<Llamada> perfiles;
  // Ten equal shares, one per load band; the bands have their centres at 0.05, 0.15 and so on up
  // to 0.95.
  Valor perfil = Valor::lista(comun::Lista(10, Valor(1.0)));

private:
  ServiciosInstalacionesTesk original_;
};

std::vector<std::string> nombresDeClases(const std::vector<const Clase*>& clases) {
  std::vector<std::string> r;
  for (const Clase* c : clases) r.push_back(c->nombre());
  return r;
}

// Pins the base order of multiply inherited classes. The order decides which base answers for a
// field or validator, so a changed inheritance list shows up here before it shows up as a wrong
// mode, type list or installation kind.
TEST_F(EquiposGranTerciario, ClasesOrdenModoYTipo) {
  using V = std::vector<std::string>;
  const V variable{"Ventilador de varias velocidades"};
  const V fijos{"Ventilador de caudal constante", "Ventilador de varias velocidades"};
  const struct {
    std::function<std::shared_ptr<EquipoElectricoGranTerciario>()> crear;
    V orden;  // after the class itself and before Instalacion, Model
    const char* modo;
    V tipos;
    const char* instalacion;
  } tabla[] = {
      {[] { return VentiladorConocido::crear(); },
       {"Ventilador", "EquipoElectricoGranTerciarioConocido", "EquipoElectricoGranTerciario"},
       "Conocido (Ensayado/justificado)", fijos, "ventiladores"},
      {[] { return VentiladorEstimado::crear(); },
       {"Ventilador", "EquipoElectricoGranTerciarioEstimado", "EquipoElectricoGranTerciario"},
       "Estimado", {"Ventilador de caudal constante"}, "ventiladores"},
      {[] { return VentiladorEstimadoPorEscalones::crear(); },
       {"VentiladorEstimado", "Ventilador", "EquipoElectricoGranTerciarioEstimadoPorEscalones",
        "EquipoElectricoGranTerciarioEstimado", "EquipoElectricoGranTerciario"},
       "Estimado por escalones", variable, "ventiladores"},
      {[] { return BombaEstimadaPorCurva::crear(); },
       {"BombaEstimada", "Bomba", "EquipoElectricoGranTerciarioEstimadoPorCurva",
        "EquipoElectricoGranTerciarioEstimado", "EquipoElectricoGranTerciario"},
       "Estimado por curva", {"Bomba de varias velocidades"}, "bombas"},
      {[] { return BombaConocida::crear(); },
       {"Bomba", "EquipoElectricoGranTerciarioConocido", "EquipoElectricoGranTerciario"},
       "Conocido (Ensayado/justificado)", {"Bomba de caudal constante", "Bomba de varias velocidades"}, "bombas"},
      {[] { return TorreRefrigeracionEstimada::crear(); },
       {"TorreRefrigeracion", "EquipoElectricoGranTerciarioEstimado", "EquipoElectricoGranTerciario"},
       "Estimado", {"Torre de refrigeración: 1 velocidad"}, "torresRefrigeracion"},
      {[] { return TorreRefrigeracionEstimadaPorCurva::crear(); },
       {"TorreRefrigeracionEstimada", "TorreRefrigeracion", "EquipoElectricoGranTerciarioEstimadoPorCurva",
        "EquipoElectricoGranTerciarioEstimado", "EquipoElectricoGranTerciario"},
       "Estimado por curva", {"Torre de refrigeración: velocidad variable"}, "torresRefrigeracion"},
  };
  for (const auto& c : tabla) {
    const auto e = c.crear();
    SCOPED_TRACE(e->nombreClase());
    V orden = nombresDeClases(e->claseModelo().linearizacion());
    EXPECT_EQ(orden.front(), e->nombreClase());
    // The linearization is cut in three: the class itself, the middle compared with `orden`, and
    // the two common bases. For VentiladorConocido that is 1 + 3 + 2 = 6 entries. The slices need
    // at least three entries to be valid ranges.
    EXPECT_EQ(V(orden.end() - 2, orden.end()), (V{"Instalacion", "Model"}));
    EXPECT_EQ(V(orden.begin() + 1, orden.end() - 2), c.orden);
    EXPECT_EQ(e->modoDefinicion, Valor(c.modo));
    // Looked up through the class descriptor, so a type list redefined by a derived class has to
    // win over the one of its bases.
    EXPECT_EQ(pruebas::textosDe(*e->claseModelo().buscarCampo("tipo")->definicion.opciones), c.tipos);
    EXPECT_EQ(e->tipoInstalacion(), Valor(c.instalacion));
  }
  EXPECT_EQ(VentiladorEstimadoPorCurva::clase().buscarCampo("tipo")->definicion.etiqueta, "Tipo de ventilador");
  EXPECT_EQ(TorreRefrigeracionEstimadaPorEscalones::clase().buscarCampo("tipo")->definicion.etiqueta,
            "Tipo de torre de Refrigeración");
}

// One unit of each kind, with two estimated and one known, so that each base's registry gives a
// telling count: the estimated base lists fan and pump (2), the common base all three, and the
// pump kind and the plain estimated fan one each. The counts rely on registries emptied between
// tests.
TEST_F(EquiposGranTerciario, RegistrosYServicio) {
  const auto fan = VentiladorEstimado::crear();
  const auto pump = BombaEstimadaPorEscalones::crear();
  const auto tower = TorreRefrigeracionConocida::crear();
  EXPECT_EQ(EquipoElectricoGranTerciarioEstimado::objects().all().size(), 2u);
  EXPECT_EQ(EquipoElectricoGranTerciario::objects().all().size(), 3u);
  EXPECT_EQ(claseBomba().objects().all().size(), 1u);
  EXPECT_EQ(VentiladorEstimado::objects().all().size(), 1u);
  EXPECT_EQ(BombaEstimadaPorEscalones::objects().all<BombaEstimadaPorEscalones>().front(), pump);

  // A tower needs no service; fans and pumps do, among their host options.
  EXPECT_FALSE(pruebas::conErrores(*tower, "servicio"));
  EXPECT_TRUE(pruebas::conErrores(*fan, "servicio"));
  fan->servicio = Valor("Refrigeración");
  EXPECT_FALSE(pruebas::conErrores(*fan, "servicio"));
  // A plain estimated fan offers constant flow as its single type, so the variable-speed type,
  // valid for the step and curve fans, is an error here.
  fan->tipo = Valor("Ventilador de varias velocidades");
  EXPECT_TRUE(pruebas::conErrores(*fan, "tipo"));
}

// Expected consumption is power × hours with demand, plus power × fraction × the remaining season
// hours when the unit also runs without demand. First row: 2 × 1000 + 2 × 0.25 × (3000 − 1000) =
// 3000. In the second the season (800 h) is shorter than the demand hours, and the difference
// counts as zero instead of being subtracted.
TEST_F(EquiposGranTerciario, ConsumoAPotenciaConstante) {
  const struct {
    Argumentos datos;
    double consumo;
  } tabla[] = {
      {{{"potencia", 2.0}, {"numeroHorasHayDemanda", 1000.0}, {"funcionaCuandoNoHayDemanda", true},
        {"numeroHorasTemporada", 3000.0}, {"fraccionPotenciaNoHayDemanda", 0.25}},
       3000.0},
      {{{"potencia", 2.0}, {"numeroHorasHayDemanda", 1000.0}, {"funcionaCuandoNoHayDemanda", true},
        {"numeroHorasTemporada", 800.0}, {"fraccionPotenciaNoHayDemanda", 0.25}},
       2000.0},
      {{{"potencia", 1.25}, {"numeroHorasHayDemanda", 3.0}}, 3.8},
      // Not running without demand: the season and fraction are not even taken.
      {{{"potencia", "2"}, {"numeroHorasHayDemanda", 10.0}, {"numeroHorasTemporada", 3000.0}}, 20.0},
      {{{"potencia", 101.25}, {"numeroHorasHayDemanda", 1.0}}, 101.3},
      {{{"potencia", 101.35}, {"numeroHorasHayDemanda", 1.0}}, 101.3},
      {{{"potencia", 101.45}, {"numeroHorasHayDemanda", 1.0}}, 101.5},
  };
  // The comparison is exact because the result is rounded to one decimal. 101.25 is an exact tie
  // and goes up to 101.3, not to the even 101.2; 101.35 is stored slightly below its decimal value
  // and gives 101.3, while 101.45 is stored slightly above and gives 101.5. A different rounding
  // method would break these rows.
  for (const auto& c : tabla) {
    const auto b = BombaEstimada::crear(c.datos);
    EXPECT_EQ(b->consumo(), c.consumo);
  }
  // A step unit of no kind keeps the constant-power rule.
  EXPECT_EQ(EquipoElectricoGranTerciarioEstimadoPorEscalones::crear({{"potencia", 2.0}, {"numeroHorasHayDemanda", 5.0}})
                ->consumo(),
            10.0);
  // The season hours are dropped at construction when the unit does not run without demand, even
  // though the keyword was given.
  EXPECT_TRUE(BombaEstimada::crear({{"funcionaCuandoNoHayDemanda", false}, {"numeroHorasTemporada", 5.0}})
                  ->numeroHorasTemporada.esNada());
  // Missing data surfaces when the consumption is asked for, whereas text that is no number, such
  // as a decimal comma, already stops construction.
  EXPECT_THROW(BombaEstimada::crear()->consumo(), comun::ErrorComplemento);
  EXPECT_THROW(BombaEstimada::crear({{"potencia", "1,5"}}), comun::ErrorComplemento);
}

// The validators return their messages, so an empty vector means the field is accepted. They
// depend on other fields of the same object and have to follow later changes to them.
TEST_F(EquiposGranTerciario, Validadores) {
  const auto b = BombaEstimada::crear({{"potencia", 1.0},
                                       {"numeroHorasHayDemanda", 1000.0},
                                       {"funcionaCuandoNoHayDemanda", true},
                                       {"numeroHorasTemporada", 800.0}});
  EXPECT_FALSE(b->validador_numeroHorasTemporada({}).empty());        // under the hours with demand
  EXPECT_FALSE(b->validador_fraccionPotenciaNoHayDemanda({}).empty());  // required now
  // The stored 800 h stay as they were; with the switch off neither field is checked any more.
  b->funcionaCuandoNoHayDemanda = false;
  EXPECT_TRUE(b->validador_numeroHorasTemporada({}).empty());
  EXPECT_TRUE(b->validador_fraccionPotenciaNoHayDemanda({}).empty());

  Argumentos pasos;
  // `nombreEscalon` gives the field name of a step, which is also its keyword. All ten steps get
  // 0.5, which shows that a step equal to the one below is accepted.
  for (int p = 10; p <= 100; p += 10) pasos.asignar(Valor(nombreEscalon(p)), Valor(0.5));
  const auto s = VentiladorEstimadoPorEscalones::crear(pasos);
  // Starts at 20 because the 10 % step has no lower step to be compared with.
  for (int p = 20; p <= 100; p += 10) EXPECT_TRUE(s->validadorEscalon(p).empty());
  s->fraccionPotenciaEscalon60Porc = 0.4;  // under the 50 % step; the 70 % step may stand above it
  EXPECT_TRUE(pruebas::conErrores(*s, "fraccionPotenciaEscalon60Porc"));
  EXPECT_FALSE(pruebas::conErrores(*s, "fraccionPotenciaEscalon70Porc"));
  // Raising the lowest step puts the error on its neighbour: 10 % has nothing under it to break,
  // while the 20 % step, still 0.5, now lies below 0.9.
  s->fraccionPotenciaEscalon10Porc = 0.9;
  EXPECT_FALSE(pruebas::conErrores(*s, "fraccionPotenciaEscalon10Porc"));
  EXPECT_TRUE(pruebas::conErrores(*s, "fraccionPotenciaEscalon20Porc"));

  // Towers run only while there is demand; the rule reaches the step and curve towers.
  for (const auto& t : std::vector<std::shared_ptr<EquipoElectricoGranTerciarioEstimado>>{
           TorreRefrigeracionEstimada::crear(), TorreRefrigeracionEstimadaPorEscalones::crear(),
           TorreRefrigeracionEstimadaPorCurva::crear()}) {
    // Set against the rule on purpose, so that the validator has something to report.
    t->funcionaCuandoNoHayDemanda = true;
    const auto errores = t->getDiccErrores();
    // Errors come as pairs of field name and messages. The search must succeed before `it` is
    // read, hence the ASSERT below.
    const auto it = std::find_if(errores.begin(), errores.end(),
                                 [](const auto& e) { return e.first == "funcionaCuandoNoHayDemanda"; });
    ASSERT_NE(it, errores.end()) << t->nombreClase();
    EXPECT_EQ(it->second, std::vector<std::string>{"Solo funciona cuando hay demanda"});
  }
  // The known tower does not inherit from the estimated base, and the demand rule is not declared
  // for it.
  EXPECT_EQ(TorreRefrigeracionConocida::clase().buscarValidador("funcionaCuandoNoHayDemanda"), nullptr);
}

// --- Part-load consumption ------------------------------------------------------------------------

Argumentos curva(double c1, double c2, double c3, double c4, Argumentos mas = {}) {
  // Assigned after the caller's extras, so these six values win over the same keys in `mas`.
  // Running at full power gives 10 × 1000 h = 10000, the figure the tests below measure against.
  mas.asignar(Valor("potencia"), Valor(10.0));
  mas.asignar(Valor("numeroHorasHayDemanda"), Valor(1000.0));
  mas.asignar(Valor("c1"), Valor(c1));
  mas.asignar(Valor("c2"), Valor(c2));
  mas.asignar(Valor("c3"), Valor(c3));
  mas.asignar(Valor("c4"), Valor(c4));
  return mas;
}

TEST_F(EquiposGranTerciario, CargaParcialRepartoIgual) {
  // Equal energy shares: time ∝ 1/band centre; a linear curve gives 10 / Σ 1/x of the power.
  const auto v = VentiladorEstimadoPorCurva::crear(curva(0.0, 1.0, 0.0, 0.0, {{"servicio", "Calefacción"}}));
  enlazar(v->proyecto, proyecto);
  // The sum of inverses over the centres is about 42.665, so the average power is 10 × 10 / 42.665
  // ≈ 2.3438 and the consumption over 1000 h comes to 2343.8.
  double inversas = 0.0;
  for (int k = 0; k < 10; ++k) inversas += 1.0 / (0.05 + 0.1 * k);
  EXPECT_EQ(v->consumo(), comun::formato::redondear(10.0 * 10.0 / inversas * 1000.0, 1));
  ASSERT_EQ(perfiles.size(), 1u);
  EXPECT_EQ(perfiles[0].perfil, "Calefaccion");
  EXPECT_EQ(perfiles[0].zona, "D3");
  EXPECT_EQ(perfiles[0].uso, "Intensidad Media - 12h");

  // Scaling every share changes nothing; only the first ten items count.
  const double antes = v->consumo();
  // Shares are divided by their own total, so 37.5 in every band equals 1.0 in every band. The
  // huge eleventh item would swamp the total if it were summed.
  comun::Lista escalado(10, Valor(37.5));
  escalado.push_back(Valor(1e9));
  perfil = Valor::lista(escalado);
  EXPECT_EQ(v->consumo(), antes);
}

// Which profile is asked for, and with which use. A tower asks for the cooling profile even when
// its service says heating, and outside "Gran Terciario" the use sent is the programme itself, not
// the use profile. With this curve the power stays at 10 in every band, so the result is 10000
// however the hours are shared.
TEST_F(EquiposGranTerciario, CargaParcialUsoYServicio) {
  camposDe(*proyecto).programa = Valor("Residencial");
  camposDe(*proyecto).perfilDeUso = Valor("Intensidad Alta - 24h");
  const auto t = TorreRefrigeracionEstimadaPorCurva::crear(curva(1.0, 0.0, 0.0, 0.0, {{"servicio", "Calefacción"}}));
  enlazar(t->proyecto, proyecto);
  t->funcionaCuandoNoHayDemanda = true;  // never read for towers
  EXPECT_EQ(t->consumo(), 10000.0);
  ASSERT_EQ(perfiles.size(), 1u);
  EXPECT_EQ(perfiles[0].perfil, "Refrigeracion");
  EXPECT_EQ(perfiles[0].uso, "Residencial");

  // A pump, or a fan, serving hot water: all the demand in the top band, no profile asked.
  perfiles.clear();
  const Argumentos acs{{"servicio", "ACS"}};
  for (const auto& e : std::vector<std::shared_ptr<EquipoElectricoGranTerciarioEstimado>>{
           BombaEstimadaPorCurva::crear(curva(0.0, 1.0, 0.0, 0.0, acs)),
           VentiladorEstimadoPorCurva::crear(curva(0.0, 1.0, 0.0, 0.0, acs))}) {
    enlazar(e->proyecto, proyecto);
    EXPECT_EQ(e->consumo(), 9500.0) << e->nombreClase();  // potFCP(0.95) × 1000 h
  }
  EXPECT_TRUE(perfiles.empty());

  // A profile that shares no demand is an error naming zone and use.
  camposDe(*proyecto).programa = Valor("Gran Terciario");
  // All shares zero leave a total of zero, from which no hours can be shared out. The programme
  // was switched back first, so the message has to name the use profile set at the top.
  perfil = Valor::lista(comun::Lista(10, Valor(0.0)));
  try {
    t->consumo();
    FAIL();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("«D3»"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Intensidad Alta - 24h"), std::string::npos) << e.what();
  }
}

TEST_F(EquiposGranTerciario, CargaParcialEscalonesYSinDemanda) {
  Argumentos datos{{"potencia", 10.0},         {"numeroHorasHayDemanda", 1000.0},
                   {"servicio", "Refrigeración"}, {"funcionaCuandoNoHayDemanda", true},
                   {"numeroHorasTemporada", 1100.0}};
  // Each step's power fraction equals its load, so the expected figures reveal directly which step
  // was used.
  for (int p = 10; p <= 100; p += 10) datos.asignar(Valor(nombreEscalon(p)), Valor(p / 100.0));
  // Top band only: 1000 h at the 100 % step; then 100 h at the step the no-demand fraction picks.
  perfil = Valor::lista({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0});
  // The season leaves 1100 − 1000 = 100 h without demand. The step taken is the first whose point
  // reaches the fraction: 0.05 takes the 10 % step, adding 100 h × 10 × 0.1 = 100. The sums behind
  // the points are not exact, so computing them another way could move 0.3 or 0.8 to a
  // neighbouring step.
  const struct {
    double fraccion, consumo;
  } tabla[] = {
      {0.3, 10000.0 + 100 * 3.0},  // point 2 is 0.2 + 0.1, just above 0.3: the 30 % step
      {0.8, 10000.0 + 100 * 9.0},  // point 7 is 0.7 + 0.1, just below 0.8: the 90 % step
      {0.05, 10000.0 + 100 * 1.0},
  };
  for (const auto& c : tabla) {
    datos.asignar(Valor("fraccionPotenciaNoHayDemanda"), Valor(c.fraccion));
    const auto b = BombaEstimadaPorEscalones::crear(datos);
    enlazar(b->proyecto, proyecto);
    EXPECT_EQ(b->consumo(), c.consumo) << c.fraccion;
  }
  // A season shorter than the hours with demand adds nothing.
  datos.asignar(Valor("numeroHorasTemporada"), Valor(500.0));
  const auto b = BombaEstimadaPorEscalones::crear(datos);
  enlazar(b->proyecto, proyecto);
  EXPECT_EQ(b->consumo(), 10000.0);
  // An empty step is an error even when no hours fall on it: here the demand lies wholly in the
  // top band.
  b->fraccionPotenciaEscalon50Porc = Valor();
  EXPECT_THROW(b->consumo(), comun::ErrorComplemento);
}

// A unit that belongs to an improvement measure has no project of its own; the climate zone is
// reached through the measure, its set and the set's project. The zone is changed from the
// fixture's D3 to B4 so that the logged request shows where it was read.
TEST_F(EquiposGranTerciario, CargaParcialDeUnaMedida) {
  const auto conjunto = ConjuntoMedidaMejora::crear();
  enlazar(conjunto->proyecto, proyecto);
  const auto medida = MedidaMejoraInstalaciones::crear();
  medida->conjunto = conjunto;
  camposDe(*proyecto).HE1 = Valor("B4");
  const auto v = VentiladorEstimadoPorCurva::crear(curva(1.0, 0.0, 0.0, 0.0, {{"servicio", "Refrigeración"}}));
  v->medida = medida;
  EXPECT_EQ(v->consumo(), 10000.0);
  ASSERT_EQ(perfiles.size(), 1u);
  EXPECT_EQ(perfiles[0].zona, "B4");
}

}  // namespace
}  // namespace interfazTesk
