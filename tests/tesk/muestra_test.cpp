/*
 * Compares the sample projects built in memory with the files saved on disk, byte by byte, then
 * checks the records' layout and the enlarged copies made of them. Each test builds its own
 * records, so no test depends on another having run. The layout test fixes positions and sizes by
 * number, so inserting a field in a row or a record shows up there. The scaling test takes the
 * home sample through registrosEscalados and compares the result with the unscaled records.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ayudaPruebas.h"
#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/comparacionRegistros.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace tesk {
namespace {

using comun::Valor;

// The comparison is of whole files, so a change in either the generator or the serializer fails
// here until the saved file is written again. The check for an empty read comes first and stops
// the test with the path, instead of a long mismatch of bytes.
TEST(Muestra, ElGeneradorDaExactamenteElArchivoGuardadoEnData) {
  const std::string guardado = pruebas::leerBytes(pruebas::rutaMuestra());
  ASSERT_FALSE(guardado.empty()) << pruebas::rutaMuestra();
  EXPECT_EQ(serializarArchivoTesk(muestra::registrosViviendaD3()), guardado)
      << "regenerar con: simuladorTesk escribir-muestra data/muestra/vivienda_D3.tesk";
}

TEST(Muestra, ElGeneradorDeLaOficinaDaExactamenteElArchivoGuardadoEnData) {
  // The office file is looked for beside the home sample, so both must stay in the same folder.
  const auto ruta = pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk";
  const std::string guardado = pruebas::leerBytes(ruta);
  ASSERT_FALSE(guardado.empty()) << ruta;
  EXPECT_EQ(serializarArchivoTesk(muestra::registrosOficinaB4()), guardado)
      << "regenerar con: simuladorTesk escribir-muestra-oficina data/muestra/oficina_B4.tesk";
  const std::vector<Valor> r = muestra::registrosOficinaB4();
  EXPECT_EQ(r[0], Valor("TESKv2.3 GranTerciario"));
  EXPECT_EQ(r[2][4], Valor("B4"));
  EXPECT_EQ(r[2][1], Valor("Intensidad Media - 12h"));  // a tertiary building's use profile
  // Lighting, primary air, fans, pumps and towers: every list 7 to 11 has rows.
  for (long i = 7; i <= 11; ++i) EXPECT_GT(r[4][i].tamano(), 0u) << "lista " << i;
}

// The shapes the add-on relies on when it reads the records.
TEST(Muestra, LosRegistrosTienenLaFormaQueEsperaElComplemento) {
  const std::vector<Valor> r = muestra::registrosViviendaD3();
  // An ASSERT, because the lines below index as far as r[13] and a shorter vector would be read
  // past its end.
  ASSERT_EQ(r.size(), kRegistrosArchivo);
  EXPECT_EQ(r[0], Valor("TESKv2.3 Residencial"));
  EXPECT_EQ(r[1].tamano(), 26u);
  EXPECT_TRUE(r[1][15].esLista());
  EXPECT_EQ(r[2].tamano(), 21u);
  EXPECT_EQ(r[2][4], Valor("D3"));
  EXPECT_EQ(r[2][13].tamano(), 3u);
  // These fields must be floats in the records themselves; a number saved as text, or an integer,
  // fails.
  for (const long i : {6, 7, 8, 9, 16}) EXPECT_TRUE(r[2][i].esFlotante()) << "datosGen[" << i << "]";

  const Valor& envolvente = r[3];
  ASSERT_EQ(envolvente.tamano(), 4u);
  for (const Valor& opaco : envolvente[0].elementos()) {
    // Index -1 is the last item, which holds the contact in the short row and in the long one
    // alike. A floor on the ground carries two items more, 15 + 2 = 17, so both the kind and the
    // contact are needed to know the size to expect.
    const bool solera = opaco[1] == Valor("Suelo") && opaco[-1] == Valor("terreno");
    EXPECT_EQ(opaco.tamano(), solera ? 17u : 15u) << opaco[0].str();
    EXPECT_TRUE(opaco[1].esBytes() && opaco[-1].esBytes()) << opaco[0].str();
    // The area is text here, and std::stod throws if the text does not begin with a number.
    EXPECT_NO_THROW(std::stod(opaco[2].texto())) << opaco[0].str();
  }
  for (const Valor& hueco : envolvente[1].elementos()) {
    // The class of the host object and its "__tipo__" attribute say the same thing twice and must
    // agree.
    const auto& o = hueco.objetoHost();
    EXPECT_TRUE(o.clase == "HuecoConocidas" || o.clase == "HuecoEstimadas");
    EXPECT_EQ(atributo(hueco, "__tipo__"), Valor(o.clase));
    EXPECT_EQ(atributo(hueco, "elementosProteccionSolar").tamano(), 25u);
  }
  for (const Valor& puente : envolvente[2].elementos()) {
    EXPECT_EQ(puente.tamano(), 9u);
    EXPECT_EQ(puente[1], Valor("PT"));
  }
  for (const Valor& zona : envolvente[3].elementos()) EXPECT_EQ(zona.objetoHost().clase, "claseZona");

  ASSERT_EQ(r[4].tamano(), 12u);
  ASSERT_EQ(r[4][4].tamano(), 1u);  // hot water and heating
  EXPECT_EQ(r[4][4][0].tamano(), 10u);
  EXPECT_EQ(r[4][4][0][1], Valor("mixto2"));
  EXPECT_EQ(r[6].tamano(), 3u);
  EXPECT_EQ(r[6][1].tamano(), 10u);
  // The north façade's composition: cp1252 in the host's list, Unicode in the element's array.
  EXPECT_EQ(comun::deCodigo(atributo(r[8][0], "nombre").bytesCrudos()), envolvente[0][0][6].texto());
  // The list of names starts with the entry for no pattern, so the pattern at index 0 of r[9] has
  // its name at index 1 of r[10].
  EXPECT_EQ(r[10][0], Valor("Sin patrón"));
  ASSERT_EQ(r[9].tamano(), 1u);  // one shadow pattern, named in record 11 too
  EXPECT_EQ(r[9][0][0], r[10][1]);
  EXPECT_EQ(r[9][0][2].tamano(), 12u);
  EXPECT_EQ(r[11].tamano(), 7u);
  EXPECT_TRUE(r[12].esDiccionario());
  EXPECT_EQ(r[13], Valor(true));
}

// Copies of k times the envelope: every name its own, every opening and bridge on the copy of its wall
// made with it, the rest of the project untouched, the sample itself unchanged.
TEST(Muestra, LaMuestraEscaladaCopiaCadaElementoSobreLaCopiaDeSuMuro) {
  const std::vector<Valor> original = muestra::registrosViviendaD3();
  // Serialized before any scaling, so that the comparison after the factor of 3 shows whether the
  // scaling wrote into the records it was given. A factor of 1 must give back the same bytes, with
  // no name changed.
  const std::string bytesOriginal = serializarArchivoTesk(original);
  EXPECT_EQ(serializarArchivoTesk(muestra::registrosEscalados(original, 1)), bytesOriginal);

  constexpr int k = 3;
  const std::vector<Valor> r = muestra::registrosEscalados(original, k);
  EXPECT_EQ(serializarArchivoTesk(original), bytesOriginal);
  ASSERT_EQ(r.size(), original.size());
  std::vector<Valor> resto = r;
  // Putting the original envelope back leaves only the other records to be compared; the envelope
  // is checked piece by piece below.
  resto[3] = original[3];
  EXPECT_TRUE(diferenciasRegistros(original, resto).empty());

  const Valor &opacos = r[3][0], &huecos = r[3][1], &puentes = r[3][2];
  ASSERT_EQ(opacos.tamano(), k * original[3][0].tamano());
  ASSERT_EQ(huecos.tamano(), k * original[3][1].tamano());
  ASSERT_EQ(puentes.tamano(), k * original[3][2].tamano());
  EXPECT_EQ(r[3][3].tamano(), original[3][3].tamano());  // zones

  // The copy a name belongs to: its " #n" ending, none for the first.
  const auto copia = [](const Valor& nombre) {
    const std::string t = nombre.str();
    const auto i = t.rfind(" #");
    return i == std::string::npos ? std::string() : t.substr(i);
  };
  // Filled before the openings and bridges are visited, as both look up their wall in it. The
  // insert's second value is false for a repeated name.
  std::set<std::string> muros;
  for (const Valor& o : opacos.elementos()) EXPECT_TRUE(muros.insert(o[0].str()).second) << o[0].str();
  // Shared by openings and bridges, so a bridge may not repeat the name of an opening either.
  std::set<std::string> nombres;
  for (const Valor& h : huecos.elementos()) {
    const Valor nombre = atributo(h, "descripcion"), muro = atributo(h, "cerramientoAsociado");
    EXPECT_TRUE(nombres.insert(nombre.str()).second) << nombre.str();
    EXPECT_TRUE(muros.count(muro.str())) << nombre.str();
    EXPECT_EQ(copia(muro), copia(nombre)) << nombre.str();
  }
  for (const Valor& p : puentes.elementos()) {
    EXPECT_TRUE(nombres.insert(p[0].str()).second) << p[0].str();
    EXPECT_TRUE(muros.count(p[7].str())) << p[0].str();
    EXPECT_EQ(copia(p[7]), copia(p[0])) << p[0].str();
  }
  // A copy keeps its original's values and kinds of text.
  const long n = static_cast<long>(original[3][0].tamano());
  // The copies follow one another in blocks of n elements: the third block starts at 2 * n, so 2 *
  // n + 1 is the third copy of the element at index 1.
  EXPECT_EQ(opacos[2 * n + 1][0], Valor(original[3][0][1][0].texto() + " #3"));
  // Starts at 1 because item 0 is the name, the one item that differs between copies.
  for (long i = 1; i < static_cast<long>(opacos[1].tamano()); ++i) EXPECT_EQ(opacos[n + 1][i], opacos[1][i]) << i;

  // A factor of 0 is refused with an error instead of giving an empty envelope.
  EXPECT_THROW(muestra::registrosEscalados(original, 0), comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk
