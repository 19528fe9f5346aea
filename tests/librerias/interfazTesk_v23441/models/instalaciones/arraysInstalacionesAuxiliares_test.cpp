// Host arrays of fans, pumps, cooling towers, lighting and primary air: the round trip of every class,
// and arrays that must be refused without touching the object.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "complemento/CatalogoMensajes.h"
#include "comun/traduccion.h"
#include "entornoInstalaciones.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

// Wraps a braced list as one Valor, so that nested arrays can be written in place; the list is
// moved in, not copied.
Valor L(Lista l) { return Valor::lista(std::move(l)); }
// An empty bytes value, which is another kind than the empty text Valor(""). The round trip
// compares arrays by repr, so the expected arrays must use the kind the writer uses: the unused
// places of towers and one place of lighting are bytes, those of fans and pumps are text.
Valor B() { return Valor::bytes(""); }
Valor textos(Lista l) { return L(std::move(l)); }
// Ten equal items, the shape of a step list with nothing in it. The caller picks the item, since
// fans and pumps leave empty texts there and towers leave empty bytes.
Valor diez(const Valor& v) { return L(Lista(10, v)); }
// The step list as a host might send it: item i is the power share at (i + 1) × 10% load. The last
// one is "1", not "1.0", so the export has something to rewrite.
Valor pasos() {
  return textos({"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"});
}
// The same steps after a round trip. The reader turns the texts into numbers and the writer gives
// them back with a decimal part, so only the last differs: "1" comes back as "1.0".
Valor pasosExportados() {
  return textos({"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"});
}

// Fixture for the array tests. It puts the project in the large tertiary program and replaces the
// two demand profile services, so that the consumptions expected below can be worked out by hand.
class ArraysInstalaciones : public pruebas::EntornoInstalaciones {
protected:
  void SetUp() override {
    EntornoInstalaciones::SetUp();
    camposDe(*proyecto).programa = Valor("Gran Terciario");
    camposDe(*proyecto).perfilDeUso = Valor("Intensidad Media - 12h");
    // The services are shared by the whole process, so a copy is taken before the two profiles are
    // replaced. Taken any later, it would hold the replacements and TearDown would leave them in
    // place for other tests.
    original_ = serviciosInstalacionesTesk();
    // All the demand in the top band: the part-load consumption is power at 0.95 × hours.
    serviciosInstalacionesTesk().PerfilDemandaRefrigeracion = [](const Valor&, const Valor&) {
      return L({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0});
    };
    // Copies the replacement just installed, so heating and cooling give the same profile. This
    // line must stay after that assignment, or heating would get the former cooling service.
    serviciosInstalacionesTesk().PerfilDemandaCalefaccion = serviciosInstalacionesTesk().PerfilDemandaRefrigeracion;
  }
  void TearDown() override {
    serviciosInstalacionesTesk() = original_;
    EntornoInstalaciones::TearDown();
  }

  // One round trip. The object comes from a factory and not ready made, because the trip needs two
  // fresh objects of the same class: one for the host's array and one for the exported array.
  struct Caso {
    std::string nombre;
    std::function<std::shared_ptr<Instalacion>()> crear;
    Valor array, esperado;
  };

  // The export is reached through the concrete class, so the helper finds it by casting. Towers
  // have no branch of their own and go through EquipoElectricoGranTerciario. The last cast is on a
  // reference: an installation of any other class throws std::bad_cast instead of passing
  // unnoticed.
  static Valor exportar(Instalacion& i) {
    if (auto* e = dynamic_cast<EquipoElectricoGranTerciario*>(&i)) return e->exportarAAplicacionTesk();
    if (auto* l = dynamic_cast<Iluminacion*>(&i)) return l->exportarAAplicacionTesk();
    return dynamic_cast<AirePrimario&>(i).exportarAAplicacionTesk();
  }
  // Mirror of exportar, with the same order of casts. A class added to one of them needs its
  // branch in the other too, or idaYVuelta fails halfway with std::bad_cast.
  static void importar(Instalacion& i, const Valor& array) {
    if (auto* e = dynamic_cast<EquipoElectricoGranTerciario*>(&i)) return e->importarDeTesk(array);
    if (auto* l = dynamic_cast<Iluminacion*>(&i)) return l->importarDeTesk(array);
    dynamic_cast<AirePrimario&>(i).importarDeTesk(array);
  }

  // array → import → export gives the expected array (kinds of every item included); importing that
  // into a new object and exporting again gives it back.
  void idaYVuelta(const std::vector<Caso>& casos) {
    // The loop uses EXPECT and not ASSERT, so a failing case does not hide the later ones, and the
    // trace tells which case failed.
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      const auto objeto = c.crear();
      // The project is linked before the import because the array carries its zone as a name,
      // which the import has to turn into a zone of that project.
      enlazar(objeto->proyecto, proyecto);
      importar(*objeto, c.array);
      // Identity, not equality: the object must keep the very array it was given, since a later
      // import without an array reads that one again.
      EXPECT_TRUE(objeto->datosOriginalTesk.mismoObjeto(c.array));
      const Valor exportado = exportar(*objeto);
      // Comparing repr and not the values makes the kind count: the text "1.0", the number 1.0 and
      // the integer 1 would be three different results.
      EXPECT_EQ(exportado.repr(), c.esperado.repr());
      const auto otro = c.crear();
      enlazar(otro->proyecto, proyecto);
      // The second trip starts from our own output. It fails if the writer produces a form that
      // the reader refuses or reads differently, even when that output matches the expected array.
      importar(*otro, exportado);
      EXPECT_EQ(exportar(*otro).repr(), exportado.repr());
    }
  }

  ServiciosInstalacionesTesk original_;
};

