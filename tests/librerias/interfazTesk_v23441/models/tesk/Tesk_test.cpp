#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "comun/codificacion.h"
#include "comun/formatoPickle.h"
#include "comun/limitesFisicos.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/proyectoEnBlanco.h"
#include "puenteConHost.h"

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

class PuenteConHost : public pruebas::PuenteConHostSimulado {
protected:
  void abrirMuestra() {
    tesk::escribirArchivoTesk(carpeta / "casa.tesk", tesk::muestra::registrosViviendaD3());
    t->importarDeArchivo(carpeta / "casa.tesk");
  }
  tesk::VentanaPrincipal& v() { return *tesk::application().main; }

  tesk::pruebas::CarpetaTemporal carpeta;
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

  // Already a number: the host's reader takes texts only. The message names the field by its label,
  // and shows a huge value cut.
  const struct {
    std::size_t posicion;
    Valor valor;
    std::string mensaje;
  } casos[] = {
      {6, Valor(12.0), "Datos generales del host, Superficie (m²): se esperaba un texto y es 12.0"},
      {16, Valor::enteroLargo(std::string(100000, '9')),
       "Datos generales del host, Ventilación del inmueble (ren/h): se esperaba un texto y es " + std::string(174, '9') +
           "… (100026 caracteres) …" + std::string(50, '9')},
  };
  for (const auto& c : casos) {
    Valor otros = tesk::datosGenEnBlanco();
    otros.elementosLista()[c.posicion] = c.valor;
    try {
      Tesk::procesarDatosGeneralesTesk(otros);
      ADD_FAILURE() << c.mensaje;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), c.mensaje);
    }
  }
}

