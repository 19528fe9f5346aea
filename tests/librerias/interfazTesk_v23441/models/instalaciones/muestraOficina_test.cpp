// The large-tertiary sample: its lighting, primary-air, fan, pump and tower lists are read into the
// model and written back unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/archivoTesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class MuestraOficina : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override {
    Proyecto::resetTodosObjetos();
    Proyecto::objects().reset();
  }
};

TEST_F(MuestraOficina, ListasDeInstalacionesAuxiliaresIdaYVuelta) {
  const auto ruta = std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk";
  const auto proyecto = Proyecto::crear();
  proyecto->tesk->importarDeFormatoPickle(tesk::leerArchivoTesk(ruta), ruta);
  proyecto->importarDeTeskDatosGenerales();
  proyecto->programa = Valor("Gran Terciario");
  for (const Valor& z : proyecto->tesk->datosEnvolvente[3].elementos()) {
    const auto zona = modelosBase::nuevo<Zona>();
    zona->proyecto = proyecto;
    zona->importarDeTesk(z);
  }
  ASSERT_TRUE(proyecto->getZona(Valor("Vestíbulo")));

  using Crear = std::function<std::shared_ptr<Instalacion>()>;
  const std::vector<std::vector<Crear>> clases{
      {[] { return IluminacionEstimada::crear(); }, [] { return IluminacionConocida::crear(); }},
      {[] { return AirePrimario::crear(); }},
      {[] { return VentiladorEstimado::crear(); }, [] { return VentiladorEstimadoPorEscalones::crear(); }},
      {[] { return BombaConocida::crear(); }, [] { return BombaEstimadaPorCurva::crear(); },
       [] { return BombaEstimada::crear(); }},
      {[] { return TorreRefrigeracionEstimada::crear(); }, [] { return TorreRefrigeracionEstimadaPorEscalones::crear(); },
       [] { return TorreRefrigeracionConocida::crear(); }},
  };
  const Valor& listas = proyecto->tesk->datosInstalaciones;
  for (std::size_t l = 0; l < clases.size(); ++l) {
    const Valor& lista = listas[static_cast<long>(7 + l)];
    ASSERT_EQ(lista.tamano(), clases[l].size()) << "lista " << 7 + l;
    for (std::size_t i = 0; i < clases[l].size(); ++i) {
      const Valor& fila = lista[static_cast<long>(i)];
      SCOPED_TRACE(fila[0].str());
      const auto objeto = clases[l][i]();
      objeto->proyecto = proyecto;
      Valor exportado;
      if (auto* e = dynamic_cast<EquipoElectricoGranTerciario*>(objeto.get())) {
        e->importarDeTesk(fila);
        exportado = e->exportarAAplicacionTesk();
      } else if (auto* i = dynamic_cast<Iluminacion*>(objeto.get())) {
        i->importarDeTesk(fila);
        exportado = i->exportarAAplicacionTesk();
      } else {
        auto& a = dynamic_cast<AirePrimario&>(*objeto);
        a.importarDeTesk(fila);
        exportado = a.exportarAAplicacionTesk();
      }
      EXPECT_TRUE(objeto->esCorrecto()) << objeto->getListaErrores().size();
      EXPECT_EQ(exportado.repr(), fila.repr());
    }
  }
}

}  // namespace
}  // namespace interfazTesk
