// The ISO 52016 adapters of the sample dwelling: element values, schedules, set points and loads.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <numbers>
#include <sstream>
#include <variant>

#include "MuestraISO52016.h"
#include "comun/ErrorComplemento.h"
#include "sustitutoCalculo/tiempoPersianasBajadas.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/elementosAgregados.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/CalendarioConsigna.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/TablaClima.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/tablasSoleamiento.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;

// The tests change the adapters in place. That is possible because SetUp builds a new project and
// adapter for each case, so a changed type or U never reaches the next test.
class Adaptador : public pruebas::AdaptadorDeMuestra {
protected:
  // Rewrites the first opaque adapter and returns that same object, so the references taken from
  // successive calls are aliases: a value must be checked before the next call. The orientation is
  // not touched and carries over from one call to the next.
  CerramientoISO52016& opaco(const char* tipo, const char* contacto, double U) {
    auto& c = *a->cerramientosIso.front();
    c.tipo = Valor(tipo);
    c.enContactoCon = Valor(contacto);
    c.U = Valor(U);
    return c;
  }
  // Glass and frame get the same U, so the U of the whole opening is that number whatever share
  // the frame takes. It too rewrites one shared adapter, the first opening.
  HuecoISO52016& hueco(double U) {
    auto& h = *a->huecosIso.front();
    h.Uvidrio = Valor(U);
    h.Umarco = Valor(U);
    return h;
  }
};

TEST_F(Adaptador, ElProyectoEnvuelveLaEnvolventeSinMedianeras) {
  EXPECT_EQ(a->cerramientosIso.size(), p->inversos<Cerramiento>("cerramientos").size());
  EXPECT_EQ(a->huecosIso.size(), p->inversos<Hueco>("huecos").size());
  EXPECT_FALSE(a->puentesTermicosIso.empty());
  EXPECT_EQ(a->tipoEdificio, Valor("Unifamiliar"));
  EXPECT_EQ(a->zonaHE1PeninsularOExtrapeninsular, Valor("D3_peninsular"));
  EXPECT_DOUBLE_EQ(a->getSuperficie(), 120.0);
  EXPECT_DOUBLE_EQ(a->getSuperficieNeta(), a->getSuperficie());
  // renh / height: the host's 0.63 air changes per hour, without primary air.
  EXPECT_DOUBLE_EQ(a->tasaVentilacion.numero(), 0.63);
  // Every window sits in its wall's adapter, whose net area drops by the window's area.
  for (const auto& h : a->huecosIso) {
    // An assertion that stops the test, because the next line dereferences the wall.
    ASSERT_NE(h->cerramiento, nullptr) << h->nombre.str();
    const auto& muro = *h->cerramiento;
    double huecos = 0.0;
    for (const auto* w : muro.huecosIso) huecos += w->superficie.numero();
    EXPECT_DOUBLE_EQ(muro.superficie(), muro.superficieBruta.numero() - huecos);
  }
  // A given rate is kept, 0.0 included.
  const ProyectoISO52016 conTasa(p, {.datosGlobales = nullptr, .tasaVentilacion = Valor(0.0)});
  // An absent value and 0.0 are told apart: the fixture passes an empty Valor and gets the derived
  // 0.63, while a rate of zero counts as given and must not be replaced by it.
  EXPECT_EQ(conTasa.tasaVentilacion, Valor(0.0));
}

TEST_F(Adaptador, UnaMedianeraNoTieneAdaptadorNiPesa) {
  // The weight is taken before the party wall exists, to compare it with that of an adapter built
  // afterwards.
  const double peso = a->getPesoEdificio();
  auto medianera = Medianera::crear({.proyecto = p, .superficie = Valor(30.0), .nombre = Valor("Medianera norte")});
  // A second adapter is needed because the project's elements are wrapped at construction: the
  // fixture's adapter was made before the party wall and would not show whether it is left out.
  const ProyectoISO52016 otro(p, {.datosGlobales = nullptr, .tasaVentilacion = Valor()});
  EXPECT_EQ(otro.getCerramientoIso(Valor("Medianera norte")), nullptr);
  EXPECT_DOUBLE_EQ(otro.getPesoEdificio(), peso);
  medianera->delete_();
}

TEST_F(Adaptador, ClaseDeConstruccionPorMasa) {
  for (const auto& c : a->cerramientosIso) c->masaM2 = Valor(0.0);
  a->area = Valor(1000.0);
  const struct {
    double toneladas;
    const char* clase;
  } casos[] = {{100.0, "Muy ligero"}, {120.0, "Ligero"}, {200.0, "Medio"}, {325.0, "Pesado"}, {325.1, "Muy pesado"}};
  for (const auto& c : casos) {
    a->inerciaParticionesInteriores = Valor(c.toneladas * 1000.0);
    EXPECT_EQ(a->getTipoConstruccion(), c.clase) << c.toneladas;
  }
}

