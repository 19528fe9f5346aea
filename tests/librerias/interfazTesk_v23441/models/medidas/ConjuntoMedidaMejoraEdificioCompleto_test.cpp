// A whole-building set compares the envelope of its base project with its improved project.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../proyecto/ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;

// Sets up a set whose base project is p and whose improved project is mejorado. Each test then
// fills both projects with elements, giving the same name to those that should be paired, because
// the comparison matches base and improved elements by name.
class EdificioCompleto : public pruebas::ProyectoCompleto {
protected:
  void SetUp() override {
    ProyectoCompleto::SetUp();
    mejorado = nuevoProyecto();
    conjunto = ConjuntoMedidaMejoraEdificioCompleto::crear(
        {{"nombre", Valor("Rehabilitación")}, {"proyecto", comoValor(p)}, {"ruta", Valor("mejorado.ctes")}});
    enlazar(conjunto->proyectoMejorado, mejorado);
  }

  // Builds a façade directly in the given project, so the same helper serves base and improved
  // buildings. Its U is assigned after creation, as uConocida.
  static std::shared_ptr<Cerramiento> fachada(const std::shared_ptr<Proyecto>& de, const std::string& nombre, double U,
                                              double area) {
    auto f = FachadaExteriorConocida::crear({.proyecto = de, .superficie = Valor(area), .nombre = Valor(nombre)});
    f->uConocida = U;
    return f;
  }

  // The opening takes its project from the wall it sits in, so the two cannot disagree. With
  // porcMarco at 0.0 the frame has no share, and the glass U passed in is what moves Uhueco; the
  // frame's 2.0 carries no weight.
  static std::shared_ptr<HuecoConocido> hueco(const std::shared_ptr<Cerramiento>& en, const std::string& nombre, double U,
                                      double area) {
    return HuecoConocido::crear({.proyecto = en->valor("proyecto"), .cerramiento = Valor(en),
                                 .nombre = Valor(nombre), .superficie = Valor(area), .porcMarco = 0.0,
                                 .UvidrioConocido = U, .GvidrioConocido = 0.6, .UmarcoConocido = 2.0});
  }

  // The bridge is created on its wall and adds psi times length to that wall's losses: 0.1 over 10
  // m gives 1.0.
  static void puente(const std::shared_ptr<Cerramiento>& en, const char* nombre, double psi, double longitud) {
    const auto pt = PuenteTermico::crear(en);
    pt->nombre = nombre;
    pt->transmitanciaTermicaLineal = psi;
    pt->longitud = longitud;
  }

  std::shared_ptr<Proyecto> mejorado;
  std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> conjunto;
};

