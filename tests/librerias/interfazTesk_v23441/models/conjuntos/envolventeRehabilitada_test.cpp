// The envelope a measure set renovates, the mean U of the insulated kinds and their report texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entornoConjunto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;

// Base: façade "Fachada <Sur>" of 86.8 m² (U 0.52) with a 2.5 m² window, roof of 60 m² (U 0.38) and a
// floor of 153.2 m²: 300 m² of envelope. Improved: the façade at U 0.30 and a better window.
class EnvolventeRehabilitada : public pruebas::ConjuntoConProyecto {
protected:
  // The improved project is filled by hand instead of being converted from the set. It repeats the
  // names and areas of the base, and only the façade's U (0.52 to 0.30) and the window's glass
  // (3.0 to 1.4) differ, so exactly those two elements count as changed.
  void SetUp() override {
    ConjuntoConProyecto::SetUp();
    mejorado = Proyecto::crear();
    conjunto->proyectoMejorado = mejorado;
    fachada = elemento<FachadaExteriorConocida>(p, "Fachada <Sur>", 0.52, 86.8);
    ventana = hueco(fachada, "V1", 3.0, 2.5);
    elemento<CubiertaExteriorConocida>(p, "Cubierta", 0.38, 60.0);
    // The floor is built with the façade class and told apart only by its tipo. It counts in the
    // 300 m² of envelope, but ticking façades must not reach it.
    elemento<FachadaExteriorConocida>(p, "Suelo", 0.5, 153.2)->tipo = Valor("Suelo");
    hueco(elemento<FachadaExteriorConocida>(mejorado, "Fachada <Sur>", 0.30, 86.8), "V1", 1.4, 2.5);
    elemento<CubiertaExteriorConocida>(mejorado, "Cubierta", 0.38, 60.0);
    elemento<FachadaExteriorConocida>(mejorado, "Suelo", 0.5, 153.2)->tipo = Valor("Suelo");
  }

  // The area is the gross one, openings included: the façade's 86.8 m² less its 2.5 m² window
  // leave the 84.3 m² of opaque wall the tests expect. The south orientation is what lets a
  // measure on south openings find the window.
  template <class T>
  static std::shared_ptr<T> elemento(const std::shared_ptr<Proyecto>& de, const char* nombre, double U, double area) {
    auto c = T::crear({.proyecto = de, .superficie = Valor(area), .nombre = Valor(nombre)});
    c->uConocida = U;
    c->orientacion = Valor("Sur");
    return c;
  }

  // The window joins the project of its wall, so base and improved windows stay apart. With no
  // frame share, the frame's U of 2.0 has no area to act on.
  static std::shared_ptr<HuecoConocido> hueco(const std::shared_ptr<Cerramiento>& en, const char* nombre, double U,
                                              double area) {
    return HuecoConocido::crear({.proyecto = Valor(en->proyecto.get()), .cerramiento = Valor(en),
                                 .nombre = Valor(nombre), .superficie = Valor(area), .porcMarco = 0.0,
                                 .UvidrioConocido = U, .GvidrioConocido = 0.6, .UmarcoConocido = 2.0});
  }

  // Ticks the given fields of a new measure. Tests may drop the returned pointer, since the
  // measure is still found through the set.
  std::shared_ptr<MedidaMejoraAislamiento> aislamiento(std::initializer_list<Valor MedidaMejoraAislamiento::*> marcas) {
    auto m = MedidaMejoraAislamiento::crear();
    m->conjunto = conjunto;
    for (auto marca : marcas) (*m).*marca = Valor(true);
    return m;
  }

  std::shared_ptr<Proyecto> mejorado;
  // These two belong to the base project. The tests change them and compare them by identity with
  // the elements the set returns.
  std::shared_ptr<Cerramiento> fachada;
  std::shared_ptr<Hueco> ventana;
};