// The contact decides the subtype: ground gives GR, another building AD, and air or an inner
// partition OP. The sky view factor also needs the type: 0.5 for a wall in the air, 1.0 for a roof
// in the air, 0.0 for the other rows.
TEST_F(Adaptador, ElementoOpacoValoresDeLaNorma) {
  const struct {
    const char* tipo;
    const char* contacto;
    const char* subTipo;
    double vista;
  } clases[] = {{"Fachada", "aire", "OP", 0.5},           {"Fachada", "terreno", "GR", 0.0},
                {"Fachada", "edificio", "AD", 0.0},       {"Cubierta", "aire", "OP", 1.0},
                {"Suelo", "terreno", "GR", 0.0},          {"Partición Interior", "vertical", "OP", 0.0},
                {"Partición Interior", "horizontal superior", "OP", 0.0}};
  for (const auto& c : clases) {
    auto& e = opaco(c.tipo, c.contacto, 0.5);
    EXPECT_EQ(e.subTipo(), c.subTipo) << c.tipo << " " << c.contacto;
    EXPECT_EQ(e.factorVistaCielo(), c.vista) << c.tipo << " " << c.contacto;
  }
  // "vertical" is a contact of inner partitions. Paired with a façade it matches no class, and the
  // adapter must throw instead of falling back to a default subtype or orientation.
  auto& e = opaco("Fachada", "vertical", 0.5);
  EXPECT_THROW((void)e.subTipo(), comun::ErrorComplemento);
  EXPECT_THROW((void)e.orientacionISO52016Horario(), comun::ErrorComplemento);
  EXPECT_THROW((void)e.areaCaptadoraSolarEfectiva(), comun::ErrorComplemento);

  auto& fachada = opaco("Fachada", "aire", 0.5);
  // The surface resistances 0.13 and 0.04 are taken off the total one: 1 / 0.5 = 2.0, less 0.17
  // leaves 1.83, so the bare element has a U of about 0.546.
  EXPECT_DOUBLE_EQ(fachada.uSinResistenciasSuperficiales(), 1.0 / (2.0 - 0.13 - 0.04));
  // With no temperature difference the outer coefficient keeps a constant part, but the inner one
  // falls to zero. The corrected U adds the inverse of both coefficients to the element's
  // resistance, so it has no value here and must throw.
  EXPECT_EQ(fachada.coeficienteConveccionExterior(20.0, 20.0), 6.043008941912265);
  EXPECT_EQ(fachada.coeficienteConveccionInterior(20.0, 20.0), 0.0);
  EXPECT_THROW((void)fachada.uCorregida(20.0, 20.0), comun::ErrorComplemento);
  fachada.orientacion = Valor("SO");
  EXPECT_EQ(fachada.orientacionISO52016Horario(), "SO");
  EXPECT_EQ(std::get<1>(fachada.areaCaptadoraSolarEfectiva()), "SO");
  // The two methods use different keys for one orientation: the hourly key is upper case, the
  // solar area keeps the spelling of the field. "SO" reads the same in both, so a full word is
  // needed to see the difference.
  fachada.orientacion = Valor("Norte");
  EXPECT_EQ(fachada.orientacionISO52016Horario(), "NORTE");
  EXPECT_EQ(std::get<1>(fachada.areaCaptadoraSolarEfectiva()), "Norte");
  const auto [area, clave, neta, u] = fachada.areaCaptadoraSolarEfectiva();
  // The tuple holds the collecting area, the orientation key, the net area and the U, in that
  // order. The 0.5 is the U set above, so each square metre of this wall counts as 0.6 · 0.0414 ·
  // 0.5 = 0.01242 m².
  EXPECT_DOUBLE_EQ(area, 0.6 * 0.0414 * 0.5 * neta);

  auto& cubierta = opaco("Cubierta", "aire", 0.5);
  // The element still carries the orientation "Norte" from the façade checks. A roof ignores it
  // and answers with its own key, again a different one for the hourly and the solar area methods.
  EXPECT_EQ(cubierta.orientacionISO52016Horario(), "TECHO");
  EXPECT_EQ(std::get<1>(cubierta.areaCaptadoraSolarEfectiva()), "Cubierta");
  // The air difference of 12.5 is scaled by 0.17 · U to the part lost at the surfaces: 0.17 · 0.5
  // · 12.5 = 1.0625. Its cube root is about 1.020, and 1.81 · 1.020 / 2.382 gives about 0.775.
  EXPECT_DOUBLE_EQ(opaco("Suelo", "aire", 0.5).coeficienteConveccionInterior(22.5, 10.0),
                   1.81 * std::pow(std::abs(0.17 * 0.5 * 12.5), 0.3333333333333333) / 2.3819999999999997);

  auto& particion = opaco("Partición Interior", "vertical", 0.5);
  // An inner partition keeps its U as given, with no surface resistance taken off. Its
  // coefficients are a fixed 1000 on both sides, whatever the temperatures, which adds a mere
  // 0.001 of resistance per side.
  EXPECT_EQ(particion.uSinResistenciasSuperficiales(), 0.5);
  EXPECT_EQ(particion.coeficienteConveccionInterior(22.5, 10.0), 1000.0);
  EXPECT_EQ(particion.coeficienteConveccionExterior(22.5, 10.0), 1000.0);

  // A U of zero has no inverse, so an opaque element answers with 1e-06 in its place. The inner
  // coefficient must also stay above zero, although 0.17 · U · ΔT would be zero with the U as
  // given.
  auto& nula = opaco("Fachada", "aire", 0.0);
  EXPECT_EQ(nula.uSinResistenciasSuperficiales(), 1e-06);
  EXPECT_EQ(nula.uCorregida(22.5, 10.0), 1e-06);
  EXPECT_GT(nula.coeficienteConveccionInterior(22.5, 10.0), 0.0);
  EXPECT_LT(opaco("Suelo", "aire", 5.0).uSinResistenciasSuperficiales(), 0.0);
}

TEST_F(Adaptador, HuecoValoresDeLaNorma) {
  auto& h = hueco(2.0);
  EXPECT_EQ(h.U(), 2.0);
  EXPECT_DOUBLE_EQ(h.coeficienteConveccionInterior(22.5, 10.0), 1.9404349248068276);
  EXPECT_DOUBLE_EQ(h.coeficienteConveccionExterior(22.5, 10.0), 7.639414314152545);
  // Swapping the inner and outer temperatures leaves the coefficient unchanged: it depends on the
  // size of the difference, not on its sign.
  EXPECT_DOUBLE_EQ(h.coeficienteConveccionInterior(10.0, 22.5), 1.9404349248068276);
  // 1 / 2.0 = 0.5, less the surface resistances 0.17 leaves 0.33, and 1 / 0.33 = 3.0303.
  EXPECT_DOUBLE_EQ(h.uSinResistenciasSuperficiales(), 3.0303030303030303);
  // The bare resistance and the two surface ones, worked out for these temperatures, are added:
  // 0.33 + 1 / 1.9404 + 1 / 7.6394 = 0.33 + 0.5153 + 0.1309 = 0.9763, whose inverse is 1.0243.
  EXPECT_DOUBLE_EQ(h.uCorregida(22.5, 10.0), 1.0243293904570137);
  EXPECT_EQ(h.coeficienteConveccionInterior(20.0, 20.0), 0.0);
  EXPECT_DOUBLE_EQ(h.coeficienteConveccionExterior(20.0, 20.0), 7.525141064380293);
  EXPECT_THROW((void)h.uCorregida(20.0, 20.0), comun::ErrorComplemento);
  // Unlike an opaque element, an opening with a U of zero gives exactly zero, not 1e-06, and its
  // corrected U does not throw.
  EXPECT_EQ(hueco(0.0).uSinResistenciasSuperficiales(), 0.0);
  EXPECT_EQ(hueco(0.0).uCorregida(22.5, 10.0), 0.0);

  // Azimuths are measured from the south, positive towards the west and negative towards the east,
  // and returned in radians: "SO" is 45 degrees, about 0.785. "Techo" has no direction and answers
  // 0.
  const struct {
    const char* orientacion;
    double grados;
  } acimuts[] = {{"Norte", 180.0}, {"Sur", 0.0}, {"Este", -90.0}, {"Oeste", 90.0}, {"SO", 45.0},
                 {"SE", -45.0},    {"NO", 135.0}, {"NE", -135.0}, {"Techo", 0.0}};
  for (const auto& c : acimuts) {
    h.orientacion = Valor(c.orientacion);
    EXPECT_DOUBLE_EQ(h.anguloOrientacion(), c.grados * std::numbers::pi / 180.0) << c.orientacion;
  }
  h.orientacion = Valor("Oeste");
  h.tipo = Valor("Hueco");
  EXPECT_EQ(h.orientacionISO52016Horario(), "OESTE");
  EXPECT_EQ(h.factorVistaCielo(), 0.5);
  // The type wins over the orientation: the opening still faces "Oeste", yet as a skylight it
  // takes the roof's hourly key, the full sky view and no tilt.
  h.tipo = Valor("Lucernario");
  EXPECT_EQ(h.orientacionISO52016Horario(), "TECHO");
  EXPECT_EQ(h.factorVistaCielo(), 1.0);
  EXPECT_EQ(h.anguloInclinacion(), 0.0);
}

