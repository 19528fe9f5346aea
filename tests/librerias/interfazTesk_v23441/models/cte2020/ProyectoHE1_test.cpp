// The project's envelope checks: K and its text, solar control, air change rate, window air
// permeability and limit U-values over the project.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "entornoCTE2020.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Fixture for the envelope checks. Unlike the one for the whole check it adds no walls or windows,
// so each test builds the envelope whose figures it works out by hand.
class HE1 : public pruebas::EntornoCTE2020 {
protected:
  // The message of the ErrorComplemento that `f` throws; empty when it throws none.
  template <class F>
  static std::string error(F f) {
    // Only ErrorComplemento is turned into text; another exception type passes through and fails
    // the test. Since a call that does not throw gives an empty string, looking for a fragment of
    // the message also proves that it threw.
    try {
      f();
    } catch (const comun::ErrorComplemento& e) {
      return e.what();
    }
    return "";
  }
  // 100 m² of floor over one façade of 100 m² against the air: the compactness is the height.
  void compacidad(double c) {
    // Compactness is volume over envelope area, here 100 × c / 100 = c. The façade is added only
    // when the project has no elements, so repeated calls change the height alone. With an
    // envelope of another area already present the result would not be `c`.
    if (p->inversos<Cerramiento>("cerramientos").empty()) opaco("Fachada", "aire", 100.0, 0.3);
    p->alturaMediaLibre = c;
  }
};

bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// --- K ---

TEST_F(HE1, KDelEjemploConPuenteYHueco) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.5);
  puente(fachada, "PT1", 0.3, 10.0);
  hueco(fachada, "Ventana", 20.0, 2.0);
  // The window is deducted from the façade: (0.5 × 80 + 0.3 × 10 + 2.0 × 20) / 100 = 83 / 100.
  EXPECT_EQ(p->getCTE2020_HE1_K(), 0.83);
}

// The code's K for an envelope against air and ground (b = 1): (Σ U·A + Σ ψ·L) / Σ A over the opaque
// elements (openings deducted), their openings and bridges; party walls and partitions stay out
// with their bridges and openings.
TEST_F(HE1, KComoLaFormulaDeLaNormaSinMedianerasNiParticiones) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.5);
  puente(fachada, "Frente de forjado", 0.3, 10.0);
  hueco(fachada, "Ventana", 20.0, 2.0);
  const auto solera = opaco("Solera", "terreno", 50.0, 0.6);
  puente(solera, "Perímetro", 0.5, 20.0);
  // The party wall and the partition have high U-values, a bridge and an opening, so that
  // including any of them would clearly move K away from the expected figure.
  const auto medianera = opaco("Medianera", "edificio", 30.0, 1.0);
  puente(medianera, "Encuentro", 1.0, 5.0);
  hueco(medianera, "Hueco en medianera", 2.0, 3.0);
  opaco("Tabique", "vertical", 10.0, 2.0);
  // The sum is 40 + 3 + 40 + 30 + 10 = 123 over 150 m², which gives 0.82. The divisor uses the
  // gross façade because its net 80 m² and the window's 20 m² add up to it.
  const double K = (0.5 * 80 + 0.3 * 10 + 2.0 * 20 + 0.6 * 50 + 0.5 * 20) / (100.0 + 50.0);
  EXPECT_NEAR(p->getCTE2020_HE1_K(), K, 1e-15);
  EXPECT_EQ(p->superficieEnvolvente(), 150.0);
}

