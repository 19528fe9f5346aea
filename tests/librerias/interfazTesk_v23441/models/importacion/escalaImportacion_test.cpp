// How the import's work grows with the building, counted: the allocations of importing the pair of the
// sample house with its envelope copied k, 2k and 4k times (every allocation path counted: a program of
// its own). Each element paired with its twin by a walk of the whole document made the work grow with
// the square of the building.

#include <gtest/gtest.h>

#include "cuentaAsignaciones.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "parImportacion.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk {
namespace {

class EscalaImportacion : public pruebas::EntornoQuil {
protected:
  // The pair of the house copied k times, parsed.
  static importacion::DocumentosQuil documentos(int k) {
    const auto p = pruebas::proyectoDeRegistros(tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), k));
    const auto [gbXML, quil] = pruebas::parExportado(*p);
    return importacion::leerDocumentosQuil(gbXML, quil);
  }

  // What importing them into a new project allocates, and the opaque elements it brings back.
  static std::pair<long, std::size_t> importar(const importacion::DocumentosQuil& d) {
    const auto p = nuevoProyecto();
    const long hechas = ::pruebas::asignaciones::contar([&] { pruebas::importarDocumentos(*p, d); }).hechas;
    return {hechas, comoModelo(*p).inversos("cerramientos").size()};
  }
};

// Each doubling of the building adds as many allocations as the one before: no element is paired by
// walking a document (which added four times as many at each doubling).
TEST_F(EscalaImportacion, CadaDuplicacionDelEdificioAnadeLoMismo) {
  const int k = 4;
  const auto d1 = documentos(k), d2 = documentos(2 * k), d4 = documentos(4 * k);
  importar(d1);  // first-use allocations of the process
  const auto [c1, elementos1] = importar(d1);
  const auto [c2, elementos2] = importar(d2);
  const auto [c4, elementos4] = importar(d4);
  EXPECT_EQ(elementos2, 2 * elementos1);
  EXPECT_EQ(elementos4, 4 * elementos1);
  const long primera = c2 - c1, segunda = c4 - c2;
  ASSERT_GT(primera, 0);
  EXPECT_LE(segunda, 2 * primera + primera / 10) << c1 << " " << c2 << " " << c4;
  EXPECT_GE(segunda, 2 * primera - primera / 10) << c1 << " " << c2 << " " << c4;
}

}  // namespace
}  // namespace interfazTesk