TEST_F(Adaptador, LosHuecosDeMuroSonVerticalesYLosDeCubiertaLucernarios) {
  // The sample has no roof opening: one is added, so both kinds are seen.
  const auto cubiertas = p->listadoCubiertas();
  // Needed before front() is called on the list below.
  ASSERT_FALSE(cubiertas.empty());
  HuecoConocido::crear({.proyecto = Valor(p), .cerramiento = Valor(cubiertas.front()), .nombre = Valor("Lucernario"),
                        .longitud = 1.0, .altura = 1.0, .porcMarco = 0.0, .permeabilidad = 9.0, .absortividad = 0.6,
                        .UvidrioConocido = 2.0, .GvidrioConocido = 0.6, .UmarcoConocido = 2.0});
  // The adapters are made in the constructor, so the fixture's one does not know the new opening
  // and has to be replaced.
  a = std::make_unique<ProyectoISO52016>(p, ProyectoISO52016::Opciones{.datosGlobales = nullptr, .tasaVentilacion = Valor()});
  int lucernarios = 0, verticales = 0;
  for (const auto& h : a->huecosIso) {
    const bool enCubierta = h->orientacion == Valor("Techo");
    (enCubierta ? lucernarios : verticales) += 1;
    EXPECT_EQ(h->tipo, Valor(enCubierta ? "Lucernario" : "Hueco")) << h->nombre.str();
    EXPECT_EQ(h->anguloInclinacion(), enCubierta ? 0.0 : std::numbers::pi / 2.0) << h->nombre.str();
  }
  EXPECT_EQ(lucernarios, 1);
  // Apart from the skylight added above, the openings of the project must be vertical, so a wall
  // opening taken for a skylight fails here as well.
  EXPECT_EQ(verticales, static_cast<int>(p->inversos<Hueco>("huecos").size()) - 1);
}

TEST_F(Adaptador, PersianasYFactorSolarMensual) {
  auto& h = hueco(2.0);
  h.orientacion = Valor("Sur");
  h.tipo = Valor("Hueco");
  // Twelve monthly values starting in January: positions 5 to 8, June to September, hold the 0.7
  // of a dwelling's blinds.
  EXPECT_EQ(h.sombreamientoPorPesianasTESK,
            (std::vector<double>{1.0, 1.0, 1.0, 1.0, 1.0, 0.7, 0.7, 0.7, 0.7, 1.0, 1.0, 1.0}));
  // Read before the threshold is set, as the reference for the months with blinds. In summer it
  // still holds the factor 0.7, which the loop below has to undo.
  const auto sin = h.gEfectiva();
  h.umbralActivacionProteccionSolar = Valor(300.0);
  const auto con = h.gEfectiva();
  ASSERT_EQ(sin.size(), 12u);
  // Residential, threshold 300: no blinds outside summer; in summer the time-weighted mean, no 0.7 factor.
  const double persiana = interfazTesk::tablasSoleamiento::transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(2.0, "blanco");
  const auto& tabla = externos::tiempoPersianasBajadas::listadoInstanciasPersianasBajadas();
  // The share of time with the blinds down is found by orientation, threshold and climate zone
  // together, the same three things that describe this opening and its project.
  const auto entrada = std::find_if(tabla.begin(), tabla.end(), [](const auto& i) {
    return i.orientacion == "Sur" && i.umbralActivacionProteccionSolar == 300.0 && i.zonaClimatica == "D3";
  });
  ASSERT_NE(entrada, tabla.end());
  for (int m = 0; m < 12; ++m) {
    const bool verano = m >= 5 && m <= 8;
    // Dividing by 0.7 gives back the summer factor without blinds. The expected value then weighs
    // the two states by time: with the blinds down a quarter of the month it would be 0.25 ·
    // persiana + 0.75 · gS.
    const double gS = verano ? sin[m] / 0.7 : sin[m];
    const double fr = verano ? entrada->mes(m) : 0.0;
    EXPECT_DOUBLE_EQ(con[m], fr * persiana + (1.0 - fr) * gS) << m;
  }
  // A frame of 100 % leaves no glass, so the collecting area must be exactly zero in each month.
  h.porcMarco = Valor(100.0);
  for (double x : h.areaCaptadoraSolarEfectiva().aSol) EXPECT_EQ(x, 0.0);
  a->tipoEdificio = Valor("Intensidad Media - 8h");
  // The monthly blind factors are stored in the adapter. A new building type does not change them
  // until they are worked out again, and outside dwellings they are 1.0 in summer too.
  h.inicializaSombras30();
  EXPECT_EQ(h.sombreamientoPorPesianasTESK, std::vector<double>(12, 1.0));
  h.umbralActivacionProteccionSolar = Valor();
  const auto g = h.gEfectiva();
  const auto modificador = h.modificadorGPorAnguloDeIndicidencia();
  // 9504 hours are a year of 8760 plus 744 hours placed before it. January therefore starts at 744
  // and February at 744 + 744 = 1488. The extra hours repeat December, which is why the first and
  // the last value agree.
  ASSERT_EQ(modificador.size(), 9504u);
  EXPECT_DOUBLE_EQ(modificador[744], g[0] / h.Gvidrio());
  EXPECT_DOUBLE_EQ(modificador[744 + 744], g[1] / h.Gvidrio());
  EXPECT_EQ(modificador.front(), modificador.back());
  // The blind table has no row for this zone. The threshold is set again because the table is
  // consulted when there is one; the missing row must throw, not count as no blinds.
  a->zonaHE1 = Valor("Z9");
  h.umbralActivacionProteccionSolar = Valor(300.0);
  EXPECT_THROW((void)h.gEfectiva(), comun::ErrorComplemento);
}

