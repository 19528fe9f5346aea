// The host's twelve installation lists read into a project or an installations measure, and written
// back with the export errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/claseInstalacionAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/importacionInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

// Coverage rows [area, percentage]; none for a service not covered.
Valor cobertura(Valor acs, Valor cal, Valor ref) {
  // A none still takes up its place as two empty texts, so the cooling row stays third when the
  // unit covers no cooling: cobertura(a, b, none) gives [a, b, ["", ""]].
  const auto fila = [](const Valor& f) { return f.esNada() ? Valor::lista({"", ""}) : f; };
  return Valor::lista({fila(acs), fila(cal), fila(ref)});
}

// A mixed boiler in "Planta baja" with a known tank.
Valor calderaMixta() {
  // The cell positions matter, because the tests below overwrite [1] (kind), [5] (coverage), [7]
  // (known efficiencies) and [8] (tank), or cut off [9] (zone name). A cell added or moved here
  // has to be followed in each of them.
  return Valor::lista({"Caldera mixta", "mixto2", Valor::lista({"90.0", "88.0", ""}), "Caldera Condensación",
                       "Gas Natural", cobertura(Valor::lista({"100.00", "100.00"}), Valor::lista({"50.00", "50.00"}), Valor()), "Conocido (Ensayado/justificado)",
                       Valor::lista({"90.0", "88.0"}), Valor::lista({true, "", "60.0", "45.0", "1.85", "Conocido"}),
                       "Planta baja"});
}

// An estimated chiller for the whole building.
Valor enfriadora() {
  // Nine cells against the boiler's ten: there is no tank cell, so the zone name is at [8]. The
  // last value of [7], position 0, is the kind of heat pump that is read as "Aire-Aire". The 312.5
  // is the number that SetUp also puts in respuesta.
  return Valor::lista({"Enfriadora", "refrigeracion", Valor::lista({"", "", 312.5}), "Maquina frigorífica",
                       "Electricidad", cobertura(Valor(), Valor(), Valor::lista({"100.00", "25.00"})), "Estimado según Instalación",
                       Valor::lista({Valor::lista({"", "", "280.0"}), Valor::lista({false, true, false}),
                                     Valor::lista({false, "1.0", "0.0"}), 0}),
                       "Edificio Objeto"});
}

// A contribution row has its own shape: six cells, with three blocks between the kind and the zone
// name and no equipment type, fuel or coverage rows.
Valor solar() {
  return Valor::lista({"Solar", "renovable", Valor::lista({"60.0", "", "", false}),
                       Valor::lista({"", "", "", "", "", ""}), Valor::lista({true, false}), "Edificio Objeto"});
}

// Builds the host's container from pairs of list index and row. An index given twice appends both
// rows in argument order, and with no pairs the result is twelve empty lists, which is also the
// expected value of the last test.
Valor listas(std::initializer_list<std::pair<int, Valor>> filas) {
  Lista l(12, Valor());
  // Each position gets a list made for it alone, so a row pushed into one cannot show up in
  // another, whether or not copies of a Valor share their elements.
  for (auto& v : l) v = Valor::lista();
  // The row lands by its index and not by its place among the arguments. The index has to be 0 to
  // 11.
  for (const auto& [i, fila] : filas) l[static_cast<std::size_t>(i)].elementosLista().push_back(fila);
  return Valor::lista(std::move(l));
}

class ImportacionInstalaciones : public pruebas::EntornoInstalaciones {
protected:
  void SetUp() override {
    EntornoInstalaciones::SetUp();
    // The same number as in the chiller's row, wrapped in a list. A test that needs another answer
    // overwrites it before it exports.
    respuesta = Valor::lista({312.5});
  }
  // Counts the installations of the whole model, not those of one project, so an object left
  // behind by a failed import is noticed even when it hangs from no project or zone.
  std::size_t instalaciones() const { return Instalacion::objects().all().size(); }
  std::size_t depositos() const { return DepositoAcumulacion::objects().all().size(); }
};

