// The opaque element base: fields, constructor, names, net area, dimensions and the area check.

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::nuevo;
using modelosBase::TipoCampo;
using pruebas::CampoEsperado;

// An opening stand-in: only what the element reads of its openings.
class HuecoDePrueba : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Cerramiento> cerramiento;
  Valor superficie;
};

const Clase& HuecoDePrueba::clase() {
  static const Clase c(Clase::Tipo<HuecoDePrueba>{}, "HuecoDePrueba", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("cerramiento", &HuecoDePrueba::cerramiento,
               modelosBase::ForeignKey<Cerramiento>().related_name("huecos"))
        .campo("superficie", &HuecoDePrueba::superficie, modelosBase::FloatField());
  });
  return c;
}

class Cerramientos : public ::testing::Test {
protected:
  void TearDown() override {
    HuecoDePrueba::objects().reset();
    pruebas::vaciarRegistrosModelo();
  }

  // Assigning the relation is enough to attach the opening. Callers may drop the returned pointer:
  // the opening goes on counting until the registry is reset.
  std::shared_ptr<HuecoDePrueba> hueco(const std::shared_ptr<Cerramiento>& c, double superficie) {
    auto h = nuevo<HuecoDePrueba>();
    h->cerramiento = c;
    h->superficie = superficie;
    return h;
  }
};

TEST_F(Cerramientos, CamposYRegistro) {
  // The table must follow declaration order, since names are compared as a sequence. The
  // declaration scope is needed because three of these fields have choices, which the complete
  // scope does not admit; under it the limits, targets and inverse names written here are not
  // compared.
  pruebas::comprobarCampos(
      Cerramiento::clase(),
      {{.nombre = "proyecto", .tipo = TipoCampo::ForeignKey, .destino = &claseProyecto(), .inverso = "cerramientos"},
       {.nombre = "nombre", .tipo = TipoCampo::Char, .requerido = true, .etiqueta = "Nombre"},
       {.nombre = "superficie", .tipo = TipoCampo::Float, .requerido = true, .etiqueta = "Superficie bruta [m²]",
        .min = 0.0},
       {.nombre = "datosOriginalTesk", .tipo = TipoCampo::List},
       {.nombre = "tipo", .tipo = TipoCampo::Choice, .requerido = true, .etiqueta = "Fachada, cubierta, ..."},
       {.nombre = "patronSombra", .tipo = TipoCampo::ForeignKey, .destino = &PatronSombra::clase(),
        .inverso = "cerramientos"},
       {.nombre = "modoDefinicionU", .tipo = TipoCampo::Choice, .requerido = true,
        .etiqueta = "Modo definición de la U"},
       {.nombre = "longitud", .tipo = TipoCampo::Float, .etiqueta = "Longitud [m]", .min = 0.0},
       {.nombre = "altura", .tipo = TipoCampo::Float, .etiqueta = "Altura [m]", .min = 0.0},
       {.nombre = "multiplicador", .tipo = TipoCampo::Float, .requerido = true, .porDefecto = Valor(1.0),
        .etiqueta = "Multiplicador", .min = 0.0},
       {.nombre = "zona", .tipo = TipoCampo::ForeignKey, .destino = &Zona::clase(), .inverso = "cerramientos"},
       {.nombre = "enContactoCon", .tipo = TipoCampo::Choice, .requerido = true, .etiqueta = "En contacto con"},
       {.nombre = "CTE2020_cumpleHE1_ULimite", .tipo = TipoCampo::Boolean, .etiqueta = "Cumple HE1 - Ulímite"},
       {.nombre = "CTE2020_HE1_ULimite", .tipo = TipoCampo::Float, .etiqueta = "U límite"},
       {.nombre = "CTE2020_HE1_modificado", .tipo = TipoCampo::Boolean, .porDefecto = Valor(true),
        .etiqueta = "¿El cerramiento ha sido modificado en la comprobación de la transmitancia?"},
       {.nombre = "CTE2020_cumpleHS1_condensacionesIntersticiales", .tipo = TipoCampo::Boolean,
        .etiqueta = "Cumple HS1 - Condensaciones Intersticiales"}},
      pruebas::Alcance::Declaracion);
  const Clase& c = Cerramiento::clase();
  // Choices are compared in order too, so reordering them fails just as adding or removing one
  // does.
  EXPECT_EQ(pruebas::textosDe(*c.buscarCampo("tipo")->definicion.opciones),
            (std::vector<std::string>{"Fachada", "Cubierta", "Suelo", "Partición Interior"}));
  EXPECT_EQ(pruebas::textosDe(*c.buscarCampo("modoDefinicionU")->definicion.opciones),
            (std::vector<std::string>{"Conocidas", "Estimadas", "Por defecto"}));
  EXPECT_EQ(pruebas::textosDe(*c.buscarCampo("enContactoCon")->definicion.opciones),
            (std::vector<std::string>{"aire", "terreno", "vertical", "horizontal superior", "horizontal inferior",
                                      "edificio"}));
  EXPECT_TRUE(c.tieneRegistroPropio());
  // A plain attribute, not a field: it is missing from the table above, yet it can be found and
  // read by name.
  EXPECT_TRUE(c.buscarAtributo("definidoPorCapas"));
  // After the construction systems.
  const auto& modulo = clasesDelModulo();
  const auto sistema = std::find(modulo.begin(), modulo.end(), &SistemaConstructivo::clase());
  // Stops the test if the construction systems come last, because the next line would then read
  // past the end.
  ASSERT_NE(sistema + 1, modulo.end());
  EXPECT_EQ(sistema[1], &Cerramiento::clase());
}

