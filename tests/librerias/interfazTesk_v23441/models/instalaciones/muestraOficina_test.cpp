// The large-tertiary sample through the bridge: its twelve installation lists (a heat pump, lighting,
// primary air, fans, pumps and cooling towers) read after the zones and written back unchanged.

#include <gtest/gtest.h>

#include <filesystem>

#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Same frame as a plain gtest fixture: load first, empty the model registries last, also after a
// failed assertion.
class MuestraOficina : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override {
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
};

// Returns class names in the order inversos gives them. T may be a base class, as with
// EquipoElectricoGranTerciario, and nombreClase then tells which concrete class the import chose
// for each entry.
template <class T>
std::vector<std::string> nombres(const Proyecto& p) {
  std::vector<std::string> r;
  for (const auto& i : p.inversos<T>("instalaciones")) r.push_back(i->nombreClase());
  return r;
}

TEST_F(MuestraOficina, ListasDeInstalacionesIdaYVueltaPorElPuente) {
  const auto p =
      pruebas::proyectoDeArchivo(std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk", "Gran Terciario");
  // Deep copy of the lists as read, kept apart from the member that the export is checked on.
  const Valor delArchivo = p->tesk->datosInstalaciones.copiaProfunda();

  p->importarDeTeskInstalaciones();
  using V = std::vector<std::string>;
  // Comparing whole vectors fixes the order and the number of installations as well as their
  // classes.
  EXPECT_EQ(nombres<Iluminacion>(*p), (V{"IluminacionEstimada", "IluminacionConocida"}));
  EXPECT_EQ(nombres<AirePrimario>(*p), (V{"AirePrimario"}));
  EXPECT_EQ(nombres<EquipoElectricoGranTerciario>(*p),
            (V{"VentiladorEstimado", "VentiladorEstimadoPorEscalones", "BombaConocida", "BombaEstimadaPorCurva",
               "BombaEstimada", "TorreRefrigeracionEstimada", "TorreRefrigeracionEstimadaPorEscalones",
               "TorreRefrigeracionConocida"}));
  // Asking for the common base also reaches installations that the name lists above do not cover.
  for (const auto& i : p->inversos<Instalacion>("instalaciones"))
    EXPECT_TRUE(i->esCorrecto()) << i->descripcion() << " " << i->getListaErrores().size();
  // at(0) throws on an empty result, which fails the test; the non-fatal checks above would have
  // let it run on.
  const auto oficinas = p->inversos<IluminacionEstimada>("instalaciones").at(0);
  EXPECT_EQ(oficinas->zona->nombre, Valor("Oficinas"));
  EXPECT_EQ(oficinas->superficieConControlIluminacion, Valor(60.0));
  EXPECT_DOUBLE_EQ(p->inversos<AirePrimario>("instalaciones").at(0)->caudalEquivalente(), 360.0);

  p->exportarAAplicacionTeskInstalaciones();
  // Comparing the repr texts makes gtest print both sides when they differ.
  EXPECT_EQ(p->tesk->datosInstalaciones.repr(), delArchivo.repr());
  // One failure per field with errors, naming class, field and first message, instead of a bare
  // "not empty".
  for (const auto& e : p->getErroresExportacion())
    for (const auto& [campo, errores] : e.errores) ADD_FAILURE() << e.clase->nombre() << " " << campo << ": " << errores.at(0);
}

}  // namespace
}  // namespace interfazTesk
