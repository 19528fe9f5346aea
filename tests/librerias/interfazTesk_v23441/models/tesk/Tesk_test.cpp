#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

#include <gtest/gtest.h>

#include <fstream>

#include "comun/codificacion.h"
#include "comun/formatoPickle.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/ayudaPruebas.h"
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

// ------------------------------------------------------------------------------------------------
// The bridge's operations, against the host simulator.

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

class PuenteConHost : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    tesk::application().reiniciar();
    t = Tesk::crear();
  }
  void TearDown() override { tesk::application().reiniciar(); }
  void abrirMuestra() {
    tesk::escribirArchivoTesk(carpeta / "casa.tesk", tesk::muestra::registrosViviendaD3());
    t->importarDeArchivo(carpeta / "casa.tesk");
  }
  tesk::VentanaPrincipal& v() { return *tesk::application().main; }

  tesk::pruebas::CarpetaTemporal carpeta;
  std::shared_ptr<Tesk> t;
};

TEST_F(PuenteConHost, VersionEnNumeroYPrograma) {
  const struct {
    Valor version;
    const char *numero, *programa;
  } buenas[] = {
      {Valor("TESKv2.3 Residencial"), "2.3", "Residencial"},
      {Valor("TESKv2.3 GranTerciario"), "2.3", "GranTerciario"},
      {Valor("TESKv2v3 Residencial"), "2", "Residencial"},
      {Valor("v2.3 Residencial"), "2.3", "Residencial"},
      {Valor("TESKv Residencial"), "", "Residencial"},
  };
  for (const auto& c : buenas) {
    t->version = c.version;
    const auto [numero, programa] = t->getVersion();
    EXPECT_EQ(numero, Valor(c.numero)) << c.version.repr();
    EXPECT_EQ(programa, Valor(c.programa)) << c.version.repr();
  }
  t->version = Valor::bytes(comun::aCodigo("TESKv2.3 PequeñoTerciario"));
  EXPECT_EQ(t->getVersion().second, Valor::bytes(comun::aCodigo("PequeñoTerciario")));

  for (const char* mala : {"TESKV2.3 Residencial", "TESKv2.3  Residencial", " TESKv2.3 Residencial",
                           "TESKv2.3 Residencial ", "TESKv2.3 Pequeño Terciario", "TESKv2.3", ""}) {
    t->version = Valor(mala);
    EXPECT_THROW(t->getVersion(), comun::ErrorComplemento) << mala;
  }
}

TEST_F(PuenteConHost, NumerosDeLosDatosGenerales) {
  Valor datos = tesk::datosGenEnBlanco();
  Lista& d = datos.elementosLista();
  d[0] = Valor("1,5");
  d[6] = Valor("12,5");
  d[7] = Valor("2.5");
  d[8] = Valor("3");
  d[9] = Valor("1.234,5");
  const Valor prueba = Valor::lista({Valor(true), Valor("3,5"), Valor("")});
  d[13] = prueba;
  d[16] = Valor("abc");
  d[19] = Valor("1975,0");
  const Valor& r = Tesk::procesarDatosGeneralesTesk(datos);
  EXPECT_TRUE(r.mismoObjeto(datos));
  EXPECT_EQ(d[6], Valor(12.5));
  EXPECT_EQ(d[7], Valor(2.5));
  EXPECT_TRUE(d[8].esFlotante());
  EXPECT_EQ(d[9], Valor(""));
  EXPECT_EQ(d[13].repr(), "[True, 3.5, u'']");
  EXPECT_FALSE(d[13].mismoObjeto(prueba));
  EXPECT_EQ(prueba[1], Valor("3,5"));
  EXPECT_EQ(d[16], Valor(""));
  EXPECT_EQ(d[0], Valor("1,5"));
  EXPECT_EQ(d[19], Valor("1975,0"));

  d[6] = Valor(12.0);  // already a number: the host's reader takes texts only
  EXPECT_THROW(Tesk::procesarDatosGeneralesTesk(datos), comun::ErrorComplemento);
}

