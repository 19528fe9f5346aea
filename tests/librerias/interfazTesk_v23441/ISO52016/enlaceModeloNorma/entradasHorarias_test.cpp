// The hourly model's inputs gathered from the project: the key that tells a kept result still holds,
// and the model built from them only when the year runs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "MuestraISO52016.h"
#include "sustitutoCalculo/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/EntradasHorarias.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;
using E = EntradasHorarias;

// Gathers the inputs through a new adapter on each call, so an edit made to the project between
// two calls shows in the second key.
EntradasHorarias entradasDe(const std::shared_ptr<Proyecto>& p) {
  ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = Valor()});
  return a.entradasHorarias();
}

// Every input the model is built from changes the key, down to the last bit; the rows' names do not.
TEST(EntradasHorarias, CadaEntradaCambiaLaClaveYLosNombresNo) {
  const auto p = pruebas::proyectoDeMuestra();
  const E base = entradasDe(p);
  // The cases below edit opacos[0], opacos[1] and huecos[0], so a sample with fewer rows must stop
  // the test here and not index past the end.
  ASSERT_GE(base.opacos.size(), 2u);
  ASSERT_FALSE(base.huecos.empty());
  ASSERT_EQ(base.correccionesSolares.size(), base.huecos.size());
  // Two gatherings from an unchanged project must agree, or a kept result could never be found
  // again.
  EXPECT_EQ(entradasDe(p).clave(), base.clave());

  // Moves the value to the next representable double, the smallest change there is; a key built
  // from rounded decimals would miss it.
  const auto siguiente = [](double& d) { d = std::nextafter(d, 1e300); };
  struct Caso {
    const char* nombre;
    std::function<void(E&)> cambia;
    bool cambiaLaClave;
  };
  const Caso casos[] = {
      {"A_use, un bit", [&](E& e) { siguiente(e.opciones.A_use); }, true},
      {"volumen", [&](E& e) { siguiente(e.opciones.volumen); }, true},
      {"tasaVentilacion", [&](E& e) { siguiente(e.opciones.tasaVentilacion); }, true},
      {"potenciaEspecificaIluminacion", [](E& e) { e.opciones.potenciaEspecificaIluminacion = 2.0; }, true},
      {"clima", [](E& e) { e.opciones.clima = "D3_extrapeninsular"; }, true},
      {"tipoCalendarioHoras", [](E& e) { e.opciones.tipoCalendarioHoras = "8h"; }, true},
      {"tipoCalendarioIntensidad", [](E& e) { e.opciones.tipoCalendarioIntensidad = "baja"; }, true},
      {"una letra pasada de un nombre al siguiente", [](E& e) {
         // Moves one character over the border between two texts, as "D3" + "8h" would become
         // "D38" + "h". Joined together they read the same, so the key must also mark where each
         // text ends.
         e.opciones.clima += e.opciones.tipoCalendarioHoras.front();
         e.opciones.tipoCalendarioHoras.erase(0, 1);
       }, true},
      {"residencial", [](E& e) { e.residencial = !e.residencial; }, true},
      {"H_tb", [&](E& e) { siguiente(e.H_tb); }, true},
      {"subTipo", [](E& e) { e.opacos[0].subTipo = "AD"; }, true},
      {"clase", [](E& e) { e.opacos[0].clase = "I"; }, true},
      {"orientacion", [](E& e) { e.opacos[0].orientacion += "x"; }, true},
      {"U", [&](E& e) { siguiente(e.opacos[0].uSinResistenciasSuperficiales); }, true},
      {"kappa", [&](E& e) { siguiente(e.opacos[1].kappa); }, true},
      {"area", [&](E& e) { siguiente(e.opacos[1].area); }, true},
      {"aSol", [&](E& e) { siguiente(e.opacos[0].aSol); }, true},
      {"g", [&](E& e) { siguiente(e.huecos[0].g); }, true},
      {"hci", [&](E& e) { siguiente(e.huecos[0].hci); }, true},
      {"hce", [&](E& e) { siguiente(e.huecos[0].hce); }, true},
      {"factorVistaCielo", [&](E& e) { siguiente(e.huecos[0].factorVistaCielo); }, true},
      {"una fila más", [](E& e) { e.opacos.push_back(e.opacos[0]); }, true},
      {"la última fila opaca pasada a los huecos", [](E& e) {
         // The last opaque row becomes the first glazed one: the rows keep their sequence and only
         // the border between the two lists moves, which the key has to tell apart.
         e.huecos.insert(e.huecos.begin(), e.opacos.back());
         e.opacos.pop_back();
       }, true},
      {"umbral de persianas", [](E& e) { e.umbrales[0] = 200.0; }, true},
      {"corrección solar de una hora", [](E& e) { e.correccionesSolares[0][5000] *= 0.5; }, true},
      {"archivos horarios", [](E& e) { e.archivos ^= 1; }, true},
      {"nombre de un elemento", [](E& e) { e.opacos[0].nombre = "otro"; }, false},
      {"nombre de un hueco", [](E& e) { e.huecos[0].nombre += "-otro"; }, false},
  };
  for (const auto& c : casos) {
    // Each case starts from its own copy of the base, so the changes do not add up.
    E cambiadas = base;
    c.cambia(cambiadas);
    EXPECT_EQ(cambiadas.clave() != base.clave(), c.cambiaLaClave) << c.nombre;
  }
}

