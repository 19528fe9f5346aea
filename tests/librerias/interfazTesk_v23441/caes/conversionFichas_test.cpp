// The sheets that have the set rebuilt as an improved project, on the sample house read through the
// host and a set that insulates, changes windows and renews the installations.

#include <gtest/gtest.h>

#include <memory>

#include "../models/conjuntos/entornoConjunto.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/caes/Actuacion.h"
#include "librerias/interfazTesk_v23441/caes/FichaEnvolvente.h"
#include "librerias/interfazTesk_v23441/caes/FichaHuecos.h"
#include "librerias/interfazTesk_v23441/caes/FichaSolarTermica.h"
#include "librerias/interfazTesk_v23441/caes/models.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::caes {
namespace {

using comun::Valor;
using comun::formato::redondear;

class ConversionFichas : public interfazTesk::pruebas::ConjuntosConElHost {
protected:
  void SetUp() override {
    ConjuntosConElHost::SetUp();
    p->importarDeTeskDatosGenerales();
    p->importarDeTeskPatronesSombra();
    p->importarDeTeskCerramientos();
    p->importarDeTeskHuecos();
    p->importarDeTeskPuentesTermicos();
    caes::cargar();
    actuacion = Actuacion::crear();
    actuacion->conjunto = conjunto;
  }
  template <class T>
  std::shared_ptr<T> ficha() {
    auto f = Ficha::crear<T>();
    f->actuacion = actuacion;
    return f;
  }
  std::shared_ptr<Actuacion> actuacion;
};

TEST_F(ConversionFichas, EnvolventeMasDel25PorCientoConElProyectoMejoradoNuevo) {
  const auto f = ficha<Ficha_Ter011_envolvente_reformaMas25>();
  f->get_parametros_calculo();
  const auto primero = conjunto->proyectoMejorado.get();
  ASSERT_TRUE(primero);
  EXPECT_EQ(f->K_casoBase, Valor(redondear(p->getCTE2020_HE1_K(), 3)));
  EXPECT_EQ(f->K_cM, Valor(redondear(primero->getCTE2020_HE1_K(), 3)));
  EXPECT_LT(f->K_cM.numero(), f->K_casoBase.numero());
  EXPECT_EQ(f->superficieEnvolvente, Valor(p->superficieEnvolvente()));
  // A second run builds and keeps another improved project.
  f->get_parametros_calculo();
  EXPECT_NE(conjunto->proyectoMejorado.get(), primero);
  EXPECT_EQ(f->get_dict_datos().dicc().en(Valor("codigo")), Valor("TER011"));
}

TEST_F(ConversionFichas, EnvolventeHastaEl25PorCiento) {
  const auto f = ficha<Ficha_Res020_envolvente_reformaMenos25>();
  f->get_parametros_calculo();
  EXPECT_EQ(f->u_casoBase, Valor(redondear(conjunto->get_UcasoBase(), 3)));
  const auto [u, area] = conjunto->get_UcasoMejorado();
  EXPECT_EQ(f->u_cM, Valor(redondear(u, 3)));
  EXPECT_EQ(f->superficieEnvolvente, Valor(area));
  EXPECT_LT(f->u_cM.numero(), f->u_casoBase.numero());
}

TEST_F(ConversionFichas, HuecosDelConjuntoYSuJustificacion) {
  const auto f = ficha<Ficha_Res070_envolvente_renovacionHuecos>();
  f->get_parametros_calculo();
  // Each window whose namesake in the improved project has another U has its record.
  int cambiados = 0;
  for (const auto& h : p->inversos<Hueco>("huecos"))
    for (const auto& m : conjunto->proyectoMejorado->inversos<Hueco>("huecos"))
      if (m->nombre == h->nombre && m->Uhueco() != h->Uhueco()) ++cambiados;
  const auto registros = f->inversos<Ficha_Res070_Hueco>("huecos");
  EXPECT_GT(cambiados, 0);
  EXPECT_EQ(static_cast<int>(registros.size()), cambiados);
  for (const auto& r : registros) EXPECT_NE(r->UhuecoMejorado, r->UhuecoExistente);
  EXPECT_EQ(f->avisoProcesado, Valor(""));
  const std::string j = f->getJustificacion();
  EXPECT_NE(j.find("H_mejorados</sub> ="), std::string::npos) << j;
}

TEST_F(ConversionFichas, SolarTermicaDeLasContribuciones) {
  const auto f = ficha<Ficha_Res030_instalacion_solarTermica>();
  f->get_parametros_calculo();
  // The installations measure keeps the sample's solar contribution and the hot-water demand stays: the
  // same energy before and after, from the base project's and from the rebuilt project's contribution.
  EXPECT_GT(f->e_st_anterior.numero(), 0.0);
  EXPECT_EQ(f->e_st_nueva, f->e_st_anterior);
  EXPECT_TRUE(conjunto->proyectoMejorado);
}

}  // namespace
}  // namespace interfazTesk::caes