TEST_F(EdificioCompleto, ElementosRehabilitadosSuperficieYUMedias) {
  // This wall has the same U in both projects and so stays out of the list, although its openings
  // differ. Openings are judged on their own, apart from the wall that holds them.
  const auto conHuecos = fachada(p, "FH", 1.0, 50.0);
  const auto v1 = hueco(conHuecos, "V1", 3.0, 2.0);  // improved
  const auto v2 = hueco(conHuecos, "V2", 2.0, 1.0);  // worse in the improved building
  const auto v3 = hueco(conHuecos, "V3", 2.0, 4.0);  // no namesake
  const auto norte = fachada(p, "Fachada N", 0.5, 10.0);
  puente(norte, "PT1", 0.1, 10.0);
  puente(norte, "PT2", 0.5, 2.0);
  const auto cubierta = fachada(p, "Cubierta", 0.4, 30.0);  // no namesake
  fachada(p, "Igual", 0.6, 8.0);

  const auto conHuecosMejorada = fachada(mejorado, "FH", 1.0, 50.0);
  const auto v1Mejorado = hueco(conHuecosMejorada, "V1", 1.5, 2.0);
  const auto v2Mejorado = hueco(conHuecosMejorada, "V2", 2.5, 1.0);
  const auto norteMejorada = fachada(mejorado, "Fachada N", 0.3, 10.0);
  puente(norteMejorada, "PT1", 0.05, 10.0);
  // Were this wall used, the improved area would be 99 instead of 10 and the mean U would drop;
  // the expected values below rule that out.
  fachada(mejorado, "Fachada N", 0.1, 99.0);  // a second namesake is never found
  fachada(mejorado, "Igual", 0.6, 8.0);

  // An element is listed when its U falls in the improved project or when it has no namesake
  // there. V2 gets worse, and FH and Igual keep their U, so those three are absent.
  EXPECT_EQ(conjunto->get_listado_elementos_envolvente_rehabilitados(),
            (std::vector<std::shared_ptr<Model>>{v1, v3, norte, cubierta}));
  EXPECT_DOUBLE_EQ(conjunto->superficie_envolvente_rehabilitada(), 2.0 + 4.0 + 10.0 + 30.0);
  // Only the opaque wall with a namesake enters the mean; openings and Cubierta do not, though
  // they count in the area above. The bridges give 0.1 x 10 + 0.5 x 2 = 2, so U is (5 + 2) / 10 =
  // 0.7.
  EXPECT_DOUBLE_EQ(conjunto->get_UcasoBase(), (0.5 * 10.0 + 2.0) / 10.0);
  const auto [Umejorado, superficie] = conjunto->get_UcasoMejorado();
  // The namesake's own bridge gives 0.05 x 10 = 0.5, so U is (3 + 0.5) / 10 = 0.35. PT2 exists
  // only in the base project and adds nothing here.
  EXPECT_DOUBLE_EQ(Umejorado, (0.3 * 10.0 + 0.5) / 10.0);
  EXPECT_DOUBLE_EQ(superficie, 10.0);

  // Any change of Uhueco between same-named openings, an increase included.
  EXPECT_TRUE(conjunto->esMejoraHuecos());
  // V1 now matches its base U, which leaves V2, at 2.5 against 2.0, as the only difference. Once
  // V2 matches too the answer is false, so V3, which has no namesake, does not count as a change.
  v1Mejorado->UvidrioConocido = 3.0;
  EXPECT_TRUE(conjunto->esMejoraHuecos());
  v2Mejorado->UvidrioConocido = 2.0;
  EXPECT_FALSE(conjunto->esMejoraHuecos());
}

TEST_F(EdificioCompleto, ProyectosVaciosYFaltaDelProyectoMejorado) {
  // With no elements the area is zero, and the means must come out as 0.0. A plain 0/0 would give
  // NaN, which equals nothing and would fail these checks.
  EXPECT_TRUE(conjunto->get_listado_elementos_envolvente_rehabilitados().empty());
  EXPECT_EQ(conjunto->superficie_envolvente_rehabilitada(), 0.0);
  EXPECT_EQ(conjunto->get_UcasoBase(), 0.0);
  EXPECT_EQ(conjunto->get_UcasoMejorado(), std::make_pair(0.0, 0.0));
  EXPECT_FALSE(conjunto->esMejoraHuecos());

  // Without an improved project each of these readings must throw, not return zeros that could
  // pass for an empty building.
  conjunto->proyectoMejorado = nullptr;
  const std::function<void()> lecturas[] = {
      [&] { conjunto->esMejoraHuecos(); },
      [&] { conjunto->get_listado_elementos_envolvente_rehabilitados(); },
      [&] { conjunto->superficie_envolvente_rehabilitada(); },
      [&] { conjunto->get_UcasoBase(); },
      [&] { conjunto->get_UcasoMejorado(); },
      [&] { conjunto->get_UcasoBase_justificacion(); },
  };
  // Reaching the line after leer() means nothing was thrown. An exception of another type is not
  // caught here and fails the test as well.
  for (const auto& leer : lecturas) {
    try {
      leer();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()),
                "Conjunto de medidas de mejora «Rehabilitación»: el conjunto no tiene proyecto mejorado");
    }
  }
}

// Nests the two totals under datosGlobales, the way the set reads them. The parameters are Valor
// and not double so that a test can also pass text where a number is expected.
Valor edificioHost(Valor UA_cerr, Valor UA_PT) {
  return tesk::nuevoObjetoHost(
      "datosEdificio", "datosEdificio",
      {{"datosGlobales", tesk::nuevoObjetoHost("datosEdificio", "DatosGlobales", {{"UA_cerr", UA_cerr}, {"UA_PT", UA_PT}})}});
}

