// Openings: declarations, construction, thermal and solar values, orientation, July irradiation and
// the 2020 building-code checks.

#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "../declaracionModelos.h"
#include "comun/ErrorComplemento.h"
#include "entornoHuecos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::ErrorComplemento;
using comun::Valor;
using modelosBase::TipoCampo;
using pruebas::Alcance;
using pruebas::CampoEsperado;

// Tests wall and roof openings: what the base and its three kinds declare, how they are built, and
// the thermal, solar and code-compliance values worked out from them. The fixture supplies a
// project, a façade and a roof, and enFachada turns a few named options into a full set for an
// opening on that façade. Many tests build one opening and then change it, its wall or the
// project's zone before asking again, so the results are expected to follow the current state
// rather than values kept from construction. Bad numbers stop construction with ErrorComplemento,
// while out-of-range values and unknown choices are accepted and show up only when the object is
// checked.
class Huecos : public pruebas::EntornoHuecos {};

TEST_F(Huecos, CamposDeLaBaseYDeCadaTipo) {
  // These fields are shared by the base and the three kinds. Each kind is checked below against a
  // copy of this list plus its own additions, so a field added to the base has to be entered only
  // here.
  std::vector<CampoEsperado> base{
      {.nombre = "proyecto", .tipo = TipoCampo::ForeignKey, .requerido = true},
      {.nombre = "cerramiento", .tipo = TipoCampo::ForeignKey, .requerido = true},
      {.nombre = "conjunto", .tipo = TipoCampo::ForeignKey},
      {.nombre = "nombre", .tipo = TipoCampo::Char, .requerido = true, .etiqueta = "Nombre"},
      {.nombre = "superficie", .tipo = TipoCampo::Float, .etiqueta = "Superficie [m²]"},
      {.nombre = "longitud", .tipo = TipoCampo::Float, .etiqueta = "Longitud"},
      {.nombre = "altura", .tipo = TipoCampo::Float, .etiqueta = "Altura [m]"},
      {.nombre = "multiplicador", .tipo = TipoCampo::Float, .requerido = true, .porDefecto = 1.0,
       .etiqueta = "Multiplicador"},
      {.nombre = "porcMarco", .tipo = TipoCampo::Float, .requerido = true, .porDefecto = 0.0,
       .etiqueta = "Porcentaje ocupado por el marco[%]"},
      {.nombre = "permeabilidad", .tipo = TipoCampo::Float, .requerido = true, .porDefecto = 27.0,
       .etiqueta = "Valor permeabilidad huecos [m³/h - m²- 100 Pa]"},
      {.nombre = "absortividad", .tipo = TipoCampo::Float, .requerido = true, .porDefecto = 0.75,
       .etiqueta = "Absortividad solar del marco []"},
      {.nombre = "patronSombra", .tipo = TipoCampo::ForeignKey},
      {.nombre = "tieneDobleVentana", .tipo = TipoCampo::Boolean, .requerido = true, .porDefecto = false,
       .etiqueta = "Indique si hay doble ventana."},
      {.nombre = "CTE2020_cumpleHE1_ULimite", .tipo = TipoCampo::Boolean, .etiqueta = "Cumple HE1 - Ulímite"},
      {.nombre = "CTE2020_HE1_ULimite", .tipo = TipoCampo::Float, .etiqueta = "U límite"},
      {.nombre = "CTE2020_HE1_modificado", .tipo = TipoCampo::Boolean, .porDefecto = true,
       .etiqueta = "¿El hueco ha sido modificado en la comprobación de la transmitancia?"},
      {.nombre = "CTE2020_HE1_modificadoPermeabilidad", .tipo = TipoCampo::Boolean, .porDefecto = true,
       .etiqueta = "¿El hueco ha sido modificado en la comprobación de la permeabilidad?"},
      {.nombre = "CTE2020_cumpleHE1_permeabilidadAire", .tipo = TipoCampo::Boolean,
       .etiqueta = "Cumple permeabilidad aire"},
      {.nombre = "CTE2020_HE1_permeabilidadAireLimite", .tipo = TipoCampo::Float,
       .etiqueta = "Permeabilidad aire límite>    Q1"},
      {.nombre = "CTE2020_cumpleHE1_relacionCambioAire", .tipo = TipoCampo::Boolean,
       .etiqueta = "Cumple relacion al cambio de aire"},
      {.nombre = "umbralActivacionProteccionSolar", .tipo = TipoCampo::Choice,
       .etiqueta = "Umbral de radiación incidente sobre el hueco para que se bajen las persinas (W/m²)"},
      {.nombre = "colorPersiana", .tipo = TipoCampo::Choice, .porDefecto = "blanco",
       .etiqueta = "Color de la persiana del hueco"},
  };
  pruebas::comprobarCampos(Hueco::clase(), base, Alcance::Declaracion);
  const CampoEsperado marco{.nombre = "tipoMarco", .tipo = TipoCampo::Choice, .requerido = true, .etiqueta = "Tipo de marco"};
  // A fresh copy of base is taken for each kind, so what is pushed for one does not leak into the
  // next. The door gets a frame type but no glazing type.
  auto puerta = base;
  puerta.push_back(marco);
  pruebas::comprobarCampos(PuertaEstimada::clase(), puerta, Alcance::Declaracion);
  auto estimado = base;
  estimado.push_back({.nombre = "tipoVidrio", .tipo = TipoCampo::Choice, .requerido = true, .etiqueta = "Tipo de vidrio"});
  estimado.push_back(marco);
  pruebas::comprobarCampos(HuecoEstimado::clase(), estimado, Alcance::Declaracion);
  auto conocido = base;
  conocido.push_back({.nombre = "UvidrioConocido", .tipo = TipoCampo::Float, .requerido = true,
                      .etiqueta = "Transmitancia térmica del vidrio [W/m²K]"});
  conocido.push_back({.nombre = "GvidrioConocido", .tipo = TipoCampo::Float, .requerido = true,
                      .etiqueta = "Factor solar del vidrio"});
  // Of the three known values, only the frame transmittance has a default. The two glazing values
  // are required and have none.
  conocido.push_back({.nombre = "UmarcoConocido", .tipo = TipoCampo::Float, .requerido = true, .porDefecto = 5.7,
                      .etiqueta = "Transmitancia térmica del marco [W/m²K]"});
  pruebas::comprobarCampos(HuecoConocido::clase(), conocido, Alcance::Declaracion);

  // The base alone has a registry of its own, and each kind has the base as its single parent. The
  // failed-construction test relies on this when it counts through Hueco::objects() after trying
  // to build a HuecoConocido.
  EXPECT_TRUE(Hueco::clase().tieneRegistroPropio());
  for (const auto* c : {&PuertaEstimada::clase(), &HuecoEstimado::clase(), &HuecoConocido::clase()}) {
    EXPECT_FALSE(c->tieneRegistroPropio()) << c->nombre();
    EXPECT_EQ(c->bases(), std::vector<const modelosBase::Clase*>{&Hueco::clase()}) << c->nombre();
  }
  EXPECT_FALSE(Hueco::clase().duplicarDescendientes());
}

// Limits and choices the model base checks.
TEST_F(Huecos, LimitesYOpciones) {
  const auto h = HuecoConocido::crear(enFachada({.UvidrioConocido = 2.0, .GvidrioConocido = 0.6}));
  // The range ends are inclusive: 100.0 passes for porcMarco and 100.5 does not, 1.0 passes for
  // absortividad and 1.01 does not. The threshold is a choice that may stay null, and its options
  // are numbers, so 250.0 fails for not being listed although it is below the accepted 300.0.
  const struct {
    const char* campo;
    Valor valor;
    bool bien;
  } casos[] = {{"porcMarco", 100.0, true},         {"porcMarco", 100.5, false},   {"porcMarco", -1.0, false},
               {"absortividad", 1.0, true},        {"absortividad", 1.01, false}, {"GvidrioConocido", 1.01, false},
               {"umbralActivacionProteccionSolar", Valor(), true},
               {"umbralActivacionProteccionSolar", 300.0, true},
               {"umbralActivacionProteccionSolar", 250.0, false}, {"colorPersiana", "negro", true},
               {"colorPersiana", "rojo", false}};
  for (const auto& c : casos) {
    // The old value is kept and put back after the check, so every row starts from the same valid
    // opening and an error can come only from the field under test.
    const Valor antes = h->valor(c.campo);
    // The assignment takes the bad value without complaint; the error appears when conErrores runs
    // the check on that field.
    h->asignar(c.campo, c.valor);
    EXPECT_EQ(pruebas::conErrores(*h, c.campo), !c.bien) << c.campo << " = " << c.valor.repr();
    h->asignar(c.campo, antes);
  }
  // An unknown glazing type does not stop construction, unlike text that is not a number. It is
  // reported by the check, and the valid frame type beside it stays free of errors.
  const auto e = HuecoEstimado::crear(enFachada({.tipoVidrio = "Triple", .tipoMarco = "PVC"}));
  EXPECT_TRUE(pruebas::conErrores(*e, "tipoVidrio"));
  EXPECT_FALSE(pruebas::conErrores(*e, "tipoMarco"));
}

