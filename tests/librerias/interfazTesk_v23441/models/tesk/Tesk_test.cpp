#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {
namespace {

using comun::Valor;

Valor textosVacios(int n) { return Valor::lista(comun::Lista(n, Valor(""))); }

// Every host structure in its empty form, reached by name as the bridge's exchange code reads it.
void comprobarEnBlanco(const Tesk& t) {
  const struct {
    const char* atributo;
    Valor valor;
  } casos[] = {
      {"version", Valor("")},
      {"datosAdmin", tesk::datosAdminEnBlanco()},
      {"datosGen", tesk::datosGenEnBlanco()},
      {"datosEnvolvente", Valor::lista({Valor::lista(), Valor::lista(), Valor::lista(), Valor::lista()})},
      {"datosInstalaciones", Valor::lista(comun::Lista(12, Valor::lista()))},
      {"listadoConjuntosMMUsuario", Valor::lista()},
      {"datosAnalisis", Valor::lista({Valor::lista(), textosVacios(10), Valor::lista()})},
      {"libreriaVidriosMarcos", Valor::lista()},
      {"datosSombras", Valor::lista()},
      {"nuevoListadoSombras", Valor::lista()},
      {"configuracionInforme",
       Valor::lista({Valor(""), Valor(""), Valor(""), Valor(""), Valor(""), textosVacios(3), textosVacios(3)})},
      {"diccInformacionExtra", Valor::diccionario()},
      {"esEdificioExistente", Valor(true)},
      {"listadoNombresSistemasConstrutivos", Valor::lista()},
      {"listadoComposicionesCerramientos", Valor::lista()},
      {"filename", Valor("")},
  };
  for (const auto& c : casos) EXPECT_EQ(t.valor(c.atributo).repr(), c.valor.repr()) << c.atributo;
  ASSERT_EQ(t.datosGen.tamano(), 21u);
  EXPECT_EQ(t.datosGen[13].repr(), "[False, u'', u'']");
  EXPECT_EQ(t.datosAdmin[15].repr(), "[]");
}

TEST(Tesk, UnPuenteNuevoTieneCadaEstructuraEnBlanco) {
  cargar();
  const auto t = Tesk::crear();
  comprobarEnBlanco(*t);
  EXPECT_FALSE(t->tieneInverso("proyecto"));
}

TEST(Tesk, DosPuentesNoCompartenNingunaEstructura) {
  cargar();
  const auto a = Tesk::crear();
  const auto b = Tesk::crear();
  a->listadoConjuntosMMUsuario.elementosLista().push_back(Valor("conjunto"));
  a->datosEnvolvente[0].elementosLista().push_back(Valor::lista());
  a->datosAnalisis[1].elementosLista()[0] = Valor("0.08");
  a->diccInformacionExtra.dicc().asignar(Valor("Orvel"), Valor("{}"));
  comprobarEnBlanco(*b);
}

TEST(Tesk, PonerEnBlancoVaciaUnPuenteUsado) {
  cargar();
  const auto t = Tesk::crear();
  const Valor antiguo = t->datosGen;
  t->version = Valor("TESKv2.3 Residencial");
  t->filename = Valor("/tmp/casa.tesk");
  t->esEdificioExistente = Valor(false);
  t->datosGen.elementosLista()[6] = Valor(120.0);
  t->ponerEnBlanco();
  comprobarEnBlanco(*t);
  EXPECT_EQ(antiguo[6], Valor(120.0));  // the old list is left as it was
}

}  // namespace
}  // namespace interfazTesk
