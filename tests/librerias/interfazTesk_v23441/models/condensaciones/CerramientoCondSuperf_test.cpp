// Surface condensation: the inner-surface temperature factor against the code's minimum.

#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondSuperf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Elements made with crear are kept alive by a registry that outlasts the single test, so it is
// emptied after each one to keep its walls out of the next.
class CondensacionSuperficial : public ::testing::Test {
protected:
  void TearDown() override { interfazTesk::pruebas::vaciarRegistrosModelo(); }

  // A wall of stated U (and mass, so that nothing else is read).
  std::shared_ptr<FachadaExteriorConocida> muro(Valor U) {
    auto e = FachadaExteriorConocida::crear({.nombre = Valor("Muro sur")});
    e->uConocida = std::move(U);
    e->masaM2Conocida = 200.0;
    return e;
  }
};

// The factor is 1 − 0.25 × U: 0.8 gives 0.80 and 1.5 gives 0.625. It must exceed the minimum, so
// the two rows where both are equal, 0.80 and 0.50, do not comply.
TEST_F(CondensacionSuperficial, FactorFrenteAlMinimo) {
  struct Caso {
    std::string higrometria, zona;
    double U, fRsi, fRsiMin;
    bool cumple;
  };
  for (const Caso& c : std::vector<Caso>{{"higrometria5", "A", 0.8, 0.8, 0.80, false},
                                         {"higrometria3", "D", 1.0, 0.75, 0.61, true},
                                         {"higrometria4", "E", 1.0, 0.75, 0.78, false},
                                         {"higrometria3", "A", 2.0, 0.5, 0.50, false},
                                         {"higrometria4", "alpha", 1.5, 0.625, 0.56, true}}) {
    SCOPED_TRACE(c.higrometria + " " + c.zona);
    // Zone comes before humidity class here, the reverse of the table; both are strings, so a swap
    // would compile.
    CerramientoCondSuperf comprobacion(muro(c.U), c.zona, c.higrometria);
    comprobacion.calculoCumpleCondSuperf();
    EXPECT_EQ(comprobacion.f_RSI, c.fRsi);
    EXPECT_EQ(comprobacion.f_RSI_min, c.fRsiMin);
    EXPECT_EQ(comprobacion.cumpleCondSuperf, c.cumple);
  }
}

TEST_F(CondensacionSuperficial, ClaseOZonaFueraDeLaTablaNoGuardanNada) {
  const auto e = muro(1.0);
  struct Caso {
    std::string zona, higrometria, mensaje;
  };
  // The table of minimums knows the winter letter alone, so «D3» is as unknown as a wrong zone.
  for (const Caso& c : std::vector<Caso>{{"D", "", "Clase de higrometría desconocida: ''"},
                                         {"D3", "higrometria3", "Zona climática de invierno desconocida: 'D3'"},
                                         {"", "higrometria3", "Zona climática de invierno desconocida: ''"}}) {
    SCOPED_TRACE(c.mensaje);
    CerramientoCondSuperf comprobacion(e, c.zona, c.higrometria);
    try {
      comprobacion.calculoCumpleCondSuperf();
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& error) {
      EXPECT_EQ(std::string(error.what()), c.mensaje);
    }
    // A failed lookup leaves the numbers at 0 and the verdict without value, which is not the same
    // as false.
    EXPECT_EQ(comprobacion.f_RSI_min, 0.0);
    EXPECT_EQ(comprobacion.f_RSI, 0.0);
    EXPECT_FALSE(comprobacion.cumpleCondSuperf.has_value());
  }
  EXPECT_EQ(CerramientoCondSuperf(e, "D").higrometria, "");
}

TEST_F(CondensacionSuperficial, LaUSeLeeAlComprobarYElNombreAlConstruir) {
  const auto e = muro(1.0);
  // The name is copied now, but U is read at the check: 2.0 gives 0.5, under the 0.61 required,
  // where the former 1.0 would have given 0.75 and complied.
  CerramientoCondSuperf comprobacion(e, "D", "higrometria3");
  e->nombre = "Otro nombre";
  e->uConocida = 2.0;
  comprobacion.calculoCumpleCondSuperf();
  EXPECT_EQ(comprobacion.f_RSI, 0.5);
  EXPECT_EQ(comprobacion.cumpleCondSuperf, false);
  EXPECT_EQ(comprobacion.nombre, Valor("Muro sur"));
}

TEST_F(CondensacionSuperficial, SinUValidaSoloGuardaElMinimo) {
  const auto e = muro(Valor("-"));
  CerramientoCondSuperf comprobacion(e, "C", "higrometria4");
  // The minimum is stored before U is read, so the failure at U leaves 0.69 behind and no verdict.
  EXPECT_THROW(comprobacion.calculoCumpleCondSuperf(), comun::ErrorComplemento);
  EXPECT_EQ(comprobacion.f_RSI_min, 0.69);
  EXPECT_EQ(comprobacion.f_RSI, 0.0);
  EXPECT_FALSE(comprobacion.cumpleCondSuperf.has_value());

  // The check does not keep its element alive.
  CerramientoCondSuperf huerfana(muro(1.0), "C", "higrometria4");
  // The registry was the last owner of that wall, as the pointer from muro ended with its
  // statement. After the reset the check finds no element and throws; a null element is refused
  // already in the constructor.
  Cerramiento::objects().reset();
  EXPECT_THROW(huerfana.calculoCumpleCondSuperf(), comun::ErrorComplemento);
  EXPECT_THROW(CerramientoCondSuperf(nullptr, "C"), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
