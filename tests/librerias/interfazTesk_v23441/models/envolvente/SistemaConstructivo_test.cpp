// Construction systems: fields, class values, the fourteen material slots and the first layer's checks.

#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "../registrosModelo.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::nuevo;
using modelosBase::TipoCampo;
using pruebas::CampoEsperado;

class Sistemas : public ::testing::Test {
protected:
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }

  // A system with a first layer of 0.2 m of a catalogue material.
  std::shared_ptr<SistemaConstructivo> sistemaConUnaCapa() {
    auto sistema = SistemaConstructivo::crear();
    sistema->espesorMaterial1 = 0.2;
    sistema->material1 = Valor(ladrillo);
    return sistema;
  }

  std::shared_ptr<Material> ladrillo = nuevo<Material>();
};

TEST_F(Sistemas, CamposClaseYValoresDeClase) {
  std::vector<CampoEsperado> campos{
      {.nombre = "proyecto", .tipo = TipoCampo::ForeignKey, .destino = &claseProyecto(),
       .inverso = "sistemasConstructivos"},
      {.nombre = "nombre", .tipo = TipoCampo::Char, .requerido = true, .porDefecto = Valor("Sistema Construtivo"),
       .etiqueta = "Nombre"}};
  for (int n = 1; n <= 14; ++n)
    campos.push_back({.nombre = "espesorMaterial" + std::to_string(n), .tipo = TipoCampo::Float,
                      .requerido = n == 1, .etiqueta = "Espesor Material " + std::to_string(n) + "(m)",
                      .max = comun::limites::kEspesorMaximo, .minNoPuedeSerIgual = 0.0});
  const Clase& clase = SistemaConstructivo::clase();
  pruebas::comprobarCampos(clase, campos);
  EXPECT_EQ(clase.buscarCampo("espesorMaterial10")->definicion.etiqueta, "Espesor Material 10(m)");

  EXPECT_TRUE(clase.tieneRegistroPropio());
  EXPECT_EQ(clase.bases(), std::vector<const Clase*>{&modelosBase::Model::clase()});
  EXPECT_EQ(clase.listaAtributosObligatorios(), std::vector<std::string>{"material1"});
  EXPECT_FALSE(clase.duplicarDescendientes());
  // The materials are plain attributes reachable by name, not fields.
  for (int n = 1; n <= 14; ++n) {
    const std::string nombre = "material" + std::to_string(n);
    EXPECT_TRUE(clase.buscarAtributo(nombre)) << nombre;
    EXPECT_FALSE(clase.buscarCampo(nombre)) << nombre;
  }
}

// After the catalogue records, before anything else.
TEST_F(Sistemas, DeclaradoTrasLosRegistrosDelCatalogo) {
  const auto& modulo = clasesDelModulo();
  const auto material = std::find(modulo.begin(), modulo.end(), &Material::clase());
  ASSERT_GE(std::distance(material, modulo.end()), 2);
  EXPECT_EQ(material[1], &SistemaConstructivo::clase());
}

TEST_F(Sistemas, NuevoSinMaterialesYConSuNombre) {
  const auto sistema = SistemaConstructivo::crear();
  EXPECT_EQ(sistema->nombre, Valor("Sistema Construtivo"));
  for (int n = 1; n <= 14; ++n) {
    EXPECT_TRUE(sistema->valor("material" + std::to_string(n)).esNada()) << n;
    EXPECT_TRUE(sistema->valor("espesorMaterial" + std::to_string(n)).esNada()) << n;
  }
  EXPECT_EQ(SistemaConstructivo::objects().all<SistemaConstructivo>(),
            std::vector<std::shared_ptr<SistemaConstructivo>>{sistema});
  // Its materials are set by name as well.
  sistema->asignar("material14", Valor(ladrillo));
  EXPECT_EQ(sistema->material14, Valor(ladrillo));
}

// The first layer needs both its material and its thickness; a later slot may stay empty.
TEST_F(Sistemas, PrimeraCapaObligatoria) {
  EXPECT_EQ(pruebas::camposConErrores(*SistemaConstructivo::crear()),
            (std::vector<std::string>{"espesorMaterial1", "material1"}));
  EXPECT_TRUE(sistemaConUnaCapa()->esCorrecto());

  auto sinEspesor = sistemaConUnaCapa();
  sinEspesor->espesorMaterial1 = Valor();
  EXPECT_EQ(pruebas::camposConErrores(*sinEspesor), std::vector<std::string>{"espesorMaterial1"});

  auto sinMaterial = sistemaConUnaCapa();
  sinMaterial->material1 = Valor();
  EXPECT_EQ(pruebas::camposConErrores(*sinMaterial), std::vector<std::string>{"material1"});

  // A material that no longer exists is no material.
  auto conMaterialBorrado = sistemaConUnaCapa();
  Material::objects().reset();
  ladrillo.reset();
  EXPECT_EQ(pruebas::camposConErrores(*conMaterialBorrado), std::vector<std::string>{"material1"});
}

