// The project's JSON dictionary on the rated sample, and a host project file made from a JSON
// description of a large tertiary building.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/creaUnTeskDesdeUnJson.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using Json = nlohmann::ordered_json;

// Keys are collected in the dictionary's own iteration order, so comparing the result with an
// expected vector checks the order of the members as well as their presence.
std::vector<std::string> claves(const comun::Diccionario& d) {
  std::vector<std::string> r;
  for (const auto& [k, v] : d) r.push_back(k.str());
  return r;
}

// The tests here start from a new project filled from the sample archive. cargar() runs before the
// first model is created, and TearDown empties the model registries while `p` is still held,
// because the fixture's members are destroyed after it.
class DiccionarioJson : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    p = Proyecto::crear();
    p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
  std::shared_ptr<Proyecto> p;
};

// The same project is asked for two kinds of dictionary: the base case, whose parts are switched
// by three flags, and the measure sets, which getDiccParaJson gives unless guardarInfoCasoBase is
// set.
TEST_F(DiccionarioJson, CasoBaseYConjuntos) {
  const std::vector<std::string> resultados{"emisiones", "letraEmisiones", "enPrimNoRen", "letraEnPrimNoRen",
                                            "demanda",   "enFinal"};
  std::vector<std::string> porDefecto{"esCasoBase"};
  porDefecto.insert(porDefecto.end(), resultados.begin(), resultados.end());
  // The defaults give the base flag followed by the six results in this order. With the three
  // flags false the results go and esCasoBase stays alone.
  EXPECT_EQ(claves(p->getDiccParaJson_datosCasoBase()), porDefecto);
  EXPECT_EQ(claves(p->getDiccParaJson_datosCasoBase(false, false, false)), std::vector<std::string>{"esCasoBase"});
  const auto conPartes = p->getDiccParaJson_datosCasoBase(true, true, false);
  // Parts asked for are present even when they hold nothing: both lists are there and empty.
  EXPECT_EQ(conPartes.en(Valor("cerramientos")), Valor::lista());
  EXPECT_EQ(conPartes.en(Valor("instalaciones")), Valor::lista());
  // The dictionary's key and the attribute behind it differ: letraEnPrimNoRen carries what the
  // results object calls enPrimNoRen_nota.
  EXPECT_EQ(p->getDiccParaJson_datosCasoBase().en(Valor("letraEnPrimNoRen")), p->resultados()->atributo("enPrimNoRen_nota"));

  // The measure sets, by default: each with its name, its improved building's letters, nothing of the base.
  const auto d = p->getDiccParaJson();
  EXPECT_FALSE(d.contiene(Valor("esCasoBase")));
  EXPECT_EQ(d.en(Valor("nuevoORehabilitacion")), Valor("Rehabilitación"));
  EXPECT_TRUE(d.contiene(Valor("nombreYApellidosTecnico")));
  const Valor conjuntos = d.en(Valor("conjuntos"));
  // This has to be fatal, because the next line takes the first set by index.
  ASSERT_EQ(conjuntos.tamano(), 1u);
  const auto& c = conjuntos[0].dicc();
  EXPECT_EQ(c.en(Valor("nombre")), Valor("Fachadas y ventanas"));
  EXPECT_EQ(c.en(Valor("esCasoBase")), Valor(false));
  // Letters are keyed differently here: a measure set says emisiones_nota where the base case says
  // letraEmisiones, so a reader of one cannot reuse the keys of the other.
  EXPECT_EQ(claves(c), (std::vector<std::string>{"nombre", "esCasoBase", "emisiones", "emisiones_nota", "enPrimNoRen",
                                                 "enPrimNoRen_nota"}));

  // Asking for the base case replaces the measure sets instead of adding to them, and the same
  // project changes from "Rehabilitación" to "Nuevo".
  const auto base = p->getDiccParaJson({.guardarInfoCasoBase = true});
  EXPECT_FALSE(base.contiene(Valor("conjuntos")));
  EXPECT_EQ(base.en(Valor("esCasoBase")), Valor(true));
  EXPECT_EQ(base.en(Valor("nuevoORehabilitacion")), Valor("Nuevo"));
}

