// Conversion of façades and roofs to the outside air: their openings and solar-control devices are
// carried over to the new known element, the old ones leave the project, and a failure undoes it all.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../registrosModelo.h"
#include "grabadoraEnvolvente.h"
#include "proyectoEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Converts façades and roofs that have openings and compares the project before and after. SetUp
// gives each test its own project, and the recording double, a member of the fixture, is in place
// before SetUp runs and until after TearDown, so the conversions get U and mass from its fixed
// answers. The checks combine two views: the inverse lists show what is linked to the project or
// to an element, and the objects() counts show what is still registered even if nothing links to
// it. TearDown then empties the registries.
class ConversionConHuecos : public ::testing::Test {
protected:
  void SetUp() override { proyecto = pruebas::proyectoEnZonas("D3", "Y"); }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
  // Gives the opening full data for glass and frame and links it to both the project and the
  // element. The plain Hueco of the failure test lacks these data.
  std::shared_ptr<HuecoConocido> hueco(const std::shared_ptr<Cerramiento>& c, const char* nombre) {
    return HuecoConocido::crear({.proyecto = comoValor(proyecto), .cerramiento = Valor(c), .nombre = Valor(nombre),
                                 .superficie = Valor(2.0), .longitud = Valor(1.0), .altura = Valor(2.0),
                                 .UvidrioConocido = Valor(2.8), .GvidrioConocido = Valor(0.7),
                                 .UmarcoConocido = Valor(4.0)});
  }
  // Keeps the order of the project's inverse list, which the comparisons below rely on.
  std::vector<std::shared_ptr<Hueco>> huecosDelProyecto() const {
    return comoModelo(*proyecto).inversos<Hueco>("huecos");
  }

  pruebas::GrabadoraEnvolvente host;
  std::shared_ptr<Proyecto> proyecto;
};

TEST_F(ConversionConHuecos, HuecosYDispositivosPasanAlNuevoCerramiento) {
  struct Caso {
    std::function<std::shared_ptr<Cerramiento>(const std::shared_ptr<Proyecto>&)> crear;
    const char* destino;
  };
  // The default and the estimated mode of a kind lead to the same known kind, so four origins
  // share two destinations.
  const Caso casos[] = {
      {[](const auto& p) { return FachadaExteriorDefecto::crear({.proyecto = p, .nombre = Valor("F")}); },
       "FachadaExteriorConocida"},
      {[](const auto& p) { return FachadaExteriorEstimada::crear({.proyecto = p, .nombre = Valor("F")}); },
       "FachadaExteriorConocida"},
      {[](const auto& p) { return CubiertaExteriorDefecto::crear({.proyecto = p, .nombre = Valor("C")}); },
       "CubiertaExteriorConocida"},
      {[](const auto& p) { return CubiertaExteriorEstimada::crear({.proyecto = p, .nombre = Valor("C")}); },
       "CubiertaExteriorConocida"},
  };
  for (const Caso& caso : casos) {
    const auto viejo = caso.crear(proyecto);
    SCOPED_TRACE(viejo->nombreClase());
    const auto h1 = hueco(viejo, "H1");
    const auto h2 = hueco(viejo, "H2");
    const auto h3 = hueco(viejo, "H3");
    // H1 gets two devices, H3 two others and H2 none, so a device copied to the wrong opening
    // would show up below.
    const auto voladizo = Voladizo::crear({.hueco = Valor(h1), .longitud = Valor(0.5)});
    const auto toldo = Toldo::crear({.hueco = Valor(h1)});
    const auto lamas = LamasHorizontales::crear({.hueco = Valor(h3)});
    const auto lucernario = Lucernario::crear({.hueco = Valor(h3)});
    // Taken again for each case, just before converting. The first case has one overhang and one
    // awning, so 2: after the conversion the two copies must have replaced the two originals, and
    // 4 would mean that the old ones had stayed registered.
    const std::size_t dispositivos = Voladizo::objects().count() + Toldo::objects().count();

    const auto nuevo = viejo->convertirACerramientoConocido();
    EXPECT_EQ(nuevo->nombreClase(), caso.destino);
    const auto nuevos = nuevo->inversos<Hueco>("huecos");
    // An ASSERT, because the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(nuevos.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      // The openings keep their order, H1 to H3, so the index is enough to pair an old opening
      // with its copy.
      EXPECT_EQ(nuevos[i]->nombre, Valor("H" + std::to_string(i + 1)));
      EXPECT_EQ(nuevos[i]->nombreClase(), "HuecoConocido");
      EXPECT_EQ(&proyectoDe(nuevos[i]->proyecto), proyecto.get());
    }
    // The devices were copied onto the new openings, and only those each opening had.
    const auto vol = nuevos[0]->inversoUnico<Voladizo>("voladizo");
    ASSERT_TRUE(vol);
    // A different object with the same length: the device is copied, not linked again from the old
    // opening.
    EXPECT_NE(vol, voladizo);
    EXPECT_EQ(vol->longitud, Valor(0.5));
    EXPECT_TRUE(nuevos[0]->inversoUnico<Toldo>("toldo"));
    EXPECT_FALSE(nuevos[1]->tieneInverso("voladizo"));
    EXPECT_TRUE(nuevos[2]->inversoUnico<LamasHorizontales>("lamasHorizontales"));
    EXPECT_TRUE(nuevos[2]->inversoUnico<Lucernario>("lucernario"));
    // The project lists the new element and openings only; the old devices are gone with their openings.
    EXPECT_EQ(comoModelo(*proyecto).inversos<Cerramiento>("cerramientos"),
              std::vector<std::shared_ptr<Cerramiento>>{nuevo});
    EXPECT_EQ(huecosDelProyecto(), nuevos);
    EXPECT_EQ(Voladizo::objects().count() + Toldo::objects().count(), dispositivos);
    // The cases share one project. Without removing the new element and its openings, the exact
    // list comparisons of the next case would find them too.
    nuevo->delete_();
    for (const auto& h : nuevos) h->delete_();
  }
}

