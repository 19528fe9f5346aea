/*
 * Checks how project files of fourteen pickled records are written, read back, completed, checked
 * for shape and compared. Most tests start from blank, varied or sample records, write them into
 * the fixture's folder and compare what is read with what went in. Damaged, cut or overlong files
 * are made from raw record bytes, so the expected record number and byte offset can be computed
 * from the sizes of shorter streams. The last tests make saving fail, at once or partway, and
 * require the destination to keep its bytes with no extra file left beside it.
 */
#include "tesk/archivoTesk.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ayudaPruebas.h"
#include "comun/Diccionario.h"
#include "comun/comparacionEstricta.h"
#include "comun/formatoPickle.h"
#include "comun/recorte.h"
#include "tesk/clasesHost.h"
#include "tesk/comparacionRegistros.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/proyectoEnBlanco.h"

namespace tesk {
namespace {

using comun::Valor;
using pruebas::huella;

class ArchivoTesk : public ::testing::Test {
protected:
  // gtest builds a new fixture for each test, so each has its own folder object. The tests that
  // count directory entries rely on having put one file in it.
  pruebas::CarpetaTemporal carpeta;

  // The raw bytes of the first `n` records, as the host would have written them.
  static std::string primerosRegistros(const std::vector<Valor>& registros, std::size_t n) {
    comun::pickle::Escritor e(comun::pickle::FinDeLinea::CRLF);
    // The index wraps round, so n may exceed the number of records: with fourteen, n = 15 adds the
    // first one again. This makes streams with whole records after the last. The vector must not
    // be empty, or the remainder would divide by zero.
    for (std::size_t i = 0; i < n; ++i) e.escribirRegistro(registros[i % registros.size()]);
    return e.datos();
  }
};

// Records with every kind the host stores: both kinds of text, numbers, nested lists and tuples,
// a dict, host objects of each allowed class, and one object reached twice inside a record.
std::vector<Valor> registrosVariados() {
  std::vector<Valor> r = registrosEnBlanco();
  // One zone object, placed twice in the same list below; a test then checks that reading gives
  // one shared object and not two equal ones.
  const Valor zona = claseZona({.nombre = Valor("Planta baja"), .superficie = Valor("60.0")});
  r[0] = Valor("TESKv2.3 PequeñoTerciario");
  r[3] = Valor::lista(
      {Valor::lista(), Valor::lista({huecoConocidas(), huecoEstimadas()}), Valor::lista(), Valor::lista({zona, zona})});
  r[5] = Valor::lista({grupoMedidasMejora({.nombre = Valor("Conjunto 1")}),
                       mejoraEdificioCompleto({.nombre = Valor("Otro.tesk"), .mejoras = Valor("C:\\p\\Otro.tesk")})});
  r[8] = Valor::lista({composicionCerramiento({.nombre = Valor::bytes("Fábrica"), .transmitancia = Valor(1.5)})});
  // A Unicode text beside a byte text whose 0xF3 is ó in Windows-1252: the two kinds must come
  // back as different kinds.
  r[10] = Valor::lista({Valor("Sin patrón"), Valor::bytes("Patr\xf3n 1")});
  r[12] = Valor::diccionario({{Valor("Orvel"), Valor("{\"a\": 1}")}, {Valor::bytes("otro"), Valor(7)}});
  // False is the opposite of what completarRegistros supplies for a missing record 14, so a
  // default cannot be mistaken for the stored value.
  r[13] = Valor(false);
  // 1LL << 40 is 1,099,511,627,776, too large for 32 bits, so a reader or writer that narrowed
  // integers would be caught here.
  r[2].elementosLista()[13] = Valor::tupla({Valor(true), Valor(3.5), Valor(1LL << 40)});
  return r;
}

TEST_F(ArchivoTesk, IdaYVueltaDeCatorceRegistros) {
  for (const auto& [nombre, registros] :
       {std::pair{"en blanco", registrosEnBlanco()}, std::pair{"variados", registrosVariados()},
        std::pair{"muestra", muestra::registrosViviendaD3()}}) {
    // The same path serves the three sets, so the second and third saves also replace an existing
    // file.
    const auto ruta = carpeta / "proyecto.tesk";
    escribirArchivoTesk(ruta, registros);
    const std::vector<Valor> leidos = leerArchivoTesk(ruta);
    // Must stop the test on a wrong count, since the loop below indexes fourteen records.
    ASSERT_EQ(leidos.size(), kRegistrosArchivo) << nombre;
    for (std::size_t i = 0; i < kRegistrosArchivo; ++i)
      EXPECT_EQ(huella(leidos[i]), huella(registros[i])) << nombre << ", registro " << i + 1;
  }
}

TEST_F(ArchivoTesk, UnObjetoRepetidoDentroDeUnRegistroVuelveCompartido) {
  const auto ruta = carpeta / "proyecto.tesk";
  escribirArchivoTesk(ruta, registrosVariados());
  const Valor zonas = leerArchivoTesk(ruta)[3][3];
  // Tests identity, not equality: two separate zones with equal attributes would fail here.
  EXPECT_TRUE(zonas[0].mismoObjeto(zonas[1]));
}

// Files compared record by record: the differences of the records that differ (of value or of what
// they share), an older original completed with the defaults of its missing records, a damaged record
// an error naming it.
TEST_F(ArchivoTesk, ComparacionDeArchivosRegistroARegistro) {
  const auto muestra = muestra::registrosViviendaD3();
  const auto original = carpeta / "original.tesk";
  escribirArchivoTesk(original, muestra);
  const auto antiguo = carpeta / "antiguo.tesk";
  // Holds the mandatory records and stops there, like a file from before the optional ones. It is
  // written as raw bytes because escribirArchivoTesk refuses a short list.
  pruebas::escribirBytes(antiguo, primerosRegistros(muestra, kRegistrosObligatorios));
  // Applies a change to a copy of the sample and saves it. The copy is deep because Valor objects
  // can share their contents, and a change inside a list could otherwise reach the sample. The
  // path is the same on each call, so a file must be compared before the next one is made.
  const auto copia = [&](const std::function<void(std::vector<Valor>&)>& cambio) {
    std::vector<Valor> r;
    for (const Valor& v : muestra) r.push_back(v.copiaProfunda());
    cambio(r);
    const auto ruta = carpeta / "copia.tesk";
    escribirArchivoTesk(ruta, r);
    return ruta;
  };
  const auto sinCambios = [](std::vector<Valor>&) {};
  // The last record one list held twice; the copy writes it twice or once.
  const auto compartido = carpeta / "compartido.tesk";
  // Serves both to build the compartido file and as the change of one case, so the two files have
  // the same sharing and must show no difference.
  const auto unaVez = [](std::vector<Valor>& r) {
    const Valor l = Valor::lista({1});
    r.back() = Valor::lista({l, l});
  };
  {
    std::vector<Valor> r = muestra;
    unaVez(r);
    escribirArchivoTesk(compartido, r);
  }
  struct Caso {
    const char* nombre;
    std::filesystem::path original;
    std::function<void(std::vector<Valor>&)> cambio;
    std::vector<std::string> diferencias;
    // How many records the original really holds, before defaults are added: fewer for the older
    // file.
    std::size_t registrosOriginal;
  } casos[] = {
      {"iguales", original, sinCambios, {}, kRegistrosArchivo},
      {"dos cambios",
       original,
       [](std::vector<Valor>& r) {
         // Two changes in different records: one value replaced, and one list shortened. The
         // expected differences follow the order of the records, and the lost element is reported
         // at its old index as (falta).
         r[2].elementosLista()[6] = Valor("99");
         comun::Lista& opacos = r[3].elementosLista()[0].elementosLista();
         opacos.pop_back();
       },
       {"datosGen[6]: " + muestra[2][6].repr() + " ≠ " + Valor("99").repr(),
        "datosEnvolvente[0][" + std::to_string(muestra[3][0].tamano() - 1) + "]: " + muestra[3][0][-1].repr() +
            " ≠ (falta)"},
       kRegistrosArchivo},
      {"antiguo, la copia con los valores por omisión", antiguo,
       [](std::vector<Valor>& r) { r = completarRegistros({r.begin(), r.begin() + kRegistrosObligatorios}); }, {},
       kRegistrosObligatorios},
      {"antiguo, la copia con otro valor", antiguo,
       [](std::vector<Valor>& r) {
         // Keeps the mandatory records and fills in the rest with defaults, so this copy matches
         // the completed older file except for the value set next.
         r = completarRegistros({r.begin(), r.begin() + kRegistrosObligatorios});
         r[13] = Valor(false);
       },
       {"esEdificioExistente: True ≠ False"}, kRegistrosObligatorios},
      {"compartida en ambos", compartido, unaVez, {}, kRegistrosArchivo},
      {"compartida y escrita aparte", compartido,
       [](std::vector<Valor>& r) { r.back() = Valor::lista({Valor::lista({1}), Valor::lista({1})}); },
       {"esEdificioExistente[1]: comparte la lista de esEdificioExistente[0] en el original, no en la copia"},
       kRegistrosArchivo},
  };
  for (const Caso& c : casos) {
    const auto r = compararArchivosTesk(c.original, copia(c.cambio));
    EXPECT_EQ(r.diferencias, c.diferencias) << c.nombre;
    EXPECT_EQ(r.registrosOriginal, c.registrosOriginal) << c.nombre;
  }

  const auto danado = carpeta / "danado.tesk";
  std::string datos = primerosRegistros(muestra, kRegistrosArchivo);
  // "(lp" opens a list in the pickle text format. The first record is a text, so the first list
  // lies in a later one, which is why the error must name a record above 1.
  datos[datos.find("(lp")] = 'X';
  pruebas::escribirBytes(danado, datos);
  try {
    compararArchivosTesk(original, danado);
    ADD_FAILURE() << "un registro dañado debe fallar";
  } catch (const ErrorArchivoTesk& e) {
    // The damaged file is the second argument, and the error must carry its path and not the
    // original's.
    EXPECT_EQ(e.ruta(), danado);
    EXPECT_GT(e.registro(), 1u);
  }
}

TEST_F(ArchivoTesk, EnDiscoCadaLineaAcabaEnCRLF) {
  const auto ruta = carpeta / "proyecto.tesk";
  const auto registros = muestra::registrosViviendaD3();
  escribirArchivoTesk(ruta, registros);
  const std::string bytes = pruebas::leerBytes(ruta);
  // What reaches the disk must equal the serialization in memory, with no line ending translated
  // on the way.
  EXPECT_EQ(bytes, serializarArchivoTesk(registros));
  // Makes sure there are line endings at all; without one the loop below would check nothing.
  ASSERT_NE(bytes.find("\r\n"), std::string::npos);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_EQ(bytes[i - 1], '\r') << "LF sin CR en el byte " << i;
    }
  }
}

