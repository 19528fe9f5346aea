// Export of openings to the host: the host opening object, its solar-control list and the project's
// list of host openings.

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "entornoHuecos.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class HuecosAlHost : public pruebas::EntornoHuecos {
protected:
  static Valor at(const Valor& objeto, const char* nombre) { return tesk::atributo(objeto, nombre); }
};

TEST_F(HuecosAlHost, ObjetoNuevoDeCadaTipo) {
  const auto estimado = HuecoEstimado::crear(enFachada({.longitud = 1.5, .altura = 1.2, .multiplicador = 2.0,
                                                       .porcMarco = 20.0, .tipoVidrio = "Doble",
                                                       .tipoMarco = "PVC"}));
  const Valor o = estimado->exportarAAplicacionTesk();
  EXPECT_EQ(o.objetoHost().clase, "HuecoEstimadas");
  EXPECT_EQ(at(o, "descripcion"), Valor("Ventana 1"));
  EXPECT_EQ(at(o, "tipo"), Valor("Hueco"));
  EXPECT_EQ(at(o, "superficie"), Valor("3.60"));
  EXPECT_EQ(at(o, "orientacion"), Valor("Sur"));
  EXPECT_EQ(at(o, "porcMarco"), Valor("20.0"));
  EXPECT_EQ(at(o, "longitud"), Valor("1.5"));
  EXPECT_EQ(at(o, "multiplicador"), Valor("2.0"));
  EXPECT_EQ(at(o, "permeabilidadChoice"), Valor("Valor conocido"));
  EXPECT_EQ(at(o, "patronSombras"), Valor("Sin patrón"));
  EXPECT_EQ(at(o, "subgrupo"), Valor("Edificio Objeto"));
  EXPECT_EQ(at(o, "tipoVidrio"), Valor("Doble"));
  EXPECT_EQ(at(o, "tipoMarco"), Valor("PVC"));
  EXPECT_TRUE(at(o, "Gvidrio").esFlotante());
  EXPECT_FALSE(estimado->exportarAAplicacionTesk().mismoObjeto(o));  // a new object each time

  // A frame share of 100 empties the known glazing values; the host computes the opening's U.
  const auto conocido = HuecoConocido::crear(enFachada({.superficie = 2.0, .longitud = 1.0, .altura = 0.0,
                                                       .porcMarco = 100.0, .UvidrioConocido = 2.5,
                                                       .GvidrioConocido = 0.6, .UmarcoConocido = 3.0}));
  const Valor k = conocido->exportarAAplicacionTesk();
  EXPECT_EQ(k.objetoHost().clase, "HuecoConocidas");
  EXPECT_EQ(at(k, "altura"), Valor(""));
  EXPECT_EQ(at(k, "porcMarco"), Valor("100.0"));
  EXPECT_EQ(at(k, "UvidrioConocido"), Valor(""));
  EXPECT_EQ(at(k, "GvidrioConocido"), Valor(""));
  EXPECT_EQ(at(k, "UmarcoConocido"), Valor("3.0"));
  EXPECT_EQ(at(k, "Uhueco"), Valor(3.0));
}

TEST_F(HuecosAlHost, ElObjetoLeidoDelHostSeActualiza) {
  const Valor delHost = tesk::huecoEstimadas();
  tesk::ponerAtributo(delHost, "propioDelHost", Valor(7));
  const auto h = HuecoEstimado::crear(enFachada({.datosOriginalTesk = delHost, .longitud = 1.0, .altura = 1.0,
                                                 .tipoVidrio = "Simple", .tipoMarco = "Madera"}));
  const Valor o = h->exportarAAplicacionTesk();
  EXPECT_TRUE(o.mismoObjeto(delHost));
  EXPECT_EQ(at(o, "propioDelHost"), Valor(7));
  EXPECT_EQ(at(o, "superficie"), Valor("1.00"));
}

