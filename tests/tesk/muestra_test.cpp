#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ayudaPruebas.h"
#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace tesk {
namespace {

using comun::Valor;

TEST(Muestra, ElGeneradorDaExactamenteElArchivoGuardadoEnData) {
  const std::string guardado = pruebas::leerBytes(pruebas::rutaMuestra());
  ASSERT_FALSE(guardado.empty()) << pruebas::rutaMuestra();
  EXPECT_EQ(serializarArchivoTesk(muestra::registrosViviendaD3()), guardado)
      << "regenerar con: simuladorTesk escribir-muestra data/muestra/vivienda_D3.tesk";
}

TEST(Muestra, ElGeneradorDeLaOficinaDaExactamenteElArchivoGuardadoEnData) {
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
  ASSERT_EQ(r.size(), kRegistrosArchivo);
  EXPECT_EQ(r[0], Valor("TESKv2.3 Residencial"));
  EXPECT_EQ(r[1].tamano(), 26u);
  EXPECT_TRUE(r[1][15].esLista());
  EXPECT_EQ(r[2].tamano(), 21u);
  EXPECT_EQ(r[2][4], Valor("D3"));
  EXPECT_EQ(r[2][13].tamano(), 3u);
  for (const long i : {6, 7, 8, 9, 16}) EXPECT_TRUE(r[2][i].esFlotante()) << "datosGen[" << i << "]";

  const Valor& envolvente = r[3];
  ASSERT_EQ(envolvente.tamano(), 4u);
  for (const Valor& opaco : envolvente[0].elementos()) {
    const bool solera = opaco[1] == Valor("Suelo") && opaco[-1] == Valor("terreno");
    EXPECT_EQ(opaco.tamano(), solera ? 17u : 15u) << opaco[0].str();
    EXPECT_TRUE(opaco[1].esBytes() && opaco[-1].esBytes()) << opaco[0].str();
    EXPECT_NO_THROW(std::stod(opaco[2].texto())) << opaco[0].str();
  }
  for (const Valor& hueco : envolvente[1].elementos()) {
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
  EXPECT_EQ(r[10][0], Valor("Sin patrón"));
  ASSERT_EQ(r[9].tamano(), 1u);  // one shadow pattern, named in record 11 too
  EXPECT_EQ(r[9][0][0], r[10][1]);
  EXPECT_EQ(r[9][0][2].tamano(), 12u);
  EXPECT_EQ(r[11].tamano(), 7u);
  EXPECT_TRUE(r[12].esDiccionario());
  EXPECT_EQ(r[13], Valor(true));
}

}  // namespace
}  // namespace tesk
