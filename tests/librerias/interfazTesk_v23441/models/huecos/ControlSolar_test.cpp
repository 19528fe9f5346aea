// Solar-control devices: declarations, constructors, their correctors against the recording
// simulator, the opening's combined correctors, and the one-to-one upkeep.

#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"

#include <gtest/gtest.h>

#include "../declaracionModelos.h"
#include "comun/ErrorComplemento.h"
#include "entornoHuecos.h"

namespace interfazTesk {
namespace {

using comun::ErrorComplemento;
using comun::Valor;
using modelosBase::TipoCampo;
using pruebas::CampoEsperado;
namespace ffs = tesk::Calculos::funcionFactorSombra;

// Each test starts with one known opening, 0.9 m long and 1.2 m high, on the façade of the base
// fixture. Devices attach to it through their own hueco field, so a test seldom has to touch the
// opening itself.
class ControlSolar : public pruebas::EntornoHuecos {
protected:
  void SetUp() override {
    EntornoHuecos::SetUp();
    hueco = HuecoConocido::crear(enFachada({.longitud = 0.9, .altura = 1.2}));
  }
  std::shared_ptr<HuecoConocido> hueco;
};

// The expected link of a device to its opening: one-to-one towards Hueco, with the name under
// which the opening finds the device. That same name is what inversoUnico and tieneInverso take.
CampoEsperado enlace(const char* inverso) {
  return {.nombre = "hueco", .tipo = TipoCampo::OneToOne, .destino = &Hueco::clase(), .inverso = inverso};
}

// The expected shape of a required measure: at least 0, and with an upper limit only when max is
// given.
CampoEsperado real(const char* nombre, const char* etiqueta, std::optional<double> max = {}) {
  return {.nombre = nombre, .tipo = TipoCampo::Float, .requerido = true, .etiqueta = etiqueta, .min = 0.0, .max = max};
}

TEST_F(ControlSolar, CamposDeLosSieteDispositivos) {
  pruebas::comprobarCampos(Voladizo::clase(), {enlace("voladizo"),
                                               real("longitud", "Indique longitud del vuelo [m]", 1000.0),
                                               real("distancia", "Indique la distancia sobre el capialzado [m]", 1000.0),
                                               real("altura", "Indique la altura del hueco [m]", 1000.0)});
  pruebas::comprobarCampos(Retranqueo::clase(),
                           {enlace("retranqueo"), real("altura", "Indique la altura del hueco [m]", 1000.0),
                            real("anchura", "Indique la anchura del hueco [m]", 1000.0),
                            real("profundidad", "Indique la profundidad del retranqueo del hueco [m]", 1000.0)});
  pruebas::comprobarCampos(OtroElementoCorrectorSolar::clase(),
                           {enlace("otroElementoControlSolar"),
                            real("correctorFactorSolarInvierno", "Corrector factor solar invierno", 1.0),
                            real("correctorFactorSolarVerano", "Corrector factor solar verano", 1.0)});
  // Both slat classes must declare the same fields; only the inverse name and the label of the
  // angle differ, so one loop checks the two.
  for (const auto& [clase, inverso, etiqueta] :
       {std::tuple{&LamasHorizontales::clase(), "lamasHorizontales", "Indique el ángulo de inclinación [º]"},
        std::tuple{&LamasVerticales::clase(), "lamasVerticales", "Indique el ángulo de orientación [º]"}}) {
    pruebas::comprobarCampos(*clase, {enlace(inverso), real("angulo", etiqueta, 360.0),
                                      {.nombre = "transmisividad", .tipo = TipoCampo::Float, .porDefecto = 0.5,
                                       .etiqueta = "Indique la transmisividad de la lama []", .min = 0.0, .max = 1.0},
                                      {.nombre = "reflectividad", .tipo = TipoCampo::Float, .porDefecto = 0.5,
                                       .etiqueta = "Indique la reflectividad de la lama []", .min = 0.0, .max = 1.0}});
  }
  pruebas::comprobarCampos(Lucernario::clase(), {enlace("lucernario"), real("altura", "Dimensión X [m]", 1e4),
                                                 real("anchura", "Dimensión Y [m]", 1e4),
                                                 real("profundidad", "Dimensión Z [m]", 1e4)});
  pruebas::comprobarCampos(
      Toldo::clase(),
      {enlace("toldo"),
       {.nombre = "tipo", .tipo = TipoCampo::Choice, .requerido = true,
        .etiqueta = "Indique como se se define el ángulo de apertura del toldo: A ó B"},
       {.nombre = "tipoTejido", .tipo = TipoCampo::Choice, .requerido = true,
        .etiqueta = "Indique si el tejido es opaco o translúcido"},
       {.nombre = "angulo", .tipo = TipoCampo::Float, .requerido = true, .etiqueta = "Indique el ángulo abarcado por el toldo [º]"}},
      pruebas::Alcance::Declaracion);
  // The angle has no declared limits, so 360.0 passes; "C" is not among the choices. The instance
  // is still created, because choices are checked on validation and not by the constructor.
  const auto t = Toldo::crear({.hueco = Valor(hueco), .tipo = "C", .tipoTejido = "translúcido", .angulo = 360.0});
  EXPECT_EQ(pruebas::camposConErrores(*t), std::vector<std::string>{"tipo"});
  for (const auto* c : {&Toldo::clase(), &Voladizo::clase(), &Retranqueo::clase(), &OtroElementoCorrectorSolar::clase(),
                        &LamasHorizontales::clase(), &LamasVerticales::clase(), &Lucernario::clase()})
    EXPECT_TRUE(c->tieneRegistroPropio()) << c->nombre();
}

// The opening is 1.2 m high and 0.9 m wide.
TEST_F(ControlSolar, ConstructoresTomanLasMedidasDelHuecoQueFaltan) {
  const Valor h(hueco);
  const auto v = Voladizo::crear({.hueco = h});
  // The height was not given, so it comes from the opening. The length stays empty although the
  // opening has a longitud too: for an overhang that field is how far it projects, which the
  // opening cannot tell.
  EXPECT_EQ(v->altura, Valor(1.2));
  EXPECT_TRUE(v->longitud.esNada());
  const auto r = Retranqueo::crear({.hueco = h, .profundidad = 0.25});
  EXPECT_EQ(r->altura, Valor(1.2));
  EXPECT_EQ(r->anchura, Valor(0.9));
  // Frees the opening's single setback place before another setback is made on it.
  r->hueco = nullptr;
  // Only the missing measure is filled in: the given width 2 stays as it is, and the height 1.2
  // comes from the opening.
  const auto r2 = Retranqueo::crear({.hueco = h, .anchura = 2});
  EXPECT_EQ(r2->anchura, Valor(2.0));
  EXPECT_EQ(r2->altura, Valor(1.2));
  const auto l = Lucernario::crear({.hueco = h});
  EXPECT_EQ(l->altura, Valor(1.2));
  EXPECT_EQ(l->anchura, Valor(0.9));
  // The opening has no measure that matches the depth, so it stays empty instead of becoming zero.
  EXPECT_TRUE(l->profundidad.esNada());
  // With no opening there is nothing to copy from: the given height is kept and the width stays
  // empty, without an error.
  const auto sinHueco = Retranqueo::crear({.altura = 1});
  EXPECT_EQ(sinHueco->altura, Valor(1.0));
  EXPECT_TRUE(sinHueco->anchura.esNada());
  const auto lamas = LamasHorizontales::crear({.hueco = h, .angulo = 30});
  EXPECT_EQ(lamas->angulo, Valor(30.0));
  // Both optical values were left out and take the declared default of 0.5.
  EXPECT_EQ(lamas->transmisividad, Valor(0.5));
  EXPECT_EQ(lamas->reflectividad, Valor(0.5));
  const auto toldo = Toldo::crear({.hueco = h, .tipo = "A", .tipoTejido = "opaco", .angulo = 45});
  EXPECT_EQ(toldo->tipo, Valor("A"));
  EXPECT_EQ(toldo->angulo, Valor(45.0));
  hueco->altura = 2.0;
  EXPECT_EQ(v->altura, Valor(1.2));  // a copy, not a link
  // Text with a decimal comma is refused by the constructor itself, unlike a value outside the
  // choices, which waits for validation.
  EXPECT_THROW(Voladizo::crear({.longitud = "0,5"}), ErrorComplemento);
  EXPECT_FALSE(Voladizo::crear()->hueco);
}

TEST_F(ControlSolar, EnTechoLosDispositivosDeFachadaNoLlamanAlHost) {
  hueco->cerramiento = cubierta;
  const Valor h(hueco);
  // The replies are 0.5 and not 1.0, so a façade device that did ask the host would show in its
  // result as well as in the call count.
  respuestaFija({0.5}, {0.5, 0.5});
  const auto v = Voladizo::crear({.hueco = h, .longitud = 1, .distancia = 0});
  const auto r = Retranqueo::crear({.hueco = h, .profundidad = 0.3});
  const auto lh = LamasHorizontales::crear({.hueco = h, .angulo = 10});
  const auto lv = LamasVerticales::crear({.hueco = h, .angulo = 10});
  // On a roof the overhang, the setback and both kinds of slats are neutral: winter and summer are
  // exactly 1.0, and so is the annual corrector checked next.
  for (const auto& par : {v->calculoCorrectorFactorSolarInviernoYVerano(), r->calculoCorrectorFactorSolarInviernoYVerano(),
                          lh->calculoCorrectorFactorSolarInviernoYVerano(), lv->calculoCorrectorFactorSolarInviernoYVerano()})
    EXPECT_EQ(par, (CorrectoresEstacionales{1.0, 1.0}));
  for (double c : {v->correctorFactorSolar(), r->correctorFactorSolar(), lh->correctorFactorSolar(),
                   lv->correctorFactorSolar()})
    EXPECT_EQ(c, 1.0);
  EXPECT_EQ(llamadasSombra(), 0u);
  // The awning is the exception and does ask the host on a roof. Its type picks the function, B
  // giving Factor_Sombra_Toldos_B, the fabric goes without its accent, and the orientation is sent
  // as "Techo".
  const auto t = Toldo::crear({.hueco = h, .tipo = "B", .tipoTejido = "translúcido", .angulo = 30});
  EXPECT_EQ(t->correctorFactorSolar(), 0.5);
  ASSERT_EQ(ffs::llamadas().metodos(), std::vector<std::string>{"Factor_Sombra_Toldos_B"});
  const auto& args = ffs::llamadas().llamadas()[0].argumentos.at(0).dicc();
  EXPECT_EQ(args.en(Valor("tipo_tejido")), Valor("Translucido"));
  EXPECT_EQ(args.en(Valor("Orientacion")), Valor("Techo"));
  EXPECT_EQ(args.en(Valor("angulo")), Valor(30.0));
}

TEST_F(ControlSolar, ArgumentosConNombreYRespuestasDelHost) {
  const Valor h(hueco);
  // The first list answers the annual functions and the second the seasonal ones, winter before
  // summer. Distinct numbers show which reply each method used.
  respuestaFija({0.7}, {0.6, 0.4});
  const auto v = Voladizo::crear({.hueco = h, .longitud = 0.8, .distancia = 0.1});
  EXPECT_EQ(v->correctorFactorSolar(), 0.7);
  EXPECT_EQ(v->calculoCorrectorFactorSolarInviernoYVerano(), (CorrectoresEstacionales{0.6, 0.4}));
  // Entry 0 is the first of the two calls above, the annual one.
  const auto& args = ffs::llamadas().llamadas()[0].argumentos.at(0).dicc();
  ASSERT_EQ(ffs::llamadas().llamadas()[0].metodo, "Factor_Sombra_Voladizos");
  EXPECT_EQ(args.en(Valor("L")), Valor(0.8));
  EXPECT_EQ(args.en(Valor("H")), Valor(1.2));
  EXPECT_EQ(args.en(Valor("D")), Valor(0.1));
  EXPECT_EQ(args.en(Valor("Orientacion")), Valor("Sur"));

  // Slats let part of the blocked sun through: the host's factor f becomes f + (1 - f) *
  // (transmissivity + reflectivity). With 0.2 + 0.1 = 0.3, winter is 0.6 + 0.4 * 0.3 = 0.72 and
  // summer is 0.4 + 0.6 * 0.3 = 0.58.
  const auto lamas = LamasVerticales::crear({.hueco = h, .angulo = 15, .transmisividad = 0.2, .reflectividad = 0.1});
  const auto [invierno, verano] = lamas->calculoCorrectorFactorSolarInviernoYVerano();
  EXPECT_NEAR(invierno, 0.72, 1e-12);
  EXPECT_NEAR(verano, 0.58, 1e-12);
  // When the two values add up to 1 nothing is blocked: 0.4 + 0.6 * 1 = 1.0, whatever the host
  // answers.
  lamas->transmisividad = 0.5;
  lamas->reflectividad = 0.5;
  EXPECT_NEAR(lamas->correctorFactorSolarVerano(), 1.0, 1e-12);
  // An empty reflectivity is an error when the corrector is computed; it is not taken as zero.
  lamas->reflectividad = Valor();
  EXPECT_THROW(lamas->correctorFactorSolarInvierno(), ErrorComplemento);

  fachada->fijarAtributoLibre("orientacion", "techo");  // not a roof
  // The log is emptied so that the count below belongs to the next call alone. The call has to
  // reach the host, because lower-case "techo" does not match the roof's "Techo".
  ffs::llamadas().vaciar();
  v->correctorFactorSolar();
  EXPECT_EQ(ffs::llamadas().llamadas().size(), 1u);
}

TEST_F(ControlSolar, ToldoYLucernario) {
  const Valor h(hueco);
  // The seasonal reply is 0.0 so that any use of it would be seen. The awning takes its annual 0.3
  // for summer and a fixed 1.0 for winter, as if it were folded away.
  respuestaFija({0.3}, {0.0, 0.0});
  const auto t = Toldo::crear({.hueco = h, .tipo = "A", .tipoTejido = "opaco", .angulo = 45});
  EXPECT_EQ(t->correctorFactorSolar(), 0.3);
  EXPECT_EQ(t->correctorFactorSolarVerano(), 0.3);
  EXPECT_EQ(t->correctorFactorSolarInvierno(), 1.0);
  EXPECT_EQ(ffs::llamadas().llamadas()[0].argumentos.at(0).dicc().en(Valor("tipo_tejido")), Valor("Opaco"));
  // A type or fabric outside the known words can be assigned freely, but the calculation throws
  // because no host function or fabric word corresponds to it. The type is put back before the
  // fabric is tried, so each fault is tested alone.
  t->tipo = "C";
  EXPECT_THROW(t->correctorFactorSolar(), ErrorComplemento);
  t->tipo = "A";
  t->tipoTejido = "malla";
  EXPECT_THROW(t->correctorFactorSolar(), ErrorComplemento);

  // Height and width are left out on purpose: the 1.2 and 0.9 expected below as x and y are the
  // opening's own, and only z is given here.
  const auto l = Lucernario::crear({.hueco = h, .profundidad = 0.4});
  const double c = l->correctorFactorSolar();
  // Both seasons repeat the skylight's annual figure even with the façade set to north, and its
  // two angles are zero.
  fachada->fijarAtributoLibre("orientacion", "Norte");
  EXPECT_EQ(l->correctorFactorSolarInvierno(), c);
  EXPECT_EQ(l->correctorFactorSolarVerano(), c);
  EXPECT_EQ(l->anguloOrientacion(), 0.0);
  EXPECT_EQ(l->anguloInclinacion(), 0.0);
  // The log also holds the awning's calls, so the skylight's arguments are read from the last
  // entry.
  const auto& args = ffs::llamadas().llamadas().back().argumentos.at(0).dicc();
  EXPECT_EQ(args.en(Valor("x")), Valor(1.2));
  EXPECT_EQ(args.en(Valor("y")), Valor(0.9));
  EXPECT_EQ(args.en(Valor("z")), Valor(0.4));
}

TEST_F(ControlSolar, TextoConElNombreDelHuecoEnAscii) {
  EXPECT_EQ(Voladizo::crear({.hueco = Valor(hueco)})->repr(), "Voladizo: Ventana 1");
  hueco->nombre = "Baño";
  // Characters outside ASCII are dropped, not replaced: "Baño" gives "Bao".
  EXPECT_EQ(LamasVerticales::crear({.hueco = Valor(hueco)})->repr(), "LamasVerticales: Bao");
  // The text needs the opening's name, so a device without an opening throws instead of giving a
  // partial text.
  EXPECT_THROW(Toldo::crear()->repr(), ErrorComplemento);
}

// With no device the correctors are the neutral 1.0, and the zero call count shows that this is
// decided without asking the host.
TEST_F(ControlSolar, SinDispositivosTodoEsUnoSinLeerNada) {
  EXPECT_FALSE(hueco->tieneElementosProteccionSolar());
  EXPECT_FALSE(hueco->tieneElementosProteccionSolarParaExportacionAAplicacionTESK());
  EXPECT_TRUE(hueco->elementosProteccionSolar().empty());
  EXPECT_EQ(hueco->correctorFactorSolar(), 1.0);
  EXPECT_EQ(hueco->correctorFactorSolarInvierno(), 1.0);
  EXPECT_EQ(hueco->correctorFactorSolarVerano(), 1.0);
  EXPECT_EQ(llamadasSombra(), 0u);
}

// The host answers by function: overhang 0.9 (summer 0.8), setback summer 0.6, vertical slats 0.5.
TEST_F(ControlSolar, CorrectoresDelHuecoCombinanLosDeSusDispositivos) {
  // The reply depends on the function's name. Names ending in _Calculos return a winter and summer
  // pair, the others a single annual value; anything not listed gets the neutral 1.0.
  ffs::sustituirRespuestas([](const std::string& f, const comun::Diccionario&) -> std::vector<double> {
    if (f == "Factor_Sombra_Voladizos") return {0.9};
    if (f == "Factor_Sombra_Voladizos_Calculos") return {0.95, 0.8};
    if (f == "Factor_Sombra_Retranqueo_Calculos") return {0.9, 0.6};
    if (f == "Factor_Sombra_Lamas_Verticales") return {0.5};
    return f.ends_with("_Calculos") ? std::vector<double>{1.0, 1.0} : std::vector<double>{1.0};
  });
  const Valor h(hueco);
  // The slats are attached before the overhang on purpose, so that the order check further down
  // can tell kind order from order of attachment.
  const auto lv = LamasVerticales::crear({.hueco = h, .angulo = 0});
  const auto v = Voladizo::crear({.hueco = h, .longitud = 0.5, .distancia = 0});
  // The annual corrector is the product of the devices' own: 0.9 for the overhang times 0.5 for
  // the slats. The default slat values add up to 1, but that correction belongs to the seasonal
  // pair and leaves the annual figure alone.
  EXPECT_EQ(hueco->correctorFactorSolar(), 0.45);
  const auto r = Retranqueo::crear({.hueco = h, .profundidad = 0.2});
  EXPECT_EQ(hueco->correctorFactorSolarVerano(), 0.6);  // the smallest, not the product 0.48
  // Winter multiplies, while summer takes the smallest: 0.95 * 0.9 * 1.0 = 0.855.
  EXPECT_NEAR(hueco->correctorFactorSolarInvierno(), 0.95 * 0.9 * 1.0, 1e-12);
  // The fourth kind joins the summer minimum with its own stored value: the smallest of 0.8, 0.6,
  // 1.0 and 0.5 is 0.5.
  const auto o = OtroElementoCorrectorSolar::crear(
      {.hueco = h, .correctorFactorSolarInvierno = 0.7, .correctorFactorSolarVerano = 0.5});
  EXPECT_EQ(hueco->correctorFactorSolarVerano(), 0.5);
  // Kind order, whatever the order of attachment.
  EXPECT_EQ(hueco->elementosProteccionSolar(), (std::vector<std::shared_ptr<modelosBase::Model>>{v, r, lv, o}));
  // The summer solar factor scales the glazing's 0.6 by that minimum of 0.5, which gives 0.30.
  hueco->GvidrioConocido = 0.6;
  EXPECT_NEAR(hueco->factorSolarHuecoVerano(), 0.5 * 0.6, 1e-12);
}

TEST_F(ControlSolar, SoloOtroElementoYExportacionEnTecho) {
  const Valor h(hueco);
  OtroElementoCorrectorSolar::crear({.hueco = h, .correctorFactorSolarInvierno = 0.7, .correctorFactorSolarVerano = 0.5});
  // This kind only holds seasonal values, so it has no part in the annual corrector, which stays
  // at 1.0.
  EXPECT_EQ(hueco->correctorFactorSolar(), 1.0);
  EXPECT_EQ(hueco->correctorFactorSolarInvierno(), 0.7);
  EXPECT_EQ(hueco->correctorFactorSolarVerano(), 0.5);

  const auto enCubierta = HuecoConocido::crear(enFachada({.nombre = "Lucernario"}));
  enCubierta->cerramiento = cubierta;
  // The returned pointer can be dropped: the device stays reachable through its opening.
  Voladizo::crear({.hueco = Valor(enCubierta)});
  EXPECT_TRUE(enCubierta->tieneElementosProteccionSolar());
  // The two questions differ on a roof. The overhang is attached and so counts as a device, but it
  // has no effect there and is not exported, so the export question says no until a device that
  // does apply to roofs is added.
  EXPECT_FALSE(enCubierta->tieneElementosProteccionSolarParaExportacionAAplicacionTESK());
  EXPECT_EQ(enCubierta->correctorFactorSolarVerano(), 1.0);
  OtroElementoCorrectorSolar::crear({.hueco = Valor(enCubierta)});
  EXPECT_TRUE(enCubierta->tieneElementosProteccionSolarParaExportacionAAplicacionTESK());
}

// One device of each kind: a second one takes the place of the first; deleting the opening deletes
// the devices still attached.
TEST_F(ControlSolar, UnoAUnoYBorradoDelHueco) {
  const Valor h(hueco);
  const auto primero = Toldo::crear({.hueco = h});
  const auto segundo = Toldo::crear({.hueco = h});
  EXPECT_EQ(hueco->inversoUnico<Toldo>("toldo"), segundo);
  // The displaced awning loses its link but is not deleted. That is why it is the one awning left
  // once the opening, with the devices still attached to it, is gone.
  EXPECT_FALSE(primero->hueco);
  EXPECT_FALSE(hueco->tieneInverso("voladizo"));
  const auto v = Voladizo::crear({.hueco = h});
  hueco->delete_();
  EXPECT_EQ(Toldo::objects().all<Toldo>(), std::vector<std::shared_ptr<Toldo>>{primero});
  EXPECT_EQ(Voladizo::objects().count(), 0u);
  EXPECT_EQ(Hueco::objects().count(), 0u);
}

}  // namespace
}  // namespace interfazTesk