TEST_F(Cerramientos, ConstructorSinValoresYConValores) {
  const auto vacio = Cerramiento::crear();
  // Without arguments the original data is an empty list rather than no value, while area and name
  // stay without value and the multiplier takes its declared default.
  EXPECT_TRUE(vacio->datosOriginalTesk.esLista());
  EXPECT_EQ(vacio->datosOriginalTesk.tamano(), 0u);
  EXPECT_FALSE(vacio->proyecto);
  EXPECT_TRUE(vacio->superficie.esNada());
  EXPECT_TRUE(vacio->nombre.esNada());
  EXPECT_EQ(vacio->multiplicador, Valor(1.0));
  EXPECT_EQ(vacio->CTE2020_HE1_modificado, Valor(true));
  EXPECT_TRUE(vacio->CTE2020_cumpleHE1_ULimite.esNada());
  EXPECT_EQ(vacio->valor("definidoPorCapas"), Valor(false));

  const auto proyecto = nuevoProyecto();
  const Valor datos = Valor::lista({"Fachada"});
  const auto lleno = Cerramiento::crear({.datosOriginalTesk = datos, .proyecto = proyecto,
                                         .superficie = Valor(12.5), .nombre = Valor("F1")});
  // Identity, not equality: the element holds the very list it was given, so a change made through
  // either side is seen by both.
  EXPECT_TRUE(lleno->datosOriginalTesk.mismoObjeto(datos));
  EXPECT_EQ(lleno->superficie, Valor(12.5));
  EXPECT_EQ(lleno->nombre, Valor("F1"));
  // Passing the project to the constructor already enters the element in the project's inverse
  // list; no further call is needed.
  EXPECT_EQ(comoModelo(*proyecto).inversos<Cerramiento>("cerramientos"),
            std::vector<std::shared_ptr<Cerramiento>>{lleno});
}

TEST_F(Cerramientos, NombresYTextoForma) {
  const auto c = Cerramiento::crear({.nombre = Valor("Fachada señal")});
  // The text form drops letters outside ASCII instead of replacing them, so "señal" becomes
  // "seal".
  EXPECT_EQ(c->repr(), "Cerramiento: Fachada seal");
  // Short names are padded with spaces to 30 characters: 13 letters and 17 spaces, although ñ
  // takes two bytes.
  EXPECT_EQ(c->nombreParaTabla(), "Fachada señal" + std::string(17, ' '));
  // Characters, not bytes: 31 letters with accents are cut to 30.
  c->nombre = "áéíóúáéíóúáéíóúáéíóúáéíóúáéíóúX";
  EXPECT_EQ(c->nombreParaTabla(), "áéíóúáéíóúáéíóúáéíóúáéíóúáéíóú");
  c->nombre = std::string(30, 'a');
  EXPECT_EQ(c->nombreParaTabla(), std::string(30, 'a'));
  c->nombre = "";
  EXPECT_EQ(c->nombreParaTabla(), std::string(30, ' '));
  // The literal is split after \xf1 because the "a" that follows is a hexadecimal digit and would
  // be taken into the escape.
  c->nombre = Valor::bytes("Fachada se\xf1" "al");  // a host name in its code page
  EXPECT_EQ(c->nombreParaTabla(), "Fachada señal" + std::string(17, ' '));

  // An element without a zone reports this fixed name for the whole building.
  EXPECT_EQ(c->nombreZona(), "Edificio Objeto");
  auto zona = nuevo<Zona>();
  zona->nombre = "Planta baja";
  c->zona = zona;
  EXPECT_EQ(c->nombreZona(), "Planta baja");
}

