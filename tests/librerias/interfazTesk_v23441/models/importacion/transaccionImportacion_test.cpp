// All or nothing, and which importer serves a class.

#include "librerias/interfazTesk_v23441/models/importacion/TransaccionImportacion.h"

#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk::importacion {
namespace {

using comun::Valor;

class TransaccionImportacionPrueba : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override {
    Proyecto::resetTodosObjetos();
    Proyecto::objects().reset();
  }
};

TEST_F(TransaccionImportacionPrueba, DeshacerBorraLoNuevoYRestauraLosCampos) {
  const auto p = Proyecto::crear();
  p->programa = Valor("Residencial");
  p->superficie = Valor(1);  // an int stays an int
  const auto previa = modelosBase::nuevo<Zona>();
  previa->proyecto = p;
  const Valor lista = Valor::lista({Valor("a")});
  p->erroresExportacion = lista;

  TransaccionImportacion t;
  t.fotografiar(*p);
  t.fotografiar(*p);  // once
  p->programa = Valor("Gran Terciario");
  p->superficie = Valor(1.0);
  const auto zona1 = modelosBase::nuevo<Zona>();
  t.registrarNuevo(zona1);
  zona1->proyecto = p;
  const auto zona2 = modelosBase::nuevo<Zona>();
  t.registrarNuevo(zona2);
  zona2->proyecto = p;
  EXPECT_EQ(p->inversos("zonas").size(), 3u);

  t.deshacer();
  EXPECT_EQ(p->programa, Valor("Residencial"));
  EXPECT_TRUE(p->superficie.esEntero());
  ASSERT_EQ(p->inversos("zonas").size(), 1u);
  EXPECT_EQ(p->inversos("zonas")[0], previa);
  EXPECT_EQ(Zona::objects().count(), 1u);
  EXPECT_TRUE(t.nuevos().empty());
}

void importadorBase(modelosBase::Model& o, ContextoImportacion&, const Elemento&, bool) { o.asignar("nombre", "base"); }
void importadorZona(modelosBase::Model& o, ContextoImportacion&, const Elemento&, bool estaXML) {
  o.asignar("nombre", estaXML ? "zona con Quil" : "zona");
}

TEST_F(TransaccionImportacionPrueba, ImportadorPropioOElDelPrimerAscendiente) {
  const TablaImportadores soloBase{{"Model", importadorBase}};
  const TablaImportadores ambos{{"Model", importadorBase}, {"Zona", importadorZona}};
  EXPECT_EQ(importadorDe(soloBase, Zona::clase()), importadorBase);
  EXPECT_EQ(importadorDe(ambos, Zona::clase()), importadorZona);
  EXPECT_EQ(importadorDe(TablaImportadores{{"Zona", importadorZona}}, Proyecto::clase()), nullptr);

  const auto p = Proyecto::crear();
  TransaccionImportacion t;
  ContextoImportacion c(*p, {}, {}, espaciosNombresQuil(), t);
  const auto zona = c.crear<Zona>();
  importar(ambos, *zona, c, {}, true);
  EXPECT_EQ(zona->nombre, Valor("zona con Quil"));
  EXPECT_THROW(importar(TablaImportadores{}, *zona, c, {}), comun::ErrorComplemento);
  EXPECT_TRUE(declara(*zona, "nombre"));
  EXPECT_FALSE(declara(*zona, "uConocida"));
  t.deshacer();
  EXPECT_EQ(Zona::objects().count(), 0u);
}

}  // namespace
}  // namespace interfazTesk::importacion
