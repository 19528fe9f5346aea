// Every kind computed on the host simulator's own tables and routines (no double): a project built
// before the first code holds a value for every kind and mode the add-on asks for.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../registrosModelo.h"
#include "proyectoEnvolvente.h"
#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Computes U and mass with the simulator's real envelope modules: no recording double is created
// here, so nothing replaces them. One test asks for an edition without tables and reads the error;
// the other gathers elements of many kinds and modes in one vector and checks them in a single
// loop. As real results are involved, the loop checks plausible ranges instead of exact figures.
// The order of the vector matters, because the last comparison picks one element by its index.
class EnvolventeConSimulador : public ::testing::Test {
protected:
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
};

// An edition whose tables the simulator lacks: the table's error comes led by the element's kind and name.
TEST_F(EnvolventeConSimulador, EdicionSinTablasNombraElElemento) {
  const auto proyecto = pruebas::proyectoEnZonas("D3", "Y", "NBE-CT-79");
  const auto muro = FachadaExteriorDefecto::crear({.proyecto = proyecto, .superficie = Valor(20.0), .nombre = Valor("Muro sur")});
  try {
    muro->U();
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    const std::string mensaje = e.what();
    // rfind with start position 0 can match only at the very beginning, so the result 0 means that
    // the message starts with the element's name. The next check makes sure that the original
    // cause, the edition, is still in the text.
    EXPECT_EQ(mensaje.rfind(modelosBase::nombreObjeto(*muro) + ": ", 0), 0u) << mensaje;
    EXPECT_NE(mensaje.find("NBE-CT-79"), std::string::npos) << mensaje;
  }
}

TEST_F(EnvolventeConSimulador, CadaTipoTieneUYMasa) {
  const auto proyecto = pruebas::proyectoEnZonas("D3", "Y");
  // The same options serve for all the elements, so they share the project, the name and an area
  // of 20.0.
  const OpcionesCerramiento o{.proyecto = proyecto, .superficie = Valor(20.0), .nombre = Valor("E")};
  // Takes the common base of the estimated partitions, so the vertical one and the upper
  // horizontal one get the same data. The degree of ventilation is needed: without it the
  // partition's U fails.
  const auto particion = [](ParticionInteriorEstimada& p) {
    p.gradoVentilacion = "Ligeramente Ventilado";
    p.superficieCerramiento = 30.0;
    p.modoDefinicionUparticion = "Por defecto";
  };
  std::vector<std::shared_ptr<Cerramiento>> elementos{
      FachadaExteriorDefecto::crear(o), FachadaTerrenoDefecto::crear(o), CubiertaTerrenoDefecto::crear(o),
      SueloExteriorDefecto::crear(o), ParticionInteriorVerticalDefecto::crear(o),
      ParticionHorizontalSuperiorDefecto::crear(o), ParticionHorizontalInferiorDefecto::crear(o)};
  auto cubierta = CubiertaExteriorDefecto::crear(o);
  cubierta->tipoCubierta = "Cubierta inclinada";
  elementos.push_back(cubierta);
  auto solera = SueloTerrenoDefecto::crear(o);
  // A depth of zero is set on purpose: a slab at ground level must give a U too.
  solera->profundidad = 0.0;
  elementos.push_back(solera);
  auto camara = ParticionHorizontalInferiorDefecto::crear(o);
  camara->tipoEspacioNoHabitable = "Cámara Sanitaria";
  elementos.push_back(camara);
  // The list above holds seven elements, and the roof, the slab and the sanitary chamber bring it
  // to ten, so these façades take the indexes 10, 11 and 12. Adding an element before them, or
  // changing their order, shifts the index used at the end of the test.
  for (const char* tipo : {"Doble hoja con cámara", "Una hoja", "Fachada ventilada"}) {
    auto f = FachadaExteriorEstimada::crear(o);
    f->tipoFachada = tipo;
    f->tipoCamaraAire = "Ligeramente ventilada";
    f->composicionMuro = "Fábrica de bloques de picón";
    f->tieneAislamiento = true;
    f->tipoAislamiento = "MW";
    f->espesorAislamiento = 0.04;
    elementos.push_back(f);
  }
  auto terreno = FachadaTerrenoEstimada::crear(o);
  terreno->profundidad = 2.0;
  elementos.push_back(terreno);
  auto ce = CubiertaExteriorEstimada::crear(o);
  ce->tipoCubierta = "Cubierta ajardinada";
  ce->tipoForjado = "Reticular";
  ce->tipoCamaraAire = "Ventilada";
  elementos.push_back(ce);
  auto ct = CubiertaTerrenoEstimada::crear(o);
  ct->espesorCapaProteccionTierra = 0.4;
  elementos.push_back(ct);
  auto se = SueloExteriorEstimada::crear(o);
  se->tipoForjado = "Unidireccional";
  se->piezasDeEntrevigado = "De Hormigón";
  se->tieneAislamiento = true;
  se->tipoAislamiento = "Desconocido";
  se->espesorAislamiento = 0.03;
  elementos.push_back(se);
  auto st = SueloTerrenoEstimado::crear(o);
  st->perimetro = 18.0;
  st->profundidad = 1.0;
  elementos.push_back(st);
  auto pv = ParticionInteriorVerticalEstimada::crear(o);
  particion(*pv);
  elementos.push_back(pv);
  auto ps = ParticionHorizontalSuperiorEstimada::crear(o);
  particion(*ps);
  elementos.push_back(ps);
  // Perimeter, enclosing area and volume are filled in for both spaces, so the same loop body
  // serves for either of them.
  for (const char* espacio : {"Cámara Sanitaria", "Garaje/espacio enterrado"}) {
    auto pi = ParticionHorizontalInferiorEstimada::crear(o);
    pi->tipoEspacioNoHabitable = espacio;
    pi->perimetro = 18.0;
    pi->superficieCerramiento = 40.0;
    pi->volumenEspacioNoHabitable = 50.0;
    pi->modoDefinicionUparticion = "Por defecto";
    elementos.push_back(pi);
  }
  for (const auto& e : elementos) {
    // The kind and the orientation lead any failure message, since the elements all have the same
    // name.
    SCOPED_TRACE(e->nombreClase() + " " + e->valor("orientacion").str());
    const double U = e->U().numero();
    const double masa = e->masaM2().numero();
    // Both ends are excluded, so a U of zero fails. In the mass check below zero is allowed, and a
    // NaN fails there too, because its comparisons are false.
    EXPECT_TRUE(std::isfinite(U) && U > 0.05 && U < 6.0) << U;
    EXPECT_TRUE(masa >= 0.0 && masa < 2000.0) << masa;
  }
  // Insulation lowers the estimated façade's U.
  auto sinAislar = FachadaExteriorEstimada::crear(o);
  sinAislar->tipoFachada = "Una hoja";
  sinAislar->composicionMuro = "Fábrica de bloques de picón";
  // Index 11 is the "Una hoja" façade with the same wall and 0.04 of "MW" insulation, so the bare
  // wall must have the higher U.
  EXPECT_GT(sinAislar->U().numero(), elementos[11]->U().numero());
}

}  // namespace
}  // namespace interfazTesk