TEST_F(Adaptador, TransmisionSolarHorariaConPersianas) {
  auto& h = hueco(2.0);
  h.orientacion = Valor("Sur");
  h.tipo = Valor("Hueco");
  h.umbralActivacionProteccionSolar = Valor(300.0);
  TablaClima tabla(31);
  // Builds a climate row in which two cells matter here: number 2 holds the month, counted from 1,
  // and number 19 the sun on the south face, which is compared with the threshold. The other cells
  // stay at zero.
  const auto fila = [&](double mes, double sur) {
    std::vector<CeldaClima> f(31, CeldaClima{0.0, false});
    f[2] = {mes, true};
    f[19] = {sur, false};
    tabla.anadirFila(f);
  };
  // The four rows are July above the threshold, July below it, May above it and July exactly on
  // it. May shows that outside summer a strong sun does not lower the blinds.
  fila(7, 350.0);
  fila(7, 250.0);
  fila(5, 350.0);
  fila(7, 300.0);
  const auto r = h.correccionHorariaTransmisionSolar(tabla);
  ASSERT_EQ(r.size(), 4u);
  const double m = h.modificadorGPorAnguloDeIndicidencia()[0];
  const double cv = h.correctorFactorSolarVerano(), ci = h.correctorFactorSolarInvierno();
  const double persiana = interfazTesk::tablasSoleamiento::transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(2.0, "blanco");
  // With the blinds down the hour is scaled by persiana / Gvidrio, which replaces the glass's own
  // factor by that of glass and blind together. In the next row, below the threshold, that ratio
  // is left out.
  EXPECT_DOUBLE_EQ(r[0], m * (0.7 * cv * persiana / h.Gvidrio()));
  EXPECT_DOUBLE_EQ(r[1], m * (0.7 * cv));
  // A winter hour takes the winter corrector alone: neither the 0.7 nor the blind is applied,
  // although 350 is above the threshold.
  EXPECT_DOUBLE_EQ(r[2], m * ci);
  EXPECT_DOUBLE_EQ(r[3], r[0]);  // the threshold itself lowers the blinds
}

TEST_F(Adaptador, PuenteTermicoSobreSuElemento) {
  for (const auto& b : a->puentesTermicosIso) {
    ASSERT_NE(b->cerramiento, nullptr) << b->nombre.str();
    EXPECT_DOUBLE_EQ(b->transferencia(), b->fi.numero() * b->longitud.numero());
  }
  auto& b = *a->puentesTermicosIso.front();
  b.fi = Valor(0.54);
  b.longitud = Valor(20.0);
  EXPECT_DOUBLE_EQ(b.transferencia(), 10.8);
  // A value assigned straight to the adapter is not converted as it is when copied by the
  // constructor, so a text here makes the product throw.
  b.fi = Valor("");
  EXPECT_THROW((void)b.transferencia(), comun::ErrorComplemento);
}

TEST_F(Adaptador, CopiaDeAtributos) {
  const auto hueco = p->inversos<Hueco>("huecos").front();
  const auto& h = *a->huecosIso.front();
  EXPECT_EQ(h.nombre, hueco->nombre);
  EXPECT_TRUE(h.Uvidrio.esNada());  // the opening computes its glazing U: the adapter answers its Uhueco
  EXPECT_DOUBLE_EQ(h.U(), hueco->Uhueco());
  // The values an area may have in the wrapped opening and the number the adapter must keep. No
  // expected number means that the constructor has to throw: for a word that is no number and for
  // an absent value.
  const struct {
    Valor dado;
    std::optional<double> esperado;
  } casos[] = {{Valor(""), 0.0}, {Valor("2.5"), 2.5}, {Valor(3), 3.0}, {Valor("dos"), std::nullopt}, {Valor(), std::nullopt}};
  const Valor antes = hueco->superficie;
  for (const auto& c : casos) {
    hueco->superficie = c.dado;  // a float field of the adapter
    if (!c.esperado) {
      EXPECT_THROW(HuecoISO52016(hueco, a.get()), comun::ErrorComplemento) << c.dado.repr();
      continue;
    }
    const HuecoISO52016 copia(hueco, a.get());
    EXPECT_TRUE(copia.superficie.esFlotante()) << c.dado.repr();
    EXPECT_EQ(copia.superficie.numero(), *c.esperado) << c.dado.repr();
  }
  // The area is put back because the wrapped opening belongs to the project, not to the copies
  // made from it.
  hueco->superficie = antes;
  const auto elemento = p->inversos<Cerramiento>("cerramientos").front();
  const CerramientoISO52016 copia(elemento, a.get());
  EXPECT_TRUE(copia.atributo("datosOriginalTesk"));  // an undeclared name is read from the wrapped object
  EXPECT_FALSE(copia.atributo("noEsUnCampo"));
  EXPECT_EQ(copia.proyecto, a.get());                       // the project link survives the copy
  // The adapter keeps the element's own area as the gross one; the net area is worked out from it
  // and the openings.
  EXPECT_EQ(copia.superficieBruta.numero(), elemento->superficie.numero());
  EXPECT_EQ(copia.U.numero(), elemento->U().numero());
}