TEST_F(HuecosAlHost, ListaDeProteccionSolar) {
  const auto h = HuecoEstimado::crear(enFachada({.longitud = 1.0, .altura = 1.2}));
  const Valor vacia = h->exportarAAplicacionTeskElementosProteccionSolar();
  EXPECT_EQ(vacia.repr(), tesk::proteccionSolarVacia().repr());

  Voladizo::crear({.hueco = Valor(h), .longitud = 0.5, .distancia = 0.2, .altura = 1.2});
  Toldo::crear({.hueco = Valor(h), .tipo = "A", .tipoTejido = "translúcido", .angulo = 60.0});
  OtroElementoCorrectorSolar::crear(
      {.hueco = Valor(h), .correctorFactorSolarInvierno = 0.7, .correctorFactorSolarVerano = 0.6});
  Lucernario::crear({.hueco = Valor(h), .altura = 1.0, .anchura = 1.0, .profundidad = -1.0});  // invalid: left out
  const Valor l = h->exportarAAplicacionTeskElementosProteccionSolar();
  EXPECT_EQ(l[0], Valor("0.5"));
  EXPECT_EQ(l[1], Valor("0.2"));
  EXPECT_EQ(l[2], Valor("1.2"));
  EXPECT_EQ(l[8], Valor("60.0"));
  EXPECT_EQ(l[9], Valor(false));
  EXPECT_EQ(l[10], Valor(true));
  EXPECT_EQ(l[11], Valor(""));
  EXPECT_EQ(l[24].repr(), Valor::lista({"0.7", "0.6"}).repr());
  EXPECT_EQ(l[14], Valor(""));
  for (const long flag : {17, 21, 23}) EXPECT_EQ(l[flag], Valor(true)) << flag;
  for (const long flag : {18, 19, 20, 22}) EXPECT_EQ(l[flag], Valor(false)) << flag;
  EXPECT_FALSE(l[24].mismoObjeto(h->exportarAAplicacionTeskElementosProteccionSolar()[24]));

  // On a roof the façade devices are not written; the skylight geometry is.
  const auto lucernario = HuecoEstimado::crear(
      {.proyecto = Valor(proyecto), .cerramiento = Valor(cubierta), .nombre = "Lucernario", .superficie = 1.0,
       .tipoVidrio = "Doble", .tipoMarco = "PVC"});
  Voladizo::crear({.hueco = Valor(lucernario), .longitud = 0.5, .distancia = 0.2, .altura = 1.2});
  Lucernario::crear({.hueco = Valor(lucernario), .altura = 1.0, .anchura = 2.0, .profundidad = 0.5});
  const Valor t = lucernario->exportarAAplicacionTesk();
  EXPECT_EQ(at(t, "tipo"), Valor("Lucernario"));
  EXPECT_EQ(at(t, "orientacion"), Valor("Techo"));
  const Valor lt = at(t, "elementosProteccionSolar");
  EXPECT_EQ(lt[0], Valor(""));
  EXPECT_EQ(lt[17], Valor(false));
  EXPECT_EQ(lt[15], Valor("2.0"));
  EXPECT_EQ(lt[22], Valor(true));
}

TEST_F(HuecosAlHost, ListaDelProyectoSinLosHuecosIncorrectos) {
  EXPECT_EQ(proyecto->getArrayAplicacionTeskHuecos().tamano(), 0u);
  proyecto->erroresExportacion = Valor::lista();
  const auto a = HuecoEstimado::crear(enFachada({.nombre = "A", .superficie = 1.0, .tipoVidrio = "Simple",
                                                 .tipoMarco = "PVC"}));
  const auto b = HuecoEstimado::crear(enFachada({.nombre = "B", .superficie = 1.0}));  // no types
  const auto c = HuecoConocido::crear(enFachada({.nombre = "C", .superficie = 1.0, .UvidrioConocido = 2.0,
                                                 .GvidrioConocido = 0.5}));
  const Valor lista = proyecto->getArrayAplicacionTeskHuecos();
  ASSERT_EQ(lista.tamano(), 2u);
  EXPECT_EQ(at(lista[0], "descripcion"), Valor("A"));
  EXPECT_EQ(at(lista[1], "descripcion"), Valor("C"));
  ASSERT_EQ(proyecto->erroresExportacion.tamano(), 1u);
  EXPECT_TRUE(proyecto->erroresExportacion[0].mismoObjeto(Valor(b)));
}

}  // namespace
}  // namespace interfazTesk
