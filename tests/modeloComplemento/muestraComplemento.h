#pragma once
// The shipped dwelling (or another file) open in the simulated host and read into a new add-on
// project, with its default criteria unless told otherwise; the static registries emptied before and
// after. `Muestra` is the set-up itself, for a suite that builds it once; `MuestraComplemento` the
// fixture that makes one for each case.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "comun/Valor.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosVacios.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/ventanaPrincipal.h"

namespace externos::pruebas {

class Muestra {
public:
  explicit Muestra(const std::filesystem::path& ruta = tesk::pruebas::rutaMuestra(), bool conCriterios = true) {
    vaciarRegistros();
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(ruta);
    proyecto = modelosBase::nuevo<Proyecto>();
    proyecto->importarDeInterfazDeTesk();
    if (conCriterios) CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  }
  ~Muestra() {
    proyecto.reset();
    vaciarRegistros();
  }
  Muestra(const Muestra&) = delete;
  Muestra& operator=(const Muestra&) = delete;

  interfazTesk::Proyecto& interfaz() const { return *proyecto->proyectoInterfazTesk; }

  std::shared_ptr<Proyecto> proyecto;
};

class MuestraComplemento : public ::testing::Test {
 protected:
  void SetUp() override { abrir(tesk::pruebas::rutaMuestra()); }
  void abrir(const std::filesystem::path& ruta) {
    static const bool preparado = complemento::pruebas::prepararEntorno("es");
    ASSERT_TRUE(preparado);
    muestra_.emplace(ruta, conCriterios);
    proyecto = muestra_->proyecto;
  }
  void TearDown() override {
    proyecto.reset();
    muestra_.reset();
  }
  // Torn down and set up again: a fresh project for the next case of a table.
  void deNuevo(const std::filesystem::path& ruta = tesk::pruebas::rutaMuestra()) {
    TearDown();
    abrir(ruta);
  }

  std::shared_ptr<Proyecto> proyecto;
  bool conCriterios = true;  // for the cases set up after it is changed

 private:
  std::optional<Muestra> muestra_;
};

// The criterion of the current project with that (untranslated) name.
inline std::shared_ptr<CriterioMejora> criterio(const char* nombre) {
  return CriterioMejora::objects().get<CriterioMejora>({{"parametro", comun::Valor(complemento::_C(nombre))}});
}

// The shipped office sample.
inline std::filesystem::path rutaOficina() { return tesk::pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk"; }

}  // namespace externos::pruebas