TEST_F(Adaptador, ClasificacionYCalendariosPorTipoDeEdificio) {
  // The calendar hours do not always follow the building's: with "Media - 8h" ventilation and
  // occupancy use 8h calendars, but lighting and equipment 12h ones. With "Alta - 24h" lighting
  // and equipment share the occupancy calendar.
  const struct {
    const char* tipo;
    const char* horas;
    const char* intensidad;
    const char* ventilacion;
    const char* ocupacion;
    const char* iluminacion;
    const char* equipos;
    const char* refrigeracion;
  } casos[] = {
      {"Bloque de Viviendas", "Residencial", "", "Ventilación residencial", "Ocupación sensible", "Iluminación", "Equipos",
       "Temp Consigna Refrigeración"},
      {"Intensidad Media - 8h", "8h", "media", "Ventilación 8h", "Ocupación sensible 8h Media", "Iluminación 12h Media",
       "Equipos 12h Media", "Temp Consigna Rerigeración 8h"},
      {"Intensidad Alta - 24h", "24h", "alta", "Ventilación 24h", "Ocupación sensible 24h Alta",
       "Ocupación sensible 24h Alta", "Ocupación sensible 24h Alta", "Temp Consigna Refrigeración 24h"},
      {"Intensidad Baja - 16h", "16h", "baja", "Ventilación 16h", "Ocupación sensible 16h Baja", "Iluminación 16h Baja",
       "Equipos 16h Baja", "Temp Consigna Refrigeración 16h"},
  };
  for (const auto& c : casos) {
    a->tipoEdificio = Valor(c.tipo);
    EXPECT_EQ(a->tipoCalendarioHoras(), c.horas);
    EXPECT_EQ(a->tipoCalendarioIntensidad(), c.intensidad);
    const std::pair<const char*, const char*> nombres[] = {{"ventilacion", c.ventilacion},
                                                           {"ocupacionSensible", c.ocupacion},
                                                           {"iluminacion", c.iluminacion},
                                                           {"equipos", c.equipos},
                                                           {"refrigeracion", c.refrigeracion}};
    for (const auto& [tipo, nombre] : nombres) {
      const auto calendario = a->getCalendario(tipo);
      ASSERT_TRUE(calendario) << c.tipo << " " << tipo;
      EXPECT_EQ(calendario->nombre, Valor(nombre)) << c.tipo << " " << tipo;
    }
  }
  // An unknown type, a lower-case initial and a missing space: the type is matched letter for
  // letter, so none of them is recognised. The heating thermostat does not depend on the type and
  // still answers.
  for (const char* malo : {"Local", "intensidad Media - 8h", "Intensidad Media -8h"}) {
    a->tipoEdificio = Valor(malo);
    EXPECT_FALSE(a->esResidencial());
    EXPECT_THROW((void)a->tipoCalendarioHoras(), comun::ErrorComplemento) << malo;
    EXPECT_THROW((void)a->getCalendarioVentilacion(), comun::ErrorComplemento) << malo;
    EXPECT_EQ(a->getCalendarioTermostatoCalefaccion().consigna, a->calendarioCalefaccion);
  }
  a->tipoEdificio = Valor("Unifamiliar");
  EXPECT_THROW((void)a->getCalendario(), comun::ErrorComplemento);

  // The province picks the ending of the climate key: one in the Canary Islands gives "_canarias",
  // while the Balearic Islands count as "_peninsula".
  EXPECT_EQ(ProyectoISO52016::claveClima("alpha1", "Santa Cruz de Tenerife"), "alpha1_canarias");
  EXPECT_EQ(ProyectoISO52016::claveClima("B3", "Illes Balears"), "B3_peninsula");
  ASSERT_TRUE(a->getClima());
  EXPECT_EQ(a->getClima()->municipio, Valor("D3_peninsula"));
}

TEST_F(Adaptador, ConsignasPorTipoDeEdificio) {
  // Seven numbers per calendar, in the order in which valores reads them. A reduced temperature of
  // 0 for heating or 100 for cooling amounts to switching the system off in those hours. The
  // unknown type "Local" gets one default pair, equal for both.
  const struct {
    const char* tipo;
    double cal[7], ref[7];
  } casos[] = {
      {"Vivienda Individual", {20, 17, 8, 7, 0, 0, 0}, {26, 100, 8, 7, 0, 0, 0}},
      {"Intensidad Media - 12h", {20, 0, 10, 7, 2, 7, 27}, {25, 100, 16, 7, 2, 7, 26}},
      {"Intensidad Baja - 8h", {20, 0, 16, 7, 0, 7, 48}, {25, 100, 16, 7, 0, 7, 48}},
      {"Intensidad Alta - 8h", {20, 0, 16, 7, 0, 7, 48}, {25, 100, 16, 7, 0, 7, 48}},
      {"Intensidad Baja - 16h", {20, 0, 8, 7, 0, 7, 25}, {25, 100, 8, 7, 0, 7, 25}},
      {"Intensidad Alta - 24h", {20, 0, 0, 7, 0, 7, 24}, {25, 100, 0, 7, 0, 7, 24}},
      {"Local", {20, 27, 8, 7, 0, 0, 0}, {20, 27, 8, 7, 0, 0, 0}},
  };
  const auto valores = [](const CalendarioConsigna& c) {
    return std::vector<double>{c.temperaturaConsigna.numero(),
                               c.temperaturaReducida.numero(),
                               c.numeroHorasDiariosReduccionDuranteLaNoche.numero(),
                               c.numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana.numero(),
                               c.numeroHorasDiariosReduccionDuranteElDia.numero(),
                               c.numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana.numero(),
                               c.numeroHorasSemanalesReduccionDuranteElFinDeSemana.numero()};
  };
  const std::size_t registrados = CalendarioConsigna::objects().count();
  for (const auto& c : casos) {
    a->tipoEdificio = Valor(c.tipo);
    // The set points are stored, so they must be made again after each change of type.
    a->inicializaCalendarios();
    EXPECT_EQ(valores(*a->calendarioCalefaccion), std::vector<double>(c.cal, c.cal + 7)) << c.tipo;
    EXPECT_EQ(valores(*a->calendarioRefrigeracion), std::vector<double>(c.ref, c.ref + 7)) << c.tipo;
    // The four fractions share out one week, so they must add up to 1 for each type, also where a
    // reduction has no hours.
    EXPECT_DOUBLE_EQ(a->calendarioCalefaccion->fraccionTiempoConsigna() + a->calendarioCalefaccion->fraccionTiempoReduccionNocturna() +
                         a->calendarioCalefaccion->fraccionTiempoReduccionDiurna() +
                         a->calendarioCalefaccion->fraccionTiempoReduccionFinDeSemana(),
                     1.0);
  }
  EXPECT_EQ(CalendarioConsigna::objects().count(), registrados);  // a new pair replaces the old one
  a.reset();
  EXPECT_EQ(CalendarioConsigna::objects().count(), registrados - 2);  // the calculation leaves none behind
}

