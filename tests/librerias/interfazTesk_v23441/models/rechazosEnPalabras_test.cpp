// Refusals of the envelope, project, openings and catalogue models and of the CAE texts, met with an
// object of a wrong value or shape: each names the object and the field in words, shows the value in
// words (never its repr, a type or member name), in Spanish and, with the English catalogue, in English.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "comun/ErrorComplemento.h"
#include "complemento/entornoPruebas.h"
#include "complemento/sesionInglesa.h"
#include "ISO52016/registrosPrueba.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/caes/models.h"
#include "librerias/interfazTesk_v23441/caes/textoJson.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// The Spanish environment is set up during the initialisation of globals, before any test of the
// program runs.
const bool entornoPreparado = complemento::pruebas::prepararEntorno("es");

// The message `f` throws, in Spanish or in English.
std::string mensaje(const std::function<void()>& f, bool enInglesLaSesion) {
  // The session is optional so that one function serves both languages. Being declared outside the
  // `try`, it is still alive when the error is raised and its text copied, and it ends on return,
  // so the next call starts in Spanish.
  std::optional<complemento::pruebas::SesionInglesa> ingles;
  if (enInglesLaSesion) ingles.emplace();
  std::string m;
  try {
    f();
  } catch (const comun::ErrorComplemento& e) {
    m = e.what();
  }
  // Empty when `f` throws nothing. No case expects an empty message, so a refusal that has stopped
  // happening shows up as a difference.
  return m;
}

// A case gives the operation that has to be refused and its full message in each language.
// `rechazo` runs twice, so it has to create what it needs itself and not depend on a first run.
struct Caso {
  const char* caso;
  std::function<void()> rechazo;
  const char* espanol;
  const char* ingles;
};

// The parameter is a reference to an array of unknown length, which lets one function take tables
// of different sizes. The length is lost on the way, so the caller passes it as `n`.
void comprobar(const Caso (&casos)[], std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.caso);
    // Spanish first, then English, each with a run of its own. Both texts are collected before
    // anything is compared, so a failure in one language does not hide the other.
    const std::string es = mensaje(c.rechazo, false), en = mensaje(c.rechazo, true);
    EXPECT_EQ(es, c.espanol);
    EXPECT_EQ(en, c.ingles);
    EXPECT_EQ(::pruebas::codigoEnMensaje(es), "") << es;
    EXPECT_EQ(::pruebas::codigoEnMensaje(en), "") << en;
  }
}

// Both sets of models, those of the window and those of the CAE sheets, are loaded before each
// test, and the model registries are emptied after it so that the objects the cases create do not
// pass to the next test.
class RechazosEnPalabras : public ::testing::Test {
 protected:
  void SetUp() override {
    cargar();
    caes::cargar();
  }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
};

// Refusals that arise at different moments: when a window is created, when an awning's factor is
// worked out, when a composition is exported and when host data are imported.
TEST_F(RechazosEnPalabras, ElementosYHuecos) {
  // Captured by reference by the case that needs it, which is sound because the table is run
  // before this function returns.
  const double infinito = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {"hueco con un texto por U del vidrio",
       [] { HuecoConocido::crear({.nombre = Valor("Salón"), .UvidrioConocido = Valor("abc")}); },
       "Hueco «Salón», Transmitancia térmica del vidrio [W/m²K]: «abc» no es un número",
       "Window «Salón», Glazing thermal transmittance [W/m²K]: «abc» is not a number"},
      {"hueco con una superficie infinita",
       [&] { HuecoEstimado::crear({.nombre = Valor("Cocina"), .superficie = Valor(infinito)}); },
       "Hueco «Cocina», Superficie [m²]: no es un número finito", "Window «Cocina», Area [m²]: is not a finite number"},
      {"toldo de un tejido desconocido",
       [] { Toldo::crear({.tipo = Valor("A"), .tipoTejido = Valor("seda")})->correctorFactorSolar(); },
       "Toldo, Indique si el tejido es opaco o translúcido: «seda» no es un tipo de tejido de toldo",
       "Awning, State whether the fabric is opaque or translucent: «seda» is not a kind of awning fabric"},
      {"composición sin proyecto",
       [] {
         // The composition is given a name but no project, so the export has no host data to turn
         // to. The name is there to be quoted in the message.
         const auto s = SistemaConstructivo::crear();
         s->nombre = Valor("Muro de ladrillo");
         s->exportarAAplicacionTesk();
       },
       "Sistema constructivo «Muro de ladrillo»: no tiene proyecto con datos del host",
       "Construction system «Muro de ladrillo»: has no project with host data"},
      {"zona con una lista por objeto del host",
       [] { modelosBase::nuevo<Zona>()->importarDeTesk(Valor::lista({Valor("Planta")})); },
       "Zona: los datos del host no son una zona, sino una lista", "Zone: the host's data are not a zone but a list"},
      {"patrón sin polígonos", [] { modelosBase::nuevo<PatronSombra>()->importarDeTesk(Valor::lista({Valor("x")})); },
       "Patrón de sombras: los datos del host no tienen su nombre y sus polígonos",
       "Shading pattern: the host's data do not have their name and polygons"},
      {"patrón con un número por polígonos",
       [] {
         // The name is good and the polygons are not, so the message can say which pattern it is.
         // In the case before, a list of one item has no place for polygons and the message names
         // no pattern.
         modelosBase::nuevo<PatronSombra>()->importarDeTesk(Valor::lista({Valor("Árbol"), Valor(5)}));
       },
       "Patrón de sombras «Árbol», polígonos: no son una lista, sino 5",
       "Shading pattern «Árbol», polygons: not a list but 5"},
  };
  comprobar(casos, std::size(casos));
}

