// Openings and their solar-control devices to and from the host's opening objects: the round trip of
// each kind, the door's frame-share text, the solar-control list both ways, and the project's list
// (all-or-nothing import, computed-before-written export, shared objects).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "librerias/interfazTesk_v23441/models/huecos/entornoHuecos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"

namespace interfazTesk::pruebas {
namespace {

using comun::Lista;
using comun::Valor;

// Gives each test a project with a host document attached. Host objects go in through position 1
// of the envelope data, become openings by importing, and are written back to the same position by
// exporting. The helpers build a host opening, import it alone, and fill in a solar-control list
// by position.
class HuecoTesk : public EntornoHuecos {
protected:
  void SetUp() override {
    EntornoHuecos::SetUp();
    proyecto->tesk = Tesk::crear();
    // Export reports the openings and devices that fail their checks here, so it must be a list
    // before any export runs.
    proyecto->erroresExportacion = Valor::lista();
    // Fixed shading replies, so that exports of openings with devices can be computed.
    respuestaFija({0.8}, {0.9, 0.7});
  }
  void TearDown() override {
    EntornoHuecos::TearDown();
  }

  // A host opening object as the host keeps one: the common attributes, then the kind's.
  static Valor objeto(const char* clase, const char* porcMarco, std::vector<std::pair<const char*, Valor>> propios,
                      Valor proteccion = tesk::proteccionSolarVacia(), bool tieneProteccion = false) {
    // Any class name other than HuecoEstimadas gives a known opening.
    const Valor o = std::string(clase) == "HuecoEstimadas" ? tesk::huecoEstimadas() : tesk::huecoConocidas();
    // Numbers are held as text, in the form the host uses, so the round trip also checks how they
    // are formatted. The area agrees with the dimensions: 2.0 * 1.5 = 3.00.
    const std::pair<const char*, Valor> comunes[] = {
        {"descripcion", Valor("Ventana")},
        {"cerramientoAsociado", Valor("Fachada sur")},
        {"superficie", Valor("3.00")},
        {"longitud", Valor("2.0")},
        {"altura", Valor("1.5")},
        {"multiplicador", Valor("1.0")},
        {"porcMarco", Valor(porcMarco)},
        {"permeabilidadValor", Valor("27.0")},
        {"absortividadValor", Valor("0.7")},
        {"tieneProteccionSolar", Valor(tieneProteccion)},
        {"elementosProteccionSolar", proteccion},
        {"patronSombras", Valor("Sin patrón")},
        {"dobleVentana", Valor(false)},
    };
    for (const auto& [n, v] : comunes) tesk::ponerAtributo(o, n, v);
    // The kind's own attributes are written last, so a case can also replace a common one.
    for (const auto& [n, v] : propios) tesk::ponerAtributo(o, n, v);
    return o;
  }

  // Replaces the whole list of openings in the host document with this single object and imports
  // it. The openings of earlier imports stay in the project, so callers that loop delete them
  // between rounds.
  std::shared_ptr<Hueco> importarUno(const Valor& o) {
    proyecto->tesk->datosEnvolvente.elementosLista().at(1) = Valor::lista({o});
    const auto huecos = proyecto->importarDeTeskHuecos();
    EXPECT_EQ(huecos.size(), 1u);
    return huecos.at(0);
  }

