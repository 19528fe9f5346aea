#pragma once
// A fixture for the opaque elements' calculations: a project in given climate zones, built under the
// "Anterior" code until a test says otherwise, with the host's envelope modules replaced by a recording
// double. The registries the elements fill are emptied after each test.

#include <gtest/gtest.h>

#include <memory>

#include "grabadoraEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "../registrosModelo.h"

namespace interfazTesk::pruebas {

// The building code in force when the project's building was built.
inline void fijarNormativa(Proyecto& proyecto, const char* normativa) {
  comoModelo(proyecto).inversoUnico<DatosGenerales>("datosGenerales")->normativaVigente = normativa;
}

// A new project in climate zones HE1 and NBE, built under the code `normativa`.
inline std::shared_ptr<Proyecto> proyectoEnZonas(const char* HE1, const char* NBE, const char* normativa = "Anterior") {
  auto proyecto = nuevoProyecto();
  const auto campos = camposDe(*proyecto);
  campos.HE1 = HE1;
  campos.NBE = NBE;
  fijarNormativa(*proyecto, normativa);
  return proyecto;
}

class ProyectoEnvolvente : public ::testing::Test {
public:
  // Zones HE1 and NBE of the project; the name every element made by nuevo() bears.
  ProyectoEnvolvente(const char* HE1, const char* NBE, const char* nombreElemento)
      : HE1_(HE1), NBE_(NBE), nombreElemento_(nombreElemento) {}

  void SetUp() override { proyecto = proyectoEnZonas(HE1_, NBE_); }
  void TearDown() override {
    vaciarRegistrosModelo();
  }
  void normativa(const char* n) { fijarNormativa(*proyecto, n); }
  // An element of kind T, 20 m², in the project.
  template <class T>
  std::shared_ptr<T> nuevo() {
    return T::crear({.proyecto = proyecto, .superficie = comun::Valor(20.0), .nombre = comun::Valor(nombreElemento_)});
  }

  GrabadoraEnvolvente host;
  std::shared_ptr<Proyecto> proyecto;

private:
  const char* HE1_;
  const char* NBE_;
  const char* nombreElemento_;
};

}  // namespace interfazTesk::pruebas
