// The sample house's installations through the bridge: read from the project file after the zones,
// written back equal to the file's lists, saved and read again.

#include <gtest/gtest.h>

#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/ayudaPruebas.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// cargar() runs before the test body and the registries are emptied after it. gtest calls TearDown
// even when a fatal ASSERT ends the body early, so the cleanup does not depend on the test
// passing.
class MuestraInstalaciones : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override {
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
};

TEST_F(MuestraInstalaciones, ZonasEInstalacionesVanYVuelvenPorElPuente) {
  const auto p = pruebas::proyectoDeArchivo(tesk::pruebas::rutaMuestra(), "Residencial");
  // The copy must be deep and taken before the import: the export is checked on this same
  // datosInstalaciones, and a shared value would end up compared with itself.
  const Valor delArchivo = p->tesk->datosInstalaciones.copiaProfunda();

  p->importarDeTeskInstalaciones();
  const auto caldera = p->inversos<CalderaConocida>("instalaciones");
  const auto split = p->inversos<BombaDeCalorEstimada>("instalaciones");
  const auto solar = p->inversos<ContribucionEnergetica>("instalaciones");
  // Fatal checks, because the lines below index element 0 and an empty vector would be read out of
  // bounds.
  ASSERT_EQ(caldera.size(), 1u);
  ASSERT_EQ(split.size(), 1u);
  ASSERT_EQ(solar.size(), 1u);
  EXPECT_EQ(caldera[0]->rendACSConocido, Valor(85.0));
  // The boiler belongs to no zone, while the split hangs from "Planta primera"; both must still
  // pass esCorrecto below.
  EXPECT_FALSE(caldera[0]->zona);
  // The tank is reached through the boiler. The cast yields null for another tank class, hence the
  // fatal check before uAConocida is read.
  const auto deposito = std::dynamic_pointer_cast<DepositoAcumulacionConocido>(caldera[0]->depositoAcumulacion());
  ASSERT_TRUE(deposito);
  EXPECT_EQ(deposito->uAConocida, Valor(1.85));
  EXPECT_EQ(split[0]->zona->nombre, Valor("Planta primera"));
  EXPECT_EQ(split[0]->tipoBombaDeCalor, Valor("Aire-Aire"));
  EXPECT_EQ(split[0]->supRef, Valor(60.0));
  EXPECT_EQ(solar[0]->porcACS, Valor(60.0));
  EXPECT_TRUE(caldera[0]->esCorrecto());
  EXPECT_TRUE(split[0]->esCorrecto());

  p->exportarAAplicacionTeskInstalaciones();
  EXPECT_EQ(p->tesk->datosInstalaciones, delArchivo) << p->tesk->datosInstalaciones.repr();
  EXPECT_TRUE(p->getErroresExportacion().empty());

  tesk::pruebas::CarpetaTemporal carpeta;
  p->tesk->saveTesk(carpeta / "casa.tesk");
  // A fresh Tesk reads the saved file, so the lists compared can only have come from disk and not
  // from the objects in memory.
  const auto otro = Tesk::crear();
  otro->importarDeArchivo(carpeta / "casa.tesk");
  EXPECT_EQ(otro->datosInstalaciones, delArchivo);
}

}  // namespace
}  // namespace interfazTesk
