// The scenario generation grows with the building, not with its square: on the dwelling copied 10 and
// 80 times, counted in allocations (every path, in a program of its own) and in ratings. Applying a measure's thermal bridges used to compare both names per
// bridge and chosen pair, copying them: allocations grew with the square of the copies.

#include <gtest/gtest.h>

#include "cuentaAsignaciones.h"
#include "modeloComplemento/muestraComplemento.h"
#include "tesk/archivoTesk.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"

namespace externos {
namespace {

using comun::Valor;

class AsignacionesEscenarios : public pruebas::MuestraComplemento {
 protected:
  struct Trabajo {
    long asignaciones;
    std::size_t calificaciones;
  };

  // The generation on the dwelling copied k times, with the envelope criteria only: façades, roofs
  // and the two window criteria make 11 valid combinations, all rated (`Modo::Todas`) whatever the size.
  Trabajo generar(int k) {
    const auto ruta = carpeta.ruta() / ("vivienda_x" + std::to_string(k) + ".tesk");
    tesk::escribirArchivoTesk(ruta, tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), k));
    deNuevo(ruta);
    for (const auto& c : CriterioMejora::objects().all<CriterioMejora>())
      c->sePuedeMejorar = Valor(!c->nombreAtributo.esNada() || c->parametro == Valor(complemento::_C("Rehabilitación fachadas")) ||
                                c->parametro == Valor(complemento::_C("Aislamiento cubiertas")));
    const long antes = ::pruebas::asignaciones::hechas();
    proyecto->creacionConjuntosSegunEscenarios(nullptr, escenarios::Modo::Todas);
    return {::pruebas::asignaciones::hechas() - antes, proyecto->busqueda()->calificadas.size()};
  }

  tesk::pruebas::CarpetaTemporal carpeta;
};

TEST_F(AsignacionesEscenarios, CrecenConElEdificio) {
  generar(2);  // first-use allocations of the process
  const Trabajo pequeno = generar(10), grande = generar(80);
  EXPECT_EQ(pequeno.calificaciones, 11u);
  EXPECT_EQ(grande.calificaciones, pequeno.calificaciones);
  // Eight times the building: at most eight times the allocations and a half (they were 21 times).
  const double razon = static_cast<double>(grande.asignaciones) / static_cast<double>(pequeno.asignaciones);
  EXPECT_LT(razon, 8.0 * 1.5) << pequeno.asignaciones << " → " << grande.asignaciones;
}

}  // namespace
}  // namespace externos
