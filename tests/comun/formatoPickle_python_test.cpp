// Cross-check with an outside implementation of the same stream: the `pickle` module of the machine's
// python3. Both sides reduce each record to a small type-tagged JSON text (containers numbered in
// visiting order, a repeated one written as a reference) and the texts must match.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/formato.h"
#include "comun/formatoPickle.h"

namespace comun::pickle {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The reader accepts just these two globals. They match the module and classes that the script
// registers in `sys.modules`, so both sides resolve the same names.
const ClasesPermitidas kClases{{"modulo", "Clase"}, {"modulo", "Otra"}};

// With 'escribir' the script pickles the values of `valores()` into `entrada`; otherwise it reads
// records from there until the data ends. Either way it writes one canonical line per record to
// `salida`. Its `canon` and the C++ one must change together: same tags, same numbering, same
// order of visit. `encoding='bytes'` makes python3 return protocol 0 `S` strings as bytes instead
// of decoding them, and so keeps them apart from Unicode.
constexpr const char* kGuion = R"PY(
import datetime, io, json, pickle, sys, types

modulo = types.ModuleType('modulo')
class Clase: pass
class Otra: pass
for c in (Clase, Otra):
    c.__module__ = 'modulo'
    setattr(modulo, c.__name__, c)
sys.modules['modulo'] = modulo

def canon(x, vistos):
    if isinstance(x, (list, dict, Clase, Otra)) or (type(x) is tuple and x):
        if id(x) in vistos:
            return ['ref', vistos[id(x)]]
        vistos[id(x)] = len(vistos)
    if x is None: return ['none']
    if isinstance(x, bool): return ['bool', x]
    if isinstance(x, int): return ['int', str(x)]
    if isinstance(x, float): return ['float', repr(x)]
    if isinstance(x, bytes): return ['bytes', x.hex()]
    if isinstance(x, str): return ['unicode', x.encode('utf-8').hex()]
    if isinstance(x, list): return ['list', [canon(e, vistos) for e in x]]
    if isinstance(x, tuple): return ['tuple', [canon(e, vistos) for e in x]]
    if isinstance(x, dict): return ['dict', [[canon(k, vistos), canon(v, vistos)] for k, v in x.items()]]
    if isinstance(x, datetime.datetime):
        return ['datetime', [x.year, x.month, x.day, x.hour, x.minute, x.second, x.microsecond]]
    if isinstance(x, datetime.date): return ['date', [x.year, x.month, x.day]]
    if isinstance(x, (Clase, Otra)):
        return ['obj', type(x).__module__, type(x).__name__,
                [[canon(k, vistos), canon(v, vistos)] for k, v in vars(x).items()]]
    raise TypeError(type(x))

def linea(x):
    return json.dumps(canon(x, {}), separators=(',', ':'))

def objeto(cls, **atributos):
    o = cls()
    o.__dict__.update(atributos)
    return o

def valores():
    l = [1, 2]
    d = {'k': l}
    yield ''
    yield 'h\xe9llo \u20ac \U0001f600 \\ \n \r \x00 \x1a'
    for n in (0, 1, -1, 2**31 - 1, 2**31, -2**31, -2**31 - 1, 2**62, -2**63, 2**63 - 1, 2**100, -2**64):
        yield n
    for f in (0.1, 1e16, -0.0, float('inf'), float('-inf'), float('nan'), 1.5e-300, 123456789.125, 1/3):
        yield f
    yield True
    yield False
    yield None
    yield [1, [2, (3,)], ()]
    yield (1, 'a', (), ((),))
    yield {'a': 1, 2: [3], (1, 2): None, 2.5: 'x'}
    yield {'x': l, 'y': [l, l, d, d], 't': (l, d), 'z': d}
    yield [l, l]
    yield l
    yield b'ab\xff\x00\n\'"'
    yield b''
    yield [datetime.datetime(2020, 1, 2, 3, 4, 5, 6), datetime.date(2021, 12, 31), datetime.datetime(1, 1, 1)]
    hijo = objeto(Otra, nombre='hijo', lista=[1.5, None])
    yield [objeto(Clase, a=1, b=[hijo, hijo], c={'k': 'v'}), hijo, objeto(Clase)]

modo, entrada, salida = sys.argv[1:4]
if modo == 'escribir':
    # python3 writes one record per value; the expected texts go to the output
    with open(entrada, 'wb') as f:
        lineas = []
        for x in valores():
            f.write(pickle.dumps(x, protocol=0))
            lineas.append(linea(x))
    with open(salida, 'w') as f:
        f.write('\n'.join(lineas) + '\n')
else:
    # python3 reads the records that we wrote
    with open(entrada, 'rb') as f:
        datos = f.read()
    flujo = io.BytesIO(datos)
    lineas = []
    while flujo.tell() < len(datos):
        lineas.append(linea(pickle.Unpickler(flujo, encoding='bytes').load()))
    with open(salida, 'w') as f:
        f.write('\n'.join(lineas) + '\n')
)PY";