TEST_F(ArchivoTesk, LosRegistros13Y14SonOpcionalesYLoQueSigueAl14NoSeLeeConUnAviso) {
  const auto registros = muestra::registrosViviendaD3();
  // Its size is the offset where leftover bytes begin, so it gives both the expected count and the
  // starting byte of the warning.
  const std::string catorce = primerosRegistros(registros, 14);
  const struct {
    std::string datos;
    // Records the reader must return. Twelve and thirteen are complete files, and anything past
    // fourteen is left out.
    std::size_t leidos;
    std::size_t sobrantes;  // bytes after record 14
  } casos[] = {
      {primerosRegistros(registros, 12), 12, 0},
      {primerosRegistros(registros, 13), 13, 0},
      {catorce, 14, 0},
      {primerosRegistros(registros, 15), 14, primerosRegistros(registros, 15).size() - catorce.size()},
      {primerosRegistros(registros, 30), 14, primerosRegistros(registros, 30).size() - catorce.size()},
      {catorce + "basura", 14, 6},
  };
  for (const auto& c : casos) {
    const auto ruta = carpeta / "r.tesk";
    pruebas::escribirBytes(ruta, c.datos);
    std::vector<std::string> avisos;
    const auto r = leerArchivoTesk(ruta, &avisos);
    ASSERT_EQ(r.size(), c.leidos) << c.datos.size() << " bytes";
    // Comparing the last record read shows that reading stopped at the right one, for instance at
    // index 11 in the file of twelve.
    EXPECT_EQ(huella(r.back()), huella(registros[c.leidos - 1]));
    if (c.sobrantes == 0) {
      // The streamed avisos.front() is evaluated when the expectation fails, that is, when there
      // is a warning to show.
      EXPECT_TRUE(avisos.empty()) << avisos.front();
      continue;
    }
    ASSERT_EQ(avisos.size(), 1u);
    // The warning must give the path, the number of bytes ignored and where they begin.
    for (const std::string& parte : {ruta.string(), std::to_string(c.sobrantes) + " bytes que siguen al registro 14",
                                     "desde el byte " + std::to_string(catorce.size())})
      EXPECT_NE(avisos[0].find(parte), std::string::npos) << avisos[0];
  }
  // A file written before the last two records existed reads as the host reads it.
  const auto completos = completarRegistros(leerRegistrosTesk(primerosRegistros(registros, 12), "doce.tesk"));
  ASSERT_EQ(completos.size(), kRegistrosArchivo);
  // The defaults for the missing records: an empty dictionary for the thirteenth and true for the
  // fourteenth.
  EXPECT_EQ(huella(completos[12]), huella(Valor::diccionario()));
  EXPECT_EQ(huella(completos[13]), huella(Valor(true)));
}