// K and its text take the areas of the project's sums: a free opening's area joins ΣA as its U·A joins
// ΣUA, and an element whose openings exceed it counts with net area 0, as in the project's net sums.
TEST_F(HE1, KYSuTextoConLasSuperficiesDelProyecto) {
  // In the second row a 10 m² façade carries a 15 m² window. Its net area is taken as 0, not −5,
  // so K is 30 / 15 = 2.0, the window alone. In the first row the window belongs to no wall, so
  // nothing is deducted from the façade and the total area grows to 110.
  const struct {
    const char* nombre;
    double areaFachada, areaVentana;
    bool ventanaEnFachada;
    double K;
    const char *sumaUA, *sumaA;
  } casos[] = {
      {"hueco sin cerramiento", 100.0, 10.0, false, 70.0 / 110.0, "50.0 + 0.0 + 20.0 = 70.0", "100.0 + 10.0 = 110.0"},
      {"huecos mayores que su cerramiento", 10.0, 15.0, true, 2.0, "0.0 + 0.0 + 30.0 = 30.0", "0.0 + 15.0 = 15.0"},
      {"hueco dentro de su cerramiento", 100.0, 20.0, true, 80.0 / 100.0, "40.0 + 0.0 + 40.0 = 80.0",
       "80.0 + 20.0 = 100.0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto fachada = opaco("Fachada", "aire", c.areaFachada, 0.5);
    // A null wall makes a free opening, one that no element deducts from its area.
    const auto ventana = hueco(c.ventanaEnFachada ? fachada : nullptr, "Ventana", c.areaVentana, 2.0);
    EXPECT_NEAR(p->getCTE2020_HE1_K(), c.K, 1e-15);
    const std::string texto = p->getCTE2020_HE1_K_justificacion();
    EXPECT_TRUE(contiene(texto, std::string(c.sumaUA) + "<br/>")) << texto;
    EXPECT_TRUE(contiene(texto, std::string("<sub size=6 rise=3>H</sub> = ") + c.sumaA + "<br/>")) << texto;
    // The net opaque area is the project's own.
    EXPECT_TRUE(contiene(texto, "<sub size=6 rise=3>op</sub>=" + comun::formato::conDecimales(p->superficieNetaFachadas(), 1) +
                                    " = "))
        << texto;
    // Both are removed so that the next row starts from an empty envelope; otherwise its areas
    // would add to those of this row.
    ventana->delete_();
    fachada->delete_();
  }
}

TEST_F(HE1, KLimitePorUsoTipoLetraYCompacidad) {
  // The limit runs in a straight line between compactness 1 and 4 and stays flat outside. For a
  // new dwelling in C2 with 2.5: 0.53 + (0.72 − 0.53) × 1.5 / 3 = 0.625. For a change of use in E1
  // with 3.0: 0.54 + 0.08 × 2 / 3 = 0.5933. The rows with 0.5 and 6.0 take the end values.
  const struct {
    const char *programa, *tipo, *zona;
    double compacidad, limite;
  } casos[] = {
      {"Residencial", "edificioNuevo", "C2", 2.5, 0.625},
      {"Residencial", "cambioUso", "E1", 3.0, 0.59333333333333333},
      {"Residencial", "ampliacionMas10", "D3", 1.0, 0.48},
      {"Residencial", "ampliacionMas10", "D3", 0.5, 0.48},
      {"Residencial", "ampliacionMas10", "D3", 4.0, 0.67},
      {"Residencial", "reformaMas25Envolvente", "D3", 6.0, 0.70},
      {"Gran Terciario", "reformaMenos25Envolvente", "A3", 1.0, 0.81},
      {"Pequeño Terciario", "edificioNuevo", "alpha3", 4.0, 1.12},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.programa) + " " + c.tipo + " " + c.zona + " " + std::to_string(c.compacidad));
    p->programa = c.programa;
    p->CTE2020_tipoComprobacion = c.tipo;
    p->HE1 = c.zona;
    compacidad(c.compacidad);
    EXPECT_NEAR(p->getCTE2020_HE1_KLimite(), c.limite, 1e-15);
  }
  // The last row left a non-residential use, whose limit does not depend on the type of works.
  // Only a dwelling fails for these two types, and the message has to name the type.
  p->programa = "Residencial";
  for (const char* tipo : {"ampliacionMenos10", "reformaMenos25Envolvente"}) {
    p->CTE2020_tipoComprobacion = tipo;
    EXPECT_TRUE(contiene(error([&] { p->getCTE2020_HE1_KLimite(); }), tipo)) << tipo;
  }
}

TEST_F(HE1, ExencionesDeK) {
  // Two separate exemptions. Heating and cooling demand must both be below 15, so a single 15.0
  // cancels it, whatever the use. Compactness above 5 exempts non-residential buildings only: 5.0
  // is still checked, 5.01 is not, and a dwelling with 6.0 is checked too.
  const struct {
    double calefaccion, refrigeracion;
    const char* programa;
    double compacidad;
    bool exento;
  } casos[] = {
      {14.9, 15.0, "Residencial", 2.5, false}, {15.0, 14.9, "Residencial", 2.5, false},
      {14.9, 14.9, "Residencial", 2.5, true},  {14.9, 14.9, "Gran Terciario", 2.5, true},
      {20.0, 20.0, "Gran Terciario", 5.0, false}, {20.0, 20.0, "Gran Terciario", 5.01, true},
      {20.0, 20.0, "Residencial", 6.0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.calefaccion) + " " + std::to_string(c.refrigeracion) + " " + c.programa + " " +
                 std::to_string(c.compacidad));
    demandas(c.calefaccion, c.refrigeracion);
    p->programa = c.programa;
    compacidad(c.compacidad);
    // Planted values that no row would compute, to show which fields an exemption touches.
    p->CTE2020_HE1_K = 7.0;
    p->CTE2020_cumpleHE1_KLimite = false;
    p->calculoCumple_CTE2020_HE1_KLimite();
    if (c.exento) {
      // An exemption removes an earlier verdict and sets the limit to 0.0 but leaves K alone, so K
      // may hold a figure from a previous run.
      EXPECT_EQ(p->CTE2020_cumpleHE1_KLimite, Valor());
      EXPECT_EQ(p->CTE2020_HE1_KLimite, Valor(0.0));
      EXPECT_EQ(p->CTE2020_HE1_K, Valor(7.0));  // untouched
    } else {
      // The façade from `compacidad` is the whole envelope and has no windows or bridges, so K is
      // its own U.
      EXPECT_EQ(p->CTE2020_HE1_K, Valor(0.3));
      EXPECT_EQ(p->CTE2020_HE1_KLimite, Valor(p->getCTE2020_HE1_KLimite()));
      EXPECT_EQ(p->CTE2020_cumpleHE1_KLimite, Valor(true));
    }
  }
}

