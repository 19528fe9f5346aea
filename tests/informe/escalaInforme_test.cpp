// How the report's work grows with the building, counted: its allocations and the bytes it holds at
// most beyond its data (every allocation path counted: a program of its own). The report is made from
// data of n, 2n and 4n more elements in every listing of three levels, and the simulator's whole
// `informe` from the sample house with its envelope copied k, 2k and 4k times.

#include <gtest/gtest.h>

#include "complemento/entornoPruebas.h"
#include "cuentaAsignaciones.h"
#include "datosPrueba.h"
#include "muestraInforme.h"
#include "asistentes/informeProyecto.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosVacios.h"
#include "informe/GeneraInforme.h"
#include "maquetacion/ayudaMaquetacion.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/ventanaPrincipal.h"

namespace generadorInforme {
namespace {

const bool preparado = complemento::pruebas::prepararEntorno("es");

using ::pruebas::asignaciones::contar;
using ::pruebas::asignaciones::Cuenta;

// Three sizes n, 2n, 4n: each doubling adds as many allocations, and as many bytes allocated, as the
// one before (a copy or a walk that allocates and grows with the size, made per element or per page,
// would add more each time).
void crecenEnLinea(const Cuenta& c1, const Cuenta& c2, const Cuenta& c4) {
  const long d1 = c2.hechas - c1.hechas, d2 = c4.hechas - c2.hechas;
  ASSERT_GT(d1, 0);
  EXPECT_LE(d2, 2 * d1 + d1 / 10) << d1 << " " << d2;
  EXPECT_GE(d2, 2 * d1 - d1 / 10) << d1 << " " << d2;
  const long b1 = c2.bytes - c1.bytes, b2 = c4.bytes - c2.bytes;
  EXPECT_LE(b2, 2 * b1 + b1 / 10) << b1 << " " << b2;
}

class EscalaInforme : public testing::Test, protected pruebasInforme::MuestraInforme {
protected:
  void SetUp() override {
    ASSERT_TRUE(preparado);
    abrir("escala");
    opciones.abrir = [](const std::filesystem::path&) {};
  }
  void TearDown() override { cerrar(); }

  Cuenta informe(const Datos& datos) {
    return contar([&] { GeneraInforme g(datos, opciones); });
  }
};

// Each doubling of the elements adds as many allocations, and as many bytes allocated, as the one
// before (linear work: no copy or walk that grows with the building made per row or page), and the
// layout holds a few numbers a row, not the rows: 64 bytes a row laid out at most (each element is a
// row of its table in each of the three levels).
TEST_F(EscalaInforme, LineaEnTrabajoYPocoRetenidoPorFila) {
  // Past what the fixture's own rows cost and what the bounded caches of the layout and of the
  // libraries under it (every allocation counts) take as they fill: below, both weigh on the doublings.
  const int n = 200;
  using pruebasInforme::conElementosAnadidos;
  informe(conElementosAnadidos(n));  // first-use allocations of the process (faces, catalogues)
  const Cuenta c1 = informe(conElementosAnadidos(n)), c2 = informe(conElementosAnadidos(2 * n)),
               c4 = informe(conElementosAnadidos(4 * n));
  crecenEnLinea(c1, c2, c4);
  const long filas = 3 * 3 * (4 * n - n);  // rows added from n to 4n: three tables, three levels
  EXPECT_LE(c4.retenidos - c1.retenidos, 64 * filas) << c1.retenidos << " " << c4.retenidos;
}

// The simulator's `informe` on the sample house with every envelope element copied k times (21 k
// elements): the add-on's project imported from the opened file, rated with the host's measure sets,
// the report's data made and the PDF written. Its work grows as the building, and what it holds at
// most above the opened file grows by less than 5 KB an element (compared between sizes, so what
// every size holds alike, the fonts among it, does not count).
TEST(EscalaInformeMuestra, LineaEnTrabajoYMenosDe5KBPorElemento) {
  ASSERT_TRUE(preparado);
  const tesk::pruebas::CarpetaTemporal carpeta;
  const auto informeDe = [&](int k) {
    const auto ruta = carpeta.ruta() / ("vivienda_x" + std::to_string(k) + ".tesk");
    tesk::escribirArchivoTesk(ruta, tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), k));
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(ruta);
    const Cuenta c = contar([] {
      auto proyecto = modelosBase::nuevo<externos::Proyecto>();
      proyecto->importarDeInterfazDeTesk();
      OpcionesInforme opciones;
      opciones.abrir = [](const std::filesystem::path&) {};
      const auto escrito = externos::escribirInformeProyecto(*proyecto, std::move(opciones));
      EXPECT_TRUE(escrito.casoValido) << escrito.avisoCaso;
      EXPECT_FALSE(escrito.datos.diccEscenarios.empty());
      proyecto.reset();
      externos::pruebas::vaciarRegistros();
    });
    std::filesystem::remove(ruta);
    return c;
  };
  const int k = 3;
  informeDe(k);  // first-use allocations of the process
  const Cuenta c1 = informeDe(k), c2 = informeDe(2 * k), c4 = informeDe(4 * k);
  crecenEnLinea(c1, c2, c4);
  const long elementos = 21 * (4 * k - k);  // elements added from k to 4k
  EXPECT_LE(c4.retenidos - c1.retenidos, 5000 * elementos) << c1.retenidos << " " << c4.retenidos;
}

}  // namespace
}  // namespace generadorInforme
