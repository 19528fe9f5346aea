// An installations measure given the base building's installations, and its generators taken out by
// covered service.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entornoMedida.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;
using Lista = std::vector<std::shared_ptr<Model>>;

// Checks two operations of an installations measure: copying the base building's installations
// into it, and taking out its generators by the services they cover. The fixture reads the
// measure's installations through the reverse relation, so a test sees what is linked to the
// measure at that moment. The load test builds a boiler with a tank and a contribution in the
// project, loads them and compares each copy with its original. The removal test rebuilds the same
// eight generators for each combination of services, then checks which remain linked, which
// covered areas became zero and what the registries still hold.
class InstalacionesDeMedida : public pruebas::EntornoMedida {
protected:
  Lista deLaMedida() const { return medida->inversos<Model>("instalaciones"); }
};

TEST_F(InstalacionesDeMedida, CargarDaUnaCopiaDeCadaInstalacionDelEdificioBase) {
  const auto caldera = CalderaEstimada::crear({{"nombre", "Caldera"}, {"servicioACS", true}, {"servicioCal", true},
                                               {"supACS", 40.0}, {"potencia", "24"}});
  enlazar(caldera->proyecto, proyecto);
  caldera->zona = zona;
  const auto deposito = DepositoAcumulacionEstimado::crear();
  deposito->temperaturaAlta = 60.0;
  deposito->equipoGeneracion = caldera;
  const auto solar = ContribucionEnergetica::crear({{"nombre", "Solar"}});
  enlazar(solar->proyecto, proyecto);
  const auto deOtraMedida = ContribucionEnergetica::crear({{"nombre", "De otra medida"}});
  enlazar(deOtraMedida->proyecto, proyecto);
  // Linked to the project and to another measure at once, so being in the project's list is not
  // enough to be copied.
  deOtraMedida->medida = MedidaMejoraInstalaciones::crear();
  const auto propia = ContribucionEnergetica::crear({{"nombre", "Propia"}});
  // Linked before the load and without a project, so it must come first in the measure's list and
  // is not itself a source for copies.
  propia->medida = medida;
  // Taken before the load, so that the later comparison shows the project's list unchanged in
  // members and order.
  const Lista base = comoModelo(*proyecto).inversos<Model>("instalaciones");

  medida->cargarInstalacionesOriginales();

  const Lista lista = deLaMedida();
  ASSERT_EQ(lista.size(), 3u);  // the measure's own first; the other measure's installation is skipped
  EXPECT_EQ(lista[0], propia);
  const auto copiaCaldera = std::dynamic_pointer_cast<CalderaEstimada>(lista[1]);
  const auto copiaSolar = std::dynamic_pointer_cast<ContribucionEnergetica>(lista[2]);
  ASSERT_TRUE(copiaCaldera && copiaSolar);
  EXPECT_NE(copiaCaldera, caldera);
  EXPECT_EQ(comoModelo(*proyecto).inversos<Model>("instalaciones"), base);
  // The first pair spells out its type so that the type of the braced list can be deduced from it;
  // the second pair takes the same type.
  for (const auto& [original, copia] : {std::pair<std::shared_ptr<Instalacion>, std::shared_ptr<Instalacion>>{caldera, copiaCaldera},
                                       {solar, copiaSolar}}) {
    SCOPED_TRACE(original->nombre.str());
    // The two links are where a copy has to differ from its original: it leaves the project and
    // joins the measure. The field comparison below skips them for that reason.
    EXPECT_FALSE(copia->proyecto);
    EXPECT_EQ(copia->medida.get(), medida);
    for (const auto* campo : original->claseModelo().campos()) {
      if (campo->nombre == "proyecto" || campo->nombre == "medida") continue;
      EXPECT_EQ(copia->valor(campo->nombre), original->valor(campo->nombre)) << campo->nombre;
    }
  }
  EXPECT_EQ(copiaCaldera->zona.get(), zona);  // shared, not copied
  EXPECT_EQ(copiaCaldera->modoDefinicion, caldera->modoDefinicion);
  // The tank points to the boiler, not the other way round, so the boiler's fields compared above
  // say nothing about it. It must be copied along with its boiler, while the original tank stays
  // with the original boiler.
  const auto copiaDeposito = copiaCaldera->inversoUnico<DepositoAcumulacion>("depositoAcumulacion");
  ASSERT_TRUE(copiaDeposito);
  EXPECT_NE(copiaDeposito, deposito);
  EXPECT_EQ(copiaDeposito->nombreClase(), "DepositoAcumulacionEstimado");
  EXPECT_EQ(copiaDeposito->temperaturaAlta, Valor(60.0));
  EXPECT_EQ(caldera->inversoUnico<DepositoAcumulacion>("depositoAcumulacion"), deposito);

  copiaCaldera->supACS = 10.0;  // the base installation stays as it was
  EXPECT_EQ(caldera->supACS, Valor(40.0));

  medida->cargarInstalacionesOriginales();  // a second call adds second copies
  // The load adds without looking for earlier copies: one own installation, two copies from the
  // first call and two from the second make five.
  EXPECT_EQ(deLaMedida().size(), 5u);
}

TEST_F(InstalacionesDeMedida, CargarSinInstalacionesEnElProyectoNoHaceNada) {
  medida->cargarInstalacionesOriginales();
  EXPECT_TRUE(deLaMedida().empty());
  // Created without a set, this measure has no project to read from, which is an error. A project
  // with no installations is not: the measure just stays empty.
  const auto sinConjunto = MedidaMejoraInstalaciones::crear();
  EXPECT_THROW(sinConjunto->cargarInstalacionesOriginales(), comun::ErrorComplemento);
}

