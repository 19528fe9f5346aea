#pragma once
// Fixture: the shipped dwelling (or another file) open in the simulated host and read into a new add-on
// project (the current one) with its default criteria; everything dropped afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "comun/Valor.h"
#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/Proyecto.h"
#include "externos/models/registrosVacios.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/ventanaPrincipal.h"

namespace externos::pruebas {

class MuestraComplemento : public ::testing::Test {
 protected:
  void SetUp() override { abrir(tesk::pruebas::rutaMuestra()); }
  void abrir(const std::filesystem::path& ruta) {
    static const bool preparado = complemento::pruebas::prepararEntorno("es");
    ASSERT_TRUE(preparado);
    vaciarRegistros();
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(ruta);
    proyecto = modelosBase::nuevo<Proyecto>();
    complemento::vg().proyecto = proyecto;
    proyecto->importarDeInterfazDeTesk();
    CriterioMejora::creacionCriteriosDeMejora();
  }
  void TearDown() override {
    complemento::vg().proyecto.reset();
    vaciarRegistros();
  }
  // Torn down and set up again: a fresh project for the next case of a table.
  void deNuevo(const std::filesystem::path& ruta = tesk::pruebas::rutaMuestra()) {
    TearDown();
    abrir(ruta);
  }

  std::shared_ptr<Proyecto> proyecto;
};

// The criterion of the current project with that (untranslated) name.
inline std::shared_ptr<CriterioMejora> criterio(const char* nombre) {
  return CriterioMejora::objects().get<CriterioMejora>({{"parametro", comun::Valor(complemento::_C(nombre))}});
}

// The shipped office sample.
inline std::filesystem::path rutaOficina() { return tesk::pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk"; }

}  // namespace externos::pruebas