// A fan or pump array: the given items, the others empty as the export writes them.
Valor equipo(const char* nombre, const char* clase, Valor consumo, int tipo, Valor potencia, int modo, Valor horas,
             Lista curva, int servicio, Lista temporadas, Valor fraccion, Valor escalones, Valor noDemanda,
             const char* zona) {
  // The first eight places. The sixth is an empty text in fans and pumps. With four curve
  // coefficients, service, three seasons, idle fraction, step list, no-demand flag and zone, the
  // row comes to 20 items, the number the reader asks for in the rejection test.
  Lista a{Valor(nombre), Valor(clase), consumo, Valor(tipo), potencia, Valor(""), Valor(modo), horas};
  for (auto& c : curva) a.push_back(c);
  a.push_back(Valor(servicio));
  for (auto& t : temporadas) a.push_back(t);
  a.push_back(fraccion);
  a.push_back(escalones);
  a.push_back(noDemanda);
  a.push_back(Valor(zona));
  return L(std::move(a));
}

// The four curve places when no curve applies, as empty texts. The towers use it too: there only
// the sixth place and the step list are bytes.
const Lista kSinCurva{"", "", "", ""};
// The three season places, left empty when the equipment does not run without demand. In the cases
// below hot water (service 2) fills the first and heating (service 0) the second.
const Lista kSinTemporadas{"", "", ""};