TEST_F(HE1, KIgualAlLimiteCumple) {
  opaco("Fachada", "aire", 1.0, 0.72);  // compactness 250: the limit at 4 or above, 0.72 in C
  p->calculoCumple_CTE2020_HE1_KLimite();
  // The exact comparison makes sure the case really lies on the boundary; with a difference in the
  // last digit the verdict below would prove nothing about equality.
  EXPECT_EQ(p->CTE2020_HE1_K, p->CTE2020_HE1_KLimite);
  EXPECT_EQ(p->CTE2020_cumpleHE1_KLimite, Valor(true));
}

TEST_F(HE1, SinEnvolventeNiKNiLimite) {
  // A party wall does not belong to the envelope against air or ground, so the divisor of K and
  // the area behind the compactness are both zero.
  opaco("Medianera", "edificio", 30.0, 1.0);
  // Each way into K must report the same cause, whether the value, the limit, the whole check or
  // the text is asked for.
  for (const std::string& e : {error([&] { p->getCTE2020_HE1_K(); }), error([&] { p->getCTE2020_HE1_KLimite(); }),
                               error([&] { p->calculoCumple_CTE2020_HE1_KLimite(); }),
                               error([&] { p->getCTE2020_HE1_K_justificacion(); })})
    EXPECT_TRUE(contiene(e, "aire o el terreno")) << e;
  EXPECT_EQ(p->CTE2020_HE1_K, Valor());
  EXPECT_EQ(p->CTE2020_HE1_KLimite, Valor());
  // A non-residential project fails at the compactness exemption already.
  p->programa = "Gran Terciario";
  // Non-residential buildings need the compactness to decide the exemption, before K is computed.
  // The error therefore speaks of compactness and not of K.
  EXPECT_TRUE(contiene(error([&] { p->calculoCumple_CTE2020_HE1_KLimite(); }), "compacidad"));
}

TEST_F(HE1, DatosQueFaltanSeNombran) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.5);
  const auto pt = puente(fachada, "PT1", 0.3, 10.0);
  // From here on one figure at a time is spoiled and then restored, so each message can only come
  // from the field named in it.
  pt->longitud = Valor();
  {
    const std::string e = error([&] { p->getCTE2020_HE1_K(); });
    EXPECT_TRUE(contiene(e, "Puente térmico «PT1», Longitud: falta el número")) << e;
  }
  pt->longitud = 10.0;
  fachada->uConocida = "0,5";
  EXPECT_TRUE(contiene(error([&] { p->getCTE2020_HE1_K(); }), "Fachada «Fachada», U: «0,5» no es un número"));
  fachada->uConocida = 0.5;
  // The cast gives access to `UvidrioConocido`, a field of the test's own window type that the
  // base `Hueco` returned by the helper does not offer.
  const auto ventana = std::static_pointer_cast<HuecoConocido>(hueco(fachada, "Ventana", 20.0, 2.0));
  ventana->UvidrioConocido = Valor();
  // The glass U is read by K and also by solar control, so both fail. The second condition checks
  // that the window is named once, without a second prefix added around the message.
  for (const std::string& e : {error([&] { p->getCTE2020_HE1_K(); }), error([&] { p->getCTE2020_HE1_controlSolar(); })})
    EXPECT_TRUE(contiene(e, "Hueco «Ventana», Transmitancia térmica del vidrio [W/m²K]: falta el número") &&
                !contiene(e, "«Ventana»: Hueco"))
        << e;
  ventana->UvidrioConocido = 2.0;
  ventana->colorPersiana = "gris";
  // An unknown blind colour stops the calculation instead of falling back on a default.
  EXPECT_TRUE(contiene(error([&] { p->getCTE2020_HE1_controlSolar(); }), "'gris'"));

  // Planted to show that a failure while reading the demands, which decide the exemption, comes
  // before anything is written: at the end this limit is intact and K is still empty.
  p->CTE2020_HE1_KLimite = 1.0;
  demandas("20", 20.0);
  EXPECT_TRUE(contiene(error([&] { p->calculoCumple_CTE2020_HE1_KLimite(); }),
                       "resultados, demanda bruta de calefacción: «20» no es un número"));
  // New results with the heating demand alone. The cooling one is then the first missing entry,
  // and the message gives its key.
  p->tesk->datosEdificio->datosResultados = std::make_shared<tesk::DatosResultados>();
  p->tesk->datosEdificio->datosResultados->poner("ddaBrutaCal", 20.0);
  EXPECT_TRUE(contiene(error([&] { p->calculoCumple_CTE2020_HE1_KLimite(); }), "ddaBrutaRef"));
  EXPECT_EQ(p->CTE2020_HE1_KLimite, Valor(1.0));
  EXPECT_EQ(p->CTE2020_HE1_K, Valor());
}

