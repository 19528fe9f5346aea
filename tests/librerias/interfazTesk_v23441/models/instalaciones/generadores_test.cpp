// The eleven generator classes: what construction leaves, fuels, registries, and which base answers the
// type check, the text form, the efficiencies and their host array; keyword construction; field checks.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../declaracionModelos.h"
#include "comun/limitesFisicos.h"
#include "comun/rendimientoGenerador.h"
#include "comun/traduccion.h"
#include "entornoInstalaciones.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using pruebas::conErrores;

class Generadores : public pruebas::EntornoInstalaciones {};

// One row holds what sets a generator class apart from the rest, and a single test body checks all
// rows. A new class needs a row in `casos()` and no new test code.
struct CasoGenerador {
  const char* clase;
  std::function<std::shared_ptr<EquipoGeneracion>(const Argumentos&)> crear;
  // Kept as a pointer so that the row without a kind can be told apart; the kind's registry check
  // is skipped for it.
  const Clase* tipoDeEquipo;  // the kind's descriptor (null: constant-efficiency equipment)
  const char* modo;
  // Type and fuel as construction leaves them when neither is given as a keyword; an empty value
  // means the class sets none.
  Valor tipoTrasCrear;
  Valor combustible;
  bool admiteGLP, admiteElectricidad;
  const char* tipoAceptado;  // for a heating-only unit
  const char* tipoRechazado;
  // Tells which base supplies the text form. Inheriting from several bases makes this a matter of
  // their order.
  bool reprConNombre;        // "{clase}: {nombre}" instead of the model base's form
  bool rendimientoConocido;  // stored values (texts in the array) instead of the host's (rounded numbers)
  // Decides the shape of the recorded answer in the test: a list of one for a heating-only unit,
  // or a bare number.
  bool respuestaEnLista;     // the host answers one value per covered service
};

// Wraps the static `crear` of a concrete class in one common signature, so that rows of different
// classes fit in the same table and are handled through the shared base pointer.
template <class T>
std::function<std::shared_ptr<EquipoGeneracion>(const Argumentos&)> fabrica() {
  return [](const Argumentos& a) -> std::shared_ptr<EquipoGeneracion> { return T::crear(a); };
}

// The rows show how the defaults combine: CalderaConocida starts with the constant-efficiency
// type, which its own type check refuses, while CalderaEstimada and CalderaEstimadaPorCurva start
// with neither type nor fuel.
std::vector<CasoGenerador> casos() {
  const Valor ninguno;
  return {
      {"EquipoRendimientoConstante", fabrica<EquipoRendimientoConstante>(), nullptr, kModoConocido,
       "Equipo de Rendimiento Constante", "Gas Natural", true, true, "Equipo de Rendimiento Constante",
       "Caldera Estándar", true, true, false},
      {"CalderaConocida", fabrica<CalderaConocida>(), &claseCaldera(), kModoConocido, "Equipo de Rendimiento Constante",
       "Gas Natural", true, true, "Caldera Condensación", "Equipo de Rendimiento Constante", true, true, false},
      {"BombaDeCalorConocida", fabrica<BombaDeCalorConocida>(), &claseBombaDeCalor(), kModoConocido,
       "Equipo de Rendimiento Constante", "Electricidad", true, true, "Bomba de Calor", "Maquina frigorífica", true,
       true, false},
      {"EfectoJouleConocida", fabrica<EfectoJouleConocida>(), &claseEfectoJoule(), kModoConocido, "Efecto Joule",
       "Electricidad", false, true, "Efecto Joule", "Caldera Estándar", true, true, false},
      {"CalderaElectricaConocida", fabrica<CalderaElectricaConocida>(), &claseCalderaElectrica(), kModoConocido,
       "Efecto Joule", "Electricidad", false, true, "Caldera Baja Temperatura", "Efecto Joule", true, true, false},
      {"CalderaElectricaEstimada", fabrica<CalderaElectricaEstimada>(), &claseCalderaElectrica(), kModoEstimado,
       "Efecto Joule", "Electricidad", false, true, "Caldera Estándar", "Efecto Joule", false, false, false},
      {"CalderaEstimada", fabrica<CalderaEstimada>(), &claseCaldera(), kModoEstimado, ninguno, ninguno, true, false,
       "Caldera Condensación", "Efecto Joule", true, false, false},
      {"EfectoJouleEstimada", fabrica<EfectoJouleEstimada>(), &claseEfectoJoule(), kModoEstimado, "Efecto Joule",
       "Electricidad", false, true, "Efecto Joule", "Caldera Estándar", false, false, false},
      {"CalderaEstimadaPorCurva", fabrica<CalderaEstimadaPorCurva>(), &claseCaldera(), kModoPorCurva, ninguno, ninguno,
       true, false, "Caldera Estándar", "Bomba de Calor", true, false, false},
      {"BombaDeCalorEstimada", fabrica<BombaDeCalorEstimada>(), &claseBombaDeCalor(), kModoEstimado, ninguno,
       "Electricidad", true, true, "Bomba de Calor - Caudal Ref. Variable",
       "Máquina frigorífica - Caudal Ref. Variable", false, false, true},
      {"BombaDeCalorEstimadaPorCurva", fabrica<BombaDeCalorEstimadaPorCurva>(), &claseBombaDeCalor(), kModoPorCurva,
       ninguno, "Electricidad", true, true, "Bomba de Calor", "Efecto Joule", false, false, false},
  };
}

