// The 2020 building-code check of the large-tertiary sample as a new building: its envelope,
// openings and lighting read from the host, rated, and the primary-energy limits from its internal
// load. The hourly result is a stand-in (the registered calculation's place).

#include <gtest/gtest.h>

#include <filesystem>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/aplicacion.h"
#include "tesk/datosEdificio.h"
#include "tesk/ventanaPrincipal.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class MuestraOficinaCTE2020 : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override {
    Proyecto::registrarCalculoISO52016Horario({});
    interfazTesk::pruebas::vaciarRegistrosModelo();
    tesk::application().reiniciar();
  }
};

TEST_F(MuestraOficinaCTE2020, EdificioNuevoConLosLimitesDeSuCargaInterna) {
  const auto ruta = std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk";
  tesk::application().main->abrirArchivo(ruta);  // the host's open project gives the daylight climate
  const auto p = Proyecto::crear();
  p->tesk->importarDeArchivo(ruta);
  p->programa = "Gran Terciario";
  p->importarDeTeskDatosGenerales();
  for (const Valor& host : p->tesk->listadoZonas().elementos()) {
    auto zona = modelosBase::nuevo<Zona>();
    zona->proyecto = p;
    zona->importarDeTesk(host);
  }
  p->importarDeTeskCerramientos();
  p->importarDeTeskHuecos();
  p->importarDeTeskInstalaciones();
  p->calculoCalificacion();
  ASSERT_TRUE(p->casoValido()) << p->mensajeAvisoDatosEdificio().str();
  ASSERT_EQ(p->perfilDeUso, Valor("Intensidad Media - 12h"));
  ASSERT_EQ(p->HE1, Valor("B4"));

  // 1600 W of LED in the offices, 60 of their 160 m² regulated by the daylight of their south
  // windows, and 520 W in the hall.
  EXPECT_EQ(p->potenciaInstaladaIluminacion(), 2120.0);
  const double real = p->potenciaIluminacion();
  EXPECT_LT(real, 2120.0);
  EXPECT_GT(real, 2120.0 - 1600.0 * 60.0 / 160.0 * 0.6);  // the regulated share saves at most 60 %
  const double carga = (6.0 + 4.5 + real / 200.0) * 68.0 / 168.0;
  EXPECT_DOUBLE_EQ(p->cargaInterna(), carga);

  int calculos = 0;
  Proyecto::registrarCalculoISO52016Horario([&calculos](Proyecto&, const OpcionesCalculoHorario&) {
    ++calculos;
    auto r = std::make_shared<tesk::DatosResultados>();
    r->poner("enPrimNoRen", Valor(80.0));
    r->poner("enPrim", Valor(150.0));
    return r;
  });
  p->CTE2020_tipoComprobacion = "edificioNuevo";
  p->CTE2020_seHanReformadoLasInstalacionesTermicas = false;
  p->inicializacionVariables_CTE2020();
  p->calculoCumple_CTE2020();

  EXPECT_EQ(calculos, 1);
  EXPECT_DOUBLE_EQ(p->CTE2020_HE0_enPrimNoRenLimite.numero(), 50.0 + 8.0 * carga);
  EXPECT_DOUBLE_EQ(p->CTE2020_HE0_enPrimTotalLimite.numero(), 150.0 + 9.0 * carga);
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimNoRen, Valor(true));
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimTotal, Valor(true));
  EXPECT_EQ(p->CTE2020_cumpleHE0, Valor(true));
  // Every part of a new building's check has its verdict, and the whole has one; the air change rate
  // is checked in dwellings only.
  for (const Valor* v : {&p->CTE2020_cumpleHE1_ULimite, &p->CTE2020_cumpleHE1_KLimite,
                         &p->CTE2020_cumpleHE1_controlSolar, &p->CTE2020_cumpleHE1_permeabilidadAire,
                         &p->CTE2020_cumpleHE1, &p->CTE2020_cumple})
    EXPECT_FALSE(v->esNada());
  EXPECT_TRUE(p->CTE2020_cumpleHE1_relacionCambioAire.esNada());
}

}  // namespace
}  // namespace interfazTesk