// --- Text of K ---

TEST_F(HE1, JustificacionDelEjemplo) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.5);
  puente(fachada, "PT1", 0.3, 10.0);
  hueco(fachada, "Ventana", 20.0, 2.0);
  // The text is compared whole, spaces and line breaks included. The wall's name is padded to 30
  // characters, while the names of bridges and openings are written as they are. The figures are
  // those of the first K test: 40.0 + 3.0 + 40.0 = 83.0 over 80.0 + 20.0 = 100.0.
  const std::string esperado =
      "<greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> + <greek>S</greek><greek>Y</greek>L"
      "<sub size=6 rise=3>pt</sub> + <greek>S</greek>UA<sub size=6 rise=3>h</sub><br/>\n"
      "        <greek>S</greek>A =<greek>S</greek>A<sub size=6 rise=3>op</sub> + <greek>S</greek>A"
      "<sub size=6 rise=3>H</sub><br/>        \n"
      "        <br/><u>Listado elementos opacos de la envolvente en contacto con el aire exterior o con el terreno:</u>"
      " <br/>\n"
      "<b>Fachada                       </b> 0.50 W/m<super rise=3 size=6>2</super>K x 80.0 m"
      "<super rise=3 size=6>2</super><br/>\n"
      "<greek>S</greek>UA<sub size=6 rise=3>op</sub>=0.50 \u00b7 80.0 = 40.0 <br/>"
      "<greek>S</greek>A<sub size=6 rise=3>op</sub>=80.0 = 80.0 <br/>"
      "<br/><u>Listado puentes térmicos:</u> <br/>\n"
      "<b>PT1</b> 0.30 W/mK x 10.0 m<br/>"
      "<greek>SY</greek>L<sub size=6 rise=3>pt</sub>=0.30 \u00b7 10.0 = 3.0 <br/>"
      "<br/><u>Listado huecos:</u> <br/>\n"
      "<b>Ventana</b> 2.00 W/m<super rise=3 size=6>2</super>K x 20.0 m<super rise=3 size=6>2</super><br/>"
      "<greek>S</greek>UA<sub size=6 rise=3>h</sub>=2.00 \u00b7 20.0 = 40.0 <br/>"
      "<greek>S</greek>A<sub size=6 rise=3>h</sub>=20.0 = 20.0 <br/>"
      "<br/><br/><greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> + <greek>S</greek><greek>Y</greek>L"
      "<sub size=6 rise=3>pt</sub> + <greek>S</greek>UA<sub size=6 rise=3>h</sub> = \n"
      "         40.0 + 3.0 + 40.0 = 83.0<br/>"
      "<greek>S</greek>A =<greek>S</greek>A<sub size=6 rise=3>op</sub> + <greek>S</greek>A<sub size=6 rise=3>H</sub> = "
      "80.0 + 20.0 = 100.0<br/>"
      "<br/>K = <b><greek>S</greek>UA / <greek>S</greek>A  = 0.83</b>";
  EXPECT_EQ(p->getCTE2020_HE1_K_justificacion(), esperado);
}

TEST_F(HE1, JustificacionConVariosTerminosSinPuentesNiHuecos) {
  opaco("Fachada", "aire", 80.0, 0.5);
  opaco("Cubierta", "aire", 20.0, 0.4);
  const std::string texto = p->getCTE2020_HE1_K_justificacion();
  // Several terms are joined by a plus sign with no space after it: 0.50 × 80.0 + 0.40 × 20.0 =
  // 48.0, which over 100 m² gives the 0.48 at the end.
  EXPECT_TRUE(contiene(texto, "<sub size=6 rise=3>op</sub>=0.50 \u00b7 80.0 +0.40 \u00b7 20.0 = 48.0 <br/>"));
  EXPECT_TRUE(contiene(texto, "<u>Listado puentes térmicos:</u> <br/>No hay puentes térmicos.<br/>"));
  // Without openings the sums have no terms, so two equals signs follow each other before 0.0.
  // Only the bridges have a sentence for the empty list.
  EXPECT_TRUE(contiene(texto, "<u>Listado huecos:</u> <br/><greek>S</greek>UA<sub size=6 rise=3>h</sub>= = 0.0 <br/>"
                              "<greek>S</greek>A<sub size=6 rise=3>h</sub>= = 0.0 <br/><br/>"));
  EXPECT_TRUE(contiene(texto, "48.0 + 0.0 + 0.0 = 48.0<br/>"));
  EXPECT_TRUE(contiene(texto, "K = <b><greek>S</greek>UA / <greek>S</greek>A  = 0.48</b>"));
}