// Numbers containers from 0 as they are first met, the parent before its children. For [l, l] with
// l = [1, 2] the outer list is 0 and l is 1, so the second l comes out as ["ref",1]. A lost or
// invented sharing therefore changes the text, even when the contents are equal.
nlohmann::json canon(const Valor& v, std::unordered_map<const void*, int>& vistos) {
  using T = Valor::Tipo;
  using J = nlohmann::json;
  // The address of the inner storage serves as identity, as `id(x)` does in the script: two Valor
  // that share a container give the same address.
  const void* nodo = nullptr;
  switch (v.tipo()) {
    case T::Lista: nodo = &v.elementos(); break;
    // Empty tuples take no number, as in the script's `canon`. Python reuses a single empty tuple,
    // so numbering it would turn the second () into a reference on that side.
    case T::Tupla: nodo = v.elementos().empty() ? nullptr : &v.elementos(); break;
    case T::Diccionario: nodo = &v.dicc(); break;
    case T::ObjetoHost: nodo = &v.objetoHost(); break;
    default: break;
  }
  if (nodo) {
    if (const auto it = vistos.find(nodo); it != vistos.end()) return J::array({"ref", it->second});
    // The size is taken before the insertion, which gives the first container 0, like
    // `len(vistos)` in the script.
    const int n = static_cast<int>(vistos.size());
    vistos.emplace(nodo, n);
  }
  const auto hex = [](const std::string& s) {
    static const char* const kCifras = "0123456789abcdef";
    std::string r;
    for (const char c : s) {
      // The cast matters where char is signed: 0xE9 would shift to a negative index instead of
      // giving 'e' and '9'.
      r += kCifras[static_cast<unsigned char>(c) >> 4];
      r += kCifras[static_cast<unsigned char>(c) & 0xF];
    }
    return r;
  };
  const auto entradas = [&](const Diccionario& d) {
    J r = J::array();
    // The braced list evaluates left to right, so containers inside a key are numbered before
    // those inside its value, as on the Python side.
    for (const auto& [clave, valor] : d) r.push_back(J::array({canon(clave, vistos), canon(valor, vistos)}));
    return r;
  };
  switch (v.tipo()) {
    case T::Nada: return J::array({"none"});
    case T::Booleano: return J::array({"bool", v.booleano()});
    // Integers travel as decimal text, so 2**100 compares digit by digit. Entero and EnteroLargo
    // share the tag because python3 has a single int type.
    case T::Entero: return J::array({"int", std::to_string(v.entero())});
    case T::EnteroLargo: return J::array({"int", v.digitos()});
    // The text has to equal Python's `repr` of the same double, for example 1e+16, or the lines
    // differ.
    case T::Flotante: return J::array({"float", formato::textoFlotanteExacto(v.numero())});
    case T::Bytes: return J::array({"bytes", hex(v.bytesCrudos())});
    case T::Texto: return J::array({"unicode", hex(v.texto())});
    case T::Lista:
    case T::Tupla: {
      J elementos = J::array();
      for (const Valor& e : v.elementos()) elementos.push_back(canon(e, vistos));
      return J::array({v.esLista() ? "list" : "tuple", elementos});
    }
    case T::Diccionario: return J::array({"dict", entradas(v.dicc())});
    case T::Fecha: {
      const FechaHora& f = v.fecha();
      if (f.soloFecha) return J::array({"date", J::array({f.anno, f.mes, f.dia})});
      return J::array({"datetime", J::array({f.anno, f.mes, f.dia, f.hora, f.minuto, f.segundo, f.microsegundo})});
    }
    case T::ObjetoHost: {
      const ObjetoHost& o = v.objetoHost();
      // The object takes a number but its attribute dictionary takes none, as the script walks
      // `vars(x)` without passing it to `canon`.
      return J::array({"obj", o.modulo, o.clase, entradas(o.atributos)});
    }
    // Leaves the switch and reaches the throw: a model object has no form in the stream.
    case T::Objeto: break;
  }
  throw std::logic_error("valor sin forma canónica");
}

