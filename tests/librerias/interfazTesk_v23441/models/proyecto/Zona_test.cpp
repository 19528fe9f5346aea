// Zones and subzones: fields, required area, registries and the reverse lists zonas and subzonas.

#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::nuevo;
using modelosBase::TipoCampo;
using pruebas::CampoEsperado;

class Zonas : public ::testing::Test {
protected:
  void TearDown() override { interfazTesk::pruebas::vaciarRegistrosModelo(); }
};

std::vector<CampoEsperado> camposDeZona() {
  return {{.nombre = "nombre", .tipo = TipoCampo::Char, .requerido = true, .etiqueta = "Nombre"},
          // An area: not negative, at most the largest building's.
          {.nombre = "superficie", .tipo = TipoCampo::Float, .requerido = true, .etiqueta = "Superficie (m²)", .min = 0.0,
           .max = comun::limites::kSuperficie},
          {.nombre = "proyecto", .tipo = TipoCampo::ForeignKey, .destino = &Proyecto::clase(), .inverso = "zonas"}};
}

TEST_F(Zonas, CamposBasesYRegistros) {
  pruebas::comprobarCampos(Zona::clase(), camposDeZona());
  auto deSubzona = camposDeZona();
  deSubzona.push_back(
      {.nombre = "zonaRaiz", .tipo = TipoCampo::ForeignKey, .destino = &Zona::clase(), .inverso = "subzonas"});
  pruebas::comprobarCampos(Subzona::clase(), deSubzona);

  EXPECT_EQ(Zona::clase().bases(), std::vector<const Clase*>{&modelosBase::Model::clase()});
  EXPECT_EQ(Subzona::clase().linearizacion(),
            (std::vector<const Clase*>{&Subzona::clase(), &Zona::clase(), &modelosBase::Model::clase()}));
  EXPECT_TRUE(Zona::clase().tieneRegistroPropio());
  EXPECT_TRUE(Subzona::clase().tieneRegistroPropio());
}

// Zones and shadow patterns come right after the project, in this order.
TEST_F(Zonas, DeclaradasTrasElProyecto) {
  const auto& modulo = clasesDelModulo();
  const auto proyecto = std::find(modulo.begin(), modulo.end(), &Proyecto::clase());
  ASSERT_GE(std::distance(proyecto, modulo.end()), 5);
  EXPECT_EQ(std::vector<const Clase*>(proyecto, proyecto + 5),
            (std::vector<const Clase*>{&Proyecto::clase(), &Zona::clase(), &Subzona::clase(),
                                       &PatronSombra::clase(), &PoligonoSombra::clase()}));
}

// No area is assumed: a zone or subzone without one fails that field's check alone.
TEST_F(Zonas, SinSuperficieNoEsCorrecta) {
  for (const Clase* clase : {&Zona::clase(), &Subzona::clase()}) {
    const auto zona = clase->crearObjeto();
    EXPECT_TRUE(zona->valor("superficie").esNada()) << clase->nombre();
    EXPECT_EQ(pruebas::camposConErrores(*zona), (std::vector<std::string>{"nombre", "superficie"}))
        << clase->nombre();
    zona->asignar("nombre", "Planta baja");
    EXPECT_EQ(pruebas::camposConErrores(*zona), std::vector<std::string>{"superficie"}) << clase->nombre();
    zona->asignar("superficie", 85.5);
    EXPECT_TRUE(zona->esCorrecto()) << clase->nombre();
  }
}

TEST_F(Zonas, ListasInversasDesdeAmbosLados) {
  const auto proyecto = nuevo<Proyecto>();
  const auto planta = nuevo<Zona>();
  const auto cocina = nuevo<Subzona>();
  const auto despensa = nuevo<Subzona>();

  planta->proyecto = proyecto;
  cocina->asignar("proyecto", Valor(proyecto));  // a subzone is listed among the project's zones
  cocina->zonaRaiz = planta;
  despensa->asignar("zonaRaiz", Valor(cocina));  // a subzone can hang from another subzone
  EXPECT_EQ(proyecto->inversos<Zona>("zonas"), (std::vector<std::shared_ptr<Zona>>{planta, cocina}));
  EXPECT_EQ(planta->inversos<Subzona>("subzonas"), std::vector<std::shared_ptr<Subzona>>{cocina});
  EXPECT_EQ(cocina->inversos<Subzona>("subzonas"), std::vector<std::shared_ptr<Subzona>>{despensa});
  EXPECT_EQ(cocina->proyecto.get(), proyecto);
  EXPECT_EQ(despensa->valor("zonaRaiz"), Valor(cocina));
  EXPECT_FALSE(despensa->tieneInverso("subzonas"));

  cocina->delete_();
  EXPECT_EQ(proyecto->inversos<Zona>("zonas"), std::vector<std::shared_ptr<Zona>>{planta});
  EXPECT_TRUE(planta->inversos("subzonas").empty());
  // Only a project can be a zone's project, and only a zone a subzone's root.
  EXPECT_THROW(planta->asignar("proyecto", Valor(despensa)), comun::ErrorComplemento);
  EXPECT_THROW(despensa->asignar("zonaRaiz", Valor(proyecto)), comun::ErrorComplemento);
}

