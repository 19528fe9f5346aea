// The opaque envelope and its compositions to and from the host's lists, computed on the host
// simulator's own tables: compositions and material records, each kind's array both ways, the driver
// (dispatch, atomic import, export errors) and the code page at the boundary.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/viviendaD3.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

// Byte text as the host holds it: the UTF-8 literal is recoded to cp1252 and tagged as bytes.
// Valor("...") gives Unicode text instead, and igualEstricto tells the two kinds apart, so
// swapping one for the other in an expected value makes a comparison fail even when the letters
// are the same.
Valor b(const char* utf8) { return Valor::bytes(comun::aCodigo(utf8)); }
// Takes the list by value and moves it into the Valor, so a caller that still needs its Lista
// passes a copy, as L(primeros) does.
Valor L(Lista l) { return Valor::lista(std::move(l)); }

// Equal value by value, text kinds (Unicode or bytes) and number kinds included; a failure names the
// first difference.
::testing::AssertionResult igualEstricto(const Valor& a, const Valor& b, const std::string& donde = "") {
  // Stays empty when the walk finds nothing to report, which is why emptiness below means
  // equality.
  std::string diferencia;
  // The callback gets a null pointer for the side that lacks an item, hence the "(falta)" text,
  // and returns false to end the walk at the first difference.
  comun::recorrerDiferencias(a, b, [&](const comun::RutaValor& ruta, const Valor* x, const Valor* y) {
    diferencia = ruta.texto(donde) + ": " + (x ? x->repr() : "(falta)") + " vs " + (y ? y->repr() : "(falta)");
    return false;
  });
  if (diferencia.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diferencia;
}

// A host material record of eight or nine items.
Valor registro(const char* nombre, double espesor, double conductividad, Valor densidad, int calor, const char* grupo,
               Valor mu = Valor()) {
  // Positions count, since the tests index the record by number: 0 name, 1 thickness, 2
  // conductivity, 3 density, 4 heat, 6 the "C" mark, 7 group. Name and group are cp1252 bytes, the
  // rest numbers or Unicode text.
  Lista r{b(nombre), espesor, conductividad, std::move(densidad), calor, Valor(""), Valor("C"), b(grupo)};
  // A null factor leaves an eight-item record, while Valor("") is not null and still adds a ninth
  // item. The material test depends on that difference.
  if (!mu.esNada()) r.push_back(std::move(mu));
  return L(std::move(r));
}

// The transmittance is stated by the caller and not worked out from the layers, so with the
// default of 1.0 it need not agree with them. Tests that look a composition up by its U pass a
// value of their own.
Valor composicion(const char* nombre, Lista capas, double transmitancia = 1.0) {
  return tesk::composicionCerramiento(
      {.nombre = b(nombre), .transmitancia = Valor(transmitancia), .materiales = L(std::move(capas))});
}

// Gives each test a fresh project and empties the model registries afterwards. Material::objects()
// and its siblings are reached without going through a project, so records left by one test would
// break the absolute counts in the next.
class IntercambioEnvolventeTesk : public ::testing::Test {
protected:
  // The static nuevoProyecto is shared with idaYVuelta and with the tests that need a second,
  // untouched project for each case.
  void SetUp() override { proyecto = nuevoProyecto(); }
  void TearDown() override { interfazTesk::pruebas::vaciarRegistrosModelo(); }

  // A project in D3 / Y under the "Anterior" code with the zone "Planta baja" and the pattern "Patrón 1".
  static std::shared_ptr<Proyecto> nuevoProyecto() {
    // The arrays refer to the zone and the pattern by name, in items 13 and 7 of the 15-item form.
    // Renaming either one here breaks the link from every array that names it.
    auto p = Proyecto::crear();
    p->HE1 = "D3";
    p->NBE = "Y";
    p->inversoUnico<DatosGenerales>("datosGenerales")->normativaVigente = "Anterior";
    auto z = modelosBase::nuevo<Zona>();
    z->proyecto = p;
    z->nombre = "Planta baja";
    auto patron = modelosBase::nuevo<PatronSombra>();
    patron->proyecto = p;
    patron->nombre = "Patrón 1";
    return p;
  }

  // The project's bridge with these compositions and arrays.
  static void enHost(const std::shared_ptr<Proyecto>& p, const Valor& composiciones, const Valor& arrays) {
    // Deep copies, because import and export work on the bridge's lists while the caller keeps its
    // own values as the reference to compare against.
    p->tesk->listadoComposicionesCerramientos = composiciones.copiaProfunda();
    // Slot 0 of datosEnvolvente holds the list of element arrays; import reads it and export
    // replaces it. The other slots are left as the bridge created them.
    p->tesk->datosEnvolvente.elementosLista().at(0) = arrays.copiaProfunda();
  }

  // Imports the arrays into a new project and exports them back.
  static Valor idaYVuelta(const Valor& composiciones, const Valor& arrays) {
    // A project of its own keeps the elements of the test's main project out of the export, so the
    // result holds just what was read from these arrays.
    const auto p = nuevoProyecto();
    enHost(p, composiciones, arrays);
    p->importarDeTeskCerramientos();
    p->exportarAAplicacionTeskCerramientos();
    // An element that fails its check is set aside and not thrown, so without this expectation the
    // result would merely come back shorter.
    EXPECT_EQ(p->erroresExportacion.tamano(), 0u) << p->getErroresExportacion().size();
    return p->tesk->datosEnvolvente[0];
  }

  // Set by SetUp before each test body runs.
  std::shared_ptr<Proyecto> proyecto;
};

// --- Material records and compositions ---------------------------------------------------------------

TEST_F(IntercambioEnvolventeTesk, MaterialLeeYEscribeElRegistroDelHost) {
  // Reading and writing are checked apart because they differ: a density is read as a
  // floating-point number and written as an integer, and a factor that was read as null is written
  // as 0.
  struct Caso {
    const char* que;
    Valor registro;
    Valor densidad, factor;  // as read
    Valor densidadEscrita, factorEscrito;
  };
  // Worked values: density 180.9 is held as 180.9 and written as 180, and factor 10.5 is written
  // as 10, so writing cuts the decimals. In the air gap group the density 1.2 is dropped on
  // reading and held as 0.0. The factor is taken from a record of exactly nine items: with eight
  // or ten it stays null, and an empty or non-numeric one also gives null and no error.
  const std::vector<Caso> casos{
      {"ocho elementos", registro("Ladrillo", 0.24, 0.667, 1140, 1000, "Fábricas"), 1140.0, Valor(), 1140, 0},
      {"nueve, con factor", registro("Yeso", 0.015, 0.57, 180.9, 1000, "Yesos", 10.5), 180.9, 10.5, 180, 10},
      {"factor vacío", registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos", Valor("")), 1150.0, Valor(), 1150, 0},
      {"factor no numérico", registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos", Valor("abc")), 1150.0, Valor(), 1150, 0},
      {"cámara de aire", registro("Cámara 5 cm", 0.05, 0.278, 1.2, 1000, "Cámaras de aire", 1), 0.0, 1.0, 0, 1},
      {"diez elementos: el factor no se lee",
       [] {
         // Starts from nine items, factor 6 included, and adds a tenth. The null factor expected
         // for this case therefore comes from the length of the record and not from a missing
         // value.
         Valor r = registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos", 6);
         r.elementosLista().push_back(Valor("extra"));
         return r;
       }(),
       1150.0, Valor(), 1150, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto m = modelosBase::nuevo<Material>();
    m->importarDeTesk(c.registro);
    EXPECT_TRUE(igualEstricto(m->densidad, c.densidad));
    EXPECT_TRUE(igualEstricto(m->factorDifusionVaporAgua, c.factor));
    const Valor escrito = m->exportarAAplicacionTesk();
    // Nine items are written even when eight were read, with the factor filled in as 0. It is an
    // ASSERT because the lines below index up to item 8.
    ASSERT_EQ(escrito.tamano(), 9u);
    // The name was decoded to Unicode on reading, so strict equality with the original item also
    // proves that it is encoded back to bytes.
    EXPECT_TRUE(igualEstricto(escrito[0], c.registro[0]));
    EXPECT_TRUE(igualEstricto(escrito[3], c.densidadEscrita));
    EXPECT_TRUE(igualEstricto(escrito[6], Valor("C")));
    EXPECT_TRUE(igualEstricto(escrito[7], c.registro[7]));
    EXPECT_TRUE(igualEstricto(escrito[8], c.factorEscrito));
  }
  // One group per name: the second record of a group finds it.
  EXPECT_EQ(GrupoMaterial::objects().filter({{"nombre", Valor("Yesos")}}).size(), 1u);
}

// A short record or a name outside cp1252 is a clear error naming what failed, both ways.
TEST_F(IntercambioEnvolventeTesk, UnRegistroDeMaterialMaloEsUnErrorClaro) {
  // Without a factor the record has eight items, the least that is accepted; dropping the last,
  // the group, leaves seven.
  Valor siete = registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos");
  siete.elementosLista().pop_back();
  Valor byteSinLetra = registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos");
  byteSinLetra.elementosLista()[0] = Valor::bytes("Yeso \x81");  // 0x81 has no character in cp1252
  // Each message is matched by a fragment, so the wording around it may change but the cause must
  // stay recognisable.
  const struct {
    const char* que;
    Valor registro;
    const char* mensaje;
  } lecturas[] = {
      {"siete elementos", siete, "menos de ocho"},
      {"nombre que no es cp1252", byteSinLetra, "El nombre del material no es un texto cp1252"},
  };
  for (const auto& c : lecturas) {
    SCOPED_TRACE(c.que);
    auto m = modelosBase::nuevo<Material>();
    try {
      m->importarDeTesk(c.registro);
      // Reached when nothing was thrown. ADD_FAILURE records the failure and lets the loop go on
      // to the next case, where FAIL would leave the test.
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
  }
  // The material is read from a good record first and renamed afterwards, so the failure can come
  // from writing alone. The message has to quote the offending name itself.
  auto m = modelosBase::nuevo<Material>();
  m->importarDeTesk(registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos", 6));
  m->nombre = "Yeso ✓";
  try {
    m->exportarAAplicacionTesk();
    ADD_FAILURE() << "no falla";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Yeso ✓ no se puede escribir en cp1252"), std::string::npos) << e.what();
  }
}

TEST_F(IntercambioEnvolventeTesk, ComposicionIdaYVueltaConNombresEnCp1252) {
  // €, Š, Ž, Œ and Ÿ sit in the range 0x80 to 0x9F, where cp1252 has letters and Latin-1 has
  // control codes, so a mix-up of the two code pages shows here. The first and third layers are
  // identical on purpose.
  const Valor host = composicion("Muro € Š Ž Œ Ÿ á ñ",
                                 {registro("Mortero", 0.015, 0.55, 1125, 1000, "Morteros", 10),
                                  registro("Cámara de aire", 0.05, 0.278, 1.2, 1000, "Cámaras de aire", 1),
                                  registro("Mortero", 0.015, 0.55, 1125, 1000, "Morteros", 10),
                                  registro("Ladrillo €", 0.24, 0.667, 1140, 1000, "Grupo €", 10)});
  // Reads the composition directly into the project, without the driver, so the host's lists take
  // no part until the export below.
  const auto s = SistemaConstructivo::importarComposicion(*proyecto, host);
  EXPECT_EQ(s->nombre, Valor("Muro € Š Ž Œ Ÿ á ñ"));
  const auto materiales = s->materiales();
  // Layer order and repeats are kept: four layers in, four out, although the repeated one adds no
  // new material.
  ASSERT_EQ(materiales.size(), 4u);
  // Compares pointers, so two equal but separate materials would fail.
  EXPECT_EQ(materiales[0], materiales[2]);  // identical layers share one material
  EXPECT_EQ(Material::objects().count(), 3u);
  EXPECT_EQ(materiales[1]->densidad, Valor(0.0));  // air gap
  EXPECT_EQ(materiales[3]->grupo->nombre, Valor("Grupo €"));

  // Exported into an empty bridge: the same name bytes (€ is 0x80 both ways), layers and values.
  proyecto->tesk->listadoComposicionesCerramientos = Valor::lista();
  // One call writes both to the list of names and to the list of compositions. The project's
  // bridge is where both lists live, reached through the system's own project.
  s->exportarAAplicacionTesk();
  s->exportarAAplicacionTesk();  // a second export adds nothing
  const Valor& nombres = proyecto->tesk->listadoNombresSistemasConstrutivos;
  const Valor& lista = proyecto->tesk->listadoComposicionesCerramientos;
  ASSERT_EQ(nombres.tamano(), 1u);
  ASSERT_EQ(lista.tamano(), 1u);
  // "Muro " takes bytes 0 to 4, so byte 5 is the euro sign. The byte is checked on its own because
  // a wrong code page used both ways could still give equal names.
  EXPECT_EQ(nombres[0].bytesCrudos()[5], '\x80');
  EXPECT_TRUE(igualEstricto(tesk::atributo(lista[0], "nombre"), tesk::atributo(host, "nombre")));
  // The written transmittance and weight come from the system's own U() and masaM2(). The host
  // value of 1.0 is the helper's default and is not carried over.
  EXPECT_DOUBLE_EQ(tesk::atributo(lista[0], "transmitancia").numero(), s->U());
  EXPECT_DOUBLE_EQ(tesk::atributo(lista[0], "peso").numero(), s->masaM2());
  const Valor capas = tesk::atributo(lista[0], "materiales");
  ASSERT_EQ(capas.tamano(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Valor& original = tesk::atributo(host, "materiales")[static_cast<long>(i)];
    // Position 3, the density, is left out because the air gap does not keep its 1.2; it is
    // checked on its own below. Positions 5 and 6 are constants of the record helper.
    for (long k : {0, 1, 2, 4, 7, 8}) EXPECT_TRUE(igualEstricto(capas[static_cast<long>(i)][k], original[k]));
  }
  // The air gap leaves with an integer 0, strictly distinct from the 0.0 held by the material.
  EXPECT_TRUE(igualEstricto(capas[1][3], Valor(0)));
}

TEST_F(IntercambioEnvolventeTesk, ComposicionCapasYReglasDeExportacion) {
  // Every layer gets its own thickness, from 0.01 to 0.16, so the last one kept can be recognised
  // by its value.
  Lista dieciseis;
  for (int i = 0; i < 16; ++i) dieciseis.push_back(registro("Capa", 0.01 * (i + 1), 0.5, 1000, 1000, "Grupo", 1));
  const auto s = SistemaConstructivo::importarComposicion(*proyecto, composicion("Dieciséis", dieciseis));
  // A system has fourteen layer slots; the fifteenth and sixteenth layers are dropped without an
  // error. Slot 14 holds 0.01 * 14 = 0.14, which shows that the first fourteen are the ones kept.
  EXPECT_EQ(s->materiales().size(), 14u);
  EXPECT_EQ(s->espesorMaterial14, Valor(0.14));
  // Item 1 of each written record is the slot's thickness, whatever the material's own.
  s->materiales()[0]->espesor = 9.0;
  // The material now says 9.0 and the record still says 0.01. Materials are shared between equal
  // layers, so the thickness that counts is the one stored in the system's slot.
  EXPECT_EQ(s->exportarAAplicacionTeskMateriales()[0][1], Valor(0.01));

  // A name already listed gets its composition; a composition already there is left alone.
  proyecto->tesk->listadoNombresSistemasConstrutivos = L({b("Dieciséis")});
  // The name is listed but its composition is not, so the two lists are out of step. The export
  // must look at each list separately: here it adds one composition and no second name.
  proyecto->tesk->listadoComposicionesCerramientos = Valor::lista();
  s->exportarAAplicacionTesk();
  EXPECT_EQ(proyecto->tesk->listadoNombresSistemasConstrutivos.tamano(), 1u);
  EXPECT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 1u);

  // A system without layers fails on its U and leaves both lists as they were.
  auto vacio = SistemaConstructivo::crear();
  // The export reaches the host's lists through the system's project, so it has to be set even for
  // a case that is expected to fail.
  vacio->proyecto = proyecto;
  vacio->nombre = "Sin capas";
  // The U has to be computed before either list is touched; appending the name first would leave a
  // name without a composition, and the size checks below would fail.
  EXPECT_THROW(vacio->exportarAAplicacionTesk(), comun::ErrorComplemento);
  EXPECT_EQ(proyecto->tesk->listadoNombresSistemasConstrutivos.tamano(), 1u);
  EXPECT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 1u);
  // A name cp1252 cannot hold is a clear error.
  vacio->nombre = "Muro ✓";
  // The system still has no layers, so it would also fail on its U. Getting the cp1252 message
  // shows that the name is converted before the U is asked for.
  try {
    vacio->exportarAAplicacionTesk();
    FAIL();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("cp1252"), std::string::npos) << e.what();
  }
}

// --- The arrays of every kind ------------------------------------------------------------------------

// A 15-item array; items 3 and 4 are placeholders that the export replaces by the computed values.
Valor a15(const char* nombre, const char* tipo, const char* superficie, Valor item5, Valor item6, const char* modo,
          Valor concretos, Valor longitud, Valor altura, Valor multiplicador, const char* contacto,
          const char* zona = "Planta baja", const char* patron = "Sin patrón") {
  // Layout of the 15 items: 0 name, 1 kind, 2 area, 3 U, 4 mass, 5 and 6 by kind, 7 pattern, 8
  // mode, 9 list of specific data, 10 length, 11 height, 12 multiplier, 13 zone, 14 contact. Kind
  // and contact are bytes and the other texts written here Unicode; strict comparison holds the
  // export to that mix.
  return L({Valor(nombre), b(tipo), Valor(superficie), 0.0, 0.0, std::move(item5), std::move(item6), Valor(patron),
            Valor(modo), std::move(concretos), std::move(longitud), std::move(altura), std::move(multiplicador),
            Valor(zona), b(contacto)});
}

// A horizontal partition's array: kind unconverted, area "%s", no dimensions.
Valor particionH(const char* nombre, const char* superficie, const char* espacio, const char* item6, const char* modo,
                 Valor concretos, const char* contacto) {
  // Same 15 positions as a15, but the kind is Unicode text while the contact remains bytes. The
  // area keeps the decimals it came with, "25.5" and not "25.50", and the export must give back
  // that same text.
  return L({Valor(nombre), Valor("Partición Interior"), Valor(superficie), 0.0, 0.0, Valor(espacio), Valor(item6),
            Valor("Sin patrón"), Valor(modo), std::move(concretos), Valor(""), Valor(""), Valor(""),
            Valor("Planta baja"), b(contacto)});
}

// A vertical partition's array: kind unconverted, items 5, 6 and 12 empty.
Valor particionV(const char* nombre, const char* modo, Valor concretos) {
  // As in the horizontal form, the kind is Unicode and the contact bytes. The contact "vertical"
  // is what separates it from the horizontal partitions, whose kind is the same text.
  return L({Valor(nombre), Valor("Partición Interior"), Valor("18.00"), 0.0, 0.0, Valor(""), Valor(""),
            Valor("Sin patrón"), Valor(modo), std::move(concretos), Valor(""), Valor(""), Valor(""),
            Valor("Planta baja"), b("vertical")});
}

// The ground-floor array of 17 items.
Valor solera(const char* nombre, const char* modo, bool aRasante, const char* profundidad, Valor concretos) {
  // Two extra items follow the mode, the ground-level flag at 9 and the depth at 10. The list of
  // specific data therefore moves to 11 and everything after it shifts by two: the zone is item 15
  // and the contact item 16.
  return L({Valor(nombre), b("Suelo"), Valor("60.00"), 0.0, 0.0, b("Suelo"), b(""), Valor("Sin patrón"), Valor(modo),
            Valor(aRasante), Valor(profundidad), std::move(concretos), Valor("8.0"), Valor("7.5"), Valor("1.0"),
            Valor("Planta baja"), b("terreno")});
}

// The roof against the ground, 16 items.
Valor cubiertaTerreno(const char* nombre, const char* modo, Valor concretos, const char* tierra) {
  // One extra item, the earth cover, comes after the list of specific data. That list stays at 9,
  // while the zone moves to 14 and the contact to 15.
  return L({Valor(nombre), b("Cubierta"), Valor("40.00"), 0.0, 0.0, Valor("Techo"), Valor(""), Valor("Sin patrón"),
            Valor(modo), std::move(concretos), Valor(tierra), Valor(""), Valor(""), Valor("1.0"), Valor("Planta baja"),
            b("terreno")});
}

// Used in two kinds: as bytes for the composition's name and as Unicode where an element names it.
// A match between them therefore needs the code page conversion to work, and the accents and the
// euro sign make sure it is exercised.
const char* const kCapas = "Muro de 1 pie, cámara y tabique: á ñ €";

// The transmittance is the inverse of the summed thickness / conductivity of the three layers:
// 0.3598 + 0.1799 + 0.1620 = 0.7017, which gives about 1.425. The lookup test starts from this
// value, so changing a layer changes its expected matches too.
Valor composicionFixture() {
  return composicion(kCapas, {registro("Ladrillo perforado", 0.24, 0.667, 1140, 1000, "Fábricas de ladrillo", 10),
                              registro("Cámara de aire sin ventilar", 0.05, 0.278, 1.2, 1000, "Cámaras de aire", 1),
                              registro("Tabique de ladrillo hueco", 0.07, 0.432, 930, 1000, "Fábricas de ladrillo", 10)},
                     1.0 / (0.24 / 0.667 + 0.05 / 0.278 + 0.07 / 0.432));
}

// An array together with the name of the class that the import must choose for it.
struct CasoArray {
  const char* clase;
  Valor array;
  // Positions of item 9 that the element computes (U and mass of a known element by layers).
  std::vector<long> calculadosEn9{};
};

// One array per kind and list variant, in the forms the host holds them.
std::vector<CasoArray> arraysFixture() {
  // The order of the rows is part of the test, since element i is checked against row i. A class
  // appears more than once where its item 9 changes shape: a partition list has five items when
  // its U is by default and eight when it is known, and a buried slab has a ninth item that
  // repeats the depth. "FEC capas" is the one row that arrives with U and mass blank in item 9 and
  // leaves with them computed, so it lists positions 1 and 2 as not comparable.
  const Valor no = Valor(false), si = Valor(true), v = Valor("");
  return {
      {"FachadaExteriorDefecto", a15("FED", "Fachada", "20.00", Valor("Norte"), v, "Por defecto", L({}), v, v,
                                     Valor("1.0"), "aire", "Edificio Objeto", "Patrón 1")},
      {"FachadaExteriorEstimada",
       a15("FEE tipo Otro", "Fachada", "20.25", Valor("Sur"), v, "Estimadas",
           L({Valor("Doble hoja con cámara"), Valor("No ventilada"), si, si, Valor("Otro"), Valor("0.05"), v,
              Valor("0.035"), Valor("1 pie de fábrica de ladrillo"), Valor("Por el exterior")}),
           Valor("4.5"), Valor("4.5"), Valor("1.0"), "aire")},
      {"FachadaExteriorEstimada",
       a15("FEE resistencia", "Fachada", "12.00", Valor("SE"), v, "Estimadas",
           L({Valor("Una hoja"), Valor("Ligeramente ventilada"), si, no, v, v, Valor("1.5"), v, Valor("Muro de piedra"), Valor("Por el interior")}), v,
           v, Valor("1.0"), "aire")},
      {"FachadaExteriorConocida",
       a15("FEC valores", "Fachada", "10.00", Valor("Este"), v, "Conocidas", L({si, Valor("0.4567"), Valor("210.0")}),
           v, v, Valor("1.0"), "aire")},
      {"FachadaExteriorConocida", a15("FEC capas", "Fachada", "21.60", Valor("Norte"), Valor(kCapas), "Conocidas",
                                      L({no, v, v}), Valor("8.0"), Valor("2.7"), Valor("1.0"), "aire"),
       {1, 2}},
      {"FachadaTerrenoDefecto", a15("FTD", "Fachada", "16.00", b(""), b(""), "Por defecto", L({}), v, v, Valor("1.0"),
                                    "terreno")},
      {"FachadaTerrenoEstimada",
       a15("FTE", "Fachada", "16.00", b(""), b(""), "Estimadas", L({si, Valor("1.50"), si, Valor("XPS"), Valor("0.04"), v, v}),
           v, v, Valor("1.0"), "terreno")},
      {"FachadaTerrenoConocida", a15("FTC", "Fachada", "16.00", v, v, "Conocidas", L({si, Valor("0.6"), Valor("200.0")}),
                                     v, v, Valor("1.0"), "terreno")},
      {"Medianera", L({Valor("Medianería"), b("Fachada"), Valor("60.00"), 0, Valor("200"), v, v, Valor("Sin patrón"),
                       Valor("10.0"), Valor("3.0"), Valor("2.0"), Valor("Edificio Objeto"), b("edificio")})},
      {"CubiertaExteriorDefecto", a15("CED", "Cubierta", "60.00", Valor("Techo"), v, "Por defecto",
                                      L({Valor("Cubierta inclinada")}), v, v, Valor("1.0"), "aire")},
      {"CubiertaExteriorEstimada",
       a15("CEE", "Cubierta", "60.00", Valor("Techo"), v, "Estimadas",
           L({Valor("Cubierta plana"), Valor("Unidireccional"), Valor("Ventilada"), si, no, Valor("MW"), v, Valor("2.0"), v}),
           v, v, Valor("1.0"), "aire")},
      {"CubiertaExteriorConocida", a15("CEC", "Cubierta", "60.00", Valor("Techo"), v, "Conocidas",
                                       L({Valor("Cubierta plana"), si, Valor("0.5"), Valor("344.0")}), v, v,
                                       Valor("1.0"), "aire")},
      {"CubiertaTerrenoDefecto", cubiertaTerreno("CTD", "Por defecto", L({}), "")},
      {"CubiertaTerrenoEstimada",
       cubiertaTerreno("CTE", "Estimadas", L({si, Valor("XPS"), Valor("0.06"), v, v, si}), "0.3")},
      {"CubiertaTerrenoConocida", cubiertaTerreno("CTC", "Conocidas", L({si, Valor("0.46"), Valor("400.0")}), "")},
      {"SueloExteriorDefecto",
       a15("SED", "Suelo", "30.00", Valor("Suelo"), v, "Por defecto", L({}), v, v, Valor("1.0"), "aire")},
      {"SueloExteriorEstimada",
       a15("SEE", "Suelo", "30.00", Valor("Suelo"), v, "Estimadas",
           L({Valor("Unidireccional"), Valor("De Hormigón"), si, si, no, Valor("Otro"), Valor("0.05"), Valor("0.04"), v}),
           v, v, Valor("1.0"), "aire")},
      {"SueloExteriorConocida", a15("SEC", "Suelo", "30.00", Valor("Suelo"), v, "Conocidas",
                                    L({si, no, Valor("0.38"), Valor("250.00")}), v, v, Valor("1.0"), "aire")},
      {"SueloTerrenoDefecto", solera("STD", "Por defecto", true, "", L({}))},
      {"SueloTerrenoEstimado",
       solera("STE a ras", "Estimadas", true, "",
              L({Valor("30.0"), si, Valor("Perimetral"), Valor("Conocida"), no, v, si, Valor("0.04")}))},
      {"SueloTerrenoEstimado",
       solera("STE enterrada", "Estimadas", false, "2.0",
              L({Valor("30.0"), si, Valor("Continuo"), Valor("Conocida"), si, Valor("0.5"), no, v, Valor("2.0")}))},
      {"ParticionInteriorVerticalDefecto", particionV("PVD", "Por defecto", L({}))},
      {"ParticionInteriorVerticalEstimada",
       particionV("PVE cinco", "Estimadas",
                  L({Valor("Ventilado"), Valor("30.0"), no, Valor("El cerramiento"), Valor("Por defecto")}))},
      {"ParticionInteriorVerticalEstimada",
       particionV("PVE ocho", "Estimadas",
                  L({Valor("Ligeramente Ventilado"), Valor("30.0"), si, Valor("La partición"), Valor("Conocida"), si,
                     Valor("0.45"), v}))},
      {"ParticionInteriorVerticalEstimada",
       particionV("PVE composición", "Estimadas",
                  L({Valor("Ligeramente Ventilado"), Valor("30.0"), si, Valor("Ambos"), Valor("Conocida"), no, v,
                     Valor(kCapas)}))},
      {"ParticionInteriorVerticalConocida", particionV("PVC", "Conocidas", L({Valor("1.23")}))},
      {"ParticionHorizontalSuperiorDefecto",
       particionH("PHSD", "25.5", "Otro", "", "Por defecto", L({}), "horizontal superior")},
      {"ParticionHorizontalSuperiorEstimada",
       particionH("PHSE", "25.5", "Espacio bajo cubierta inclinada", "", "Estimadas",
                  L({Valor("Ventilado"), Valor("40.0"), no, Valor("El cerramiento"), Valor("Por defecto")}),
                  "horizontal superior")},
      {"ParticionHorizontalSuperiorConocida",
       particionH("PHSC", "25.5", "Otro", "", "Conocidas", L({Valor("0.85")}), "horizontal superior")},
      {"ParticionHorizontalInferiorDefecto",
       particionH("PHID", "25.5", "Cámara Sanitaria", "Por defecto", "Por defecto", L({}), "horizontal inferior")},
      {"ParticionHorizontalInferiorEstimada",
       particionH("PHIE cámara", "25.5", "Cámara Sanitaria", "Estimadas", "Estimadas",
                  L({Valor("40.0"), Valor("Ventilado"), v, v, Valor("Por defecto")}), "horizontal inferior")},
      {"ParticionHorizontalInferiorEstimada",
       particionH("PHIE garaje", "25.5", "Garaje/espacio enterrado", "Estimadas", "Estimadas",
                  L({v, Valor("Ligeramente Ventilado"), Valor("40.0"), Valor("100.0"), Valor("Conocida"), si,
                     Valor("0.45"), v}),
                  "horizontal inferior")},
      {"ParticionHorizontalInferiorConocida",
       particionH("PHIC", "25.5", "Local en superficie", "Conocidas", "Conocidas", L({Valor("1.10")}),
                  "horizontal inferior")},
  };
}

// Keeps the order of the cases. enHost deep-copies the result, so the cases remain untouched as
// the reference.
Valor arraysDe(const std::vector<CasoArray>& casos) {
  Lista l;
  for (const auto& c : casos) l.push_back(c.array);
  return L(std::move(l));
}

// Two passes. The first compares each exported item with the array it came from, leaving out the
// computed ones; the second feeds the exported arrays to a new project and demands full equality,
// computed items included.
TEST_F(IntercambioEnvolventeTesk, CadaTipoIdaYVueltaPosicionAPosicion) {
  const auto casos = arraysFixture();
  const Valor composiciones = L({composicionFixture()});
  enHost(proyecto, composiciones, arraysDe(casos));
  proyecto->importarDeTeskCerramientos();
  // The elements come in the order of the host's arrays, which the index-by-index comparison below
  // needs.
  const auto elementos = proyecto->inversos<Cerramiento>("cerramientos");
  ASSERT_EQ(elementos.size(), casos.size());
  // Several rows name the composition, yet the project ends up with a single system for it.
  EXPECT_EQ(proyecto->inversos<SistemaConstructivo>("sistemasConstructivos").size(), 1u);
  Lista primeros;
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const auto& e = elementos[i];
    SCOPED_TRACE(casos[i].array[0].str());
    EXPECT_EQ(e->nombreClase(), casos[i].clase);
    // The streamed text is evaluated when the assertion fails, that is, when the element is not
    // correct, so front() is not called on the error list of a correct element.
    ASSERT_TRUE(e->esCorrecto()) << e->getListaErrores().front();
    const Valor exportado = e->exportarAAplicacionTesk();
    // Every item as it came but the computed U and mass, which follow the element.
    const Valor& original = casos[i].array;
    ASSERT_EQ(exportado.tamano(), original.tamano());
    // A party wall has its own 13-item layout. Its items 3 and 4 are the fixed 0 and the mass as
    // text, which must come back as they were, so they are not skipped as in the other kinds.
    const bool medianera = e->nombreClase() == "Medianera";
    for (long k = 0; k < static_cast<long>(original.tamano()); ++k) {
      if (!medianera && (k == 3 || k == 4)) continue;
      // Item 9 is compared whole, length included, unless the case declares computed positions;
      // then it is compared position by position without them.
      if (k != 9 || casos[i].calculadosEn9.empty()) {
        EXPECT_TRUE(igualEstricto(exportado[k], original[k], "item " + std::to_string(k)));
        continue;
      }
      for (long j = 0; j < static_cast<long>(original[9].tamano()); ++j) {
        const auto& calculados = casos[i].calculadosEn9;
        if (std::find(calculados.begin(), calculados.end(), j) == calculados.end()) {
          EXPECT_TRUE(igualEstricto(exportado[9][j], original[9][j], "item 9[" + std::to_string(j) + "]"));
        }
      }
    }
    if (!medianera) {
      // The two items skipped above are tied to the element here: U rounded to two decimals and
      // the mass unrounded, both as numbers and not as text.
      EXPECT_TRUE(igualEstricto(exportado[3], comun::formato::redondear(e->U().numero(), 2), "item 3"));
      EXPECT_TRUE(igualEstricto(exportado[4], e->masaM2(), "item 4"));
    }
    primeros.push_back(exportado);
  }
  // The exported arrays read into a fresh project write back unchanged.
  const Valor segunda = idaYVuelta(composiciones, L(primeros));
  EXPECT_TRUE(igualEstricto(segunda, L(primeros)));
}

// --- Edge cases ------------------------------------------------------------------------------------

// Imports one array into the fixture project (with the fixture's composition in the host list) and
// gives the element.
std::shared_ptr<Cerramiento> importarUno(const std::shared_ptr<Proyecto>& p, const Valor& array,
                                         const Valor& composiciones = L({})) {
  // The default for the compositions builds a new empty list at each call, so one call cannot
  // leave compositions behind for the next.
  p->tesk->listadoComposicionesCerramientos = composiciones;
  p->tesk->datosEnvolvente.elementosLista().at(0) = L({array});
  p->importarDeTeskCerramientos();
  // A run replaces what the previous one read, so the function can be called repeatedly on one
  // project and back() is the element just imported. If the import throws, this line is not
  // reached.
  return p->inversos<Cerramiento>("cerramientos").back();
}

TEST_F(IntercambioEnvolventeTesk, ElTipoElContactoYElModoEligenLaClase) {
  const Valor v = Valor("");
  // Carries known values in item 9 and leaves kind, mode and contact open, so that the class
  // chosen depends on those three alone.
  const auto conocido = [&](Valor tipo, const char* modo, const char* contacto) {
    return L({Valor("X"), std::move(tipo), Valor("10.00"), 0.5, 200.0, v, v, Valor("Sin patrón"), Valor(modo),
              L({Valor(true), Valor("0.5"), Valor("200.0")}), v, v, Valor("1.0"), Valor("Planta baja"), b(contacto)});
  };
  struct Caso {
    const char* clase;
    Valor array;
  };
  // A ground floor with the unknown mode "Otra cosa" falls to the known-values class and raises no
  // error. The partition is recognised whether its kind arrives as bytes or as Unicode.
  const std::vector<Caso> casos{
      {"SueloTerrenoConocido", conocido(b("Suelo"), "Conocidas", "terreno")},
      {"SueloTerrenoConocido", conocido(b("Suelo"), "Otra cosa", "terreno")},
      {"ParticionInteriorVerticalConocida", conocido(b("Partición Interior"), "Conocidas", "vertical")},
      {"ParticionInteriorVerticalConocida", conocido(Valor("Partición Interior"), "Conocidas", "vertical")},
      // A party wall's item 8 is its length, whatever the dispatch makes of it.
      {"Medianera", L({Valor("M"), b("Fachada"), Valor("30.00"), 0, Valor("200"), v, v, Valor("Sin patrón"),
                       Valor("Estimadas"), v, Valor("1.0"), Valor("Planta baja"), b("edificio")})},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    EXPECT_EQ(importarUno(proyecto, c.array)->nombreClase(), c.clase);
  }
  // A 15-item floor on the ground in "Conocidas" mode reads its known values.
  const auto suelo = std::static_pointer_cast<SueloTerrenoConocido>(importarUno(proyecto, casos[0].array));
  // The cast is unchecked; it relies on the loop having found this same array to be a
  // SueloTerrenoConocido. The 0.5 is item 1 of the list of specific data, converted from text.
  EXPECT_EQ(suelo->uConocida, Valor(0.5));
}

// An element defined by layers names its composition and carries its own U in item 3. The name is
// looked up in the project first and then in the host's list, each with its own tolerance for the
// U; when neither matches, the element falls back to known values.
TEST_F(IntercambioEnvolventeTesk, LaComposicionSeBuscaPorNombreYU) {
  const double uc = tesk::atributo(composicionFixture(), "transmitancia").numero();
  // The element's U adds 0.17 to the composition's resistance: 0.7017 + 0.17 = 0.8717, so about
  // 1.147. That is 1.15 to two decimals and 1.1 to one. The next composition is built backwards by
  // the same formula so that its element U comes out as 0.30.
  const double uElemento = 1.0 / (1.0 / uc + 0.17);
  // A host composition of the fixture's name whose element U is 0.30.
  const Valor de030 = composicion(kCapas, {registro("Otro", 0.1, 0.1, 100, 1000, "G", 1)}, 1.0 / (1.0 / 0.3 - 0.17));
  struct Caso {
    const char* que;
    bool enProyecto;
    Valor u3;
    Valor composiciones;
    std::size_t capas;  // of the composition taken; 0: by known values
  };
  // In the project the U must agree to two decimals: 1.15 matches and 1.16 does not, while an
  // empty or zero U accepts the name alone. In the host one decimal is enough. With 0.25 the half
  // goes up to 0.3, so the one-layer composition is taken over the fixture's, whose U is 1.1;
  // rounding half to even would give 0.2 and match neither.
  const std::vector<Caso> casos{
      {"proyecto, misma U a 2 decimales", true, comun::formato::redondear(uElemento, 2), L({}), 3},
      {"proyecto, U vacía", true, Valor(""), L({}), 3},
      {"proyecto, U 0", true, Valor(0), L({}), 3},
      {"proyecto, U distinta a 2 decimales", true, comun::formato::redondear(uElemento, 2) + 0.01, L({}), 0},
      {"host, U a 1 decimal", false, Valor(comun::formato::conDecimales(uElemento, 1)), L({composicionFixture()}), 3},
      {"host, 0.25 redondea a 0.3", false, Valor(0.25), L({composicionFixture(), de030}), 1},
      {"host, otra U", false, Valor(0.7), L({composicionFixture()}), 0},
      {"en ninguna parte", false, Valor(0.7), L({}), 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto p = nuevoProyecto();
    // Puts the system in the project and not in the host's list, so each case controls where the
    // name can be found.
    if (c.enProyecto) SistemaConstructivo::importarComposicion(*p, composicionFixture());
    p->tesk->listadoComposicionesCerramientos = c.composiciones;
    // The name is given as bytes, so the lookup also has to decode it. The leading false in item 9
    // says that the element is not defined by known values.
    Valor array = a15("FTC", "Fachada", "16.00", Valor(""), b(kCapas), "Conocidas",
                      L({Valor(false), Valor(""), Valor("")}), Valor(""), Valor(""), Valor("1.0"), "terreno");
    array.elementosLista()[3] = c.u3;
    array.elementosLista()[4] = Valor("210");
    // The element is read directly and not through the driver, which reads the host's compositions
    // into the project first and would leave the host's list with nothing to add to the lookup.
    const auto e = FachadaTerrenoConocida::crear({.proyecto = p});
    e->importarDeTesk(array);
    if (c.capas == 0) {
      EXPECT_FALSE(e->definidoPorCapas.verdad());
      EXPECT_FALSE(e->sistemaConstructivo);
      // With no composition to take the mass from, the "210" of item 4 becomes the known mass.
      EXPECT_EQ(e->masaM2Conocida, Valor(210.0));
      continue;
    }
    EXPECT_TRUE(e->definidoPorCapas.verdad());
    ASSERT_TRUE(e->sistemaConstructivo);
    EXPECT_EQ(e->sistemaConstructivo->nombre, Valor(kCapas));
    EXPECT_EQ(e->sistemaConstructivo->materiales().size(), c.capas);
    // A system found in the project is reused and one found in the host is brought in; in both
    // cases the project ends with exactly one.
    EXPECT_EQ(p->inversos<SistemaConstructivo>("sistemasConstructivos").size(), 1u);
  }
}

TEST_F(IntercambioEnvolventeTesk, UnaComposicionCompartidaSeExportaUnaVez) {
  const auto s = SistemaConstructivo::importarComposicion(*proyecto, composicionFixture());
  // The host's list is emptied after the import so that the composition has to be written by the
  // export.
  proyecto->tesk->listadoComposicionesCerramientos = L({});
  for (const char* n : {"A", "B"}) {
    const auto e = FachadaExteriorConocida::crear({.proyecto = proyecto, .superficie = Valor(10.0), .nombre = Valor(n)});
    e->orientacion = "Norte";
    e->definidoPorCapas = true;
    e->sistemaConstructivo = s;
  }
  // A third façade by known values, to check that it adds no composition and leaves item 6 blank.
  const auto v = FachadaExteriorConocida::crear({.proyecto = proyecto, .superficie = Valor(10.0), .nombre = Valor("C")});
  v->orientacion = "Sur";
  v->uConocida = 0.5;
  v->masaM2Conocida = 200.0;
  proyecto->exportarAAplicacionTeskCerramientos();
  const Valor arrays = proyecto->tesk->datosEnvolvente[0];
  ASSERT_EQ(arrays.tamano(), 3u);
  EXPECT_TRUE(igualEstricto(arrays[0][6], Valor(kCapas)));
  EXPECT_TRUE(igualEstricto(arrays[1][6], Valor(kCapas)));
  EXPECT_TRUE(igualEstricto(arrays[2][6], Valor("")));
  // Two elements share the system, yet the second finds the composition already written and adds
  // neither a composition nor a name.
  EXPECT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 1u);
  EXPECT_EQ(proyecto->tesk->listadoNombresSistemasConstrutivos.tamano(), 1u);
}

TEST_F(IntercambioEnvolventeTesk, MedianeraDimensionesMasaYU) {
  const Valor v = Valor("");
  // The area "333" contradicts the dimensions on purpose: 10 * 3 * 2 = 60 is what must be held and
  // exported. Item 7 names a pattern that exists in the project, so a null pattern afterwards
  // means it was ignored and not that it was missing.
  const auto array = [&](const char* masa) {
    return L({Valor("Medianería"), b("Fachada"), Valor("333"), 0, Valor(masa), v, v, Valor("Patrón 1"), Valor("10"),
              Valor("3"), Valor("2"), Valor("Edificio Objeto"), b("edificio")});
  };
  struct Caso {
    const char* masa;
    double masaDelMuro;
    const char* exportada;
  };
  // The mass is held as read but leaves as one of two texts: 200 gives "200" and 150 gives "50".
  for (const Caso& c : {Caso{"200", 200.0, "200"}, Caso{"150", 150.0, "50"}}) {
    SCOPED_TRACE(c.masa);
    const auto m = std::static_pointer_cast<Medianera>(importarUno(proyecto, array(c.masa)));
    EXPECT_EQ(m->masaDelMuro, Valor(c.masaDelMuro));
    EXPECT_EQ(m->superficie, Valor(60.0));
    EXPECT_FALSE(m->patronSombra);  // the pattern item is not read
    const Valor r = m->exportarAAplicacionTesk();
    // Item 3 leaves as an integer 0, whatever the element's own U; strict comparison would reject
    // 0.0.
    EXPECT_TRUE(igualEstricto(r[3], Valor(0)));
    EXPECT_TRUE(igualEstricto(r[4], Valor(c.exportada)));
    EXPECT_TRUE(igualEstricto(r[7], Valor("Sin patrón")));
    EXPECT_TRUE(igualEstricto(r[2], Valor("60.00")));
  }
}

// The 17-item form has no place for a known U, so a known slab is sent as an estimated one with a
// resistance of 1/U. Ground level or depth is picked from the band the U falls in.
TEST_F(IntercambioEnvolventeTesk, SoleraConocidaSeEnviaComoEstimadaPorBandasDeU) {
  struct Caso {
    double U;
    bool aRasante;
    const char* profundidad;
    const char* resistencia;
  };
  // A U of 0.40 goes at ground level, 0.37 and 0.35 at a depth of 1.0, and 0.33 and 0.32 at 10.0.
  // The limits between bands are not pinned beyond these points. The resistance is written with
  // twelve significant digits and no trailing zeros: 1 / 0.35 gives "2.85714285714" and 1 / 0.32
  // gives "3.125".
  const std::vector<Caso> casos{{0.40, true, "", "2.5"},
                                {0.37, false, "1.0", "2.7027027027"},
                                {0.35, false, "1.0", "2.85714285714"},
                                {0.33, false, "10.0", "3.0303030303"},
                                {0.32, false, "10.0", "3.125"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.U);
    const auto s = SueloTerrenoConocido::crear({.proyecto = proyecto, .superficie = Valor(60.0), .nombre = Valor("S")});
    s->uConocida = c.U;
    // The perimeter is left unset, so the export has to take the length in its place.
    s->longitud = 12.5;
    const Valor r = s->exportarAAplicacionTesk();
    ASSERT_EQ(r.tamano(), 17u);
    EXPECT_TRUE(igualEstricto(r[8], Valor("Estimadas")));
    EXPECT_TRUE(igualEstricto(r[9], Valor(c.aRasante)));
    EXPECT_TRUE(igualEstricto(r[10], Valor(c.profundidad)));
    const Valor& lista = r[11];
    // A buried slab carries one more item than one at ground level: the depth again, at position
    // 8.
    ASSERT_EQ(lista.tamano(), c.aRasante ? 8u : 9u);
    EXPECT_TRUE(igualEstricto(lista[0], Valor("12.5")));  // a zero perimeter takes the length
    // The export changes the element: the substituted perimeter stays in it after the call.
    EXPECT_EQ(s->perimetro, Valor(12.5));
    EXPECT_TRUE(igualEstricto(lista[5], Valor(c.resistencia)));
    if (!c.aRasante) {
      EXPECT_TRUE(igualEstricto(lista[8], Valor(c.profundidad)));
    }
    // Read back, it is an estimated slab whose resistance is 1/U.
    const auto e = importarUno(nuevoProyecto(), r);
    ASSERT_EQ(e->nombreClase(), "SueloTerrenoEstimado");
    const auto estimado = std::static_pointer_cast<SueloTerrenoEstimado>(e);
    // The same list position feeds a different field in each case, the insulation's resistance at
    // ground level and the slab's when buried. The tolerance allows for the twelve digits of the
    // text.
    EXPECT_NEAR((c.aRasante ? estimado->resistenciaAislamiento : estimado->resistenciaForjado).numero(), 1.0 / c.U,
                1e-9);
  }
  // A U of zero has no inverse, so the export must throw and not write an infinite resistance.
  const auto cero = SueloTerrenoConocido::crear({.proyecto = proyecto, .superficie = Valor(60.0), .nombre = Valor("0")});
  cero->uConocida = 0.0;
  EXPECT_THROW(cero->exportarAAplicacionTesk(), comun::ErrorComplemento);
}

TEST_F(IntercambioEnvolventeTesk, ParticionesPosicionTresYCinco) {
  const Valor v = Valor(""), si = Valor(true), no = Valor(false);
  struct Caso {
    const char* que;
    Valor concretos;
    bool cerramiento, particion;
    bool porTransmitancia;
    bool conComposicion;
  };
  // Positions of the list: 0 ventilation, 1 area, 2 whether there is insulation, 3 which element
  // has it, 4 the mode, 5 whether the U is given, 6 the U, 7 the composition's name.
  const auto lista = [&](Valor tiene, const char* aislado, Valor bandera, Valor u, Valor nombre) {
    return L({Valor("Ventilado"), Valor("30.0"), std::move(tiene), Valor(aislado), Valor("Conocida"), std::move(bandera),
              std::move(u), std::move(nombre)});
  };
  // Position 3 counts only when position 2 is true: "Ambos" without insulation sets neither flag.
  // Position 5 has to be the boolean, so the text "True" sends the element to its composition in
  // spite of the U beside it. A composition found nowhere falls back to the U when there is one;
  // without one the import fails, as the malformed input test checks.
  const std::vector<Caso> casos{
      {"la partición", lista(si, "La partición", si, Valor("0.45"), v), false, true, true, false},
      {"ambos", lista(si, "Ambos", si, Valor("0.45"), v), true, true, true, false},
      {"sin aislamiento", lista(no, "Ambos", si, Valor("0.45"), v), false, false, true, false},
      {"posición 5 como texto", lista(no, "El cerramiento", Valor("True"), Valor("0.45"), b(kCapas)), false, false,
       false, true},
      {"composición en ninguna parte con U", lista(no, "El cerramiento", no, Valor("0.45"), Valor("Ninguna")), false,
       false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto p = nuevoProyecto();
    // The fixture's composition is put in the host for every case, so the two that leave the name
    // blank show that it is not picked up by itself.
    const auto e = std::static_pointer_cast<ParticionInteriorVerticalEstimada>(
        importarUno(p, particionV("P", "Estimadas", c.concretos), L({composicionFixture()})));
    EXPECT_EQ(e->tieneAislamientoElCerramiento, Valor(c.cerramiento));
    EXPECT_EQ(e->tieneAislamientoLaParticion, Valor(c.particion));
    EXPECT_EQ(e->UparticionConocidaDefinidaPorTransmitanciaTermica, Valor(c.porTransmitancia));
    EXPECT_EQ(bool(e->sistemaConstructivoParticion), c.conComposicion);
    if (c.porTransmitancia) {
      EXPECT_EQ(e->UParticionConocida, Valor(0.45));
    }
  }
  // An insulated partition that names no insulated element fails its check and has no list.
  const auto e = ParticionInteriorVerticalEstimada::crear({.proyecto = proyecto, .superficie = Valor(10.0), .nombre = Valor("P")});
  // Insulation is declared but neither the enclosure nor the partition is marked, so there is no
  // text to put in position 3. The check reports it, and the list builder throws even when called
  // without the check.
  e->tieneAislamiento = true;
  EXPECT_FALSE(e->esCorrecto());
  EXPECT_THROW(e->getDatosConcretosParaExportarAAplicacionTesk(), comun::ErrorComplemento);
}

// A surface-level room uses the list layout of the garage, with a blank first item followed by
// ventilation, area and volume. The sanitary chamber instead starts with the area and has two
// blanks in the middle.
TEST_F(IntercambioEnvolventeTesk, ParticionInferiorLocalEnSuperficieComoGaraje) {
  const auto e =
      ParticionHorizontalInferiorEstimada::crear({.proyecto = proyecto, .superficie = Valor(25.0), .nombre = Valor("L")});
  e->tipoEspacioNoHabitable = "Local en superficie";
  e->gradoVentilacion = "Ventilado";
  e->superficieCerramiento = 40.0;
  e->volumenEspacioNoHabitable = 100.0;
  e->modoDefinicionUparticion = "Por defecto";
  // Asks for the list of specific data alone, which needs neither a zone nor the rest of the
  // array.
  const Valor lista = e->getDatosConcretosParaExportarAAplicacionTesk();
  EXPECT_TRUE(igualEstricto(lista, L({Valor(""), Valor("Ventilado"), Valor("40.0"), Valor("100.0"), Valor("Por defecto")})));
}

TEST_F(IntercambioEnvolventeTesk, CubiertaEstimadaConEspesorVacioTomaUnCentimetro) {
  // Position 4 of the list is true, so thickness and conductivity are read from positions 6 and 8.
  // Position 7, used when position 4 is false, holds "9.9" as a decoy that must reach neither the
  // conductivity nor the resistance.
  const auto e = importarUno(
      proyecto, a15("C", "Cubierta", "60.00", Valor("Techo"), Valor(""), "Estimadas",
                    L({Valor("Cubierta plana"), Valor("Unidireccional"), Valor("Ventilada"), Valor(true), Valor(true),
                       Valor("Otro"), Valor(""), Valor("9.9"), Valor("0.04")}),
                    Valor(""), Valor(""), Valor("1.0"), "aire"));
  const auto c = std::static_pointer_cast<CubiertaExteriorEstimada>(e);
  // A blank thickness becomes 0.01 and is not treated as zero or as an error.
  EXPECT_EQ(c->espesorAislamiento, Valor(0.01));
  EXPECT_EQ(c->conductividadAislamiento, Valor(0.04));  // position 8, never 7
  EXPECT_TRUE(c->resistenciaAislamiento.esNada());
}

// --- Bad input and failed exports -------------------------------------------------------------------

TEST_F(IntercambioEnvolventeTesk, UnaEntradaMalFormadaNoDejaNada) {
  const Valor v = Valor("");
  // Every façade built here is called "Mala", because the error message has to name the element
  // that failed.
  const auto fachada = [&](Valor concretos, Valor longitud = Valor("")) {
    return a15("Mala", "Fachada", "10.00", Valor("Norte"), v, "Estimadas", std::move(concretos), std::move(longitud), v,
               Valor("1.0"), "aire");
  };
  const Valor buenos = L({Valor("Doble hoja con cámara"), Valor("No ventilada"), Valor(true), Valor(true),
                          Valor("XPS"), Valor("0.05"), v, v, Valor("1 pie de fábrica de ladrillo"),
                          Valor("Por el exterior")});
  // Deep copies before each change, because buenos itself must stay valid for the good element
  // that precedes every bad one.
  Valor sinNumero = buenos.copiaProfunda();
  sinNumero.elementosLista()[5] = Valor("cinco");
  Valor corto = buenos.copiaProfunda();
  // Keeps positions 0 to 3, so the first one missing when the list is read is 4, the number the
  // message must give.
  corto.elementosLista().resize(4);
  struct Caso {
    const char* que;
    Valor array;
    Valor composiciones;
    const char* enElMensaje;
  };
  // The short material record belongs to a composition that no element names, and it still fails
  // the run, so every composition of the host is read. The 17-item floor in "Conocidas" is refused
  // because that form carries the data of an estimated slab; the 15-item form in the same mode is
  // accepted.
  const std::vector<Caso> casos{
      {"array corto", L({Valor("Mala"), b("Fachada"), v}), L({}), "elemento"},
      {"elemento 9 no es una lista", fachada(Valor("x")), L({}), "no es una lista"},
      {"lista de datos corta", fachada(corto), L({}), "no tiene el elemento 4"},
      {"número que no lo es", fachada(sinNumero), L({}), "no es un número"},
      {"bytes que no se decodifican",
       a15("Mala", "Fachada", "10.00", Valor::bytes("N\x81rte"), v, "Por defecto", L({}), v, v, Valor("1.0"), "aire"),
       L({}), "cp1252"},
      {"tipo desconocido", a15("Mala", "Ventana", "10.00", v, v, "Por defecto", L({}), v, v, Valor("1.0"), "aire"),
       L({}), "No hay clase"},
      {"registro de material corto", fachada(buenos), L({composicion("Corta", {L({b("Capa"), 0.1, 0.5, 1000, 1000})})}),
       "menos de ocho"},
      {"suelo de 17 elementos en modo Conocidas", solera("Mala", "Conocidas", true, "", L({})), L({}),
       "llega con los datos de un suelo estimado"},
      {"composición de partición en ninguna parte",
       particionV("Mala", "Estimadas",
                  L({Valor("Ventilado"), Valor("30.0"), Valor(false), Valor("El cerramiento"), Valor("Conocida"),
                     Valor(false), v, Valor("Ninguna")})),
       L({}), "Ninguna"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto p = nuevoProyecto();
    // A good composition and a good element come first: the run takes them away with the bad one.
    const Valor composiciones = L({composicionFixture()});
    // The bad composition goes after the good one, at index 1 counting from zero, hence the
    // "Composición 1" looked for in the message.
    for (const Valor& x : c.composiciones.elementos()) composiciones.elementosLista().push_back(x);
    enHost(p, composiciones, L({fachada(buenos), c.array}));
    const Valor copiaHost = p->tesk->datosEnvolvente.copiaProfunda();
    // Counts all four registries, because reading an element can also create its composition,
    // materials and groups, and a failed run must remove those too.
    const auto registros = [] {
      return std::vector<std::size_t>{Cerramiento::objects().count(), SistemaConstructivo::objects().count(),
                                      Material::objects().count(), GrupoMaterial::objects().count()};
    };
    // The counts are compared with the state just before the run and not with zero, so the check
    // does not depend on what earlier cases left registered.
    const auto antes = registros();
    try {
      p->importarDeTeskCerramientos();
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(c.enElMensaje), std::string::npos) << m;
      // The message must say where the failure was as well as why: the element by its name or the
      // composition by its position.
      EXPECT_TRUE(m.find("\"Mala\"") != std::string::npos || m.find("Composición 1") != std::string::npos) << m;
    }
    EXPECT_EQ(registros(), antes);
    EXPECT_TRUE(p->inversos<Cerramiento>("cerramientos").empty());
    EXPECT_TRUE(p->inversos<SistemaConstructivo>("sistemasConstructivos").empty());
    EXPECT_TRUE(igualEstricto(p->tesk->datosEnvolvente, copiaHost));
  }
}

TEST_F(IntercambioEnvolventeTesk, LaExportacionApartaLosIncorrectosYFallaSinTocarElHost) {
  const auto s = SistemaConstructivo::importarComposicion(*proyecto, composicionFixture());
  // Builds a correct façade with known values; the test then spoils just the one it wants to fail.
  const auto nueva = [&](const char* nombre) {
    auto e = FachadaExteriorConocida::crear({.proyecto = proyecto, .superficie = Valor(10.0), .nombre = Valor(nombre)});
    e->orientacion = "Norte";
    e->uConocida = 0.5;
    e->masaM2Conocida = 200.0;
    return e;
  };
  nueva("Primera");
  auto incorrecta = nueva("Segunda");
  // Without an orientation the element fails its check. That sets it aside in erroresExportacion
  // and does not stop the others from being exported.
  incorrecta->orientacion = Valor();
  nueva("Tercera");
  // A recognisable earlier content: the first run must replace it and the failed run must leave it
  // in place.
  const Valor anterior = L({Valor("lo que había")});
  proyecto->tesk->datosEnvolvente.elementosLista().at(0) = anterior;
  proyecto->exportarAAplicacionTeskCerramientos();
  const Valor arrays = proyecto->tesk->datosEnvolvente[0];
  ASSERT_EQ(arrays.tamano(), 2u);
  EXPECT_EQ(arrays[0][0], Valor("Primera"));
  EXPECT_EQ(arrays[1][0], Valor("Tercera"));
  ASSERT_EQ(proyecto->erroresExportacion.tamano(), 1u);
  // The recorded error keeps a reference to the element itself, not just its name.
  EXPECT_EQ(proyecto->erroresExportacion[0].objeto(), incorrecta);

  // An element defined by a composition whose name cp1252 lacks: the export fails naming the element
  // and leaves the host's lists as they were.
  incorrecta->orientacion = "Sur";
  // The element is now correct, so it gets past the check and the failure comes while it is being
  // written. This is the other kind of export error: it throws and abandons the whole run.
  incorrecta->definidoPorCapas = true;
  incorrecta->sistemaConstructivo = s;
  s->nombre = "Muro ✓";
  proyecto->tesk->listadoComposicionesCerramientos = L({});
  proyecto->tesk->datosEnvolvente.elementosLista().at(0) = anterior;
  try {
    proyecto->exportarAAplicacionTeskCerramientos();
    ADD_FAILURE() << "no error";
  } catch (const comun::ErrorComplemento& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("Segunda"), std::string::npos) << m;
    EXPECT_NE(m.find("cp1252"), std::string::npos) << m;
  }
  // "Primera" was exportable before the failure, yet the list is unchanged, so the arrays must be
  // gathered in full before the host's slot is replaced.
  EXPECT_TRUE(igualEstricto(proyecto->tesk->datosEnvolvente[0], anterior));
  EXPECT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 0u);
  EXPECT_EQ(proyecto->tesk->listadoNombresSistemasConstrutivos.tamano(), 0u);
  // Still the one error from the first run: the exception is not recorded as an element set aside.
  EXPECT_EQ(proyecto->erroresExportacion.tamano(), 1u);
}

TEST_F(IntercambioEnvolventeTesk, NombresConAcentosYEuroIdaYVuelta) {
  const char* nombre = "Fachada salón ñ €";
  const Valor array = a15("", "Fachada", "10.00", Valor("Norte"), Valor(""), "Conocidas",
                          L({Valor(true), Valor("0.5"), Valor("200.0")}), Valor(""), Valor(""), Valor("1.0"), "aire");
  // The name arrives as cp1252 bytes and is held as Unicode; the export writes it as held.
  array.elementosLista()[0] = b(nombre);
  // Goes through the whole driver, so the name is converted by the same path as in real imports.
  // Unlike a composition's name, an element's name is not turned back into bytes on export.
  const auto e = importarUno(proyecto, array);
  EXPECT_TRUE(igualEstricto(e->nombre, Valor(nombre)));
  EXPECT_TRUE(igualEstricto(e->exportarAAplicacionTesk()[0], Valor(nombre)));
}

// Runs a complete sample dwelling through the bridge, in the order the data needs: zones and
// shading patterns first, because the elements refer to them by name, then the elements.
TEST_F(IntercambioEnvolventeTesk, LaMuestraIdaYVuelta) {
  const auto registros = tesk::muestra::registrosViviendaD3();
  proyecto->tesk->importarDeFormatoPickle(registros, "muestra");
  for (const Valor& z : proyecto->tesk->listadoZonas().elementos()) {
    auto zona = modelosBase::nuevo<Zona>();
    zona->proyecto = proyecto;
    zona->importarDeTesk(z);
  }
  // Copied before the import, because the bridge shares objects with the records it was loaded
  // from, as the identity check below shows, and a change made through it could alter the
  // reference too.
  const Valor original = registros[3][0].copiaProfunda();
  const Valor composiciones = registros[8].copiaProfunda();
  proyecto->importarDeTeskPatronesSombra();  // the east façade names the sample's pattern
  proyecto->importarDeTeskCerramientos();
  ASSERT_EQ(proyecto->inversos<Cerramiento>("cerramientos").size(), original.tamano());
  proyecto->exportarAAplicacionTeskCerramientos();
  EXPECT_EQ(proyecto->erroresExportacion.tamano(), 0u);
  // Strict equality for the whole list, with the computed U and mass included, so the calculations
  // must reproduce the host's own figures.
  EXPECT_TRUE(igualEstricto(proyecto->tesk->datosEnvolvente[0], original));
  // The host already had the composition: nothing added.
  ASSERT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 1u);
  // Checks identity and not equality: the export must leave the host's own object in place, not
  // swap it for an equal copy.
  EXPECT_TRUE(proyecto->tesk->listadoComposicionesCerramientos[0].mismoObjeto(registros[8][0]));
  // Written into an empty host, the composition comes out as the sample has it.
  proyecto->tesk->listadoComposicionesCerramientos = L({});
  // With the list emptied, the composition is rebuilt from the project's system, and its U and
  // weight are computed again before being compared with the sample's.
  proyecto->inversos<SistemaConstructivo>("sistemasConstructivos").at(0)->exportarAAplicacionTesk();
  const Valor escrita = proyecto->tesk->listadoComposicionesCerramientos[0];
  // Compared attribute by attribute, passing the attribute's name so that a failure says which one
  // differs.
  for (const char* atributo : {"nombre", "transmitancia", "peso", "materiales"})
    EXPECT_TRUE(igualEstricto(tesk::atributo(escrita, atributo), tesk::atributo(composiciones[0], atributo), atributo));
}

TEST_F(IntercambioEnvolventeTesk, ReglasQueSeConservan) {
  // At ground level the depth is 0.0 whatever item 10 holds.
  const auto solera0 = std::static_pointer_cast<SueloTerrenoDefecto>(
      importarUno(proyecto, solera("S", "Por defecto", true, "1.5", L({}))));
  // The array says "1.5" with the ground-level flag set; the flag wins.
  EXPECT_EQ(solera0->profundidad, Valor(0.0));
  // Each run replaces what the last one read, and exports only ever append to erroresExportacion.
  proyecto->importarDeTeskCerramientos();
  EXPECT_EQ(proyecto->inversos<Cerramiento>("cerramientos").size(), 1u);
  // Has no area, so it fails its check in each export. Two exports of the same project record it
  // twice: the list is not cleared between runs.
  FachadaExteriorDefecto::crear({.proyecto = proyecto, .nombre = Valor("Sin superficie")});
  proyecto->exportarAAplicacionTeskCerramientos();
  proyecto->exportarAAplicacionTeskCerramientos();
  EXPECT_EQ(proyecto->erroresExportacion.tamano(), 2u);
  // An element without a project cannot be read.
  EXPECT_THROW(FachadaExteriorDefecto::crear()->importarDeTesk(
                   a15("F", "Fachada", "1.00", Valor("Norte"), Valor(""), "Por defecto", L({}), Valor(""), Valor(""),
                       Valor("1.0"), "aire")),
               comun::ErrorComplemento);
  // A host composition whose U is zero cannot give an element U.
  proyecto->tesk->listadoComposicionesCerramientos = L({composicion("Cero", {}, 0.0)});
  // Created directly so that the lookup finds the composition in the host's list, where the
  // element's U is derived by inverting the composition's. With a U of zero that must raise the
  // add-in's own error.
  const auto e = FachadaTerrenoConocida::crear({.proyecto = proyecto});
  EXPECT_THROW(e->importarDeTesk(a15("F", "Fachada", "1.00", Valor(""), b("Cero"), "Conocidas",
                                     L({Valor(false), Valor(""), Valor("")}), Valor(""), Valor(""), Valor("1.0"),
                                     "terreno")),
               comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