TEST_F(ArchivoTesk, UnArchivoRotoDaUnErrorQueNombraArchivoRegistroYByte) {
  const auto registros = muestra::registrosViviendaD3();
  const std::string bien = primerosRegistros(registros, 14);
  const std::string doce = primerosRegistros(registros, 12);
  // The sizes of the three- and four-record streams mark where record 4 begins and ends, so one
  // case can cut the file halfway through it.
  const std::string tres = primerosRegistros(registros, 3);
  const std::string cuatro = primerosRegistros(registros, 4);
  // A well-formed stream that names a class outside the host's. The reader must refuse it by name,
  // in the first record.
  comun::pickle::Escritor ajeno(comun::pickle::FinDeLinea::CRLF);
  ajeno.escribirRegistro(nuevoObjetoHost("os", "system"));

  struct Caso {
    const char* nombre;
    std::string datos;
    std::size_t registro;
    // The lowest offset the error may report; the file's size is the highest. For the file of
    // eleven records the two are equal, which pins the error to the end of the file.
    std::size_t desplazamientoMinimo;
    const char* texto;  // part of the message
  };
  const Caso casos[] = {
      {"basura desde el principio", "esto no es un proyecto", 1, 0, "registro 1 (versión)"},
      {"cortado en el registro 4", bien.substr(0, tres.size() + (cuatro.size() - tres.size()) / 2), 4, tres.size(),
       "registro 4 (envolvente)"},
      {"acaba antes del registro 12", primerosRegistros(registros, 11), 12, primerosRegistros(registros, 11).size(),
       "registro 12 (configuración del informe)"},
      {"basura en el registro 13", doce + "basura", 13, doce.size(), "registro 13 (información adicional)"},
      {"clase no permitida", ajeno.datos(), 1, 0, "os.system"},
  };
  for (const auto& c : casos) {
    const auto ruta = carpeta / "roto.tesk";
    pruebas::escribirBytes(ruta, c.datos);
    try {
      // Read without a list for warnings: a broken record throws whether or not the caller asked
      // for them.
      leerArchivoTesk(ruta);
      ADD_FAILURE() << c.nombre << ": no falló";
    } catch (const ErrorArchivoTesk& e) {
      const std::string mensaje = e.what();
      EXPECT_EQ(e.registro(), c.registro) << c.nombre << ": " << mensaje;
      EXPECT_GE(e.desplazamiento(), c.desplazamientoMinimo) << c.nombre;
      EXPECT_LE(e.desplazamiento(), c.datos.size()) << c.nombre;
      EXPECT_NE(mensaje.find(ruta.string()), std::string::npos) << c.nombre << ": " << mensaje;
      EXPECT_NE(mensaje.find(c.texto), std::string::npos) << c.nombre << ": " << mensaje;
      EXPECT_NE(mensaje.find("byte " + std::to_string(e.desplazamiento())), std::string::npos) << mensaje;
    }
  }

  try {
    leerArchivoTesk(carpeta / "no_existe.tesk");
    ADD_FAILURE() << "un archivo que no existe no falló";
  } catch (const ErrorArchivoTesk& e) {
    // Record 0 means the failure belongs to the file and not to one of its records, which count
    // from 1.
    EXPECT_EQ(e.registro(), 0u);
    EXPECT_NE(std::string(e.what()).find("no_existe.tesk"), std::string::npos) << e.what();
  }
}