// A subzone has its own registry and is also listed in the zones' one.
TEST_F(Zonas, RegistroPropioYCompartido) {
  const auto proyecto = nuevo<Proyecto>();
  std::weak_ptr<Zona> planta;
  std::weak_ptr<Subzona> aseo;
  {
    const auto p = nuevo<Zona>();
    const auto a = nuevo<Subzona>();
    p->nombre = "Planta";
    a->nombre = "Aseo";
    p->proyecto = proyecto;
    a->proyecto = proyecto;
    planta = p;
    aseo = a;
    EXPECT_EQ(Zona::objects().all<Zona>(), (std::vector<std::shared_ptr<Zona>>{p, a}));
    EXPECT_EQ(Subzona::objects().all<Subzona>(), std::vector<std::shared_ptr<Subzona>>{a});
    EXPECT_EQ(Zona::objects().get<Subzona>({{"nombre", "Aseo"}}), a);
    EXPECT_EQ(Subzona::objects().get({{"nombre", "Planta"}}), nullptr);
  }
  // Emptying the subzones' registry leaves a subzone alive while the zones' one lists it.
  Subzona::objects().reset();
  ASSERT_FALSE(aseo.expired());
  EXPECT_EQ(Zona::objects().all<Zona>(), (std::vector<std::shared_ptr<Zona>>{planta.lock(), aseo.lock()}));
  EXPECT_EQ(proyecto->inversos("zonas").size(), 2u);
  Zona::objects().reset();
  EXPECT_TRUE(planta.expired());
  EXPECT_TRUE(aseo.expired());
  EXPECT_TRUE(proyecto->inversos("zonas").empty());
}

TEST_F(Zonas, LecturaYEscrituraDeLaZonaDelHost) {
  cargar();
  auto z = nuevo<Zona>();
  z->importarDeTesk(tesk::claseZona({.nombre = Valor("Salón"), .superficie = Valor("45.50")}));
  EXPECT_EQ(z->nombre, Valor("Salón"));
  EXPECT_EQ(z->superficie, Valor(45.5));
  // Read again without an argument, or with an empty list: the object kept.
  tesk::ponerAtributo(z->datosOriginalTesk, "superficie", Valor(50));
  z->importarDeTesk();
  EXPECT_EQ(z->superficie, Valor(50.0));
  tesk::ponerAtributo(z->datosOriginalTesk, "superficie", Valor("12,5"));  // not a number for the host
  EXPECT_THROW(z->importarDeTesk(Valor::lista()), comun::ErrorComplemento);
  EXPECT_THROW(nuevo<Zona>()->importarDeTesk(), comun::ErrorComplemento);

  const struct {
    double area;
    const char* texto;
  } casos[] = {{100.0, "100.0"}, {12.345, "12.345"}, {1.0 / 3, "0.333333333333"}};
  z->nombre = Valor("Edificio Objeto");
  for (const auto& c : casos) {
    z->superficie = Valor(c.area);
    const Valor host = z->exportarAAplicacionTesk();
    EXPECT_EQ(tesk::atributo(host, "superficie"), Valor(c.texto));
    EXPECT_EQ(tesk::atributo(host, "raiz"), Valor("Edificio Objeto"));
    EXPECT_EQ(tesk::atributo(host, "nombre"), Valor("Edificio Objeto"));
  }
}

TEST_F(Zonas, BusquedaPorNombreYSubzonasDelHost) {
  cargar();
  const auto p = Proyecto::crear();
  EXPECT_EQ(p->getZona(Valor("Planta")), nullptr);
  // The bridge's host zones: a subzone listed before its root, whose root hangs from another zone.
  p->tesk->datosEnvolvente.elementosLista()[3] = Valor::lista({
      tesk::claseZona({.nombre = Valor("Aseo"), .superficie = Valor("4.0"), .raiz = Valor("Dormitorio")}),
      tesk::claseZona({.nombre = Valor("Dormitorio"), .superficie = Valor("12.0"), .raiz = Valor("Planta")}),
      tesk::claseZona({.nombre = Valor("Planta"), .superficie = Valor("60.0")}),
  });
  const auto aseo = nuevo<Subzona>();
  aseo->proyecto = p;
  aseo->importarDeTesk(p->tesk->listadoZonas()[0]);
  const auto dormitorio = aseo->zonaRaiz.get();
  ASSERT_TRUE(dormitorio);
  EXPECT_EQ(dormitorio->nombre, Valor("Dormitorio"));
  EXPECT_EQ(dormitorio->nombreClase(), "Subzona");
  const auto planta = std::dynamic_pointer_cast<Subzona>(dormitorio)->zonaRaiz.get();
  ASSERT_TRUE(planta);
  EXPECT_EQ(planta->nombreClase(), "Zona");
  EXPECT_EQ(planta->superficie, Valor(60.0));

  EXPECT_EQ(p->getZona(Valor("Dormitorio")), dormitorio);
  EXPECT_EQ(p->getZona(), nullptr);
  const auto otraPlanta = nuevo<Zona>();
  otraPlanta->nombre = Valor("Planta");
  otraPlanta->proyecto = p;
  EXPECT_EQ(p->getZona(Valor("Planta")), planta);  // the first of two of the same name

  EXPECT_EQ(tesk::atributo(aseo->exportarAAplicacionTesk(), "raiz"), Valor("Dormitorio"));
  EXPECT_EQ(tesk::atributo(aseo->exportarAAplicacionTesk(), "superficie"), Valor("4.0"));
  // A root that neither the project nor the bridge knows: an error naming both, and no root.
  const auto suelta = nuevo<Subzona>();
  suelta->proyecto = p;
  try {
    suelta->importarDeTesk(tesk::claseZona({.nombre = Valor("Altillo"), .superficie = Valor(3), .raiz = Valor("Nada")}));
    ADD_FAILURE() << "una raíz desconocida se ha aceptado";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Subzona «Altillo»: cuelga de «Nada», que no es ninguna zona del host"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(suelta->zonaRaiz);
}

}  // namespace
}  // namespace interfazTesk