TEST_F(Adaptador, CargasMensuales) {
  a->area = Valor(100.0);
  // For a dwelling the loads follow the area: 1.87 W/m² for lighting and for equipment and 1.51
  // W/m² for occupancy, the same in the twelve months.
  EXPECT_EQ(a->potenciaMediaMensualIluminacion(), std::vector<double>(12, 187.0));
  EXPECT_EQ(a->potenciaMediaMensualEquiposDefecto(), std::vector<double>(12, 187.0));
  EXPECT_EQ(a->potenciaMediaMensualCargasSensiblesOcupacion(), std::vector<double>(12, 151.0));
  a->area = Valor(200.0);
  a->potenciaIluminacion = Valor(1500.0);
  a->tipoEdificio = Valor("Intensidad Media - 12h");
  // 600 is 0.4 of the 1500 W set above, while equipment and occupancy give 2.4 W/m² on 200 m². The
  // vectors are compared exactly, so the expected 480.00000000000006 carries the rounding of the
  // product: another order of the factors could fail here.
  EXPECT_EQ(a->potenciaMediaMensualIluminacion(), std::vector<double>(12, 600.0));
  EXPECT_EQ(a->potenciaMediaMensualEquiposDefecto(), std::vector<double>(12, 480.00000000000006));
  EXPECT_EQ(a->potenciaMediaMensualCargasSensiblesOcupacion(), std::vector<double>(12, 480.00000000000006));
  a->area = Valor(50.0);
  a->tipoEdificio = Valor("Intensidad Alta - 24h");
  EXPECT_EQ(a->potenciaMediaMensualCargasSensiblesOcupacion(), std::vector<double>(12, 380.0));
  EXPECT_EQ(a->potenciaMediaMensualEquiposDefecto(), std::vector<double>(12, 7.6 * 50.0));
  // There is no default load for an unknown type: each of the three methods must throw.
  a->tipoEdificio = Valor("Local");
  EXPECT_THROW((void)a->potenciaMediaMensualIluminacion(), comun::ErrorComplemento);
  EXPECT_THROW((void)a->potenciaMediaMensualEquiposDefecto(), comun::ErrorComplemento);
  EXPECT_THROW((void)a->potenciaMediaMensualCargasSensiblesOcupacion(), comun::ErrorComplemento);
}

TEST_F(Adaptador, VentilacionMediaMensual) {
  // The host's rate is divided by the height, so this product gives 0.5 air changes per hour. The
  // global data exist although the fixture passed none: the adapter then takes those of its
  // project.
  a->datosGlobales->renh = 0.5 * a->altura.numero();
  const auto v = a->determinaVentilacionMedia();
  ASSERT_EQ(v.size(), 12u);
  // June to September, positions 5 to 8, have a higher mean of 40 changes over the 24 hours of a
  // day, about 1.67 per hour.
  for (std::size_t m = 0; m < 12; ++m) EXPECT_DOUBLE_EQ(v[m], m >= 5 && m <= 8 ? 40.0 / 24.0 : 0.5) << m;
  // Without global data there is nothing to derive a rate from, and the given one is used.
  a->datosGlobales.reset();
  a->tasaVentilacion = Valor(0.7);
  EXPECT_EQ(a->getVentilacion(), 0.7);
}

TEST_F(Adaptador, AgregadosPorClave) {
  // The rows are held by the class, not by the fixture, and TearDown does not clear them. They are
  // emptied before and after use so that no test finds another's rows.
  CerramientoAuxiliar::reset();
  std::vector<CerramientoISO52016*> fachadas;
  // The elements are made alike in what forms the key. Names and areas still differ, and they must
  // not split the row: areas are added and names joined with a hyphen, in the order of arrival.
  for (const auto& c : a->cerramientosIso) {
    c->tipo = Valor("Fachada");
    c->enContactoCon = Valor("aire");
    c->orientacion = Valor("Sur");
    c->U = Valor(0.5);
    c->masaM2 = Valor(200.0);
    fachadas.push_back(c.get());
  }
  ASSERT_GE(fachadas.size(), 2u);
  for (auto* c : fachadas) CerramientoAuxiliar::agregaCerramiento(*c);
  ASSERT_EQ(CerramientoAuxiliar::all().size(), 1u);
  const auto& fila = *CerramientoAuxiliar::all().front();
  double area = 0.0;
  std::string nombres;
  for (auto* c : fachadas) {
    area += c->superficie();
    nombres += (nombres.empty() ? "" : "-") + c->nombre.str();
  }
  EXPECT_EQ(fila.nombre, nombres);
  EXPECT_DOUBLE_EQ(fila.superficie, area);
  EXPECT_EQ(fila.factorVistaCielo, 0.5);
  fachadas.back()->orientacion = Valor("Norte");
  // The element is already part of the first row, but nothing keeps it from being added again.
  // With its new orientation the key differs, so it opens a second row.
  CerramientoAuxiliar::agregaCerramiento(*fachadas.back());
  EXPECT_EQ(CerramientoAuxiliar::all().size(), 2u);
  CerramientoAuxiliar::reset();

  // Two windows of the same glazing that differ in name and area make one row; a summer corrector apart, two.
  HuecoAuxiliar::reset();
  TablaClima tabla;
  HuecoISO52016 *h1 = nullptr, *h2 = nullptr;
  for (const auto& x : a->huecosIso)
    for (const auto& y : a->huecosIso)
      if (!h1 && x != y && x->Gvidrio() == y->Gvidrio() && x->Gvidrio() > 0.0) h1 = x.get(), h2 = y.get();
  ASSERT_TRUE(h1 && h2);
  for (auto* h : {h1, h2}) {
    h->Uvidrio = Valor(2.0);
    h->Umarco = Valor(2.0);
    h->orientacion = Valor("Sur");
    h->tipo = Valor("Hueco");
    h->umbralActivacionProteccionSolar = Valor();
  }
  // Frames of 20 % and 40 %: the row lets sun in through 2.4 + 0.6 of its 4.0 m².
  h1->superficie = Valor(3.0);
  h1->porcMarco = Valor(20.0);
  h2->superficie = Valor(1.0);
  h2->porcMarco = Valor(40.0);
  HuecoAuxiliar::agregaHueco(*h1, tabla);
  HuecoAuxiliar::agregaHueco(*h2, tabla);
  ASSERT_EQ(HuecoAuxiliar::all().size(), 1u);
  const auto& ventanas = *HuecoAuxiliar::all().front();
  EXPECT_EQ(ventanas.nombre, h1->nombre.str() + "-" + h2->nombre.str());
  EXPECT_DOUBLE_EQ(ventanas.superficie, 4.0);
  EXPECT_DOUBLE_EQ(ventanas.superficieAcristalada, 3.0);
  // The glazing factor is weighted by the glass in the row, 3.0 m² of 4.0 m², which gives the
  // 0.75. Averaging the two frames without their areas would give 0.7.
  EXPECT_DOUBLE_EQ(ventanas.transmitanciaSolarDelConjunto(), h1->Gvidrio() * 0.75);
  h2->correctorFSVerano = Valor(0.5);
  HuecoAuxiliar::agregaHueco(*h2, tabla);
  EXPECT_EQ(HuecoAuxiliar::all().size(), 2u);
  HuecoAuxiliar::reset();
}

}  // namespace
}  // namespace interfazTesk::iso52016

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;

