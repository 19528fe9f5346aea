#pragma once
// A project whose required data are all present and valid: Alcalá de Henares (Madrid), D3, IV, Y.

#include <gtest/gtest.h>

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../registrosModelo.h"

namespace interfazTesk::pruebas {

class ProyectoCompleto : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    p = Proyecto::crear();
    p->localidad = comun::Valor("Alcalá de Henares");
    p->tipoEdificio = comun::Valor("Unifamiliar");
    p->provincia = comun::Valor("Madrid");
    p->superficie = comun::Valor(120.0);
    p->HE1 = comun::Valor("D3");
    p->HE4 = comun::Valor("IV");
    p->NBE = comun::Valor("Y");
    p->alturaMediaLibre = comun::Valor(2.5);
    p->numeroPlantas = comun::Valor(2.0);
    p->consumoDiarioACS = comun::Valor(112.0);
    p->ventilacion = comun::Valor(0.63);
  }
  void TearDown() override {
    p.reset();
    vaciarRegistrosModelo();
  }
  std::shared_ptr<Proyecto> p;
};

}  // namespace interfazTesk::pruebas