TEST_F(Huecos, ValoresDeUnHuecoNuevoYTipo) {
  // The order matters: the checks after the loop pick the kinds by index. Creating them with no
  // arguments also shows that the defaults need neither a project nor a wall.
  const std::shared_ptr<Hueco> huecos[] = {PuertaEstimada::crear(), HuecoEstimado::crear(), HuecoConocido::crear(),
                                           Hueco::crear()};
  for (const auto& h : huecos) {
    SCOPED_TRACE(h->nombreClase());
    EXPECT_EQ(h->multiplicador, Valor(1.0));
    EXPECT_EQ(h->porcMarco, Valor(0.0));
    EXPECT_EQ(h->permeabilidad, Valor(27.0));
    EXPECT_EQ(h->absortividad, Valor(0.75));
    EXPECT_EQ(h->tieneDobleVentana, Valor(false));
    EXPECT_EQ(h->CTE2020_HE1_modificado, Valor(true));
    EXPECT_EQ(h->CTE2020_HE1_modificadoPermeabilidad, Valor(true));
    EXPECT_TRUE(h->umbralActivacionProteccionSolar.esNada());
    EXPECT_EQ(h->colorPersiana, Valor("blanco"));
  }
  // The static cast does no runtime check, so index 2 must stay a HuecoConocido.
  EXPECT_EQ(std::static_pointer_cast<HuecoConocido>(huecos[2])->UmarcoConocido, Valor(5.7));
  // The door and the window share the type "Estimado", so this text cannot tell them apart. The
  // base answers with its own name.
  EXPECT_EQ(huecos[0]->tipo(), "Estimado");
  EXPECT_EQ(huecos[1]->tipo(), "Estimado");
  EXPECT_EQ(huecos[2]->tipo(), "Conocido");
  EXPECT_EQ(huecos[3]->tipo(), "Hueco");
  EXPECT_EQ(huecos[2]->valor("tipo"), Valor("Conocido"));
}

// When length, height and multiplier are all present, the area is their product and the given one
// is dropped: 2.0 × 1.5 × 1.0 = 3.0 replaces 9.0. Numeric text and integers are stored as
// floating-point values.
TEST_F(Huecos, ConstructorConvierteNumerosYDerivaLaSuperficie) {
  const auto h = HuecoConocido::crear(
      enFachada({.superficie = 9.0, .longitud = 2.0, .altura = "1.5", .UvidrioConocido = "2.5", .GvidrioConocido = 1}));
  EXPECT_EQ(h->superficie, Valor(3.0));  // the multiplier keeps its 1.0
  EXPECT_EQ(h->UvidrioConocido, Valor(2.5));
  EXPECT_TRUE(h->GvidrioConocido.esFlotante());
  EXPECT_EQ(&proyectoDe(h->proyecto), proyecto.get());
  // This must run before the next two checks, which create more openings on the same façade; the
  // list is expected to hold h alone.
  EXPECT_EQ(fachada->inversos<Hueco>("huecos"), std::vector<std::shared_ptr<Hueco>>{h});
  // With no length or height the product cannot be formed, so the given area stays. With no area
  // either, it is left null, not zero.
  EXPECT_EQ(HuecoEstimado::crear(enFachada({.superficie = "4.5"}))->superficie, Valor(4.5));
  EXPECT_TRUE(HuecoEstimado::crear(enFachada({}))->superficie.esNada());
}

