// The scenario generation grows with the building, not with its square: on the dwelling copied 10 and
// 80 times, counted in allocations (every path, in a program of its own) and in ratings. Applying a
// measure's thermal bridges used to compare both names per bridge and chosen pair, copying them:
// allocations grew with the square of the copies. The plan's check grows with the building too, in
// processor time; the check of the references of a building it has checked before builds no set of
// names again.

#include <gtest/gtest.h>

#include "costeCPU.h"
#include "cuentaAsignaciones.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modeloComplemento/muestraComplemento.h"
#include "tesk/archivoTesk.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/referenciasHost.h"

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
  void abrirEscalada(int k) {
    const auto ruta = carpeta.ruta() / ("vivienda_x" + std::to_string(k) + ".tesk");
    tesk::escribirArchivoTesk(ruta, tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), k));
    deNuevo(ruta);
  }

  Trabajo generar(int k) {
    abrirEscalada(k);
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

// The fingerprint the plan is checked by, on the dwelling copied 40 and 320 times (2 800 and 22 400
// envelope items): eight times the building, about eight times the processor time (a window's values
// and an element's state were put in by a walk over the keys before: 40 times).
TEST_F(AsignacionesEscenarios, LaHuellaDelPlanCreceConElEdificio) {
  const auto coste = [&](int k) {
    abrirEscalada(k);
    proyecto->proyectoInterfazTesk->calculoCalificacion();
    return ::pruebas::costeMinimo([] {}, [&] { EXPECT_TRUE(proyecto->huellaDatos()); }, ::pruebas::segundosCPU);
  };
  const double pequeno = coste(40), grande = coste(320);
  EXPECT_LT(grande / pequeno, ::pruebas::limiteLineal(8.0)) << pequeno << " s → " << grande << " s";
}

// The references of a building checked again (as each rating of a generation checks the same
// building) take no allocation: no set of names is built again.
TEST_F(AsignacionesEscenarios, LasReferenciasNoRehacenLosNombres) {
  abrirEscalada(80);
  const auto& puente = *proyecto->proyectoInterfazTesk->tesk.get();
  const auto comprobar = [&] { EXPECT_EQ(tesk::referenciaAusente(puente.datosEnvolvente, Valor(), Valor()), std::nullopt); };
  tesk::referenciaAusente(Valor::lista(), Valor(), Valor());  // another building checked last
  const auto primera = ::pruebas::asignaciones::contar(comprobar), segunda = ::pruebas::asignaciones::contar(comprobar);
  EXPECT_GT(primera.hechas, static_cast<long>(puente.listadoCerramientos().tamano())) << "the names' sets built";
  EXPECT_EQ(segunda.hechas, 0) << primera.hechas;
}

}  // namespace
}  // namespace externos