// A record of more than a mebibyte: the reader of a file lets go of it once past it, and what follows
// reads, fails and is compared as in a small file, offsets counted from the file's start.
TEST_F(ArchivoTesk, UnArchivoGrandeSeLeeComoUnoPequeno) {
  auto registros = muestra::registrosViviendaD3();
  comun::Lista vidrios;
  for (int i = 0; i < 100000; ++i) vidrios.push_back(Valor("vidrio " + std::to_string(i)));
  registros[7] = Valor::lista(std::move(vidrios));
  const std::string doce = primerosRegistros(registros, 12);
  const std::string catorce = primerosRegistros(registros, 14);
  // Record 8 alone must exceed 1,048,576 bytes, or the test would not reach the large-record
  // handling it is for.
  ASSERT_GT(primerosRegistros(registros, 8).size() - primerosRegistros(registros, 7).size(), std::size_t{1} << 20);
  const auto ruta = carpeta / "grande.tesk";

  pruebas::escribirBytes(ruta, catorce + "basura");
  std::vector<std::string> avisos;
  const auto leidos = leerArchivoTesk(ruta, &avisos);
  ASSERT_EQ(leidos.size(), kRegistrosArchivo);
  for (std::size_t i = 0; i < kRegistrosArchivo; ++i) EXPECT_EQ(huella(leidos[i]), huella(registros[i])) << i;
  ASSERT_EQ(avisos.size(), 1u);
  // The offset is still counted from the start of the file, although the reader has let go of
  // earlier bytes by then.
  for (const std::string& parte : {std::string("6 bytes que siguen al registro 14"), "desde el byte " + std::to_string(catorce.size())})
    EXPECT_NE(avisos[0].find(parte), std::string::npos) << avisos[0];

  pruebas::escribirBytes(ruta, doce + "basura");
  try {
    leerArchivoTesk(ruta);
    ADD_FAILURE() << "un registro 13 roto no falló";
  } catch (const ErrorArchivoTesk& e) {
    EXPECT_EQ(e.registro(), 13u) << e.what();
    // The error must fall within the six bytes of "basura", which start where the twelfth record
    // ends.
    EXPECT_GE(e.desplazamiento(), doce.size());
    EXPECT_LE(e.desplazamiento(), doce.size() + 6);
    // The exception carries the records read before the failure: the twelve mandatory ones.
    EXPECT_EQ(e.registrosLeidos().size(), kRegistrosObligatorios);
  }

  // The big record, equal in both, is passed over; the one that differs after it is found.
  auto otros = registros;
  // Replacing the whole dictionary drops the sample's "observaciones" and adds "clave", which
  // accounts for the two differences below.
  otros[12] = Valor::diccionario({{Valor("clave"), Valor(1)}});
  const auto copia = carpeta / "copia.tesk";
  pruebas::escribirBytes(ruta, catorce);
  pruebas::escribirBytes(copia, primerosRegistros(otros, 14));
  const auto comparacion = compararArchivosTesk(ruta, copia);
  ASSERT_EQ(comparacion.diferencias.size(), 2u);
  // rfind with position 0 tests for a prefix; the rest of the text shows the sample's own value
  // and is left unchecked.
  EXPECT_EQ(comparacion.diferencias[0].rfind("diccInformacionExtra[u'observaciones']: ", 0), 0u) << comparacion.diferencias[0];
  EXPECT_EQ(comparacion.diferencias[1], "diccInformacionExtra[u'clave']: (falta) ≠ 1");
}