bool listado(const modelosBase::Manager& registro, const modelosBase::Model& objeto) {
  // Compares addresses rather than contents, so another generator with the same name or values
  // cannot pass for this one.
  for (const auto& o : registro.all())
    if (o.get() == &objeto) return true;
  return false;
}

// Builds a heating-only unit of each class and checks it against its row. The steps change the
// same object in turn, so later checks see the fuel and type left by earlier ones.
TEST_F(Generadores, LasOnceClasesPorComportamiento) {
  for (const auto& caso : casos()) {
    SCOPED_TRACE(caso.clase);
    // The log belongs to the fixture and outlives a row; without clearing it, the call counts
    // below would add up from class to class.
    llamadas.clear();
    // Three decimals, so that the value passed through unrounded (87.456) can be told from the one
    // rounded for the host array (87.46).
    respuesta = caso.respuestaEnLista ? Valor::lista({87.456}) : Valor(87.456);
    // The name ends in a non-ASCII letter to exercise the text form, which drops it: "Caldera ñ"
    // is shown as "Caldera " with the space kept.
    const auto g = caso.crear({{"servicioCal", true}, {"nombre", "Caldera ñ"}, {"proyecto", comoValor(proyecto)}});
    EXPECT_EQ(g->claseModelo().nombre(), caso.clase);
    EXPECT_EQ(g->modoDefinicion, Valor(caso.modo));
    EXPECT_EQ(g->tipo, caso.tipoTrasCrear);
    EXPECT_EQ(g->combustible, caso.combustible);

    // Registries: its own, the kind's and both bases'.
    EXPECT_TRUE(g->claseModelo().tieneRegistroPropio());
    EXPECT_TRUE(listado(g->claseModelo().objects(), *g));
    EXPECT_TRUE(listado(Instalacion::objects(), *g));
    EXPECT_TRUE(listado(EquipoGeneracion::objects(), *g));
    if (caso.tipoDeEquipo) {
      EXPECT_TRUE(listado(caso.tipoDeEquipo->objects(), *g));
    }

    // Fuel: which declaration counts.
    g->combustible = Valor("GLP");
    EXPECT_EQ(conErrores(*g, "combustible"), !caso.admiteGLP);
    g->combustible = Valor("Electricidad");
    EXPECT_EQ(conErrores(*g, "combustible"), !caso.admiteElectricidad);

    // Type check: the kind's, or constant-efficiency equipment's.
    g->tipo = Valor(caso.tipoAceptado);
    // The validator is called directly and then through the object's whole check, which proves
    // that it is also registered for the field.
    EXPECT_TRUE(g->validador_tipo({}).empty());
    EXPECT_FALSE(conErrores(*g, "tipo"));
    g->tipo = Valor(caso.tipoRechazado);
    EXPECT_EQ(g->validador_tipo({}),
              std::vector<std::string>{"El tipo de generador (" + std::string(caso.tipoRechazado) +
                                       ") no está bien definido."});
    EXPECT_TRUE(conErrores(*g, "tipo"));

    // Text form: the boiler kind's or constant-efficiency equipment's; the model base's otherwise.
    if (caso.reprConNombre)
      EXPECT_EQ(g->repr(), std::string(caso.clase) + ": Caldera ");
    else
      EXPECT_EQ(g->repr().front(), '<');

    // Efficiencies and their host array.
    if (caso.rendimientoConocido) {
      // Set by name, because the shared base pointer gives no typed access to this field of the
      // known-efficiency classes.
      g->asignar("rendCalConocido", 250.0);
      EXPECT_EQ(g->rendEstCal(), Valor(250.0));
      // One slot per service with heating in the middle; services not covered give empty text. A
      // known value is passed on as text, "250.0", and the host function is not called.
      EXPECT_EQ(g->getArrayRendimientosEstacionales(), Valor::lista({"", "250.0", ""}));
      EXPECT_TRUE(llamadas.empty());
    } else {
      EXPECT_EQ(g->rendEstCal(), Valor(87.456));
      EXPECT_EQ(g->getArrayRendimientosEstacionales(), Valor::lista({"", 87.46, ""}));
      // One call comes from `rendEstCal` and one from the array: the efficiency is asked for again
      // each time and not kept.
      EXPECT_EQ(llamadas.size(), 2u);
    }
  }
}

