// Host arrays of generators, tanks and energy contributions: a canonical array read and written back is
// the same array, the fields carried keep their text form, and the examples of each layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/formato.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/importacionInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/generadores.h"
#include "tesk/filas/instalaciones.h"

namespace interfazTesk {
namespace {

using comun::Valor;

Valor textoDe(const Valor& v) { return v.esFlotante() ? Valor(comun::formato::textoFlotante(v.numero())) : v; }

// The text `tipo` is what a row carries at position 1, and the three flags are what `leer` and
// `generador` copy to the generator. Nothing derives one from the other, so both must be kept in
// step by hand.
struct Servicios {
  const char* tipo;
  bool acs, cal, ref;
};
// Climatizacion is heating with cooling, mixto2 is hot water with heating, and mixto3 is all
// three. Only `kRef` has `ref` without `cal`, which is the condition later tests use to pick the
// cooling-only layouts.
const Servicios kACS{"ACS", true, false, false}, kCal{"calefaccion", false, true, false},
    kRef{"refrigeracion", false, false, true}, kClima{"climatizacion", false, true, true},
    kMixto2{"mixto2", true, true, false}, kMixto3{"mixto3", true, true, true};

// Declared ahead because the fixture's `generador` takes it by reference, while its definition,
// which needs only `Servicios`, comes after the fixture.
struct CasoGenerador;

class IntercambioInstalaciones : public pruebas::EntornoInstalaciones {
protected:
  void SetUp() override {
    // The base set-up goes first so that nothing it installs can replace the calculation assigned
    // below.
    EntornoInstalaciones::SetUp();
    // Estimated heat pumps get one value per covered service, every other class one number.
    calculoRendimientoMedioEstacionalTesk() = [](const comun::Diccionario& a) {
      // The results of `buscar` are dereferenced without a check, so the arguments must hold
      // `tipoInstalacion`, `tipoEquipo` and `modoDefinicion` whenever a generator asks for its
      // seasonal efficiency.
      const Valor tipoInstalacion = *a.buscar(Valor("tipoInstalacion"));
      const Valor equipo = *a.buscar(Valor("tipoEquipo"));
      // The type texts must match exactly. A variable-flow type such as "Bomba de Calor - Caudal
      // Ref. Variable", or a unit defined by curve, is not an estimated heat pump here and gets
      // the single number.
      const bool bombaEstimada = *a.buscar(Valor("modoDefinicion")) == Valor(kModoEstimado) &&
                                 (equipo == Valor("Bomba de Calor") || equipo == Valor("Maquina frigorífica"));
      // Hot water alone gets a plain number even from an estimated heat pump, so the list form
      // starts only with the other installation types.
      if (!bombaEstimada || tipoInstalacion == Valor("ACS")) return Valor(87.456);
      // Counts the covered services from the installation text: mixto3 gives 3, climatizacion and
      // mixto2 give 2, and what remains, such as refrigeracion, gives 1. That last case still
      // returns a list, [312.5], not a bare number.
      const int n = tipoInstalacion == Valor("mixto3") ? 3 : (tipoInstalacion == Valor("climatizacion") ||
                                                              tipoInstalacion == Valor("mixto2"))
                                                                 ? 2
                                                                 : 1;
      return Valor::lista(comun::Lista(static_cast<std::size_t>(n), Valor(312.5)));
    };
  }

