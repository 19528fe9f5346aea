/*
 * Checks the record that ties a name and a text to a project: which attributes are declared as
 * model fields, what the factory fills in, and how a record is found again. The second test links
 * records to projects with enlazar and then reads that link from both ends, by a registry query on
 * project and name and by the project's inverse list. Both tests call cargar before they touch the
 * class.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"

#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

TEST(InformacionExtra, DeclaraSoloElProyectoYGuardaNombreEInformacion) {
  cargar();
  const auto& campos = InformacionExtra::clase().campos();
  // nombre and informacion are read through valor below, yet they are not declared fields, so a
  // walk over campos() does not meet them.
  ASSERT_EQ(campos.size(), 1u);
  EXPECT_EQ(campos[0]->nombre, "proyecto");
  EXPECT_EQ(campos[0]->definicion.tipo, modelosBase::TipoCampo::ForeignKey);
  EXPECT_EQ(campos[0]->definicion.destino, &claseProyecto());
  EXPECT_TRUE(InformacionExtra::clase().tieneRegistroPropio());

  const struct {
    std::shared_ptr<InformacionExtra> registro;
    const char *nombre, *informacion;
  } casos[] = {
      {InformacionExtra::crear(), "", ""},
      {InformacionExtra::crear(Valor("Orvel")), "Orvel", ""},
      {InformacionExtra::crear(Valor("Orvel"), Valor("{\"criterios\": []}")), "Orvel", "{\"criterios\": []}"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.registro->valor("nombre"), Valor(c.nombre));
    EXPECT_EQ(c.registro->valor("informacion"), Valor(c.informacion));
    EXPECT_TRUE(c.registro->esCorrecto());
  }
}

TEST(InformacionExtra, ElRegistroLaEncuentraPorProyectoYNombre) {
  cargar();
  const auto p = nuevoProyecto();
  const auto otro = nuevoProyecto();
  const auto a = InformacionExtra::crear(Valor("Orvel"), Valor("{}"));
  // The name is stored from bytes while the query below asks with text, so the match has to hold
  // across both kinds.
  const auto b = InformacionExtra::crear(Valor::bytes("Otro complemento"), Valor("x"));
  // Same name as a: only the project in the query tells the two apart.
  const auto c = InformacionExtra::crear(Valor("Orvel"), Valor("de otro proyecto"));
  enlazar(a->proyecto, p);
  enlazar(b->proyecto, p);
  enlazar(c->proyecto, otro);

  const auto& registro = InformacionExtra::objects();
  EXPECT_EQ(registro.get({{"proyecto", comoValor(p)}, {"nombre", Valor("Orvel")}}), a);
  EXPECT_EQ(registro.get({{"proyecto", comoValor(otro)}, {"nombre", Valor("Orvel")}}), c);
  EXPECT_EQ(registro.get({{"proyecto", comoValor(p)}, {"nombre", Valor("Otro complemento")}}), b);
  EXPECT_EQ(registro.get({{"proyecto", comoValor(p)}, {"nombre", Valor("Nadie")}}), nullptr);
  EXPECT_EQ(registro.get({{"proyecto", comoValor(nuevoProyecto())}, {"nombre", Valor("Orvel")}}), nullptr);

  const auto deP = comoModelo(*p).inversos<InformacionExtra>("informacionExtra");
  ASSERT_EQ(deP.size(), 2u);
  // The list gives a before b, the order in which they were created and linked.
  EXPECT_EQ(deP[0], a);
  EXPECT_EQ(deP[1], b);
  ASSERT_EQ(comoModelo(*otro).inversos<InformacionExtra>("informacionExtra").size(), 1u);

  enlazar(b->proyecto, otro);  // moving a record moves it between the two lists
  EXPECT_EQ(comoModelo(*p).inversos<InformacionExtra>("informacionExtra").size(), 1u);
  EXPECT_EQ(comoModelo(*otro).inversos<InformacionExtra>("informacionExtra").size(), 2u);
}

}  // namespace
}  // namespace interfazTesk