// A type given as keyword: fixed by the class, except a boiler type on the boilers that would
// otherwise leave construction with a type their own check rejects.
TEST_F(Generadores, TipoDadoAlConstruir) {
  struct Caso {
    const char* clase;
    std::function<std::shared_ptr<EquipoGeneracion>(const Argumentos&)> crear;
    const char* dado;
    Valor queda;
  };
  // CalderaConocida keeps "Caldera Condensación" but falls back to its default when offered "Bomba
  // de Calor". CalderaEstimada has no default type and stores what it is given, even "Efecto
  // Joule", which is then left for `validador_tipo` to refuse.
  const Caso tabla[] = {
      {"EquipoRendimientoConstante", fabrica<EquipoRendimientoConstante>(), "Caldera Estándar",
       "Equipo de Rendimiento Constante"},
      {"CalderaConocida", fabrica<CalderaConocida>(), "Caldera Condensación", "Caldera Condensación"},
      {"CalderaConocida", fabrica<CalderaConocida>(), "Bomba de Calor", "Equipo de Rendimiento Constante"},
      {"BombaDeCalorConocida", fabrica<BombaDeCalorConocida>(), "Bomba de Calor", "Equipo de Rendimiento Constante"},
      {"EfectoJouleEstimada", fabrica<EfectoJouleEstimada>(), "Caldera Estándar", "Efecto Joule"},
      {"CalderaElectricaEstimada", fabrica<CalderaElectricaEstimada>(), "Caldera Estándar", "Caldera Estándar"},
      {"CalderaElectricaConocida", fabrica<CalderaElectricaConocida>(), "Caldera Baja Temperatura",
       "Caldera Baja Temperatura"},
      {"CalderaElectricaConocida", fabrica<CalderaElectricaConocida>(), "Bomba de Calor", "Efecto Joule"},
      {"CalderaEstimada", fabrica<CalderaEstimada>(), "Efecto Joule", "Efecto Joule"},
  };
  for (const auto& c : tabla) {
    SCOPED_TRACE(std::string(c.clase) + " / " + c.dado);
    // A fresh object per row, read straight after construction, so no later assignment can affect
    // the type.
    EXPECT_EQ(c.crear({{"tipo", c.dado}})->tipo, c.queda);
  }
}