TEST_F(HE1, JustificacionCortaYEscapaLosNombres) {
  // The name is longer than 30 characters and contains markup characters, so that cutting and
  // escaping are tested together.
  const auto fachada = opaco("Fachada <norte> & patio de luces largo", "aire", 100.0, 0.5);
  puente(fachada, "Pilar<1>", 0.3, 10.0);
  hueco(fachada, "Ventana & puerta", 20.0, 2.0);
  const auto medianera = opaco("Medianera", "edificio", 30.0, 1.0);
  hueco(medianera, "Hueco en medianera", 2.0, 3.0);
  const std::string texto = p->getCTE2020_HE1_K_justificacion();
  // The name is cut to 30 characters first and escaped afterwards. In the other order the entities
  // would count towards the 30, and one of them could be cut in half.
  EXPECT_TRUE(contiene(texto, "<b>Fachada &lt;norte&gt; &amp; patio de luc</b> 0.50"));
  EXPECT_TRUE(contiene(texto, "<b>Pilar&lt;1&gt;</b> 0.30 W/mK"));
  EXPECT_TRUE(contiene(texto, "<b>Ventana &amp; puerta</b> 2.00"));
  // An opening of a party wall counts neither in K nor in its text.
  EXPECT_FALSE(contiene(texto, "Hueco en medianera"));
  // The areas confirm it: the 2 m² opening of the party wall is in neither sum.
  EXPECT_TRUE(contiene(texto, "= 80.0 + 20.0 = 100.0<br/>"));
  EXPECT_TRUE(contiene(texto, "= 0.83</b>"));
}

// --- Solar control ---

TEST_F(HE1, ControlSolarConYSinPersianas) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.3);
  const auto cubierta = opaco("Cubierta", "aire", 50.0, 0.3);
  // The type makes the skylight take the roof irradiation, 217.19, instead of one that depends on
  // orientation.
  cubierta->tipo = "Cubierta";
  // The last arguments are area, U, permeability and solar factor of the glass. The dark colour
  // selects the 0.11 used below when the blind is down.
  hueco(fachada, "Ventana", 2.0, 3.0, 9.0, 0.6)->colorPersiana = "oscuro";
  hueco(cubierta, "Lucernario", 1.0, 1.5, 9.0, 0.5);
  // By hand with no obstacles: g × A × July irradiation (C2: south 88.17, roof 217.19) / 100 m².
  const struct {
    Valor umbral;
    double q;
  } casos[] = {
      {Valor(), (0.6 * 2.0 * 88.17 + 0.5 * 1.0 * 217.19) / 100.0},
      {Valor(200.0), (0.11 * 2.0 * 88.17 + 0.03 * 1.0 * 217.19) / 100.0},
      {Valor(300.0), (0.11 * 2.0 * 88.17 + 0.03 * 1.0 * 217.19) / 100.0},
      {Valor(500.0), (0.11 * 2.0 * 88.17 + 0.03 * 1.0 * 217.19) / 100.0},
  };
  for (const auto& c : casos) {
    p->umbralActivacionProteccionSolar = c.umbral;
    EXPECT_NEAR(p->getCTE2020_HE1_controlSolar(), c.q, 1e-12) << c.umbral.repr();
  }
}

TEST_F(HE1, ControlSolarDelEjemploYLimites) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.3);
  // A building without openings is not left undecided: its value is 0.0 and it passes.
  p->calculoCumple_CTE2020_HE1_controlSolarLimite();  // no openings
  EXPECT_EQ(p->CTE2020_HE1_controlSolar, Valor(0.0));
  EXPECT_EQ(p->CTE2020_cumpleHE1_controlSolar, Valor(true));

  hueco(fachada, "Ventana", 50.0, 3.0);  // blind 0.05: 0.05 × 50 × 88.17 / 100 = 2.20425
  // The same 2.20425 fails against 2.0 and passes against 4.0. The stricter limit needs the exact
  // text "Residencial"; lower case or an empty use counts as another use.
  const struct {
    const char* programa;
    double limite;
    bool cumple;
  } casos[] = {{"Residencial", 2.0, false}, {"residencial", 4.0, true}, {"", 4.0, true}, {"Gran Terciario", 4.0, true}};
  for (const auto& c : casos) {
    p->programa = c.programa;
    p->calculoCumple_CTE2020_HE1_controlSolarLimite();
    EXPECT_EQ(p->CTE2020_HE1_controlSolarLimite, Valor(c.limite)) << c.programa;
    EXPECT_NEAR(p->CTE2020_HE1_controlSolar.numero(), 2.20425, 1e-12);
    EXPECT_EQ(p->CTE2020_cumpleHE1_controlSolar, Valor(c.cumple)) << c.programa;
  }
}