TEST_F(Huecos, UnValorQueNoEsNumeroHaceFallarLaConstruccionYNoDejaNada) {
  // Here campo holds the expected piece of the error message, which starts with the field's label,
  // not its name. An explicit empty text or null is an error, although leaving the area out
  // altogether is allowed, and a decimal comma is rejected.
  const struct {
    OpcionesHueco opciones;
    const char* campo;
  } casos[] = {{{.superficie = ""}, "Superficie [m²]: falta el número"},
               {{.porcMarco = Valor()}, "Porcentaje ocupado por el marco[%]: falta el número"},
               {{.UvidrioConocido = "2,5"}, "Transmitancia térmica del vidrio [W/m²K]: «2,5» no es un número"}};
  for (const auto& c : casos) {
    try {
      HuecoConocido::crear(enFachada(c.opciones));
      ADD_FAILURE() << c.campo;
    } catch (const ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.campo), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Hueco::objects().count(), 0u);
  // The façade may have no "huecos" relation at all or an empty one; both mean that nothing was
  // left behind. The first test guards the second, so the list is read only if the relation
  // exists.
  EXPECT_FALSE(fachada->tieneInverso("huecos") && !fachada->inversos("huecos").empty());
}

TEST_F(Huecos, ReglaDeDimensionesYComprobacionDeLaSuperficie) {
  const auto h = HuecoConocido::crear(enFachada({.longitud = 1.2, .altura = 1.0}));
  h->longitud = 2.0;
  // Called without arguments, it recalculates the area from the fields as they stand: 2.0 × 1.0 ×
  // 1.0 = 2.0.
  h->importarDimensiones();
  EXPECT_EQ(h->superficie, Valor(2.0));
  // The arguments are length, height, multiplier and area. "abc" and null leave the length at 2.0
  // and the height at 1.0, "2" becomes the multiplier, and the area is 2.0 × 1.0 × 2.0 = 4.0, so
  // the "7" is ignored.
  h->importarDimensiones("abc", Valor(), "2", "7");
  EXPECT_EQ(h->longitud, Valor(2.0));
  EXPECT_EQ(h->superficie, Valor(4.0));
  EXPECT_TRUE(h->validador_superficie().empty());
  // A missing area is accepted while all three dimensions are there. Once the multiplier is null
  // as well, neither route gives an area and the validator complains.
  h->superficie = Valor();
  EXPECT_TRUE(h->validador_superficie().empty());
  h->multiplicador = Valor();
  EXPECT_FALSE(h->validador_superficie().empty());
  h->importarDimensiones("", "", "", "3.5");
  EXPECT_EQ(h->superficie, Valor(3.5));
  EXPECT_TRUE(h->validador_superficie().empty());  // an area stands in for the dimensions
}