// Each case gives the host's array and the array expected back. Many inputs differ from the output
// on purpose: a class text "x", a consumption to be recalculated, or values in places the class
// does not use. A known fan drops the "9" of power and hours and the "0.5" idle fraction, and its
// no-demand flag goes from 0 to 1.
TEST_F(ArraysInstalaciones, VentiladoresYBombas) {
  const auto vacios = diez(Valor(""));
  // Worked figures: V3 gives 2 × 1000 h with demand plus 2 × 0.25 × (3000 − 1000) h without,
  // 3000.0. V4 takes the last step, 1 × 2 × 100 = 200.0. B4 evaluates the curve at 0.95: 0.5 + 0.5
  // × 0.95 = 0.975, times 200 is 195.0. V5 adds the 50 idle hours with the curve at its fraction
  // 0.5, which is 0.75: 195 + 2 × 0.75 × 50 = 270.0. B2 gives 1000 + 0.5 × 0.2 × 6760 = 1676.0.
  std::vector<Caso> casos{
      {"conocido de caudal constante", [] { return VentiladorConocido::crear(); },
       equipo("V1", "x", Valor("1500"), 0, Valor("9"), 0, Valor("9"), kSinCurva, 1, kSinTemporadas, Valor("0.5"),
              vacios, Valor(0), "Planta baja"),
       equipo("V1", "ventiladores", Valor("1500.0"), 0, Valor(""), 0, Valor(""), kSinCurva, 1, kSinTemporadas,
              Valor(""), vacios, Valor(1), "Planta baja")},
      {"conocido de varias velocidades", [] { return VentiladorConocido::crear(); },
       equipo("V2", "ventiladores", Valor(800.0), 1, Valor(""), 0, Valor(""), kSinCurva, 2, kSinTemporadas, Valor(""),
              vacios, Valor(1), "Otra zona"),
       equipo("V2", "ventiladores", Valor("800.0"), 1, Valor(""), 0, Valor(""), kSinCurva, 2, kSinTemporadas,
              Valor(""), vacios, Valor(1), "Edificio Objeto")},
      {"estimado, calefacción sin demanda", [] { return VentiladorEstimado::crear(); },
       equipo("V3", "ventiladores", Valor("0"), 0, Valor("2"), 1, Valor(1000), kSinCurva, 0, {"", "3000", ""},
              Valor("0.25"), vacios, Valor("0"), "Planta baja"),
       equipo("V3", "ventiladores", Valor("3000.0"), 0, Valor("2.0"), 1, Valor("1000.0"), kSinCurva, 0,
              {"", "3000.0", ""}, Valor("0.25"), vacios, Valor(0), "Planta baja")},
      {"por escalones", [] { return VentiladorEstimadoPorEscalones::crear(); },
       equipo("V4", "ventiladores", Valor(""), 1, Valor("2"), 1, Valor("100"), kSinCurva, 1, kSinTemporadas,
              Valor(""), pasos(), Valor(1.0), "Planta baja"),
       equipo("V4", "ventiladores", Valor("200.0"), 1, Valor("2.0"), 1, Valor("100.0"), kSinCurva, 1, kSinTemporadas,
              Valor(""), pasosExportados(), Valor(1), "Planta baja")},
      {"por curva, ACS sin demanda", [] { return VentiladorEstimadoPorCurva::crear(); },
       equipo("V5", "ventiladores", Valor(""), 1, Valor("2"), 2, Valor("100"), {"0.5", "0.5", "0", "0"}, 2,
              {"150", "", ""}, Valor("0.5"), vacios, Valor(0.0), "Planta baja"),
       equipo("V5", "ventiladores", Valor("270.0"), 1, Valor("2.0"), 2, Valor("100.0"), {"0.5", "0.5", "0.0", "0.0"},
              2, {"150.0", "", ""}, Valor("0.5"), vacios, Valor(0), "Planta baja")},
      {"bomba conocida", [] { return BombaConocida::crear(); },
       equipo("B1", "bombas", Valor("12"), 1, Valor(""), 0, Valor(""), kSinCurva, 0, kSinTemporadas, Valor(""),
              vacios, Valor(1), "Planta baja"),
       equipo("B1", "bombas", Valor("12.0"), 1, Valor(""), 0, Valor(""), kSinCurva, 0, kSinTemporadas, Valor(""),
              vacios, Valor(1), "Planta baja")},
      {"bomba estimada, ACS sin demanda", [] { return BombaEstimada::crear(); },
       equipo("B2", "bombas", Valor(""), 0, Valor("0.5"), 1, Valor("2000"), kSinCurva, 2, {"8760", "", ""},
              Valor("0.2"), vacios, Valor(0), "Planta baja"),
       equipo("B2", "bombas", Valor("1676.0"), 0, Valor("0.5"), 1, Valor("2000.0"), kSinCurva, 2,
              {"8760.0", "", ""}, Valor("0.2"), vacios, Valor(0), "Planta baja")},
      {"bomba por escalones", [] { return BombaEstimadaPorEscalones::crear(); },
       equipo("B3", "bombas", Valor(""), 1, Valor("2"), 1, Valor("100"), kSinCurva, 1, kSinTemporadas, Valor(""),
              pasos(), Valor(1), "Planta baja"),
       equipo("B3", "bombas", Valor("200.0"), 1, Valor("2.0"), 1, Valor("100.0"), kSinCurva, 1, kSinTemporadas,
              Valor(""), pasosExportados(), Valor(1), "Planta baja")},
      {"bomba por curva", [] { return BombaEstimadaPorCurva::crear(); },
       equipo("B4", "bombas", Valor(""), 1, Valor("2"), 2, Valor("100"), {"0.5", "0.5", "0", "0"}, 0,
              kSinTemporadas, Valor(""), vacios, Valor(1), "Planta baja"),
       equipo("B4", "bombas", Valor("195.0"), 1, Valor("2.0"), 2, Valor("100.0"), {"0.5", "0.5", "0.0", "0.0"}, 0,
              kSinTemporadas, Valor(""), vacios, Valor(1), "Planta baja")},
  };
  // The zone name is the last item of a longer array.
  Lista largo = casos[5].array.elementos();
  // The index 5 is the known pump, so inserting a case before it would change which array is
  // extended. The copy grows to 21 items, with the real zone at the end.
  largo.push_back(Valor("Planta baja"));
  // The usual zone place now holds a name that is no zone of the project. A reader that took the
  // zone from position 19 instead of the end would export "Edificio Objeto" and fail the case.
  largo[19] = Valor("Ninguna");
  casos.push_back({"array más largo", [] { return BombaConocida::crear(); }, L(largo), casos[5].esperado});
  idaYVuelta(casos);
}

// A tower row is shorter than a fan row: the same eight leading places, the four coefficients,
// then step list and zone, 14 items. It has no service, seasons, idle fraction or no-demand flag.
Valor torre(const char* nombre, Valor consumo, int tipo, Valor potencia, int modo, Valor horas, Lista curva,
            Valor escalones, const char* zona) {
  // The leading places match those of equipo except for the sixth, which is empty bytes here.
  Lista a{Valor(nombre), Valor("torresRefrigeracion"), consumo, Valor(tipo), potencia, B(), Valor(modo), horas};
  for (auto& c : curva) a.push_back(c);
  a.push_back(escalones);
  a.push_back(Valor(zona));
  return L(std::move(a));
}