TEST_F(ImportacionInstalaciones, ProyectoLeeGeneradoresDepositoYContribucion) {
  // The rows are given as 4, 2, 6 on purpose: the order 2, 4, 6 checked below can then come only
  // from the way the import walks the lists.
  proyecto->tesk->datosInstalaciones = listas({{4, calderaMixta()}, {2, enfriadora()}, {6, solar()}});
  proyecto->importarDeTeskInstalaciones();

  const auto hechas = proyecto->inversos<Instalacion>("instalaciones");
  ASSERT_EQ(hechas.size(), 3u);
  // Generators in list order (0 to 5), then the contributions.
  EXPECT_EQ(hechas[0]->claseModelo().nombre(), "BombaDeCalorEstimada");
  EXPECT_EQ(hechas[1]->claseModelo().nombre(), "CalderaConocida");
  EXPECT_EQ(hechas[2]->claseModelo().nombre(), "ContribucionEnergetica");
  // Installations read into a project belong to no measure; the next test checks the opposite
  // case.
  for (const auto& i : hechas) EXPECT_FALSE(i->medida);

  const auto caldera = std::dynamic_pointer_cast<CalderaConocida>(hechas[1]);
  // The row only carries the text "Planta baja"; the import has to resolve it to the very zone
  // object of the fixture, hence the comparison of pointers.
  EXPECT_EQ(caldera->zona.get(), zona);
  // The host stores the area as the text "50.00"; the model keeps the number 50.0.
  EXPECT_EQ(caldera->supCal, Valor(50.0));
  const auto deposito = caldera->depositoAcumulacion();
  ASSERT_TRUE(deposito);
  EXPECT_EQ(deposito->claseModelo().nombre(), "DepositoAcumulacionConocido");
  EXPECT_EQ(deposito->valor("uAConocida"), Valor(1.85));
  // Position 0 in [7][3] of the row has become the text of the kind. A position outside 0 to 3 is
  // refused, as a case further down shows.
  EXPECT_EQ(std::dynamic_pointer_cast<BombaDeCalorEstimada>(hechas[0])->tipoBombaDeCalor, Valor("Aire-Aire"));

  // Written back, the same lists.
  const Valor leidas = proyecto->tesk->datosInstalaciones;
  proyecto->exportarAAplicacionTeskInstalaciones();
  // The comparison covers the whole container, text format included: the area read as 50.0 has to
  // go back as "50.00" and the efficiency as "88.0", each in its original list.
  EXPECT_EQ(proyecto->tesk->datosInstalaciones, leidas) << proyecto->tesk->datosInstalaciones.repr();
  EXPECT_TRUE(proyecto->getErroresExportacion().empty());
}

// The measure has no project of its own here. The zone name can only be resolved by going from the
// measure to its set and from there to the set's project.
TEST_F(ImportacionInstalaciones, MedidaDeUnConjuntoBuscaLasZonasEnElProyectoDelConjunto) {
  const auto conjunto = ConjuntoMedidaMejora::crear({{"nombre", Valor("S")}, {"proyecto", Valor(proyecto)}});
  const auto medida = MedidaMejoraInstalaciones::crear();
  medida->conjunto = conjunto;
  // In a measure the twelve lists are the middle one of three values, so the import has to take
  // [1] and leave the other two alone.
  medida->datosOriginalTesk = Valor::lista({"", listas({{4, calderaMixta()}, {6, solar()}}), true});
  medida->importarDeTeskInstalaciones();

  const auto hechas = medida->inversos<Instalacion>("instalaciones");
  ASSERT_EQ(hechas.size(), 2u);
  // The project serves only to look up the zone. The installations hang from the measure, and the
  // project's own relation stays empty.
  for (const auto& i : hechas) EXPECT_FALSE(i->proyecto);
  EXPECT_EQ(hechas[0]->zona.get(), zona);
  EXPECT_TRUE(proyecto->inversos<Instalacion>("instalaciones").empty());
  // The array returned holds just the twelve lists, without the two values around them, so it is
  // compared with [1] and not with the whole original.
  EXPECT_EQ(medida->getArrayAplicacionTeskInstalaciones(), medida->datosOriginalTesk[1]);
}