std::string lineaCanonica(const Valor& v) {
  // A fresh map per record, like the `{}` that `linea` passes: numbers and references do not cross
  // records.
  std::unordered_map<const void*, int> vistos;
  // `dump()` without indentation writes no spaces, which is what the script's `separators` ask of
  // Python.
  return canon(v, vistos).dump();
}

std::string leerArchivo(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  // A file that could not be opened gives an empty string, not an error; the size and search
  // assertions of the tests then fail.
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream flujo(texto);
  // The line end that closes the last line adds no empty element, so the vector has one entry per
  // record.
  for (std::string l; std::getline(flujo, l);) r.push_back(l);
  return r;
}

// Gives each test a folder of its own holding the script, and deletes it afterwards.
class CruceConPython : public ::testing::Test {
protected:
  void SetUp() override {
    // Without python3 the tests are skipped, not failed. GTEST_SKIP returns from here at once, so
    // `carpeta_` stays empty.
    if (std::system("python3 -c 'import pickle' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 no está disponible";
    // Process id and test name keep runs in parallel from writing over each other's files.
    carpeta_ = fs::path(::testing::TempDir()) /
               ("pickle_python_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(carpeta_);
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before python3 starts.
    std::ofstream(carpeta_ / "cruce.py") << kGuion;
  }
  void TearDown() override {
    // TearDown also runs after a skip, when no folder was created.
    if (!carpeta_.empty()) fs::remove_all(carpeta_);
  }

  // Runs the script; fails the test when python3 does.
  void python(const std::string& modo, const fs::path& entrada, const fs::path& salida) {
    // Single quotes keep a path with spaces as one shell argument. The error output goes to a file
    // so that the assertion can show Python's traceback.
    const std::string orden = "python3 '" + (carpeta_ / "cruce.py").string() + "' " + modo + " '" + entrada.string() +
                              "' '" + salida.string() + "' 2>'" + (carpeta_ / "error.txt").string() + "'";
    // The ASSERT leaves this helper only; the calling test goes on and judges whatever output
    // there is.
    ASSERT_EQ(std::system(orden.c_str()), 0) << leerArchivo(carpeta_ / "error.txt");
  }

  fs::path carpeta_;
};

// `forma` picks the encoding that the writer uses for the object. `canon` does not print it, since
// Python ends up with an instance of the class by either route.
Valor objeto(const std::string& clase, ObjetoHost::Forma forma, Diccionario atributos) {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = "modulo";
  o->clase = clase;
  o->forma = forma;
  o->atributos = std::move(atributos);
  return Valor(std::move(o));
}

// Writes the values as one stream, has Python reduce what it reads, and compares line by line with
// the reduction made here from the original values.
TEST_F(CruceConPython, PythonLeeLoQueEscribimos) {
  const Valor l = Valor::lista({1, 2});
  const Valor d = Valor::diccionario({{Valor::bytes("k"), l}});
  const Valor hijo = objeto("Otra", ObjetoHost::Forma::Reconstructor, {{Valor("nombre"), Valor("hijo")}});
  FechaHora fh{2020, 1, 2, 3, 4, 5, 6};
  FechaHora f{2021, 12, 31};
  f.soloFecha = true;
  // The integers sit on both sides of the 32-bit edge, where the writer changes opcode. The `s`
  // suffix keeps what follows a `\0` in the strings. In the last value `hijo` appears three times:
  // it gets number 3, after the outer list, the Clase object and its list, and comes back twice as
  // a reference.
  const Valor valores[] = {
      Valor(),
      true,
      false,
      0,
      -2147483648LL,
      2147483648LL,
      std::numeric_limits<std::int64_t>::min(),
      Valor::enteroLargo("-123456789012345678901234567890"),
      0.1,
      1e16,
      -0.0,
      std::numeric_limits<double>::infinity(),
      std::nan(""),
      1.0 / 3.0,
      Valor(""),
      Valor("h\u00e9llo \u20ac 😀 \\ \n \r \0 \x1a \u0085"s),
      Valor::bytes("ab\xff\x00\n\r\t'\"\\\x7f"s),
      Valor::bytes("it's"),
      Valor::lista({1, Valor::lista({2, Valor::tupla({3})}), Valor::tupla()}),
      Valor::diccionario({{Valor::bytes("a"), 1}, {2, Valor::lista({3})}, {Valor::tupla({1, 2}), Valor()}, {2.5, Valor("x")}}),
      Valor::diccionario({{Valor("x"), l}, {Valor("y"), Valor::lista({l, l, d, d})}, {Valor("t"), Valor::tupla({l, d})}}),
      Valor::lista({Valor(fh), Valor(f), Valor(FechaHora{1, 1, 1})}),
      Valor::lista({objeto("Clase", ObjetoHost::Forma::Clasica, {{Valor::bytes("a"), 1}, {Valor::bytes("b"), Valor::lista({hijo, hijo})}}),
                    hijo, objeto("Clase", ObjetoHost::Forma::Reconstructor, {}), objeto("Otra", ObjetoHost::Forma::Clasica, {})}),
  };
  Escritor escritor;
  std::vector<std::string> esperadas;
  for (const Valor& v : valores) {
    escritor.escribirRegistro(v);
    esperadas.push_back(lineaCanonica(v));
  }
  std::ofstream(carpeta_ / "nuestro.pkl", std::ios::binary) << escritor.datos();
  python("leer", carpeta_ / "nuestro.pkl", carpeta_ / "python.txt");
  const std::vector<std::string> obtenidas = lineas(leerArchivo(carpeta_ / "python.txt"));
  // Stops the test here if the counts differ, since the loop below indexes both vectors.
  ASSERT_EQ(obtenidas.size(), esperadas.size());
  for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(obtenidas[i], esperadas[i]) << "registro " << i + 1;
}

// The opposite direction: Python writes, the reader loads. Beyond equal lines it checks that
// shared parts are one object in memory.
TEST_F(CruceConPython, LeemosLoQuePythonEscribe) {
  python("escribir", carpeta_ / "python.pkl", carpeta_ / "python.txt");
  const std::string datos = leerArchivo(carpeta_ / "python.pkl");
  const std::vector<std::string> esperadas = lineas(leerArchivo(carpeta_ / "python.txt"));
  Lector lector(datos, kClases);
  std::vector<Valor> leidos;
  while (!lector.alFinal()) {
    try {
      leidos.push_back(lector.leerRegistro());
    } catch (const ErrorFlujo& e) {
      // FAIL returns from the test, so the loop does not go on reading after a broken record.
      FAIL() << e.what();
    }
  }
  ASSERT_EQ(leidos.size(), esperadas.size());
  for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(lineaCanonica(leidos[i]), esperadas[i]) << "registro " << i + 1;

  // {'x': l, 'y': [l, l, d, d], 't': (l, d), 'z': d} with d = {'k': l}, then [l, l], then l alone.
  const auto compartido = std::find_if(leidos.begin(), leidos.end(), [](const Valor& v) {
    // Of the values the script yields, just one dictionary has the key 'z'.
    return v.esDiccionario() && v.dicc().contiene(Valor("z"));
  });
  ASSERT_NE(compartido, leidos.end());
  const Valor& x = compartido->dicc().en(Valor("x"));
  const Valor& y = compartido->dicc().en(Valor("y"));
  const Valor& z = compartido->dicc().en(Valor("z"));
  EXPECT_TRUE(x.mismoObjeto(y[0]) && x.mismoObjeto(y[1]) && x.mismoObjeto(z.dicc().en(Valor("k"))));
  EXPECT_TRUE(z.mismoObjeto(y[3]) && z.mismoObjeto(compartido->dicc().en(Valor("t"))[1]));
  // Appending through one reference and seeing length 3 (two items plus one) through the others
  // shows a shared list and not equal copies.
  x.elementosLista().push_back(Valor(3));
  EXPECT_EQ(y[1].tamano(), 3u);
  EXPECT_EQ(z.dicc().en(Valor("k")).tamano(), 3u);
  // The next two records hold the same list, but each record has its own objects.
  const Valor& par = *(compartido + 1);
  // Relies on the order of `valores()`: [l, l] and then l come right after the dictionary. Adding
  // a value between them breaks these offsets.
  const Valor& sola = *(compartido + 2);
  EXPECT_TRUE(par[0].mismoObjeto(par[1]));
  EXPECT_FALSE(par[0].mismoObjeto(sola));
  EXPECT_FALSE(par[0].mismoObjeto(x));
}

}  // namespace
}  // namespace comun::pickle