TEST_F(Generadores, ConstruccionConPalabrasClave) {
  // Numeric text is converted to a floating value, but figures for a service that is not covered
  // are dropped: the cooling efficiency becomes empty and the heating area 0.0, although both were
  // given.
  const auto erc = EquipoRendimientoConstante::crear({{"servicioACS", true},
                                                      {"rendACSConocido", "92.5"},
                                                      {"rendRefConocido", 300},
                                                      {"supACS", "80"},
                                                      {"supCal", 50.0}});
  EXPECT_EQ(erc->rendACSConocido, Valor(92.5));
  EXPECT_TRUE(erc->rendACSConocido.esFlotante());
  EXPECT_TRUE(erc->rendRefConocido.esNada());  // cooling not covered
  EXPECT_EQ(erc->supACS, Valor(80.0));
  EXPECT_EQ(erc->supCal, Valor(0.0));  // heating not covered

  // The mode belongs to the class, so a `modoDefinicion` keyword has no effect. Missing operating
  // limits get defaults, while power, nominal efficiency and the remaining coefficients stay empty
  // until someone fills them in.
  const auto curva = CalderaEstimadaPorCurva::crear({{"c1", "1.02"}, {"modoDefinicion", "Conocido"}});
  EXPECT_EQ(curva->c1, Valor(1.02));
  EXPECT_EQ(curva->modoDefinicion, Valor(kModoPorCurva));
  EXPECT_EQ(curva->factorCargaParcialMinimo, Valor(1.0));
  EXPECT_EQ(curva->factorCargaParcialMaximo, Valor(1.0));
  EXPECT_EQ(curva->temperaturaMinimaImpulsionAgua, Valor(50.0));
  EXPECT_EQ(curva->temperaturaMaximaImpulsionAgua, Valor(85.0));
  EXPECT_EQ(curva->temperaturaSalidaAgua, Valor(50.0));
  EXPECT_TRUE(curva->potencia.esNada() && curva->rendNominal.esNada() && curva->c4.esNada());

  // Unlike the numeric keywords above, the power of this class is not converted: "24" stays text.
  const auto estimada = CalderaEstimada::crear({{"potencia", "24"}});
  EXPECT_EQ(estimada->potencia, Valor("24"));  // stored as given
  EXPECT_EQ(estimada->fraccionPotenciaTotalAportada, Valor(1.0));
  EXPECT_EQ(estimada->fraccionPotenciaEntra, Valor(0.0));

  // The hot-water efficiency is valid but that service is not covered, so it is dropped, while the
  // heating one given as text becomes a number. The mode keyword is again overridden.
  const auto bomba = BombaDeCalorEstimada::crear({{"servicioCal", true},
                                                  {"rendNominalCal", "250"},
                                                  {"rendNominalACS", 300},
                                                  {"antiguedad", "Más de 10 años"},
                                                  {"fraccionPotenciaEntra", "0.4"},
                                                  {"tipoBombaDeCalor", "Agua-Agua"},
                                                  {"modoDefinicion", "x"}});
  EXPECT_EQ(bomba->rendNominalCal, Valor(250.0));
  EXPECT_TRUE(bomba->rendNominalACS.esNada());
  EXPECT_EQ(bomba->antiguedad, Valor("Más de 10 años"));
  EXPECT_EQ(bomba->fraccionPotenciaEntra, Valor(0.4));
  EXPECT_EQ(bomba->tipoBombaDeCalor, Valor("Agua-Agua"));
  EXPECT_EQ(bomba->modoDefinicion, Valor(kModoEstimado));
  // Without keywords the estimated heat pump starts as "Aire-Aire", whereas the curve one starts
  // with no kind at all. The requirement test further down depends on this difference.
  const auto nueva = BombaDeCalorEstimada::crear();
  EXPECT_EQ(nueva->tipoBombaDeCalor, Valor("Aire-Aire"));
  EXPECT_EQ(nueva->existenVariosGeneradores, Valor(false));
  EXPECT_TRUE(nueva->antiguedad.esNada());
  const auto porCurva = BombaDeCalorEstimadaPorCurva::crear({{"temperatura", "7"}});
  EXPECT_EQ(porCurva->temperatura, Valor(7.0));
  EXPECT_TRUE(BombaDeCalorEstimadaPorCurva::crear()->tipoBombaDeCalor.esNada());
  EXPECT_EQ(EfectoJouleEstimada::crear({{"rendNominal", "98.5"}})->rendNominal, Valor(98.5));
}