// Kinds × frame share × double window. Known: glazing 2.0 / 0.6, frame 5.7; estimated window "Simple"
// (5.778 / 0.819) with a metal frame (5.7); estimated door with a wooden frame (2.2).
TEST_F(Huecos, ValoresTermicosPorTipoMarcoYDobleVentana) {
  // The double-window rule adds a resistance of 0.18 to the inverse of U: 1 / (1/5.7 + 0.18) is
  // about 2.81. The solar factor is multiplied by 0.82 instead, so 0.6 becomes 0.492.
  const double dv57 = 1 / (1 / 5.7 + 0.18);
  const struct {
    const char* tipo;
    double porcMarco;
    bool doble;
    double Uvidrio, Gvidrio, Umarco;
    // An estimated window needs one record each for glazing U, solar factor and frame U. With a
    // 100 % frame the glazing values are 0 without any lookup, leaving one. That shortcut must
    // come before the double-window rule, which rejects a zero U. The frame has no such shortcut:
    // at 0 % its U is still worked out.
    std::size_t registrosTabla;  // table records built for the three values
  } casos[] = {
      {"conocido", 20, false, 2.0, 0.6, 5.7, 0},
      {"conocido", 0, true, 1 / 0.68, 0.492, dv57, 0},
      {"conocido", 100, true, 0.0, 0.0, dv57, 0},
      {"ventana", 0, false, 5.778, 0.819, 5.7, 3},
      {"ventana", 20, true, 1 / (1 / 5.778 + 0.18), 0.819 * 0.82, dv57, 3},
      {"ventana", 100, false, 0.0, 0.0, 5.7, 1},
      {"puerta", 100, true, 0.0, 0.0, 1 / (1 / 2.2 + 0.18), 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.porcMarco) + (c.doble ? " doble" : ""));
    // All kinds receive the same options, including those meant for another kind. An estimated
    // window must give 5.778 from its table even though a known glazing U of 2.0 is also passed.
    const OpcionesHueco o =
        enFachada({.porcMarco = c.porcMarco, .tieneDobleVentana = c.doble, .tipoVidrio = "Simple",
                   .tipoMarco = std::string(c.tipo) == "puerta" ? "Madera" : "Metálico sin RPT",
                   .UvidrioConocido = 2.0, .GvidrioConocido = 0.6});
    // The casts give the three branches one common type; pointers to sibling kinds do not convert
    // to each other.
    const std::shared_ptr<Hueco> h = std::string(c.tipo) == "conocido" ? std::shared_ptr<Hueco>(HuecoConocido::crear(o))
                                     : std::string(c.tipo) == "ventana" ? std::shared_ptr<Hueco>(HuecoEstimado::crear(o))
                                                                         : std::shared_ptr<Hueco>(PuertaEstimada::crear(o));
    // The log is emptied after construction and its size is read before Uhueco() is called, so
    // only the three readings in between are counted.
    tesk::Envolvente::tablasValores::llamadas().vaciar();
    EXPECT_NEAR(h->Uvidrio(), c.Uvidrio, 1e-12);
    EXPECT_NEAR(h->Gvidrio(), c.Gvidrio, 1e-12);
    EXPECT_NEAR(h->Umarco(), c.Umarco, 1e-12);
    EXPECT_EQ(tesk::Envolvente::tablasValores::llamadas().llamadas().size(), c.registrosTabla);
    // The frame share weights values that already include the double-window rule; the rule is not
    // applied again to the mix.
    const double esperado = c.Uvidrio * (100 - c.porcMarco) / 100 + c.Umarco * c.porcMarco / 100;
    EXPECT_NEAR(h->Uhueco(), esperado, 1e-12);
  }
}

TEST_F(Huecos, TransmitanciaYFactorSolarDeVerano) {
  const auto h = HuecoConocido::crear(enFachada({.porcMarco = 20.0, .UvidrioConocido = 2.0, .GvidrioConocido = 0.6}));
  // 2.0 × 0.8 + 5.7 × 0.2 = 2.74. In the summer solar factor the glazing gives 0.6 × 0.8 = 0.48,
  // and the remaining 0.0342 equals 0.2 × 0.04 × 5.7 × 0.75, the frame's share with its U and
  // absorptivity.
  EXPECT_NEAR(h->Uhueco(), 2.74, 1e-12);
  EXPECT_NEAR(h->factorSolarHuecoVerano(), 0.5142, 1e-12);
  h->porcMarco = 0.0;
  EXPECT_EQ(h->Uhueco(), 2.0);
  EXPECT_EQ(h->factorSolarHuecoVerano(), 0.6);
}