TEST_F(Cerramientos, SuperficieNeta) {
  const auto c = Cerramiento::crear({.superficie = Valor(20.0)});
  EXPECT_EQ(c->superficieNeta(), Valor(20.0));  // no openings list at all
  hueco(c, 3.5);
  hueco(c, 1.5);
  EXPECT_EQ(c->superficieNeta(), Valor(15.0));
  // The three openings now add up to 35, and 20 - 35 = -15.
  hueco(c, 30.0);
  EXPECT_EQ(c->superficieNeta(), Valor(-15.0));  // no lower bound
  HuecoDePrueba::objects().reset();
  EXPECT_EQ(c->superficieNeta(), Valor(20.0));  // an emptied list sums to 0
}

TEST_F(Cerramientos, ImportarDimensiones) {
  struct Caso {
    const char* nombre;
    Valor longitudPrevia, longitud, altura, multiplicador, superficie;
    Valor superficieEsperada, longitudEsperada;
  };
  // Length × height × multiplier wins over the given area: 4.0 × 2.5 × 2 = 20.0, and "99" is
  // ignored. An empty multiplier leaves the default 1.0. Text that is not a number keeps the
  // earlier length, so "x" gives 3.0 × 2.0 × 1.0 = 6.0. With a dimension missing, the area text is
  // used, or no value if that cannot be read either.
  const Caso casos[] = {
      {"textos", Valor(), " 4.0 ", "2.5", "2", "99", Valor(20.0), Valor(4.0)},
      {"numeros", Valor(), 4, 2.5, 1.0, "", Valor(10.0), Valor(4.0)},
      {"sin dimensiones: area", Valor(), "", "", "", "12.5", Valor(12.5), Valor()},
      {"coma decimal no es numero", Valor(), "4,0", "2.5", "", "12,5", Valor(), Valor()},
      {"longitud previa conservada", Valor(3.0), "x", "2.0", "", "7", Valor(6.0), Valor(3.0)},
      {"un entero guardado no cuenta", Valor(3), "", "2.0", "", "7", Valor(7.0), Valor(3)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto c = Cerramiento::crear();
    c->longitud = caso.longitudPrevia;
    c->importarDimensiones(caso.longitud, caso.altura, caso.multiplicador, caso.superficie);
    EXPECT_EQ(c->superficie, caso.superficieEsperada);
    // Kinds are checked apart from values because an integer and a decimal can compare equal: the
    // 4 passed in must be stored as 4.0, while the earlier integer 3 must stay as it was.
    EXPECT_EQ(c->superficie.tipo(), caso.superficieEsperada.tipo());
    EXPECT_EQ(c->longitud, caso.longitudEsperada);
    EXPECT_EQ(c->longitud.tipo(), caso.longitudEsperada.tipo());
  }
  // No value is not a text: it fails, and the steps done stay done.
  const auto c = Cerramiento::crear();
  // The length is stored before the height is read, and nothing is rolled back. A caller that
  // catches the error holds an element with the new length and no area, even though "3" was a
  // valid one.
  EXPECT_THROW(c->importarDimensiones("4.0", Valor(), "", "3"), comun::ErrorComplemento);
  EXPECT_EQ(c->longitud, Valor(4.0));
  EXPECT_TRUE(c->superficie.esNada());
}

TEST_F(Cerramientos, ComprobacionDeSuperficie) {
  const auto c = Cerramiento::crear();
  EXPECT_TRUE(pruebas::conErrores(*c, "superficie"));  // multiplier only: the area is needed
  c->superficie = -1.0;
  EXPECT_FALSE(c->validador_superficie().empty());
  c->superficie = 0.0;
  EXPECT_TRUE(c->validador_superficie().empty());  // 0.0 passes the inclusive minimum
  // The area is cleared so that the next check can pass only through the dimensions.
  c->superficie = Valor();
  c->longitud = 4.0;
  c->altura = 2.5;
  EXPECT_TRUE(c->validador_superficie().empty());  // the dimensions give the area
  // Length and height alone are not enough: all three factors are needed to stand in for the area.
  c->multiplicador = Valor();
  EXPECT_FALSE(c->validador_superficie().empty());
}

}  // namespace
}  // namespace interfazTesk
