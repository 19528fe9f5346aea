// Whole-project conversions: to known elements, and the removal of generators by service.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Class names in list order, so a single comparison checks how many objects there are, their kinds
// and their positions.
std::vector<std::string> clases(const std::vector<std::shared_ptr<modelosBase::Model>>& objetos) {
  std::vector<std::string> r;
  for (const auto& o : objetos) r.push_back(o->nombreClase());
  return r;
}

class Conversiones : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    p = Proyecto::crear();
    p->HE1 = "D3";
    p->NBE = "Y";
    p->inversoUnico<DatosGenerales>("datosGenerales")->normativaVigente = "Anterior";
  }
  void TearDown() override {
    p.reset();
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
  // Creates an element of any enclosure class with dimensions that agree with its area: 10 × 5 =
  // 50 m².
  template <class T>
  std::shared_ptr<T> elemento(const char* nombre) {
    auto e = T::crear({.proyecto = p, .superficie = Valor(50.0), .nombre = Valor(nombre)});
    e->orientacion = "Sur";
    e->longitud = 10.0;
    e->altura = 5.0;
    return e;
  }
  // Completes the options with what every opening here shares: the project, its enclosure and 2
  // m². They are taken by value, so callers write only what is particular to each kind; an area
  // given by the caller would be overwritten.
  OpcionesHueco en(const std::shared_ptr<Cerramiento>& c, OpcionesHueco o) const {
    o.proyecto = Valor(p);
    o.cerramiento = Valor(c);
    o.superficie = Valor(2.0);
    return o;
  }
  std::shared_ptr<Proyecto> p;
};

// Covers both outcomes in one project: elements already known, and walls against the ground, must
// remain the same objects, while default elements and estimated openings are replaced by known
// ones.
TEST_F(Conversiones, ElementosEstimadosYPorDefectoPasanAConocidos) {
  const auto conocida = elemento<FachadaExteriorConocida>("FC");  // known: stays, with its openings
  const auto terreno = elemento<FachadaTerrenoDefecto>("MT");     // walls against the ground stay
  elemento<FachadaExteriorDefecto>("F");
  elemento<SueloExteriorDefecto>("S");
  const auto ventana = HuecoConocido::crear(en(conocida, {.nombre = "A", .UvidrioConocido = 2.0, .GvidrioConocido = 0.6}));
  HuecoEstimado::crear(en(conocida, {.nombre = "B", .tipoVidrio = "Doble", .tipoMarco = "PVC"}));
  PuertaEstimada::crear(en(conocida, {.nombre = "C", .porcMarco = 100.0, .tipoMarco = "Madera"}));

  p->convertirACerramientosConocidos();

  const auto huecos = p->inversos<Hueco>("huecos");
  const auto cerramientos = p->inversos<Cerramiento>("cerramientos");
  EXPECT_EQ(clases(p->inversos("huecos")),
            (std::vector<std::string>{"HuecoConocido", "HuecoConocido", "HuecoConocido"}));
  EXPECT_EQ(huecos[0], ventana);  // a known opening is not touched
  // Elements that stay keep their places and the replacements follow them. Among the replacements
  // the floor comes before the façade, although the façade was created first, so this is not
  // creation order.
  EXPECT_EQ(clases(p->inversos("cerramientos")),
            (std::vector<std::string>{"FachadaExteriorConocida", "FachadaTerrenoDefecto", "SueloExteriorConocida",
                                      "FachadaExteriorConocida"}));
  EXPECT_EQ(cerramientos[0], conocida);
  EXPECT_EQ(cerramientos[1], terreno);
  // The replaced openings must still hang from the same façade object, not from a copy of it.
  for (const auto& h : huecos) EXPECT_EQ(h->valor("cerramiento").objeto(), conocida) << h->nombre.str();

  // Nothing left to convert.
  p->convertirACerramientosConocidos();
  // The lists compare pointers, so this fails if a second conversion recreates the objects, even
  // with identical data.
  EXPECT_EQ(p->inversos<Hueco>("huecos"), huecos);
  EXPECT_EQ(p->inversos<Cerramiento>("cerramientos"), cerramientos);
}

// The openings become known first, then their default façade hands them to its known replacement.
TEST_F(Conversiones, FachadaPorDefectoConVentanasEstimadas) {
  const auto fachada = elemento<FachadaExteriorDefecto>("F");
  HuecoEstimado::crear(en(fachada, {.nombre = "V1", .tipoVidrio = "Doble", .tipoMarco = "PVC"}));
  HuecoEstimado::crear(en(fachada, {.nombre = "V2", .tipoVidrio = "Doble", .tipoMarco = "Metálico sin RPT"}));
  PuertaEstimada::crear(en(fachada, {.nombre = "P", .porcMarco = 100.0, .tipoMarco = "Madera"}));
  // Counted before converting, with 3 openings and 1 enclosure of this project among them.
  // Replacement is one for one, so the totals must not change; had the old objects stayed
  // registered, they would grow by 3 and by 1.
  const std::size_t huecosRegistrados = Hueco::objects().count(), cerramientosRegistrados = Cerramiento::objects().count();

  p->convertirACerramientosConocidos();

  const auto cerramientos = p->inversos<Cerramiento>("cerramientos");
  // An assertion that stops the test, since the next lines index the first element.
  ASSERT_EQ(clases(p->inversos("cerramientos")), std::vector<std::string>{"FachadaExteriorConocida"});
  EXPECT_EQ(cerramientos[0]->nombre, Valor("F"));
  // Read from the new façade and then compared with the project's own list: both relations must
  // show the three converted openings, or some would have been left on the discarded façade.
  const auto huecos = cerramientos[0]->inversos("huecos");
  EXPECT_EQ(clases(huecos), (std::vector<std::string>{"HuecoConocido", "HuecoConocido", "HuecoConocido"}));
  EXPECT_EQ(clases(p->inversos("huecos")), clases(huecos));
  // The replaced ones leave the registries.
  EXPECT_EQ(Hueco::objects().count(), huecosRegistrados);
  EXPECT_EQ(Cerramiento::objects().count(), cerramientosRegistrados);
}

