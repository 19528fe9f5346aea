/*
 * Checks the shared state returned by vg() as it stands before any start-up, and the two list
 * helpers getString and getListaUnica. The state outlives each test, so a test that changes it has
 * to put it back.
 */
#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "complemento/estadoComun.h"
#include "complemento/funciones.h"

namespace complemento {
namespace {

using comun::Valor;

TEST(EstadoComun, AntesDeArrancarNoHayProyectoYLasListasSonUnicas) {
  const EstadoComun& e = vg();
  EXPECT_EQ(&e, &vg());
  EXPECT_EQ(e.proyecto, nullptr);
  EXPECT_EQ(e.proyectoRehabilitado, nullptr);
  EXPECT_EQ(e.nombreComplemento, "");
  EXPECT_EQ(e.anno, "");
  EXPECT_FALSE(e.esVersionActualComplemento.has_value());
  EXPECT_FALSE(e.seHaActualizadoLaBD);
  for (const Valor* l : {&e.listadoAnnos, &e.listadoAnnosBD, &e.listadoAnnoChoice}) {
    ASSERT_TRUE(l->esLista());
    EXPECT_EQ(l->tamano(), 0u);
  }
  // Whoever takes a list shares it with everyone.
  Valor annos = vg().listadoAnnos;
  // Copying a Valor that holds a list copies the reference, so an element added through the copy
  // shows up in vg().
  annos.elementosLista().push_back(Valor("2024"));
  EXPECT_EQ(vg().listadoAnnos.tamano(), 1u);
  // Empties the shared list again, as the checks above expect it to be empty.
  vg().listadoAnnos.elementosLista().clear();
}

TEST(GetString, LosElementosConUnBlancoDelanteYSeparadosPorComas) {
  struct Caso {
    Valor lista;
    std::string texto;
  };
  // Text goes in without quotes, and a whole float keeps its decimal: 3.0 gives "3.0".
  const Caso casos[] = {
      {Valor::lista(), ""},
      {Valor::lista({"a"}), " a"},
      {Valor::lista({1, "dos", 2.5}), " 1, dos, 2.5"},
      {Valor::tupla({true, Valor(), 3.0}), " True, None, 3.0"},
  };
  for (const auto& c : casos) EXPECT_EQ(getString(c.lista), c.texto) << c.lista.repr();
  EXPECT_THROW(getString(Valor(5)), comun::ErrorComplemento);
}

TEST(GetListaUnica, CadaElementoDistintoUnaVez) {
  // Eight elements come down to four: 1.0 and true equal the earlier 1, and the second "a" and
  // second tuple are repeats. The first of each stays, in its original order.
  const Valor original = Valor::lista({1, "a", 1.0, true, "a", 2, Valor::tupla({1, 2}), Valor::tupla({1, 2})});
  const Valor unica = getListaUnica(original);
  EXPECT_FALSE(unica.mismoObjeto(original));
  EXPECT_EQ(unica, Valor::lista({1, "a", 2, Valor::tupla({1, 2})}));  // 1 == 1.0 == True
  EXPECT_EQ(getListaUnica(Valor::lista()), Valor::lista());
  // A tuple is accepted as an element, but a list inside the list throws, and so does an argument
  // that is text.
  EXPECT_THROW(getListaUnica(Valor::lista({Valor::lista()})), comun::ErrorComplemento);
  EXPECT_THROW(getListaUnica(Valor("abc")), comun::ErrorComplemento);
}

}  // namespace
}  // namespace complemento