  // A generator of the class as the walk makes it: services, owner, then its reading.
  std::shared_ptr<EquipoGeneracion> leer(const Valor& array, const Servicios& s) {
    // Positions 3, 4 and 6 of the row are the equipment type, the fuel and the mode, and together
    // they decide the class to create.
    const auto clase = claseGeneradorDeTesk(array[3], array[4], array[6]);
    // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. If the class is not recognised, the failure is recorded and
    // `value_or` supplies a class, so the optional is never read empty.
    EXPECT_TRUE(clase.has_value()) << array.repr();
    auto g = crearGeneradorDeClase(clase.value_or("EquipoRendimientoConstante"));
    // The flags come from the caller's case, not from the row. They are in place before the
    // reading, so a test that compares them afterwards also shows that the reading left them
    // consistent with the original.
    g->servicioACS = s.acs;
    g->servicioCal = s.cal;
    g->servicioRef = s.ref;
    // The project must be linked before the import. The zone is not set here at all: the tests
    // that expect `zona` back rely on the reading to find it from the name in the row's last
    // position.
    enlazar(g->proyecto, proyecto);
    g->importarDeTesk(array);
    return g;
  }
  // A generator of the case's class for the services `s`, with the case's fields, in the project's zone.
  std::shared_ptr<EquipoGeneracion> generador(const CasoGenerador& caso, const Servicios& s);
};

// One row of the test table: the class to create, the services to repeat it with, and the fields
// to assign by name. A class can have more than one entry, as the estimated heat pumps do, because
// their cooling-only form takes a different type and also a `tipoBombaDeCalor`.
struct CasoGenerador {
  const char* clase;
  std::vector<Servicios> servicios;
  std::vector<std::pair<const char*, Valor>> campos;
};

std::shared_ptr<EquipoGeneracion> IntercambioInstalaciones::generador(const CasoGenerador& caso, const Servicios& s) {
  auto g = crearGeneradorDeClase(caso.clase);
  // The name carries quotation marks and a space outside plain identifiers, so the round trip also
  // shows that such text survives.
  g->nombre = Valor("Generador «1»");
  g->servicioACS = s.acs;
  g->servicioCal = s.cal;
  g->servicioRef = s.ref;
  enlazar(g->proyecto, proyecto);
  g->zona = zona;
  // All three areas are set even when the service is not covered. That is what lets the position
  // test show that the writer leaves an uncovered service's area blank instead of copying whatever
  // the field holds.
  for (const char* sup : {"supACS", "supCal", "supRef"}) g->asignar(sup, 37.5);
  // The case's fields go last, so a case may override the areas or anything else set above.
  for (const auto& [campo, valor] : caso.campos) g->asignar(campo, valor);
  return g;
}

std::vector<CasoGenerador> casosGenerador() {
  const Valor tres = 0.1 + 0.2;  // written as "0.3", read back as 0.3
  // Each class is listed only with the services it is tested for; the boilers with fuel, for
  // instance, have no cooling. The curve values include a negative number, zero, 1e-05 and 1.5e12,
  // so that signs and very small or large magnitudes pass through the text form too.
  return {
      {"EquipoRendimientoConstante",
       {kACS, kCal, kRef, kClima, kMixto2, kMixto3},
       {{"rendACSConocido", 95.0}, {"rendCalConocido", tres}, {"rendRefConocido", 280.0}}},
      {"CalderaConocida",
       {kACS, kCal, kMixto2},
       {{"tipo", "Caldera Condensación"}, {"rendACSConocido", 92.5}, {"rendCalConocido", 88.125}}},
      {"BombaDeCalorConocida",
       {kACS, kCal, kRef, kClima, kMixto2, kMixto3},
       {{"tipo", "Bomba de Calor - Caudal Ref. Variable"},
        {"rendACSConocido", 210.0},
        {"rendCalConocido", 300.0},
        {"rendRefConocido", tres}}},
      {"EfectoJouleConocida",
       {kACS, kCal, kRef, kClima, kMixto2, kMixto3},
       {{"rendACSConocido", 100.0}, {"rendCalConocido", 99.5}, {"rendRefConocido", 98.5}}},
      {"CalderaElectricaConocida",
       {kACS, kCal, kRef, kClima, kMixto2, kMixto3},
       {{"tipo", "Caldera Baja Temperatura"}, {"rendACSConocido", 98.0}, {"rendCalConocido", 97.0}, {"rendRefConocido", 96.0}}},
      {"EfectoJouleEstimada", {kACS, kCal, kMixto2}, {{"rendNominal", tres}}},
      {"CalderaElectricaEstimada", {kACS, kCal, kMixto2}, {{"tipo", "Caldera Estándar"}, {"rendNominal", 99.0}}},
      {"CalderaEstimada",
       {kACS, kCal, kMixto2},
       {{"tipo", "Caldera Estándar"},
        {"estadoCaldera", "Bien aislada y mantenida"},
        {"rendCombustion", 91.5},
        {"Bcomb", tres},
        {"potencia", 24.0},
        {"fraccionPotenciaTotalAportada", 0.6},
        {"fraccionPotenciaEntra", 0.25}}},
      {"CalderaEstimadaPorCurva",
       {kACS, kCal, kMixto2},
       {{"tipo", "Caldera Condensación"},
        {"potencia", 24.0},
        {"rendNominal", 95.0},
        {"factorCargaParcialMinimo", 0.2},
        {"factorCargaParcialMaximo", 1.0},
        {"temperaturaMinimaImpulsionAgua", 50.0},
        {"temperaturaMaximaImpulsionAgua", 85.0},
        {"temperaturaSalidaAgua", 50.0},
        {"c1", tres},
        {"c2", -0.5},
        {"c3", 1e-05},
        {"c4", 1.5e12}}},
      {"BombaDeCalorEstimada",
       {kACS, kCal, kClima, kMixto2, kMixto3},
       {{"tipo", "Bomba de Calor"},
        {"rendNominalACS", 240.0},
        {"rendNominalCal", 310.5},
        {"rendNominalRef", tres},
        {"antiguedad", "Entre 5 y 10 años"}}},
      {"BombaDeCalorEstimada",
       {kRef},
       {{"tipo", "Maquina frigorífica"},
        {"rendNominalRef", 280.0},
        {"antiguedad", "Más de 10 años"},
        {"existenVariosGeneradores", true},
        {"fraccionPotenciaAportada", 0.5},
        {"fraccionPotenciaEntra", 0.2},
        {"tipoBombaDeCalor", "Agua-Aire"}}},
      {"BombaDeCalorEstimadaPorCurva",
       {kACS, kCal, kClima, kMixto2, kMixto3},
       {{"tipo", "Bomba de Calor"},
        {"potencia", 12.0},
        {"rendNominal", 350.0},
        {"temperatura", 20.0},
        {"factorCargaParcialMinimo", 0.25},
        {"factorCargaParcialMaximo", 1.0},
        {"a0", tres},
        {"a1", 0.7},
        {"a2", -0.1},
        {"a3", 0.0},
        {"b0", 1.0},
        {"b1", 0.01},
        {"b2", 0.02},
        {"b3", 0.0},
        {"b4", -0.003},
        {"b5", 0.0}}},
      {"BombaDeCalorEstimadaPorCurva",
       {kRef},
       {{"tipo", "Máquina frigorífica - Caudal Ref. Variable"},
        {"potencia", 8.5},
        {"rendNominal", 280.0},
        {"temperatura", 27.0},
        {"factorCargaParcialMinimo", 0.3},
        {"factorCargaParcialMaximo", 1.0},
        {"a0", 1.0},
        {"a1", 0.0},
        {"a2", 0.0},
        {"a3", 0.0},
        {"b0", 1.0},
        {"b1", 0.0},
        {"b2", 0.0},
        {"b3", 0.0},
        {"b4", 0.0},
        {"b5", 0.0},
        {"tipoBombaDeCalor", "Aire-Agua"}}},
  };
}

// A field of a service travels only while that service is covered.
bool viaja(const std::string& campo, const Servicios& s) {
  // The service is found by a piece of the field's name, and the first match decides. For example
  // `rendNominalACS` follows the hot-water flag, while `potencia` or `rendNominal` name no service
  // and always travel.
  if (campo.find("ACS") != std::string::npos) return s.acs;
  if (campo.find("Cal") != std::string::npos) return s.cal;
  if (campo.find("Ref") != std::string::npos) return s.ref;
  return true;
}

// Writes each generator, reads the row into a new object and writes it again. Comparing whole rows
// catches any loss the field comparisons do not cover, such as a number that changes its text form
// on the second writing.
TEST_F(IntercambioInstalaciones, CadaGeneradorEnCadaServicioIdaYVueltaSinPerdidas) {
  for (const auto& caso : casosGenerador()) {
    for (const auto& s : caso.servicios) {
      SCOPED_TRACE(std::string(caso.clase) + " " + s.tipo);
      const auto original = generador(caso, s);

      const Valor array = original->exportarAAplicacionTesk();
      // Hot water adds the tank's position before the zone, which makes 10 positions instead of 9.
      // The assertion is fatal because the indexing below depends on the length.
      ASSERT_EQ(array.tamano(), s.acs ? 10u : 9u);
      EXPECT_EQ(array[1], Valor(s.tipo));
      // The zone is taken from the end because its index from the start moves with the tank: 9
      // with hot water and 8 without.
      EXPECT_EQ(array[-1], Valor("Planta baja"));

      const auto leido = leer(array, s);
      EXPECT_EQ(leido->claseModelo().nombre(), caso.clase);
      const Valor deNuevo = leido->exportarAAplicacionTesk();
      EXPECT_EQ(deNuevo, array) << deNuevo.repr() << "\n" << array.repr();
      EXPECT_EQ(leido->zona.get(), zona);
      for (const auto& [campo, valor] : caso.campos)
        if (viaja(campo, s)) {
          // Compared as text, since a value such as 0.1 + 0.2 loses its last digits on the way.
          // Fields of services that are not covered are skipped because the row does not carry
          // them.
          EXPECT_EQ(textoDe(leido->valor(campo)), textoDe(valor)) << campo;
        }

      // A second pass changes nothing.
      EXPECT_EQ(leer(deNuevo, s)->exportarAAplicacionTesk(), deNuevo);
    }
  }
}

// The type, fuel and mode are matched as exact text, and an unknown combination yields no class
// instead of a nearby one. "Maquina frigorífica" is recognised, but "Máquina frigorífica" is not.
TEST_F(IntercambioInstalaciones, ClasesDeGeneradorPorTipoCombustibleYModo) {
  struct Caso {
    const char *tipo, *combustible, *modo;
    std::optional<std::string> clase;
  };
  // The rules shown by these rows: electricity turns a boiler into an electric one, which has no
  // class by curve and falls to the estimated one; Joule effect ignores the fuel;
  // constant-efficiency equipment ignores both fuel and mode, even an unknown mode.
  const Caso casos[] = {
      {"Caldera Condensación", "Gas Natural", kModoConocido, "CalderaConocida"},
      {"Caldera Condensación", "Gas Natural", kModoEstimado, "CalderaEstimada"},
      {"Caldera Baja Temperatura", "Gasóleo-C", kModoPorCurva, "CalderaEstimadaPorCurva"},
      {"Caldera Estándar", "Gas Natural", "Otro modo", std::nullopt},
      {"Caldera Estándar", "Electricidad", kModoConocido, "CalderaElectricaConocida"},
      {"Caldera Estándar", "Electricidad", kModoPorCurva, "CalderaElectricaEstimada"},
      {"Efecto Joule", "Electricidad", kModoConocido, "EfectoJouleConocida"},
      {"Efecto Joule", "Gas Natural", kModoEstimado, "EfectoJouleEstimada"},
      {"Equipo de Rendimiento Constante", "Electricidad", "cualquiera", "EquipoRendimientoConstante"},
      {"Equipo de Rendimiento Constante", "GLP", kModoPorCurva, "EquipoRendimientoConstante"},
      {"Máquina frigorífica - Caudal Ref. Variable", "Electricidad", kModoConocido, "BombaDeCalorConocida"},
      {"Maquina frigorífica", "Electricidad", kModoEstimado, "BombaDeCalorEstimada"},
      {"Bomba de Calor - Caudal Ref. Variable", "Gas Natural", kModoPorCurva, "BombaDeCalorEstimadaPorCurva"},
      {"Bomba de Calor", "Electricidad", "Estimado", std::nullopt},
      {"Caldera", "Gas Natural", kModoConocido, std::nullopt},
      {"Máquina frigorífica", "Electricidad", kModoConocido, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " / " + c.combustible + " / " + c.modo);
    EXPECT_EQ(claseGeneradorDeTesk(c.tipo, c.combustible, c.modo), c.clase);
  }
}

// ---------------------------------------------------------------------------------------------
// Tanks

Valor ejemploDeposito(const char* modo) {
  // The numbers are deliberately not in the form the writer uses: "80" is written back as "80.0",
  // and "200.456" has more decimals than the default tank keeps. The lists have 6, 9 and 7
  // positions for known, estimated and default, and any text other than the first two gives the
  // default tank.
  if (std::string(modo) == "Conocido")
    return Valor::lista({true, "", "80", "60", "3.33", "Conocido"});
  if (std::string(modo) == "Estimado")
    return Valor::lista({true, "200.456", "60", "45", "9.9", "Estimado", "0.05", "Espuma Elastomérica", "2"});
  return Valor::lista({true, "200.456", "60", "45", "9.9", "Por defecto", "1"});
}

// A complete hot-water row with the given tank at position 8 and the whole building as zone at
// position 9. Being a known boiler, its mode block is the single efficiency "90.0".
Valor generadorACSConDeposito(const Valor& deposito) {
  return Valor::lista({"Caldera de ACS", "ACS", Valor::lista({"90.0", "", ""}), "Caldera Estándar", "Gas Natural",
                       Valor::lista({Valor::lista({"100.00", "25.00"}), Valor::lista({"", ""}),
                                     Valor::lista({"", ""})}),
                       kModoConocido, Valor::lista({"90.0"}), deposito, "Edificio Objeto"});
}

namespace filas = tesk::filas;

// The item at `ruta` of a row: each position (from the end when negative) in the list before it.
const Valor& en(const Valor& fila, std::initializer_list<long> ruta) {
  // Walks by pointer, so the result refers to an item inside `fila` and is valid only while that
  // row lives and is not changed.
  const Valor* v = &fila;
  for (const long p : ruta) {
    // The second test computes the smallest size that contains the position: -1 needs 1 item and 2
    // needs 3. The sequence test comes first so that the size is asked only of a list.
    if (!v->esSecuencia() || static_cast<std::size_t>(p < 0 ? -p : p + 1) > v->tamano()) {
      ADD_FAILURE() << "sin posición " << p << " en " << v->repr();
      // The function returns a reference, so the empty value needs static storage to outlive the
      // call. The failure is not fatal: the caller goes on with an empty value and its own
      // comparison fails as well.
      static const Valor nada;
      return nada;
    }
    v = &(*v)[p];
  }
  return *v;
}

// Where a generator's row keeps each field of its mode data, by its layout's names.
std::vector<std::pair<const char*, Valor>> enSuSitio(const std::string& clase, const Servicios& s, const Valor& fila) {
  using G = filas::Generador;
  using S = filas::Servicios;
  // Fixes the first step at the mode data and then follows the rest of the route one position at a
  // time, so each layout below names only positions inside its own block. With an empty route it
  // would return the whole block.
  const auto bloque = [&](std::initializer_list<long> ruta) {
    Valor v = en(fila, {G::kDatosModo});
    for (const long p : ruta) v = en(v, {p});
    return v;
  };
  // These classes share one block with a place per service. `CalderaConocida` also ends in
  // "Conocida" and has to be excluded, because its block is compact and has no fixed place for
  // each service.
  if (clase == "EquipoRendimientoConstante" || (clase.ends_with("Conocida") && clase != "CalderaConocida"))
    return {{"rendACSConocido", bloque({S::kACS})},
            {"rendCalConocido", bloque({S::kCalefaccion})},
            {"rendRefConocido", bloque({S::kRefrigeracion})}};
  if (clase == "CalderaConocida") {
    using D = filas::DatosCalderaConocida;
    // The known boiler stores only the efficiencies it covers. With hot water and heating, heating
    // has its own position after hot water; with heating alone, it takes the position that hot
    // water would have used.
    std::vector<std::pair<const char*, Valor>> r;
    if (s.acs) r.push_back({"rendACSConocido", bloque({D::kRendimiento})});
    if (s.cal) r.push_back({"rendCalConocido", bloque({s.acs ? D::kRendimientoCalefaccionConACS : D::kRendimiento})});
    return r;
  }
  if (clase == "EfectoJouleEstimada" || clase == "CalderaElectricaEstimada") {
    using D = filas::DatosEfectoJouleEstimado;
    // One nominal efficiency serves both services, so it is read from the hot-water place when
    // that service is covered and from the heating place otherwise.
    return {{"rendNominal", bloque({D::kRendimientos, s.acs ? S::kACS : S::kCalefaccion})}};
  }
  if (clase == "CalderaEstimada") {
    using D = filas::DatosCalderaEstimada;
    return {{"estadoCaldera", bloque({D::kEstado})},
            {"rendCombustion", bloque({D::kRendimientoCombustion})},
            {"Bcomb", bloque({D::kFactorPerdidas})},
            {"potencia", bloque({D::kPotencia})},
            {"fraccionPotenciaTotalAportada", bloque({D::kEscalonado, D::kFraccionAportada})},
            {"fraccionPotenciaEntra", bloque({D::kEscalonado, D::kFraccionEntra})}};
  }
  if (clase == "CalderaEstimadaPorCurva") {
    using D = filas::DatosCalderaPorCurva;
    // Of the curve only the first and last coefficients are located, which is enough to notice a
    // shifted or shortened list. The middle ones, c2 and c3, are covered by the round-trip test.
    return {{"potencia", bloque({D::kPotencia})},
            {"rendNominal", bloque({D::kRendimientoNominal})},
            {"factorCargaParcialMinimo", bloque({D::kCargaParcialMinima})},
            {"factorCargaParcialMaximo", bloque({D::kCargaParcialMaxima})},
            {"temperaturaMinimaImpulsionAgua", bloque({D::kTemperaturas, D::kImpulsionMinima})},
            {"temperaturaMaximaImpulsionAgua", bloque({D::kTemperaturas, D::kImpulsionMaxima})},
            {"temperaturaSalidaAgua", bloque({D::kTemperaturas, D::kSalida})},
            {"c1", bloque({D::kCurva, 0})},
            {"c4", bloque({D::kCurva, D::kCoeficientes - 1})}};
  }
  if (clase == "BombaDeCalorEstimada") {
    using D = filas::DatosBombaDeCalorEstimada;
    std::vector<std::pair<const char*, Valor>> r{{"rendNominalACS", bloque({D::kRendimientos, S::kACS})},
                                                 {"rendNominalCal", bloque({D::kRendimientos, S::kCalefaccion})},
                                                 {"rendNominalRef", bloque({D::kRendimientos, S::kRefrigeracion})}};
    // Only the cooling-only unit has values for the staging fields in the case table, so they are
    // looked up just for it.
    if (s.ref && !s.cal) {
      r.push_back({"existenVariosGeneradores", bloque({D::kEscalonado, D::kVariosGeneradores})});
      r.push_back({"fraccionPotenciaAportada", bloque({D::kEscalonado, D::kFraccionAportada})});
      r.push_back({"fraccionPotenciaEntra", bloque({D::kEscalonado, D::kFraccionEntra})});
    }
    return r;
  }
  using D = filas::DatosBombaDeCalorPorCurva;
  // Reached by elimination: `BombaDeCalorEstimadaPorCurva` is the one class of the case table not
  // handled above. A class added to the table without a branch of its own would be read with this
  // layout. The ten coefficients form one list, so a0 is its first item and b5 its last.
  return {{"potencia", bloque({D::kPotencia})},
          {"rendNominal", bloque({D::kRendimientoNominal})},
          {"factorCargaParcialMinimo", bloque({D::kCargaParcialMinima})},
          {"factorCargaParcialMaximo", bloque({D::kCargaParcialMaxima})},
          {"temperatura", bloque({D::kTemperatura})},
          {"a0", bloque({D::kCurva, 0})},
          {"b5", bloque({D::kCurva, D::kCoeficientes - 1})}};
}

// Every form of a generator's row: the frame's and the mode data's named positions hold the fields the
// writer put there, and the reader takes each field back from its position.
TEST_F(IntercambioInstalaciones, CadaPosicionConNombreDelGeneradorLeeSuCampoEnCadaForma) {
  using G = filas::Generador;
  using S = filas::Servicios;
  // Compares three things for each field: the original object, the text found at the named
  // position, and the object read back. A round trip alone would pass if the writer and the reader
  // shared the same wrong position; this ties both to the layout's names.
  for (const auto& caso : casosGenerador()) {
    for (const auto& s : caso.servicios) {
      SCOPED_TRACE(std::string(caso.clase) + " " + s.tipo);
      const auto original = generador(caso, s);
      const Valor fila = original->exportarAAplicacionTesk();

      EXPECT_EQ(en(fila, {G::kNombre}), original->nombre);
      EXPECT_EQ(en(fila, {G::kTipoInstalacion}), Valor(s.tipo));
      EXPECT_EQ(en(fila, {G::kTipoEquipo}), original->tipo);
      EXPECT_EQ(en(fila, {G::kCombustible}), original->combustible);
      EXPECT_EQ(en(fila, {G::kModo}), original->modoDefinicion);
      EXPECT_EQ(en(fila, {G::kZona}), Valor("Planta baja"));
      if (s.acs) {
        // None of the case table's generators has a tank, and the tank's position is then a list
        // holding just false, not an omitted item.
        EXPECT_EQ(en(fila, {G::kDeposito}), Valor::lista({false}));
      }
      // After the frame comes the zone, plus the tank when hot water is covered, hence 2 or 1 more
      // positions.
      EXPECT_EQ(fila.tamano(), G::kPosicionesMarco + (s.acs ? 2 : 1));
      const std::pair<bool, long> coberturas[] = {{s.acs, S::kACS}, {s.cal, S::kCalefaccion}, {s.ref, S::kRefrigeracion}};
      for (const auto& [cubre, servicio] : coberturas) {
        // An area of 37.5 is written with two decimals, "37.50", and an uncovered service is
        // written as empty text although `generador` set its area.
        EXPECT_EQ(en(fila, {G::kCoberturas, servicio, G::kCoberturaArea}), Valor(cubre ? "37.50" : ""));
        // Checks both directions at once: a covered service must have an efficiency and an
        // uncovered one must not.
        EXPECT_EQ(en(fila, {G::kRendimientos, servicio}) == Valor(""), !cubre);
      }
      const auto leido = leer(fila, s);
      for (const auto& [campo, escrito] : enSuSitio(caso.clase, s, fila)) {
        if (!viaja(campo, s)) continue;
        SCOPED_TRACE(campo);
        // `escrito` is already text for the numeric fields, so `textoDe` changes only the
        // original's side; for text and boolean fields it changes neither.
        EXPECT_EQ(textoDe(escrito), textoDe(original->valor(campo)));
        EXPECT_EQ(textoDe(leido->valor(campo)), textoDe(original->valor(campo)));
      }
      // These fields hold no fractional numbers, so they are compared directly, without going
      // through their text.
      for (const char* campo : {"nombre", "tipo", "combustible", "servicioACS", "servicioCal", "servicioRef"})
        EXPECT_EQ(leido->valor(campo), original->valor(campo)) << campo;
      EXPECT_EQ(leido->zona.get(), zona);
      // The heat-pump kind of a cooling unit, where its layout keeps it: its position in the list of kinds.
      if (std::string(caso.clase).starts_with("BombaDeCalorEstimada") && s.ref && !s.cal) {
        // Both cooling layouts carry the kind, but each at its own position, so the class name
        // selects which layout's constant to use.
        const bool porCurva = std::string(caso.clase).ends_with("PorCurva");
        const Valor& posicion = en(fila, {G::kDatosModo, porCurva ? filas::DatosBombaDeCalorPorCurva::kTipoBombaDeCalor
                                                                  : filas::DatosBombaDeCalorEstimada::kTipoBombaDeCalor});
        // The row carries the kind as an integer and not as its name or as numeric text; the next
        // check shows that the reading turns that integer back into the original kind.
        EXPECT_TRUE(posicion.esEntero()) << posicion.repr();
        EXPECT_EQ(leido->valor("tipoBombaDeCalor"), original->valor("tipoBombaDeCalor"));
      }
    }
  }
}

TEST_F(IntercambioInstalaciones, DepositosEnSusTresModos) {
  struct Caso {
    const char* modo;
    const char* clase;
    Valor escrito;
  };
  // Each case is what the writer gives for the matching `ejemploDeposito`. The coefficient read in
  // as "9.9" comes back as "4.0" for the estimated tank and "5.2" for the default one, so in those
  // modes the cell does not decide the value. Only the known tank keeps its "3.33".
  const Caso casos[] = {
      // The known coefficient is written as kept, not rounded.
      {"Conocido", "DepositoAcumulacionConocido", Valor::lista({true, "", "80.0", "60.0", "3.33", "Conocido"})},
      {"Estimado", "DepositoAcumulacionEstimado",
       Valor::lista({true, "200.456", "60.0", "45.0", "4.0", "Estimado", "0.05", "Espuma Elastomérica", "2.0"})},
      // Only the default tank rounds its volume.
      {"Por defecto", "DepositoAcumulacionDefecto",
       Valor::lista({true, "200.46", "60.0", "45.0", "5.2", "Por defecto", "1.0"})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    const auto g = leer(generadorACSConDeposito(ejemploDeposito(c.modo)), kACS);
    const auto deposito = g->depositoAcumulacion();
    ASSERT_TRUE(deposito);
    EXPECT_EQ(deposito->claseModelo().nombre(), c.clase);
    const Valor array = g->exportarAAplicacionTesk();
    EXPECT_EQ(array[8], c.escrito) << array[8].repr();
    // The second object is read from the row just written, not from the example, so the equality
    // below shows that the written form is stable after one pass.
    const auto otra = leer(array, kACS);
    EXPECT_EQ(otra->exportarAAplicacionTesk(), array);
    // The tank's fields at its layout's names, read back one by one.
    using D = filas::Deposito;
    const Valor& fila = en(array, {filas::Generador::kDeposito});
    const auto leido = otra->depositoAcumulacion();
    ASSERT_TRUE(leido);
    EXPECT_EQ(en(fila, {D::kHay}), Valor(true));
    EXPECT_EQ(en(fila, {D::kModo}), Valor(c.modo));
    EXPECT_EQ(en(fila, {D::kTemperaturaAlta}), textoDe(deposito->temperaturaAlta));
    EXPECT_EQ(en(fila, {D::kTemperaturaBaja}), textoDe(deposito->temperaturaBaja));
    // Lists the fields that belong to each mode with their positions. The multiplier needs a
    // separate constant per mode because the insulation data stand before it in the estimated tank
    // and are absent from the default one.
    std::vector<std::pair<const char*, long>> propios;
    if (std::string(c.modo) == "Conocido") propios = {{"uAConocida", D::kUA}};
    if (std::string(c.modo) == "Estimado")
      propios = {{"volumen", D::kVolumen},
                 {"espesorAislamiento", D::kEspesorAislamiento},
                 {"tipoAislamiento", D::kTipoAislamiento},
                 {"multiplicador", D::kMultiplicadorEstimado}};
    if (std::string(c.modo) == "Por defecto")
      propios = {{"volumen", D::kVolumen}, {"multiplicador", D::kMultiplicadorPorDefecto}};
    for (const auto& [campo, posicion] : propios) {
      EXPECT_EQ(en(fila, {posicion}), textoDe(deposito->valor(campo))) << campo;
      EXPECT_EQ(leido->valor(campo), deposito->valor(campo)) << campo;
    }
    EXPECT_EQ(fila.tamano(), std::string(c.modo) == "Conocido"  ? D::kPosicionesConocido
                             : std::string(c.modo) == "Estimado" ? D::kPosicionesEstimado
                                                                 : D::kPosicionesPorDefecto);
  }

  // Without tank, [false] both ways.
  const auto sinDeposito = leer(generadorACSConDeposito(Valor::lista({false})), kACS);
  // A tank position holding false must leave the generator with no tank object, not with an empty
  // one.
  EXPECT_FALSE(sinDeposito->depositoAcumulacion());
  EXPECT_EQ(sinDeposito->exportarAAplicacionTesk()[8], Valor::lista({false}));

  // A tank whose temperatures are not in order, which the host's list could not take back, is refused
  // where it is read; one made so in the model travels as [false].
  try {
    // Equal temperatures, 60 and 60, are the boundary case: the high one must be strictly above
    // the low one.
    leer(generadorACSConDeposito(Valor::lista({true, "", "60", "60", "3.33", "Conocido"})), kACS);
    ADD_FAILURE() << "leído";
  } catch (const comun::ErrorComplemento& e) {
    // The text looked for includes the generator's name and the tank's position in the row, so the
    // person importing can locate the faulty cell.
    EXPECT_NE(std::string(e.what()).find("Caldera «Caldera de ACS», depósito [8]: Depósito de acumulación: La temperatura alta "
                                         "(ºC) debe ser superior a la temperatura baja (ºC)"),
              std::string::npos)
        << e.what();
  }
  const auto malo = leer(generadorACSConDeposito(ejemploDeposito("Conocido")), kACS);
  // The fault is introduced after a valid reading, so this reaches the writer and not the reader's
  // refusal. The writer does not throw: it drops the tank and writes the row as if there were
  // none.
  malo->depositoAcumulacion()->temperaturaBaja = malo->depositoAcumulacion()->temperaturaAlta;
  EXPECT_EQ(malo->exportarAAplicacionTesk()[8], Valor::lista({false}));
}

// A tank's number that is not finite, or outside its field's range, is refused where it is read, naming
// the generator, the cell and the field; no tank is left behind.
TEST_F(IntercambioInstalaciones, DepositoConValoresImposiblesSeRechazaAlLeerlo) {
  // Every text in `partes` must appear in the message. The bracketed numbers are positions inside
  // the tank's own list, and "1e999" stands for a number too large for a double.
  const struct {
    const char* nombre;
    Valor deposito;
    std::vector<std::string> partes;  // in the message
  } casos[] = {
      {"coeficiente nan", Valor::lista({true, "", "80", "60", "nan", "Conocido"}), {"Caldera de ACS", "[4]"}},
      {"temperatura infinita", Valor::lista({true, "", "inf", "60", "3.33", "Conocido"}), {"[2]"}},
      {"volumen negativo",
       Valor::lista({true, "-200", "60", "45", "9.9", "Estimado", "0.05", "Espuma Elastomérica", "2"}),
       {"[1]", "Depósito de acumulación, Volumen (l): debe ser mayor que 0"}},
      {"multiplicador negativo",
       Valor::lista({true, "200", "60", "45", "9.9", "Estimado", "0.05", "Espuma Elastomérica", "-2"}),
       {"[8]", "Multiplicador: debe ser mayor que 0"}},
      {"volumen desbordado", Valor::lista({true, "1e999", "60", "45", "9.9", "Por defecto", "1"}), {"[1]"}},
      {"multiplicador cero", Valor::lista({true, "200", "60", "45", "9.9", "Por defecto", "0"}), {"[6]", "Multiplicador: debe ser mayor que 0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The count is taken before each reading, so the check after it detects a tank left registered
    // by a refused import, whatever earlier cases created.
    const auto antes = DepositoAcumulacion::objects().count();
    try {
      leer(generadorACSConDeposito(c.deposito), kACS);
      ADD_FAILURE() << "se ha leído";
    } catch (const comun::ErrorComplemento& e) {
      for (const std::string& parte : c.partes) EXPECT_NE(std::string(e.what()).find(parte), std::string::npos) << e.what();
    }
    EXPECT_EQ(DepositoAcumulacion::objects().count(), antes);
  }
}

TEST_F(IntercambioInstalaciones, DepositoPorDefectoDeDoscientosLitros) {
  const auto g =
      leer(generadorACSConDeposito(Valor::lista({true, "200", "60", "45", "99", "Por defecto", "1"})), kACS);
  // The "99" given as coefficient has no effect: the default tank writes its own 5.2, and the
  // remaining numbers return with one decimal.
  EXPECT_EQ(g->exportarAAplicacionTesk()[8], Valor::lista({true, "200.0", "60.0", "45.0", "5.2", "Por defecto", "1.0"}));
}

// ---------------------------------------------------------------------------------------------
// The frame and the blocks by example

TEST_F(IntercambioInstalaciones, CoberturaSobreLaSuperficieActualDeLaZona) {
  // The percentage is what travels, not the area. 60 of 150 is written as "40.00"; once the zone
  // grows to 200, reading the same row gives 40 % of 200, which is 80. The row has to be written
  // before the zone changes for this to show.
  zona->superficie = 150.0;
  auto g = crearGeneradorDeClase("CalderaConocida");
  g->servicioACS = true;
  enlazar(g->proyecto, proyecto);
  g->zona = zona;
  g->supACS = 60.0;
  g->asignar("rendACSConocido", 90.0);
  const Valor array = g->exportarAAplicacionTesk();
  EXPECT_EQ(array[5][0], Valor::lista({"60.00", "40.00"}));
  zona->superficie = 200.0;
  EXPECT_EQ(leer(array, kACS)->supACS, Valor(80.0));
}

TEST_F(IntercambioInstalaciones, BloquesPorEjemplo) {
  // An estimated boiler's power keeps its point; its fractions at their defaults come back unchanged.
  auto caldera = CalderaEstimada::crear({{"servicioCal", true}, {"proyecto", comoValor(proyecto)}});
  caldera->tipo = Valor("Caldera Estándar");
  caldera->potencia = 24.0;
  const Valor bloque = caldera->getDatosConcretosParaExportarAAplicacionTesk();
  EXPECT_EQ(bloque[3], Valor("24.0"));
  // No fraction was assigned to this boiler, so the row shows how the defaults are written.
  EXPECT_EQ(bloque[4], Valor::lista({true, false, false, false, false, true, false}));

  // Joule-effect blocks by services.
  auto joule = EfectoJouleEstimada::crear({{"servicioCal", true}, {"rendNominal", 100.0}});
  // With heating only, the efficiency goes to the second place and the last list describes a unit
  // without staging.
  EXPECT_EQ(joule->getDatosConcretosParaExportarAAplicacionTesk(),
            Valor::lista({Valor::lista({"", "100.0", ""}), Valor::lista({false, false, true}),
                          Valor::lista({false, "1.0", "0.0"})}));
  // The same object gains hot water, so this step depends on the one before it. The single nominal
  // efficiency is now repeated for both services, and the staging list becomes empty.
  joule->servicioACS = true;
  EXPECT_EQ(joule->getDatosConcretosParaExportarAAplicacionTesk(),
            Valor::lista({Valor::lista({"100.0", "100.0", ""}), Valor::lista({false, false, true}), Valor::lista()}));

  // The heat-pump kind travels as its position.
  auto bomba = BombaDeCalorEstimada::crear({{"servicioRef", true}});
  bomba->rendNominalRef = 250.0;
  bomba->antiguedad = Valor("Menos de 5 años");
  bomba->tipoBombaDeCalor = Valor("Agua-Aire");
  const Valor bloqueBomba = bomba->getDatosConcretosParaExportarAAplicacionTesk();
  ASSERT_EQ(bloqueBomba.tamano(), 4u);
  // "Agua-Aire" is written as 2, its position counted from zero. The integer check below it
  // matters because the reader refuses the same position given as text.
  EXPECT_EQ(bloqueBomba[3], Valor(2));
  EXPECT_TRUE(bloqueBomba[3].esEntero());
  // Unset fractions of an unstaged unit are written unstaged.
  bomba->existenVariosGeneradores = false;
  // The fractions are cleared explicitly after staging is turned off, so the "1.0" and "0.0"
  // written cannot come from stored values.
  bomba->fraccionPotenciaAportada = Valor();
  bomba->fraccionPotenciaEntra = Valor();
  EXPECT_EQ(bomba->getDatosConcretosParaExportarAAplicacionTesk()[2], Valor::lista({false, "1.0", "0.0"}));
}

TEST_F(IntercambioInstalaciones, BloquesQueNoSeLeen) {
  struct Caso {
    const char* clase;
    Servicios servicios;
    Valor bloque;
    const char* celda;
  };
  // `celda` is a piece of the expected message, either the position inside the row or the field
  // with the reason. A mixto2 block with one value fails at [7][1], the missing heating
  // efficiency. The kind fails both as 4, out of range, and as the text "2", which is in range but
  // is not an integer.
  const Caso casos[] = {
      // A known boiler for hot water and heating needs both efficiencies.
      {"CalderaConocida", kMixto2, Valor::lista({"0.9"}), "[7][1]"},
      {"CalderaConocida", kMixto2, Valor::lista({"0.9", "no"}), ", rendCalConocido: «no» no es un número"},
      {"EquipoRendimientoConstante", kCal, Valor::lista({"", "", ""}), ", rendCalConocido: falta el número"},
      // The kind of a cooling-only unit is a whole-number position 0–3.
      {"BombaDeCalorEstimada", kRef,
       Valor::lista({Valor::lista({"", "", "250"}), Valor::lista({true, false, false}),
                     Valor::lista({false, "1.0", "0.0"}), 4}),
       "[7][3]"},
      {"BombaDeCalorEstimada", kRef,
       Valor::lista({Valor::lista({"", "", "250"}), Valor::lista({true, false, false}),
                     Valor::lista({false, "1.0", "0.0"}), "2"}),
       "[7][3]"},
      {"BombaDeCalorEstimadaPorCurva", kRef,
       Valor::lista({"8", "280", "0.3", "1", "27", Valor::lista(),
                     Valor::lista({"1", "0", "0", "0", "1", "0", "0", "0", "0", "0"})}),
       "[7][6]"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.bloque.repr());
    // The type text follows the service so that the row is plausible, but the class is taken from
    // the case and not deduced from the row, which is why the known mode can serve for all the
    // cases.
    const bool frio = c.servicios.ref && !c.servicios.cal;
    const Valor array = Valor::lista(
        {"G", c.servicios.tipo, Valor::lista({"", "", ""}), frio ? "Maquina frigorífica" : "Caldera Estándar",
         "Gas Natural",
         Valor::lista({Valor::lista({"1.00", "1.00"}), Valor::lista({"1.00", "1.00"}), Valor::lista({"1.00", "1.00"})}),
         kModoConocido, c.bloque, Valor::lista({false}), "Edificio Objeto"});
    auto g = crearGeneradorDeClase(c.clase);
    enlazar(g->proyecto, proyecto);
    try {
      g->importarDeTesk(array);
      ADD_FAILURE() << "se ha leído";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.celda), std::string::npos) << e.what();
      // The message must also contain the shown name of the object being read, besides the cell or
      // the reason.
      EXPECT_NE(std::string(e.what()).find(nombreMostrado(*g)), std::string::npos) << e.what();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Energy contributions

TEST_F(IntercambioInstalaciones, ContribucionesEnCadaForma) {
  struct Caso {
    const char* forma;
    std::vector<std::pair<const char*, Valor>> campos;
    Valor renovable, generacion, banderas;
  };
  // The two flags say which block has content: the first goes with the renewable percentages and
  // the second with the generated or recovered energies. The three cases cover each flag alone and
  // both together.
  const Caso casos[] = {
      {"solar para ACS", {{"porcACS", 60.0}}, Valor::lista({"60.0", "", "", false}),
       Valor::lista({"", "", "", "", "", ""}), Valor::lista({true, false})},
      {"recuperación con combustible",
       {{"porcCal", 33.33}, {"energiaGenerada", 2.5}, {"calorRecuperadoCal", 120.3}, {"combustible", "Gas Natural"}},
       Valor::lista({"", "33.33", "", false}), Valor::lista({"2.5", "", "120.3", "", "", "Gas Natural"}),
       Valor::lista({true, true})},
      // Without fuel the energy is still written, and read back without fuel.
      {"fotovoltaica sin combustible", {{"energiaGenerada", 1500.0}}, Valor::lista({"", "", "", false}),
       Valor::lista({"1500.0", "", "", "", "", ""}), Valor::lista({false, true})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.forma);
    auto original = ContribucionEnergetica::crear({{"nombre", "Aporte"}, {"proyecto", comoValor(proyecto)}});
    // Only the case's fields are assigned; the rest stay unset and must come out as empty text,
    // not as zero.
    for (const auto& [campo, valor] : c.campos) original->asignar(campo, valor);
    const Valor array = original->exportarAAplicacionTesk();
    EXPECT_EQ(array, Valor::lista({"Aporte", "renovable", c.renovable, c.generacion, c.banderas, "Edificio Objeto"}))
        << array.repr();

    auto leida = ContribucionEnergetica::crear({{"proyecto", comoValor(proyecto)}});
    leida->importarDeTesk(array);
    EXPECT_EQ(leida->exportarAAplicacionTesk(), array);
    // Compared as numbers without `textoDe`, because the chosen values, such as 33.33 and 120.3,
    // have few enough decimals to return unchanged.
    for (const auto& [campo, valor] : c.campos) EXPECT_EQ(leida->valor(campo), valor) << campo;
    EXPECT_EQ(leida->combustible.esNada(), original->combustible.esNada());
  }
}

TEST_F(IntercambioInstalaciones, TextosDeLasContribuciones) {
  auto c = ContribucionEnergetica::crear({{"nombre", "A"}, {"proyecto", comoValor(proyecto)}});
  // Energies are written with one decimal, so 2.46 becomes "2.5". The 0.04 becomes "0.0" and not
  // empty text, which keeps a small value apart from an unset one.
  c->energiaGenerada = 2.46;
  c->calorRecuperadoACS = 0.04;
  c->combustible = Valor("Electricidad");
  EXPECT_EQ(c->exportarAAplicacionTesk()[3], Valor::lista({"2.5", "0.0", "", "", "", "Electricidad"}));

  // A fuel without energies is written, but its block is not read.
  auto soloCombustible = ContribucionEnergetica::crear({{"nombre", "B"}, {"proyecto", comoValor(proyecto)}});
  soloCombustible->combustible = Valor("GLP");
  const Valor array = soloCombustible->exportarAAplicacionTesk();
  EXPECT_EQ(array[3], Valor::lista({"", "", "", "", "", "GLP"}));
  // Fuel alone raises neither flag, and so the fuel is written in the row but is lost when it is
  // read back.
  EXPECT_EQ(array[4], Valor::lista({false, false}));
  auto leida = ContribucionEnergetica::crear({{"proyecto", comoValor(proyecto)}});
  leida->importarDeTesk(array);
  EXPECT_TRUE(leida->combustible.esNada());
}

TEST_F(IntercambioInstalaciones, ContribucionCorta) {
  auto c = ContribucionEnergetica::crear({{"proyecto", comoValor(proyecto)}});
  // The row ends after the percentages, without energies, flags or zone, and must raise the
  // add-in's own error instead of being completed with defaults.
  EXPECT_THROW(c->importarDeTesk(Valor::lista({"A", "renovable", Valor::lista({"", "", "", false})})),
               comun::ErrorComplemento);
  // This row reaches the flags but has no zone, and holds "x" where the hot-water percentage goes.
  EXPECT_THROW(c->importarDeTesk(Valor::lista({"A", "renovable", Valor::lista({"x", "", "", false}),
                                               Valor::lista({"", "", "", "", "", ""}), Valor::lista({true, false})})),
               comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