// A keyword that is no number stops construction, names the generator and the value, and leaves no
// object behind.
TEST_F(Generadores, PalabraClaveQueNoEsNumero) {
  // Each row uses a different class, which is what makes the zero count at the end of the loop
  // meaningful per row. `rendCalConocido` needs `servicioCal` beside it, since values of uncovered
  // services are dropped.
  const struct {
    std::function<void()> crear;
    const Clase* clase;
    const char* campo;
  } tabla[] = {
      {[] {
         CalderaEstimadaPorCurva::crear({{"nombre", "C1"}, {"c2", "dos"}});
       },
       &CalderaEstimadaPorCurva::clase(), "c2"},
      {[] {
         EfectoJouleEstimada::crear({{"rendNominal", "1,5"}});
       },
       &EfectoJouleEstimada::clase(), "rendNominal"},
      {[] {
         EquipoRendimientoConstante::crear({{"servicioCal", true}, {"rendCalConocido", ""}});
       },
       &EquipoRendimientoConstante::clase(), "rendCalConocido"},
      {[] {
         BombaDeCalorEstimadaPorCurva::crear({{"b5", Valor::lista()}});
       },
       &BombaDeCalorEstimadaPorCurva::clase(), "b5"},
  };
  for (const auto& c : tabla) {
    SCOPED_TRACE(c.campo);
    try {
      c.crear();
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      // The object as shown, the field by its label.
      const std::string m = e.what();
      // The message has to use the label shown to the user; the field's name in the code would not
      // help whoever typed the value.
      EXPECT_NE(m.find(modelosBase::etiquetaDeCampo(*c.clase, c.campo)), std::string::npos) << m;
      // The text before the first comma is the part that names the object. Without a comma `find`
      // returns npos and the whole message is examined.
      EXPECT_EQ(::pruebas::codigoEnMensaje(m.substr(0, m.find(','))), "") << m;
    }
    // Construction failed halfway, so the object must not have stayed in its class's registry,
    // where listings would still find it.
    EXPECT_EQ(c.clase->objects().count(), 0u);
  }
}

// Walks one field through missing, zero, negative and not covered. Being required is a property of
// the instance at that moment, not of the class.
TEST_F(Generadores, ValoresConocidosRequeridosSoloSiCubre) {
  const auto g = BombaDeCalorConocida::crear({{"servicioRef", true}});
  EXPECT_TRUE(conErrores(*g, "rendRefConocido"));  // covered and missing
  g->rendRefConocido = 0.0;
  EXPECT_FALSE(conErrores(*g, "rendRefConocido"));  // inclusive minimum
  g->rendRefConocido = -1.0;
  EXPECT_TRUE(conErrores(*g, "rendRefConocido"));
  g->servicioRef = false;
  // The value is still −1, yet nothing is reported: a service that is not covered is not checked,
  // and the descriptor stops being required.
  EXPECT_TRUE(g->validador_rendRefConocido({}).empty());
  EXPECT_FALSE(g->getInstanciaDescriptor("rendRefConocido").required());
}

// The bound moves on the object checked, not on the class.
TEST_F(Generadores, CotasDeLaCalderaPorCurva) {
  // Two objects of one class with the same maximum, 55, but different minimums: 60 given for `a`,
  // and the default 50 for `b`. The same maximum is therefore wrong in one and right in the other.
  const auto a = CalderaEstimadaPorCurva::crear(
      {{"temperaturaMinimaImpulsionAgua", 60.0}, {"temperaturaMaximaImpulsionAgua", 55.0}});
  const auto b = CalderaEstimadaPorCurva::crear({{"temperaturaMaximaImpulsionAgua", 55.0}});
  EXPECT_EQ(a->validador_temperaturaMaximaImpulsionAgua({}).size(), 1u);
  // The validator has raised the lower bound in the object's own copy of the descriptor, here to
  // its minimum of 60.
  EXPECT_EQ(a->getInstanciaDescriptor("temperaturaMaximaImpulsionAgua").min(), 60.0);
  // Read before the validator of `b` runs, so a bound other than the class's could come from `a`
  // alone. Swapping this with the next line would spoil the check.
  EXPECT_EQ(b->getInstanciaDescriptor("temperaturaMaximaImpulsionAgua").min(), comun::limites::kTemperaturaMinima);
  EXPECT_TRUE(b->validador_temperaturaMaximaImpulsionAgua({}).empty());  // 55 over 50

  // The load factors follow the same pattern: 0.3 against 0.3 passes, and 0.2 against 0.3 gives
  // one message.
  a->factorCargaParcialMinimo = 0.3;
  a->factorCargaParcialMaximo = 0.3;
  EXPECT_TRUE(a->validador_factorCargaParcialMaximo({}).empty());  // inclusive
  a->factorCargaParcialMaximo = 0.2;
  EXPECT_EQ(a->validador_factorCargaParcialMaximo({}).size(), 1u);
  EXPECT_TRUE(conErrores(*a, "factorCargaParcialMaximo"));
}