// What a read file holds takes no more room than it needs: no list holds spare room, and host objects
// of the same attributes (one class's elements) share one key table.
TEST_F(ArchivoTesk, LoLeidoNoGuardaSitioDeMasYLosObjetosParecidosCompartenClaves) {
  const auto ruta = carpeta / "escalada.tesk";
  escribirArchivoTesk(ruta, muestra::registrosEscalados(muestra::registrosViviendaD3(), 5));
  std::size_t objetos = 0, contenedores = 0;
  // These point into the records read below, so they hold while that vector lives and is not
  // changed.
  std::vector<const comun::Diccionario*> primeros;  // the first dict of each key sequence
  // A std::function because the walk calls itself, which a plain lambda cannot do by its own name.
  const std::function<void(const Valor&)> recorrer = [&](const Valor& v) {
    if (v.esLista()) {
      ++contenedores;
      EXPECT_EQ(v.elementos().capacity(), v.elementos().size()) << comun::reprRecortado(v);
      for (const Valor& e : v.elementos()) recorrer(e);
    } else if (v.esTupla()) {
      for (const Valor& e : v.elementos()) recorrer(e);
    } else if (v.esDiccionario() || v.esObjetoHost()) {
      const comun::Diccionario& d = v.esDiccionario() ? v.dicc() : v.objetoHost().atributos;
      ++contenedores;
      // Objects without attributes have no keys to share and are left out of the count.
      if (v.esObjetoHost() && !d.vacio()) {
        ++objetos;
        // Looks for an earlier object with equal keys in the same order. The first of each
        // sequence is kept as the reference, and later ones must share its key table.
        const auto igual = std::find_if(primeros.begin(), primeros.end(), [&](const comun::Diccionario* p) {
          if (p->tamano() != d.tamano()) return false;
          for (std::size_t i = 0; i < d.tamano(); ++i)
            if (!comun::igualesEstrictos(p->clave(i), d.clave(i))) return false;
          return true;
        });
        if (igual == primeros.end())
          primeros.push_back(&d);
        else
          EXPECT_TRUE(d.comparteClavesCon(**igual)) << v.objetoHost().clase;
      }
      for (const auto& [clave, valor] : d) recorrer(valor);
    }
  };
  const auto registros = leerArchivoTesk(ruta);
  for (const Valor& r : registros) recorrer(r);
  // More than five objects for each distinct key sequence, so the sharing check above has run many
  // times.
  EXPECT_GT(objetos, 5 * primeros.size());  // the walk saw many objects of few kinds
  EXPECT_GT(contenedores, 100u);
}