TEST_F(ArraysInstalaciones, TorresDeRefrigeracion) {
  // The step list that a tower without steps exports: ten empty bytes, where a fan has ten empty
  // texts.
  const auto bytes = diez(B());
  // T1 and T3 carry leftovers in places their class does not use, such as a curve of ones or steps
  // of "x"; they must be neither refused nor exported. T3 gives 3 × 500 = 1500.0, T4 uses the
  // full-load step, 1 × 2 × 100 = 200.0, and T5 the curve at 0.95, 0.975 × 200 = 195.0. The
  // unknown zone "Nada" comes back as "Edificio Objeto".
  idaYVuelta({
      {"conocida de una velocidad", [] { return TorreRefrigeracionConocida::crear(); },
       torre("T1", Valor("5000"), 0, Valor("7"), 0, Valor("7"), {"1", "1", "1", "1"}, pasos(), "Planta baja"),
       torre("T1", Valor("5000.0"), 0, Valor(""), 0, Valor(""), kSinCurva, bytes, "Planta baja")},
      {"conocida de velocidad variable", [] { return TorreRefrigeracionConocida::crear(); },
       torre("T2", Valor(4000), 1, Valor(""), 0, Valor(""), kSinCurva, bytes, "Planta baja"),
       torre("T2", Valor("4000.0"), 1, Valor(""), 0, Valor(""), kSinCurva, bytes, "Planta baja")},
      {"una velocidad", [] { return TorreRefrigeracionEstimada::crear(); },
       torre("T3", Valor(""), 0, Valor("3"), 1, Valor("500"), {"x", "", "", ""}, diez(Valor("x")), "Nada"),
       torre("T3", Valor("1500.0"), 0, Valor("3.0"), 1, Valor("500.0"), kSinCurva, bytes, "Edificio Objeto")},
      {"por escalones", [] { return TorreRefrigeracionEstimadaPorEscalones::crear(); },
       torre("T4", Valor(""), 1, Valor("2"), 1, Valor("100"), kSinCurva, pasos(), "Planta baja"),
       torre("T4", Valor("200.0"), 1, Valor("2.0"), 1, Valor("100.0"), kSinCurva, pasosExportados(), "Planta baja")},
      {"por curva", [] { return TorreRefrigeracionEstimadaPorCurva::crear(); },
       torre("T5", Valor(""), 1, Valor("2"), 2, Valor("100"), {"0.5", "0.5", "0", "0"}, bytes, "Planta baja"),
       torre("T5", Valor("195.0"), 1, Valor("2.0"), 2, Valor("100.0"), {"0.5", "0.5", "0.0", "0.0"}, bytes,
             "Planta baja")},
  });
}

TEST_F(ArraysInstalaciones, IluminacionYAirePrimario) {
  // The third and fourth items of lighting are results, exported as numbers and not as texts. The
  // fourth is the power over surface × lux / 100: 1000 / (100 × 5) = 2.0 and 600 / (50 × 3) = 4.0,
  // whatever the input said. Without lighting control the controlled surface "40" becomes "0.0".
  // Without heat recovery the efficiency is not read, so a text that is no number passes and the
  // export writes the integer 0.
  idaYVuelta({
      {"iluminación estimada", [] { return IluminacionEstimada::crear(); },
       L({"Oficina", "x", 1.0, 2.0, "x", "100", false, "Administrativo en general", "Estimado",
          L({"LED", "500"}), L({false, "40"}), "Nada"}),
       L({"Oficina", "iluminacion", 1000.0, 2.0, B(), "100.0", false, "Administrativo en general", "Estimado",
          L({"LED", "500.0"}), L({false, "0.0"}), "Edificio Objeto"})},
      {"iluminación conocida con regulación", [] { return IluminacionConocida::crear(); },
       L({"Hall", "iluminacion", 0.0, 0.0, B(), 50.0, true, "Zonas comunes", "Conocido(ensayado/justificado)",
          L({"600", 300}), L({true, "20"}), "Planta baja"}),
       L({"Hall", "iluminacion", 600.0, 4.0, B(), "50.0", true, "Zonas comunes", "Conocido(ensayado/justificado)",
          L({"600.0", "300.0"}), L({true, "20.0"}), "Planta baja"})},
      {"aire primario con recuperación", [] { return AirePrimario::crear(); },
       L({"AP", "x", "100", true, "70", "Planta baja"}),
       L({"AP", "ventilacion", "100.0", true, "70.0", "Planta baja"})},
      {"aire primario sin recuperación", [] { return AirePrimario::crear(); },
       L({"AP", "ventilacion", 2000, false, "no es un número", "Otra"}),
       L({"AP", "ventilacion", "2000.0", false, 0, "Edificio Objeto"})},
  });
}

namespace filas = tesk::filas;

// A value at a named position of a row: `posicion`, and `dentro` of the list there when it is one.
struct Celda {
  // When dentro is not kFuera, posicion must hold a list and dentro is the index inside it.
  long posicion, dentro;
  Valor valor;
};
// Marks a cell that is the whole item at its position. It is negative so that it cannot be
// mistaken for an index inside a nested list, which starts at 0.
constexpr long kFuera = -100;

// A row of `n` empty texts with the given values at their named positions.
Valor filaCon(std::size_t n, std::initializer_list<Celda> celdas) {
  // Places not named in celdas stay as empty texts. Access goes through at(), so a layout constant
  // beyond the row's length throws instead of writing outside it.
  Lista fila(n, Valor(""));
  // First pass: whole items, including the nested lists. The values are copied deeply because the
  // second pass writes into those lists, and the same modo and control are used for more than one
  // row; without the copy one case would alter another.
  for (const auto& c : celdas)
    if (c.dentro == kFuera) fila.at(static_cast<std::size_t>(c.posicion)) = c.valor.copiaProfunda();
  // Second pass: items inside the nested lists. It has to come after the first, which puts the
  // lists in place, so the cells may be given in any order.
  for (const auto& c : celdas)
    if (c.dentro != kFuera) fila.at(static_cast<std::size_t>(c.posicion)).elementosLista().at(static_cast<std::size_t>(c.dentro)) = c.valor;
  return L(std::move(fila));
}