// A cooling-only unit needs its heat-pump kind only in a "Gran Terciario" project, its own or its
// measure's set's; a unit of no project is asked none, and its check does not raise.
TEST_F(Generadores, TipoDeBombaDeCalorEnRefrigeracion) {
  enum class Dueno { Proyecto, Medida, Ninguno };
  // `requerido` and `error` are kept apart because a unit may be required to state its kind and do
  // so: with "Agua-Agua" the field is still required but has no error.
  const struct {
    const char* programa;
    Dueno dueno;
    bool refrigeracionSola;
    Valor tipoBdC;
    bool requerido, error;
  } tabla[] = {
      {"Gran Terciario", Dueno::Proyecto, true, Valor(), true, true},
      {"Pequeño Terciario", Dueno::Proyecto, true, Valor(), false, false},
      {"Residencial", Dueno::Proyecto, true, Valor(), false, false},
      {"Gran Terciario", Dueno::Proyecto, false, Valor(), false, false},
      {"Gran Terciario", Dueno::Proyecto, true, Valor("Agua-Agua"), true, false},
      {"Gran Terciario", Dueno::Medida, true, Valor(), true, true},
      {"Residencial", Dueno::Medida, true, Valor(), false, false},
      {"Gran Terciario", Dueno::Ninguno, true, Valor(), false, false},
  };
  // One set and one measure serve all rows. They point to the fixture's project, so changing its
  // programme is enough to change what a unit of the measure sees.
  const auto conjunto = ConjuntoMedidaMejora::crear();
  enlazar(conjunto->proyecto, proyecto);
  const auto medida = MedidaMejoraInstalaciones::crear();
  medida->conjunto = conjunto;
  for (const auto& c : tabla) {
    // Indexed by the value of `Dueno`, so the texts must stay in the order of the enumerators.
    static const char* const duenos[] = {"del proyecto", "de una medida", "sin proyecto"};
    SCOPED_TRACE(std::string(c.programa) + (c.refrigeracionSola ? ", refrigeracion " : ", climatizacion ") +
                 duenos[static_cast<int>(c.dueno)]);
    camposDe(*proyecto).programa = Valor(c.programa);
    // Cooling is covered in all rows; adding heating turns the unit into one for both, for which
    // the kind is not demanded even in "Gran Terciario".
    Argumentos servicios{{"servicioRef", true}, {"servicioCal", !c.refrigeracionSola}};
    // At most one owner is given. For `Ninguno` neither condition holds, and the check has to cope
    // with a unit that has no project to ask.
    if (c.dueno == Dueno::Proyecto) servicios.asignar(Valor("proyecto"), comoValor(proyecto));
    if (c.dueno == Dueno::Medida) servicios.asignar(Valor("medida"), Valor(medida));
    // Both estimated heat pumps are built from the same keywords, as the rule applies to either
    // class.
    const std::shared_ptr<EquipoGeneracion> bombas[] = {BombaDeCalorEstimada::crear(servicios),
                                                        BombaDeCalorEstimadaPorCurva::crear(servicios)};
    for (const auto& b : bombas) {
      // Assigned after construction because BombaDeCalorEstimada fills in "Aire-Aire" by itself;
      // without this an empty kind would never reach its check.
      b->asignar("tipoBombaDeCalor", c.tipoBdC);
      EXPECT_EQ(conErrores(*b, "tipoBombaDeCalor"), c.error) << b->claseModelo().nombre();
      // Read after the object's check has run, as in the other tests that look at the instance
      // descriptor.
      EXPECT_EQ(b->getInstanciaDescriptor("tipoBombaDeCalor").required(), c.requerido)
          << b->claseModelo().nombre();
    }
  }
}