  // Starts from the host's empty list and fills only the given positions, so each case states just
  // what matters to it. A position outside the list throws instead of growing it.
  static Lista proteccionCon(std::vector<std::pair<long, Valor>> posiciones) {
    Valor l = tesk::proteccionSolarVacia();
    for (auto& [i, v] : posiciones) l.elementosLista().at(static_cast<std::size_t>(i)) = v;
    return l.elementos();
  }
};

// Host form → model → host form: every attribute read comes back as it was, except the listed
// intended differences.
TEST_F(HuecoTesk, CadaClaseIdaYVueltaAtributoAAtributo) {
  // One host object, the class it must become, and the attributes that are expected to come back
  // different.
  struct Caso {
    const char* nombre;
    Valor objeto;
    const char* clase;
    std::vector<std::pair<const char*, Valor>> diferencias;  // attribute → expected exported value
  };
  // The share "10" returns as "10.0" because numbers are written with a decimal part. The door's
  // "100" is the exception and returns unchanged, while a known opening with "100.0" keeps its
  // decimals.
  const Caso casos[] = {
      {"ventana estimada",
       objeto("HuecoEstimadas", "20.0", {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")}}),
       "HuecoEstimado",
       {}},
      {"ventana estimada, marco \"10\"",
       objeto("HuecoEstimadas", "10", {{"tipoVidrio", Valor("Simple")}, {"tipoMarco", Valor("Madera")}}),
       "HuecoEstimado",
       {{"porcMarco", Valor("10.0")}}},
      {"puerta", objeto("HuecoEstimadas", "100", {{"tipoVidrio", Valor("")}, {"tipoMarco", Valor("Madera")}}),
       "PuertaEstimada", {}},
      {"conocido",
       objeto("HuecoConocidas", "25.0",
              {{"UvidrioConocido", Valor("2.8")}, {"GvidrioConocido", Valor("0.75")}, {"UmarcoConocido", Valor("3.2")}}),
       "HuecoConocido",
       {}},
      {"conocido con marco 100",
       objeto("HuecoConocidas", "100.0",
              {{"UvidrioConocido", Valor("")}, {"GvidrioConocido", Valor("")}, {"UmarcoConocido", Valor("2.2")}}),
       "HuecoConocido",
       {}},
  };
  const char* leidos[] = {"descripcion", "cerramientoAsociado", "longitud", "altura", "multiplicador",
                          "porcMarco", "permeabilidadValor", "absortividadValor", "patronSombras", "dobleVentana",
                          "tieneProteccionSolar", "elementosProteccionSolar", "superficie"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A deep copy, because the object handed to the import is shared and a write into it would
    // otherwise change the expected values as well.
    const Valor original = c.objeto.copiaProfunda();
    const auto h = importarUno(c.objeto);
    EXPECT_EQ(h->nombreClase(), c.clase);
    proyecto->exportarAAplicacionTeskHuecos();
    const Valor& lista = proyecto->tesk->datosEnvolvente[1];
    ASSERT_EQ(lista.tamano(), 1u);
    EXPECT_TRUE(comun::igualesEstrictos(c.objeto, original));  // written into a copy, the object read as it was
    std::vector<const char*> nombres(std::begin(leidos), std::end(leidos));
    // Attributes of one kind are compared only when the original has them, since estimated and
    // known objects carry different ones. Host attribute names are stored as bytes, hence the byte
    // key.
    for (const char* n : {"tipoVidrio", "tipoMarco", "UvidrioConocido", "GvidrioConocido", "UmarcoConocido"})
      if (original.objetoHost().atributos.contiene(Valor::bytes(n))) nombres.push_back(n);
    for (const char* n : nombres) {
      Valor esperado = tesk::atributo(original, n);
      for (const auto& [d, v] : c.diferencias)
        if (std::string(d) == n) esperado = v;
      const Valor escrito = tesk::atributo(lista[0], n);
      // The runtime's == treats some values of different kinds as equal, such as 2 and 2.0, so the
      // kind is compared too.
      EXPECT_TRUE(escrito == esperado && escrito.tipo() == esperado.tipo())
          << n << ": " << escrito.repr() << " vs " << esperado.repr();
    }
    // These three are not in the object that was read; the export adds them, taking the
    // orientation from the façade.
    EXPECT_EQ(tesk::atributo(lista[0], "orientacion"), Valor("Sur"));
    EXPECT_EQ(tesk::atributo(lista[0], "tipo"), Valor("Hueco"));
    EXPECT_EQ(tesk::atributo(lista[0], "subgrupo"), Valor("Edificio Objeto"));
    // Empties the registry so that the next case exports its own opening alone and finds a list of
    // one.
    Hueco::objects().reset();
  }
}

// The export writes only what changes, and never into the object read: an attribute whose new value is
// exactly what the object holds stays the object's own (lists included), and an object none of whose
// attributes changes is given back itself; one that differs, even only in its kind, is written into a
// copy. The object read is the one the first export wrote, as the host holds it after a save.
TEST_F(HuecoTesk, SoloSeEscribeLoQueCambia) {
  // Each case changes one attribute of the object written by the first export, then exports again.
  // The twins matter most: an integer 2 where the export writes 2.0 is equal under ==, so a loose
  // comparison would leave the wrong kind in the host.
  const struct {
    const char* nombre;
    const char* atributo;  // null: the object as the first export wrote it
    Valor enHost;          // what the host holds there instead
    bool gemelo;           // equal to the export's value by the runtime's ==, of another kind
  } casos[] = {
      {"sin cambios", nullptr, Valor(), false},
      {"descripción cambiada", "descripcion", Valor("Otra"), false},
      {"entero por flotante", "Uvidrio", Valor(2), true},
      {"cero por falso", "tieneProteccionSolar", Valor(0), true},
      {"bytes por Unicode", "descripcion", Valor::bytes("Ventana"), true},
      {"tupla por lista", "elementosProteccionSolar", Valor::tupla(tesk::proteccionSolarVacia().elementos()), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The glazing value "2.0" is chosen so that the exported Uvidrio is 2.0, which the case with
    // the integer 2 needs as its equal.
    const Valor o = objeto("HuecoConocidas", "25.0",
                           {{"UvidrioConocido", Valor("2.0")}, {"GvidrioConocido", Valor("0.75")},
                            {"UmarcoConocido", Valor("3.2")}});
    const auto h = importarUno(o);
    proyecto->exportarAAplicacionTeskHuecos();
    // Held by value, so the object outlives the list that the second export replaces.
    const Valor leido = proyecto->tesk->datosEnvolvente[1][0];
    // A copy of the dictionary, taken before the case alters the object; it keeps the first
    // export's values as the reference.
    const comun::Diccionario escritos = leido.objetoHost().atributos;  // values shared, not copied
    if (c.atributo) {
      const Valor& escrito = escritos.en(Valor::bytes(c.atributo));
      // Confirms that the case is what it claims to be: a twin must equal the exported value under
      // == and yet differ strictly. Without this a wrong table entry would test nothing.
      ASSERT_EQ(c.gemelo, c.enHost == escrito && !comun::igualesEstrictos(c.enHost, escrito)) << escrito.repr();
      tesk::ponerAtributo(leido, c.atributo, c.enHost);
    }
    // Makes the written object the one the opening was read from, as if the host had saved it and
    // it had been imported again.
    h->datosOriginalTesk = leido;
    // Taken after the change, to show that the second export does not write into the object it
    // read.
    const Valor antes = leido.copiaProfunda();
    proyecto->exportarAAplicacionTeskHuecos();
    EXPECT_TRUE(comun::igualesEstrictos(leido, antes));
    const Valor ahora = proyecto->tesk->datosEnvolvente[1][0];
    // The same object comes back only when nothing changed; any difference, even just of kind,
    // must give a new one.
    EXPECT_EQ(ahora.mismoObjeto(leido), c.atributo == nullptr);
    const comun::Diccionario& atributos = ahora.objetoHost().atributos;
    ASSERT_EQ(atributos.tamano(), escritos.tamano());
    // Going by position also fixes the order of the attributes, which a copy has to keep.
    for (std::size_t i = 0; i < escritos.tamano(); ++i) {
      const Valor& clave = escritos.clave(i);
      const Valor& valor = escritos.valor(i);
      EXPECT_TRUE(comun::igualesEstrictos(atributos.clave(i), clave));
      const Valor& actual = atributos.valor(i);
      EXPECT_TRUE(comun::igualesEstrictos(actual, valor)) << clave.repr() << ": " << actual.repr();
      // An unchanged list must be the very same object, not an equal copy. The attribute altered
      // by the case is left out, because its list had to be written anew. The key is bytes and the
      // name is text, which == accepts as equal.
      if (valor.esLista() && !(c.atributo && clave == Valor(c.atributo))) {
        EXPECT_TRUE(actual.mismoObjeto(valor)) << clave.repr();
      }
    }
    // Removes the opening from the project so that the next case's lists hold one entry.
    h->delete_();
  }
}

// A door read back twice stays a door: its frame share is written "100", not "100.0".
TEST_F(HuecoTesk, UnaPuertaSigueSiendoPuertaTrasDosViajes) {
  Valor o = objeto("HuecoEstimadas", "100", {{"tipoVidrio", Valor("")}, {"tipoMarco", Valor("PVC")}});
  for (int viaje = 0; viaje < 2; ++viaje) {
    SCOPED_TRACE(viaje);
    const auto h = importarUno(o);
    EXPECT_EQ(h->nombreClase(), "PuertaEstimada");
    proyecto->exportarAAplicacionTeskHuecos();
    EXPECT_EQ(proyecto->erroresExportacion.tamano(), 0u);
    // The exported object becomes the input of the second trip, so a change of format in the first
    // would show as a change of class in the next.
    o = proyecto->tesk->datosEnvolvente[1][0];
    // The exact text matters: an estimated object with "100.0" is read as a window, and a window
    // needs a glazing type that a door does not have.
    EXPECT_EQ(tesk::atributo(o, "porcMarco"), Valor("100"));
    h->delete_();
  }
}

TEST_F(HuecoTesk, ElTipoYElMarcoEligenLaClase) {
  // A door is recognised by the exact text "100" on an estimated object, not by its number. " 100"
  // and "100.0" both read as 100.0, yet they give windows, and a known object stays known whatever
  // its share.
  const struct {
    const char* clase;
    const char* porcMarco;
    const char* esperada;
  } casos[] = {{"HuecoEstimadas", "100", "PuertaEstimada"},
               {"HuecoEstimadas", "100.0", "HuecoEstimado"},
               {"HuecoEstimadas", " 100", "HuecoEstimado"},
               {"HuecoConocidas", "100", "HuecoConocido"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porcMarco);
    // Holds the attributes of both kinds, so that one object serves every row of the table.
    const auto h = importarUno(objeto(c.clase, c.porcMarco,
                                      {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")},
                                       {"UvidrioConocido", Valor("")}, {"GvidrioConocido", Valor("")},
                                       {"UmarcoConocido", Valor("2.0")}}));
    EXPECT_EQ(h->nombreClase(), c.esperada);
    EXPECT_EQ(h->porcMarco, Valor(100.0));
  }
}

// A known object keeps what the add-on does not manage and computes its overall U.
// A known opening's object as written keeps what only the host holds and computes its U; the object
// read keeps its own.
TEST_F(HuecoTesk, ElObjetoConocidoEscritoCalculaSuU) {
  const Valor o = objeto("HuecoConocidas", "25.0",
                         {{"UvidrioConocido", Valor("2.0")}, {"GvidrioConocido", Valor("0.6")},
                          {"UmarcoConocido", Valor("4.0")}, {"propioDelHost", Valor("x")}, {"UHueco", Valor(9.0)}});
  importarUno(o);
  proyecto->exportarAAplicacionTeskHuecos();
  const Valor& escrito = proyecto->tesk->datosEnvolvente[1][0];
  // An attribute that the model does not know is carried into the written copy untouched.
  EXPECT_EQ(tesk::atributo(escrito, "propioDelHost"), Valor("x"));
  // The overall value weighs glazing and frame by the frame share: 0.75 * 2.0 + 0.25 * 4.0 = 2.5.
  // It replaces the 9.0 that was read, but only in the copy.
  EXPECT_DOUBLE_EQ(tesk::atributo(escrito, "UHueco").numero(), 0.75 * 2.0 + 0.25 * 4.0);
  EXPECT_EQ(tesk::atributo(o, "UHueco"), Valor(9.0));
}

TEST_F(HuecoTesk, LaListaDeProteccionSolarSeLee) {
  // Each list is read into a new estimated opening, so no device from an earlier block can affect
  // the next one.
  const auto leer = [&](Lista l) {
    auto h = HuecoEstimado::crear(enFachada());
    h->importarDeTeskElementosProteccionSolar(Valor::lista(std::move(l)));
    return h;
  };
  {
    SCOPED_TRACE("voladizo, lamas, lucernario y otro");
    // Measures come first and presence flags later. Positions 0 to 2 with flag 17 are the
    // overhang's length, distance and height; 6 with flag 19 is the horizontal slats' nested list
    // of angle, transmissivity and reflectivity; 14 to 16 with flag 22 are the skylight; 24 with
    // flag 23 holds the other element's winter and summer correctors.
    auto h = leer(proteccionCon({{0, Valor("0.5")},
                                  {1, Valor("0.2")},
                                  {2, Valor("1.2")},
                                  {6, Valor::lista({Valor("30.0"), Valor("1.5"), Valor("0.1")})},
                                  {14, Valor("1.0")},
                                  {15, Valor("2.0")},
                                  {16, Valor("0.3")},
                                  {17, Valor(true)},
                                  {19, Valor(true)},
                                  {22, Valor(true)},
                                  {23, Valor(true)},
                                  {24, Valor::lista({Valor("0.7"), Valor("0.6")})}}));
    auto v = h->inversoUnico<Voladizo>("voladizo");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->longitud, Valor(0.5));
    EXPECT_EQ(v->distancia, Valor(0.2));
    EXPECT_EQ(v->altura, Valor(1.2));
    EXPECT_EQ(h->inversoUnico<LamasHorizontales>("lamasHorizontales")->transmisividad, Valor(1.5));  // no limit check
    EXPECT_EQ(h->inversoUnico<Lucernario>("lucernario")->anchura, Valor(2.0));
    EXPECT_EQ(h->inversoUnico<OtroElementoCorrectorSolar>("otroElementoControlSolar")->correctorFactorSolarVerano,
              Valor(0.6));
    // Flag 18 was not set, so no setback is made.
    EXPECT_FALSE(h->inversoUnico<Retranqueo>("retranqueo"));
  }
  {
    SCOPED_TRACE("toldo: el caso B prevalece; ninguna tela, nada");
    // Position 8 is the angle of type A, and 9 and 10 its opaque and translucent marks; 11 is the
    // angle of type B and 13 its translucent mark. Both types are filled in here, and the result
    // is B with 45 degrees, not A with 60.
    auto h = leer(proteccionCon({{8, Valor("60")}, {9, Valor(true)}, {10, Valor(true)}, {11, Valor("45.0")},
                                  {13, Valor(true)}, {21, Valor(true)}}));
    auto t = h->inversoUnico<Toldo>("toldo");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tipo, Valor("B"));
    EXPECT_EQ(t->angulo, Valor(45.0));
    EXPECT_EQ(t->tipoTejido, Valor("translúcido"));
    // The awning's flag and an angle are not enough: with no fabric mark set, no awning is made
    // and no error is raised.
    auto sinTela = leer(proteccionCon({{8, Valor("60")}, {21, Valor(true)}}));
    EXPECT_FALSE(sinTela->inversoUnico<Toldo>("toldo"));
  }
  {
    SCOPED_TRACE("un texto vacío salta la clase y conserva la existente");
    auto h = HuecoEstimado::crear(enFachada());
    // The existing overhang has values unlike those in the list, so a partial update would be
    // noticed. One empty measure makes the reader skip the whole device: the length stays 1.0 and
    // does not become 0.5.
    auto v = Voladizo::crear({.hueco = Valor(h), .longitud = Valor(1.0), .distancia = Valor(0.1), .altura = Valor(1.0)});
    h->importarDeTeskElementosProteccionSolar(
        Valor::lista(proteccionCon({{0, Valor("0.5")}, {1, Valor("")}, {2, Valor("1.2")}, {17, Valor(true)}})));
    EXPECT_EQ(h->inversoUnico<Voladizo>("voladizo"), v);
    EXPECT_EQ(v->longitud, Valor(1.0));
  }
}

TEST_F(HuecoTesk, UnaListaDeProteccionMalFormadaFallaSinTocarNada) {
  // The faults are a list that is too short, a number with a decimal comma, a nested list with one
  // value where the slats need three, and a flag for the other element without the position that
  // holds its values.
  const struct {
    const char* nombre;
    Valor lista;
  } casos[] = {
      {"23 elementos", Valor::lista(Lista(23, Valor("")))},
      {"coma decimal", Valor::lista(proteccionCon({{3, Valor("0,2")}, {4, Valor("1.0")}, {5, Valor("0.2")},
                                                   {18, Valor(true)}}))},
      {"lista anidada corta", Valor::lista(proteccionCon({{7, Valor::lista({Valor("1.0")})}, {20, Valor(true)}}))},
      {"otro sin posición 24", [] {
         Valor l = tesk::proteccionSolarVacia();
         l.elementosLista().pop_back();
         // The flag is set while the last position, 24, has just been removed, so the reader is
         // told to look for values that do not exist.
         l.elementosLista()[23] = Valor(true);
         return l;
       }()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Lista l = c.lista.elementos();
    // Adds a valid overhang, which sits before the faulty device in the list. If the reader
    // created devices as it went, this one would be left behind when the later fault throws. The
    // 23-element list is left as it is.
    if (l.size() >= 24) l[17] = Valor(true), l[0] = Valor("0.5"), l[1] = Valor("0.2"), l[2] = Valor("1.2");
    auto h = HuecoEstimado::crear(enFachada());
    EXPECT_THROW(h->importarDeTeskElementosProteccionSolar(Valor::lista(std::move(l))), comun::ErrorComplemento);
    EXPECT_TRUE(h->elementosProteccionSolar().empty());  // the overhang before the fault is not made
  }
}

TEST_F(HuecoTesk, LaListaDeProteccionSolarSeEscribe) {
  auto h = HuecoEstimado::crear(enFachada());
  // With no devices the result equals the host's own empty list, not a shorter or null value.
  EXPECT_TRUE(h->exportarAAplicacionTeskElementosProteccionSolar() == tesk::proteccionSolarVacia());
  Voladizo::crear({.hueco = Valor(h), .longitud = Valor(0.5), .distancia = Valor(0.2), .altura = Valor(1.2)});
  Toldo::crear({.hueco = Valor(h), .tipo = Valor("A"), .tipoTejido = Valor("translúcido"), .angulo = Valor(60.0)});
  Lucernario::crear({.hueco = Valor(h), .altura = Valor(1.0), .anchura = Valor(2.0), .profundidad = Valor(0.3)});
  const Valor l = h->exportarAAplicacionTeskElementosProteccionSolar();
  EXPECT_EQ(l[0], Valor("0.5"));
  EXPECT_EQ(l[2], Valor("1.2"));
  // Type A's angle goes to position 8 as text with a decimal part, its translucent mark is 10, and
  // the position of type B's angle stays empty.
  EXPECT_EQ(l[8], Valor("60.0"));
  EXPECT_EQ(l[9], Valor(false));
  EXPECT_EQ(l[10], Valor(true));
  EXPECT_EQ(l[11], Valor(""));
  EXPECT_EQ(l[17], Valor(true));
  EXPECT_EQ(l[21], Valor(true));
  EXPECT_EQ(l[22], Valor(true));
  // Read back into a new opening, the same devices.
  auto otro = HuecoEstimado::crear(enFachada({.nombre = Valor("Ventana 2")}));
  // Reading the written list into a second opening shows that both directions agree on the
  // positions.
  otro->importarDeTeskElementosProteccionSolar(l);
  EXPECT_EQ(otro->inversoUnico<Toldo>("toldo")->tipoTejido, Valor("translúcido"));
  EXPECT_EQ(otro->inversoUnico<Voladizo>("voladizo")->distancia, Valor(0.2));

  // On a roof the façade devices are not written; the skylight and the awning are.
  auto techo = HuecoEstimado::crear({.proyecto = Valor(proyecto), .cerramiento = Valor(cubierta), .nombre = Valor("L")});
  Voladizo::crear({.hueco = Valor(techo), .longitud = Valor(0.5), .distancia = Valor(0.2), .altura = Valor(1.2)});
  Lucernario::crear({.hueco = Valor(techo), .altura = Valor(1.0), .anchura = Valor(2.0), .profundidad = Valor(0.3)});
  const Valor lt = techo->exportarAAplicacionTeskElementosProteccionSolar();
  // The overhang is still attached to the opening, but its measures stay blank and its flag false,
  // just as if there were none.
  EXPECT_EQ(lt[0], Valor(""));
  EXPECT_EQ(lt[17], Valor(false));
  EXPECT_EQ(lt[14], Valor("1.0"));
  EXPECT_EQ(lt[22], Valor(true));
}

TEST_F(HuecoTesk, UnObjetoMalFormadoNoDejaNingunHueco) {
  const Valor bueno = objeto("HuecoEstimadas", "20.0", {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")}});
  // The reason is optional: an empty motivo is found in any message, so only cases that give one
  // check the detail, while all of them check the position.
  const struct {
    const char* nombre;
    Valor malo;
    const char* motivo = "";
  } casos[] = {
      // A kind the host never writes, though the object holds a known opening's values: not read as one.
      {"tipo que no es de hueco",
       [] {
         Valor o = objeto("HuecoEstimadas", "20.0",
                          {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")}, {"UvidrioConocido", Valor("2.0")},
                           {"GvidrioConocido", Valor("0.6")}, {"UmarcoConocido", Valor("4.0")}});
         // Changes only the kind written in the object; the attributes for both kinds are there,
         // so the refusal can come from the kind alone.
         tesk::ponerAtributo(o, "__tipo__", Valor("HuecoEstimada"));
         return o;
       }(),
       "tipo de hueco: «HuecoEstimada» no es ni un hueco de valores conocidos ni uno de valores estimados"},
      {"permeabilidad con coma",
       [&] {
         // A deep copy keeps the fault out of bueno, which is the valid first entry of every case.
         Valor o = bueno.copiaProfunda();
         tesk::ponerAtributo(o, "permeabilidadValor", Valor("25,0"));
         return o;
       }()},
      {"sin tipoMarco", objeto("HuecoEstimadas", "20.0", {{"tipoVidrio", Valor("Doble")}})},
      {"conocido con UmarcoConocido vacío",
       objeto("HuecoConocidas", "20.0",
              {{"UvidrioConocido", Valor("")}, {"GvidrioConocido", Valor("")}, {"UmarcoConocido", Valor("")}})},
      {"no es un objeto", Valor::lista()},
      // Finite dimensions whose area is not.
      {"área que desborda",
       [&] {
         Valor o = bueno.copiaProfunda();
         // Each dimension is a valid number, but their product, 1e400, is beyond the range of a
         // double and becomes infinite. Checking the dimensions one by one would miss it.
         tesk::ponerAtributo(o, "longitud", Valor("1e200"));
         tesk::ponerAtributo(o, "altura", Valor("1e200"));
         return o;
       }()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The valid object comes first, so an import that created openings one at a time would already
    // have made it when the second one fails. Positions in the message count from 0, so the faulty
    // one is number 1.
    proyecto->tesk->datosEnvolvente.elementosLista().at(1) = Valor::lista({bueno.copiaProfunda(), c.malo});
    try {
      proyecto->importarDeTeskHuecos();
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("Hueco 1 del host"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
    }
    // Neither the project's list nor the registry may keep the valid opening.
    EXPECT_TRUE(proyecto->inversos<Hueco>("huecos").empty());
    EXPECT_EQ(Hueco::objects().count(), 0u);
  }
}

// An opening that cannot be computed stops the export before any host object changes.
TEST_F(HuecoTesk, UnFalloAMitadDeListaNoCambiaNada) {
  // Two valid objects are needed: the first would be the one altered if the export wrote as it
  // went, and the second is the one that fails.
  const Valor primero = objeto("HuecoEstimadas", "20.0", {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")}});
  const Valor segundo = objeto("HuecoEstimadas", "20.0", {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")}});
  proyecto->tesk->datosEnvolvente.elementosLista().at(1) = Valor::lista({primero, segundo});
  const auto huecos = proyecto->importarDeTeskHuecos();
  HuecoEstimado::crear(enFachada({.nombre = Valor("Inválido")}));  // no frame share: fails its check
  // A pending change to the first opening, which would show in its host object if anything were
  // written before the failure.
  huecos[0]->nombre = Valor("Cambiado");
  // The setback forces the second opening to ask the host for its shading factor, and the
  // replacement reply below throws.
  Retranqueo::crear({.hueco = Valor(huecos[1]), .altura = Valor(1.5), .anchura = Valor(2.0), .profundidad = Valor(0.2)});
  tesk::Calculos::funcionFactorSombra::sustituirRespuestas(
      [](const std::string&, const comun::Diccionario&) -> std::vector<double> {
        throw comun::ErrorComplemento("sin respuesta");
      });
  const Valor antes = primero.copiaProfunda();
  // A handle to the same list and not a copy, so the identity check afterwards can tell whether
  // the list was replaced.
  const Valor listaAntes = proyecto->tesk->datosEnvolvente[1];
  EXPECT_THROW(proyecto->exportarAAplicacionTeskHuecos(), comun::ErrorComplemento);
  EXPECT_EQ(tesk::atributo(primero, "descripcion"), tesk::atributo(antes, "descripcion"));
  // Uvidrio is absent from the object as read and is added by an export, so its absence shows that
  // nothing was written.
  EXPECT_FALSE(primero.objetoHost().atributos.contiene(Valor::bytes("Uvidrio")));
  EXPECT_TRUE(proyecto->tesk->datosEnvolvente[1].mismoObjeto(listaAntes));
  // The error list is untouched as well, although the project holds an opening that fails its
  // check: a failed export leaves no partial report.
  EXPECT_EQ(proyecto->erroresExportacion.tamano(), 0u);
}

// A copy sharing its source's host object gets its own; a known opening on an estimated object
// re-classes the object it writes, never the one read.
TEST_F(HuecoTesk, UnObjetoCompartidoSeCopiaYUnConocidoReclasifica) {
  const Valor puerta = objeto("HuecoEstimadas", "100", {{"tipoVidrio", Valor("")}, {"tipoMarco", Valor("PVC")}});
  const auto h = importarUno(puerta);
  // Points to the door's host object, the state that duplicating an opening leaves behind, but
  // with a known opening on an estimated object.
  auto conocido = HuecoConocido::crear(enFachada({.datosOriginalTesk = puerta, .nombre = Valor("Copia"),
                                                   .porcMarco = Valor(100.0), .UvidrioConocido = Valor(0.0),
                                                   .GvidrioConocido = Valor(0.0), .UmarcoConocido = Valor(2.0)}));
  // Dimensions, permeability and absorptivity are filled in so that the opening passes its checks;
  // otherwise it would go to the errors and the list would hold one entry.
  conocido->importarDimensiones(Valor(1.0), Valor(2.0), Valor(1.0));
  conocido->permeabilidad = 27.0;
  conocido->absortividad = 0.7;
  const Valor leida = puerta.copiaProfunda();
  proyecto->exportarAAplicacionTeskHuecos();
  const Valor& lista = proyecto->tesk->datosEnvolvente[1];
  ASSERT_EQ(lista.tamano(), 2u);
  EXPECT_FALSE(lista[0].mismoObjeto(lista[1]));
  EXPECT_TRUE(comun::igualesEstrictos(puerta, leida));
  // The class of the object and its __tipo__ attribute have to change together, since the import
  // chooses the model from the object's kind.
  EXPECT_EQ(lista[1].objetoHost().clase, "HuecoConocidas");
  EXPECT_EQ(tesk::atributo(lista[1], "__tipo__"), Valor("HuecoConocidas"));
  EXPECT_EQ(tesk::atributo(lista[1], "descripcion"), Valor("Copia"));
  // The second opening of the shared object holds a copy of its own as what it read.
  EXPECT_FALSE(conocido->datosOriginalTesk.mismoObjeto(puerta));
  // The private copy equals the object as it was read, not as it was written, so a later export
  // still compares against what the host had.
  EXPECT_TRUE(comun::igualesEstrictos(conocido->datosOriginalTesk, leida));
}

TEST_F(HuecoTesk, UnHuecoIncorrectoVaAErroresYNoAlHost) {
  // The frame share is missing, so the opening fails its check. This is reported and does not
  // throw, unlike a failed calculation, and the export still finishes with an empty list.
  auto malo = HuecoEstimado::crear(enFachada({.nombre = Valor("Sin marco")}));
  proyecto->exportarAAplicacionTeskHuecos();
  EXPECT_EQ(proyecto->tesk->datosEnvolvente[1].tamano(), 0u);
  ASSERT_EQ(proyecto->erroresExportacion.tamano(), 1u);
  // The entry is the opening itself and not a message. The pointer is converted to the base type
  // to match how the export stores it.
  EXPECT_EQ(proyecto->erroresExportacion[0], Valor(std::shared_ptr<Hueco>(malo)));
}

// A device that fails its checks is left out of the list and reported; the flag goes with the list.
TEST_F(HuecoTesk, UnDispositivoIncorrectoSeInformaYLaMarcaSigueALaLista) {
  // marca is the expected tieneProteccionSolar, which has to agree with the devices actually
  // written and not with those attached.
  struct Caso {
    const char* nombre;
    const char* cerramiento;
    bool conRetranqueo;  // a valid setback besides the overhang
    bool voladizoValido;
    bool marca;
    bool voladizoEnErrores;
  };
  // The last row is the subtle one: a valid overhang on a roof is left out of the list, so the
  // flag is false, yet it is not an error and is not reported.
  const Caso casos[] = {
      {"voladizo sin longitud, solo", "Fachada sur", false, false, false, true},
      {"voladizo sin longitud junto a un retranqueo", "Fachada sur", true, false, true, true},
      {"voladizo válido", "Fachada sur", false, true, true, false},
      {"voladizo válido en una cubierta", "Cubierta", false, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Valor o = objeto("HuecoEstimadas", "20.0", {{"tipoVidrio", Valor("Doble")}, {"tipoMarco", Valor("PVC")}});
    // The import finds the enclosure by this name, which is how the last case puts its opening on
    // the roof.
    tesk::ponerAtributo(o, "cerramientoAsociado", Valor(c.cerramiento));
    const auto h = importarUno(o);
    // The length is left empty, and the opening has nothing to fill it with, so the overhang is
    // invalid until the next line sets it.
    auto v = Voladizo::crear({.hueco = Valor(h), .distancia = Valor(0.2), .altura = Valor(1.2)});
    if (c.voladizoValido) v->longitud = 0.5;
    if (c.conRetranqueo)
      Retranqueo::crear({.hueco = Valor(h), .altura = Valor(1.5), .anchura = Valor(2.0), .profundidad = Valor(0.2)});
    // A new list per case, so that the counts below belong to this export alone.
    proyecto->erroresExportacion = Valor::lista();
    proyecto->exportarAAplicacionTeskHuecos();
    const Valor& lista = proyecto->tesk->datosEnvolvente[1];
    ASSERT_EQ(lista.tamano(), 1u);
    EXPECT_EQ(tesk::atributo(lista[0], "tieneProteccionSolar"), Valor(c.marca));
    const Valor l = tesk::atributo(lista[0], "elementosProteccionSolar");
    // The overhang's flag needs both a valid device and an enclosure that is not a roof; the
    // setback's flag depends only on its presence, since it is used on the façade alone.
    EXPECT_EQ(l[17], Valor(c.voladizoValido && std::string(c.cerramiento) != "Cubierta"));
    EXPECT_EQ(l[18], Valor(c.conRetranqueo));
    if (c.voladizoEnErrores) {
      ASSERT_EQ(proyecto->erroresExportacion.tamano(), 1u);
      // The faulty device is reported in its own right, while its opening is still exported.
      EXPECT_EQ(proyecto->erroresExportacion[0], Valor(std::shared_ptr<Voladizo>(v)));
    } else {
      EXPECT_EQ(proyecto->erroresExportacion.tamano(), 0u);
    }
    // Takes its devices with it, so the next case starts with an empty project.
    h->delete_();
  }
}

}  // namespace
}  // namespace interfazTesk::pruebas
