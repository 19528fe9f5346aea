// How the report's work grows with the building, counted: its allocations and the bytes it holds at
// most beyond its data (the global allocation functions are replaced: a program of its own). The
// report is made from data of n, 2n and 4n more elements in every listing of three levels, and the
// simulator's whole `informe` from the sample house with its envelope copied k, 2k and 4k times.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "datosPrueba.h"
#include "externos/asistentes/informeProyecto.h"
#include "externos/models/Proyecto.h"
#include "informe/GeneraInforme.h"
#include "maquetacion/ayudaMaquetacion.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/ventanaPrincipal.h"

namespace {
long asignaciones = 0;  // operator new calls
long asignado = 0;      // bytes asked for
long vivos = 0;         // bytes held
long pico = 0;          // the most held since it was last set
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (!p) throw std::bad_alloc();
  ++asignaciones;
  asignado += static_cast<long>(n);
  vivos += static_cast<long>(::malloc_usable_size(p));
  pico = std::max(pico, vivos);
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  vivos -= static_cast<long>(::malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

namespace generadorInforme {
namespace {

const bool preparado = complemento::pruebas::prepararEntorno("es");

struct Cuenta {
  long asignaciones, bytes, retenidos;
};

// What `trabajo` allocates, and holds at most above what was held before it.
template <class F>
Cuenta contar(F&& trabajo) {
  const long antes = asignaciones, antesBytes = asignado, base = vivos;
  pico = vivos;
  trabajo();
  return {asignaciones - antes, asignado - antesBytes, pico - base};
}

// Three sizes n, 2n, 4n: each doubling adds as many allocations, and as many bytes allocated, as the
// one before (a copy or a walk that allocates and grows with the size, made per element or per page,
// would add more each time).
void crecenEnLinea(const Cuenta& c1, const Cuenta& c2, const Cuenta& c4) {
  const long d1 = c2.asignaciones - c1.asignaciones, d2 = c4.asignaciones - c2.asignaciones;
  ASSERT_GT(d1, 0);
  EXPECT_LE(d2, 2 * d1 + d1 / 10) << d1 << " " << d2;
  EXPECT_GE(d2, 2 * d1 - d1 / 10) << d1 << " " << d2;
  const long b1 = c2.bytes - c1.bytes, b2 = c4.bytes - c2.bytes;
  EXPECT_LE(b2, 2 * b1 + b1 / 10) << b1 << " " << b2;
}

class EscalaInforme : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(preparado);
    externos::Proyecto::resetearTodasLasClases();
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
    auto proyecto = modelosBase::nuevo<externos::Proyecto>();
    proyecto->importarDeInterfazDeTesk();
    proyecto->rutaArchivo = pruebasMaquetacion::carpetaTemporal();
    proyecto->nombreArchivo = "escala";
    complemento::vg().proyecto = proyecto;
    opciones.abrir = [](const std::filesystem::path&) {};
  }
  void TearDown() override {
    complemento::vg().proyecto.reset();
    externos::Proyecto::resetearTodasLasClases();
  }

  Cuenta informe(const Datos& datos) {
    return contar([&] { GeneraInforme g(datos, opciones); });
  }

  OpcionesInforme opciones;
};

// Each doubling of the elements adds as many allocations, and as many bytes allocated, as the one
// before (linear work: no copy or walk that grows with the building made per row or page), and the
// layout holds a few numbers a row, not the rows: 64 bytes a row laid out at most (each element is a
// row of its table in each of the three levels).
TEST_F(EscalaInforme, LineaEnTrabajoYPocoRetenidoPorFila) {
  const int n = 80;        // below, what the fixture's own rows cost weighs on the first doubling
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
      complemento::vg().proyecto = proyecto;
      proyecto->importarDeInterfazDeTesk();
      OpcionesInforme opciones;
      opciones.abrir = [](const std::filesystem::path&) {};
      const auto escrito = externos::escribirInformeProyecto(*proyecto, std::move(opciones));
      EXPECT_TRUE(escrito.casoValido) << escrito.avisoCaso;
      EXPECT_FALSE(escrito.datos.diccEscenarios.empty());
      complemento::vg().proyecto.reset();
      externos::Proyecto::resetearTodasLasClases();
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