// Conditional checks of one object: a nominal efficiency is asked for when its service is covered,
// and the power fractions when there are several generators.
TEST_F(Generadores, ComprobacionesDeLaBombaDeCalorEstimada) {
  const auto b = BombaDeCalorEstimada::crear({{"servicioCal", true}});
  EXPECT_TRUE(conErrores(*b, "rendNominalCal"));
  EXPECT_FALSE(conErrores(*b, "rendNominalACS"));
  b->fraccionPotenciaAportada = 5.0;  // out of range, but not asked for
  EXPECT_FALSE(conErrores(*b, "fraccionPotenciaAportada"));
  // Turning the switch on brings the stored 5.0 under the range check without it being assigned
  // again.
  b->existenVariosGeneradores = true;
  EXPECT_TRUE(conErrores(*b, "fraccionPotenciaAportada"));
  EXPECT_TRUE(conErrores(*b, "fraccionPotenciaEntra"));  // missing

  // The kind's type check follows the installation kind.
  const struct {
    bool cal, ref;
    Valor tipo;
    bool valido;
  } tipos[] = {{false, true, "Bomba de Calor", false},
               {false, true, "Maquina frigorífica", true},
               {false, true, "Máquina frigorífica", false},
               {true, true, "Maquina frigorífica", false},
               {true, false, Valor(), false}};
  for (const auto& t : tipos) {
    b->servicioCal = t.cal;
    b->servicioRef = t.ref;
    b->tipo = t.tipo;
    const auto mensajes = b->validador_tipo({});
    EXPECT_EQ(mensajes.empty(), t.valido) << t.tipo.str();
    if (!t.valido) {
      // The message has to quote the refused type in brackets; for an empty type that is whatever
      // its text form gives.
      EXPECT_NE(mensajes.at(0).find("(" + t.tipo.str() + ")"), std::string::npos);
    }
  }
}

// Every efficiency field of the host's generators in its unit, a percentage: a value typed in the other
// unit (a combustion efficiency as 0.92, a heat pump's COP as 3.5) is refused naming the unit, the
// bound's edges decide as the rating's bounds do (comun/rendimientoGenerador.h), 0 stands for none
// where the exchange reads it so. What the model's check of a read object says (the host project's
// import, the Quil import). The known efficiencies (rendACSConocido…) are seasonal values of any kind
// of generator: the rating's bounds by kind hold them where the host's lists carry them.
TEST_F(Generadores, CadaRendimientoEnSuUnidad) {
  using modelosBase::motivoRechazo;
  using modelosBase::rechazoParaCampoDeClase;
  // The reasons are translated up front because refusals carry the translated text; the rows keep
  // pointers to these two strings, which therefore have to live as long as the table.
  const std::string porcentaje = comun::traducido(comun::limites::kRazonRendimientoPorcentaje);
  const std::string deBomba = comun::traducido(comun::limites::kRazonRendimientoNominalBombaDeCalor);
  // Rows come close to the bounds from both sides. For an estimated heat pump 99.9 is refused and
  // 100.0 taken. Zero is taken by EfectoJouleEstimada and BombaDeCalorEstimada but refused by
  // BombaDeCalorEstimadaPorCurva, so that exception cannot be applied to all classes alike.
  const struct {
    const Clase* clase;
    const char* campo;
    double x;
    const std::string* razon;  // none: taken
  } casos[] = {
      {&CalderaEstimada::clase(), "rendCombustion", 0.92, &porcentaje},
      {&CalderaEstimada::clase(), "rendCombustion", comun::limites::kRendimientoMinimo, &porcentaje},
      {&CalderaEstimada::clase(), "rendCombustion", 10.5, nullptr},
      {&CalderaEstimada::clase(), "rendCombustion", 92.0, nullptr},
      {&CalderaEstimadaPorCurva::clase(), "rendNominal", 0.98, &porcentaje},
      {&CalderaEstimadaPorCurva::clase(), "rendNominal", 98.0, nullptr},
      {&EfectoJouleEstimada::clase(), "rendNominal", 1.0, &porcentaje},
      {&EfectoJouleEstimada::clase(), "rendNominal", 0.0, nullptr},
      {&EfectoJouleEstimada::clase(), "rendNominal", 100.0, nullptr},
      {&BombaDeCalorEstimada::clase(), "rendNominalACS", 3.5, &deBomba},
      {&BombaDeCalorEstimada::clase(), "rendNominalCal", 99.9, &deBomba},
      {&BombaDeCalorEstimada::clase(), "rendNominalCal", 0.0, nullptr},
      {&BombaDeCalorEstimada::clase(), "rendNominalRef", 100.0, nullptr},
      {&BombaDeCalorEstimadaPorCurva::clase(), "rendNominal", 2.8, &deBomba},
      {&BombaDeCalorEstimadaPorCurva::clase(), "rendNominal", 0.0, &deBomba},
      {&BombaDeCalorEstimadaPorCurva::clase(), "rendNominal", 280.0, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clase->nombre() + "." + c.campo + " " + std::to_string(c.x));
    // Asked of the class without building an object, so the outcome depends on the field's
    // declaration and the value, not on covered services.
    const auto rechazo = rechazoParaCampoDeClase(*c.clase, c.campo, c.x);
    // Must stop the test on a mismatch, since the refusal is dereferenced right below.
    ASSERT_EQ(rechazo.has_value(), c.razon != nullptr);
    if (c.razon) {
      // Compares just the closing bracket, which holds the reason; the wording before it may
      // change without breaking the test.
      EXPECT_TRUE(motivoRechazo(*rechazo).ends_with("(" + *c.razon + ")")) << motivoRechazo(*rechazo);
    }
  }
  // The fields' least values and the rating's: a boiler's or a resistance's least excluded by both; an
  // estimated heat pump's nominal least gives a seasonal value the rating takes, in any climate (a
  // correction of at least 1) and staging (at least 3/4).
  for (const char* tipo : {"Caldera Estándar", "Efecto Joule"}) {
    // The lower bound itself is refused and half a point above it is accepted. The field check and
    // the rating check must agree on this, or a value taken on entry would be refused later.
    EXPECT_FALSE(comun::limites::motivoRendimiento(comun::limites::kRendimientoMinimo, tipo, "Gas Natural").empty());
    EXPECT_TRUE(comun::limites::motivoRendimiento(comun::limites::kRendimientoMinimo + 0.5, tipo, "Gas Natural").empty());
  }
  // Takes the worst case, the smallest accepted nominal value with the lowest staging factor. A
  // nominal of 100, for example, drops to 75, which the rating still has to accept for a heat
  // pump.
  EXPECT_TRUE(comun::limites::motivoRendimiento(comun::limites::kRendimientoNominalBombaDeCalorMinimo * 0.75,
                                                "Bomba de Calor", "Electricidad")
                  .empty());
}