// The tests write a JSON description into a temporary folder and pass it, with the sample project
// as base, to creaUnTeskDesdeUnJson. The registries are emptied after each test, so objects
// counted in one do not come from another.
class DescripcionJson : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }

  // Spaces "Sala 1" (50 m²) and "Sala 2" (100 m²), a south façade with a window, a ground floor and the
  // lighting of both spaces; `cambio` alters it before it is written.
  std::filesystem::path descripcion(const std::function<void(Json&)>& cambio = {}) {
    // In nlohmann's brace syntax a list made up of pairs that start with text becomes an object,
    // and other lists become arrays. The extra braces around the single façade, floor and window
    // therefore keep them as arrays of one object, and empty arrays need Json::array(). Numbers
    // come as integers, floats and, for the façade's transmittance, text.
    Json j = {
        {"espacios", {{{"nombre", "Sala 1"}, {"superficie", 50}}, {{"nombre", "Sala 2"}, {"superficie", 100.0}}}},
        {"fachadasExteriores",
         {{{"nombre", "F1"},
           {"superficie", 20.0},
           {"espacio", "Sala 1"},
           {"orientacion", "Sur"},
           {"transmitanciaTermica", "0.45"},
           {"masa", 200.0}}}},
        {"cubiertasExteriores", Json::array()},
        {"suelosExteriores", Json::array()},
        {"suelosTerreno",
         {{{"nombre", "S1"}, {"superficie", 50.0}, {"espacio", "Sala 1"}, {"transmitanciaTermica", 0.5}, {"masa", 300}}}},
        {"fachadasTerreno", Json::array()},
        {"particionesInterioresSuelos", Json::array()},
        {"huecos",
         {{{"nombre", "V1"},
           {"superficie", 1.8},
           {"cerramiento", "F1"},
           {"transmitanciaTermica", 2.8},
           {"factorSolar", 0.6},
           {"transmitanciaTermicaMarco", 3.0},
           {"altura", 1.2},
           {"anchura", 1.5},
           {"porcentajeMarco", 20},
           {"retranqueo", 0}}}},
        {"iluminacion",
         {{{"espacio", "Sala 1"}, {"potencia", 12}, {"veeiObjeto", 3.0}},
          {{"espacio", "Sala 2"}, {"potencia", 10}, {"veeiObjeto", 4}}}},
    };
    // An empty std::function tests false, and calling it would throw, so the unaltered description
    // skips the call.
    if (cambio) cambio(j);
    const auto ruta = carpeta / "descripcion.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is handed to the reader.
    std::ofstream(ruta) << j.dump();
    return ruta;
  }
  std::filesystem::path base() const {
    return std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk";
  }
  tesk::pruebas::CarpetaTemporal carpeta;
};

TEST_F(DescripcionJson, ProyectoDeGranTerciario) {
  const auto salida = carpeta / "salida.tesk";
  const auto p = creaUnTeskDesdeUnJson(descripcion(), base(), salida);
  EXPECT_EQ(p->programa, Valor("Gran Terciario"));
  // The area is the sum of the spaces: 50 + 100 = 150.
  EXPECT_EQ(p->superficie, Valor(150.0));
  const auto luces = p->inversos<IluminacionConocida>("instalaciones");
  ASSERT_EQ(luces.size(), 2u);
  // The untyped count equals the typed one, so the project holds no installation other than the
  // two lights.
  EXPECT_EQ(p->inversos("instalaciones").size(), 2u);
  EXPECT_EQ(luces[0]->nombre, Valor("Iluminacion: Sala 1"));
  // The description gives power per square metre: 12 × 50 m² = 600.
  EXPECT_EQ(luces[0]->potenciaInstalada, Valor(600.0));
  EXPECT_EQ(luces[0]->superficie, Valor(50.0));
  EXPECT_EQ(luces[0]->superficieConControlIluminacion, Valor(50.0));
  // Illuminance is derived from power density and target VEEI: 10 × 100 / 4 = 250 for "Sala 2". A
  // VEEI of 0 would make this a division by zero, which is why DescripcionesRotas expects it to be
  // refused.
  EXPECT_EQ(luces[1]->iluminanciaMediaHorizontal, Valor(250.0));
  EXPECT_EQ(luces[1]->valor("zona").objeto(), p->getZona(Valor("Sala 2")));
  const auto fachada = p->getZona(Valor("Sala 1"))->inversos("cerramientos").front();
  // The description holds this value as the text "0.45"; the model must hold the number.
  EXPECT_EQ(fachada->valor("uConocida"), Valor(0.45));
  const auto huecos = p->inversos<Hueco>("huecos");
  const auto v1 = std::find_if(huecos.begin(), huecos.end(), [](const auto& h) { return h->nombre == Valor("V1"); });
  ASSERT_NE(v1, huecos.end());
  // A setback of 0 still creates its object, with depth 0 and the width of the window.
  const auto retranqueo = (*v1)->inversoUnico<Retranqueo>("retranqueo");
  ASSERT_TRUE(retranqueo);
  EXPECT_EQ(retranqueo->profundidad, Valor(0.0));
  EXPECT_EQ(retranqueo->anchura, Valor(1.5));
  const auto registros = tesk::leerArchivoTesk(salida);
  EXPECT_NE(registros[0].str().find("GranTerciario"), std::string::npos);
}