TEST_F(ArchivoTesk, UnRegistroSinLaFormaQueElHostLeeNombraRegistroYPosicion) {
  const auto muestra = muestra::registrosViviendaD3();
  // The sample and the blank project must pass untouched, so the errors below come from the change
  // each case makes.
  for (const auto& registros : {muestra, registrosEnBlanco()}) EXPECT_NO_THROW(comprobarFormaRegistros("a.tesk", registros));
  const struct {
    std::size_t registro;  // from 1
    std::function<void(Valor&)> cambio;
    // Part of the expected message. Positions inside a text count from 0: in "Casa \x81" five
    // characters come before the undefined byte, so it is at position 5.
    const char* texto;
  } casos[] = {
      {1, [](Valor& r) { r = Valor(2.3); }, "registro 1 (versión): 2.3 en lugar de un texto"},
      {2, [](Valor& r) { r = Valor(7); }, "registro 2 (datos administrativos): 7 en lugar de una lista"},
      {2, [](Valor& r) { r = Valor::lista({Valor("x")}); }, "debe tener al menos 16 elementos y tiene 1"},
      {2, [](Valor& r) { r.elementosLista()[15] = Valor("x"); },
       "registro 2 (datos administrativos): posición 15: «x» en lugar de una lista"},
      {3, [](Valor& r) { r = Valor(); }, "registro 3 (datos generales): ningún valor en lugar de una lista"},
      {4, [](Valor& r) { r.elementosLista()[2] = Valor(7); },
       "registro 4 (envolvente): posición 2: 7 en lugar de una lista"},
      {5, [](Valor& r) { r.elementosLista()[4] = Valor("x"); },
       "registro 5 (instalaciones): posición 4: «x» en lugar de una lista"},
      {6, [](Valor& r) { r = Valor(7); }, "registro 6 (conjuntos de medidas de mejora): 7 en lugar de una lista"},
      {7, [](Valor& r) { r = Valor::lista(); }, "registro 7 (análisis económico): debe tener al menos 3 elementos"},
      {12, [](Valor& r) { r.elementosLista()[6] = Valor(""); },
       "registro 12 (configuración del informe): posición 6: «» en lugar de una lista"},
      // A byte text Windows-1252 leaves undefined, wherever it lies: the place in the record named.
      {2, [](Valor& r) { r.elementosLista()[0] = Valor::bytes("Casa \x81"); },
       "registro 2 (datos administrativos): posición 0: El byte 0x81 de la posición 5 no está definido en "
       "Windows-1252"},
      {4, [](Valor& r) { ponerAtributo(r[1][0], "descripcion", Valor::bytes("\x9d")); },
       "registro 4 (envolvente): posición 1[0], «descripcion»: El byte 0x9D"},
      {13, [](Valor& r) { *r.dicc().entrada(Valor::bytes("clave\x8f")).first = Valor(1); },
       "»: El byte 0x8F de la posición 5"},
  };
  for (const auto& c : casos) {
    auto registros = muestra;
    // A deep copy of the record to be changed, so that an edit within its lists does not carry
    // over into the sample and the next cases.
    Valor r = registros[c.registro - 1].copiaProfunda();
    c.cambio(r);
    registros[c.registro - 1] = r;
    try {
      comprobarFormaRegistros("a.tesk", registros);
      ADD_FAILURE() << c.texto << ": no falló";
    } catch (const ErrorArchivoTesk& e) {
      EXPECT_EQ(e.registro(), c.registro);
      EXPECT_NE(std::string(e.what()).find(c.texto), std::string::npos) << e.what();
    }
  }
}