// A zero U under the double-window rule is an error, never a silent 0.
TEST_F(Huecos, DobleVentanaConUCeroFalla) {
  // In floating point, 1 / (1/0 + 0.18) would quietly come out as 0, so the zero has to be caught
  // before the division.
  const auto h = HuecoConocido::crear(
      enFachada({.tieneDobleVentana = true, .UvidrioConocido = 0.0, .GvidrioConocido = 0.5, .UmarcoConocido = 0.0}));
  EXPECT_THROW(h->Uvidrio(), ErrorComplemento);
  EXPECT_THROW(h->Umarco(), ErrorComplemento);
  EXPECT_THROW(Hueco::crear(enFachada())->Uvidrio(), ErrorComplemento);  // no kind, no values
}

TEST_F(Huecos, OrientacionAngulosEIrradiacionDeJulio) {
  const auto h = HuecoConocido::crear(enFachada());
  // Angles are measured from south, negative towards east and positive towards west, and returned
  // in radians: NE is -135°, about -2.356. The opening has no orientation of its own and reads the
  // one set on its wall.
  const struct {
    const char* orientacion;
    double grados;
    double julio;  // zone D3
  } casos[] = {{"Norte", 180, 58.91}, {"Sur", 0, 89.15}, {"Este", -90, 124.81}, {"NE", -135, 94.22}, {"SO", 45, 115.91}};
  for (const auto& c : casos) {
    fachada->fijarAtributoLibre("orientacion", c.orientacion);
    EXPECT_EQ(h->orientacion(), Valor(c.orientacion));
    EXPECT_NEAR(h->anguloOrientacion(), c.grados * std::numbers::pi / 180, 1e-12) << c.orientacion;
    EXPECT_EQ(h->irradiacionSolarMesJulio(), c.julio) << c.orientacion;
  }
  h->cerramiento = cubierta;  // its own orientation plays no part
  EXPECT_EQ(h->orientacion(), Valor("Techo"));
  EXPECT_EQ(h->anguloOrientacion(), 0.0);
  EXPECT_EQ(h->anguloInclinacion(), std::numbers::pi / 2);
  EXPECT_EQ(h->irradiacionSolarMesJulio(), 220.32);
  // The same roof gives another figure once the project's zone changes, so the irradiation depends
  // on zone as well as orientation. A zone with no figure, such as B1, raises an error.
  camposDe(*proyecto).HE1 = "alpha4";
  EXPECT_EQ(h->irradiacionSolarMesJulio(), 235.08);
  camposDe(*proyecto).HE1 = "B1";
  EXPECT_THROW(h->irradiacionSolarMesJulio(), ErrorComplemento);
  // Without its element, every reading of it names the opening and the relation.
  h->cerramiento = nullptr;
  // The three readings must fail with the same text, since each needs the wall first. ADD_FAILURE
  // covers a reading that returns normally.
  for (const auto& lectura : std::vector<std::function<void()>>{[&] { h->orientacion(); }, [&] { h->anguloOrientacion(); },
                                                                [&] { h->irradiacionSolarMesJulio(); }}) {
    try {
      lectura();
      ADD_FAILURE() << "sin error";
    } catch (const ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), "La relación cerramiento de HuecoConocido «" +
                                           h->nombre.texto() + "» no tiene objeto asignado");
    }
  }
}

TEST_F(Huecos, TextoEnAscii) {
  const auto h = HuecoConocido::crear(enFachada({.nombre = "Baño norte"}));
  // Characters outside ASCII are dropped, not replaced by a similar letter: "Baño" becomes "Bao".
  EXPECT_EQ(h->repr(), "HuecoConocido: Bao norte (" + std::to_string(h->id()) + ")");
}

TEST_F(Huecos, ULimitePorZonaDeInvierno) {
  const auto h = HuecoConocido::crear(enFachada({.porcMarco = 20.0}));
  // A frame share above 50 % gives 5.7 before the zone is looked at, so even the unknown "x9" has
  // a limit at 60 %. At exactly 50 % the zone still decides: C1 gives 2.1 and "x9" throws.
  const struct {
    const char* zona;
    double porcMarco, limite;
  } casos[] = {{"alpha3", 20, 3.2}, {"A3", 20, 2.7}, {"B4", 20, 2.3}, {"C1", 50, 2.1}, {"C1", 50.5, 5.7},
               {"D3", 20, 1.8},     {"E1", 20, 1.8}, {"x9", 60, 5.7}};
  // The object is const yet its fields can be assigned, because it gives access to the project's
  // own fields; the opening sees each new zone.
  const auto campos = camposDe(*proyecto);
  for (const auto& c : casos) {
    campos.HE1 = c.zona;
    h->porcMarco = c.porcMarco;
    EXPECT_EQ(h->getCTE2020_HE1_ULimite(), c.limite) << c.zona << " " << c.porcMarco;
  }
  campos.HE1 = "x9";
  h->porcMarco = 50.0;
  EXPECT_THROW(h->getCTE2020_HE1_ULimite(), ErrorComplemento);
}

