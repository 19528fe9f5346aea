// The project's envelope listings and areas over a small building.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using Lista = Proyecto::Cerramientos;

// Builds enclosures of the base class and sets their type and contact directly, as these two texts
// decide in which of the project's lists and sums each one falls.
class Envolvente : public pruebas::ProyectoCompleto {
protected:
  // With no project given, the element joins the fixture's; passing another one places it outside
  // the building under test.
  std::shared_ptr<Cerramiento> elemento(const char* nombre, const char* tipo, const char* contacto, double area,
                                        std::shared_ptr<Proyecto> de = nullptr) {
    auto c = Cerramiento::crear({.proyecto = de ? de : p, .superficie = Valor(area), .nombre = Valor(nombre)});
    c->tipo = Valor(tipo);
    c->enContactoCon = Valor(contacto);
    return c;
  }
};

// An empty envelope is a valid state for the sums, which give 0, but not for the compactness,
// which has no value. The check turns that case into a message for the user.
TEST_F(Envolvente, ProyectoSinElementos) {
  for (const Lista& l : {p->listadoFachadas(), p->listadoCubiertas(), p->listadoSuelos(),
                         p->listadoParticionesInterioresHorizontales()})
    EXPECT_TRUE(l.empty());
  EXPECT_EQ(p->superficieNetaFachadas(), 0.0);
  EXPECT_EQ(p->superficie_envolvente(), 0.0);
  EXPECT_EQ(p->superficieEnvolvente(), 0.0);
  EXPECT_EQ(p->superficieEnvolventeEnContactoConAire(), 0.0);
  EXPECT_EQ(p->compacidad(), std::nullopt);  // no division by zero
  EXPECT_EQ(p->comprobarSuperficiesEnvolvente(),
            Proyecto::ResultadoComprobacion(
                false, "Revise las superficies de la envolvente: \n     - No hay cerramientos en contacto con el "
                       "aire o el terreno: no se puede calcular la compacidad\n"));
}

