// The add-on's outside project model: its reset, its criteria and its import from the host.

#include "externos/models/Proyecto.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/elementos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"

namespace externos {
namespace {

using comun::Valor;
using modelosBase::nuevo;

// Runs during static initialisation, before any test; an assertion cannot stop a test there, so
// the result is kept for SetUp to check.
const bool preparado = complemento::pruebas::prepararEntorno("es");

// The registries, the shared state and the simulated host outlive a test, so the fixture clears
// the registries at both ends: before, against what another suite left, and after, for the next
// one.
class ModeloComplemento : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(preparado);
    Proyecto::resetearTodasLasClases();
    tesk::application().reiniciar();
  }
  void TearDown() override {
    // The shared state holds a shared_ptr, which would keep the test's project alive into the next
    // test.
    complemento::vg().proyecto.reset();
    Proyecto::resetearTodasLasClases();
  }
};

TEST_F(ModeloComplemento, ElVaciadoNoDejaNadaEnNingunRegistro) {
  // This local pointer keeps the project alive through the reset, so its lists can still be
  // queried at the end.
  auto p = nuevo<Proyecto>();
  complemento::vg().proyecto = p;
  nuevo<Fachada>()->proyecto = p;
  nuevo<Cubierta>()->proyecto = p;
  nuevo<Forjado>()->proyecto = p;
  nuevo<Hueco>()->proyecto = p;
  nuevo<PuenteTermico>()->proyecto = p;
  CriterioMejora::creacionCriteriosDeMejora();
  // Shows that the project did see its elements before the reset; without this the empty lists
  // below would prove little.
  ASSERT_EQ(p->puentesTermicos().size(), 1u);
  Proyecto::resetearTodasLasClases();
  for (const modelosBase::Clase* c : {&Proyecto::clase(), &Fachada::clase(), &Cubierta::clase(), &Forjado::clase(),
                                      &Hueco::clase(), &PuenteTermico::clase(), &CriterioMejora::clase()})
    EXPECT_EQ(c->objects().count(), 0u) << c->nombre();
  EXPECT_TRUE(p->puentesTermicos().empty());
  EXPECT_TRUE(p->criteriosMejora().empty());
}

TEST_F(ModeloComplemento, LosCriteriosSeCreanParaElProyectoDelArranqueConSusFachadas) {
  // With no current project in the shared state there is nothing to create criteria for, and the
  // call throws.
  EXPECT_THROW(CriterioMejora::creacionCriteriosDeMejora(), comun::ErrorComplemento);
  auto p = nuevo<Proyecto>();
  complemento::vg().proyecto = p;
  // Two façades and one patio, so the two criteria must list different counts: 2 for the façades
  // and 1 for the patios.
  for (const bool patio : {false, true, false}) {
    auto f = nuevo<Fachada>();
    f->proyecto = p;
    f->esPatio = Valor(patio);
  }
  CriterioMejora::creacionCriteriosDeMejora();
  const auto criterios = p->criteriosMejora();
  ASSERT_EQ(criterios.size(), 2u);
  EXPECT_EQ(criterios[0]->parametro, Valor("Rehabilitación fachadas"));
  EXPECT_EQ(criterios[0]->listado.tamano(), 2u);
  EXPECT_EQ(criterios[1]->parametro, Valor("Aislamiento patios"));
  EXPECT_EQ(criterios[1]->listado.tamano(), 1u);
}

