#pragma once
// A bridge of a test over the host simulator, the host and the model's registries emptied after it; and
// what a check of a host building says of the bridge.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/aplicacion.h"
#include "../registrosModelo.h"

namespace interfazTesk::pruebas {

class PuenteConHostSimulado : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    tesk::application().reiniciar();
    t = Tesk::crear();
  }
  void TearDown() override {
    tesk::application().reiniciar();
    t.reset();
    vaciarRegistrosModelo();
  }
  std::shared_ptr<Tesk> t;
};

// What `comprobar` refuses of `t`; empty when it takes it.
inline std::string rechazo(void (*comprobar)(const Tesk&), const Tesk& t) {
  try {
    comprobar(t);
  } catch (const comun::ErrorComplemento& e) {
    return e.what();
  }
  return "";
}

}  // namespace interfazTesk::pruebas