// Whatever is not a regular file is refused before a byte is read, naming the path: a device that
// never ends, an empty one, a pipe with no writer (which would block an ordinary open) and a folder.
// A read of the first would not end, an open of the pipe would wait for ever.
TEST_F(ArchivoTesk, SoloLeeArchivosRegulares) {
  const auto tuberia = carpeta / "tuberia.tesk";
  // Without the pipe the case would meet a missing file and fail for another reason, so the test
  // stops here.
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const struct {
    std::filesystem::path ruta;
    const char* texto;
  } casos[] = {
      {"/dev/zero", "no es un archivo regular"},
      {"/dev/null", "no es un archivo regular"},
      {tuberia, "no es un archivo regular"},
      {carpeta.ruta(), "es una carpeta, no un archivo de proyecto"},
  };
  for (const auto& c : casos) {
    try {
      leerArchivoTesk(c.ruta);
      ADD_FAILURE() << c.ruta << ": no falló";
    } catch (const ErrorArchivoTesk& e) {
      // The whole message is compared, so it carries no record number or byte offset: nothing of
      // the file has been read.
      EXPECT_EQ(std::string(e.what()), "Archivo «" + c.ruta.string() + "»: " + c.texto);
    }
  }
}

// A model object that the pickle writer cannot store, used to make a save fail at a chosen place.
class ObjetoDelModelo : public comun::ObjetoModelo {
public:
  std::string nombreClase() const override { return "Proyecto"; }
  std::string repr() const override { return "<Proyecto>"; }
};

// A list of `n` floats, each other item the same shared list (fetched from the memo after the first).
Valor listaLarga(std::size_t n) {
  const Valor compartida = Valor::lista({Valor(1.5), Valor("compartida")});
  comun::Lista l;
  // Odd positions hold the one shared list and even ones a distinct number, so references to an
  // early object are spread along the whole stream.
  for (std::size_t i = 0; i < n; ++i) l.push_back(i % 2 ? compartida : Valor(0.1 * static_cast<double>(i)));
  return Valor::lista(std::move(l));
}