// A fall in either total is enough, even if the other rises. In the fourth and fifth rows the sums
// stay equal, 125 and 126, yet the answer is true, so the totals are compared one by one and not
// added. The first row rounds both wall totals to 120.0000, which is no fall.
TEST_F(EdificioCompleto, MejoraDeAislamientoSegunLosTotalesDelHost) {
  const struct {
    double cerrAntes, cerrDespues, ptAntes, ptDespues;
    bool mejora;
  } casos[] = {
      {120.00004, 120.00001, 5.0, 5.0, false},  // equal at 4 decimals
      {120.00004, 120.00001, 5.0, 4.9, true},
      {120.0, 121.0, 5.0, 5.0, false},
      {120.0, 121.0, 5.0, 4.0, true},
      {121.0, 120.0, 5.0, 6.0, true},
      {120.00005, 120.0001, 5.0, 5.0, false},  // the half goes up to 120.0001
  };
  for (const auto& c : casos) {
    conjunto->conjuntoTesk = tesk::nuevoObjetoHost(
        "MedidasDeMejora", "mejoraEdificioCompleto",
        {{"datosEdificioOriginal", edificioHost(c.cerrAntes, c.ptAntes)},
         {"datosNuevoEdificio", edificioHost(c.cerrDespues, c.ptDespues)}});
    EXPECT_EQ(conjunto->esMejoraAislamiento(), c.mejora) << c.cerrAntes << " " << c.cerrDespues << " " << c.ptDespues;
  }
}

// The original building is checked before the improved one: the second case lacks both totals, and
// the message names the original. A missing datosGlobales reads as a missing total. In the third
// case the original is complete, so the check moves on and refuses the text "1,0" instead of
// converting it.
TEST_F(EdificioCompleto, TotalesDelHostQueFaltanONoSonNumeros) {
  const auto sinGlobales = tesk::nuevoObjetoHost("datosEdificio", "datosEdificio");
  const struct {
    Valor conjuntoTesk;
    std::string mensaje;
  } casos[] = {
      {Valor(), "falta el total UA_cerr del edificio original"},
      {tesk::nuevoObjetoHost("M", "mejoraEdificioCompleto", {{"datosEdificioOriginal", sinGlobales}}),
       "falta el total UA_cerr del edificio original"},
      {tesk::nuevoObjetoHost("M", "mejoraEdificioCompleto",
                             {{"datosEdificioOriginal", edificioHost(Valor(1.0), Valor(1.0))},
                              {"datosNuevoEdificio", edificioHost(Valor("1,0"), Valor(1.0))}}),
       "el total UA_cerr del edificio mejorado no es un número"},
  };
  for (const auto& c : casos) {
    conjunto->conjuntoTesk = c.conjuntoTesk;
    try {
      conjunto->esMejoraAislamiento();
      ADD_FAILURE() << "sin error: " << c.mensaje;
    } catch (const comun::ErrorComplemento& e) {
      // The set named as the windows name it, the host's total by its name, never a member path or a repr.
      EXPECT_EQ(std::string(e.what()), "Conjunto de medidas de mejora «Rehabilitación»: " + c.mensaje);
    }
  }
}

// Expected pieces shared by the justification texts. They are compared character by character, so
// the runs of spaces, built by count to keep them visible, matter as much as the words.
const std::string kCabecera =
    "<greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> + <greek>S</greek><greek>Y</greek>L<sub size=6 "
    "rise=3>pt</sub><br/>\n" +
    std::string(8, ' ') +
    "<greek>S</greek>A =<greek>S</greek>A<sub size=6 rise=3>op</sub> + <greek>S</greek>A<sub size=6 rise=3>H</sub><br/>" +
    std::string(8, ' ') + "\n" + std::string(8, ' ') +
    "<br/><u>Listado elementos opacos de la envolvente modificados:</u> <br/>";
const std::string kCabeceraPuentes = "<br/><u>Listado puentes térmicos en elementos de fachada modifiados:</u> <br/>";
// Repeats the sum formula ahead of the figures; the nine spaces stand between the line break and
// the first number.
const std::string kSuma =
    "<br/><br/><greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> + <greek>S</greek><greek>Y</greek>L<sub "
    "size=6 rise=3>pt</sub>  = \n" +
    std::string(9, ' ');