// An import that fails must be all or nothing. Several cases put a good row in a list read
// earlier, such as the chiller in list 2 before a broken boiler in list 4, so an object has
// already been built when the error comes and must be gone afterwards.
TEST_F(ImportacionInstalaciones, ContenedoresRotosNoDejanNada) {
  const Valor sinZona = [] {
    // The copy needs a name because both iterators of the shortened list must come from the same
    // object. Taking cells 0 to 8 drops the zone name at [9].
    Valor c = calderaMixta();
    return Valor::lista(Lista(c.elementos().begin(), c.elementos().begin() + 9));
  }();
  struct Caso {
    const char* que;
    Valor listas;
    // Pieces of text that must all appear in the message, so that it leads to the list, the row
    // and, where there is one, the cell or field at fault.
    std::vector<std::string> lugar;
  };
  const Caso casos[] = {
      {"once listas", Valor::lista(Lista(11, Valor::lista())), {"doce listas"}},
      {"fila que no es lista", listas({{1, Valor("caldera")}}), {"lista 1", "fila 0"}},
      {"fila corta", listas({{6, solar()}, {4, sinZona}}), {"lista 4", "fila 0", "10 del marco"}},
      {"sin clase", listas({{0, Valor::lista({"X", "ACS", Valor::lista(), "Caldera", "Gas Natural", Valor::lista(),
                                                 "Conocido (Ensayado/justificado)", Valor::lista(),
                                                 Valor::lista({false}), "Edificio Objeto"})}}),
       {"lista 0", "fila 0", "tipo de equipo «Caldera»"}},
      {"número que no lo es", listas({{2, enfriadora()}, {4, [] {
                                                          Valor c = calderaMixta().copiaProfunda();
                                                          // The first value of [7] stays valid and only the
                                                          // second is spoilt, so the error has to name
                                                          // rendCalConocido, the heating efficiency, and not
                                                          // just the boiler.
                                                          c.elementosLista()[7] = Valor::lista({"90.0", "mucho"});
                                                          return c;
                                                        }()}}),
       {"lista 4", "fila 0", "Caldera «Caldera mixta», rendCalConocido: «mucho» no es un número"}},
      {"fila de cobertura corta", listas({{2, enfriadora()}, {4, [] {
                                                              Valor c = calderaMixta().copiaProfunda();
                                                              // The heating row of the coverage keeps its area and
                                                              // loses its percentage, which is why the message
                                                              // must speak of the percentage covered.
                                                              c.elementosLista()[5].elementosLista()[1] =
                                                                  Valor::lista({"50.00"});
                                                              return c;
                                                            }()}}),
       {"lista 4", "fila 0", "Caldera «Caldera mixta»", "porcentaje cubierto"}},
      {"depósito de modo desconocido", listas({{2, enfriadora()}, {4, [] {
                                                                  Valor c = calderaMixta().copiaProfunda();
                                                                  // The sixth value is the tank's mode. "Otro" is no
                                                                  // known mode, and the error points to it as [8][5].
                                                                  c.elementosLista()[8] = Valor::lista(
                                                                      {true, "", "60", "45", "1", "Otro"});
                                                                  return c;
                                                                }()}}),
       {"lista 4", "[8][5]"}},
      {"depósito corto", listas({{4, [] {
                                   Valor c = calderaMixta().copiaProfunda();
                                   // The row keeps its six values, but the fifth is none where the
                                   // good row has "1.85", so the error names position [4] of the
                                   // tank.
                                   c.elementosLista()[8] = Valor::lista({true, "", "60", "45", Valor(), "Conocido"});
                                   return c;
                                 }()}}),
       {"lista 4", "depósito [8]", "[4]"}},
      {"tipo de bomba fuera de 0–3", listas({{4, calderaMixta()}, {2, [] {
                                                                     Valor c = enfriadora().copiaProfunda();
                                                                     // The kind is a position from 0 to 3, so 7 selects
                                                                     // nothing and has to be refused rather than read as
                                                                     // some default.
                                                                     c.elementosLista()[7].elementosLista()[3] = Valor(7);
                                                                     return c;
                                                                   }()}}),
       {"lista 2", "[7][3]"}},
      {"contribución corta", listas({{4, calderaMixta()}, {6, Valor::lista({"Solar", "renovable", Valor::lista()})}}),
       {"lista 6", "fila 0", "cinco"}},
      {"iluminación todavía sin clase", listas({{4, calderaMixta()}, {7, [] {
                                                                         Lista f(9, Valor(""));
                                                                         // The mode at [8] is one that gives a class in
                                                                         // ClaseDeLasListasAuxiliares, so the refusal
                                                                         // expected here is about the nine values of the row
                                                                         // and not about its mode.
                                                                         f[8] = Valor("Estimado");
                                                                         return Valor::lista(std::move(f));
                                                                       }()}}),
       {"lista 7", "Iluminación", "la fila del host tiene 9 valores"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    proyecto->tesk->datosInstalaciones = c.listas;
    // Both counts are taken afresh for each case, just before the import, so objects that exist
    // for other reasons do not matter.
    const auto antes = instalaciones();
    const auto depositosAntes = depositos();
    try {
      proyecto->importarDeTeskInstalaciones();
      ADD_FAILURE() << "se ha importado";
    } catch (const comun::ErrorComplemento& e) {
      for (const auto& parte : c.lugar) EXPECT_NE(std::string(e.what()).find(parte), std::string::npos) << e.what();
      // Besides the pieces of each case, the message must always name the project that was being
      // read.
      EXPECT_NE(std::string(e.what()).find("Proyecto"), std::string::npos) << e.what();
    }
    EXPECT_EQ(instalaciones(), antes);
    EXPECT_EQ(depositos(), depositosAntes);
    // The totals alone would not show a stale link, so both ends are checked too: neither the
    // project nor the zone may still list an installation.
    EXPECT_TRUE(proyecto->inversos<Instalacion>("instalaciones").empty());
    EXPECT_TRUE(zona->inversos<Instalacion>("instalaciones").empty());
    // The host's data must survive the failure unchanged, so that nothing is lost if it is
    // exported or read again.
    EXPECT_EQ(proyecto->tesk->datosInstalaciones, c.listas);
  }
}

TEST_F(ImportacionInstalaciones, UnaListaDeGeneradoresPorServicio) {
  Valor mixto3 = calderaMixta().copiaProfunda();
  mixto3.elementosLista()[1] = Valor("otro");  // no kind text: the list's services stay
  // The three flags are hot water, heating and cooling. With the kind text unusable, true, true,
  // false is what makes the unit a "mixto2".
  proyecto->importarDeTeskInstalacionesSegunServicioCubierto(Valor::lista({mixto3}), {true, true, false});
  const auto hechas = proyecto->inversos<EquipoGeneracion>("instalaciones");
  ASSERT_EQ(hechas.size(), 1u);
  EXPECT_EQ(hechas[0]->tipoInstalacion(), Valor("mixto2"));
  // Without arguments there are no rows to read, so the call adds nothing and the count below
  // stays at 1.
  proyecto->importarDeTeskInstalacionesSegunServicioCubierto();
  EXPECT_EQ(proyecto->inversos<EquipoGeneracion>("instalaciones").size(), 1u);
}

TEST_F(ImportacionInstalaciones, ClaseDeLasListasAuxiliares) {
  // Makes a row of nine empty texts and fills in only the cells that decide the class, so each
  // case shows exactly what the choice depends on.
  const auto fila = [](std::initializer_list<std::pair<int, Valor>> celdas) {
    Lista f(9, Valor(""));
    for (const auto& [i, v] : celdas) f[static_cast<std::size_t>(i)] = v;
    return Valor::lista(std::move(f));
  };
  struct Caso {
    int lista;
    Valor fila;
    std::optional<std::string> clase;
  };
  // Lighting is told apart by the mode text at [8], and its spelling counts: the form with a space
  // and a capital, used by the generators, gives no class. Primary air needs no cell at all. Lists
  // 9 to 11 combine two positions, the type at [3] and the mode at [6].
  const Caso casos[] = {
      {7, fila({{8, "Conocido(ensayado/justificado)"}}), "IluminacionConocida"},
      {7, fila({{8, "Estimado"}}), "IluminacionEstimada"},
      {7, fila({{8, "Conocido (Ensayado/justificado)"}}), std::nullopt},
      {8, fila({}), "AirePrimario"},
      {9, fila({{3, 0}, {6, 0}}), "VentiladorConocido"},
      {9, fila({{3, 0}, {6, 1}}), "VentiladorEstimado"},
      // The same mode position means another mode for the other type.
      {9, fila({{3, 1}, {6, 1}}), "VentiladorEstimadoPorEscalones"},
      {9, fila({{3, 1}, {6, 2}}), "VentiladorEstimadoPorCurva"},
      {9, fila({{3, 0}, {6, 2}}), std::nullopt},
      {10, fila({{3, 1}, {6, 0}}), "BombaConocida"},
      {10, fila({{3, 0}, {6, 1}}), "BombaEstimada"},
      {10, fila({{3, 1}, {6, 2}}), "BombaEstimadaPorCurva"},
      {11, fila({{3, 0}, {6, 0}}), "TorreRefrigeracionConocida"},
      {11, fila({{3, 1}, {6, 1}}), "TorreRefrigeracionEstimadaPorEscalones"},
      {11, fila({{3, 0}, {6, 1}}), "TorreRefrigeracionEstimada"},
      // A position stored as text is no position.
      {9, fila({{3, "0"}, {6, 0}}), std::nullopt},
      {11, fila({{3, 2}, {6, 0}}), std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.lista) + " " + c.fila.repr());
    EXPECT_EQ(claseInstalacionAuxiliar(c.lista, c.fila), c.clase);
  }
  // A row that is well formed but matches no class gives no value, whereas a malformed one throws:
  // this one ends before [6], and the next is a text instead of a list.
  EXPECT_THROW(claseInstalacionAuxiliar(9, Valor::lista({"V", "", "", 0})), comun::ErrorComplemento);
  EXPECT_THROW(claseInstalacionAuxiliar(7, Valor("fila")), comun::ErrorComplemento);
}

TEST_F(ImportacionInstalaciones, ErroresDeExportacionSinDetenerLaExportacion) {
  proyecto->tesk->datosInstalaciones = listas({{4, calderaMixta()}, {6, solar()}});
  proyecto->importarDeTeskInstalaciones();
  // The import made only one known boiler, so the first one found is the one that owns the tank
  // spoilt below.
  const auto caldera = proyecto->inversos<CalderaConocida>("instalaciones").at(0);
  const auto deposito = caldera->depositoAcumulacion();
  deposito->temperaturaAlta = 40.0;  // below the low one

  // Hot water and cooling: no host list has it.
  const auto acsYFrio = BombaDeCalorConocida::crear(
      {{"nombre", "ACS y frío"}, {"servicioACS", true}, {"servicioRef", true}, {"tipo", "Bomba de Calor"}});
  acsYFrio->proyecto = proyecto;
  // An estimated boiler covering cooling has no cooling efficiency to write.
  const auto calderaFrio = CalderaEstimada::crear({{"nombre", "Caldera con frío"},
                                                   {"servicioCal", true},
                                                   {"servicioRef", true},
                                                   {"tipo", "Caldera Estándar"},
                                                   {"combustible", "Gas Natural"},
                                                   {"estadoCaldera", "Bien aislada y mantenida"},
                                                   {"rendCombustion", 90.0},
                                                   {"Bcomb", 0.2},
                                                   {"potencia", 24.0}});
  calderaFrio->proyecto = proyecto;
  // From here on the answer is a plain number instead of the list set in SetUp. It has to be in
  // place before the export further down.
  respuesta = Valor(87.5);
  // A cooling-only unit without kind.
  const auto sinTipo = BombaDeCalorEstimada::crear({{"nombre", "Sin tipo"},
                                                    {"servicioRef", true},
                                                    {"tipo", "Maquina frigorífica"},
                                                    {"rendNominalRef", 250.0},
                                                    {"antiguedad", "Más de 10 años"}});
  sinTipo->proyecto = proyecto;

  proyecto->exportarAAplicacionTeskInstalaciones();
  const Valor& escritas = proyecto->tesk->datosInstalaciones;
  ASSERT_EQ(escritas[4].tamano(), 1u);
  // The wrong tank does not hold back its boiler: the row is still written, with the block that
  // stands for no tank, and the tank is reported on its own.
  EXPECT_EQ(escritas[4][0][8], Valor::lista({false}));
  EXPECT_EQ(escritas[6].tamano(), 1u);
  EXPECT_EQ(escritas[2].tamano(), 0u);
  EXPECT_EQ(escritas[3].tamano(), 0u);

  // Each with its errors: its checks' or, when its export raised, the message.
  std::vector<std::pair<std::string, std::string>> informados;
  for (const auto& e : proyecto->getErroresExportacion()) {
    // The last error is the one compared. Its first part is the name of the field that failed a
    // check, or of the export method when that raised.
    ASSERT_FALSE(e.errores.empty()) << e.clase->nombre();
    informados.emplace_back(e.clase->nombre(), e.errores.back().first);
  }
  // This order is not that of creation: the unit without kind was created last and comes first,
  // while the one for hot water and cooling, which fits no list, was created before it and comes
  // last.
  EXPECT_EQ(informados, (std::vector<std::pair<std::string, std::string>>{
                            {"BombaDeCalorEstimada", "exportarAAplicacionTesk"},
                            {"CalderaEstimada", "exportarAAplicacionTesk"},
                            {"DepositoAcumulacionConocido", "temperaturaAlta"},
                            {"BombaDeCalorConocida", "exportarAAplicacionTesk"}}));

  // A known boiler covering cooling has no host block: its check refuses it.
  caldera->servicioRef = true;
  EXPECT_FALSE(caldera->esCorrecto());
  // Emptied so that the errors below belong to this second export alone and the index used there
  // is not shifted by the first.
  proyecto->erroresExportacion = Valor::lista();
  proyecto->exportarAAplicacionTeskInstalaciones();
  // With cooling added the boiler covers all three services, the combination looked for in list 5,
  // and no row may be written there.
  EXPECT_EQ(proyecto->tesk->datosInstalaciones[5].tamano(), 0u);
  // The boiler itself now stands third, where its tank stood in the first export.
  EXPECT_EQ(proyecto->getErroresExportacion().at(2).clase->nombre(), "CalderaConocida");
}

// A cooling-only heat pump without its kind never reaches the host: in a "Gran Terciario" project its
// check refuses it, elsewhere its writer, which the host's array needs the kind's position from.
TEST_F(ImportacionInstalaciones, EnfriadoraSinTipoNoSeExporta) {
  const struct {
    const char* programa;
    Valor tipoBdC;
    std::size_t escritas;
    const char* informado;  // the last field of its errors; none when written
  } tabla[] = {
      {"Residencial", Valor(), 0, "exportarAAplicacionTesk"},
      {"Pequeño Terciario", Valor(), 0, "exportarAAplicacionTesk"},
      {"Gran Terciario", Valor(), 0, "tipoBombaDeCalor"},
      {"Residencial", Valor("Agua-Aire"), 1, nullptr},
      {"Gran Terciario", Valor("Agua-Aire"), 1, nullptr},
  };
  // One object serves all the cases. Only the project's programme and the kind change between
  // them, so a different result can come from nothing else.
  const auto enfriadora = BombaDeCalorEstimada::crear({{"nombre", "Enfriadora"},
                                                       {"proyecto", Valor(proyecto)},
                                                       {"servicioRef", true},
                                                       {"tipo", "Maquina frigorífica"},
                                                       {"rendNominalRef", 280.0},
                                                       {"antiguedad", "Más de 10 años"}});
  for (const auto& c : tabla) {
    SCOPED_TRACE(std::string(c.programa) + " " + c.tipoBdC.repr());
    proyecto->programa = Valor(c.programa);
    enfriadora->tipoBombaDeCalor = c.tipoBdC;
    // Without this the errors of earlier cases could mix with the present ones, and the checks for
    // none or exactly one would mean nothing.
    proyecto->erroresExportacion = Valor::lista();
    proyecto->exportarAAplicacionTeskInstalaciones();
    EXPECT_EQ(proyecto->tesk->datosInstalaciones[2].tamano(), c.escritas);
    const auto errores = proyecto->getErroresExportacion();
    if (!c.informado) {
      EXPECT_TRUE(errores.empty());
      continue;
    }
    ASSERT_EQ(errores.size(), 1u);
    // The report has to carry the failing object itself, not a copy or only its class.
    EXPECT_EQ(errores[0].objeto, enfriadora);
    ASSERT_FALSE(errores[0].errores.empty());
    EXPECT_EQ(errores[0].errores.back().first, c.informado);
  }
}

TEST_F(ImportacionInstalaciones, SinInstalacionesDoceListasVacias) {
  // Twelve empty lists are valid input: the import raises nothing and creates nothing.
  proyecto->tesk->datosInstalaciones = listas({});
  proyecto->importarDeTeskInstalaciones();
  EXPECT_FALSE(proyecto->tieneInstalaciones());
  // Starting from none shows that the export builds the container itself, since the twelve lists
  // expected below cannot be left over from the import.
  proyecto->tesk->datosInstalaciones = Valor();
  proyecto->exportarAAplicacionTeskInstalaciones();
  EXPECT_EQ(proyecto->tesk->datosInstalaciones, listas({}));
}

}  // namespace
}  // namespace interfazTesk
