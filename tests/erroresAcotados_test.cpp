// Every error type of the add-on keeps its message short whatever value was put in it whole: the value
// is cut where the error is made, the record and field around it stay, and its full length is said.
// The types tried are every one the sources declare: a new type without its maker here fails.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/formatoPickle.h"
#include "comun/recorte.h"
#include "complemento/entornoPruebas.h"
#include "informe/funcionesPDF.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "paneles/entradaNumerica.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/archivoTesk.h"

namespace {

// Drives one table of makers, one per error type, through two checks. The first compares the
// table's names with those found by scanning the text of the sources for classes that derive,
// through any number of steps, from ErrorComplemento. The second throws each type with very long
// and short messages, catches it as the base type and examines the text that comes out. The
// environment is prepared here during static initialization, before any test body runs, and the
// message test asserts the result before making any error.
const bool preparado = complemento::pruebas::prepararEntorno("es");

using Hacer = std::function<void(const std::string& mensaje)>;

// Each error type, made with `mensaje` where its maker lets a caller's text in.
const std::vector<std::pair<const char*, Hacer>>& tiposDeError() {
  // The strings are compared with the class names read from the sources, so each must be spelled
  // exactly as the class is declared, without its namespace.
  static const std::vector<std::pair<const char*, Hacer>> tipos{
      {"ErrorComplemento", [](const std::string& m) { throw comun::ErrorComplemento(m); }},
      {"ErrorEscrituraArchivo", [](const std::string& m) { throw comun::ErrorEscrituraArchivo("/obras/casa.tesk", m); }},
      {"ErrorFlujo", [](const std::string& m) { throw comun::pickle::ErrorFlujo(3, 120, m); }},
      {"ErrorArchivoTesk", [](const std::string& m) { throw tesk::ErrorArchivoTesk("/obras/casa.tesk", 3, 120, m); }},
      {"DatosNoValidos", [](const std::string& m) { throw tesk::Calculos::motorCalificacion::DatosNoValidos(m); }},
      {"ErrorEnlace",
       [](const std::string& m) { throw interfazTesk::caes::ErrorEnlace(interfazTesk::caes::CausaFallo::Respuesta, m); }},
      {"ErrorImportacion",
       [](const std::string& m) {
         throw interfazTesk::importacion::ErrorImportacion(m, {.documento = "gbXML", .linea = 7, .elemento = "Surface"});
       }},
      {"ErrorMaquetacion", [](const std::string& m) { throw maquetacion::ErrorMaquetacion(m); }},
      {"FuenteAusente", [](const std::string& m) { throw externos::FuenteAusente(m); }},
      {"BorradoInformeCertificacion", [](const std::string& m) { throw externos::BorradoInformeCertificacion(m); }},
      {"EntradaRechazada", [](const std::string& m) { throw paneles::EntradaRechazada({"Fachada, espesor: " + m}); }},
  };
  return tipos;
}

// The cast matters because std::isalnum is undefined for negative values, which bytes of accented
// text can be where char is signed.
bool letra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The classes and structs `fuente` declares with bases, each with the names of its bases (without
// their namespaces or template arguments).
std::map<std::string, std::vector<std::string>> clasesConBases(std::string_view fuente) {
  std::map<std::string, std::vector<std::string>> r;
  // Skips blanks, then takes the word at `i` and leaves `i` just after it. With no word there it
  // returns an empty string, the blanks still skipped.
  const auto palabra = [&](std::size_t& i) {
    while (i < fuente.size() && std::isspace(static_cast<unsigned char>(fuente[i]))) ++i;
    const std::size_t inicio = i;
    while (i < fuente.size() && letra(fuente[i])) ++i;
    return std::string(fuente.substr(inicio, i - inicio));
  };
  for (const std::string_view clave : {"class", "struct"})
    for (std::size_t i = fuente.find(clave); i != std::string_view::npos; i = fuente.find(clave, i + 1)) {
      // Only the whole word counts: the keyword inside a longer identifier, such as "subclass", is
      // passed over.
      if ((i > 0 && letra(fuente[i - 1])) || (i + clave.size() < fuente.size() && letra(fuente[i + clave.size()])))
        continue;
      // Looks back over the blanks for "enum": in "enum class E : int" the colon introduces the
      // underlying type, not a base.
      std::size_t atras = i;
      while (atras > 0 && std::isspace(static_cast<unsigned char>(fuente[atras - 1]))) --atras;
      if (atras >= 4 && fuente.substr(atras - 4, 4) == "enum") continue;
      std::size_t j = i + clave.size();
      const std::string nombre = palabra(j);
      // Reads ahead on a copy, so that `j` moves only when the word really is "final".
      std::size_t k = j;
      if (palabra(k) == "final") j = k;
      while (j < fuente.size() && std::isspace(static_cast<unsigned char>(fuente[j]))) ++j;
      // Leaves out whatever has no base list after its name: unnamed structs, forward
      // declarations, classes without bases, template parameters, and names followed by "::".
      if (nombre.empty() || j + 1 >= fuente.size() || fuente[j] != ':' || fuente[j + 1] == ':') continue;
      const std::size_t fin = fuente.find_first_of("{;", j);
      if (fin == std::string_view::npos) continue;
      // Each base is the last name before a comma at depth 0 of the template brackets.
      std::vector<std::string>& bases = r[nombre];
      // `actual` gathers the word being read and `ultimo` holds the last complete one. In "public
      // ::comun::B {" `ultimo` becomes "public", "comun" and then "B", and only "B" is stored,
      // when the brace is reached.
      std::string ultimo, actual;
      int profundidad = 0;
      // Includes `fin` itself, since the closing "{" or ";" is what stores the last base.
      for (std::size_t p = j + 1; p <= fin; ++p) {
        const char c = fuente[p];
        if (c == '<') ++profundidad;
        if (c == '>') --profundidad;
        // Hides the template arguments with their commas. For "std::vector<std::pair<int, int>> {"
        // the word "vector" waits in `actual` while the depth is above 0; the last ">" brings it
        // back to 0 and completes the word.
        if (profundidad > 0) continue;
        if (letra(c)) {
          actual += c;
          continue;
        }
        // A moved-from string has an unspecified value, so it is cleared before the next word is
        // gathered.
        if (!actual.empty()) ultimo = std::move(actual), actual.clear();
        if ((c == ',' || c == '{' || c == ';') && !ultimo.empty()) bases.push_back(std::move(ultimo)), ultimo.clear();
      }
    }
  return r;
}

// The names of the types of the sources that derive from ErrorComplemento, directly or not.
std::set<std::string> tiposDeLasFuentes() {
  // Must expand to the folder that holds "src" and "apps". If either is absent the directory
  // iterator throws, so the test fails instead of comparing an incomplete set.
  const std::filesystem::path raiz = ORVEL_FUENTES;
  std::map<std::string, std::vector<std::string>> bases;
  for (const char* carpeta : {"src", "apps"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(raiz / carpeta)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream f(e.path(), std::ios::binary);
      std::ostringstream texto;
      texto << f.rdbuf();
      // The returned map owns its strings, so it does not depend on the temporary text it was read
      // from.
      for (auto& [nombre, suyas] : clasesConBases(texto.str())) bases[nombre] = std::move(suyas);
    }
  std::set<std::string> tipos{"ErrorComplemento"};
  // Repeats until a pass adds nothing, because the map goes in name order and may visit a class
  // before its base. With A deriving from B and B from ErrorComplemento, the first pass adds B,
  // the second A, and the third ends the loop.
  for (bool crece = true; crece;) {
    crece = false;
    for (const auto& [nombre, suyas] : bases)
      for (const std::string& base : suyas)
        if (tipos.count(base) && tipos.insert(nombre).second) crece = true;
  }
  return tipos;
}

TEST(ErroresAcotados, LasClasesDeLasFuentesSeLeen) {
  const auto clases = clasesConBases(
      "class A : public comun::ErrorComplemento {};\n"
      "struct B final\n  : public A, private std::vector<std::pair<int, int>> { };\n"
      "class C;  class D { int x = a ? b : c; };  enum class E : int { uno };\n"
      "class F :\n    public ::comun::B {");
  // C, D and E must be missing: the maps are compared whole, so an extra class fails as much as a
  // lost one.
  const std::map<std::string, std::vector<std::string>> esperadas{
      {"A", {"ErrorComplemento"}}, {"B", {"A", "vector"}}, {"F", {"B"}}};
  EXPECT_EQ(clases, esperadas);
}

TEST(ErroresAcotados, CadaTipoDeLasFuentesSePrueba) {
  std::set<std::string> probados{"ErrorComplemento"};
  for (const auto& t : tiposDeError()) probados.insert(t.first);
  // Equality works both ways: it also fails when the table keeps a name that the sources no longer
  // declare as a derived type.
  EXPECT_EQ(tiposDeLasFuentes(), probados);
}

// Returns the text of the error that `hacer` throws. If nothing is thrown it records a failure and
// returns an empty string, so the caller goes on; an exception of another type is not caught here.
std::string mensajeDe(const Hacer& hacer, const std::string& mensaje) {
  try {
    hacer(mensaje);
  } catch (const comun::ErrorComplemento& e) {
    return e.what();
  }
  ADD_FAILURE() << "no lanza un ErrorComplemento";
  return {};
}

TEST(ErroresAcotados, CadaTipoCortaLosValoresYConservaLoQueLosNombra) {
  ASSERT_TRUE(preparado);
  // 19 characters repeated 100000 times give the 1900000 expected below. The "ñ" takes two bytes
  // in UTF-8, so a count of bytes would give 2000000 instead.
  std::string nombreEnorme;
  for (int i = 0; i < 100000; ++i) nombreEnorme += "Fachada Norte PB ñ ";
  // Long as a whole, about 339000 characters, but made of short numbers, so no single piece is
  // long.
  std::string listaLarga = "[";
  for (int i = 0; i < 50000; ++i) listaLarga += std::to_string(i) + ", ";
  listaLarga += "]";
  const struct {
    const char* que;
    std::string mensaje;
    std::vector<std::string> quedan;  // parts that name the record and field, kept whole
  } casos[] = {
      {"un long enorme", "Datos generales, posición 6: Se esperaba un texto y se ha recibido long: " + std::string(100000, '9'),
       {"Datos generales, posición 6: Se esperaba un texto y se ha recibido long: 999", "… (100000 caracteres)"}},
      {"dos valores enormes",
       "Cerramiento «" + nombreEnorme + "», Superficie bruta [m²]: «" + std::string(100000, '7') + "» no es un número",
       {"Cerramiento «Fachada Norte PB ñ", "», Superficie bruta [m²]: «777", "… (1900000 caracteres)", "… (100000 caracteres)",
        "» no es un número"}},
      {"una lista de muchas piezas", "Hueco «V1», lamas: " + listaLarga + " no es una lista de números",
       {"Hueco «V1», lamas: [0, 1, 2, ", " no es una lista de números"}},
      {"corto", "Puente térmico «PT1», longitud: -5", {"Puente térmico «PT1», longitud: -5"}},
  };
  for (const auto& [tipo, hacer] : tiposDeError()) {
    // Measures what the type adds around a five-character text, which the limit below has to allow
    // for.
    const std::string corto = mensajeDe(hacer, "corto");
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(tipo) + ", " + c.que);
      const std::string mensaje = mensajeDe(hacer, c.mensaje);
      // What the type adds of its own (a path, a record) and the cut message: bounded.
      EXPECT_LE(comun::caracteresUtf8(mensaje), comun::kCaracteresMensaje + comun::caracteresUtf8(corto) + 60)
          << mensaje.substr(0, 500);
      // Fails if a cut falls between the two bytes of an "ñ".
      EXPECT_TRUE(comun::esUtf8Valido(mensaje));
      for (const std::string& parte : c.quedan) EXPECT_NE(mensaje.find(parte), std::string::npos) << parte << "\n" << mensaje;
      // A message this short has to come through whole. The size is in bytes, never fewer than the
      // characters, so the condition errs towards skipping accented texts near the limit.
      if (c.mensaje.size() < comun::kCaracteresMostrados) {
        EXPECT_NE(mensaje.find(c.mensaje), std::string::npos);
      }
    }
  }
}

}  // namespace