// The base text works out 0.5 x 20 = 10 for the wall plus 0.1 x 10 = 1 for the bridge, and 11 / 20
// = 0.55. The wall name is padded to 30 characters, 9 plus 21 spaces, while bridge names are not
// padded. U and psi show two decimals; areas, lengths and products show one.
TEST_F(EdificioCompleto, JustificacionDeLaUMedia) {
  const auto norte = fachada(p, "Fachada N", 0.5, 20.0);
  puente(norte, "PT1", 0.1, 10.0);
  fachada(mejorado, "Fachada N", 0.25, 20.0);

  EXPECT_EQ(conjunto->get_UcasoBase_justificacion(),
            kCabecera + "\n<b>Fachada N" + std::string(21, ' ') +
                "</b> 0.50 W/m<super rise=3 size=6>2</super>K x 20.0 m<super rise=3 size=6>2</super><br/>\n"
                "<greek>S</greek>UA<sub size=6 rise=3>op</sub>=0.50 · 20.0 = 10.0 <br/>"
                "<greek>S</greek>A<sub size=6 rise=3>op</sub>=20.0 = 20.0 <br/>" +
                kCabeceraPuentes + "\n<b>PT1</b> 0.10 W/mK x 10.0 m<br/>" +
                "<greek>SY</greek>L<sub size=6 rise=3>pt</sub>=0.10 · 10.0 = 1.0 <br/>" + kSuma +
                "10.0 + 1.0 = 11.0<br/><greek>S</greek>A = 20.0 <br/>"
                "<br/>U<sub size=6 rise=3>media</sub> = <b><greek>S</greek>UA / <greek>S</greek>A  = 0.55</b>");
  // The improved text writes the namesake, which has no bridges.
  EXPECT_EQ(conjunto->get_UcasoMejorado_justificacion(),
            kCabecera + "\n<b>Fachada N" + std::string(21, ' ') +
                "</b> 0.25 W/m<super rise=3 size=6>2</super>K x 20.0 m<super rise=3 size=6>2</super><br/>\n"
                "<greek>S</greek>UA<sub size=6 rise=3>op</sub>=0.25 · 20.0 = 5.0 <br/>"
                "<greek>S</greek>A<sub size=6 rise=3>op</sub>=20.0 = 20.0 <br/>" +
                kCabeceraPuentes + "No hay puentes térmicos.<br/>" + kSuma +
                "5.0 + 0.0 = 5.0<br/><greek>S</greek>A = 20.0 <br/>"
                "<br/>U<sub size=6 rise=3>media</sub> = <b><greek>S</greek>UA / <greek>S</greek>A  = 0.25</b>");
}

// With no elements the lists of terms are empty, which leaves "= = 0.0", and the mean prints as
// 0.00 despite the zero area. Both projects are empty, so both texts are the same.
TEST_F(EdificioCompleto, JustificacionSinElementosYNombresConMarcas) {
  const std::string vacia =
      kCabecera + "\n<greek>S</greek>UA<sub size=6 rise=3>op</sub>= = 0.0 <br/><greek>S</greek>A<sub size=6 rise=3>op</sub>= = 0.0 <br/>" +
      kCabeceraPuentes + "No hay puentes térmicos.<br/>" + kSuma +
      "0.0 + 0.0 = 0.0<br/><greek>S</greek>A = 0.0 <br/>"
      "<br/>U<sub size=6 rise=3>media</sub> = <b><greek>S</greek>UA / <greek>S</greek>A  = 0.00</b>";
  EXPECT_EQ(conjunto->get_UcasoBase_justificacion(), vacia);
  EXPECT_EQ(conjunto->get_UcasoMejorado_justificacion(), vacia);

  const auto f = fachada(p, "A&B <1>", 0.5, 20.0);
  puente(f, "P<T>&", 0.1, 10.0);
  // The lower U in this namesake is what makes the wall count as improved and get written with its
  // bridge.
  fachada(mejorado, "A&B <1>", 0.25, 20.0);
  const std::string texto = conjunto->get_UcasoBase_justificacion();
  // The name is padded before it is escaped: "A&B <1>" has 7 characters and gets 23 spaces to
  // reach 30, although its escaped form is longer. Left unescaped, the signs would be read as
  // markup.
  EXPECT_NE(texto.find("<b>A&amp;B &lt;1&gt;" + std::string(23, ' ') + "</b>"), std::string::npos) << texto;
  EXPECT_NE(texto.find("<b>P&lt;T&gt;&amp;</b>"), std::string::npos) << texto;
}

}  // namespace
}  // namespace interfazTesk
