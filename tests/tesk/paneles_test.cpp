/*
 * Loads data into the panels and takes it back, checking the values and also whether the same
 * object returns, since a Valor can share its list with others. The envelope panel hands back what
 * it was given, the general data panel builds a new list, and the economic analysis panel gathers
 * its list from its subpanels. Calls are noted in each panel's own registro(), in order and with
 * their arguments, so the exact order of the calls in a test is part of what it expects.
 */
#include "tesk/paneles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "tesk/proyectoEnBlanco.h"

namespace tesk {
namespace {

using comun::Valor;
using Metodos = std::vector<std::string>;

TEST(Paneles, UnPanelDevuelveLoMismoQueSeLeCargaYAnotaCadaLlamada) {
  PanelEnvolvente panel;
  const Valor envolvente = datosEnvolventeEnBlanco();
  panel.cargarDatos(envolvente);
  const Valor cogido = panel.cogerDatos();
  EXPECT_TRUE(cogido.mismoObjeto(envolvente));
  // A press on the button panel is noted in that panel's record only, so it is absent from the
  // list of the envelope panel below.
  panel.panelBotones.OnVistaNormalBoton(Valor());
  panel.Show(false);
  panel.Hide();
  EXPECT_FALSE(panel.IsShown());

  // IsShown was called too but leaves no entry: asking for the state is not noted, while changing
  // it is.
  EXPECT_EQ(panel.registro().metodos(), (Metodos{"cargarDatos", "cogerDatos", "Show", "Hide"}));
  EXPECT_TRUE(panel.registro().llamadas()[0].argumentos.at(0).mismoObjeto(envolvente));
  EXPECT_EQ(panel.registro().llamadas()[2].argumentos.at(0), Valor(false));
  EXPECT_EQ(panel.panelBotones.registro().metodos(), Metodos{"OnVistaNormalBoton"});
  EXPECT_TRUE(panel.panelBotones.registro().llamadas()[0].argumentos.at(0).esNada());
}

TEST(Paneles, ElPanelDeDatosGeneralesDaSusNumerosComoTextoEnUnaListaNueva) {
  PanelDatosGenerales panel;
  Valor datos = datosGenEnBlanco();
  // A reference into datos, so the assignments below change the list that is then loaded.
  comun::Lista& l = datos.elementosLista();
  l[0] = Valor("Anterior");
  l[6] = Valor(120.0);
  l[7] = Valor("2,5");  // what the user typed stays as typed
  l[8] = Valor(2);
  l[13] = Valor::lista({Valor(true), Valor(3.5), Valor(0.25)});
  l[16] = Valor(0.63);
  l[19] = Valor(1975.0);  // not a number field: kept as loaded
  panel.cargarDatos(datos);

  const Valor a = panel.cogerDatos();
  const Valor b = panel.cogerDatos();
  // Each call builds another list; the two are equal in content but are not the same object.
  EXPECT_FALSE(a.mismoObjeto(b));
  EXPECT_FALSE(a.mismoObjeto(datos));
  EXPECT_EQ(a.repr(), b.repr());
  // The text keeps the kind of number: the float 120.0 gives "120.0", while the integer 2 gives
  // "2".
  EXPECT_EQ(a[6], Valor("120.0"));
  EXPECT_EQ(a[7], Valor("2,5"));
  EXPECT_EQ(a[8], Valor("2"));
  // The nested list is converted item by item into a new one: the boolean stays a boolean and both
  // floats become text.
  EXPECT_EQ(a[13].repr(), "[True, u'3.5', u'0.25']");
  EXPECT_FALSE(a[13].mismoObjeto(datos[13]));
  EXPECT_EQ(a[16], Valor("0.63"));
  EXPECT_TRUE(a[19].esFlotante());
  // What was loaded is untouched, and is still what the panel holds.
  EXPECT_TRUE(datos[6].esFlotante());
  EXPECT_TRUE(datos[13][1].esFlotante());
  EXPECT_TRUE(panel.datosCargados().mismoObjeto(datos));
}

TEST(Paneles, ElAnalisisEconomicoRepartePorSeccionesEntreSusSubpaneles) {
  PanelAnalisisEconomico panel;
  // Before anything is loaded the panel gives the blank data. This call is also the first
  // "cogerDatos" in the record checked below.
  EXPECT_EQ(panel.cogerDatos().repr(), datosAnalisisEnBlanco().repr());

  const Valor general = Valor::lista({1});
  const Valor precios = Valor::lista({Valor("0.1")});
  const Valor costes = Valor::lista();
  const Valor datos = Valor::lista({general, precios, costes});
  panel.cargarDatos(datos);
  EXPECT_TRUE(panel.panelDatosEconomicos.cogerDatos().mismoObjeto(precios));
  EXPECT_TRUE(panel.panelCosteMedidas.cogerDatos().mismoObjeto(costes));

  const Valor nuevosPrecios = Valor::lista({Valor("0.2")});
  // Loaded straight into the subpanel, without going through the parent. The parent must give the
  // new prices, so it asks its subpanels each time and does not return the list it was loaded
  // with.
  panel.panelDatosEconomicos.cargarDatos(nuevosPrecios);
  const Valor cogido = panel.cogerDatos();
  EXPECT_TRUE(cogido[0].mismoObjeto(general));
  EXPECT_TRUE(cogido[1].mismoObjeto(nuevosPrecios));
  EXPECT_TRUE(cogido[2].mismoObjeto(costes));
  EXPECT_TRUE(datos[1].mismoObjeto(precios));  // the list loaded is not written into

  panel.panelResultado.incluirConjuntosMedidas();
  panel.onNotebookChanged(Valor());
  EXPECT_EQ(panel.registro().metodos(), (Metodos{"cogerDatos", "cargarDatos", "cogerDatos", "onNotebookChanged"}));
  // The "cogerDatos" here is the test's own call. When the parent gathers its sections, it leaves
  // no entry in the subpanel's record.
  EXPECT_EQ(panel.panelDatosEconomicos.registro().metodos(), (Metodos{"cargarDatos", "cogerDatos", "cargarDatos"}));
  EXPECT_EQ(panel.panelResultado.registro().metodos(), Metodos{"incluirConjuntosMedidas"});

  // A list with one section instead of three is refused.
  EXPECT_THROW(panel.cargarDatos(Valor::lista({Valor::lista()})), comun::ErrorComplemento);
}

// These three are built hidden, unlike the administrative data panel; opening the improvement
// measures is noted like any other call.
TEST(Paneles, LosPanelesBajoDemandaEmpiezanOcultos) {
  PanelCalificacion calificacion;
  PanelMedidasMejora medidas;
  PanelAnalisisEconomico analisis;
  EXPECT_FALSE(calificacion.IsShown());
  EXPECT_FALSE(medidas.IsShown());
  EXPECT_FALSE(analisis.IsShown());
  EXPECT_TRUE(PanelDatosAdministrativos().IsShown());
  medidas.abrirPanelMedidasMejora();
  EXPECT_EQ(medidas.registro().metodos(), Metodos{"abrirPanelMedidasMejora"});
}

}  // namespace
}  // namespace tesk