// The file is written in pieces as the records are made: the same bytes as whole, shared values
// fetched across the pieces' seams.
TEST_F(ArchivoTesk, UnArchivoDeVariasPiezasEsElMismo) {
  const auto ruta = carpeta / "grande.tesk";
  std::vector<Valor> registros = muestra::registrosViviendaD3();
  registros[5] = listaLarga(300'000);  // several pieces of the writer
  escribirArchivoTesk(ruta, registros);
  const std::string bytes = pruebas::leerBytes(ruta);
  // Guards the test's purpose: with fewer than two pieces' worth of bytes there might be no seam
  // to cross.
  ASSERT_GT(bytes.size(), 2 * comun::pickle::Escritor::kPieza);
  EXPECT_EQ(bytes, serializarArchivoTesk(registros));
  EXPECT_EQ(leerArchivoTesk(ruta)[5], registros[5]);
}

TEST_F(ArchivoTesk, UnGuardadoFallidoDejaElDestinoComoEstaba) {
  const auto ruta = carpeta / "proyecto.tesk";
  escribirArchivoTesk(ruta, registrosEnBlanco());
  const std::string antes = pruebas::leerBytes(ruta);

  // A value the stream cannot hold, at once or after pieces of the file are out.
  auto objeto = std::make_shared<ObjetoDelModelo>();
  // With nothing in front, the bad object is met soon; after 200,000 items, part of the file has
  // already gone out. Both must leave the destination alone.
  for (const Valor& delante : {Valor(), listaLarga(200'000)}) {
    std::vector<Valor> conObjeto = muestra::registrosViviendaD3();
    conObjeto[12] = Valor::lista({delante, Valor::diccionario({{Valor("proyecto"), Valor(objeto)}})});
    std::size_t enMemoria = 0;
    try {
      // The serialization in memory fails at the same object, and its offset is the reference for
      // the save below.
      serializarArchivoTesk(conObjeto);
    } catch (const comun::pickle::ErrorFlujo& e) {
      enMemoria = e.desplazamiento();
    }
    try {
      escribirArchivoTesk(ruta, conObjeto);
      ADD_FAILURE() << "guardar un objeto del modelo no falló";
    } catch (const ErrorArchivoTesk& e) {
      EXPECT_EQ(e.registro(), 13u) << e.what();
      // The offset counts from the start of the file, even when earlier pieces have already left
      // the writer.
      EXPECT_EQ(e.desplazamiento(), enMemoria) << e.what();
    }
  }
  std::vector<Valor> trece = muestra::registrosViviendaD3();
  trece.pop_back();
  // A list one record short is refused too: the writer wants all fourteen, although the reader
  // accepts twelve.
  EXPECT_THROW(escribirArchivoTesk(ruta, trece), comun::ErrorComplemento);

  // Checked after the three failed saves, so a change made by one of them would show here.
  EXPECT_EQ(pruebas::leerBytes(ruta), antes);
  std::size_t archivos = 0;
  for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(carpeta.ruta())) ++archivos;
  // The project itself is the one entry allowed; a second would be a leftover of a failed save.
  EXPECT_EQ(archivos, 1u) << "quedó un archivo temporal";

  // A save into a folder that does not exist is an error; the folder is not created.
  EXPECT_THROW(escribirArchivoTesk(carpeta / "no_existe" / "p.tesk", registrosEnBlanco()), ErrorArchivoTesk);
  EXPECT_THROW(escribirArchivoTesk(carpeta.ruta(), registrosEnBlanco()), ErrorArchivoTesk);  // a folder
}

// Saving over a project keeps the file it was: its permissions (a 0600 project, which holds names,
// addresses and tax numbers, stays 0600) and a symbolic link that leads to it.
TEST_F(ArchivoTesk, GuardarEncimaConservaPermisosYEnlace) {
  const auto real = carpeta / "real.tesk";
  const auto enlace = carpeta / "enlace.tesk";
  escribirArchivoTesk(real, registrosEnBlanco());
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  // The target is relative, so it is resolved from the folder that holds the link.
  std::filesystem::create_symlink("real.tesk", enlace);
  escribirArchivoTesk(enlace, registrosVariados());
  // If the save replaced the link with a regular file, real.tesk would keep its old content and
  // the link would be lost.
  EXPECT_TRUE(std::filesystem::is_symlink(enlace));
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  // The mask drops the file type from st_mode and keeps the permission bits, along with the set-id
  // and sticky ones.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(huella(leerArchivoTesk(real)[0]), huella(registrosVariados()[0]));
}

// While alive, files of this process cannot grow beyond `limite` bytes: a write past it fails.
class LimiteTamanoArchivo {
public:
  explicit LimiteTamanoArchivo(rlim_t limite) {
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error the code under test can handle, so this comes before the limit is
    // set.
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &antes_);
    rlimit nuevo = antes_;
    // Lowers the soft limit and leaves the hard one, so the destructor can raise it again without
    // privileges.
    nuevo.rlim_cur = limite;
    setrlimit(RLIMIT_FSIZE, &nuevo);
  }
  ~LimiteTamanoArchivo() {
    // The limit is lifted before the signal's handler comes back, so there is no moment with the
    // low limit and the default action together.
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  // A copy would restore the limit and the handler a second time, perhaps while the first object
  // is still meant to be in force.
  LimiteTamanoArchivo(const LimiteTamanoArchivo&) = delete;
  LimiteTamanoArchivo& operator=(const LimiteTamanoArchivo&) = delete;

private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};

TEST_F(ArchivoTesk, UnaEscrituraQueFallaAMitadNoTocaElDestino) {
  const auto ruta = carpeta / "proyecto.tesk";
  escribirArchivoTesk(ruta, registrosEnBlanco());
  const std::string antes = pruebas::leerBytes(ruta);
  const auto muestra = muestra::registrosViviendaD3();
  // The limit is twice the blank project's size. The sample must be larger than that, or its save
  // would succeed and prove nothing.
  ASSERT_GT(serializarArchivoTesk(muestra).size(), 2 * antes.size());
  {
    // The limit applies to the whole process, so the block ends it before the checks that follow.
    const LimiteTamanoArchivo limite(2 * antes.size());
    EXPECT_THROW(escribirArchivoTesk(ruta, muestra), ErrorArchivoTesk);
  }
  // The old project is intact although part of the new one could be written, so the partial data
  // did not go into the destination.
  EXPECT_EQ(pruebas::leerBytes(ruta), antes);
  std::size_t archivos = 0;
  for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(carpeta.ruta())) ++archivos;
  EXPECT_EQ(archivos, 1u) << "quedó un archivo temporal";
}

}  // namespace
}  // namespace tesk