// Every row form of the auxiliary installations, made by its layout's names: the reader takes each
// field from its named position, and the writer puts it back there.
TEST_F(ArraysInstalaciones, CadaPosicionConNombreLeeSuCampoEnCadaForma) {
  using I = filas::FilaIluminacion;
  using A = filas::FilaAirePrimario;
  using E = filas::FilaEquipoElectrico;
  using T = filas::FilaTorreRefrigeracion;
  // One field followed through the trip: the row holds the text "50", the object the number 50.0,
  // and the export the text "50.0". A field written in two places has two entries, like
  // potenciaInstalada, which goes as a text inside the mode block and as a number in the power
  // place.
  struct Leido {
    const char* campo;
    Valor valor;  // what the object holds
    Celda escrito;  // where and how the writer puts it
  };
  // Hides the fixture's Caso inside this test: here a row is checked field by field, not against a
  // whole expected array.
  struct Caso {
    const char* forma;
    std::function<std::shared_ptr<Instalacion>()> crear;
    Valor fila;
    std::vector<Leido> campos;
  };
  // Blank nested blocks that the second pass of filaCon fills in. The control flag starts as
  // false, and the estimated lighting case relies on that by not naming it.
  const Valor control = L({false, ""}), modo = L({"", ""});
  // Values within a row differ where a swap could go unnoticed, as in the pump's coefficients 0.5,
  // 0.25, 0.125 and 0. The no-demand place is the negation of its field: 0 in the row means that
  // funcionaCuandoNoHayDemanda is true. Tower rows take their leading places and coefficients from
  // E and only the step list and the zone from T. Step index 0 is the 10% load, 1 the 20%, and the
  // last the 100%.
  const std::vector<Caso> casos{
      {"iluminación conocida", [] { return IluminacionConocida::crear(); },
       filaCon(I::kPosiciones, {{I::kNombre, kFuera, "Hall"}, {I::kSuperficie, kFuera, "50"},
                                {I::kZonaRepresentacion, kFuera, true}, {I::kActividad, kFuera, "Zonas comunes"},
                                {I::kModo, kFuera, "Conocido(ensayado/justificado)"}, {I::kDatosModo, kFuera, modo},
                                {I::kDatosModo, I::kPotenciaInstalada, "600"}, {I::kDatosModo, I::kIluminancia, "300"},
                                {I::kControl, kFuera, control}, {I::kControl, I::kHayControl, true},
                                {I::kControl, I::kSuperficieControlada, "20"}, {I::kZona, kFuera, "Planta baja"}}),
       {{"nombre", "Hall", {I::kNombre, kFuera, "Hall"}},
        {"superficie", 50.0, {I::kSuperficie, kFuera, "50.0"}},
        {"esZonaRepresentacion", true, {I::kZonaRepresentacion, kFuera, true}},
        {"actividad", "Zonas comunes", {I::kActividad, kFuera, "Zonas comunes"}},
        {"potenciaInstalada", 600.0, {I::kDatosModo, I::kPotenciaInstalada, "600.0"}},
        {"iluminanciaMediaHorizontal", 300.0, {I::kDatosModo, I::kIluminancia, "300.0"}},
        {"controlDeLaIluminacion", true, {I::kControl, I::kHayControl, true}},
        {"superficieConControlIluminacion", 20.0, {I::kControl, I::kSuperficieControlada, "20.0"}},
        {"potenciaInstalada", 600.0, {I::kPotencia, kFuera, 600.0}},
        {"modoDefinicion", "Conocido(ensayado/justificado)", {I::kModo, kFuera, "Conocido(ensayado/justificado)"}}}},
      {"iluminación estimada", [] { return IluminacionEstimada::crear(); },
       filaCon(I::kPosiciones, {{I::kNombre, kFuera, "Oficina"}, {I::kSuperficie, kFuera, "100"},
                                {I::kZonaRepresentacion, kFuera, false}, {I::kActividad, kFuera, "Administrativo en general"},
                                {I::kModo, kFuera, "Estimado"}, {I::kDatosModo, kFuera, modo},
                                {I::kDatosModo, I::kTipoLampara, "LED"}, {I::kDatosModo, I::kIluminancia, "500"},
                                {I::kControl, kFuera, control}, {I::kControl, I::kSuperficieControlada, "0"},
                                {I::kZona, kFuera, "Planta baja"}}),
       {{"tipoLampara", "LED", {I::kDatosModo, I::kTipoLampara, "LED"}},
        {"iluminanciaMediaHorizontal", 500.0, {I::kDatosModo, I::kIluminancia, "500.0"}},
        {"controlDeLaIluminacion", false, {I::kControl, I::kHayControl, false}}}},
      {"aire primario", [] { return AirePrimario::crear(); },
       filaCon(A::kPosiciones, {{A::kNombre, kFuera, "AP"}, {A::kCaudal, kFuera, "100"}, {A::kRecuperador, kFuera, true},
                                {A::kRendimientoRecuperador, kFuera, "70"}, {A::kZona, kFuera, "Planta baja"}}),
       {{"nombre", "AP", {A::kNombre, kFuera, "AP"}},
        {"caudal", 100.0, {A::kCaudal, kFuera, "100.0"}},
        {"tieneRecuperadorDeCalor", true, {A::kRecuperador, kFuera, true}},
        {"rendEstRecuperador", 70.0, {A::kRendimientoRecuperador, kFuera, "70.0"}}}},
      {"ventilador estimado que funciona sin demanda", [] { return VentiladorEstimado::crear(); },
       filaCon(E::kPosiciones, {{E::kNombre, kFuera, "V"}, {E::kTipo, kFuera, 0}, {E::kPotencia, kFuera, "2"},
                                {E::kModo, kFuera, 1}, {E::kHorasDemanda, kFuera, "1000"}, {E::kServicio, kFuera, 0},
                                {E::kTemporadaCalefaccion, kFuera, "3000"}, {E::kFraccionSinDemanda, kFuera, "0.25"},
                                {E::kEscalones, kFuera, diez(Valor(""))}, {E::kNoFuncionaSinDemanda, kFuera, 0},
                                {E::kZona, kFuera, "Planta baja"}}),
       {{"nombre", "V", {E::kNombre, kFuera, "V"}},
        {"potencia", 2.0, {E::kPotencia, kFuera, "2.0"}},
        {"numeroHorasHayDemanda", 1000.0, {E::kHorasDemanda, kFuera, "1000.0"}},
        {"funcionaCuandoNoHayDemanda", true, {E::kNoFuncionaSinDemanda, kFuera, 0}},
        {"numeroHorasTemporada", 3000.0, {E::kTemporadaCalefaccion, kFuera, "3000.0"}},
        {"fraccionPotenciaNoHayDemanda", 0.25, {E::kFraccionSinDemanda, kFuera, "0.25"}}}},
      {"bomba por curva", [] { return BombaEstimadaPorCurva::crear(); },
       filaCon(E::kPosiciones, {{E::kNombre, kFuera, "B"}, {E::kTipo, kFuera, 1}, {E::kPotencia, kFuera, "2"},
                                {E::kModo, kFuera, 2}, {E::kHorasDemanda, kFuera, "100"},
                                {E::coeficiente(0), kFuera, "0.5"}, {E::coeficiente(1), kFuera, "0.25"},
                                {E::coeficiente(2), kFuera, "0.125"}, {E::coeficiente(3), kFuera, "0"},
                                {E::kServicio, kFuera, 0}, {E::kEscalones, kFuera, diez(Valor(""))},
                                {E::kNoFuncionaSinDemanda, kFuera, 1}, {E::kZona, kFuera, "Planta baja"}}),
       {{"c1", 0.5, {E::coeficiente(0), kFuera, "0.5"}},
        {"c2", 0.25, {E::coeficiente(1), kFuera, "0.25"}},
        {"c3", 0.125, {E::coeficiente(2), kFuera, "0.125"}},
        {"c4", 0.0, {E::coeficiente(3), kFuera, "0.0"}}}},
      {"ventilador por escalones", [] { return VentiladorEstimadoPorEscalones::crear(); },
       filaCon(E::kPosiciones, {{E::kNombre, kFuera, "V"}, {E::kTipo, kFuera, 1}, {E::kPotencia, kFuera, "2"},
                                {E::kModo, kFuera, 1}, {E::kHorasDemanda, kFuera, "100"}, {E::kServicio, kFuera, 1},
                                {E::kEscalones, kFuera, pasos()}, {E::kNoFuncionaSinDemanda, kFuera, 1},
                                {E::kZona, kFuera, "Planta baja"}}),
       {{"fraccionPotenciaEscalon10Porc", 0.1, {E::kEscalones, 0, "0.1"}},
        {"fraccionPotenciaEscalon100Porc", 1.0, {E::kEscalones, E::kPosicionesEscalones - 1, "1.0"}}}},
      {"torre por escalones", [] { return TorreRefrigeracionEstimadaPorEscalones::crear(); },
       filaCon(T::kPosiciones, {{E::kNombre, kFuera, "T"}, {E::kTipo, kFuera, 1}, {E::kPotencia, kFuera, "2"},
                                {E::kModo, kFuera, 1}, {E::kHorasDemanda, kFuera, "100"}, {T::kEscalones, kFuera, pasos()},
                                {T::kZona, kFuera, "Planta baja"}}),
       {{"potencia", 2.0, {E::kPotencia, kFuera, "2.0"}},
        {"fraccionPotenciaEscalon20Porc", 0.2, {T::kEscalones, 1, "0.2"}},
        {"fraccionPotenciaEscalon100Porc", 1.0, {T::kEscalones, E::kPosicionesEscalones - 1, "1.0"}}}},
      {"torre por curva", [] { return TorreRefrigeracionEstimadaPorCurva::crear(); },
       filaCon(T::kPosiciones, {{E::kNombre, kFuera, "T"}, {E::kTipo, kFuera, 1}, {E::kPotencia, kFuera, "2"},
                                {E::kModo, kFuera, 2}, {E::kHorasDemanda, kFuera, "100"},
                                {E::coeficiente(0), kFuera, "0.5"}, {E::coeficiente(1), kFuera, "0"},
                                {E::coeficiente(2), kFuera, "0"}, {E::coeficiente(3), kFuera, "0.75"},
                                {T::kEscalones, kFuera, diez(B())}, {T::kZona, kFuera, "Planta baja"}}),
       {{"c1", 0.5, {E::coeficiente(0), kFuera, "0.5"}}, {"c4", 0.75, {E::coeficiente(3), kFuera, "0.75"}}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.forma);
    const auto objeto = c.crear();
    enlazar(objeto->proyecto, proyecto);
    importar(*objeto, c.fila);
    // Compares with the fixture's zone object itself: finding some zone with that name is not
    // enough.
    EXPECT_EQ(objeto->zona.get(), zona);
    const Valor escrito = exportar(*objeto);
    for (const auto& campo : c.campos) {
      SCOPED_TRACE(campo.campo);
      // The field is looked up by its name at run time, so a renamed model field shows up here and
      // not when compiling.
      EXPECT_EQ(objeto->valor(campo.campo), campo.valor);
      const Valor& item = escrito[campo.escrito.posicion];
      // Picks the whole item or the one inside its nested list, and compares repr so that a number
      // written as text, or the other way round, counts as a failure.
      EXPECT_EQ((campo.escrito.dentro == kFuera ? item : item[campo.escrito.dentro]).repr(), campo.escrito.valor.repr());
    }
  }
}

// The English catalogue the build ships, as the session's translation while it lives.
class EnIngles {
public:
  // Reads the compiled catalogue from the directory the build passes in as a macro, then installs
  // it for the whole process. From here until the destructor, messages built anywhere in the test
  // come out in English.
  EnIngles()
      : catalogo_(complemento::CatalogoMensajes::leer(
            std::filesystem::path(ORVEL_DIRECTORIO_TESK) / "Plugins/Orvel_Brivant/Locale/en/LC_MESSAGES/Plugins.Orvel_Brivant.mo")) {
    // The translator captures nothing and reaches the catalogue through this static pointer, so
    // the pointer has to be set before the translator is installed. Being static, it allows one
    // live EnIngles at a time: the end of an inner one would also switch off an outer one.
    activo_ = &catalogo_;
    comun::fijarTraductor([](std::string_view texto) { return activo_->traducir(texto); });
  }
  ~EnIngles() {
    // The translator goes first and the pointer after it, because the translator dereferences the
    // pointer. The catalogue is a member, so it outlives both steps.
    comun::fijarTraductor(nullptr);
    activo_ = nullptr;
  }

private:
  complemento::CatalogoMensajes catalogo_;
  static inline const complemento::CatalogoMensajes* activo_ = nullptr;
};

// A row the reader refuses leaves the object as it was, with one line in the session's language:
// "<installation as shown>, <label of the field>: <reason>", in words.
TEST_F(ArraysInstalaciones, ArraysRechazados) {
  using E = filas::FilaEquipoElectrico;
  // A row the reader accepts. The item cases below change one place of it, so the message can only
  // come from that place.
  const Valor bueno = equipo("V", "ventiladores", Valor(""), 1, Valor("2"), 1, Valor("100"), kSinCurva, 1,
                             kSinTemporadas, Valor(""), pasos(), Valor(1), "Planta baja");
  // Works on a copy of the items, so bueno stays whole for the next case.
  const auto con = [&](long p, Valor v) {
    Lista a = bueno.elementos();
    a.at(static_cast<std::size_t>(p)) = std::move(v);
    return L(a);
  };
  // Nine steps, one short of what the reader asks for.
  Lista pocos = pasos().elementos();
  pocos.pop_back();
  Lista escalonX = pasos().elementos();
  // Index 4 is the fifth step, (4 + 1) × 10 = 50% load, and the message must name that step. A
  // list of the wrong length or kind is reported under the first one, 10%.
  escalonX.at(4) = Valor("x");
  // The cases go from the row as a whole to single items. Option positions must be integers within
  // the host's list: with 2 types, 2 is already outside, the text "1" is refused although the
  // integer 1 is valid, and -1 does not count from the end. Numbers are refused with a decimal
  // comma, when infinite and when missing.
  const struct {
    Valor array;
    const char* es;
    const char* en;
  } tabla[] = {
      {Valor("no"), "Ventilador «Antes»: la fila del host no es una lista, es «no»",
       "Fan «Antes»: the host's row is not a list, it is «no»"},
      {L({"V", "ventiladores"}), "Ventilador «Antes»: la fila del host tiene 2 valores y se leen 20",
       "Fan «Antes»: the host's row has 2 values and 20 are read"},
      {con(E::kPotencia, Valor("2,5")), "Ventilador «Antes», Potencia (kW): «2,5» no es un número",
       "Fan «Antes», Power (kW): «2,5» is not a number"},
      {con(E::kHorasDemanda, Valor("inf")),
       "Ventilador «Antes», Número de horas en las que hay demanda: no es un número finito",
       "Fan «Antes», Number of hours with demand: is not a finite number"},
      {con(E::kHorasDemanda, Valor()), "Ventilador «Antes», Número de horas en las que hay demanda: falta el número",
       "Fan «Antes», Number of hours with demand: the number is missing"},
      {con(E::kTipo, Valor(2)),
       "Ventilador «Antes», Tipo de ventilador: 2 no es la posición de una de las 2 opciones del host",
       "Fan «Antes», Fan type: 2 is not the position of one of the host's 2 options"},
      {con(E::kTipo, Valor("1")),
       "Ventilador «Antes», Tipo de ventilador: «1» no es la posición de una de las 2 opciones del host",
       "Fan «Antes», Fan type: «1» is not the position of one of the host's 2 options"},
      {con(E::kServicio, Valor(-1)),
       "Ventilador «Antes», Servicio cubierto: -1 no es la posición de una de las 3 opciones del host",
       "Fan «Antes», Service covered: -1 is not the position of one of the host's 3 options"},
      {con(E::kEscalones, L(pocos)),
       "Ventilador «Antes», Fracción de potencia del escalón al 10%: tiene 9 valores y se esperaban 10",
       "Fan «Antes», Part-load power share at 10%: has 9 values and 10 were expected"},
      {con(E::kEscalones, Valor("0.5")),
       "Ventilador «Antes», Fracción de potencia del escalón al 10%: se esperaba una lista de 10 valores, no «0.5»",
       "Fan «Antes», Part-load power share at 10%: a list of 10 values was expected, not «0.5»"},
      {con(E::kEscalones, L(escalonX)), "Ventilador «Antes», Fracción de potencia del escalón al 50%: «x» no es un número",
       "Fan «Antes», Part-load power share at 50%: «x» is not a number"},
  };
  // Name and power differ from those of the rows ("V" and "2"). In the step cases both are valid
  // in the row and the bad item comes after them, so a reader that wrote fields as it went would
  // leave "V" or 2.0 behind and be found out.
  const auto v = VentiladorEstimadoPorEscalones::crear({{"nombre", "Antes"}, {"potencia", 7.0}});
  enlazar(v->proyecto, proyecto);
  // Stands for an array kept from an earlier import. The identity check in the loop shows that a
  // refused array does not take its place.
  const Valor guardado = L({"guardado"});
  v->datosOriginalTesk = guardado;
  // Gives the message of the refusal, or "importado" when the array is accepted, which then fails
  // against the expected text. An exception of another type is not caught and fails the test.
  const auto rechazo = [&](const Valor& array) {
    try {
      v->importarDeTesk(array);
    } catch (const comun::ErrorComplemento& e) {
      return std::string(e.what());
    }
    return std::string("importado");
  };
  for (const auto& c : tabla) {
    SCOPED_TRACE(c.array.repr());
    const std::string es = rechazo(c.array);
    std::string en;
    {
      // Lives just for this block: the Spanish message is taken before it, and the next case
      // starts again without a translator.
      const EnIngles ingles;
      en = rechazo(c.array);
    }
    EXPECT_EQ(es, c.es);
    EXPECT_EQ(en, c.en);
    EXPECT_EQ(::pruebas::codigoEnMensaje(es), "") << es;
    EXPECT_EQ(::pruebas::codigoEnMensaje(en), "") << en;
    EXPECT_EQ(v->nombre, Valor("Antes"));
    EXPECT_EQ(v->potencia, Valor(7.0));
    EXPECT_TRUE(v->datosOriginalTesk.mismoObjeto(guardado));
  }

  // Lighting blocks must be lists; a type or mode text the host lists lack is named on export.
  const auto l = IluminacionEstimada::crear();
  enlazar(l->proyecto, proyecto);
  // Twelve items, as in the accepted lighting rows, but the mode block is the bare text "LED"
  // where a list of lamp and lux belongs.
  EXPECT_THROW(l->importarDeTesk(L({"I", "", 0, 0, "", "10", false, "Otros", "Estimado", "LED", L({false, "0"}), ""})),
               comun::ErrorComplemento);
  // Creation takes any text as type. The export has to turn it into a position in the host's list,
  // and that is where an unknown one must fail, with the text in the message.
  const auto b = BombaConocida::crear({{"tipo", "Bomba de émbolo"}, {"servicio", "ACS"}, {"consumo", 1.0}});
  try {
    b->exportarAAplicacionTesk();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Bomba de émbolo"), std::string::npos) << e.what();
  }
}

TEST_F(ArraysInstalaciones, ImportacionSinArrayYDeUnaMedida) {
  const auto conjunto = ConjuntoMedidaMejora::crear();
  enlazar(conjunto->proyecto, proyecto);
  const auto medida = MedidaMejoraInstalaciones::crear();
  medida->conjunto = conjunto;
  const auto t = TorreRefrigeracionEstimada::crear();
  // The tower has no project of its own: the zone is found through the measure, its set and the
  // project linked to that set.
  t->medida = medida;
  t->importarDeTesk(torre("T", Valor(""), 0, Valor("3"), 1, Valor("500"), kSinCurva, diez(B()), "Planta baja"));
  EXPECT_EQ(t->zona.get(), zona);
  // Moves the power away from the array's "3", so the 3.0 checked below can only come from reading
  // the kept array again.
  t->potencia = 9.0;
  t->importarDeTesk(L({}));  // the kept array again
  EXPECT_EQ(t->potencia, Valor(3.0));
  const auto sin = AirePrimario::crear();
  enlazar(sin->proyecto, proyecto);
  EXPECT_THROW(sin->importarDeTesk(), comun::ErrorComplemento);  // nothing kept
}

}  // namespace
}  // namespace interfazTesk