// A bad description: an error naming the list, the entry and the member; no output file, nothing left.
TEST_F(DescripcionJson, DescripcionesRotas) {
  // A zone of that name in another project is no space of this one.
  const auto otro = Proyecto::crear();
  // This zone is registered like the others, so a search by name that ignored the project would
  // find it.
  const auto ajena = modelosBase::nuevo<Zona>();
  ajena->nombre = Valor("Sala ajena");
  ajena->proyecto = otro;
  // The starting count is taken after the other project and its zone exist, so they belong to the
  // expected total.
  std::size_t objetos = 0;
  for (const modelosBase::Clase* c : clasesDelModulo())
    if (c->tieneRegistroPropio()) objetos += c->objects().count();
  // Each case alters one thing in a valid description, and `mensaje` is the fragment its error
  // must contain. Positions count from zero, so iluminacion[1] is "Sala 2".
  const struct {
    const char* caso;
    std::function<void(Json&)> cambio;
    const char* mensaje;
  } casos[] = {
      {"veeiObjeto 0", [](Json& j) { j["iluminacion"][1]["veeiObjeto"] = 0; }, "iluminacion[1]: el VEEI objeto es 0"},
      {"hueco en una cubierta",
       [](Json& j) {
         // The roof "C1" is itself well formed, so the error must come from the opening: its
         // element is looked up among the exterior façades alone.
         j["cubiertasExteriores"] = {{{"nombre", "C1"}, {"superficie", 50.0}, {"espacio", "Sala 1"},
                                      {"transmitanciaTermica", 0.4}, {"masa", 300}}};
         j["huecos"][0]["cerramiento"] = "C1";
       },
       "huecos[0]: ninguna fachada exterior conocida se llama «C1»"},
      {"sin iluminación", [](Json& j) { j.erase("iluminacion"); }, "«iluminacion»"},
      {"espacio de otro proyecto", [](Json& j) { j["iluminacion"][0]["espacio"] = "Sala ajena"; },
       "iluminacion[0]: ningún espacio se llama «Sala ajena»"},
      {"transmitancia que no es número", [](Json& j) { j["fachadasExteriores"][0]["transmitanciaTermica"] = "0,45"; },
       "fachadasExteriores[0], «transmitanciaTermica»"},
      {"miembro que falta", [](Json& j) { j["huecos"][0].erase("retranqueo"); }, "huecos[0]: falta «retranqueo»"},
  };
  for (const auto& c : casos) {
    const auto salida = carpeta / "salida.tesk";
    try {
      creaUnTeskDesdeUnJson(descripcion(c.cambio), base(), salida);
      // A non-fatal failure, so the remaining cases still run when one description is accepted.
      ADD_FAILURE() << c.caso << ": se ha creado";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.caso << ": " << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(salida)) << c.caso;
    std::size_t ahora = 0;
    for (const modelosBase::Clase* k : clasesDelModulo())
      if (k->tieneRegistroPropio()) ahora += k->objects().count();
    // Compared with the count from before the loop, so objects left behind by a failed creation
    // show up here, whichever class they belong to.
    EXPECT_EQ(ahora, objetos) << c.caso;
  }
}

}  // namespace
}  // namespace interfazTesk
