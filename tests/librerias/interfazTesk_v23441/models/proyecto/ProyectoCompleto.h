#pragma once
// A project whose required data are all present and valid: Alcalá de Henares (Madrid), D3, IV, Y.

#include <gtest/gtest.h>

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/models.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::pruebas {

class ProyectoCompleto : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::shared_ptr<Proyecto> p;
};

}  // namespace interfazTesk::pruebas