// The case rule decides first; a checked opening without a limit does not comply.
TEST_F(Huecos, ComprobacionesDe2020) {
  const auto h = HuecoConocido::crear(enFachada({.porcMarco = 20.0, .UvidrioConocido = 2.0, .GvidrioConocido = 0.6}));
  h->UmarcoConocido = 2.5;  // Uhueco 2.1
  const struct {
    const char *tipo, *zona;
    bool modificado, modificadoPermeabilidad;
    double permeabilidad;
    // Null means the check did not apply. New buildings and changes of use are checked whatever
    // the flags say; the two reform cases follow the flag of each check separately. For "x1" the
    // calculation records a null limit and false instead of letting the error out.
    Valor limiteU, cumpleU, limiteQ, cumpleQ;
  } casos[] = {
      {"edificioNuevo", "C1", true, true, 27.0, 2.1, true, 9.0, false},
      {"edificioNuevo", "alpha2", false, false, 27.0, 3.2, true, 27.0, true},
      {"edificioNuevo", "D3", true, true, 9.0, 1.8, false, 9.0, true},
      {"reformaMenos25Envolvente", "C1", false, true, 27.0, Valor(), Valor(), 9.0, false},
      {"reformaMas25Envolvente", "C1", true, false, 27.0, 2.1, true, Valor(), Valor()},
      {"cambioUso", "C1", false, false, 27.0, 2.1, true, 9.0, false},
      {"edificioNuevo", "x1", true, true, 27.0, Valor(), false, Valor(), false},
      {"reformaMas25Envolvente", "x1", false, false, 27.0, Valor(), Valor(), Valor(), Valor()},
  };
  const auto campos = camposDe(*proyecto);
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.zona);
    campos.CTE2020_tipoComprobacion = c.tipo;
    campos.HE1 = c.zona;
    h->CTE2020_HE1_modificado = c.modificado;
    h->CTE2020_HE1_modificadoPermeabilidad = c.modificadoPermeabilidad;
    h->permeabilidad = c.permeabilidad;
    // The opening is reused between rows, so a check that does not apply must also clear old
    // results: the D3 row leaves a limit of 1.8 and the next row expects null.
    h->calculoCumple_CTE2020_HE1_Ulimite();
    h->calculoCumple_CTE2020_HE1_permeabilidadAire();
    EXPECT_EQ(h->CTE2020_HE1_ULimite, c.limiteU);
    EXPECT_EQ(h->CTE2020_cumpleHE1_ULimite, c.cumpleU);
    EXPECT_EQ(h->CTE2020_HE1_permeabilidadAireLimite, c.limiteQ);
    EXPECT_EQ(h->CTE2020_cumpleHE1_permeabilidadAire, c.cumpleQ);
  }
  // The last row left an unknown zone and a reform with both flags off, which would skip the
  // check, so the case and zone are set again.
  campos.CTE2020_tipoComprobacion = "edificioNuevo";
  campos.HE1 = "C1";
  // The limit itself complies, as the first row shows with 2.1 against 2.1. Here U is 1.6 +
  // 0.5000001 = 2.1000001 and must fail, so the comparison cannot round to a few decimals.
  h->UmarcoConocido = 2.5000005;  // Uhueco just above 2.1
  h->calculoCumple_CTE2020_HE1_Ulimite();
  EXPECT_EQ(h->CTE2020_cumpleHE1_ULimite, Valor(false));
}

}  // namespace
}  // namespace interfazTesk