TEST_F(HE1, ControlSolarSinIrradiacionOSinSuperficieFalla) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.3);
  const auto ventana = hueco(fachada, "Ventana", 2.0, 3.0);
  // This zone has no July irradiation, so the product for the window cannot be formed. The message
  // names the window, the zone and the orientation.
  p->HE1 = "B1";
  std::string e = error([&] { p->calculoCumple_CTE2020_HE1_controlSolarLimite(); });
  EXPECT_TRUE(
      contiene(e, "Hueco «Ventana»: no hay irradiación solar de julio para la zona «B1» y la orientación «Sur»"))
      << e;
  EXPECT_EQ(p->CTE2020_HE1_controlSolarLimite, Valor(2.0));  // the limit is written first
  EXPECT_EQ(p->CTE2020_HE1_controlSolar, Valor());

  p->HE1 = "C2";
  const auto medianera = opaco("Medianera", "edificio", 30.0, 1.0);
  medianera->orientacion = Valor();  // a party wall faces nowhere
  // Solar control also goes through the openings of party walls, which K leaves out. Without an
  // orientation on the wall there is no irradiation to look up, and the call fails even though the
  // façade window has its data.
  hueco(medianera, "Hueco en medianera", 1.0, 3.0);
  e = error([&] { p->getCTE2020_HE1_controlSolar(); });
  EXPECT_TRUE(contiene(
      e,
      "Hueco «Hueco en medianera»: no hay irradiación solar de julio para la zona «C2» y la orientación ningún valor"))
      << e;

  // Both openings go, so the only thing left to fail is the division by the floor area. The area
  // is required even with no openings, where the sum is 0.
  ventana->delete_();
  p->inversos<Hueco>("huecos").front()->delete_();
  p->superficie = 0.0;
  e = error([&] { p->calculoCumple_CTE2020_HE1_controlSolarLimite(); });
  EXPECT_TRUE(contiene(e, "Proyecto, Superficie (m²): es 0")) << e;
  EXPECT_EQ(p->CTE2020_HE1_controlSolar, Valor());
}

// --- Air change rate and window air permeability ---

TEST_F(HE1, LimiteDeCambioDeAirePorCompacidad) {
  // The limit is 6.0 up to compactness 2 and 3.0 from 4 upwards, with a straight line between
  // them: at 3.0 it is 6.0 − 3.0 × 1 / 2 = 4.5.
  const std::pair<double, double> casos[] = {{1.0, 6.0}, {2.0, 6.0}, {3.0, 4.5}, {4.0, 3.0}, {5.0, 3.0}};
  for (const auto& [c, limite] : casos) {
    compacidad(c);
    EXPECT_EQ(p->getCTE2020_HE1_relacionCambioAireLimite(), limite) << c;
  }
}

// 0.629 is the conversion of permeabilities at 100 Pa to 50 Pa, (50/100)^0.67.
TEST_F(HE1, CambioDeAirePorLaFormula) {
  // The exact power is about 0.6285, so the rounded 0.629 is within the tolerance. The formula
  // below uses the rounded figure.
  EXPECT_NEAR(std::pow(0.5, 0.67), 0.629, 5e-4);
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.3);
  hueco(fachada, "V1", 10.0, 1.5, 27.0);
  hueco(fachada, "V2", 5.0, 1.5, 9.0);
  opaco("Solera", "terreno", 100.0, 0.5);  // not against the air
  // The permeability of the windows is weighted by area: (270 + 45) / 15 = 21, not the plain mean
  // of 18.
  const double permeabilidadMedia = (27.0 * 10 + 9.0 * 5) / 15.0;
  // Opaque part 16 × 85 = 1360 plus windows 21 × 15 = 315, times 0.629 and over a volume of 100 ×
  // 2.5 = 250 m³: about 4.21. The floor on the ground adds nothing, though it is part of the
  // envelope.
  EXPECT_NEAR(p->getCTE2020_HE1_relacionCambioAire(), 0.629 * (16 * 85.0 + permeabilidadMedia * 15.0) / 250.0, 1e-12);
}