// The project's climate file rewritten with other bytes gives another key; written back as it was, the
// first key again.
TEST(EntradasHorarias, UnClimaReescritoCambiaLaClave) {
  namespace fs = std::filesystem;
  const auto p = pruebas::proyectoDeMuestra();
  // The process number in the folder's name keeps test processes running side by side apart;
  // remove_all clears what an earlier process with the same number may have left.
  const fs::path carpeta = fs::path(::testing::TempDir()) / ("climas_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  // The copy keeps the zone key as its name, because the climate is looked up by it.
  const fs::path archivo = carpeta / (p->datosEdificio()->datosIniciales.zonaHE1PeninsularOExtrapeninsular.str() + ".json");
  fs::copy_file(externos::noPyd::rutaClimas() / archivo.filename(), archivo);
  std::string texto;
  {
    std::ifstream f(archivo, std::ios::binary);
    texto.assign(std::istreambuf_iterator<char>(f), {});
  }
  // From here the climates are read from the copy, while the calendars stay where they were. The
  // shipped file is never written to.
  externos::noPyd::fijarRutasHorarias(carpeta, externos::noPyd::rutaCalendarios());
  const std::string original = entradasDe(p).clave();
  // The temporary stream closes at the end of the statement, so the byte is on file before the
  // next key is taken. A final line break leaves the JSON content equal: the key follows the
  // bytes.
  std::ofstream(archivo, std::ios::binary | std::ios::app) << "\n";
  EXPECT_NE(entradasDe(p).clave(), original);
  std::ofstream(archivo, std::ios::binary | std::ios::trunc) << texto;
  EXPECT_EQ(entradasDe(p).clave(), original);
  // The redirection ends before the folder is deleted, so later tests in this process are not sent
  // to a folder that is gone.
  externos::noPyd::fijarRutasHorarias({}, {});
  fs::remove_all(carpeta);
}

// A call on an unchanged project, and the 2020 check that asks again (as the iso52016 command does),
// build no model: only the first call and the call after an edit build one.
TEST(EntradasHorarias, ElModeloSeConstruyeSoloCuandoCorreElAno) {
  const auto p = pruebas::proyectoDeMuestra();
  // The counter is shared by the whole process and other tests build models too, so only
  // differences from this value mean anything.
  const std::size_t antes = CalculoISO52016h::modelosCreados();
  const auto primero = p->calculoISO52016Horario();
  EXPECT_EQ(CalculoISO52016h::modelosCreados(), antes + 1);
  // Compares pointers: the very same record must come back, not an equal one.
  EXPECT_EQ(p->calculoISO52016Horario(), primero);
  p->calculoCumple_CTE2020_HE0_energiaPrimaria(nullptr);
  EXPECT_EQ(p->resultadoIso52016Horario, primero);
  EXPECT_EQ(CalculoISO52016h::modelosCreados(), antes + 1);

  const auto cubierta = p->inversos<Cerramiento>("cerramientos").front();
  // Nothing here tells the project about the edit; the new surface has to be noticed through the
  // inputs. Since primero still holds the old record, a new one cannot take its address and the
  // pointer comparison below is sound.
  cubierta->superficie = Valor(cubierta->superficie.numero() * 2.0);
  EXPECT_NE(p->calculoISO52016Horario(), primero);
  EXPECT_EQ(CalculoISO52016h::modelosCreados(), antes + 2);
}

}  // namespace
}  // namespace interfazTesk::iso52016