// A filled slot needs a thickness above 0.0; an empty slot's thickness is not looked at.
TEST_F(Sistemas, EspesorNuloEnCualquierCapa) {
  ladrillo->espesor = 0.1;
  for (int n = 1; n <= 14; ++n) {
    const std::string campo = "espesorMaterial" + std::to_string(n);
    const auto sistema = sistemaConUnaCapa();
    for (int m = 2; m <= n; ++m) sistema->incorporaMaterial(ladrillo);
    for (const Valor& espesor : {Valor(0.0), Valor(-0.01), Valor()}) {
      sistema->asignar(campo, espesor);
      EXPECT_EQ(pruebas::camposConErrores(*sistema), std::vector<std::string>{campo}) << campo << " " << espesor.repr();
    }
    sistema->asignar(campo, 0.001);
    EXPECT_TRUE(sistema->esCorrecto()) << campo;
  }
  const auto vacio = sistemaConUnaCapa();
  vacio->espesorMaterial5 = 0.0;
  EXPECT_TRUE(vacio->validador_espesorMaterial<5>().empty());
  EXPECT_TRUE(vacio->esCorrecto());
}

std::shared_ptr<Material> material(double espesor, double conductividad, double densidad) {
  auto m = nuevo<Material>();
  m->espesor = espesor;
  m->conductividad = conductividad;
  m->densidad = densidad;
  return m;
}

TEST_F(Sistemas, TransmitanciaYMasaDeLasCapas) {
  const auto una = SistemaConstructivo::crear();
  una->incorporaMaterial(material(0.2, 0.5, 1000.0));
  EXPECT_DOUBLE_EQ(una->U(), 2.5);
  EXPECT_DOUBLE_EQ(una->masaM2(), 200.0);

  const auto tres = SistemaConstructivo::crear();
  for (const auto& m : {material(0.015, 0.25, 1000.0), material(0.24, 0.8, 1200.0), material(0.04, 0.035, 30.0)})
    tres->incorporaMaterial(m);
  EXPECT_NEAR(1.0 / tres->U(), 1.502857, 5e-7);
  EXPECT_NEAR(tres->U(), 0.6654, 5e-5);
  EXPECT_DOUBLE_EQ(tres->masaM2(), 304.2);

  // Without layers: mass 0.0, and U fails instead of giving infinity; so does a zero conductivity.
  const auto vacio = SistemaConstructivo::crear();
  EXPECT_TRUE(vacio->materiales().empty());
  EXPECT_EQ(vacio->masaM2(), 0.0);
  EXPECT_THROW(vacio->U(), comun::ErrorComplemento);
  vacio->incorporaMaterial(material(0.1, 0.0, 100.0));
  EXPECT_THROW(vacio->U(), comun::ErrorComplemento);
}

TEST_F(Sistemas, CapasAlFinalYAlPrincipio) {
  // The thickness is the material's at the time it is added.
  const auto m = material(0.1, 1.0, 1000.0);
  const auto s = SistemaConstructivo::crear();
  s->incorporaMaterial(m);
  m->espesor = 0.3;
  s->incorporaMaterial(m);
  EXPECT_EQ(s->espesorMaterial1, Valor(0.1));
  EXPECT_EQ(s->espesorMaterial2, Valor(0.3));
  EXPECT_EQ(s->materiales().size(), 2u);

  const auto nuevaPrimera = material(0.05, 1.0, 1000.0);
  s->incorporaMaterialPorElPrincipio(nuevaPrimera);
  EXPECT_EQ(s->materiales(), (std::vector<std::shared_ptr<Material>>{nuevaPrimera, m, m}));
  EXPECT_EQ(s->espesorMaterial1, Valor(0.05));
  EXPECT_EQ(s->espesorMaterial3, Valor(0.3));
  EXPECT_TRUE(s->material4.esNada());

  // A full stack: at the end nothing changes; at the front the fourteenth layer is lost.
  std::vector<std::shared_ptr<Material>> capas;
  const auto lleno = SistemaConstructivo::crear();
  for (int n = 1; n <= 14; ++n) {
    capas.push_back(material(0.01 * n, 1.0, 1000.0));
    lleno->incorporaMaterial(capas.back());
  }
  lleno->incorporaMaterial(nuevaPrimera);
  EXPECT_EQ(lleno->materiales(), capas);
  EXPECT_EQ(lleno->espesorMaterial14, Valor(0.14));
  lleno->incorporaMaterialPorElPrincipio(nuevaPrimera);
  std::vector<std::shared_ptr<Material>> esperadas{nuevaPrimera};
  esperadas.insert(esperadas.end(), capas.begin(), capas.end() - 1);
  EXPECT_EQ(lleno->materiales(), esperadas);
  EXPECT_EQ(lleno->espesorMaterial14, Valor(0.13));
}

TEST_F(Sistemas, TextoConElNombreSinCambios) {
  const auto s = SistemaConstructivo::crear();
  s->nombre = "Fábrica";
  EXPECT_EQ(s->repr(), "SistemaConstructivo: Fábrica");
}

TEST_F(Sistemas, SistemasDelProyecto) {
  const auto proyecto = nuevoProyecto();
  const auto fachada = SistemaConstructivo::crear();
  const auto cubierta = SistemaConstructivo::crear();
  enlazar(fachada->proyecto, proyecto);
  cubierta->asignar("proyecto", comoValor(proyecto));
  EXPECT_EQ(comoModelo(*proyecto).inversos<SistemaConstructivo>("sistemasConstructivos"),
            (std::vector<std::shared_ptr<SistemaConstructivo>>{fachada, cubierta}));
  EXPECT_EQ(&proyectoDe(cubierta->proyecto), proyecto.get());
  fachada->proyecto = nullptr;
  EXPECT_EQ(comoModelo(*proyecto).inversos<SistemaConstructivo>("sistemasConstructivos"),
            std::vector<std::shared_ptr<SistemaConstructivo>>{cubierta});
}

}  // namespace
}  // namespace interfazTesk