TEST_F(ModeloComplemento, LaImportacionLeeElProyectoAbiertoEnElHost) {
  auto& host = *tesk::application().main;
  host.abrirArchivo(tesk::pruebas::rutaMuestra());
  // A lone 0xE9 byte is "é" in Latin-1 but not valid UTF-8, so it shows whether the import leaves
  // the host's bytes undecoded.
  host.diccInformacionExtra.dicc().asignar(Valor::bytes("notas"), Valor::bytes("caf\xe9"));
  auto p = nuevo<Proyecto>();
  // Compared by difference, so interface projects already registered do not upset the check.
  const auto antes = interfazTesk::Proyecto::objects().count();
  p->importarDeInterfazDeTesk();
  ASSERT_TRUE(p->proyectoInterfazTesk);
  EXPECT_EQ(interfazTesk::Proyecto::objects().count(), antes + 1);
  const auto extra = p->proyectoInterfazTesk->inversos<interfazTesk::InformacionExtra>("informacionExtra");
  // One entry comes from the opened sample and the other is the note added above, in that order.
  ASSERT_EQ(extra.size(), 2u);
  EXPECT_EQ(extra[0]->nombre, Valor("observaciones"));
  EXPECT_EQ(extra[0]->informacion, Valor("Vivienda unifamiliar de 1975 sin reformas en la envolvente."));
  EXPECT_TRUE(extra[1]->informacion.esBytes());  // as the host gives it
  // The administrative data, prices and report set-up of the open project.
  const auto& pi = *p->proyectoInterfazTesk;
  EXPECT_EQ(pi.inversoUnico<interfazTesk::DatosCertificador>("datosCertificador")->nif, Valor("00000000T"));
  const auto precios = pi.inversoUnico<interfazTesk::PreciosEnergia>("preciosEnergia");
  EXPECT_EQ(precios->precioGasNatural, Valor(0.065));
  EXPECT_EQ(precios->tipoInteres, Valor(3.0));
  const auto informe = pi.inversoUnico<interfazTesk::DatosInforme>("datosInforme");
  // The export gives a date as a list of day, month and year texts, with the leading zero kept:
  // "03", not 3.
  EXPECT_EQ(informe->exportarAAplicacionTesk()[5], Valor::lista({Valor("20"), Valor("03"), Valor("2024")}));
  EXPECT_EQ(informe->exportarAAplicacionTesk()[6], Valor::lista({Valor("15"), Valor("03"), Valor("2024")}));
  EXPECT_EQ(p->rutaArchivosEscenarios,
            complemento::pruebas::carpetaDocumentos() / "Orvel_Brivant" / "Escenarios" / "vivienda_D3");
  // Until the envelope exchanges exist the add-on project has no elements.
  EXPECT_EQ(Fachada::objects().count(), 0u);
  EXPECT_TRUE(p->puentesTermicos().empty());
}

TEST_F(ModeloComplemento, LaCarpetaDeEscenariosSeLlamaComoElArchivoDelProyecto) {
  struct Caso {
    Valor archivo;
    std::string carpeta;
  };
  // Only the last extension goes, so "casa.v2.tesk" gives "casa.v2"; a path with no usable name,
  // an empty one or no value at all gives "sin_nombre". Bytes are decoded, 0xE1 becoming "á". That
  // literal is split because "c" and "e" are hexadecimal digits and would otherwise be read as
  // part of the escape.
  const Caso casos[] = {
      {Valor("/proyectos/casa.v2.tesk"), "casa.v2"},
      {Valor(""), "sin_nombre"},
      {Valor("/proyectos/.."), "sin_nombre"},
      {Valor::bytes("C\xe1" "ceres.tesk"), "Cáceres"},
      {Valor(), "sin_nombre"},
  };
  for (const auto& c : casos) {
    // Only the name is set and no file is opened, so the import must also work on a host without a
    // loaded project.
    tesk::application().main->filename = c.archivo;
    auto p = nuevo<Proyecto>();
    p->importarDeInterfazDeTesk();
    EXPECT_EQ(p->rutaArchivosEscenarios.filename(), c.carpeta) << c.archivo.repr();
    EXPECT_EQ(p->rutaArchivosEscenarios.parent_path(),
              complemento::pruebas::carpetaDocumentos() / "Orvel_Brivant" / "Escenarios");
  }
}

}  // namespace
}  // namespace externos
