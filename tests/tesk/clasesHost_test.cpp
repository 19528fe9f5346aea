#include "tesk/clasesHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "tesk/aplicacion.h"

namespace tesk {
namespace {

using comun::Valor;

struct Caso {
  const char* nombre;
  Valor objeto;
  const char* modulo;
  const char* clase;
  std::vector<std::string> atributos;  // in order
};

TEST(ClasesHost, LosConstructoresDanObjetosDeLasClasesPermitidasConSusAtributos) {
  const Caso casos[] = {
      {"zona", claseZona(), "ventanaSubgrupo", "claseZona", {"nombre", "superficie", "raiz"}},
      {"composición",
       composicionCerramiento({}),
       "LibreriasTesk.menuCerramientos",
       "composicionCerramiento",
       {"nombre", "transmitancia", "peso", "materiales"}},
      {"conjunto",
       grupoMedidasMejora({}),
       "MedidasDeMejora.objetoGrupoMejoras",
       "grupoMedidasMejora",
       {"nombre", "datosEdificioOriginal", "mejoras", "caracteristicas", "otrosDatos"}},
      {"edificio completo",
       mejoraEdificioCompleto({}),
       "MedidasDeMejora.objetoGrupoMejoras",
       "mejoraEdificioCompleto",
       {"nombre", "datosEdificioOriginal", "mejoras", "caracteristicas", "otrosDatos", "fileName"}},
      {"hueco conocido",
       huecoConocidas(),
       "Envolvente.objetosEnvolvente",
       "HuecoConocidas",
       {"__tipo__", "tieneProteccionSolar", "elementosProteccionSolar"}},
      {"hueco estimado",
       huecoEstimadas(),
       "Envolvente.objetosEnvolvente",
       "HuecoEstimadas",
       {"__tipo__", "tieneProteccionSolar", "elementosProteccionSolar"}},
  };
  for (const auto& c : casos) {
    const comun::ObjetoHost& o = c.objeto.objetoHost();
    EXPECT_EQ(o.modulo, c.modulo) << c.nombre;
    EXPECT_EQ(o.clase, c.clase) << c.nombre;
    EXPECT_TRUE(clasesHost().count({o.modulo, o.clase})) << c.nombre;
    std::vector<std::string> nombres;
    for (const auto& [clave, valor] : o.atributos) {
      EXPECT_TRUE(clave.esBytes()) << c.nombre << ": " << clave.repr();  // the runtime's instance dict
      nombres.push_back(clave.bytesCrudos());
    }
    EXPECT_EQ(nombres, c.atributos) << c.nombre;
  }
}

TEST(ClasesHost, ValoresDeUnaZonaYUnConjuntoHechosSinDatos) {
  const Valor zona = claseZona();
  EXPECT_EQ(atributo(zona, "nombre"), Valor(""));
  EXPECT_EQ(atributo(zona, "superficie"), Valor(""));
  EXPECT_EQ(atributo(zona, "raiz"), Valor("Edificio Objeto"));

  // A set without measures: no envelope measure, installations entry ["", [], False].
  const Valor mejoras = atributo(grupoMedidasMejora({}), "mejoras");
  ASSERT_EQ(mejoras.tamano(), 2u);
  EXPECT_EQ(mejoras[0].tamano(), 0u);
  EXPECT_EQ(mejoras[1].repr(), "[u'', [], False]");
  // Each object gets its own lists.
  EXPECT_FALSE(mejoras.mismoObjeto(atributo(grupoMedidasMejora({}), "mejoras")));
}

TEST(ClasesHost, UnHuecoSeHaceConVeintiseisDatosYTomaSuProteccionSolar) {
  const Valor datos = datosHuecoVacio();
  ASSERT_EQ(datos.tamano(), 26u);
  const Valor proteccion = proteccionSolarVacia();
  ASSERT_EQ(proteccion.tamano(), 25u);
  EXPECT_EQ(datos[12].repr(), proteccion.repr());
  // Item by item, as the host makes a new opening's list.
  const Valor vacia = Valor::lista({"", "", 1.0, "", "1.", Valor::lista({1.0, 1.0, 1.0}), "", "", "", "",
                                    Valor::lista({0, 0}), false, proteccion, "", "", "", "", "", "", "", 1.0, 1.0,
                                    1.0, 1.0, 1.0, ""});
  EXPECT_EQ(datos.repr(), vacia.repr());

  const Valor hueco = huecoConocidas(datos);
  EXPECT_EQ(atributo(hueco, "__tipo__"), Valor("HuecoConocidas"));
  EXPECT_TRUE(atributo(hueco, "elementosProteccionSolar").mismoObjeto(datos[12]));
  EXPECT_EQ(atributo(hueco, "tieneProteccionSolar"), Valor(false));

  EXPECT_THROW(huecoEstimadas(Valor::lista({1, 2, 3})), comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

// One reader over objects whose attributes lie in other orders, or are missing, reads each object's own;
// asking memory ahead along them reads nothing else.
TEST(ClasesHost, UnAtributoLeidoDeMuchosObjetosEsElDeCadaUno) {
  const Valor objetos[] = {
      nuevoObjetoHost("m", "A", {{"x", Valor(1)}, {"y", Valor(2)}}),
      nuevoObjetoHost("m", "B", {{"y", Valor(3)}, {"z", Valor(0)}, {"x", Valor(4)}}),
      nuevoObjetoHost("m", "A", {{"x", Valor(5)}, {"y", Valor(6)}}),
      nuevoObjetoHost("m", "C", {{"x", Valor(7)}}),
  };
  AtributoHost y("y");
  const int esperados[] = {2, 3, 6};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(y.de(objetos[i]), Valor(esperados[i])) << i;
  try {
    y.de(objetos[3]);
    FAIL();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Un objeto del host no tiene su dato «y»"), std::string::npos) << e.what();
  }
  EXPECT_EQ(y.de(objetos[0]), Valor(2));

  // Asking memory ahead along a list that holds other values too, up to its end, reads only objects.
  comun::Lista lista;
  for (int i = 0; i < 12; ++i) lista.push_back(i % 3 ? objetos[i % 4] : Valor(i));
  for (std::size_t i = 0; i < lista.size(); ++i) EXPECT_NO_THROW(anticiparObjetosHost(lista, i)) << i;
}

TEST(ClasesHost, ArchivoDeUnaMejoraDeEdificioCompleto) {
  // Relative names live in the folder of the open project, the documents folder without one.
  application().reiniciar();
  application().main->filename = Valor("/obras/casa/casa.tesk");
  const struct {
    const char *fileName, *mejoras;
  } casos[] = {
      {"mejorada.tesk", "/obras/casa/mejorada.tesk"},
      {"fase 2\\mejorada.tesk", "/obras/casa/fase 2/mejorada.tesk"},
      {"./a/../mejorada.tesk", "/obras/casa/mejorada.tesk"},
      {"/otro/sitio/elegido.tesk", "/otro/sitio/elegido.tesk"},  // chosen by the user: as given
      {"D:\\obras\\elegido.tesk", "D:\\obras\\elegido.tesk"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(mejoraEdificioCompleto({.fileName = Valor(c.fileName)}).objetoHost().atributo("mejoras"), Valor(c.mejoras))
        << c.fileName;
  for (const char* malo : {"../mejorada.tesk", "a/../../mejorada.tesk", "..\\x.tesk"})
    EXPECT_THROW(rutaArchivoMejora(Valor(malo)), comun::ErrorComplemento) << malo;
  EXPECT_THROW(rutaArchivoMejora(Valor("")), comun::ErrorComplemento);
  // Without a file name the object keeps the path it was given.
  EXPECT_EQ(mejoraEdificioCompleto({.mejoras = Valor("/x.tesk")}).objetoHost().atributo("mejoras"), Valor("/x.tesk"));
  application().reiniciar();
}

}  // namespace
}  // namespace tesk