// Splits at line ends. A final line end adds no empty entry, but a blank line in the middle
// counts, so the sizes checked below are numbers of printed lines.
std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) r.push_back(l);
  return r;
}

TEST(DesdeDatosEdificio, LaMuestraDesdeLosDatosDelHostComoDesdeElProyecto) {
  const auto p = pruebas::proyectoDeMuestra();
  const auto datos = p->datosEdificio();
  // An adapter without a project or building data answers with an empty list of its own elements,
  // but throws when asked for the bridges. Missing building data are refused as well.
  ProyectoISO52016 vacio;
  EXPECT_TRUE(std::get<std::vector<CerramientoISO52016*>>(vacio.getCerramientos()).empty());
  EXPECT_THROW((void)vacio.getPuentesTermicos(), comun::ErrorComplemento);
  EXPECT_THROW(vacio.creaDesdeDatosEdificio(nullptr), comun::ErrorComplemento);

  ProyectoISO52016 a;
  a.creaDesdeDatosEdificio(datos);
  // Both adapters get the same global data, so a difference between them can come from the
  // elements alone.
  const ProyectoISO52016 b(p, {.datosGlobales = datos->datosGlobales, .tasaVentilacion = Valor()});
  ASSERT_EQ(a.cerramientosIso.size(), datos->listadoCerramientos.tamano());
  ASSERT_EQ(a.huecosIso.size(), b.huecosIso.size());
  ASSERT_EQ(a.puentesTermicosIso.size(), b.puentesTermicosIso.size());
  // Once fed by the host, getCerramientos returns the host's own list and no longer the vector of
  // adapters; std::get would throw if the other alternative were held.
  EXPECT_EQ(std::get<Valor>(a.getCerramientos()), datos->listadoCerramientos);
  EXPECT_EQ(a.getPuentesTermicos(), datos->listadoPT);
  ASSERT_TRUE(a.calendarioCalefaccion && a.calendarioRefrigeracion);

  // The host's objects give the adapters the interface model gives: same openings in the same walls,
  // same net areas, U and mass of the elements in the air, same bridges on the same elements.
  for (std::size_t i = 0; i < b.huecosIso.size(); ++i) {
    const HuecoISO52016 &x = *a.huecosIso[i], &y = *b.huecosIso[i];
    EXPECT_EQ(x.nombre, y.nombre);
    EXPECT_EQ(x.orientacion, y.orientacion);
    EXPECT_EQ(x.tipo, y.tipo);
    EXPECT_DOUBLE_EQ(x.U(), y.U()) << y.nombre.str();
    EXPECT_DOUBLE_EQ(x.Gvidrio(), y.Gvidrio()) << y.nombre.str();
    EXPECT_DOUBLE_EQ(x.correctorFactorSolarVerano(), y.correctorFactorSolarVerano()) << y.nombre.str();
    EXPECT_DOUBLE_EQ(x.superficieAcristalada(), y.superficieAcristalada()) << y.nombre.str();
    ASSERT_TRUE(x.cerramiento && y.cerramiento) << y.nombre.str();
    EXPECT_EQ(x.cerramiento->nombre, y.cerramiento->nombre);
  }
  for (const auto& y : b.cerramientosIso) {
    if (y->enContactoCon != Valor("aire")) continue;
    // Walls are looked up by name, unlike the openings, because the two lists are not required to
    // have the same length or order. Elements not in contact with the air are left out of the
    // comparison.
    const CerramientoISO52016* x = a.getCerramientoIso(y->nombre);
    ASSERT_TRUE(x) << y->nombre.str();
    EXPECT_EQ(x->subTipo(), y->subTipo());
    EXPECT_EQ(x->orientacionISO52016Horario(), y->orientacionISO52016Horario());
    EXPECT_NEAR(x->superficie(), y->superficie(), 1e-9) << y->nombre.str();
    EXPECT_NEAR(x->U.numero(), y->U.numero(), 0.005) << y->nombre.str();  // the host keeps U to 2 decimals
    EXPECT_DOUBLE_EQ(x->masaM2.numero(), y->masaM2.numero()) << y->nombre.str();
  }
  for (std::size_t i = 0; i < b.puentesTermicosIso.size(); ++i) {
    const PuenteTermicoISO52016 &x = *a.puentesTermicosIso[i], &y = *b.puentesTermicosIso[i];
    EXPECT_EQ(x.nombre, y.nombre);
    EXPECT_DOUBLE_EQ(x.transferencia(), y.transferencia()) << y.nombre.str();
    // Compares whether each pointer is null: a bridge may lack an element, but then it must lack
    // it in both adapters.
    ASSERT_EQ(!x.cerramiento, !y.cerramiento) << y.nombre.str();
    if (y.cerramiento) {
      EXPECT_EQ(x.cerramiento->nombre, y.cerramiento->nombre);
    }
  }

  // Only an empty adapter takes building data; a wrapped project has no host lists.
  EXPECT_THROW(a.creaDesdeDatosEdificio(datos), comun::ErrorComplemento);
  ProyectoISO52016 c(p, {.datosGlobales = datos->datosGlobales, .tasaVentilacion = Valor()});
  EXPECT_THROW(c.creaDesdeDatosEdificio(datos), comun::ErrorComplemento);
  EXPECT_THROW((void)c.getCerramientos(), comun::ErrorComplemento);
  EXPECT_THROW((void)c.getPuentesTermicos(), comun::ErrorComplemento);
}