TEST_F(Conversiones, SinHuecosSoloLosCerramientos) {
  elemento<FachadaExteriorDefecto>("F");
  p->convertirACerramientosConocidos();
  EXPECT_EQ(clases(p->inversos("cerramientos")), std::vector<std::string>{"FachadaExteriorConocida"});
}

// Asks for the removal of generators by service and checks three things for each request: which
// boilers remain, whether the removed ones also left the registry, and which covered areas were
// set to 0 in those that stay.
TEST_F(Conversiones, QuitarGeneradoresPorServicio) {
  struct Equipo {
    bool acs, cal, ref;
  };
  // The case table below refers to these by index: 0 hot water, 1 heating, 2 both, 3 cooling, 4
  // all three, 5 none.
  const Equipo equipos[] = {{true, false, false}, {false, true, false}, {true, true, false},
                            {false, false, true}, {true, true, true},   {false, false, false}};
  // The surviving indices are listed case by case and don't follow from one simple rule. Asking
  // for hot water alone removes boiler 0 but keeps 2 and 4, which also do other work; asking for
  // all three keeps boiler 2; asking for none removes boiler 5, which covers nothing.
  const struct {
    ServiciosCubiertos pedido;
    std::vector<std::size_t> quedan;
  } casos[] = {
      {{.servicioACS = true}, {1, 2, 3, 4, 5}},
      {{.servicioCal = true}, {0, 2, 3, 4, 5}},
      {{.servicioACS = true, .servicioCal = true}, {3, 4, 5}},
      {{.servicioACS = true, .servicioCal = true, .servicioRef = true}, {2, 5}},
      {{}, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.pedido.servicioACS << c.pedido.servicioCal << c.pedido.servicioRef);
    // A new project per case, because the call under test removes boilers and changes the areas of
    // others.
    p = Proyecto::crear();
    std::vector<std::shared_ptr<CalderaConocida>> calderas;
    for (const Equipo& e : equipos) {
      auto k = CalderaConocida::crear({{Valor("proyecto"), Valor(p)}});
      k->servicioACS = e.acs;
      k->servicioCal = e.cal;
      k->servicioRef = e.ref;
      // The same area for all services, including those the boiler doesn't cover, so a 0
      // afterwards marks exactly the areas the removal cleared.
      k->supACS = k->supCal = k->supRef = 60.0;
      calderas.push_back(k);
    }
    const auto contribucion = ContribucionEnergetica::crear({{Valor("proyecto"), Valor(p)}});

    p->eliminaTodasLasInstalacionesQueCubrenLosServicios(c.pedido);

    // Built in creation order, with the contribution last, because the comparison checks the
    // identity and order of the installations as well as their number.
    std::vector<std::shared_ptr<Instalacion>> esperadas;
    for (std::size_t i : c.quedan) esperadas.push_back(calderas[i]);
    esperadas.push_back(contribucion);  // never a candidate
    EXPECT_EQ(p->inversos<Instalacion>("instalaciones"), esperadas);
    // The removed ones are gone from the registries too.
    const auto registradas = Instalacion::objects().all<Instalacion>();
    // Looks up this case's boilers by pointer instead of counting, since the registries are not
    // emptied between cases. A boiler must be registered exactly when it is expected to remain.
    for (const auto& k : calderas)
      EXPECT_EQ(std::find(registradas.begin(), registradas.end(), k) != registradas.end(),
                std::find(esperadas.begin(), esperadas.end(), k) != esperadas.end());
    // An area becomes 0 only if its service was requested and the boiler covers it. With all three
    // requested, boiler 2 ends with 0 for hot water and heating and 60 for cooling, which it never
    // covered.
    for (std::size_t i : c.quedan) {
      const auto& k = *calderas[i];
      EXPECT_EQ(k.supACS, Valor(c.pedido.servicioACS && k.servicioACS.verdad() ? 0.0 : 60.0)) << i;
      EXPECT_EQ(k.supCal, Valor(c.pedido.servicioCal && k.servicioCal.verdad() ? 0.0 : 60.0)) << i;
      EXPECT_EQ(k.supRef, Valor(c.pedido.servicioRef && k.servicioRef.verdad() ? 0.0 : 60.0)) << i;
      EXPECT_EQ(k.servicioACS, Valor(equipos[i].acs));  // flags unchanged
    }
  }
}

}  // namespace
}  // namespace interfazTesk