TEST_F(HE1, CambioDeAireExentoPorDebajoDe120m2YTasaEstimadaSoloSiFallaLaFormula) {
  opaco("Fachada", "aire", 1000.0, 0.3);  // compactness below 2: limit 6.0
  // At 120 m² the formula gives 0.629 × 16 × 1000 / 300 = 33.5, far above 6.0, so an estimated
  // rate takes over if there is one: 5.0 passes, 8.0 fails. A 0.0 is treated as absent; taken as a
  // rate it would pass. Below 120 m² the verdict is true whatever the value.
  const struct {
    double superficie;
    Valor estimada;
    bool estimadaGuardada, cumple;
  } casos[] = {
      {119.9, Valor(), false, true},  // far above the limit, yet passes
      {120.0, Valor(), false, false},
      {120.0, Valor(0.0), false, false},  // 0.0 counts as not given
      {120.0, Valor(5.0), true, true},
      {120.0, Valor(8.0), true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.superficie) + " " + c.estimada.repr());
    p->superficie = c.superficie;
    p->tasaRenovacionEstimadaMedida = c.estimada;
    p->calculoCumple_CTE2020_HE1_relacionCambioAire();
    const double formula = 0.629 * 16 * 1000.0 / (c.superficie * 2.5);
    // The limit and the value are written for the exempt building as well; the exemption changes
    // only the verdict.
    EXPECT_EQ(p->CTE2020_HE1_relacionCambioAireLimite, Valor(6.0));
    EXPECT_NEAR(p->CTE2020_HE1_relacionCambioAire.numero(), c.estimadaGuardada ? c.estimada.numero() : formula, 1e-12);
    EXPECT_EQ(p->CTE2020_cumpleHE1_relacionCambioAire, Valor(c.cumple));
  }
  // While the formula passes, the estimated rate is not read, even when higher.
  p->inversos<Cerramiento>("cerramientos").front()->superficie = 100.0;
  p->tasaRenovacionEstimadaMedida = 10.0;
  p->calculoCumple_CTE2020_HE1_relacionCambioAire();
  EXPECT_NEAR(p->CTE2020_HE1_relacionCambioAire.numero(), 0.629 * 1600 / 300.0, 1e-12);
  EXPECT_EQ(p->CTE2020_cumpleHE1_relacionCambioAire, Valor(true));
}

TEST_F(HE1, CambioDeAireSinEnvolventeOSinVolumenFalla) {
  // With no envelope there is no compactness, so the limit fails first and nothing is written.
  EXPECT_TRUE(contiene(error([&] { p->calculoCumple_CTE2020_HE1_relacionCambioAire(); }), "compacidad"));
  EXPECT_EQ(p->CTE2020_HE1_relacionCambioAireLimite, Valor());
  opaco("Fachada", "aire", 100.0, 0.3);
  // A height of 0 makes the compactness 0, which still has a limit, 6.0. The failure comes later,
  // when the formula would divide by the volume, so the limit is already stored.
  p->alturaMediaLibre = 0.0;
  EXPECT_TRUE(contiene(error([&] { p->calculoCumple_CTE2020_HE1_relacionCambioAire(); }), "volumen del proyecto es 0"));
  EXPECT_EQ(p->CTE2020_HE1_relacionCambioAireLimite, Valor(6.0));
  EXPECT_EQ(p->CTE2020_HE1_relacionCambioAire, Valor());
}