TEST(DesdeDatosEdificio, ObjetosDelHostSinLosDatosQueSeLeen) {
  ProyectoISO52016 a;
  const Valor sinU = tesk::nuevoObjetoHost("Envolvente.objetosEnvolvente", "Cerramiento",
                                           {{"nombre", Valor("Muro X")}, {"masaM2", Valor(200.0)}});
  // A try block in place of EXPECT_THROW, because the message is checked too: it must name the
  // wall so that the user can find it. The U is read while the adapter is built, so the
  // constructor itself fails.
  try {
    CerramientoISO52016 c(sinU, &a);
    ADD_FAILURE() << "sin U";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Muro X"), std::string::npos) << e.what();
  }
  const Valor sinG = tesk::nuevoObjetoHost("Envolvente.objetosEnvolvente", "HuecoEstimadas",
                                           {{"descripcion", Valor("Ventana X")}, {"superficie", Valor(2.0)}});
  // Unlike the wall's U, a missing glazing factor does not stop the constructor; the error comes
  // when the factor is asked for. With no "nombre" in the host object, the name is taken from
  // "descripcion".
  const HuecoISO52016 h(sinG, &a);
  EXPECT_EQ(h.nombre, Valor("Ventana X"));
  try {
    (void)h.Gvidrio();
    ADD_FAILURE() << "sin Gvidrio";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Ventana X"), std::string::npos) << e.what();
  }
}

TEST(DesdeDatosEdificio, MuestraDeLasFilasAgregadas) {
  const auto p = pruebas::proyectoDeMuestra();
  ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = Valor()});
  CerramientoAuxiliar::reset();
  HuecoAuxiliar::reset();
  CerramientoAuxiliar::agregaCerramiento(*a.cerramientosIso.front());
  const HuecoISO52016& h = *a.huecosIso.front();
  HuecoAuxiliar::agregaHueco(h, TablaClima());
  std::ostringstream opaco, ventana;
  CerramientoAuxiliar::all().front()->muestra(opaco);
  HuecoAuxiliar::all().front()->muestra(ventana);
  // The rows are emptied before the assertions, which may leave the test early. The texts have
  // been written by then, and h belongs to the adapter, not to the rows.
  CerramientoAuxiliar::reset();
  HuecoAuxiliar::reset();
  const auto o = lineas(opaco.str());
  ASSERT_EQ(o.size(), 9u);
  EXPECT_EQ(o[0], a.cerramientosIso.front()->nombre.str());
  EXPECT_EQ(o[1], "OP");
  const auto v = lineas(ventana.str());
  ASSERT_EQ(v.size(), 16u);
  EXPECT_EQ(v[0], h.superficie.str());
  EXPECT_EQ(v[1], h.nombre.str());
  EXPECT_EQ(v[4], h.orientacion.str());
  EXPECT_EQ(v[7], h.umbralActivacionProteccionSolar.str());
  EXPECT_EQ(v[8], "Hueco");
  EXPECT_EQ(v[12], h.orientacionISO52016Horario());
  EXPECT_EQ(v[15], "0.5");
}

// In a project of three copies of the sample, where every wall name comes three times but for its
// ending, each opening and bridge sits on the wall of its own copy: in the model and in the adapters.
TEST(AdaptadorEscalado, CadaHuecoYPuenteVaSobreElMuroDeSuCopia) {
  interfazTesk::cargar();
  cargarEnlaceModeloNorma();
  const auto p = Proyecto::crear();
  // The records of the dwelling are repeated three times before the import. The rest follows the
  // same steps as for the plain sample: load, import, read the envelope, rate.
  p->tesk->importarDeFormatoPickle(tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), 3),
                                   pruebas::rutaMuestra("vivienda_D3.tesk"));
  pruebas::leerEnvolventeYCalificar(*p);
  // Returns the ending that marks a copy, from the last " #" on: "Muro #2" gives " #2". A name
  // without a mark gives an empty text, so an unmarked opening must sit on an unmarked wall.
  const auto copia = [](const Valor& nombre) {
    const std::string t = nombre.str();
    const auto i = t.rfind(" #");
    return i == std::string::npos ? std::string() : t.substr(i);
  };
  const auto huecos = p->inversos<Hueco>("huecos");
  const auto puentes = p->inversos<PuenteTermico>("puentesTermicos");
  // Three times the 7 openings and 6 bridges of one dwelling. A smaller count would mean that
  // elements of different copies had been merged or lost.
  ASSERT_EQ(huecos.size(), 21u);
  ASSERT_EQ(puentes.size(), 18u);
  for (const auto& h : huecos) {
    ASSERT_TRUE(h->cerramiento) << h->nombre.str();
    EXPECT_EQ(copia(h->cerramiento->nombre), copia(h->nombre)) << h->nombre.str();
  }
  for (const auto& b : puentes) {
    ASSERT_TRUE(b->cerramiento) << b->nombre.str();
    EXPECT_EQ(copia(b->cerramiento->nombre), copia(b->nombre)) << b->nombre.str();
  }
  // The adapters make their own links to walls, so a correct model does not prove them right and
  // the same check is repeated on them. A link by the name without its ending would put openings
  // on the wall of another copy.
  const ProyectoISO52016 a(p, {.datosGlobales = nullptr, .tasaVentilacion = Valor()});
  ASSERT_EQ(a.huecosIso.size(), 21u);
  for (const auto& h : a.huecosIso) {
    ASSERT_NE(h->cerramiento, nullptr) << h->nombre.str();
    EXPECT_EQ(copia(h->cerramiento->nombre), copia(h->nombre)) << h->nombre.str();
  }
  for (const auto& b : a.puentesTermicosIso) {
    ASSERT_NE(b->cerramiento, nullptr) << b->nombre.str();
    EXPECT_EQ(copia(b->cerramiento->nombre), copia(b->nombre)) << b->nombre.str();
  }
}

}  // namespace
}  // namespace interfazTesk::iso52016
