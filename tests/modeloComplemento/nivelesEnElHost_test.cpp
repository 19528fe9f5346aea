// The levels a generation saves, as the host rates them: the levels of a copy of each sample
// generated, the project written back and its file saved as the main wizard's close "Sí" does, then
// the host's rating of every set of the file (`simuladorTesk calificar`): every set rated, each
// generated level at the investment the report prices it at — its measures' unit-price lines —, with
// the report's payback. Every kind of measure the generation makes comes back from the file as it was
// made: the session's report, the host's rating of the saved sets and the report of the file reopened
// (read twice, and saved again) agree to the bit, each level's measures in the generation's order
// whatever the host's; `recorrido` on the saved file keeps it but for what a save means to change, and
// the host rates its copy as the file. A payback the host cannot give is none in the report too. In
// the language of the run (TESK_IDIOMA: the build registers every case once in Spanish and once in
// English).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "arranqueProyecto/arranqueProyecto.h"
#include "comun/formato.h"
#include "complemento/entornoPruebas.h"
#include "complemento/precios.h"
#include "informe/datosInforme.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/muestraComplemento.h"
#include "modeloComplemento/ordenSimulador.h"
#include "modeloComplemento/registrosInforme.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/datosEdificio.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/muestra/muestraEscalada.h"

namespace externos {
namespace {

namespace fs = std::filesystem;
namespace gi = generadorInforme;
using comun::formato::kNumerosEspanol;

const std::string kIdioma = [] {
  const char* v = std::getenv("TESK_IDIOMA");
  return std::string(v && *v ? v : "es");
}();
const bool preparado = complemento::pruebas::prepararEntorno(kIdioma);

using pruebas::Salida;

// A command of the simulator on those files, in the run's language.
Salida simulador(const std::string& orden, const std::vector<fs::path>& archivos) { return pruebas::simulador(kIdioma, orden, archivos); }

// The host's rating of every set of the file.
Salida calificar(const fs::path& archivo) { return simulador("calificar", {archivo}); }

const std::string kCabecera = "== Conjunto de medidas «";

// A set's lines of that listing: from its heading to the next one; empty when it has none.
std::string bloque(const std::string& salida, const std::string& nombre) {
  const std::size_t inicio = salida.find(kCabecera + nombre + "» ==");
  if (inicio == std::string::npos) return "";
  return salida.substr(inicio, salida.find(kCabecera, inicio + 1) - inicio);
}

std::size_t veces(const std::string& texto, const std::string& trozo) {
  std::size_t n = 0;
  for (std::size_t i = texto.find(trozo); i != std::string::npos; i = texto.find(trozo, i + 1)) ++n;
  return n;
}

// A figure as the host's listing writes it.
std::string cifra(double x, int decimales) { return comun::formato::paraMostrar(x, decimales, kNumerosEspanol); }

class NivelesEnElHost : public ::testing::TestWithParam<const char*> {};

TEST_P(NivelesEnElHost, CadaNivelGuardadoSeCalificaConElPrecioDelInforme) {
  ASSERT_TRUE(preparado);
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / GetParam();
  fs::copy_file(tesk::pruebas::rutaMuestra().parent_path() / GetParam(), ruta);
  pruebas::Muestra muestra(ruta);
  Proyecto& proyecto = *muestra.proyecto;
  proyecto.creacionConjuntosSegunEscenarios(nullptr);
  // As the close "Sí" does: the project written back to the host, which saves its file.
  proyecto.exportarAInterfazTesk();
  proyecto.proyectoInterfazTesk->tesk->saveTesk(ruta);
  const std::size_t conjuntosDelArchivo = proyecto.proyectoInterfazTesk->tesk->listadoConjuntosMMUsuario.tamano();

  const Salida s = calificar(ruta);
  EXPECT_EQ(s.codigo, 0) << s.texto;
  // Every set of the file rated, the host's own and the levels, each with its economic figures.
  EXPECT_EQ(veces(s.texto, kCabecera), conjuntosDelArchivo) << s.texto;
  EXPECT_EQ(veces(s.texto, "\nInversión "), conjuntosDelArchivo) << s.texto;
  EXPECT_EQ(s.texto.find("No calificado"), std::string::npos) << s.texto;

  const gi::Datos datos = proyecto.datosInforme();
  ASSERT_TRUE(datos.planNiveles);
  std::size_t ofrecidos = 0;
  for (std::size_t n = 0; n < escenarios::kNiveles.size(); ++n) {
    const plan::NivelPlan& nivel = (*datos.planNiveles)[n];
    if (nivel.estado != plan::Estado::Ofrecido) continue;
    ++ofrecidos;
    SCOPED_TRACE(nivel.nombre);
    // The report's price of the level: each measure at its unit-price lines, to the cent.
    const gi::Nivel& informe = datos.diccEscenarios.at(escenarios::kNiveles[n]);
    long long centimos = 0;
    for (const auto& [_, m] : informe.listadoMedidas) {
      EXPECT_FALSE(m.partidas.empty()) << m.nombre;
      EXPECT_EQ(complemento::precios::importe(m.partidas), m.presupuestoMedida) << m.nombre;
      centimos += std::llround(m.presupuestoMedida * 100.0);
    }
    const double precio = static_cast<double>(centimos) / 100.0;
    // The sets wizard's total of its add-on set is that price too.
    const auto& conjunto = *(*proyecto.conjuntosDeMejora)[n];
    EXPECT_EQ(ConjuntoMedidaMejora::total(conjunto.medidasValoradas(proyecto.viviendas())), precio);
    const std::string lineas = bloque(s.texto, nivel.nombre);
    ASSERT_FALSE(lineas.empty()) << s.texto;
    EXPECT_NE(lineas.find("\nInversión " + cifra(precio, 2) + " €;"), std::string::npos) << lineas;
    // The host's payback is the report's.
    ASSERT_TRUE(informe.retornoInversion);
    EXPECT_NE(lineas.find("; retorno " + cifra(*informe.retornoInversion, 1) + " años\n"), std::string::npos) << lineas;
  }
  EXPECT_GT(ofrecidos, 0u);
}

// A price the certifier types in the host for a generated measure stays theirs: the file reopened, it
// is that measure's investment and the report's cost of it (the unit prices' estimate beside it), and
// the next write-back and save keep it while the other rows stay the add-on's prices.
TEST(PrecioDelCertificador, SeQuedaAlReabrirYGuardarDeNuevo) {
  ASSERT_TRUE(preparado);
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / "vivienda.tesk";
  fs::copy_file(tesk::pruebas::rutaMuestra(), ruta);
  std::optional<pruebas::Muestra> muestra(std::in_place, ruta);
  muestra->proyecto->creacionConjuntosSegunEscenarios(nullptr);
  std::set<std::string> niveles;
  for (const auto& n : muestra->proyecto->plan()->niveles)
    if (n.estado == plan::Estado::Ofrecido) niveles.insert(n.nombre);
  muestra->proyecto->exportarAInterfazTesk();
  muestra->proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  muestra.reset();

  using F = tesk::filas::FilaCoste;
  const auto filas = [&] {
    return tesk::leerArchivoTesk(ruta)[tesk::RegistrosArchivo::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas];
  };
  auto registros = tesk::leerArchivoTesk(ruta);
  const comun::Lista& costes =
      registros[tesk::RegistrosArchivo::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas].elementos();
  const auto tecleada = std::find_if(costes.begin(), costes.end(), [&](const comun::Valor& f) { return niveles.count(f[F::kConjunto].str()); });
  ASSERT_NE(tecleada, costes.end());
  const std::size_t posicion = static_cast<std::size_t>(tecleada - costes.begin());
  tecleada->elementosLista()[F::kInversion] = comun::Valor("5000.0");
  tesk::escribirArchivoTesk(ruta, registros);
  const comun::Valor antes = filas();

  muestra.emplace(ruta);
  // As the report reads it: rated, its sets read from the host.
  muestra->interfaz().calculoCalificacion();
  muestra->interfaz().importarDeTeskConjuntos();
  const std::string nombre = costes[posicion][F::kConjunto].str() + " - " + costes[posicion][F::kMedida].str();
  const gi::Datos datos = muestra->proyecto->datosInforme();
  const auto separada = std::find_if(datos.diccConjuntosPorSeparado.begin(), datos.diccConjuntosPorSeparado.end(),
                                     [&](const gi::ConjuntoPorSeparado& c) { return c.nombre == nombre; });
  ASSERT_NE(separada, datos.diccConjuntosPorSeparado.end()) << nombre;
  EXPECT_EQ(separada->medida.presupuestoMedida, 5000.0);
  EXPECT_FALSE(separada->medida.partidas.empty()) << "the estimate beside it";
  EXPECT_NE(complemento::precios::importe(separada->medida.partidas), 5000.0);
  muestra->proyecto->exportarAInterfazTesk();
  muestra->proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(filas()[posicion][F::kInversion], comun::Valor("5000.0"));
}

// A case of the round trip: the sample, the criteria left on (none given: the defaults) and what is
// set before the generation; the criteria its offered levels must hold, so the case tries them, and
// whether one of those levels lists its measures in an order of its own, not the host's (insulation,
// windows, bridges, installations), so the case tries that order; and how many times its envelope is
// copied (tesk::muestra::registrosEscalados), so that many measures share a kind and a name's start.
struct Ronda {
  const char* nombre;
  const char* muestra;
  std::vector<const char*> criterios;
  std::function<void(Proyecto&)> preparar;
  std::vector<const char*> enLosNiveles;
  bool ordenPropio = false;
  int copias = 1;
};

// Photovoltaics on that share of the roof area the criterion admits: a small field that lifts a level
// into the top band only with the measure the case tries.
std::function<void(Proyecto&)> fotovoltaica(double parte) {
  return [parte](Proyecto& p) {
    const double maximo = limiteFotovoltaica(*p.proyectoInterfazTesk).superficie;
    pruebas::criterio("Fotovoltaica")->superficieCubiertas = comun::Valor(std::round(maximo * parte * 100.0) / 100.0);
  };
}

// The criterion first in priority: it swaps its priority with the one that held the first.
std::function<void(Proyecto&)> primero(const char* nombre) {
  return [nombre](Proyecto& p) {
    const auto c = pruebas::criterio(nombre);
    for (const auto& otro : p.criteriosMejora())
      if (otro->prioridad == comun::Valor(std::int64_t{1})) otro->prioridad = c->prioridad;
    c->prioridad = comun::Valor(std::int64_t{1});
  };
}

const Ronda kRondas[] = {
    {"fachadasYAerotermia", "vivienda_D3.tesk", {"Rehabilitación fachadas", "Aerotermia"}, {},
     {"Rehabilitación fachadas", "Aerotermia"}},
    {"cubiertasYClimatizacion", "vivienda_D3.tesk", {"Aislamiento cubiertas", "Climatización bombas de calor"}, {},
     {"Aislamiento cubiertas", "Climatización bombas de calor"}},
    {"ventanasYBombaACS", "vivienda_D3.tesk", {"Sustitución ventanas", "Climatización bombas de calor", "Bomba de calor sólo para ACS"}, {},
     {"Sustitución ventanas", "Bomba de calor sólo para ACS"}},
    {"dobladoYFotovoltaica", "vivienda_D3.tesk", {"Doblado de ventanas", "Climatización bombas de calor", "Fotovoltaica"},
     fotovoltaica(0.05), {"Doblado de ventanas", "Fotovoltaica"}},
    {"patios", "vivienda_D3.tesk", {"Aislamiento patios", "Climatización bombas de calor", "Fotovoltaica"},
     [](Proyecto& p) {
       Fachada::objects().filter<Fachada>({{"proyecto", comun::Valor(p.shared_from_this())}}).front()->esPatio = comun::Valor(true);
       p.actualizacionCriterios();
       fotovoltaica(0.04)(p);
     },
     {"Aislamiento patios"}},
    // Several dwellings: each per-dwelling price counts them all, in the session, the host and the file.
    {"tresViviendas", "vivienda_D3.tesk", {}, [](Proyecto& p) { p.numViviendas = comun::Valor(std::int64_t{3}); },
     {"Climatización bombas de calor"}},
    {"solarTermica", "oficina_B4.tesk", {"Climatización bombas de calor", "Bomba de calor sólo para ACS", "Solar térmica"}, {},
     {"Solar térmica", "Bomba de calor sólo para ACS"}},
    {"oficinaAerotermia", "oficina_B4.tesk", {"Rehabilitación fachadas", "Aerotermia"}, {}, {"Aerotermia", "Rehabilitación fachadas"}},
    {"oficina", "oficina_B4.tesk", {}, {}, {"Sustitución ventanas", "Climatización bombas de calor"}},
    // Orders of the generation's own: a façade's bridges before the roof's insulation; an installation
    // before the envelope's measures, in either sample.
    {"envolventeVivienda", "vivienda_D3.tesk",
     {"Rehabilitación fachadas", "Aislamiento cubiertas", "Aislamiento forjado inferior", "Sustitución ventanas"}, {},
     {"Rehabilitación fachadas", "Aislamiento cubiertas"}, true},
    {"aerotermiaPrimeroVivienda", "vivienda_D3.tesk", {"Rehabilitación fachadas", "Aerotermia"}, primero("Aerotermia"),
     {"Rehabilitación fachadas", "Aerotermia"}, true},
    {"bombasPrimeroOficina", "oficina_B4.tesk", {}, primero("Climatización bombas de calor"),
     {"Sustitución ventanas", "Climatización bombas de calor"}, true},
    {"envolventeViviendaPorDiez", "vivienda_D3.tesk",
     {"Rehabilitación fachadas", "Aislamiento cubiertas", "Aislamiento forjado inferior", "Sustitución ventanas"}, {},
     {"Rehabilitación fachadas", "Aislamiento cubiertas"}, true, 10},
    {"bombasPrimeroOficinaPorDiez", "oficina_B4.tesk", {}, primero("Climatización bombas de calor"),
     {"Climatización bombas de calor"}, true, 10},
};

// Whether a level of the data lists a measure before one of a kind the host lists earlier.
bool enOrdenPropio(const gi::Datos& datos) {
  const auto lugar = [](const std::string& tipo) {
    using namespace interfazTesk::entradasMedidas;
    return tipo == kAislamiento ? 0 : tipo == kHuecos ? 1 : tipo == kInstalaciones ? 3 : 2;
  };
  for (const auto& [_, nivel] : datos.diccEscenarios) {
    int anterior = 0;
    for (const auto& [__, m] : nivel.listadoMedidas) {
      if (lugar(m.tipo) < anterior) return true;
      anterior = lugar(m.tipo);
    }
  }
  return false;
}

void PrintTo(const Ronda& ronda, std::ostream* os) { *os << ronda.nombre; }

class RondaDeLosNiveles : public ::testing::TestWithParam<Ronda> {};

// The report's data of the project as the report's road reads them (rated, its levels checked), in
// their JSON form: every figure and text of every level and measure.
nlohmann::ordered_json datosDelInforme(Proyecto& proyecto) {
  proyecto.proyectoInterfazTesk->calculoCalificacion();
  EXPECT_FALSE(proyecto.comprobarNiveles()) << "the levels current";
  return gi::aJson(proyecto.datosInforme());
}

// Where two JSON forms differ, for the failure's message.
std::string diferencias(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  return nlohmann::json::diff(nlohmann::json::parse(a.dump()), nlohmann::json::parse(b.dump())).dump().substr(0, 2000);
}

// The file opened as the start-up does, its saved state restored.
void abrir(std::optional<pruebas::Muestra>& muestra, const fs::path& ruta) {
  muestra.reset();
  muestra.emplace(ruta);
  EXPECT_EQ(complemento::getDiccInformacionExtra(*muestra->proyecto).avisos, std::vector<std::string>{});
}

TEST_P(RondaDeLosNiveles, CadaNivelVuelveDelArchivoComoSeHizo) {
  ASSERT_TRUE(preparado);
  const Ronda& ronda = GetParam();
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / ronda.muestra;
  const fs::path original = tesk::pruebas::rutaMuestra().parent_path() / ronda.muestra;
  if (ronda.copias > 1)
    tesk::escribirArchivoTesk(ruta, tesk::muestra::registrosEscalados(tesk::leerArchivoTesk(original), ronda.copias));
  else
    fs::copy_file(original, ruta);
  std::optional<pruebas::Muestra> muestra(std::in_place, ruta);
  Proyecto* proyecto = muestra->proyecto.get();
  if (!ronda.criterios.empty())
    for (const auto& c : proyecto->criteriosMejora())
      c->sePuedeMejorar = comun::Valor(std::any_of(ronda.criterios.begin(), ronda.criterios.end(),
                                                   [&](const char* n) { return c->clave == comun::Valor(n); }));
  if (ronda.preparar) ronda.preparar(*proyecto);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const plan::Plan plan = *proyecto->plan();
  std::set<std::string> enLosNiveles;
  for (const auto& n : plan.niveles)
    if (n.estado == plan::Estado::Ofrecido) enLosNiveles.insert(n.medidas.begin(), n.medidas.end());
  for (const char* c : ronda.enLosNiveles) ASSERT_TRUE(enLosNiveles.count(c)) << c << " in no offered level: the case tries nothing";
  proyecto->proyectoInterfazTesk->calculoCalificacion();
  ASSERT_FALSE(proyecto->comprobarNiveles());
  const gi::Datos datos = proyecto->datosInforme();
  const nlohmann::ordered_json sesion = gi::aJson(datos);
  if (ronda.ordenPropio) {
    ASSERT_TRUE(enOrdenPropio(datos)) << "every level in the host's order: the case tries nothing";
  }
  // Each level lists its measures as the sets wizard does.
  for (const auto& c : *proyecto->conjuntosDeMejora) {
    if (!c->conjuntoInterfazTesk) continue;
    std::vector<std::string> asistente, informe;
    for (const auto& m : c->medidasValoradas(proyecto->viviendas())) asistente.push_back(m.nombre);
    for (const auto& [_, m] : datos.diccEscenarios.at(c->nivel.numero()).listadoMedidas) informe.push_back(m.nombre);
    EXPECT_EQ(informe, asistente) << c->nombre.str();
  }
  proyecto->exportarAInterfazTesk();
  proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  const Salida host = calificar(ruta);
  EXPECT_EQ(host.codigo, 0) << host.texto;
  // The road of `recorrido` reads the file as the add-on does, each level as it was made, and gives
  // every set back as read: its copy is the file, and the host rates every set of it, every level, as
  // it rates the file's.
  const fs::path copia = carpeta / "recorrido.tesk";
  const Salida recorrido = simulador("recorrido", {ruta, copia});
  EXPECT_EQ(recorrido.codigo, 0) << recorrido.texto;
  EXPECT_NE(recorrido.texto.find(", registro a registro: igual\n"), std::string::npos) << recorrido.texto;
  const auto sinArchivo = [](const std::string& texto) { return texto.substr(texto.find('\n')); };  // after "Archivo: …"
  EXPECT_EQ(sinArchivo(calificar(copia).texto), sinArchivo(host.texto));

  // Reopened, the report is the session's, to the bit; and so is a second report, which reads the
  // host's sets again.
  abrir(muestra, ruta);
  const nlohmann::ordered_json reabierto = datosDelInforme(*muestra->proyecto);
  EXPECT_EQ(reabierto, sesion) << diferencias(sesion, reabierto);
  if (ronda.ordenPropio) {
    const nlohmann::ordered_json otro = datosDelInforme(*muestra->proyecto);
    EXPECT_EQ(otro, sesion) << diferencias(sesion, otro);
  }
  ASSERT_TRUE(muestra->proyecto->plan());
  EXPECT_EQ(*muestra->proyecto->plan(), plan);
  // The host's rating of each saved level is the report's, and so is its payback, "-" included.
  for (std::size_t n = 0; n < plan.niveles.size(); ++n) {
    if (plan.niveles[n].estado != plan::Estado::Ofrecido) continue;
    SCOPED_TRACE(plan.niveles[n].nombre);
    const gi::Nivel& nivel = datos.diccEscenarios.at(escenarios::kNiveles[n]);
    const gi::RegistroMedida& todo = nivel.listadoMedidas.rbegin()->second;
    std::shared_ptr<interfazTesk::ConjuntoMedidaMejora> conjunto;
    for (const auto& c : muestra->interfaz().inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos"))
      if (c->nombre.str() == plan.niveles[n].nombre) conjunto = c;
    const auto resultados = conjunto ? conjunto->resultados() : nullptr;
    ASSERT_TRUE(resultados);
    const tesk::DatosResultados& r = *resultados;
    EXPECT_EQ(r.numero("enPrimNoRen"), todo.enPrimNoRen);
    EXPECT_EQ(r.numero("emisiones"), todo.emisiones);
    EXPECT_EQ(r.numero("ddaBrutaCal"), todo.ddaCal);
    EXPECT_EQ(r.numero("ddaBrutaRef"), todo.ddaRef);
    EXPECT_EQ(r.atributo("enPrimNoRen_nota").str(), todo.enPrimNoRenNota);
    EXPECT_EQ(r.atributo("emisiones_nota").str(), todo.emisionesNota);
    const comun::Valor retorno = conjunto->payBack();
    EXPECT_EQ(retorno.esNumero() ? std::optional(retorno.numero()) : std::nullopt, nivel.retornoInversion);
    const std::string lineas = bloque(host.texto, plan.niveles[n].nombre);
    EXPECT_NE(lineas.find("Energía primaria no renovable: " + cifra(*todo.enPrimNoRen, 1) + " kWh/m²·año, letra " + todo.enPrimNoRenNota),
              std::string::npos) << lineas;
    EXPECT_NE(lineas.find("; retorno " + (nivel.retornoInversion ? cifra(*nivel.retornoInversion, 1) + " años" : "-") + "\n"),
              std::string::npos) << lineas;
  }

  // Saved again after that report (the sets written from what it read) and reopened: the same.
  muestra->proyecto->exportarAInterfazTesk();
  muestra->proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  abrir(muestra, ruta);
  const nlohmann::ordered_json otraVez = datosDelInforme(*muestra->proyecto);
  EXPECT_EQ(otraVez, sesion) << diferencias(sesion, otraVez);
}

INSTANTIATE_TEST_SUITE_P(Medidas, RondaDeLosNiveles, ::testing::ValuesIn(kRondas), [](const auto& info) { return std::string(info.param.nombre); });

// A measure whose maintenance cell the host holds empty: the host gives its set no payback, nor does
// the report's level it is (the sample's own set, the file having no generated levels).
TEST(RetornoDelHost, SinMantenimientoNoHayRetorno) {
  ASSERT_TRUE(preparado);
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / "vivienda.tesk";
  fs::copy_file(tesk::pruebas::rutaMuestra(), ruta);
  const std::string conjunto = "Fachadas y ventanas";
  const auto retornos = [&] {
    std::optional<pruebas::Muestra> muestra(std::in_place, ruta);
    muestra->interfaz().calculoCalificacion();
    EXPECT_FALSE(muestra->proyecto->comprobarNiveles());
    const gi::Datos datos = muestra->proyecto->datosInforme();
    EXPECT_EQ(datos.diccEscenarios.size(), 1u);
    const std::string lineas = bloque(calificar(ruta).texto, conjunto);
    EXPECT_FALSE(lineas.empty());
    return std::pair(datos.diccEscenarios.begin()->second.retornoInversion, lineas);
  };
  const auto [conMantenimiento, lineasAntes] = retornos();
  ASSERT_TRUE(conMantenimiento);
  EXPECT_NE(lineasAntes.find("; retorno " + cifra(*conMantenimiento, 1) + " años\n"), std::string::npos) << lineasAntes;

  using F = tesk::filas::FilaCoste;
  auto registros = tesk::leerArchivoTesk(ruta);
  comun::Lista& costes =
      registros[tesk::RegistrosArchivo::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
  const auto fila = std::find_if(costes.begin(), costes.end(), [&](const comun::Valor& f) { return f[F::kConjunto].str() == conjunto; });
  ASSERT_NE(fila, costes.end());
  fila->elementosLista()[F::kMantenimiento] = comun::Valor("");
  tesk::escribirArchivoTesk(ruta, registros);
  const auto [sinMantenimiento, lineas] = retornos();
  EXPECT_FALSE(sinMantenimiento);
  EXPECT_NE(lineas.find("; retorno -\n"), std::string::npos) << lineas;
}

INSTANTIATE_TEST_SUITE_P(Muestras, NivelesEnElHost, ::testing::Values("vivienda_D3.tesk", "oficina_B4.tesk"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('_')); });

}  // namespace
}  // namespace externos
