// Parameters, justifications and dictionaries of the sheets, on small projects worked by hand.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "entornoCaes.h"
#include "librerias/interfazTesk_v23441/caes/FichaBombaDeCalor.h"
#include "librerias/interfazTesk_v23441/caes/FichaEnvolvente.h"
#include "librerias/interfazTesk_v23441/caes/FichaHuecos.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/caes/FichaRehabilitacionProfunda.h"
#include "librerias/interfazTesk_v23441/caes/FichaSolarTermica.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk::caes::pruebas {
namespace {

using comun::Valor;

// Checks the figures, texts and dictionaries of individual sheets against values that can be
// worked out by hand. Each test fills a base project and an improved one, creates a sheet through
// the fixture, runs its calculation and then reads its fields, its justification or its
// dictionary. The fixture's helpers build walls and windows with fixed U-values, so the expected
// averages follow from a few areas. Elements of the two projects are paired by name, which is why
// the tests repeat names on both sides. Order matters: results and equipment go in before the
// calculation, and the dictionary is read after it.
class CalculoFichas : public EntornoCaes {
protected:
  // Builds an outside wall whose U-value is given outright instead of derived from layers. Contact
  // and orientation are the same for each wall, so two walls of one name differ only in what the
  // caller passes.
  std::shared_ptr<CerramientoConocido> opaco(const std::shared_ptr<Proyecto>& en, const std::string& nombre,
                                             double area, double U) {
    auto c = FachadaExteriorConocida::crear(
        {.proyecto = en, .superficie = Valor(area), .nombre = Valor(nombre)});
    c->uConocida = U;
    c->enContactoCon = "aire";
    c->orientacion = "Sur";
    return c;
  }
  // Builds a window whose U-value follows from glass, frame and frame percentage. Permeability,
  // absorptivity and the glass's G stay fixed, so they cannot make a pair of windows differ.
  std::shared_ptr<Hueco> hueco(const std::shared_ptr<Proyecto>& en, const std::shared_ptr<Cerramiento>& muro,
                               const std::string& nombre, double area, double porcMarco, double Uvidrio,
                               double Umarco) {
    return HuecoConocido::crear({.proyecto = Valor(en), .cerramiento = Valor(muro), .nombre = Valor(nombre),
                                 .superficie = Valor(area), .porcMarco = porcMarco, .permeabilidad = 9.0,
                                 .absortividad = 0.6, .UvidrioConocido = Uvidrio, .GvidrioConocido = 0.6,
                                 .UmarcoConocido = Umarco});
  }
  // Reads one dictionary entry as text; the key has to be wrapped in a Valor because the
  // dictionary is keyed by values.
  static std::string texto(const Valor& d, const char* clave) { return d.dicc().en(Valor(clave)).texto(); }
};

// --- Deep renovation ---

TEST_F(CalculoFichas, RehabilitacionProfundaEnergiaFinalAntesYDespues) {
  // Totals are the figure per m² times the area. In the first row the contribution falls from 2.0
  // to 0.5, so (2.0 - 0.5) × 10 = 15 is added to 40 × 10 and gives 415. In the second it rises and
  // the result stays 400. The last row shows the rounding to one decimal: 123.4567 becomes 123.5.
  const struct {
    double antes, despues, area, contribAntes, contribDespues, esperadoAntes, esperadoDespues;
  } casos[] = {
      {80.0, 40.0, 10.0, 2.0, 0.5, 800.0, 415.0},   // the contributions give 15.0 kWh less
      {80.0, 40.0, 10.0, 0.5, 2.0, 800.0, 400.0},   // more: nothing is taken off
      {80.0, 40.0, 10.0, 1.0, 1.0, 800.0, 400.0},
      {12.34567, 1.0, 10.0, 0.0, 0.0, 123.5, 10.0},
  };
  for (const auto& c : casos) {
    p->superficie = c.area;
    resultadosBase({.enFinal = c.antes, .contribElectricidad = c.contribAntes});
    resultadosMejorados({.enFinal = c.despues, .contribElectricidad = c.contribDespues});
    // A new sheet per row, so no figure can be left over from the row before.
    const auto f = ficha<Ficha_Ter080_envolvente_rehabilitacionProfunda>();
    f->get_parametros_calculo();
    EXPECT_EQ(f->enFinalAntesActuacion, Valor(c.esperadoAntes)) << c.antes;
    EXPECT_EQ(f->enFinalDespuesActuacion, Valor(c.esperadoDespues)) << c.antes;
    const Valor d = f->get_dict_datos();
    EXPECT_EQ(d.dicc().en(Valor("codigo")), Valor("TER080"));
    EXPECT_EQ(d.dicc().en(Valor("duracion")), Valor(30.0));
    EXPECT_EQ(d.dicc().en(Valor("enFinalDespuesActuacion")), Valor(c.esperadoDespues));
  }
}

TEST_F(CalculoFichas, RehabilitacionProfundaSinResultadosDelConjunto) {
  // Only the base building gets results, so the calculation succeeds for the first half and fails
  // at the second.
  resultadosBase({.enFinal = 80.0});
  const auto f = ficha<Ficha_Res080_envolvente_rehabilitacionProfunda>();
  const std::string e = error([&] { f->get_parametros_calculo(); });
  EXPECT_TRUE(contiene(e, "RES080") && contiene(e, "resultados del conjunto")) << e;
  // What was known before the failure stays.
  EXPECT_EQ(f->enFinalAntesActuacion, Valor(8000.0));
  EXPECT_EQ(f->enFinalDespuesActuacion, Valor(0.0));
}

TEST_F(CalculoFichas, ResultadosQueFaltanONoSonNumeros) {
  // Set once outside the loop, as no case damages the improved results.
  resultadosMejorados({.enFinal = 40.0});
  const struct {
    const char* caso;
    // Spoils one input after the loop has restored it, so each case fails for a single reason.
    std::function<void()> estropear;
    std::vector<const char*> enMensaje;
  } casos[] = {
      {"un texto",
       [&] { p->tesk->datosEdificio->datosResultados->poner("enFinal", Valor("80")); },
       {"RES080", "enFinal", "caso base"}},
      {"infinito",
       [&] {
         // Infinity has the type of a number yet must be refused, so a check of the type alone
         // would not pass this case.
         p->tesk->datosEdificio->datosResultados->poner("enFinalContrib_Electricidad",
                                                        Valor(std::numeric_limits<double>::infinity()));
       },
       {"RES080", "enFinalContrib_Electricidad"}},
      {"sin superficie",
       [&] { p->superficie = Valor(); },
       {"Ficha «RES080»: Proyecto, Superficie (m²): falta el número"}},
  };
  for (const auto& c : casos) {
    // Area and base results are put back on each turn; otherwise the damage of one case would
    // reach the next.
    p->superficie = 10.0;
    resultadosBase({.enFinal = 80.0});
    c.estropear();
    const auto f = ficha<Ficha_Res080_envolvente_rehabilitacionProfunda>();
    const std::string e = error([&] { f->get_parametros_calculo(); });
    for (const char* parte : c.enMensaje) EXPECT_TRUE(contiene(e, parte)) << c.caso << ": " << e;
  }
}

TEST_F(CalculoFichas, RehabilitacionProfundaJustificacion) {
  // An area of 1 makes the totals equal to the figures per m², which lets the rounding show. Ties
  // go to the even number: 12.5 prints as 12, 13.5 as 14 and -2.5 as -2.
  p->superficie = 1.0;
  resultadosBase({.enFinal = 20.0, .contribElectricidad = -2.5, .electricidad = {{"Cal", 12.5}}});
  resultadosMejorados({.enFinal = 13.5});
  // The name holds markup characters because the justification is itself markup: they must come
  // out as &lt;, &amp; and &gt;. The boiler exists only in the base project, so it is listed under
  // the starting situation and the list for the renovation stays empty.
  const auto quitar = CalderaConocida::crear({{"nombre", Valor("C1 <&>")}});
  quitar->tipo = "Caldera Estándar";
  quitar->combustible = "Gas Natural";
  quitar->servicioCal = true;
  quitar->supCal = 120.0;
  quitar->proyecto = p;
  const auto f = ficha<Ficha_Res080_envolvente_rehabilitacionProfunda>();
  const std::string j = f->justificacion();
  EXPECT_EQ(j,
            "<br/><font size='12'><strong>EQUIPOS QUE HAN CAMBIADO PRESENTES EN LA SITUACION DE "
            "PARTIDA<br/></strong></font>"
            "<br/>Caldera Estándar:  Nombre: C1 &lt;&amp;&gt; -  Superficie cubierta: 120.0 - Combustible: Gas Natural"
            "<br/><br/><font size='12'><strong>EQUIPOS QUE HAN CAMBIADO PRESENTES EN LA REHABILITACION<br/></strong></font>"
            "<br/><br/><br/><font size='14'><strong>CONSUMOS DE ENERGÍA FINAL DESGLOSADOS POR SERVICIO Y "
            "COMBUSTIBLE<br/></strong></font><br/>"
            "<br/><font size='12'><strong>SITUACIÓN DE PARTIDA<br/></strong></font>"
            "<br/>CALEFACCIÓN: Consumo de energía final de 12 kWh de Electricidad"
            "<br/>CONTRIBUCIONES ENERGÉTICAS: Consumo de energía final de -2 kWh de Electricidad"
            "<br/>TOTAL CONSUMOS: 20 kWh"
            "<br/><br/><font size='12'><strong>TRAS LA ACTUACIÓN<br/></strong></font>"
            "<br/>TOTAL CONSUMOS: 14 kWh");
  // Scaled by the area, the minus sign kept.
  p->superficie = 100.0;
  EXPECT_TRUE(contiene(f->justificacion(), "CONTRIBUCIONES ENERGÉTICAS: Consumo de energía final de -250 kWh de "
                                           "Electricidad"));
}

// --- Heat pump ---

TEST_F(CalculoFichas, BombaDeCalorPorSuperficie) {
  // Heating demand is reported with two decimals, 45.678 as 45.68; the hot-water demand of 20 is
  // per m² and gets scaled below.
  resultadosMejorados({.otros = {{"ddaNetaCal", 45.678}, {"ddaNetaACS", 20.0}}});
  const auto caldera = CalderaConocida::crear({{"nombre", Valor("Caldera")}});
  caldera->servicioCal = true;
  caldera->proyecto = p;
  // Adds a generator to the improved project. The area goes only to the services it covers and the
  // other service gets 0.0, so a pump for hot water cannot weigh in the heating average.
  const auto anadir = [&](std::shared_ptr<EquipoGeneracion> g, const char* nombre, bool acs, bool cal, double sup) {
    g->nombre = nombre;
    g->servicioACS = acs;
    g->servicioCal = cal;
    g->supACS = acs ? sup : 0.0;
    g->supCal = cal ? sup : 0.0;
    g->proyecto = mejorado;
    return g;
  };
  rendimiento = 300.0;  // the estimated pumps' seasonal efficiency: COP 3.0
  anadir(BombaDeCalorEstimada::crear(), "BdC estimada", false, true, 60.0);
  const auto conocida = anadir(BombaDeCalorConocida::crear(), "BdC conocida", false, true, 40.0);
  conocida->asignar("rendCalConocido", Valor(400.0));
  // The curve-based pump serves both uses over 100 m², yet it enters neither average: the expected
  // heating area is 60 + 40 = 100, not 200, and the hot-water share comes from the 50 m² pump
  // alone.
  anadir(BombaDeCalorEstimadaPorCurva::crear(), "BdC por curva", true, true, 100.0);
  const auto soloACS = anadir(BombaDeCalorConocida::crear(), "BdC ACS", true, false, 50.0);
  soloACS->asignar("rendACSConocido", Valor(250.0));

  const auto f = ficha<Ficha_Res060_instalacion_bombaDeCalor>();
  f->get_parametros_calculo();
  EXPECT_EQ(f->demandaCalefaccion, Valor(45.68));
  // Average weighted by covered area: (60 × 3.0 + 40 × 4.0) / 100 = 3.4.
  EXPECT_EQ(f->sCOPbdc, Valor(3.4));
  EXPECT_EQ(f->superficie, Valor(100.0));
  // A single known pump serves hot water here, so its 250 % passes straight through as 2.5.
  EXPECT_EQ(f->sCOPdhw, Valor(2.5));
  EXPECT_EQ(f->demandaACS, Valor(1000.0));  // 20 kWh/m² × 100 m² × 50 %
  EXPECT_EQ(f->rendimientoCaldera, Valor(0.92));
  const Valor d = f->get_dict_datos();
  EXPECT_EQ(d.dicc().tamano(), 8u);
  EXPECT_EQ(d.dicc().en(Valor("sCOPbdc")), Valor(3.4));
}

TEST_F(CalculoFichas, BombaDeCalorSinCambios) {
  // The demand is read from the results even with no pump, while efficiencies, area and hot-water
  // demand stay at zero instead of failing on an empty average.
  resultadosMejorados({.otros = {{"ddaNetaCal", 30.0}, {"ddaNetaACS", 10.0}}});
  const auto f = ficha<Ficha_Ter100_instalacion_bombaDeCalor>();
  f->get_parametros_calculo();
  EXPECT_EQ(f->demandaCalefaccion, Valor(30.0));
  for (const Valor* v : {&f->sCOPbdc, &f->sCOPdhw, &f->demandaACS, &f->superficie}) EXPECT_EQ(*v, Valor(0.0));
  EXPECT_EQ(f->get_dict_datos().dicc().en(Valor("codigo")), Valor("TER100"));
}

// --- LED lighting ---

TEST_F(CalculoFichas, LuminariasPotenciaAntesYDespues) {
  // Adds a lamp group of the given watts to one project; the name is shared, and only the power
  // matters for these sums.
  const auto luz = [](const std::shared_ptr<Proyecto>& en, double vatios) {
    const auto l = IluminacionConocida::crear({{"nombre", Valor("Luz")}});
    l->potenciaInstalada = vatios;
    l->proyecto = en;
  };
  const auto f = ficha<Ficha_Ter030_instalacion_luminariasLED>();
  // Without lighting both powers are 0.0. The same sheet is then calculated again after lamps are
  // added, which shows that a new run replaces the old figures.
  f->get_parametros_calculo();
  EXPECT_EQ(f->potencia_anterior, Valor(0.0));
  EXPECT_EQ(f->potencia_nueva, Valor(0.0));
  luz(p, 12345.0);
  luz(mejorado, 62.5);
  f->get_parametros_calculo();
  EXPECT_EQ(f->potencia_anterior, Valor(12.345));
  EXPECT_EQ(f->potencia_nueva, Valor(0.063));  // 0.0625: the tie goes away from zero
  // Without an improved project, the set's own lighting: the base project's without an installations
  // measure.
  conjunto->proyectoMejorado = nullptr;
  f->get_parametros_calculo();
  EXPECT_EQ(f->potencia_nueva, Valor(12.345));
  const Valor d = f->get_dict_datos();
  EXPECT_EQ(d.dicc().en(Valor("potencia_anterior")), Valor(12.345));
}

// --- Windows ---

TEST_F(CalculoFichas, HuecosCambiadosYJustificacion) {
  const auto muroBase = opaco(p, "Fachada", 100.0, 1.0);
  const auto muroMejorado = opaco(mejorado, "Fachada", 100.0, 1.0);
  // Glass and frame are weighted by the frame share: 0.8 × 2.8 + 0.2 × 3.5 = 2.94 before, and 0.75
  // × 1.2 + 0.25 × 1.6 = 1.3 after.
  hueco(p, muroBase, "V1", 2.0, 20.0, 2.8, 3.5);        // U 2.94
  hueco(mejorado, muroMejorado, "V1", 2.0, 25.0, 1.2, 1.6);  // U 1.3
  // This pair is identical on both sides, so it must produce no record and add nothing to the
  // areas summed below.
  hueco(p, muroBase, "Igual", 1.0, 0.0, 2.0, 2.0);
  hueco(mejorado, muroMejorado, "Igual", 1.0, 0.0, 2.0, 2.0);
  const auto f = ficha<Ficha_Res071_envolvente_renovacionHuecos>();
  f->calculoSobreProyectoMejorado();
  const auto registros = f->inversos<Ficha_Res070_Hueco>("huecos");
  ASSERT_EQ(registros.size(), 1u);
  EXPECT_EQ(registros[0]->UhuecoExistente, Valor(2.94));
  EXPECT_EQ(registros[0]->UhuecoMejorado, Valor(1.3));
  EXPECT_EQ(registros[0]->superficie, Valor(2.0));
  EXPECT_EQ(f->avisoProcesado, Valor(""));

  // The units carry superscript markup, so they are kept apart to leave the expected formulas
  // legible.
  const std::string m2K = "W/m<sup size=6 rise=3>2</sup>K", m2 = "m<sup size=6 rise=3>2</sup>";
  const std::string j = f->getJustificacion();
  EXPECT_TRUE(contiene(j, "V1: (1 - 0.20) · 2.80" + m2K + " + 0.20 · 3.50" + m2K + " = 2.94" + m2K +
                              " ->  (1 - 0.25) · 1.20" + m2K + " + 0.25 · 1.60" + m2K + " = 1.30" + m2K + " <br/>"))
      << j;
  // The product is 2.94 × 2.0 = 5.88, printed with one decimal as 5.9.
  EXPECT_TRUE(contiene(j, "\n<br/><greek>S</greek>UA<sub size=6 rise=3>H_existentes</sub>=2.94" + m2K + " · 2.0" +
                              m2 + " = 5.9W/K <br/>"))
      << j;
  EXPECT_TRUE(contiene(j, "H_mejoraddos</sub>=1.30" + m2K + " · 2.0" + m2 + " = 2.6W/K <br/>")) << j;
  EXPECT_TRUE(contiene(j, "<greek>S</greek>A<sub size=6 rise=3>H</sub>=2.0" + m2 + " = 2.0" + m2 + " <br/>")) << j;
  // The quotient uses the sum before rounding: 5.88 / 2.0 is 2.94, whereas the printed 5.9 would
  // give 2.95.
  EXPECT_TRUE(contiene(j, "H_existentes</sub> = 5.9W/K   /  2.0" + m2 + " = 2.94" + m2K)) << j;
  EXPECT_TRUE(contiene(j, "H_mejorados</sub> = 2.6W/K /  2.0" + m2 + " = 1.30" + m2K)) << j;

  const Valor d = f->get_dict_datos();
  EXPECT_EQ(d.dicc().en(Valor("codigo")), Valor("RES071 "));
  // The dictionary holds one entry per changed window, with only the two U-values and the area;
  // the window's name appears in the justification alone.
  EXPECT_EQ(d.dicc().en(Valor("huecos")),
            Valor::lista({Valor::diccionario({{Valor("UhuecoExistente"), Valor(2.94)},
                                              {Valor("UhuecoMejorado"), Valor(1.3)},
                                              {Valor("superficie"), Valor(2.0)}})}));
}

TEST_F(CalculoFichas, HuecosSinParejaSeAvisan) {
  const auto muro = opaco(p, "Fachada", 100.0, 1.0);
  // One missing window and several give different sentences, singular and plural, with the names
  // joined by " ,". The improved project has no windows at all, so each name lacks its partner.
  const struct {
    std::vector<const char*> nombres;
    const char* aviso;
  } casos[] = {
      {{"Sola"},
       "El hueco Sola no se ha encontrado en el estado reformado. Es necesario que los huecos se llamen igual en el "
       "caso base y en el mejorado\n"},
      {{"A", "B"},
       "Los huecos A ,B no se han encontrado en el estado reformado. Es necesario que los huecos se llamen igual en el "
       "caso base y en el mejorado\n"},
  };
  for (const auto& c : casos) {
    // Removes the windows of the previous case, which would otherwise appear in the next notice.
    for (const auto& h : p->inversos<Hueco>("huecos")) h->delete_();
    for (const char* n : c.nombres) hueco(p, muro, n, 1.0, 0.0, 2.0, 2.0);
    const auto f = ficha<Ficha_Res070_envolvente_renovacionHuecos>();
    f->calculoSobreProyectoMejorado();
    EXPECT_EQ(f->avisoProcesado, Valor(c.aviso));
    // A window without a partner goes into the notice but creates no record, so the sheet's list
    // stays empty.
    EXPECT_FALSE(f->tieneInverso("huecos"));
    // No pair: the justification is the header and the three sums closed at 0.0.
    const std::string j = f->getJustificacion();
    EXPECT_TRUE(contiene(j, "<u>Listado huecos que han cambiado:</u> <br/>\n<br/><greek>S</greek>UA<sub size=6 "
                            "rise=3>H_existentes</sub>= = 0.0W/K <br/>"))
        << j;
    // With no changed area there is nothing to divide by, and the lines with the average U-values
    // are left out.
    EXPECT_FALSE(contiene(j, "H_mejorados</sub> ="));
    EXPECT_EQ(f->get_dict_datos().dicc().en(Valor("huecos")), Valor::lista());
  }
}

// --- Envelope ---

TEST_F(CalculoFichas, EnvolventeMasDel25PorCiento) {
  // The façade's 100 m² include its 20 m² window, so 80 m² count as opaque. The base average is
  // (80 × 1.5 + 20 × 3.0 + 100 × 1.0) / 200 = 1.4.
  const auto fachada = opaco(p, "Fachada", 100.0, 1.5);
  hueco(p, fachada, "Ventana", 20.0, 0.0, 3.0, 3.0);
  opaco(p, "Cubierta", 100.0, 1.0);
  const auto fachadaMejorada = opaco(mejorado, "Fachada", 100.0, 0.4);
  hueco(mejorado, fachadaMejorada, "Ventana", 20.0, 0.0, 3.0, 3.0);
  opaco(mejorado, "Cubierta", 100.0, 1.0);
  const auto f = ficha<Ficha_Res011_envolvente_reformaMas25>();
  // Asking for the dictionary before the calculation is an error that names both missing
  // justifications, so the calculation has to come first.
  EXPECT_TRUE(contiene(error([&] { f->get_dict_datos(); }), "K_casoBase_justificacion, K_cM_justificacion"));
  f->calculoSobreProyectoMejorado();
  EXPECT_EQ(f->K_casoBase, Valor(1.4));
  // Only the façade's opaque part improves: (80 × 0.4 + 20 × 3.0 + 100 × 1.0) / 200 = 0.96.
  EXPECT_EQ(f->K_cM, Valor(0.96));
  EXPECT_EQ(f->superficieEnvolvente, Valor(200.0));
  EXPECT_EQ(f->K_cM_justificacion, mejorado->getCTE2020_HE1_K_justificacion() + "\n" +
                                       conjunto->get_listado_elementos_envolvente_rehabilitados_justificacion());
  const Valor d = f->get_dict_datos();
  // The final text joins four pieces in a fixed order: heading and justification of the base, then
  // heading and justification of the improved state.
  EXPECT_EQ(texto(d, "justificacion"), std::string(kSituacionDePartida) + p->getCTE2020_HE1_K_justificacion() +
                                           kTrasLaActuacion + *f->K_cM_justificacion);
  EXPECT_EQ(d.dicc().en(Valor("codigo")), Valor("RES011"));
  EXPECT_EQ(d.dicc().en(Valor("duracion")), Valor(50.0));
}

TEST_F(CalculoFichas, EnvolventeHastaEl25PorCiento) {
  opaco(p, "M1", 30.0, 1.2);
  opaco(p, "M2", 20.0, 0.8);
  // This wall has the same U-value in both projects, so its 40 m² stay out of the averages and of
  // the affected area.
  opaco(p, "Igual", 40.0, 0.5);
  opaco(mejorado, "M1", 30.0, 0.35);
  opaco(mejorado, "M2", 20.0, 0.35);
  opaco(mejorado, "Igual", 40.0, 0.5);
  const auto f = ficha<Ficha_Ter021_envolvente_reformaMenos25>();
  f->calculoSobreProyectoMejorado();
  // Only the changed walls are averaged: (30 × 1.2 + 20 × 0.8) / 50 = 1.04. Both end at 0.35,
  // which is therefore their average too.
  EXPECT_EQ(f->u_casoBase, Valor(1.04));
  EXPECT_EQ(f->u_cM, Valor(0.35));
  EXPECT_EQ(f->superficieEnvolvente, Valor(50.0));
  EXPECT_EQ(f->u_cM_justificacion, conjunto->get_UcasoMejorado_justificacion());
  // The dictionary rounds the area to one decimal; the field keeps it.
  f->superficieEnvolvente = 12.25;
  const Valor d = f->get_dict_datos();
  EXPECT_EQ(d.dicc().en(Valor("superficieEnvolvente")), Valor(12.3));
  EXPECT_EQ(f->superficieEnvolvente, Valor(12.25));
  EXPECT_EQ(d.dicc().en(Valor("codigo")), Valor("TER021"));
}

// --- Solar thermal ---

TEST_F(CalculoFichas, SolarTermicaAntesYDespues) {
  p->superficie = 80.0;
  // Heating demand differs between the projects while hot-water demand does not, so a sheet that
  // counted heating by mistake would miss the expected values.
  resultadosBase({.otros = {{"ddaBrutaACS", 20.0}, {"ddaBrutaCal", 50.0}, {"ddaBrutaRef", 10.0}}});
  resultadosMejorados({.otros = {{"ddaBrutaACS", 20.0}, {"ddaBrutaCal", 40.0}, {"ddaBrutaRef", 10.0}}});
  // Adds a contribution with its percentages of hot water and heating; refrigeration is always 0,
  // and the last argument is the energy it generates.
  const auto contribucion = [](const std::shared_ptr<Proyecto>& en, const char* nombre, double acs, double cal,
                               double generada) {
    auto c = ContribucionEnergetica::crear({{"nombre", Valor(nombre)}});
    c->porcACS = acs;
    c->porcCal = cal;
    c->porcRef = 0.0;
    c->energiaGenerada = generada;
    c->proyecto = en;
  };
  contribucion(p, "Solar", 50.0, 0.0, 0.0);
  contribucion(mejorado, "Solar", 50.0, 0.0, 0.0);
  contribucion(mejorado, "Solar 2", 10.0, 0.0, 0.0);
  contribucion(mejorado, "Fotovoltaica", 30.0, 0.0, 5000.0);  // generates electricity: left out
  contribucion(mejorado, "Calefacción solar", 30.0, 20.0, 0.0);  // covers heating: left out
  const auto f = ficha<Ficha_Res030_instalacion_solarTermica>();
  f->calculoSobreProyectoMejorado();
  // Hot-water demand is 20 × 80 = 1600 kWh. The base covers 50 %, hence 800; the improved project
  // covers 50 % + 10 %, hence 960. The two contributions of 30 % would raise that figure if they
  // were counted.
  EXPECT_EQ(f->e_st_anterior, Valor(800.0));
  EXPECT_EQ(f->e_st_nueva, Valor(960.0));
  EXPECT_EQ(f->get_dict_datos().dicc().tamano(), 4u);
}

}  // namespace
}  // namespace interfazTesk::caes::pruebas