// Compares addresses, because each round of the removal test creates generators with the same
// names and a name would not identify the object.
bool registrado(const Model& objeto, const modelosBase::Manager& registro) {
  const auto todos = registro.all();
  return std::any_of(todos.begin(), todos.end(), [&](const auto& o) { return o.get() == &objeto; });
}

// Generators of every service combination (A hot water, C heating, R cooling), each with 10 m² covered
// for every service and a tank, plus a contribution that removal never touches. Those taken out leave
// every registry, their tanks too.
TEST_F(InstalacionesDeMedida, EliminarPorServicioCubierto) {
  const std::map<std::string, std::vector<bool>> tipos = {
      {"-", {false, false, false}}, {"A", {true, false, false}},  {"C", {false, true, false}},
      {"R", {false, false, true}},  {"AC", {true, true, false}},  {"CR", {false, true, true}},
      {"AR", {true, false, true}},  {"ACR", {true, true, true}},
  };
  // A generator leaves when its services are exactly those asked for, or when its single service
  // is among them. The others stay, with the area set to zero for each service both asked for and
  // served. With hot water and heating asked for, A, C and AC leave, while ACR stays with its
  // cooling area still at 10.0. Asking for nothing matches only the generator without services.
  const struct {
    bool acs, cal, ref;
    std::vector<std::string> quedan;
    std::vector<std::string> areasACero;  // generator.service, over every generator
  } casos[] = {
      {false, false, false, {"A", "AC", "ACR", "AR", "C", "CR", "R"}, {}},
      {true, false, false, {"-", "AC", "ACR", "AR", "C", "CR", "R"}, {"A.A", "AC.A", "ACR.A", "AR.A"}},
      {false, true, false, {"-", "A", "AC", "ACR", "AR", "CR", "R"}, {"AC.C", "ACR.C", "C.C", "CR.C"}},
      {false, false, true, {"-", "A", "AC", "ACR", "AR", "C", "CR"}, {"ACR.R", "AR.R", "CR.R", "R.R"}},
      {true, true, false, {"-", "ACR", "AR", "CR", "R"}, {"A.A", "AC.A", "AC.C", "ACR.A", "ACR.C", "AR.A", "C.C", "CR.C"}},
      {false, true, true, {"-", "A", "AC", "ACR", "AR"}, {"AC.C", "ACR.C", "ACR.R", "AR.R", "C.C", "CR.C", "CR.R", "R.R"}},
      {true, false, true, {"-", "AC", "ACR", "C", "CR"}, {"A.A", "AC.A", "ACR.A", "ACR.R", "AR.A", "AR.R", "CR.R", "R.R"}},
      {true, true, true, {"-", "AC", "AR", "CR"},
       {"A.A", "AC.A", "AC.C", "ACR.A", "ACR.C", "ACR.R", "AR.A", "AR.R", "C.C", "CR.C", "CR.R", "R.R"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.acs << c.cal << c.ref);
    // Unlinks what the previous round left, so that the measure's list starts empty.
    for (const auto& i : deLaMedida()) std::static_pointer_cast<Instalacion>(i)->medida = nullptr;
    // Shared pointers keep the removed generators alive for the checks on their areas, flags and
    // tanks.
    std::map<std::string, std::shared_ptr<EquipoGeneracion>> generadores;
    for (const auto& [nombre, servicios] : tipos) {
      auto g = EquipoRendimientoConstante::crear({{"nombre", Valor(nombre)}});
      g->servicioACS = servicios[0];
      g->servicioCal = servicios[1];
      g->servicioRef = servicios[2];
      g->supACS = g->supCal = g->supRef = 10.0;
      g->medida = medida;
      DepositoAcumulacionConocido::crear()->equipoGeneracion = g;
      generadores[nombre] = g;
    }
    const auto contribucion = ContribucionEnergetica::crear({{"nombre", "Solar"}});
    contribucion->medida = medida;

    medida->eliminaTodasLasInstalacionesQueCubrenLosServicios(c.acs, c.cal, c.ref);

    std::vector<std::string> quedan;
    for (const auto& i : deLaMedida())
      if (i != contribucion) quedan.push_back(std::static_pointer_cast<Instalacion>(i)->nombre.str());
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, c.quedan);
    EXPECT_EQ(contribucion->medida.get(), medida);
    std::vector<std::string> aCero;
    // The map goes through the names in sorted order, and areas go A, C, R, so the expected list
    // must be written in that order.
    for (const auto& [nombre, g] : generadores) {
      const std::pair<const Valor&, const char*> areas[] = {{g->supACS, "A"}, {g->supCal, "C"}, {g->supRef, "R"}};
      for (const auto& [area, servicio] : areas)
        if (area == Valor(0.0)) aCero.push_back(nombre + "." + servicio);
      EXPECT_EQ(g->servicioACS, Valor(tipos.at(nombre)[0]));  // flags unchanged
      const bool queda = std::count(c.quedan.begin(), c.quedan.end(), nombre) > 0;
      EXPECT_EQ(registrado(*g, Instalacion::objects()), queda) << nombre;
      EXPECT_EQ(g->depositoAcumulacion() != nullptr, queda) << nombre;
    }
    // Covers the tanks of earlier rounds too: one left registered after its generator was taken
    // out would fail here.
    for (const auto& d : DepositoAcumulacion::objects().all())
      EXPECT_TRUE(std::static_pointer_cast<DepositoAcumulacion>(d)->equipoGeneracion) << "a tank without its generator";
    EXPECT_EQ(aCero, c.areasACero);
  }
}

}  // namespace
}  // namespace interfazTesk