TEST_F(PuenteConHost, ElArchivoVaYVuelve) {
  abrirMuestra();
  const auto registros = tesk::muestra::registrosViviendaD3();
  EXPECT_EQ(t->filename, Valor((carpeta / "casa.tesk").string()));
  EXPECT_EQ(t->listadoNombresSistemasConstrutivos.repr(),
            Valor::lista({tesk::atributo(registros[8][0], "nombre")}).repr());
  EXPECT_EQ(t->nuevoListadoSombras.repr(),
            "[(u'Sin patr\\xf3n', u'Sin patr\\xf3n'), (u'Edificio vecino', u'Edificio vecino')]");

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

// A host file whose heat pump holds an efficiency no machine has, as the host writes it (its seasonal and
// its known value alike): the rating read from the file refuses it, naming the generator and the field.
TEST_F(PuenteConHost, UnaBombaDeCalorConRendimientoImposibleNoSeCalifica) {
  const struct {
    std::size_t servicio;
    Valor valor;
    const char* campo;
  } casos[] = {
      {1, Valor("99999999999999999999"), "rendCalConocido"},
      {2, Valor("1e300"), "rendRefConocido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    auto registros = tesk::muestra::registrosOficinaB4();
    const Valor bomba = registros[4][3][0];
    ASSERT_EQ(bomba[0], Valor("Bomba de calor aire-agua"));
    bomba[2].elementosLista()[c.servicio] = c.valor;
    bomba[7].elementosLista()[c.servicio] = c.valor;
    tesk::escribirArchivoTesk(carpeta / "oficina.tesk", registros);
    t->importarDeArchivo(carpeta / "oficina.tesk");
    try {
      t->calculoCalificacion();
      ADD_FAILURE() << "calificado: " << t->datosEdificio->mensajeAviso.str();
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      EXPECT_EQ(mensaje.rfind("Generador «Bomba de calor aire-agua» del host, ", 0), 0u) << mensaje;
      const auto* campo = interfazTesk::EquipoRendimientoConstante::clase().buscarCampo(c.campo);
      ASSERT_TRUE(campo);
      EXPECT_NE(mensaje.find(", " + modelosBase::etiquetaMostrada(*campo) + ": debe ser menor o igual que " +
                             comun::formato::exactoParaMostrar(comun::limites::kRendimiento)),
                std::string::npos)
          << mensaje;
    }
    EXPECT_FALSE(t->datosEdificio);
  }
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
  comun::pickle::Escritor primeros(comun::pickle::FinDeLinea::CRLF);
  for (std::size_t i = 0; i < 12; ++i) primeros.escribirRegistro(registros[i]);
  const std::size_t inicio13 = primeros.datos().size();
  ASSERT_GT(inicio13, 0u);
  datos.replace(inicio13, 1, "\x01");
  std::ofstream(carpeta / "dañado.tesk", std::ios::binary) << datos;
  try {
    t->importarDeArchivo(carpeta / "dañado.tesk");
    ADD_FAILURE() << "un registro 13 dañado no falló";
  } catch (const tesk::ErrorArchivoTesk& e) {
    EXPECT_EQ(e.registro(), 13u) << e.what();
    EXPECT_NE(std::string(e.what()).find("registro 13 (información adicional)"), std::string::npos) << e.what();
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

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;
using Metodos = std::vector<std::string>;

class PuenteYVentana : public pruebas::PuenteConHostSimulado {
protected:
  void SetUp() override {
    PuenteConHostSimulado::SetUp();
    v().abrirArchivo(tesk::pruebas::rutaMuestra());
  }
  tesk::VentanaPrincipal& v() { return *tesk::application().main; }
  // The process-wide position of the last call of `metodo` in a log.
  static std::uint64_t cuando(const tesk::RegistroLlamadas& r, const char* metodo) {
    for (auto it = r.llamadas().rbegin(); it != r.llamadas().rend(); ++it)
      if (it->metodo == metodo) return it->orden;
    ADD_FAILURE() << "sin llamada a " << metodo;
    return 0;
  }
};

TEST_F(PuenteYVentana, LeerElHostVivoTomaSusObjetosYConvierteLosNumeros) {
  v().configuracionInforme = Valor::lista();
  t->listadoNombresSistemasConstrutivos = Valor::lista({Valor("antes")});
  t->importarDeAplicacion();
  EXPECT_EQ(t->version, Valor("TESKv2.3 Residencial"));
  EXPECT_EQ(t->filename, v().filename);
  EXPECT_TRUE(t->datosSombras.mismoObjeto(v().datosSombras));
  EXPECT_TRUE(t->diccInformacionExtra.mismoObjeto(v().diccInformacionExtra));
  EXPECT_TRUE(t->listadoConjuntosMMUsuario.mismoObjeto(v().listadoConjuntosMMUsuario));
  EXPECT_TRUE(t->datosEnvolvente.mismoObjeto(v().panelEnvolvente.datosCargados()));
  // The general-data panel hands out texts; the bridge holds numbers.
  EXPECT_EQ(t->datosGen[6], Valor(120.0));
  EXPECT_EQ(t->datosGen[16], Valor(0.63));
  EXPECT_EQ(t->configuracionInforme.repr(), tesk::configuracionInformeEnBlanco().repr());
  EXPECT_EQ(t->listadoNombresSistemasConstrutivos, Valor::lista({Valor("antes")}));

  v().programa = Valor::bytes(comun::aCodigo("PequeñoTerciario"));
  v().configuracionInforme = Valor::lista({Valor("a"), Valor("b"), Valor("c")});
  t->importarDeAplicacion();
  EXPECT_EQ(t->version, Valor("TESKv2.3 PequeñoTerciario"));
  EXPECT_TRUE(t->configuracionInforme.mismoObjeto(v().configuracionInforme));
}

TEST_F(PuenteYVentana, CalificaConLaClaseYLaEscalaDelPrograma) {
  t->importarDeAplicacion();
  EXPECT_THROW(t->getCasoValido(), comun::ErrorComplemento);
  const struct {
    Valor version;
    const char* clase;
  } casos[] = {
      {Valor("TESKv2.3 Residencial"), "datosEdificio"},
      {Valor::bytes("TESKv2.3 Residencial"), "datosEdificio"},
      {Valor("TESKv2.3 residencial"), "datosEdificio"},  // the programme's case does not matter
      {Valor("TESKv2.3 PequeñoTerciario"), "datosEdificioTerciario"},
      {Valor("TESKv2.3 GranTerciario"), "datosEdificioTerciario"},
  };
  for (const auto& c : casos) {
    t->version = c.version;
    t->calculoCalificacion();
    EXPECT_EQ(t->datosEdificio->nombreClase(), c.clase) << c.version.repr();
    EXPECT_TRUE(t->programa.esBytes()) << c.version.repr();
    EXPECT_EQ(dynamic_cast<tesk::Escala::escalaTerciario*>(t->datosEdificio->escala.get()) != nullptr,
              std::string(c.clase) == "datosEdificioTerciario");
    EXPECT_TRUE(t->getCasoValido()) << t->datosEdificio->mensajeAviso.str();
    EXPECT_TRUE(t->datosEdificio->datosGenerales.mismoObjeto(t->datosGen));
  }
  const auto anterior = t->datosEdificio;
  t->calculoCalificacion();
  EXPECT_NE(t->datosEdificio, anterior);
  EXPECT_GT(t->resultados()->numero("enPrimNoRen"), 0.0);

  // A version that cannot be split leaves the last calculation object in place.
  t->version = Valor("");
  EXPECT_THROW(t->calculoCalificacion(), comun::ErrorComplemento);
  EXPECT_TRUE(t->datosEdificio);
}

// The numbers the host hands over for a rating keep the ranges of the model fields they stand for, as
// the import holds them: one out of range, not finite or subnormal stops the rating before the host's
// calculation object is made, naming the item and the field, and the last object stays.
TEST_F(PuenteYVentana, LosNumerosQueSeCalificanTienenLosRangosDeSusCampos) {
  t->importarDeAplicacion();
  t->calculoCalificacion();
  const auto anterior = t->datosEdificio;
  const auto hueco = [](Tesk& p) { return p.datosEnvolvente[1][0]; };
  const struct {
    const char* caso;
    std::function<void(Tesk&)> cambio;
    std::vector<const char*> mensaje;
  } casos[] = {
      {"superficie útil subnormal", [](Tesk& p) { p.datosGen.elementosLista()[6] = Valor(4.9e-324); },
       {"Datos generales del host, posición 6, Superficie (m²): es demasiado pequeño para ser una medida"}},
      {"altura libre enorme", [](Tesk& p) { p.datosGen.elementosLista()[7] = Valor(1e308); },
       {"posición 7, Altura media libre (m): debe ser menor o igual que 200"}},
      {"U enorme", [](Tesk& p) { p.datosEnvolvente[0][0].elementosLista()[3] = Valor(1e308); },
       {"Cerramiento «Fachada Norte PB» del host, Transmitancia térmica de la fachada [W/m²K]: debe ser menor o igual que 6"}},
      {"U negativa", [](Tesk& p) { p.datosEnvolvente[0][0].elementosLista()[3] = Valor(-5.0); },
       {"Cerramiento «Fachada Norte PB» del host, Transmitancia térmica de la fachada [W/m²K]: debe ser mayor o igual que 0"}},
      {"superficie enorme", [](Tesk& p) { p.datosEnvolvente[0][0].elementosLista()[2] = Valor("1e308"); },
       {"Cerramiento «Fachada Norte PB» del host, Superficie bruta [m²]: debe ser menor o igual que"}},
      {"superficie infinita", [](Tesk& p) { p.datosEnvolvente[0][0].elementosLista()[2] = Valor("inf"); },
       {"Cerramiento «Fachada Norte PB» del host, Superficie bruta [m²]: no es un número finito"}},
      {"hueco con U del vidrio enorme", [&](Tesk& p) { tesk::ponerAtributo(hueco(p), "Uvidrio", Valor(1e308)); },
       {"Hueco «Ventanas salón» del host, Transmitancia térmica del vidrio [W/m²K]: debe ser menor o igual que 10"}},
      {"hueco con superficie nan", [&](Tesk& p) { tesk::ponerAtributo(hueco(p), "superficie", Valor("nan")); },
       {"Hueco «Ventanas salón» del host, Superficie [m²]: no es un número finito"}},
      {"puente térmico de longitud negativa", [](Tesk& p) { p.datosEnvolvente[2][0].elementosLista()[4] = Valor(-1.0); },
       {"Puente térmico «Forjado intermedio norte» del host, Longitud: debe ser mayor o igual que 0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    t->importarDeAplicacion();
    t->datosGen = t->datosGen.copiaProfunda();
    t->datosEnvolvente = t->datosEnvolvente.copiaProfunda();
    c.cambio(*t);
    try {
      t->calculoCalificacion();
      ADD_FAILURE() << "calificado: " << t->datosEdificio->mensajeAviso.str();
    } catch (const comun::ErrorComplemento& e) {
      for (const char* parte : c.mensaje) EXPECT_NE(std::string(e.what()).find(parte), std::string::npos) << e.what();
    }
    EXPECT_EQ(t->datosEdificio, anterior);
  }
}

// Every number the host's rating reads, each past its field's bound in every form the host's reader
// takes (a number, a text with either decimal mark, not finite, subnormal): refused before the rating
// with the item and the field named, whatever the form. The rows are the balance's own list of
// readings, each changed at the place the balance reads it, and the few numbers the check holds besides.
TEST_F(PuenteYVentana, CadaNumeroQueLeeLaCalificacionSeComprueba) {
  namespace motor = tesk::Calculos::motorCalificacion;
  using R = motor::RegistroHost;
  using Cambio = std::function<void(Tesk&, const Valor&)>;
  // The sample's record that a reading's change goes to: the first of its kind; the boiler for hot
  // water and heating, the split unit for cooling; the first of installation list `lista` of the office
  // sample, whose installations replace the house's, for the large tertiary's lists.
  const auto registro = [](Tesk& p, motor::Lectura l, long lista) -> Valor {
    switch (motor::lugarLeido(l).registro) {
      case R::datosGenerales: return p.datosGen;
      case R::cerramiento: return p.datosEnvolvente[0][0];
      case R::hueco: return p.datosEnvolvente[1][0];
      case R::puenteTermico: return p.datosEnvolvente[2][0];
      case R::zona: return p.datosEnvolvente[3][0];
      case R::contribucion: return p.datosInstalaciones[6][0];
      case R::generador:
        return l == motor::kRendimientoRef || l == motor::kCoberturaRef ? p.datosInstalaciones[2][0]
                                                                        : p.datosInstalaciones[4][0];
      case R::iluminacion:
      case R::equipoGranTerciario:
        p.datosInstalaciones = tesk::muestra::registrosOficinaB4()[4];
        return p.datosInstalaciones[lista][0];
    }
    return Valor();
  };
  const auto enLugar = [&](motor::Lectura l, long lista) -> Cambio {
    return [&registro, l, lista](Tesk& p, const Valor& v) {
      const motor::LugarHost& lugar = motor::lugarLeido(l);
      Valor r = registro(p, l, lista);
      if (lugar.atributo) return tesk::ponerAtributo(r, lugar.atributo, v);
      Valor* x = &r;
      std::size_t n = 0;
      while (n + 1 < lugar.ruta.size() && lugar.ruta[n + 1] >= 0) x = &x->elementosLista()[lugar.ruta[n++]];
      x->elementosLista()[lugar.ruta[n]] = v;
    };
  };
  const std::string fachada = "Cerramiento «Fachada Norte PB» del host", ventana = "Hueco «Ventanas salón» del host",
                    forjado = "Puente térmico «Forjado intermedio norte» del host",
                    solar = "Contribución energética «Solar térmica» del host", datos = "Datos generales del host",
                    planta = "Zona «Planta baja» del host", caldera = "Generador «Caldera mixta de gas» del host",
                    split = "Generador «Split de la planta primera» del host";
  const struct {
    std::optional<motor::Lectura> lectura;  // none: a number the check holds that the balance does not read
    std::string quien;
    const char* campo;
    long lista = -1;
  } numeros[] = {
      {motor::kSuperficieUtil, datos + ", posición 6", "superficie"},
      {motor::kAlturaLibre, datos + ", posición 7", "alturaMediaLibre"},
      {std::nullopt, datos + ", posición 8", "numeroPlantas"},
      {motor::kConsumoACS, datos + ", posición 9", "consumoDiarioACS"},
      {motor::kVentilacion, datos + ", posición 16", "ventilacion"},
      {motor::kSuperficieCerramiento, fachada, "superficie"},
      {motor::kUCerramiento, fachada, "uConocida"},
      {std::nullopt, fachada, "masaM2Conocida"},
      {motor::kSuperficieHueco, ventana, "superficie"},
      {motor::kPorcentajeMarco, ventana, "porcMarco"},
      {motor::kUVidrio, ventana, "UvidrioConocido"},
      {motor::kGVidrio, ventana, "GvidrioConocido"},
      {motor::kUMarco, ventana, "UmarcoConocido"},
      {motor::kCorrectorInvierno, ventana, "correctorFactorSolarInvierno"},
      {motor::kCorrectorVerano, ventana, "correctorFactorSolarVerano"},
      {motor::kPsiPuente, forjado, "transmitanciaTermicaLineal"},
      {motor::kLongitudPuente, forjado, "longitud"},
      {motor::kSuperficieZona, planta, "superficie"},
      {motor::kPorcentajeRenovableACS, solar, "porcACS"},
      {motor::kPorcentajeRenovableCal, solar, "porcCal"},
      {motor::kPorcentajeRenovableRef, solar, "porcRef"},
      {motor::kElectricidadGenerada, solar, "energiaGenerada"},
      {motor::kRecuperadoACS, solar, "calorRecuperadoACS"},
      {motor::kRecuperadoCal, solar, "calorRecuperadoCal"},
      {motor::kRecuperadoRef, solar, "frioRecuperado"},
      {std::nullopt, solar, "energiaConsumida"},
      {motor::kRendimientoACS, caldera, "rendACSConocido"},
      {motor::kRendimientoCal, caldera, "rendCalConocido"},
      {motor::kRendimientoRef, split, "rendRefConocido"},
      {motor::kCoberturaACS, caldera, "supACS"},
      {motor::kCoberturaCal, caldera, "supCal"},
      {motor::kCoberturaRef, split, "supRef"},
      {motor::kPotenciaIluminacion, "Iluminación «Alumbrado oficinas» del host", "potenciaInstalada", 7},
      {motor::kConsumoEquipo, "Ventilador «Ventilador de impulsión» del host", "consumo", 9},
      {motor::kConsumoEquipo, "Bomba «Bomba del circuito secundario» del host", "consumo", 10},
      {motor::kConsumoEquipo, "Torre de refrigeración «Torre de una velocidad» del host", "consumo", 11},
  };
  // A number the balance comes to read has its row here, or this fails.
  std::set<int> conFila;
  for (const auto& n : numeros)
    if (n.lectura) conFila.insert(*n.lectura);
  for (int l = 0; l < motor::kNumLecturas; ++l) EXPECT_TRUE(conFila.count(l)) << "la lectura " << l << " no tiene fila";

  const auto cambioDe = [&](const auto& n) -> Cambio {
    if (n.lectura) return enLugar(*n.lectura, n.lista);
    if (n.campo == std::string("numeroPlantas")) return [](Tesk& p, const Valor& v) { p.datosGen.elementosLista()[8] = v; };
    if (n.campo == std::string("masaM2Conocida"))
      return [](Tesk& p, const Valor& v) { p.datosEnvolvente[0][0].elementosLista()[4] = v; };
    return [](Tesk& p, const Valor& v) { p.datosInstalaciones[6][0][3].elementosLista()[4] = v; };
  };
  const Valor formas[] = {Valor(1e300), Valor("1e300"), Valor::bytes("1,0e300"), Valor("inf"), Valor(-1e300),
                          Valor(4.9e-324)};
  for (const auto& n : numeros)
    for (const Valor& forma : formas) {
      SCOPED_TRACE(std::string(n.campo) + " = " + forma.repr());
      t->importarDeAplicacion();
      t->datosGen = t->datosGen.copiaProfunda();
      t->datosEnvolvente = t->datosEnvolvente.copiaProfunda();
      t->datosInstalaciones = t->datosInstalaciones.copiaProfunda();
      cambioDe(n)(*t, forma);
      try {
        comprobarNumerosParaCalificar(*t);
        ADD_FAILURE() << "not refused";
      } catch (const comun::ErrorComplemento& e) {
        // "<item>[ (<share> % de <area> m²)][, <position>], <label>: <reason>", the label one that field
        // has (words, in the catalogue's language: RangosDeCampos), never a repr of the value, whatever
        // the form.
        const std::string mensaje = e.what();
        ASSERT_TRUE(mensaje.starts_with(n.quien + ", ") || mensaje.starts_with(n.quien + " (")) << mensaje;
        EXPECT_EQ(mensaje.find("u'"), std::string::npos) << mensaje;
        const std::string lugar = mensaje.substr(0, mensaje.find(": "));
        bool esSuya = false;
        for (const modelosBase::Clase* c : clasesDelModulo())
          if (const auto* d = c->buscarCampo(n.campo)) esSuya |= lugar.ends_with(", " + modelosBase::etiquetaMostrada(*d));
        EXPECT_TRUE(esSuya) << mensaje;
      }
    }
}

// A linear transmittance takes either sign up to 10 W/mK on the rating's road: EN ISO 14683's tables
// hold negative ones (an outer corner on external dimensions).
TEST_F(PuenteYVentana, LaTransmitanciaLinealTomaAmbosSignos) {
  const struct {
    double psi;
    bool admitido;
  } casos[] = {{-0.1, true}, {-10.0, true}, {0.0, true}, {10.0, true}, {-10.5, false}, {10.5, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.psi);
    t->importarDeAplicacion();
    t->datosEnvolvente = t->datosEnvolvente.copiaProfunda();
    t->datosEnvolvente[2][0].elementosLista()[3] = Valor(comun::formato::textoFlotante(c.psi));
    if (c.admitido) {
      EXPECT_NO_THROW(comprobarNumerosParaCalificar(*t));
    } else {
      EXPECT_THROW(comprobarNumerosParaCalificar(*t), comun::ErrorComplemento);
    }
  }
}

namespace {

// The value the rating reads as `lectura` in the host record `registro` (a handle on it) set to `v`.
void ponerLeido(Valor registro, tesk::Calculos::motorCalificacion::Lectura lectura, Valor v) {
  const auto& lugar = tesk::Calculos::motorCalificacion::lugarLeido(lectura);
  Valor* x = &registro;
  std::size_t n = 0;
  while (n + 1 < lugar.ruta.size() && lugar.ruta[n + 1] >= 0) x = &x->elementosLista()[lugar.ruta[n++]];
  x->elementosLista()[lugar.ruta[n]] = std::move(v);
}

}  // namespace

// A generator's seasonal efficiency is held to the bounds of its kind: refused naming the generator,
// the field, the value and the bound with its reason, in the session's language; each bound taken.
TEST_F(PuenteYVentana, ElRendimientoDeUnGeneradorTieneLosLimitesDeSuTipo) {
  namespace motor = tesk::Calculos::motorCalificacion;
  const std::string etiqueta =
      modelosBase::etiquetaMostrada(*EquipoRendimientoConstante::clase().buscarCampo("rendACSConocido"));
  const struct {
    double rendimiento;
    const char* tipo;
    const char* combustible;
    const char* motivo;  // the start of the reason; none: taken
  } casos[] = {
      {1000.0, "Caldera Estándar", "Gas Natural", "1.000 % debe ser menor o igual que 120 % en una caldera de combustión ("},
      {0.001, "Caldera Estándar", "Gas Natural", "0,001 % debe ser mayor que 10 % en una caldera de combustión ("},
      {120.0, "Caldera Condensación", "Gas Natural", nullptr},
      {150.0, "Efecto Joule", "Electricidad", "150 % debe ser menor o igual que 100 % en un generador de efecto Joule ("},
      {100.0, "Caldera Baja Temperatura", "Electricidad", nullptr},
      {700.0, "Bomba de Calor", "Electricidad", nullptr},
      // A heat pump's seasonal COP typed where its percentage goes; constant-efficiency equipment of any
      // fuel keeps the widest bounds.
      {3.2, "Maquina frigorífica", "Electricidad", "3,2 % debe ser mayor que 50 % en una bomba de calor (un porcentaje, no un coeficiente"},
      {50.5, "Bomba de Calor - Caudal Ref. Variable", "Electricidad", nullptr},
      {3.2, "Equipo de Rendimiento Constante", "Electricidad", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.rendimiento));
    t->importarDeAplicacion();
    t->datosInstalaciones = t->datosInstalaciones.copiaProfunda();
    Lista& caldera = t->datosInstalaciones[4][0].elementosLista();
    caldera[3] = Valor(c.tipo);
    caldera[4] = Valor(c.combustible);
    ponerLeido(t->datosInstalaciones[4][0], motor::kRendimientoACS, Valor(comun::formato::textoFlotante(c.rendimiento)));
    const std::string mensaje = pruebas::rechazo(comprobarNumerosParaCalificar, *t);
    if (!c.motivo) {
      EXPECT_EQ(mensaje, "");
      continue;
    }
    EXPECT_FALSE(mensaje.empty()) << "not refused";
    EXPECT_TRUE(mensaje.starts_with("Generador «Caldera mixta de gas» del host, " + etiqueta + ": " + c.motivo)) << mensaje;
  }
}

// A generator's share of a service is an area of the zone it serves: beyond the whole zone it covers
// what is not there, and is refused naming the generator, the share and the zone's area, small zones
// and large alike; the whole zone is taken.
TEST_F(PuenteYVentana, UnGeneradorNoCubreMasQueSuZona) {
  namespace motor = tesk::Calculos::motorCalificacion;
  const struct {
    double zona, porcentaje;
    bool admitido;
  } casos[] = {{300.0, 200.0, false}, {50.0, 90.0, true}, {50.0, 100.0, true}, {50.0, 100.5, false}, {1000.0, 150.0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.porcentaje) + " % de " + std::to_string(c.zona));
    t->importarDeAplicacion();
    t->datosGen = t->datosGen.copiaProfunda();
    t->datosEnvolvente = t->datosEnvolvente.copiaProfunda();
    t->datosInstalaciones = t->datosInstalaciones.copiaProfunda();
    // Every zone and the building of that area, so the area the boiler serves is, whichever it is.
    t->datosGen.elementosLista()[6] = Valor(c.zona);
    for (Valor& z : t->datosEnvolvente.elementosLista()[3].elementosLista())
      tesk::ponerAtributo(z, motor::lugarLeido(motor::kSuperficieZona).atributo, Valor(c.zona));
    ponerLeido(t->datosInstalaciones[4][0], motor::kCoberturaCal, Valor(c.porcentaje));
    const std::string mensaje = pruebas::rechazo(comprobarNumerosParaCalificar, *t);
    if (c.admitido) {
      EXPECT_EQ(mensaje, "");
      continue;
    }
    EXPECT_FALSE(mensaje.empty()) << "not refused";
    EXPECT_TRUE(mensaje.starts_with("Generador «Caldera mixta de gas» del host (" + comun::formato::textoFlotante(c.porcentaje) +
                                    " % de " + comun::formato::textoFlotante(c.zona) + " m²), " +
                                    modelosBase::etiquetaMostrada(*EquipoGeneracion::clase().buscarCampo("supCal")) + ": "))
        << mensaje;
    EXPECT_TRUE(mensaje.ends_with(comun::formato::exactoParaMostrar(c.zona))) << mensaje;
  }
}

// A generator's share is of its own zone's area, not of the building's: with zones of different areas
// the share is named on its zone, and the area the row says it covers must be that share of its zone.
TEST_F(PuenteYVentana, LaParteDeUnGeneradorEsDeSuZona) {
  namespace motor = tesk::Calculos::motorCalificacion;
  const struct {
    double porcentaje;
    const char* cubierta;  // the area the row gives
    const char* motivo;    // the start of the refusal; none: taken
  } casos[] = {
      {100.0, "40.00", nullptr},
      {50.0, "20.00", nullptr},
      {100.0, "120.00", "El edificio no se puede calificar: Generador «Caldera mixta de gas», ACS, superficie cubierta: 120 m², "
       "y los 40 m² que sirve, al 100 %, son 40 m²"},
      {150.0, "60.00", "Generador «Caldera mixta de gas» del host (150.0 % de 40.0 m²), "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.porcentaje) + " % ~ " + c.cubierta);
    t->importarDeAplicacion();
    t->datosEnvolvente = t->datosEnvolvente.copiaProfunda();
    t->datosInstalaciones = t->datosInstalaciones.copiaProfunda();
    // The ground floor of 40 m², the first of 80 m² (its split covering all of it): the building's
    // 120 m² still. The boiler serves the ground floor.
    for (const Valor& z : t->datosEnvolvente[3].elementos())
      tesk::ponerAtributo(z, motor::lugarLeido(motor::kSuperficieZona).atributo,
                          Valor(tesk::atributo(z, "nombre") == Valor("Planta baja") ? 40.0 : 80.0));
    t->datosInstalaciones[2][0][5].elementosLista()[2].elementosLista()[0] = Valor("80.00");
    Lista& caldera = t->datosInstalaciones[4][0].elementosLista();
    caldera.back() = Valor("Planta baja");
    for (Valor& cobertura : caldera[5].elementosLista())
      if (cobertura[1] != Valor(""))
        cobertura = Valor::lista({Valor(c.cubierta), Valor(comun::formato::conDecimales(c.porcentaje, 2))});
    const std::string mensaje = pruebas::rechazo(comprobarEdificioHost, *t);
    if (!c.motivo) {
      EXPECT_EQ(mensaje, "");
      continue;
    }
    EXPECT_TRUE(mensaje.starts_with(c.motivo)) << mensaje;
  }
}

TEST_F(PuenteYVentana, LaListaDeZonasDeLaCalificacion) {
  t->importarDeAplicacion();
  const Valor zonasHost = t->datosEnvolvente[3];
  t->creaDatosEdificioTesk();
  EXPECT_TRUE(t->datosEdificio->subgrupos.mismoObjeto(zonasHost));

  // Envelope of three entries: the zones of the calculation object it came from, else none.
  t->datosEnvolvente = Valor::lista({t->datosEnvolvente[0], t->datosEnvolvente[1], t->datosEnvolvente[2]});
  t->creaDatosEdificioTesk();
  EXPECT_EQ(t->datosEdificio->subgrupos, Valor::lista());
  EXPECT_THROW(t->listadoZonas(), comun::ErrorComplemento);
  t->zonas = zonasHost;
  t->creaDatosEdificioTesk();
  EXPECT_TRUE(t->datosEdificio->subgrupos.mismoObjeto(zonasHost));
  EXPECT_TRUE(t->listadoZonas().mismoObjeto(zonasHost));
}

TEST_F(PuenteYVentana, CopiaDeUnObjetoDeCalculo) {
  t->importarDeAplicacion();
  t->calculoCalificacion();
  const auto calculo = t->datosEdificio;
  const auto otro = Tesk::crear();
  otro->datosEnvolvente = Valor::lista();
  otro->importarDeDatosEdificio(calculo);
  EXPECT_EQ(otro->version, Valor(""));
  EXPECT_TRUE(otro->datosGen.mismoObjeto(calculo->datosGenerales));
  EXPECT_TRUE(otro->datosEnvolvente.mismoObjeto(calculo->datosEnvolvente));
  EXPECT_TRUE(otro->zonas.mismoObjeto(calculo->subgrupos));
  EXPECT_EQ(otro->datosAnalisis, Valor::lista());
  EXPECT_EQ(otro->datosAdmin.repr(), tesk::datosAdminEnBlanco().repr());
  EXPECT_FALSE(otro->datosEdificio);

  const Valor conjuntos = Valor::lista({tesk::grupoMedidasMejora({.nombre = Valor("A")}),
                                        tesk::grupoMedidasMejora({.nombre = Valor("B")}),
                                        tesk::grupoMedidasMejora({.nombre = Valor("A")})});
  otro->importarDeDatosEdificio(calculo, {.listadoConjuntosMM = conjuntos, .versionTesk = Valor("TESKv2.3 Residencial")});
  EXPECT_TRUE(otro->listadoConjuntosMMUsuario.mismoObjeto(conjuntos));
  EXPECT_EQ(otro->filterMedidaMejora("nombre", Valor("A")).tamano(), 2u);
  EXPECT_EQ(otro->filterMedidaMejora("nombre", Valor("C")), Valor::lista());
  EXPECT_THROW(otro->importarDeDatosEdificio(nullptr), comun::ErrorComplemento);
}

TEST_F(PuenteYVentana, RefrescoDeLosPanelesEnSuOrden) {
  t->importarDeArchivo(tesk::pruebas::rutaMuestra());
  t->actualizarTodosLosPanelesEnAplicacionTesk();
  // Every structure handed over by reference; the on-demand panels are closed, so neither the rating
  // panel nor the measures panel is asked anything.
  EXPECT_TRUE(v().panelDatosAdministrativos.datosCargados().mismoObjeto(t->datosAdmin));
  EXPECT_TRUE(v().panelDatosGenerales.datosCargados().mismoObjeto(t->datosGen));
  EXPECT_TRUE(v().panelEnvolvente.datosCargados().mismoObjeto(t->datosEnvolvente));
  EXPECT_TRUE(v().panelInstalaciones.datosCargados().mismoObjeto(t->datosInstalaciones));
  EXPECT_TRUE(v().datosSombras.mismoObjeto(t->datosSombras));
  EXPECT_TRUE(v().nuevoListadoSombras.mismoObjeto(t->nuevoListadoSombras));
  EXPECT_TRUE(v().listadoCerramientos.mismoObjeto(t->listadoNombresSistemasConstrutivos));
  EXPECT_TRUE(v().listadoComposicionesCerramientos.mismoObjeto(t->listadoComposicionesCerramientos));
  EXPECT_TRUE(v().listadoConjuntosMMUsuario.mismoObjeto(t->listadoConjuntosMMUsuario));
  EXPECT_TRUE(v().configuracionInforme.mismoObjeto(t->configuracionInforme));
  EXPECT_TRUE(v().diccInformacionExtra.mismoObjeto(t->diccInformacionExtra));
  EXPECT_TRUE(v().panelAnalisisEconomico.panelDatosEconomicos.datosCargados().mismoObjeto(t->datosAnalisis[1]));
  EXPECT_TRUE(v().panelAnalisisEconomico.panelCosteMedidas.datosCargados().mismoObjeto(t->datosAnalisis[2]));
  EXPECT_EQ(v().panelCalificacion.registro().cuantas("cargarDatos"), 0u);
  EXPECT_EQ(v().panelMedidasMejora.registro().cuantas("abrirPanelMedidasMejora"), 0u);

  // The view switch before the load, in both panels; the economic panel's four steps in order.
  const auto& envolvente = v().panelEnvolvente;
  EXPECT_LT(cuando(envolvente.panelBotones.registro(), "OnVistaNormalBoton"), cuando(envolvente.registro(), "cargarDatos"));
  const auto& instalaciones = v().panelInstalaciones;
  EXPECT_LT(cuando(instalaciones.panelBotones.registro(), "OnVistaNormalBoton"),
            cuando(instalaciones.registro(), "cargarDatos"));
  const auto& economico = v().panelAnalisisEconomico;
  EXPECT_LT(cuando(economico.panelDatosEconomicos.registro(), "cargarDatos"),
            cuando(economico.panelCosteMedidas.registro(), "cargarDatos"));
  EXPECT_LT(cuando(economico.panelCosteMedidas.registro(), "cargarDatos"),
            cuando(economico.panelResultado.registro(), "incluirConjuntosMedidas"));
  EXPECT_LT(cuando(economico.panelResultado.registro(), "incluirConjuntosMedidas"),
            cuando(economico.registro(), "onNotebookChanged"));
  EXPECT_LT(cuando(v().panelDatosAdministrativos.registro(), "cargarDatos"),
            cuando(v().panelDatosGenerales.registro(), "cargarDatos"));
  EXPECT_LT(cuando(v().panelDatosGenerales.registro(), "cargarDatos"), cuando(envolvente.registro(), "cargarDatos"));
  EXPECT_LT(cuando(envolvente.registro(), "cargarDatos"), cuando(instalaciones.registro(), "cargarDatos"));

  // With the rating and measures panels open: the rating panel loaded once with the calculation
  // object, after the installations; the measures panel asked to rebuild after the list was set.
  v().mostrarPanelCalificacion();
  v().mostrarPanelMedidasMejora();
  EXPECT_THROW(t->actualizarPanelesCasoBaseAplicacionTesk(), comun::ErrorComplemento);  // not rated yet
  t->calculoCalificacion();
  t->actualizarPanelesCasoBaseAplicacionTesk();
  EXPECT_EQ(v().panelCalificacion.calculoCargado(), t->datosEdificio);
  EXPECT_EQ(v().panelCalificacion.registro().cuantas("cargarDatos"), 1u);
  EXPECT_LT(cuando(instalaciones.registro(), "cargarDatos"), cuando(v().panelCalificacion.registro(), "cargarDatos"));
  t->listadoConjuntosMMUsuario = Valor::lista();
  t->actualizarPanelMMEnAplicacionTesk();
  EXPECT_TRUE(v().listadoConjuntosMMUsuario.mismoObjeto(t->listadoConjuntosMMUsuario));
  EXPECT_EQ(v().panelMedidasMejora.registro().cuantas("abrirPanelMedidasMejora"), 1u);

  // Recalculations: the measures only while their panel is open, the economic analysis always.
  t->recalcularMMYActualizarPanel();
  t->recalcularAnalisisEconomicoYActualizarPanel();
  EXPECT_EQ(v().notebook1.registro().cuantas("recalcularMedidasDeMejora"), 1u);
  t->cerrarPanelMMEnAplicacionTesk();
  t->recalcularMMYActualizarPanel();
  t->recalcularAnalisisEconomicoYActualizarPanel();
  EXPECT_EQ(v().notebook1.registro().cuantas("recalcularMedidasDeMejora"), 1u);
  EXPECT_EQ(v().notebook1.registro().cuantas("recalcularAnalisisEconomico"), 2u);

  t->datosAnalisis = Valor::lista({Valor::lista()});
  EXPECT_THROW(t->actualizarPanelAnalisisEconomicoPreciosEnergiaEnAplicacionTesk(), comun::ErrorComplemento);
}

TEST_F(PuenteYVentana, CerrarLosPanelesBajoDemanda) {
  v().mostrarPanelCalificacion();
  v().mostrarPanelMedidasMejora();
  v().mostrarPanelAnalisisEconomico();
  ASSERT_EQ(v().paneles.size(), 7u);
  const auto menu = v().menuCalificar.GetMenuItems();
  ASSERT_FALSE(menu[1]->IsEnabled());

  // Closing a panel that is not open changes nothing.
  t->cerrarPanelCalificacionEnAplicacionTesk();
  t->cerrarPanelCalificacionEnAplicacionTesk();
  EXPECT_EQ(v().paneles.size(), 6u);
  EXPECT_TRUE(v().panelCalificacion.IsShown());  // the rating panel is only taken off the notebook

  t->cerrarPanelMMEnAplicacionTesk();
  EXPECT_EQ(v().paneles.size(), 5u);
  EXPECT_EQ(v().paneles.back(), &v().panelAnalisisEconomico);  // moved down one page, still found
  EXPECT_TRUE(menu[1]->IsEnabled());
  EXPECT_TRUE(v().botonMejoras11.IsEnabled());
  EXPECT_FALSE(v().panelMedidasMejora.IsShown());
  EXPECT_FALSE(v().botonEconomico11.IsEnabled());
  // The item and button are enabled before the page goes; the panel is hidden after.
  EXPECT_LT(cuando(menu[1]->registro(), "Enable"), cuando(v().notebook1.registro(), "RemovePage"));
  EXPECT_LT(cuando(v().notebook1.registro(), "RemovePage"), cuando(v().panelMedidasMejora.registro(), "Show"));

  t->cerrarPanelAnalisisEconomicoEnAplicacionTesk();
  EXPECT_EQ(v().paneles.size(), 4u);
  EXPECT_EQ(v().notebook1.GetPageCount(), 4u);
  EXPECT_TRUE(v().botonEconomico11.IsEnabled());
  EXPECT_FALSE(v().panelAnalisisEconomico.IsShown());
  for (const auto& l : v().notebook1.registro().llamadas())
    if (l.metodo == "RemovePage") {
      EXPECT_EQ(l.argumentos.at(0), Valor(4));
    }
}

}  // namespace
}  // namespace interfazTesk

namespace interfazTesk {
namespace {

// What the export gives back as the host wrote it is never a difference on purpose, what it shares
// neither; the general data the host hands as its panel's texts are one only while they spell the same
// number to the host's twelve significant digits, so a datum changed or rounded makes the files differ,
// and so is a measure's cost cell; inside a measure set only the fields its rating stores are, in value
// and in what they share (a whole-building set stores only its buildings), and any other difference
// there is none.
TEST(DiferenciasExportacion, UnNumeroCambiadoNoEsUnaDiferenciaBuscada) {
  const struct {
    const char* diferencia;
    bool buscada;
  } casos[] = {
      {"datosGen[6]: 120.5 ≠ u'120.5'", true},
      {"datosGen[16]: 0.7996000000000001 ≠ u'0.7996'", true},
      {"datosGen[6]: '120,5' ≠ 120.5", true},
      {"datosGen[6]: '120,5' ≠ 130.5", false},
      {"datosGen[6]: 120.125 ≠ u'120.13'", false},
      {"datosInstalaciones[4][0][5][0][0]: 120.0 ≠ u'120.00'", false},
      {"configuracionInforme[5][0]: '1/2/2024' ≠ u'01/02/2024'", false},
      {"datosAnalisis[3]: (falta) ≠ None", false},
      // A cost cell of a measure read: the same number only.
      {"datosAnalisis[2][3][4]: u'7140' ≠ '7140.0'", true},
      {"datosAnalisis[2][0][5]: '20' ≠ '20.0'", true},
      {"datosAnalisis[2][0][5]: '20' ≠ '25.0'", false},
      {"datosAnalisis[2][0][1]: '20' ≠ '20.0'", false},
      {"datosAnalisis[2][0][5]: comparte la lista de datosAnalisis[2][1][5] en el original, no en la copia", false},
      {"datosGen[6]: comparte la lista de datosGen[5] en el original, no en la copia", false},
      {"datosInstalaciones[3][0][5][2]: comparte la lista de datosInstalaciones[3][0][5][1] en el original, no en "
       "la copia",
       false},
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora['datosNuevoEdificio']: (falta) ≠ <datosEdificio>", true},
      {"listadoConjuntosMMUsuario[12].grupoMedidasMejora['datosEdificioOriginal']: None ≠ <datosEdificio.datosEdificio instance>", true},
      {"listadoConjuntosMMUsuario[1].grupoMedidasMejora['huecosMejorados'][0].HuecoEstimadas['Uvidrio']: 2.8 ≠ 1.4", true},
      {"listadoConjuntosMMUsuario[1].grupoMedidasMejora['cerramientosMejorados']: (falta) ≠ []", true},
      {"listadoConjuntosMMUsuario[1].grupoMedidasMejora['puentesTermicosMejorados'][2][3]: u'0.2' ≠ u'0.1'", true},
      {"listadoConjuntosMMUsuario[1].grupoMedidasMejora['datosInstalaciones']: (falta) ≠ [[], []]", true},
      {"listadoConjuntosMMUsuario[1].grupoMedidasMejora['medidasMejoraEnvolvente']: comparte la lista de "
       "listadoConjuntosMMUsuario[1].grupoMedidasMejora['mejoras'][0] en la copia, no en el original",
       true},
      {"listadoConjuntosMMUsuario[0].mejoraEdificioCompleto['datosNuevoEdificio']: None ≠ <datosEdificio>", true},
      {"listadoConjuntosMMUsuario[0].mejoraEdificioCompleto['huecosMejorados']: (falta) ≠ []", false},
      // The set's own entries, name and texts go back as read: a value changed or a list shared apart.
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora['mejoras'][1][1][4][0][2][1]: 473.92 ≠ 746.46", false},
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora['mejoras'][1][1][1]: comparte la lista de "
       "listadoConjuntosMMUsuario[0].grupoMedidasMejora['mejoras'][1][1][0] en el original, no en la copia",
       false},
      {"listadoConjuntosMMUsuario[1].grupoMedidasMejora['x']: comparte la lista de "
       "listadoConjuntosMMUsuario[0].grupoMedidasMejora['x'] en la copia, no en el original",
       false},
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora['nombre']: u'Nivel 1' ≠ u'Nivel 2'", false},
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora['caracteristicas']: None ≠ ''", false},
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora['datosNuevoEdificioX']: (falta) ≠ 1", false},
      {"listadoConjuntosMMUsuario[0].grupoMedidasMejora: datosEdificio.x ≠ datosEdificio.y", false},
      {"listadoConjuntosMMUsuario[2]: registro presente en un solo archivo", false},
  };
  for (const auto& c : casos) EXPECT_EQ(motivoDiferenciaExportacion(c.diferencia) != nullptr, c.buscada) << c.diferencia;
}

}  // namespace
}  // namespace interfazTesk
