// Generator changes between the base and the improved project of a whole-building set.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../instalaciones/entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using Claves = std::vector<Valor>;
using Fabrica = std::function<std::shared_ptr<EquipoGeneracion>(const Argumentos&)>;

template <class T>
Fabrica de() {
  return [](const Argumentos& a) -> std::shared_ptr<EquipoGeneracion> { return T::crear(a); };
}

class CambiosDeGeneradores : public pruebas::EntornoInstalaciones {
protected:
  void SetUp() override {
    EntornoInstalaciones::SetUp();
    mejorado = Proyecto::crear();
    conjunto = ConjuntoMedidaMejoraEdificioCompleto::crear({{"nombre", Valor("C")}, {"proyecto", Valor(proyecto)}});
    conjunto->proyectoMejorado = mejorado;
  }

  // A generator of the project serving hot water and/or heating.
  static std::shared_ptr<EquipoGeneracion> en(const std::shared_ptr<Proyecto>& p, const Fabrica& fabrica,
                                              const char* nombre, bool acs, bool cal, double supCal = 100.0) {
    auto g = fabrica({{"nombre", nombre}});
    g->servicioACS = acs;
    g->servicioCal = cal;
    g->supCal = supCal;
    g->proyecto = p;
    return g;
  }

  static Valor clave(const EquipoGeneracion& g) { return Valor::tupla({g.nombre, g.combustible, g.tipo}); }
  static Valor claveACSCal(const EquipoGeneracion& g) {
    return Valor::tupla({Valor(g.nombreClase()), g.nombre, g.supCal, g.combustible, g.tipo});
  }

  std::shared_ptr<Proyecto> mejorado;
  std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> conjunto;
};

TEST_F(CambiosDeGeneradores, CalderaSustituidaPorBombaDeCalor) {
  const auto caldera = en(proyecto, de<CalderaConocida>(), "Caldera", false, true);
  const auto bomba = en(mejorado, de<BombaDeCalorEstimadaPorCurva>(), "Bomba", false, true);
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS_Cal(),
            (std::pair<Claves, Claves>{{claveACSCal(*caldera)}, {claveACSCal(*bomba)}}));
  EXPECT_EQ(conjunto->get_cambios_equipos_Cal(), (std::pair<Claves, Claves>{{clave(*caldera)}, {clave(*bomba)}}));
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS(), (std::pair<Claves, Claves>{}));
  EXPECT_TRUE(conjunto->hay_cambio_caldera_por_BdC());
}

TEST_F(CambiosDeGeneradores, CasosDelCambioDeCalderaPorBombaDeCalor) {
  struct Generador {
    bool delMejorado;
    Fabrica fabrica;
    const char* nombre;
    bool acs, cal;
    double supCal = 100.0;
  };
  const struct {
    const char* caso;
    std::vector<Generador> generadores;
    bool cambio;
  } casos[] = {
      {"caldera de ACS por bomba de ACS",
       {{false, de<CalderaEstimada>(), "Caldera", true, false}, {true, de<BombaDeCalorEstimada>(), "Bomba", true, false}},
       true},
      {"caldera por caldera eléctrica",
       {{false, de<CalderaConocida>(), "Caldera", false, true},
        {true, de<CalderaElectricaConocida>(), "Eléctrica", false, true}},
       false},
      {"bomba añadida con la caldera igual",
       {{false, de<CalderaConocida>(), "Caldera", false, true},
        {true, de<CalderaConocida>(), "Caldera", false, true},
        {true, de<BombaDeCalorConocida>(), "Bomba", false, true}},
       false},
      {"caldera eléctrica por bomba",
       {{false, de<CalderaElectricaConocida>(), "Eléctrica", false, true},
        {true, de<BombaDeCalorConocida>(), "Bomba", false, true}},
       false},
      {"caldera quitada sin bomba", {{false, de<CalderaEstimada>(), "Caldera", false, true}}, false},
      {"bomba de climatización", {{false, de<CalderaConocida>(), "Caldera", false, true}}, true},
      {"solo cambia el área cubierta de la caldera",  // supCal is in the key of this pair
       {{false, de<CalderaConocida>(), "Caldera", false, true, 100.0},
        {true, de<CalderaConocida>(), "Caldera", false, true, 80.0},
        {true, de<BombaDeCalorConocida>(), "Bomba", false, true}},
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const auto& p : {proyecto, mejorado})
      for (const auto& i : p->inversos<Instalacion>("instalaciones")) i->proyecto = nullptr;
    for (const auto& g : c.generadores) en(g.delMejorado ? mejorado : proyecto, g.fabrica, g.nombre, g.acs, g.cal, g.supCal);
    if (std::string(c.caso) == "bomba de climatización") {  // heating and cooling: it serves heating
      const auto bomba = en(mejorado, de<BombaDeCalorConocida>(), "Bomba", false, true);
      bomba->servicioRef = true;
    }
    EXPECT_EQ(conjunto->hay_cambio_caldera_por_BdC(), c.cambio);
  }
}

TEST_F(CambiosDeGeneradores, PertenenciaNoRecuentoYOrden) {
  // Two equal heating generators in the base, one in the improved building, listed in another order.
  const auto a = en(proyecto, de<EquipoRendimientoConstante>(), "A", false, true);
  en(proyecto, de<EquipoRendimientoConstante>(), "A", false, true);
  const auto b = en(proyecto, de<EquipoRendimientoConstante>(), "B", true, true);
  en(mejorado, de<EquipoRendimientoConstante>(), "B", true, true);
  en(mejorado, de<EquipoRendimientoConstante>(), "A", false, true, 50.0);  // area alone is not in the key
  EXPECT_EQ(conjunto->get_cambios_equipos_Cal(), (std::pair<Claves, Claves>{}));
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS(), (std::pair<Claves, Claves>{}));

  // A renamed generator: its old key removed and its new key added in every pair it passes.
  b->nombre = "B antigua";
  const auto [quitadas, anadidas] = conjunto->get_cambios_equipos_ACS();
  EXPECT_EQ(quitadas, Claves{clave(*b)});
  EXPECT_EQ(anadidas.size(), 1u);
  EXPECT_EQ(conjunto->get_cambios_equipos_Cal().first, Claves{clave(*b)});
  // Without the improved project: an error naming the set.
  conjunto->proyectoMejorado = nullptr;
  EXPECT_THROW(conjunto->get_cambios_equipos_ACS(), comun::ErrorComplemento);
  EXPECT_EQ(a->nombre, Valor("A"));
}

}  // namespace
}  // namespace interfazTesk