// With nothing to carry over, the new element has no "huecos" inverse, and it still replaces the
// old one in the project.
TEST_F(ConversionConHuecos, SinHuecos) {
  const auto viejo = FachadaExteriorEstimada::crear({.proyecto = proyecto});
  const auto nuevo = viejo->convertirACerramientoConocido();
  EXPECT_FALSE(nuevo->tieneInverso("huecos"));
  EXPECT_EQ(comoModelo(*proyecto).inversos<Cerramiento>("cerramientos"),
            std::vector<std::shared_ptr<Cerramiento>>{nuevo});
}

// An opening whose copy fails: nothing new stays, and the old element keeps its openings and bridges.
TEST_F(ConversionConHuecos, UnFalloDejaElProyectoComoEstaba) {
  const auto viejo = FachadaExteriorDefecto::crear({.proyecto = proyecto, .nombre = Valor("F")});
  const auto bueno = hueco(viejo, "H1");
  Voladizo::crear({.hueco = Valor(bueno)});
  // The opening that fails comes after H1 in the element's list, and H1 has a device, so there is
  // something before the failure that may need undoing.
  const auto sinTipo =
      Hueco::crear({.proyecto = comoValor(proyecto), .cerramiento = Valor(viejo), .nombre = Valor("X")});
  const auto puente = PuenteTermico::crear(viejo);
  // The counts are taken over the whole registries, so they reveal a copy that was left alive even
  // when it is no longer linked to the project.
  const std::size_t huecos = Hueco::objects().count(), voladizos = Voladizo::objects().count();
  const std::size_t elementos = Cerramiento::objects().count();
  EXPECT_THROW(viejo->convertirACerramientoConocido(), comun::ErrorComplemento);
  EXPECT_EQ(Hueco::objects().count(), huecos);
  EXPECT_EQ(Voladizo::objects().count(), voladizos);
  EXPECT_EQ(Cerramiento::objects().count(), elementos);
  // The old openings must be back in their original order, not merely present.
  EXPECT_EQ(huecosDelProyecto(), (std::vector<std::shared_ptr<Hueco>>{bueno, sinTipo}));
  EXPECT_EQ(comoModelo(*proyecto).inversos<Cerramiento>("cerramientos"),
            std::vector<std::shared_ptr<Cerramiento>>{viejo});
  EXPECT_EQ(comoModelo(*proyecto).inversos<PuenteTermico>("puentesTermicos"),
            std::vector<std::shared_ptr<PuenteTermico>>{puente});
}

}  // namespace
}  // namespace interfazTesk
