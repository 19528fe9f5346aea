// All or nothing, and which importer serves a class.

#include "librerias/interfazTesk_v23441/models/importacion/TransaccionImportacion.h"

#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "../registrosModelo.h"

namespace interfazTesk::importacion {
namespace {

using comun::Valor;

// Checks that an import can be undone as a whole and that a model gets the importer of its own
// class or of an ancestor. A transaction photographs existing objects before they change and
// records new ones; undoing puts the photographed fields back and removes the recorded objects.
// The model registries are shared between tests, so they are loaded before and emptied after each
// one, which the object counts rely on.
class TransaccionImportacionPrueba : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
};

TEST_F(TransaccionImportacionPrueba, DeshacerBorraLoNuevoYRestauraLosCampos) {
  const auto p = nuevoProyecto();
  auto campos = camposDe(*p);
  campos.programa = Valor("Residencial");
  campos.superficie = Valor(1);  // an int stays an int
  // Linked before the transaction and not recorded in it, so this zone must survive the undo.
  const auto previa = modelosBase::nuevo<Zona>();
  enlazar(previa->proyecto, p);
  const Valor lista = Valor::lista({Valor("a")});
  comoModelo(*p).asignar("erroresExportacion", lista);

  TransaccionImportacion t;
  t.fotografiar(comoModelo(*p));
  t.fotografiar(comoModelo(*p));  // once
  campos.programa = Valor("Gran Terciario");
  // Same number, other type: the undo must bring back the int, hence the esEntero check below.
  campos.superficie = Valor(1.0);
  const auto zona1 = modelosBase::nuevo<Zona>();
  t.registrarNuevo(zona1);
  enlazar(zona1->proyecto, p);
  const auto zona2 = modelosBase::nuevo<Zona>();
  t.registrarNuevo(zona2);
  enlazar(zona2->proyecto, p);
  EXPECT_EQ(comoModelo(*p).inversos("zonas").size(), 3u);

  t.deshacer();
  EXPECT_EQ(campos.programa, Valor("Residencial"));
  EXPECT_TRUE(campos.superficie.esEntero());
  ASSERT_EQ(comoModelo(*p).inversos("zonas").size(), 1u);
  EXPECT_EQ(comoModelo(*p).inversos("zonas")[0], previa);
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
  // Zona has no entry in this table, so the search climbs to its ancestor Model.
  EXPECT_EQ(importadorDe(soloBase, Zona::clase()), importadorBase);
  EXPECT_EQ(importadorDe(ambos, Zona::clase()), importadorZona);
  // The project class does not descend from Zona and Model has no entry here, so nothing is found.
  EXPECT_EQ(importadorDe(TablaImportadores{{"Zona", importadorZona}}, claseProyecto()), nullptr);

  const auto p = nuevoProyecto();
  TransaccionImportacion t;
  ContextoImportacion c(*p, {}, {}, espaciosNombresQuil(), t);
  const auto zona = c.crear<Zona>();
  importar(ambos, *zona, c, {}, true);
  EXPECT_EQ(zona->nombre, Valor("zona con Quil"));
  // With no importer at all, importar throws, where importadorDe returns null.
  EXPECT_THROW(importar(TablaImportadores{}, *zona, c, {}), comun::ErrorComplemento);
  EXPECT_TRUE(declara(*zona, "nombre"));
  EXPECT_FALSE(declara(*zona, "uConocida"));
  // The zone was made through the context, which recorded it in t, so undoing leaves none.
  t.deshacer();
  EXPECT_EQ(Zona::objects().count(), 0u);
}

}  // namespace
}  // namespace interfazTesk::importacion