TEST_F(Envolvente, ListadosYSumasPorClaseDeElemento) {
  // The upper partitions are created at the two ends, with the lower one between them, to show
  // that the horizontal listing groups by position and not by creation.
  const auto partSup2 = elemento("PS2", "Partición Interior", "horizontal superior", 7.0);
  const auto partInf = elemento("PI", "Partición Interior", "horizontal inferior", 6.0);
  const auto fachada = elemento("F", "Fachada", "aire", 100.0);
  const auto medianera = elemento("M", "Fachada", "edificio", 20.0);
  const auto muroTerreno = elemento("MT", "Fachada", "terreno", 10.0);
  const auto cubierta = elemento("C", "Cubierta", "aire", 60.0);
  const auto cubiertaTerreno = elemento("CT", "Cubierta", "terreno", 5.0);
  const auto sueloTerreno = elemento("ST", "Suelo", "terreno", 50.0);
  const auto sueloAire = elemento("SA", "Suelo", "aire", 10.0);
  const auto vertical = elemento("PV", "Partición Interior", "vertical", 30.0);
  const auto partSup = elemento("PS", "Partición Interior", "horizontal superior", 8.0);
  elemento("Otro", "Fachada", "aire", 999.0, Proyecto::crear());  // another project's

  // Within one type the lists keep creation order, whatever the element is in contact with: party
  // wall and buried wall count as façades.
  EXPECT_EQ(p->listadoFachadas(), (Lista{fachada, medianera, muroTerreno}));
  EXPECT_EQ(p->listadoCubiertas(), (Lista{cubierta, cubiertaTerreno}));
  EXPECT_EQ(p->listadoSuelos(), (Lista{sueloTerreno, sueloAire}));
  EXPECT_EQ(p->listadoSuelosTerreno(), Lista{sueloTerreno});
  EXPECT_EQ(p->listadoSuelosAire(), Lista{sueloAire});
  EXPECT_EQ(p->listadoParticionesInterioresVerticales(), Lista{vertical});
  // Upper partitions first, then lower ones; creation order would have put PI before PS.
  EXPECT_EQ(p->listadoParticionesInterioresHorizontales(), (Lista{partSup2, partSup, partInf}));

  // Two of these names differ only in spelling but not in meaning: superficie_envolvente includes
  // interior partitions, 110 + 65 + 60 + 51 = 286, and superficieEnvolvente does not, 110 + 65 +
  // 60 = 235. The 110 are the façades without the 20 m² party wall. Against air alone: 100 + 60 +
  // 10 = 170.
  const struct {
    double (Proyecto::*suma)() const;
    double valor;
  } casos[] = {
      {&Proyecto::superficieBrutaFachadas, 130.0},  // party wall and wall against the ground included
      {&Proyecto::superficieNetaFachadas, 130.0},
      {&Proyecto::superficieBrutaCubiertas, 65.0},
      {&Proyecto::superficieNetaCubiertas, 65.0},
      {&Proyecto::superficieSuelos, 60.0},
      {&Proyecto::superficieSuelosTerreno, 50.0},
      {&Proyecto::superficieSuelosAire, 10.0},
      {&Proyecto::superficieParticionesInterioresVerticales, 30.0},
      {&Proyecto::superficieParticionesInterioresHorizontalesSuperiores, 15.0},
      {&Proyecto::superficieParticionesInterioresHorizontalesInferiores, 6.0},
      {&Proyecto::superficie_envolvente, 286.0},  // all but the party wall
      {&Proyecto::superficieEnvolvente, 235.0},   // against air or ground
      {&Proyecto::superficieEnvolventeEnContactoConAire, 170.0},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(((*p).*c.suma)(), c.valor);
  EXPECT_EQ(p->comprobarSuperficiesEnvolvente(), Proyecto::ResultadoComprobacion(true, ""));
}

// Compactness is volume over the area against air or ground: 100 × 2.5 = 250 m³ over 100 + 25 =
// 125 m² gives 2. The 40 m² party wall is left out; with it the result would be about 1.5.
TEST_F(Envolvente, VolumenYCompacidad) {
  p->superficie = Valor(100.0);
  p->alturaMediaLibre = Valor(2.5);
  elemento("F", "Fachada", "aire", 100.0);
  elemento("S", "Suelo", "terreno", 25.0);
  elemento("M", "Fachada", "edificio", 40.0);
  EXPECT_DOUBLE_EQ(p->volumen(), 250.0);
  // Must hold before the next line dereferences the optional.
  ASSERT_TRUE(p->compacidad());
  EXPECT_DOUBLE_EQ(*p->compacidad(), 2.0);
}

// A missing area is an error for the sums and not a 0, which would give a total that looks valid
// but is too small.
TEST_F(Envolvente, UnElementoSinSuperficieNoSeSuma) {
  elemento("F", "Fachada", "aire", 10.0)->superficie = Valor();
  EXPECT_THROW(p->superficieBrutaFachadas(), comun::ErrorComplemento);
  EXPECT_THROW(p->superficieEnvolvente(), comun::ErrorComplemento);
}

TEST_F(Envolvente, HuecosAreasPermeabilidadYOrientaciones) {
  EXPECT_EQ(p->superficieHuecos(), 0.0);
  EXPECT_EQ(p->permeabilidadMediaHuecos(), 0.0);
  EXPECT_TRUE(p->listadoHuecosSegunOrientacion({"Sur", "Techo"}).empty());

  const auto fachada = elemento("F", "Fachada", "aire", 100.0);
  // Only the façade is given an orientation. The roof gets none, and its skylight is still found
  // below under "Techo".
  fachada->fijarAtributoLibre("orientacion", Valor("Sur"));
  const auto cubierta = elemento("C", "Cubierta", "aire", 20.0);
  const auto ventana = HuecoEstimado::crear({.proyecto = Valor(p), .cerramiento = Valor(fachada),
                                             .nombre = Valor("V"), .superficie = Valor(8.0), .permeabilidad = 27.0});
  const auto lucernario = HuecoEstimado::crear({.proyecto = Valor(p), .cerramiento = Valor(cubierta),
                                                .nombre = Valor("L"), .superficie = Valor(2.0), .permeabilidad = 9.0});
  EXPECT_DOUBLE_EQ(p->superficieBrutaFachadas(), 100.0);
  // Net area takes off the openings: 100 − 8 = 92 for the façade, and 120 − 10 = 110 for the
  // envelope, the same against air because both elements face it.
  EXPECT_DOUBLE_EQ(p->superficieNetaFachadas(), 92.0);
  EXPECT_DOUBLE_EQ(p->superficieHuecos(), 10.0);
  EXPECT_DOUBLE_EQ(p->superficieNetaEnvolvente(), 110.0);
  EXPECT_DOUBLE_EQ(p->superficieNetaEnvolventeAire(), 110.0);
  // Weighted by area: (8 × 27 + 2 × 9) / 10 = 23.4, where a plain mean would give 18.
  EXPECT_DOUBLE_EQ(p->permeabilidadMediaHuecos(), (8 * 27.0 + 2 * 9.0) / 10);
  EXPECT_EQ(p->listadoHuecosSegunOrientacion({"Techo"}), Proyecto::Huecos{lucernario});
  EXPECT_EQ(p->listadoHuecosSegunOrientacion({"Sur", "Techo"}), (Proyecto::Huecos{ventana, lucernario}));
  EXPECT_TRUE(p->listadoHuecosSegunOrientacion({"Norte"}).empty());
  // No orientations asked for means no openings, not all of them.
  EXPECT_TRUE(p->listadoHuecosSegunOrientacion().empty());

  ventana->superficie = Valor(0.0);
  lucernario->superficie = Valor(0.0);
  EXPECT_EQ(p->permeabilidadMediaHuecos(), 0.0);  // no area, no division
}

// Openings larger than their element: the element keeps its negative net area, the project's sums
// count it as 0 and say so.
TEST_F(Envolvente, HuecosMayoresQueSuCerramiento) {
  // F has 10 m² and will carry 15 m² of openings; the second façade has none, so it shows whether
  // one element's excess is taken from another.
  const auto fachada = elemento("F", "Fachada", "aire", 10.0);
  elemento("S", "Fachada", "aire", 40.0);
  HuecoEstimado::crear({.proyecto = Valor(p), .cerramiento = Valor(fachada), .nombre = Valor("V"),
                        .superficie = Valor(15.0)});
  EXPECT_DOUBLE_EQ(fachada->superficieNeta().numero(), -5.0);
  // Each façade is limited to 0 before adding: 0 + 40. Adding the net areas as they are would give
  // 35.
  EXPECT_DOUBLE_EQ(p->superficieNetaFachadas(), 40.0);
  const auto [correcto, mensaje] = p->comprobarSuperficiesEnvolvente();
  EXPECT_FALSE(correcto);
  EXPECT_EQ(mensaje, "Revise las superficies de la envolvente: \n     - Los huecos del cerramiento F suman más "
                     "superficie que el cerramiento; se cuenta con superficie neta 0\n");

  HuecoEstimado::crear({.proyecto = Valor(p), .cerramiento = Valor(fachada), .nombre = Valor("W"),
                        .superficie = Valor(40.0)});
  // Here the limit applies to the total, 50 − 55, and not to each element as in the façades' sum,
  // where the intact 40 m² façade would still count.
  EXPECT_EQ(p->superficieNetaEnvolvente(), 0.0);  // 50 m² of envelope, 55 m² of openings
  // Searched as a part of the message, because F's own excess is still there and may be reported
  // beside it.
  EXPECT_NE(p->comprobarSuperficiesEnvolvente().second.find("suman más superficie que la envolvente"),
            std::string::npos);
}

}  // namespace
}  // namespace interfazTesk
