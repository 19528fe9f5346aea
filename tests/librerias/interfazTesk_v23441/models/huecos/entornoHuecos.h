#pragma once
// A project in zone D3 with a south façade and a roof, for the tests of openings and their devices;
// every registry they touch is emptied afterwards and the shading functions answer by their method.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Calculos/funcionFactorSombra.h"
#include "../registrosModelo.h"
#include "tesk/Envolvente/tablasValoresHueco.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::pruebas {

class EntornoHuecos : public ::testing::Test {
protected:
  void SetUp() override;

  void TearDown() override {
    tesk::Calculos::funcionFactorSombra::sustituirRespuestas({});
    vaciarRegistrosModelo();
    modelosBase::fijarNombreMostrado(nombrarAntes_);
  }

  std::shared_ptr<Cerramiento> elemento(const std::string& nombre, const char* tipo, const char* orientacion) {
    auto c = Cerramiento::crear({.proyecto = proyecto, .nombre = comun::Valor(nombre)});
    c->tipo = tipo;
    c->fijarAtributoLibre("orientacion", comun::Valor(orientacion));
    return c;
  }

  // The options with this project and the south façade.
  OpcionesHueco enFachada(OpcionesHueco o = {}) const;

  // The shading functions answer `valores` (one, or winter and summer) whatever they are asked.
  static void respuestaFija(std::vector<double> una, std::vector<double> dos) {
    tesk::Calculos::funcionFactorSombra::sustituirRespuestas(
        [una, dos](const std::string& funcion, const comun::Diccionario&) {
          return funcion.ends_with("_Calculos") ? dos : una;
        });
  }

  static std::size_t llamadasSombra() { return tesk::Calculos::funcionFactorSombra::llamadas().llamadas().size(); }

  std::shared_ptr<Proyecto> proyecto;
  std::shared_ptr<Cerramiento> fachada, cubierta;

private:
  modelosBase::NombreMostrado nombrarAntes_ = nullptr;
};

}  // namespace interfazTesk::pruebas
