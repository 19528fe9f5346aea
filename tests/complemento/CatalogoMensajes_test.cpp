/*
 * Checks reading and looking up message catalogues, both on .mo images that catalogo() builds in
 * memory and on the catalogues found in the build's installation folder. The images are tried in
 * both byte orders, and copies of one good image are damaged at known offsets to make the read
 * fail. Those offsets follow the layout that catalogo() writes, so a change to that layout must be
 * carried into the damage cases.
 */
#include "complemento/CatalogoMensajes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "entornoPruebas.h"

namespace complemento {
namespace {

// A .mo file of the given entries (original, translation), in either byte order.
std::string catalogo(const std::vector<std::pair<std::string, std::string>>& entradas, bool invertido = false) {
  std::string d;
  // Appends the four bytes of a word, lowest first, or highest first when inverted: 28 becomes 1c
  // 00 00 00 or 00 00 00 1c.
  const auto palabra = [&](std::uint32_t x) {
    for (int i = 0; i < 4; ++i) d += static_cast<char>(invertido ? x >> (24 - 8 * i) : x >> (8 * i));
  };
  const auto n = static_cast<std::uint32_t>(entradas.size());
  // The header is seven words, 28 bytes, and each table takes 8 bytes per entry (length, offset).
  // With two entries the originals table starts at 28, the translations table at 44 and the texts
  // at 60.
  const std::uint32_t originales = 28, traducciones = originales + 8 * n;
  std::uint32_t posicion = traducciones + 8 * n;
  palabra(0x950412de);
  palabra(0);
  palabra(n);
  palabra(originales);
  palabra(traducciones);
  // The last two header words describe the optional hash table; its size of zero says there is
  // none.
  palabra(0);
  palabra(0);
  std::string textos;
  std::vector<std::uint32_t> tabla;
  // The originals go first and the translations second, so the pairs pile up in the same order as
  // the two tables lie in the file.
  for (int lado = 0; lado < 2; ++lado)
    for (const auto& e : entradas) {
      const std::string& t = lado ? e.second : e.first;
      tabla.push_back(static_cast<std::uint32_t>(t.size()));
      tabla.push_back(posicion);
      // The closing zero byte is written but not counted in the stored length, so the position
      // moves on by one more than the size.
      textos += t + '\0';
      posicion += static_cast<std::uint32_t>(t.size() + 1);
    }
  for (auto x : tabla) palabra(x);
  return d + textos;
}

const std::pair<std::string, std::string> kCabecera{"", "Content-Type: text/plain; charset=UTF-8\n"};

TEST(CatalogoMensajes, TraduceLoQueTieneYDevuelveLoDemasTalCual) {
  for (const bool invertido : {false, true}) {
    // The plural strings carry their length (12 and 14) because a plain literal would end at the
    // inner zero byte. The context literal is split after \x04, since the "A" that follows would
    // otherwise be read as another hexadecimal digit.
    const auto c = CatalogoMensajes::deBytes(
        catalogo({kCabecera, {"Aislamiento patios", "Courtyard insulation"}, {"Vacío", ""},
                  {std::string("hueco\0huecos", 12), std::string("window\0windows", 14)},
                  {"normativa vigente\x04" "Anterior", "Before NBE-CT-79"}},
                 invertido),
        "prueba");
    EXPECT_EQ(c.traducir("Aislamiento patios"), "Courtyard insulation");
    EXPECT_EQ(*c.buscar("Aislamiento patios"), "Courtyard insulation");
    EXPECT_EQ(c.buscar("No está"), nullptr);
    // An entry with a context answers under its context only.
    EXPECT_EQ(c.traducir("normativa vigente", "Anterior"), "Before NBE-CT-79");
    EXPECT_EQ(c.traducir("Anterior"), "Anterior");
    EXPECT_EQ(c.traducir("otro contexto", "Anterior"), "Anterior");
    EXPECT_EQ(c.traducir("normativa vigente", "Aislamiento patios"), "Aislamiento patios");
    EXPECT_EQ(c.traducir("hueco"), "window");  // first form of a plural entry
    EXPECT_EQ(c.traducir("Vacío"), "Vacío");   // an empty translation counts as none
    EXPECT_EQ(c.traducir("No está"), "No está");
    EXPECT_EQ(c.traducir(""), "");
  }
}

TEST(CatalogoMensajes, LeeLosCatalogosCompiladosPorLaConstruccion) {
  const auto raiz = pruebas::directorioTesk / "Plugins" / "Orvel_Brivant" / "Locale";
  const auto en = CatalogoMensajes::leer(raiz / "en" / "LC_MESSAGES" / "Plugins.Orvel_Brivant.mo");
  EXPECT_EQ(en.traducir("Rehabilitación fachadas"), "Façade renovation");
  EXPECT_EQ(en.traducir("normativa vigente", "Ninguna (anterior a la NBE-CT-79)"), "None (before NBE-CT-79)");
  // The Spanish catalogue holds the corrections of the source texts as shown (typos, labels written as
  // member names), and nothing else: the rest, the report's own words among them, shows as written.
  const auto es = CatalogoMensajes::leer(raiz / "es" / "LC_MESSAGES" / "Plugins.Orvel_Brivant.mo");
  for (const auto& [fuente, mostrado] :
       {std::pair{"Alfeizar", "Alféizar"},
        std::pair{"D.Habitabilidad. Eficiencia energética", "D. Habitabilidad. Eficiencia energética"},
        std::pair{" uso de energías renovables", "uso de energías renovables"},
        std::pair{"ddaCal", "Demanda de calefacción"},
        std::pair{"Rehabilitación fachadas", "Rehabilitación fachadas"},
        std::pair{"<i>Potencial\n \nde mejora</i>", "<i>Potencial\n \nde mejora</i>"},
        std::pair{"<i>Reducción\n Estimada</i>", "<i>Reducción\n Estimada</i>"},
        std::pair{"Coste aproximado", "Coste aproximado"},
        std::pair{"Presupuesto de\n la medida", "Presupuesto de\n la medida"}}) {
    EXPECT_EQ(es.traducir(fuente), mostrado);
    // English must change each of these texts, which shows that they are real catalogue entries; a
    // Spanish result equal to its source is therefore not down to a misspelt key here.
    EXPECT_NE(en.traducir(fuente), fuente);
  }
  EXPECT_LT(es.tamano(), en.tamano());
}

TEST(CatalogoMensajes, UnArchivoQueNoEsUnCatalogoEsUnErrorQueLoNombra) {
  const std::string bueno = catalogo({kCabecera, {"a", "b"}});
  std::string sinCero = bueno;
  sinCero.pop_back();
  std::string tablaFuera = bueno;
  // Byte 13 is the second lowest of the word at 12, the originals offset, so 28 becomes 28 +
  // 0x7f00 = 32540.
  tablaFuera[13] = '\x7f';  // originals table far beyond the end
  std::string textoFuera = bueno;
  // The second entry's pair starts at 36 and its offset at 40; changing byte 41 turns 61 into
  // 32573, past the end.
  textoFuera[28 + 8 + 5] = '\x7f';  // offset of the second original
  struct Caso {
    const char* que;
    std::string datos;
    const char* mensaje;
  };
  // The case without the mark is 28 bytes long, a whole header, so that the mark and not the
  // length is what fails.
  const Caso casos[] = {
      {"vacío", "", "acaba antes de tiempo"},
      {"sin marca", std::string(28, 'x'), "marca"},
      {"cabecera cortada", bueno.substr(0, 10), "acaba antes de tiempo"},
      {"tabla fuera", tablaFuera, "tablas salen"},
      {"texto fuera", textoFuera, "sale del archivo"},
      {"texto sin su cero final", sinCero, "sale del archivo"},
      {"otro juego de caracteres", catalogo({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}}), "iso-8859-1"},
      {"texto que no es UTF-8", catalogo({kCabecera, {"a", "\xe9t\xe9"}}), "no es UTF-8"},
  };
  for (const auto& c : casos) {
    try {
      CatalogoMensajes::deBytes(c.datos, "roto.mo");
      ADD_FAILURE() << c.que << ": sin error";
    } catch (const comun::ErrorComplemento& e) {
      const std::string m = e.what();
      // The message must carry the name given to deBytes as well as the cause.
      EXPECT_NE(m.find("roto.mo"), std::string::npos) << c.que << ": " << m;
      EXPECT_NE(m.find(c.mensaje), std::string::npos) << c.que << ": " << m;
    }
  }
  EXPECT_THROW(CatalogoMensajes::leer(pruebas::directorioTesk / "no_existe.mo"), comun::ErrorComplemento);
}

}  // namespace
}  // namespace complemento