// Zone C: windows up to 9.0 m³/h·m² pass; limit U 0.49 for the façades.
TEST_F(HE1, VeredictosDeLosHuecosYElementosCombinados) {
  const auto fachada = opaco("Fachada", "aire", 100.0, 0.3);
  // No windows means no verdict, one failure is enough for false, and 9.0 is still within the
  // limit. The last row has two windows with the same name where the second passes: results
  // gathered by name would lose the failure of the first.
  const struct {
    const char* caso;
    std::vector<std::pair<const char*, double>> huecos;  // name, permeability
    Valor veredicto;
  } casos[] = {
      {"sin huecos", {}, Valor()},
      {"todos cumplen", {{"V1", 9.0}, {"V2", 3.0}}, Valor(true)},
      {"uno falla", {{"V1", 9.0}, {"V2", 27.0}, {"V3", 3.0}}, Valor(false)},
      {"un homónimo posterior no tapa el fallo", {{"V", 27.0}, {"V", 3.0}}, Valor(false)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The openings of the previous row must go first, as they would be judged together with the
    // new ones.
    for (const auto& h : p->inversos<Hueco>("huecos")) h->delete_();
    for (const auto& [nombre, permeabilidad] : c.huecos) hueco(fachada, nombre, 1.0, 1.5, permeabilidad);
    p->calculoCumple_CTE2020_HE1_permeabilidadAire();
    EXPECT_EQ(p->CTE2020_cumpleHE1_permeabilidadAire, c.veredicto);
  }
  // A renovation with nothing marked as changed decides nothing.
  p->CTE2020_tipoComprobacion = "reformaMenos25Envolvente";
  // The windows of the last row are still there and one of them has 27.0, over the limit. With the
  // marks removed it is not looked at, so the empty verdicts below come from the marks and not
  // from a lack of windows.
  fachada->CTE2020_HE1_modificado = false;
  for (const auto& h : p->inversos<Hueco>("huecos")) h->CTE2020_HE1_modificado = h->CTE2020_HE1_modificadoPermeabilidad = false;
  p->calculoCumple_CTE2020_HE1_permeabilidadAire();
  p->calculoCumple_CTE2020_HE1_ULimite();
  EXPECT_EQ(p->CTE2020_cumpleHE1_permeabilidadAire, Valor());
  EXPECT_EQ(p->CTE2020_cumpleHE1_ULimite, Valor());

  // An opening named as a failing element does not hide the element's failure.
  p->CTE2020_tipoComprobacion = "edificioNuevo";
  for (const auto& h : p->inversos<Hueco>("huecos")) h->delete_();
  fachada->uConocida = 1.0;  // above 0.49
  // This window meets its own limit and shares the name of the façade that does not. If verdicts
  // were combined by name, its pass could replace the failure.
  hueco(fachada, "Fachada", 1.0, 1.5);
  p->calculoCumple_CTE2020_HE1_ULimite();
  EXPECT_EQ(fachada->CTE2020_cumpleHE1_ULimite, Valor(false));
  EXPECT_EQ(p->CTE2020_cumpleHE1_ULimite, Valor(false));
  // The counterpart: with the façade corrected the project passes, which shows that the window was
  // not the cause of the earlier failure.
  fachada->uConocida = 0.3;
  p->calculoCumple_CTE2020_HE1_ULimite();
  EXPECT_EQ(p->CTE2020_cumpleHE1_ULimite, Valor(true));
}

// Limits as published in the 2019 code (RD 732/2019, DB HE): HE0 tables 3.1-HE0 (non-renewable) and
// 3.2-HE0 (total), K_lim table 3.1.1.b-HE1, q_sol;jul,lim table 3.1.2-HE1 and n50,lim table 3.1.3.a-HE1.
TEST_F(HE1, LimitesDeLaNormaPublicada) {
  // One zone for each winter letter. The columns of every table below follow this order, so a zone
  // and its limits share the index.
  const char* zonas[] = {"alpha2", "A3", "B4", "C2", "D3", "E1"};
  const struct {
    const char* tipo;
    // `K1` and `K4` are the limits at compactness 1 and 4, the two ends of the straight line. No
    // interpolation takes part there, which allows the exact comparisons below.
    double noRenovable[6], total[6], K1[6], K4[6];
  } residencial[] = {
      {"edificioNuevo",
       {20, 25, 28, 32, 38, 43},
       {40, 50, 56, 64, 76, 86},
       {0.67, 0.60, 0.58, 0.53, 0.48, 0.43},
       {0.86, 0.80, 0.77, 0.72, 0.67, 0.62}},
      {"reformaMas25Envolvente",
       {40, 50, 55, 65, 70, 80},
       {55, 75, 80, 90, 105, 115},
       {1.00, 0.87, 0.83, 0.73, 0.63, 0.54},
       {1.07, 0.94, 0.90, 0.81, 0.70, 0.62}},
  };
  const double terciarioK1[] = {0.96, 0.81, 0.76, 0.65, 0.54, 0.43}, terciarioK4[] = {1.12, 0.98, 0.92, 0.82, 0.70, 0.59};
  for (int i = 0; i < 6; ++i) {
    p->HE1 = zonas[i];
    p->programa = "Residencial";
    for (const auto& r : residencial) {
      SCOPED_TRACE(std::string(zonas[i]) + " " + r.tipo);
      p->CTE2020_tipoComprobacion = r.tipo;
      EXPECT_EQ(p->getCTE2020_HE0_enPrimNoRenLimite(), r.noRenovable[i]);
      EXPECT_EQ(p->getCTE2020_HE0_enPrimTotalLimite(), r.total[i]);
      // The first call adds the 100 m² façade and later ones change only the height, so the
      // envelope does not grow as the loops advance.
      compacidad(1.0);
      EXPECT_EQ(p->getCTE2020_HE1_KLimite(), r.K1[i]);
      compacidad(4.0);
      EXPECT_EQ(p->getCTE2020_HE1_KLimite(), r.K4[i]);
    }
    // The type of works stays as the inner loop left it, a large renovation. It has no influence
    // on the non-residential limits, so one pair of figures per zone is enough.
    p->programa = "Gran Terciario";
    compacidad(1.0);
    EXPECT_EQ(p->getCTE2020_HE1_KLimite(), terciarioK1[i]) << zonas[i];
    compacidad(4.0);
    EXPECT_EQ(p->getCTE2020_HE1_KLimite(), terciarioK4[i]) << zonas[i];
  }
  // The use is still "Gran Terciario" after the loop, which gives 4.0. Changing it to a dwelling
  // lowers the limit to 2.0.
  EXPECT_EQ(p->getCTE2020_HE1_controlSolarLimite(), 4.0);
  p->programa = "Residencial";
  EXPECT_EQ(p->getCTE2020_HE1_controlSolarLimite(), 2.0);
  compacidad(2.0);
  EXPECT_EQ(p->getCTE2020_HE1_relacionCambioAireLimite(), 6.0);
  compacidad(4.0);
  EXPECT_EQ(p->getCTE2020_HE1_relacionCambioAireLimite(), 3.0);
}

}  // namespace
}  // namespace interfazTesk
