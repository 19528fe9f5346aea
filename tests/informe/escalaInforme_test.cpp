// How the report's work grows with the building, counted: its allocations and the bytes it holds at
// most beyond its data (the global allocation functions are replaced: a program of its own). The
// report is made from data of n, 2n and 4n more elements in every listing of three levels.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "datosPrueba.h"
#include "externos/models/Proyecto.h"
#include "informe/GeneraInforme.h"
#include "maquetacion/ayudaMaquetacion.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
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

// The full fixture with `n` more opaque elements, windows and bridges in the building before the works
// and in every level (a third of them missing before, a third changed by the level).
Datos conElementos(int n) {
  Datos d = pruebasInforme::datosPrueba("informeCompleto.json");
  for (int i = 0; i < n; ++i) {
    const std::string sufijo = " añadido " + std::to_string(i);
    auto& original = d.datosEdificioOriginal;
    if (i % 3) {
      original.listadoCerramientos.poner("Fachada" + sufijo, {"Fachada", 1.2});
      original.listadoHuecos.poner("Ventana" + sufijo, {"Fachada" + sufijo, 3.1});
      original.listadoPT.poner("Pilar" + sufijo, {"Fachada" + sufijo, 0.7, 2.5});
    }
    const double u = i % 3 == 2 ? 0.3 : 1.2;
    for (auto& [_, nivel] : d.diccEscenarios) {
      nivel.listadoCerramientos.poner("Fachada" + sufijo, {"Fachada", u});
      nivel.listadoHuecos.poner("Ventana" + sufijo, {"Fachada" + sufijo, u});
      nivel.listadoPT.poner("Pilar" + sufijo, {"Fachada" + sufijo, u, 2.5});
    }
  }
  return d;
}

struct Cuenta {
  long asignaciones, bytes, retenidos;
};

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

  // What writing the report of `datos` allocates, and holds at most above what was held before.
  Cuenta informe(const Datos& datos) {
    const long antes = asignaciones, antesBytes = asignado, base = vivos;
    pico = vivos;
    { GeneraInforme g(datos, opciones); }
    return {asignaciones - antes, asignado - antesBytes, pico - base};
  }

  OpcionesInforme opciones;
};

// Each doubling of the elements adds as many allocations, and as many bytes allocated, as the one
// before (linear work: no copy or walk that grows with the building made per row or page), and the
// layout holds a few numbers a row, not the rows: 64 bytes a row laid out at most (each element is a
// row of its table in each of the three levels).
TEST_F(EscalaInforme, LineaEnTrabajoYPocoRetenidoPorFila) {
  const int n = 80;        // below, what the fixture's own rows cost weighs on the first doubling
  informe(conElementos(n));  // first-use allocations of the process (faces, catalogues)
  const Cuenta c1 = informe(conElementos(n)), c2 = informe(conElementos(2 * n)), c4 = informe(conElementos(4 * n));
  const long d1 = c2.asignaciones - c1.asignaciones, d2 = c4.asignaciones - c2.asignaciones;
  ASSERT_GT(d1, 0);
  EXPECT_LE(d2, 2 * d1 + d1 / 10) << d1 << " " << d2;
  EXPECT_GE(d2, 2 * d1 - d1 / 10) << d1 << " " << d2;
  const long b1 = c2.bytes - c1.bytes, b2 = c4.bytes - c2.bytes;
  EXPECT_LE(b2, 2 * b1 + b1 / 10) << b1 << " " << b2;
  const long filas = 3 * 3 * (4 * n - n);  // rows added from n to 4n: three tables, three levels
  EXPECT_LE(c4.retenidos - c1.retenidos, 64 * filas) << c1.retenidos << " " << c4.retenidos;
}

}  // namespace
}  // namespace generadorInforme
