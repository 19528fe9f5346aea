#pragma once
// A fresh project of the loaded model and a scratch folder, for the tests that import host files; the
// registries emptied after each.

#include <gtest/gtest.h>

#include <memory>

#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/ayudaPruebas.h"

namespace interfazTesk::pruebas {

class EntornoImportacion : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    p = Proyecto::crear();
  }
  void TearDown() override { vaciarRegistrosModelo(); }
  std::shared_ptr<Proyecto> p;
  tesk::pruebas::CarpetaTemporal carpeta;
};

}  // namespace interfazTesk::pruebas