// These areas come from what the measures tick, not from comparing the two projects: the improved
// project already differs here, and yet the area is zero until a measure exists.
TEST_F(EnvolventeRehabilitada, SuperficiesYPorcentajes) {
  ASSERT_DOUBLE_EQ(p->superficie_envolvente(), 300.0);
  // Nothing renovated yet.
  EXPECT_EQ(conjunto->superficie_envolvente_rehabilitada(), 0.0);
  EXPECT_EQ(conjunto->porcentaje_envolvente_rehabilitada(), 0.0);

  using M = MedidaMejoraAislamiento;
  aislamiento({&M::aislaFachada, &M::aislaCubierta});
  // Ticking vertical partitions adds nothing either, as the building has none.
  aislamiento({&M::aislaFachada, &M::aislaVertical});  // façades ticked twice count once
  const auto ventanas = MedidaMejoraHueco::crear();
  ventanas->conjunto = conjunto;
  ventanas->huecosSurCheck = Valor(true);
  // The opaque area is net of the window: 86.8 − 2.5 = 84.3 for the façade, plus the 60 of the
  // roof. The window's 2.5 enters only in the total, through the measure on south openings.
  EXPECT_DOUBLE_EQ(conjunto->superficie_envolvente_opaca_rehabilitada(), 84.3 + 60.0);
  EXPECT_DOUBLE_EQ(conjunto->superficie_envolvente_rehabilitada(), 84.3 + 60.0 + 2.5);
  EXPECT_DOUBLE_EQ(conjunto->porcentaje_envolvente_opaca_rehabilitada(), 144.3 / 300.0 * 100.0);
  EXPECT_DOUBLE_EQ(conjunto->porcentaje_envolvente_rehabilitada(), 146.8 / 300.0 * 100.0);

  // Without an envelope there is no share: 0.0, never a division by zero.
  for (const auto& c : p->inversos<Cerramiento>("cerramientos")) c->superficie = Valor(0.0);
  // The window has to be emptied along with the walls, or the façade would have 2.5 m² of opening
  // and no area to hold it.
  ventana->superficie = Valor(0.0);
  EXPECT_EQ(conjunto->porcentaje_envolvente_rehabilitada(), 0.0);
  EXPECT_EQ(conjunto->porcentaje_envolvente_opaca_rehabilitada(), 0.0);
}

TEST_F(EnvolventeRehabilitada, UMediasDeLosTiposAislados) {
  EXPECT_EQ(conjunto->get_UcasoBase(), 0.0);  // nothing insulated: no area, no mean
  using M = MedidaMejoraAislamiento;
  aislamiento({&M::aislaFachada, &M::aislaCubierta});
  aislamiento({&M::aislaFachada});
  // The mean is weighted by net area, and the second measure on façades does not count them again:
  // (43.836 + 22.8) / 144.3 = 0.462.
  EXPECT_DOUBLE_EQ(conjunto->get_UcasoBase(), (0.52 * 84.3 + 0.38 * 60.0) / 144.3);
  const auto [U, A] = conjunto->get_UcasoMejorado();
  // The same kinds are looked up in the improved project: (25.29 + 22.8) / 144.3 = 0.333. The roof
  // counts with its U unchanged, because its kind is ticked.
  EXPECT_DOUBLE_EQ(U, (0.30 * 84.3 + 0.38 * 60.0) / 144.3);
  EXPECT_DOUBLE_EQ(A, 144.3);

  // Two improved roofs: (0.40·100 + 0.30·50) / 150.
  for (const auto& c : mejorado->inversos<Cerramiento>("cerramientos")) c->proyecto = nullptr;
  // With façades unticked only roofs remain. The former elements were detached first so that the
  // 60 m² roof does not enter the mean, which gives 55 / 150 = 0.367.
  for (const auto& m : conjunto->listado_medidasMejora_aislamiento()) m->aislaFachada = Valor(false);
  elemento<CubiertaExteriorConocida>(mejorado, "C1", 0.40, 100.0);
  elemento<CubiertaExteriorConocida>(mejorado, "C2", 0.30, 50.0);
  const auto [U2, A2] = conjunto->get_UcasoMejorado();
  EXPECT_DOUBLE_EQ(U2, 0.55 / 1.5);
  EXPECT_DOUBLE_EQ(A2, 150.0);
}