TEST_F(PuenteConHost, ElArchivoVaYVuelve) {
  abrirMuestra();
  const auto registros = tesk::muestra::registrosViviendaD3();
  EXPECT_EQ(t->filename, Valor((carpeta / "casa.tesk").string()));
  EXPECT_EQ(t->listadoNombresSistemasConstrutivos.repr(),
            Valor::lista({tesk::atributo(registros[8][0], "nombre")}).repr());
  EXPECT_EQ(t->nuevoListadoSombras.repr(), "[(u'Sin patr\\xf3n', u'Sin patr\\xf3n')]");

  // Saved and read again by another bridge: the same records.
  t->nuevoListadoSombras.elementosLista().push_back(Valor::tupla({Valor("Toldo"), Valor("Toldo")}));
  t->saveTesk(carpeta / "copia.tesk");
  EXPECT_EQ(t->versionArchivoGuardado, t->version);
  const auto otro = Tesk::crear();
  otro->importarDeArchivo(carpeta / "copia.tesk");
  const auto antes = t->cogerDatosTeskEnFormatoPickle();
  const auto despues = otro->cogerDatosTeskEnFormatoPickle();
  ASSERT_EQ(despues.size(), 14u);
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(antes[i].repr(), despues[i].repr()) << "registro " << i + 1;
  EXPECT_EQ(otro->nuevoListadoSombras.repr(), t->nuevoListadoSombras.repr());

  // A save that fails leaves the file and versionArchivoGuardado as they were.
  t->version = Valor("TESKv9 Residencial");
  EXPECT_THROW(t->saveTesk(carpeta / "no_existe" / "x.tesk"), tesk::ErrorArchivoTesk);
  EXPECT_THROW(t->saveTesk(carpeta.ruta()), tesk::ErrorArchivoTesk);
  EXPECT_EQ(t->versionArchivoGuardado, Valor("TESKv2.3 Residencial"));
}

TEST_F(PuenteConHost, ArchivosDeDoceYTreceRegistrosYElPrimerNombreDeSombras) {
  auto registros = tesk::muestra::registrosViviendaD3();
  registros[10] = Valor::lista({Valor("Toldo"), Valor("Sin patrón"), Valor("Árbol")});
  t->importarDeFormatoPickle(std::vector<Valor>(registros.begin(), registros.begin() + 12), "doce.tesk");
  EXPECT_EQ(t->diccInformacionExtra.repr(), "{}");
  EXPECT_EQ(t->esEdificioExistente, Valor(true));
  // No pattern is lost: only the no-pattern entry is left out, and it goes first.
  EXPECT_EQ(t->nuevoListadoSombras.repr(),
            "[(u'Sin patr\\xf3n', u'Sin patr\\xf3n'), (u'Toldo', u'Toldo'), (u'\\xc1rbol', u'\\xc1rbol')]");

  registros[13] = Valor(false);
  t->importarDeFormatoPickle(std::vector<Valor>(registros.begin(), registros.begin() + 13), "trece.tesk");
  EXPECT_EQ(t->diccInformacionExtra, registros[12]);
  EXPECT_EQ(t->esEdificioExistente, Valor(true));
}

TEST_F(PuenteConHost, UnArchivoQueNoSePuedeLeerNoCambiaElPuente) {
  abrirMuestra();
  const auto antes = t->cogerDatosTeskEnFormatoPickle();
  const Valor nombreAntes = t->filename;
  const auto comprobarSinCambios = [&](const std::string& caso) {
    const auto ahora = t->cogerDatosTeskEnFormatoPickle();
    for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_TRUE(ahora[i].mismoObjeto(antes[i]) || ahora[i] == antes[i]) << caso;
    EXPECT_EQ(t->filename, nombreAntes) << caso;
  };

  // Record 13 damaged: reported with the records read before it, never taken as an empty dictionary.
  auto registros = tesk::muestra::registrosViviendaD3();
  std::string datos = tesk::serializarArchivoTesk(registros);
  const std::string completo = datos;
  comun::pickle::Escritor primeros;
  for (std::size_t i = 0; i < 12; ++i) primeros.escribirRegistro(registros[i]);
  const std::size_t inicio13 = comun::pickle::conFinesDeLineaWindows(primeros.datos()).size();
  ASSERT_GT(inicio13, 0u);
  datos.replace(inicio13, 1, "\x01");
  std::ofstream(carpeta / "dañado.tesk", std::ios::binary) << datos;
  try {
    t->importarDeArchivo(carpeta / "dañado.tesk");
    ADD_FAILURE() << "un registro 13 dañado no falló";
  } catch (const tesk::ErrorArchivoTesk& e) {
    EXPECT_EQ(e.registro(), 13u) << e.what();
    EXPECT_NE(std::string(e.what()).find("diccInformacionExtra"), std::string::npos) << e.what();
    EXPECT_EQ(e.registrosLeidos().size(), 12u);
  }
  comprobarSinCambios("registro 13");

  // Truncated, a folder.
  std::ofstream(carpeta / "corto.tesk", std::ios::binary) << completo.substr(0, completo.size() / 2);
  EXPECT_THROW(t->importarDeArchivo(carpeta / "corto.tesk"), tesk::ErrorArchivoTesk);
  comprobarSinCambios("truncado");
  try {
    t->importarDeArchivo(carpeta.ruta());
    ADD_FAILURE() << "una carpeta no falló";
  } catch (const tesk::ErrorArchivoTesk& e) {
    EXPECT_NE(std::string(e.what()).find("es una carpeta"), std::string::npos) << e.what();
  }
  comprobarSinCambios("carpeta");
}

}  // namespace
}  // namespace interfazTesk