TEST_F(RechazosEnPalabras, RegistrosDelHostYTextos) {
  // Positions are counted from 0: a list of 1 item where 3 are needed has position 0, so the first
  // one missing is 1. The message gives both the length found and the length needed.
  const Caso casos[] = {
      {"datos generales que no son una lista",
       [] { comprobarLista(Valor::diccionario(), 3, comun::_N("Datos generales del host")); },
       "Datos generales del host: se esperaba una lista y es un diccionario",
       "Host's general data: a list was expected and it is a dictionary"},
      {"datos generales cortos",
       [] { comprobarLista(Valor::lista({Valor(1)}), 3, comun::_N("Datos generales del host")); },
       "Datos generales del host: falta la posición 1 (tiene 1 elementos, se necesitan 3)",
       "Host's general data: position 1 is missing (it has 1 items, 3 are needed)"},
      {"material con un campo que no tiene",
       [] {
         // The name comes along with the unknown field so that the refusal can quote the material,
         // «Ladrillo», as well as the field it does not have.
         Material::crear({{"nombre", Valor("Ladrillo")}, {"color", Valor("rojo")}});
       },
       "Material «Ladrillo»: no tiene el campo «color»", "Material «Ladrillo»: has no field «color»"},
      {"texto JSON con una clave numérica",
       [] {
         // The bad key sits one level down on purpose. A key that is not a text cannot name its
         // own place, so the message names the dictionary that holds it, «fichas».
         Valor d = Valor::diccionario();
         d.dicc().asignar(Valor(3), Valor(1));
         Valor raiz = Valor::diccionario();
         raiz.dicc().asignar(Valor("fichas"), d);
         caes::textoJson(raiz);
       },
       "Una clave de «fichas» no es un texto, sino 3", "A key of «fichas» is not a text but 3"},
      {"texto JSON con un número infinito",
       [] {
         // Here the key is good and the value is not, so the message names the value by its own
         // key. Infinity has no form in JSON, which is why it has to be refused before it is
         // written.
         Valor d = Valor::diccionario();
         d.dicc().asignar(Valor("ahorro"), Valor(std::numeric_limits<double>::infinity()));
         caes::textoJson(d);
       },
       "El valor de «ahorro» no es un número finito", "The value of «ahorro» is not a finite number"},
  };
  comprobar(casos, std::size(casos));
}

TEST_F(RechazosEnPalabras, CalendariosIso52016) {
  using namespace iso52016::pruebas;
  // Each case empties the registries before it creates its calendar. It runs once for each
  // language, and the second run would otherwise start with the «Oficina» of the first still
  // registered.
  const Caso casos[] = {
      {"hora de inicio que no es un número entero",
       [] {
         vaciarRegistros();
         const auto c = calendario("Oficina");
         // The start hour is a word where a whole number is needed. It is accepted when the period
         // is built, and the refusal comes when the yearly array is asked for.
         diario(*periodo(*c, 1, 1, 1, 31, 12), 1, Valor("ocho"), 9, 1.0);
         c->getArrayAnual();
       },
       "Calendario «Oficina», periodo diario, hora de inicio: «ocho» no es un número entero",
       "Calendar «Oficina», daily period, start hour: «ocho» is not a whole number"},
      {"hora negativa",
       [] {
         vaciarRegistros();
         const auto c = calendario("Oficina");
         // -1 is a whole number, so it gets past the check of the case above and is refused for
         // its sign. The two cases keep both checks and their separate messages in view.
         diario(*periodo(*c, 1, 1, 1, 31, 12), 1, -1, 9, 1.0);
         c->getArrayAnual();
       },
       "Calendario «Oficina», periodo diario: la hora -1 es negativa",
       "Calendar «Oficina», daily period: the hour -1 is negative"},
  };
  comprobar(casos, std::size(casos));
  // The last case leaves its calendar behind. These registries are emptied with a different
  // function from the one the fixture calls on leaving, so the test does it itself.
  vaciarRegistros();
}

// In both cases the sheet is called «TER030» in the message though no name is assigned to it, so
// that code comes from the sheet's own type.
TEST_F(RechazosEnPalabras, FichasCae) {
  const Caso casos[] = {
      {"ahorro que no es un número",
       [] {
         // The saving in money is worked out from the saving in energy, so a word in the latter is
         // refused when the former is asked for, and the message names the energy field.
         const auto f = caes::Ficha::crear<caes::Ficha_Ter030_instalacion_luminariasLED>();
         f->ahorroEnergetico = Valor("mucho");
         f->ahorroEconomico();
       },
       "Ficha «TER030», Ahorro energético: «mucho» no es un número",
       "Sheet «TER030», Energy saving: «mucho» is not a number"},
      {"actividad sin horas de uso",
       [] {
         // The activity is a text, as it should be, but there are no hours of use for it. The
         // refusal says so, where a silent zero would pass for a result.
         const auto f = caes::Ficha::crear<caes::Ficha_Ter030_instalacion_luminariasLED>();
         f->actividad = Valor("Baile");
         f->tiempo_utilizacion();
       },
       "Ficha «TER030», Actividad: «Baile» no tiene horas de uso",
       "Sheet «TER030», Activity: «Baile» has no hours of use"},
  };
  comprobar(casos, std::size(casos));
}

}  // namespace
}  // namespace interfazTesk