// No measure is created here: the list comes from comparing the base with the improved project. It
// holds the base's own elements, openings before walls, and leaves out the roof and the floor,
// whose U is the same in both.
TEST_F(EnvolventeRehabilitada, ElementosRehabilitadosYSuJustificacion) {
  EXPECT_EQ(conjunto->get_listado_elementos_envolvente_rehabilitados(), (std::vector<std::shared_ptr<Model>>{ventana, fachada}));
  const std::string m2 = " m<super rise=3 size=6>2</super>";
  // The text is markup, so the angle brackets in the façade's name must come out escaped. The
  // window and the net wall add up to 2.5 + 84.3 = 86.8, and 86.8 / 300 gives 28.9 %.
  EXPECT_EQ(conjunto->get_listado_elementos_envolvente_rehabilitados_justificacion(),
            "<br/><br/><u>Listado elementos de la envolvente modificados:</u> <br/>\n"
            "<b>V1</b>: 2.5" + m2 + "<br/>\n"
            "<b>Fachada &lt;Sur&gt;</b>: 84.3" + m2 + "<br/>\n"
            "<greek>S</greek>A=2.5 +84.3 = 86.8" + m2 + "<br/>\n"
            "<greek>S</greek>A = 86.8" + m2 + "<br/>\n"
            "<br/>A<sub size=6 rise=3>rehabilitado</sub> /  A<sub size=6 rise=3>envolvente</sub>= 86.8 / 300.0= "
            "<b>28.9 %</b>");

  // Nothing improved: the empty list's text.
  conjunto->proyectoMejorado = p;
  // With the base as its own improved project no element differs, so the sum has no terms and
  // nothing stands between its two equals signs.
  EXPECT_EQ(conjunto->get_listado_elementos_envolvente_rehabilitados_justificacion(),
            "<br/><br/><u>Listado elementos de la envolvente modificados:</u> <br/>\n"
            "<greek>S</greek>A= = 0.0" + m2 + "<br/>\n"
            "<greek>S</greek>A = 0.0" + m2 + "<br/>\n"
            "<br/>A<sub size=6 rise=3>rehabilitado</sub> /  A<sub size=6 rise=3>envolvente</sub>= 0.0 / 300.0= "
            "<b>0.0 %</b>");
}

TEST_F(EnvolventeRehabilitada, JustificacionDeLaUMedia) {
  using M = MedidaMejoraAislamiento;
  aislamiento({&M::aislaFachada, &M::aislaCubierta});
  const std::string texto = conjunto->get_UcasoBase_justificacion();
  const std::string cabecera =
      "<greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> <br/>\n        <greek>S</greek>A "
      "=<greek>S</greek>A<sub size=6 rise=3>op</sub> + <greek>S</greek>A<sub size=6 rise=3>H</sub><br/>        \n"
      "        <br/><u>Listado elementos opacos de la envolvente modificados:</u> <br/>\n";
  // Names are padded to 30 characters counted before escaping: 13 and 17 spaces for the façade, 8
  // and 22 for the roof. U values show two decimals, areas and sums one: 43.836 + 22.8 = 66.636 is
  // printed as 66.6, and 66.636 / 144.3 as 0.46.
  EXPECT_EQ(texto,
            cabecera +
                "<b>Fachada &lt;Sur&gt;                 </b> 0.52 W/m<super rise=3 size=6>2</super>K x 84.3 m<super "
                "rise=3 size=6>2</super><br/>\n"
                "<b>Cubierta                      </b> 0.38 W/m<super rise=3 size=6>2</super>K x 60.0 m<super rise=3 "
                "size=6>2</super><br/>\n"
                "<greek>S</greek>UA<sub size=6 rise=3>op</sub>=0.52 · 84.3 +0.38 · 60.0 = 66.6 <br/>"
                "<greek>S</greek>A<sub size=6 rise=3>op</sub>=84.3 +60.0 = 144.3 <br/>"
                "<greek>S</greek>A = 144.3 <br/>"
                "<br/>U<sub size=6 rise=3>media</sub> = <b><greek>S</greek>UA / <greek>S</greek>A  = 0.46</b>");
  // The façade's term must carry the improved U, with its trailing zero kept, over the same net
  // area as in the base.
  EXPECT_NE(conjunto->get_UcasoMejorado_justificacion().find("0.30 · 84.3"), std::string::npos);
}

}  // namespace
}  // namespace interfazTesk