TEST_F(Generadores, CoeficientesDeRendimiento) {
  // Coefficients are the percentage divided by 100: 350 gives 3.5.
  const auto b = BombaDeCalorConocida::crear({{"servicioCal", true}, {"rendCalConocido", 350.0}});
  EXPECT_EQ(b->copCal(), Valor(3.5));
  // The value is assigned after construction, where an uncovered service would have dropped it.
  // The coefficient is still empty, so coverage is looked at before the value.
  b->rendRefConocido = 300.0;
  EXPECT_TRUE(b->eerRef().esNada());  // cooling not covered
  b->servicioACS = true;
  // An uncovered service gives an empty coefficient, but a covered one without its value raises an
  // error, so a caller cannot mistake missing data for a service not provided.
  EXPECT_THROW(b->copACS(), comun::ErrorComplemento);  // covered without a value
}

// Choices read from the host's lists once: their first items, in order.
TEST_F(Generadores, OpcionesDelHost) {
  // The order matters as well as the content, since the comparison is made on whole vectors.
  EXPECT_EQ(pruebas::textosDe(*CalderaEstimada::clase().buscarCampo("estadoCaldera")->definicion.opciones),
            (std::vector<std::string>{"Bien aislada y mantenida", "Antigua con aislamiento medio",
                                      "Antigua con mal aislamiento", "Sin aislamiento"}));
  // One fewer than the eight fuels of ContribucionEnergetica below; electricity, which that list
  // includes, is refused by this boiler class in `casos()`.
  EXPECT_EQ(CalderaEstimada::clase().buscarCampo("combustible")->definicion.opciones->size(), 7u);
  EXPECT_EQ(pruebas::textosDe(*ContribucionEnergetica::clase().buscarCampo("combustible")->definicion.opciones),
            (std::vector<std::string>{"Gas Natural", "Gasóleo-C", "Electricidad", "GLP", "Carbón", "Biocarburante",
                                      "Biomasa/Renovable", "BiomasaDens"}));
}

}  // namespace
}  // namespace interfazTesk
