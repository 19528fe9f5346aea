// The plan of the levels through the saved state, in a Spanish session: kept whole across a save and
// a reopen, called out of date once what the levels were made from changes (the certifier's decisions,
// every datum of the building, the base rating, in the session or in the host's file), read from a
// state keyed in English; a state saved without the plan still opens, its levels checked against the
// search run again.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "arranqueProyecto/arranqueProyecto.h"
#include "informe/frasesPlan.h"
#include "complemento/constantesEntorno.h"
#include "complemento/precios.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "asistentes/informeProyecto.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/motivosDesfase.h"
#include "modeloComplemento/muestraComplemento.h"
#include "modeloComplemento/nombresGenerados.h"
#include "modeloComplemento/valoresTecleados.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/medidas.h"
#include "tesk/filas/puenteTermico.h"

namespace externos {
namespace {

using comun::Valor;
using json = nlohmann::ordered_json;
using pruebas::criterio;

class PlanGuardado : public pruebas::MuestraComplemento {
protected:
  // The project written back and saved, then opened as the start-up does: the criteria made, the
  // saved state (or `cambiar` of it) restored; the restore's notices.
  std::vector<std::string> guardarYAbrir(const std::function<void(json&)>& cambiar = {}) {
    proyecto->exportarAInterfazTesk();
    const auto ruta = std::filesystem::path(::testing::TempDir()) / ("plan_" + std::to_string(::getpid()) + ".tesk");
    proyecto->proyectoInterfazTesk->saveArchivoTesk(ruta);
    deNuevo(ruta);
    std::filesystem::remove(ruta);
    if (!cambiar) return complemento::getDiccInformacionExtra(*proyecto).avisos;
    json estado = json::parse(textoGuardado());
    cambiar(estado);
    return complemento::restaurarEstadoGuardado(*proyecto, estado.dump()).avisos;
  }
  // The saved state the opened file holds.
  std::string textoGuardado() const {
    for (const auto& r : interfazTesk::InformacionExtra::objects().filter<interfazTesk::InformacionExtra>(
             {{"proyecto", Valor(proyecto->proyectoInterfazTesk)}}))
      if (r->nombre == Valor(complemento::fabricante)) return r->informacion.str();
    ADD_FAILURE() << "no saved state";
    return "{}";
  }
  // The saved state a file's records hold.
  static std::string textoGuardadoEn(const std::vector<Valor>& registros) {
    const Valor* texto = registros[tesk::RegistrosArchivo::kInformacionExtra].dicc().buscar(Valor(complemento::fabricante));
    return texto ? texto->str() : "{}";
  }
  void calificar() const { proyecto->proyectoInterfazTesk->calculoCalificacion(); }
  // The project written back as closing the main window with "Sí" does, and saved.
  std::filesystem::path guardar(const char* nombre) const {
    proyecto->exportarAInterfazTesk();
    const auto ruta = std::filesystem::path(::testing::TempDir()) / (nombre + std::to_string(::getpid()) + ".tesk");
    proyecto->proyectoInterfazTesk->saveArchivoTesk(ruta);
    return ruta;
  }
  // A copy of the saved file with its records changed by `cambiar`, opened as the start-up does.
  template <class Cambio>
  void abrirCambiado(const std::filesystem::path& ruta, Cambio&& cambiar) {
    auto registros = tesk::leerArchivoTesk(ruta);
    cambiar(registros);
    const auto cambiado = ruta.parent_path() / ("cambiado_" + ruta.filename().string());
    tesk::escribirArchivoTesk(cambiado, registros);
    abrirGuardado(cambiado);
    std::filesystem::remove(cambiado);
  }
  // Report options that write it in the test folder and open no viewer.
  static generadorInforme::OpcionesInforme sinAbrir(const std::string& nombre) {
    generadorInforme::OpcionesInforme opciones;
    opciones.carpeta = ::testing::TempDir();
    opciones.nombre = nombre + std::to_string(::getpid());
    opciones.abrir = [](const std::filesystem::path&) {};
    return opciones;
  }
  // The file opened as the start-up does, its saved state changed by `cambiar` first when given.
  void abrirGuardado(const std::filesystem::path& ruta, const std::function<void(json&)>& cambiar = {}) {
    deNuevo(ruta);
    if (!cambiar) {
      EXPECT_EQ(complemento::getDiccInformacionExtra(*proyecto).avisos, std::vector<std::string>{});
      return;
    }
    json estado = json::parse(textoGuardado());
    cambiar(estado);
    EXPECT_EQ(complemento::restaurarEstadoGuardado(*proyecto, estado.dump()).avisos, std::vector<std::string>{});
  }
};

// The number a datum of the host holds: a number, or a text that spells one (as the host writes many).
std::optional<double> numeroHost(const Valor& v) { return v.esBooleano() ? std::nullopt : comun::formato::numeroHostFinito(v); }
// `x` in the form of `v`: a number, or a text of the same kind.
Valor comoHost(const Valor& v, double x) {
  if (!v.esCadena()) return Valor(x);
  const std::string t = comun::formato::textoFlotante(x);
  return v.esBytes() ? Valor::bytes(t) : Valor(t);
}
// Another number in the same form: never equal to it, never zero.
Valor otroNumero(const Valor& v) { return comoHost(v, *numeroHost(v) * 2.0 + 1.0); }

// Saved and reopened, the plan is the generation's: statuses, sets, points and fingerprint, and the
// levels are current. On both samples.
TEST_F(PlanGuardado, ElPlanSeGuardaEnteroYSigueAlDia) {
  for (const auto& muestra : {tesk::pruebas::rutaMuestra(), pruebas::rutaOficina()}) {
    SCOPED_TRACE(muestra.filename().string());
    deNuevo(muestra);
    proyecto->creacionConjuntosSegunEscenarios(nullptr);
    ASSERT_TRUE(proyecto->plan());
    const plan::Plan generado = *proyecto->plan();
    EXPECT_FALSE(generado.huella.empty());
    EXPECT_EQ(generado.puntos.calificadas.size(), proyecto->busqueda()->calificadas.size());
    for (std::size_t n = 0; n < 3; ++n) {
      const auto& c = *(*proyecto->conjuntosDeMejora)[n];
      const auto& p = generado.niveles[n];
      EXPECT_EQ(p.estado, !c.estaCalculado.verdad() ? plan::Estado::NoAlcanzado
                          : c.cubiertoPor.esNumero() ? plan::Estado::NoOfrecido
                                                     : plan::Estado::Ofrecido);
      if (p.estado == plan::Estado::Ofrecido) {
        EXPECT_EQ(p.nombre, c.conjuntoInterfazTesk->nombre.str());
      }
    }
    EXPECT_EQ(guardarYAbrir(), std::vector<std::string>{});
    ASSERT_TRUE(proyecto->plan());
    EXPECT_EQ(*proyecto->plan(), generado);
    calificar();
    EXPECT_FALSE(proyecto->nivelesDesfasados());
  }
}

// An offered level whose set the project no longer holds after a reopen (deleted or renamed in the
// host, so the saved state names a set that is not there) leaves the levels out of date: the report
// would lose that level without a word.
TEST_F(PlanGuardado, UnNivelOfrecidoSinSuConjuntoDejaLosNivelesDesfasados) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  ASSERT_TRUE(proyecto->plan());
  std::string ofrecido;
  for (const auto& n : proyecto->plan()->niveles)
    if (n.estado == plan::Estado::Ofrecido) ofrecido = n.nombre;
  ASSERT_FALSE(ofrecido.empty());
  guardarYAbrir([&](json& estado) {
    auto& generados = estado.at("conjuntosGenerados");
    for (auto it = generados.begin(); it != generados.end(); ++it)
      if (*it == ofrecido) {
        generados.erase(it);
        break;
      }
  });
  calificar();
  EXPECT_TRUE(proyecto->nivelesDesfasados()) << ofrecido;
}

// Every change of what the search reads leaves the levels out of date, in the session and after a
// reopen; put back, they are current again. Out of date, no report is written.
TEST_F(PlanGuardado, LoQueCambiaDespuesDeGenerarDejaLosNivelesDesfasados) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  ASSERT_FALSE(proyecto->nivelesDesfasados());
  const auto fachada = Fachada::objects().filter<Fachada>({{"proyecto", Valor(proyecto)}}).front();
  const auto hueco = proyecto->huecos().front();
  struct Caso {
    const char* que;
    modelosBase::Model* objeto;
    std::string miembro;
    Valor valor;
  };
  std::vector<Caso> casos;
  for (const auto& c : proyecto->criteriosMejora())
    for (const auto& m : CriterioMejora::restaurables()) {
      const Valor antes = c->valor(m);
      const Valor otro = m == "sePuedeMejorar" ? Valor(!antes.verdad()) : m == "prioridad" ? Valor(std::int64_t{99}) : Valor(12.0);
      casos.push_back({"criterio", c.get(), m, otro});
    }
  casos.push_back({"fachada", fachada.get(), "sePuedeMejorar", Valor(false)});
  casos.push_back({"fachada", fachada.get(), "espesor", Valor(9.0)});
  casos.push_back({"proyecto", proyecto.get(), "numViviendas", Valor(std::int64_t{3})});
  casos.push_back({"proyecto", proyecto.get(), "tieneAislamientoFachadasInterior", Valor(true)});
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.que) + " " + c.miembro);
    const Valor antes = c.objeto->valor(c.miembro);
    c.objeto->asignar(c.miembro, c.valor);
    EXPECT_TRUE(proyecto->nivelesDesfasados());
    c.objeto->asignar(c.miembro, antes);
    EXPECT_FALSE(proyecto->nivelesDesfasados());
  }
  hueco->fijarAtributoLibre("uVidrio_5", Valor(1.1));
  EXPECT_TRUE(proyecto->nivelesDesfasados()) << "a window's own value";
  hueco->fijarAtributoLibre("uVidrio_5", Valor(0.0));

  // The heat pump switched off after the generation: no report, in the session or reopened.
  criterio("Climatización bombas de calor")->sePuedeMejorar = Valor(false);
  const auto informe = escribirInformeProyecto(*proyecto);
  EXPECT_TRUE(informe.nivelesDesfasados);
  EXPECT_TRUE(informe.filename.empty());
  guardarYAbrir();
  EXPECT_EQ(criterio("Climatización bombas de calor")->sePuedeMejorar, Valor(false));
  calificar();
  EXPECT_TRUE(proyecto->nivelesDesfasados());
  EXPECT_TRUE(escribirInformeProyecto(*proyecto).nivelesDesfasados);
  // Generated again, they are current.
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  EXPECT_FALSE(proyecto->nivelesDesfasados());
}

// Every number of the building the ratings read, changed alone on the host's data after a generation,
// leaves the levels out of date; put back, they are current. The walk goes over the general data, an
// opaque element of each kind, an opening, a bridge, the first item of every installations list at
// every depth (a generator's numbers are inside its lists) and the shading data: whatever such a
// change does to the base rating. So do the existing-building flag, each unit price and the base
// rating alone; a host object's attributes in another order are the same data.
TEST_F(PlanGuardado, CadaDatoDelEdificioDejaLosNivelesDesfasados) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  ASSERT_FALSE(proyecto->nivelesDesfasados());
  tesk::datosEdificio& d = *proyecto->proyectoInterfazTesk->tesk->datosEdificio;
  using E = tesk::filas::ListadoEnvolvente;
  // The containers whose numbers are walked, each with what it is.
  std::vector<std::pair<std::string, Valor>> contenedores{{"datos generales", d.datosGenerales}};
  std::set<std::string> tipos;
  for (const Valor& o : d.datosEnvolvente[E::kCerramientos].elementos())
    if (tipos.insert(o[tesk::filas::Cerramiento::kTipo].str()).second) contenedores.emplace_back(o[tesk::filas::Cerramiento::kNombre].str(), o);
  contenedores.emplace_back("hueco", d.datosEnvolvente[E::kHuecos][0]);
  contenedores.emplace_back("puente térmico", d.datosEnvolvente[E::kPuentesTermicos][0]);
  for (std::size_t i = 0; i < d.datosInstalaciones.tamano(); ++i)
    if (d.datosInstalaciones[static_cast<long>(i)].esSecuencia() && d.datosInstalaciones[static_cast<long>(i)].tamano() > 0)
      contenedores.emplace_back("instalaciones " + std::to_string(i), d.datosInstalaciones[static_cast<long>(i)][0]);
  contenedores.emplace_back("sombras", d.datosSombras);
  std::map<std::string, std::size_t> cambiados;  // by container
  const auto probar = [&](const std::string& contenedor, const std::string& que, Valor& dato) {
    SCOPED_TRACE(contenedor + que);
    const Valor antes = dato;
    dato = otroNumero(antes);
    EXPECT_TRUE(proyecto->nivelesDesfasados());
    dato = antes;
    EXPECT_FALSE(proyecto->nivelesDesfasados());
    ++cambiados[contenedor];
  };
  // Lists within lists and host objects, down to every number; the top level of a host object only
  // (an opening's attributes), as the host's objects hold their data.
  const std::function<void(const std::string&, const std::string&, Valor&, bool)> recorrer =
      [&](const std::string& contenedor, const std::string& que, Valor& v, bool abajo) {
        if (v.esLista()) {
          auto& items = v.elementosLista();
          for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string donde = que + "[" + std::to_string(i) + "]";
            if (numeroHost(items[i])) probar(contenedor, donde, items[i]);
            else if (abajo) recorrer(contenedor, donde, items[i], abajo);
          }
        } else if (v.esObjetoHost()) {
          auto& atributos = v.objetoHost().atributos;
          std::vector<Valor> nombres;
          for (const auto& [nombre, valor] : atributos)
            if (numeroHost(valor)) nombres.push_back(nombre);
          for (const Valor& nombre : nombres) probar(contenedor, que + "." + nombre.str(), *atributos.buscar(nombre));
        }
      };
  for (auto& [que, c] : contenedores) recorrer(que, "", c, que.starts_with("instalaciones"));
  std::size_t total = 0, instalaciones = 0;
  for (const auto& [que, n] : cambiados) {
    total += n;
    if (que.starts_with("instalaciones")) instalaciones += n;
  }
  EXPECT_GT(total, 40u) << "the walk reaches the building's numbers";
  EXPECT_GT(instalaciones, 5u) << "and the installations' numbers, inside their rows";
  EXPECT_GE(tipos.size(), 3u);

  // The existing-building flag.
  const Valor existente = d.esEdificioExistente;
  d.esEdificioExistente = Valor(!existente.verdad());
  EXPECT_TRUE(proyecto->nivelesDesfasados()) << "the existing-building flag";
  d.esEdificioExistente = existente;
  EXPECT_FALSE(proyecto->nivelesDesfasados());

  // Each unit price the candidates are priced at.
  namespace pr = complemento::precios;
  for (pr::TablaPrecios* tabla : {&pr::dictPreciosFachadas(), &pr::dictPreciosPatios(), &pr::dictPreciosCubiertas(),
                                  &pr::dictPreciosVentanasDoblado(), &pr::dictPreciosVentanasRPT(), &pr::dictPreciosBajoForjado(),
                                  &pr::dictPreciosClimatizacion(), &pr::dictPreciosAerotermia(), &pr::dictPreciosSolarTermica(),
                                  &pr::dictPreciosFotovoltaica()}) {
    ASSERT_FALSE(tabla->empty());
    double& precio = tabla->begin()->second;
    const double antes = precio;
    precio = antes + 1.0;
    EXPECT_TRUE(proyecto->nivelesDesfasados()) << "a unit price";
    precio = antes;
    EXPECT_FALSE(proyecto->nivelesDesfasados());
  }

  // An opening's attributes in the reverse order: the same data, current.
  comun::Diccionario& atributos = d.datosEnvolvente[E::kHuecos][0].objetoHost().atributos;
  const comun::Diccionario enOrden = atributos;
  comun::Diccionario alReves;
  for (std::size_t i = atributos.tamano(); i-- > 0;) alReves.asignar(atributos.clave(i), atributos.valor(i));
  ASSERT_GT(alReves.tamano(), 1u);
  ASSERT_NE(alReves.clave(0), enOrden.clave(0));
  atributos = alReves;
  EXPECT_FALSE(proyecto->nivelesDesfasados()) << "the attributes in another order";
  atributos = enOrden;

  // The base rating alone, every datum the same.
  const Valor base = d.datosResultados->atributo("enPrimNoRen");
  d.datosResultados->poner("enPrimNoRen", otroNumero(base));
  EXPECT_TRUE(proyecto->nivelesDesfasados()) << "the base rating";
  d.datosResultados->poner("enPrimNoRen", base);
  EXPECT_FALSE(proyecto->nivelesDesfasados());
}

// A road as a certifier takes it: levels generated, the main window closed with "Sí", the building
// changed in the host's file (the roof's area doubled and its U halved; a bridge's ψ halved and its
// length doubled), the file opened again: the report is not written, the levels out of date.
TEST_F(PlanGuardado, UnCambioDelEdificioEnElArchivoDejaElInformeSinEscribir) {
  using C = tesk::filas::Cerramiento;
  using P = tesk::filas::PuenteTermico;
  using R = tesk::RegistrosArchivo;
  using E = tesk::filas::ListadoEnvolvente;
  struct Caso {
    const char* que;
    std::function<void(Valor& envolvente)> cambiar;
  } casos[] = {
      {"cubierta", [](Valor& e) {
         for (Valor& o : e[E::kCerramientos].elementosLista())
           if (o[C::kTipo] == Valor("Cubierta")) {
             // Twice the area over twice the length, so the row still agrees with itself.
             auto& fila = o.elementosLista();
             fila[C::kSuperficie] = comoHost(o[C::kSuperficie], *numeroHost(o[C::kSuperficie]) * 2.0);
             fila[fila.size() + C::kLongitud] = comoHost(o[C::kLongitud], *numeroHost(o[C::kLongitud]) * 2.0);
             fila[C::kU] = comoHost(o[C::kU], *numeroHost(o[C::kU]) / 2.0);
             return;
           }
         FAIL() << "no roof";
       }},
      {"puente térmico", [](Valor& e) {
         Valor& p = e[E::kPuentesTermicos].elementosLista().front();
         p.elementosLista()[P::kPsi] = comoHost(p[P::kPsi], *numeroHost(p[P::kPsi]) / 2.0);
         p.elementosLista()[P::kLongitud] = comoHost(p[P::kLongitud], *numeroHost(p[P::kLongitud]) * 2.0);
       }},
  };
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const auto ruta = guardar("plan_casa_");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    abrirCambiado(ruta, [&](auto& registros) {
      Valor envolvente = registros[R::kDatosEnvolvente].copiaProfunda();
      c.cambiar(envolvente);
      registros[R::kDatosEnvolvente] = envolvente;
    });
    ASSERT_TRUE(proyecto->plan());
    const auto informe = escribirInformeProyecto(*proyecto);
    EXPECT_TRUE(informe.casoValido);
    EXPECT_TRUE(informe.nivelesDesfasados);
    EXPECT_TRUE(informe.filename.empty());
  }
  // The file as it was saved: current.
  abrirGuardado(ruta);
  calificar();
  EXPECT_FALSE(proyecto->comprobarNiveles());
  std::filesystem::remove(ruta);
}

// A state whose criteria are keyed by their English names (an English session before the key) is
// restored whole in this Spanish session, the plan current.
TEST_F(PlanGuardado, UnEstadoConCriteriosEnInglesSeRestauraEnEspanol) {
  for (const auto& c : proyecto->criteriosMejora()) c->prioridad = Valor(static_cast<std::int64_t>(20 - c->prioridad.entero()));
  criterio("Aislamiento cubiertas")->sePuedeMejorar = Valor(false);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  std::vector<std::string> esperado;
  for (const auto& c : proyecto->criteriosMejora()) esperado.push_back(c->sePuedeMejorar.str() + " " + c->prioridad.str());
  const auto ingles = complemento::abrirTraduccion(complemento::pruebas::directorioTesk, "Plugins", "en");
  const auto avisos = guardarYAbrir([&](json& estado) {
    json porNombre = json::object();
    for (const auto& [clave, valor] : estado["criterios"].items()) porNombre[ingles.t.traducir(clave)] = valor;
    ASSERT_NE(porNombre.dump(), estado["criterios"].dump()) << "the keys are English";
    estado["criterios"] = porNombre;
  });
  EXPECT_EQ(avisos, std::vector<std::string>{});
  std::vector<std::string> restaurado;
  for (const auto& c : proyecto->criteriosMejora()) restaurado.push_back(c->sePuedeMejorar.str() + " " + c->prioridad.str());
  EXPECT_EQ(restaurado, esperado);
  calificar();
  EXPECT_FALSE(proyecto->nivelesDesfasados());
}

// A state saved before the plan was kept opens without a word, its levels still the saved sets; a plan
// of the wrong shape is passed over with a notice and the rest restored.
TEST_F(PlanGuardado, UnEstadoSinPlanOConUnPlanMalFormadoSeAbre) {
  criterio("Aislamiento cubiertas")->sePuedeMejorar = Valor(false);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const auto niveles = proyecto->nivelesGenerados().size();
  struct Caso {
    const char* nombre;
    std::function<void(json&)> cambiar;
    bool aviso;
  } casos[] = {
      {"sin plan", [](json& e) { e.erase("plan"); }, false},
      {"estado desconocido", [](json& e) { e["plan"]["niveles"][0]["estado"] = "quizá"; }, true},
      {"dos niveles", [](json& e) { e["plan"]["niveles"].erase(2); }, true},
      {"cubierto por uno más bajo", [](json& e) { e["plan"]["niveles"][2] = {{"estado", "no ofrecido"}, {"ahorro", 61.0}, {"coste", 1.0}, {"cubiertoPor", 1}}; }, true},
      {"cubierto por sí mismo", [](json& e) { e["plan"]["niveles"][1] = {{"estado", "no ofrecido"}, {"ahorro", 46.0}, {"coste", 1.0}, {"cubiertoPor", 2}}; }, true},
      {"sin huella", [](json& e) { e["plan"].erase("huella"); }, true},
  };
  proyecto->exportarAInterfazTesk();
  const auto ruta = std::filesystem::path(::testing::TempDir()) / ("plan_viejo_" + std::to_string(::getpid()) + ".tesk");
  proyecto->proyectoInterfazTesk->saveArchivoTesk(ruta);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo(ruta);
    json estado = json::parse(textoGuardado());
    c.cambiar(estado);
    const auto avisos = complemento::restaurarEstadoGuardado(*proyecto, estado.dump()).avisos;
    EXPECT_EQ(avisos.size(), c.aviso ? 1u : 0u);
    EXPECT_FALSE(proyecto->plan());
    EXPECT_EQ(criterio("Aislamiento cubiertas")->sePuedeMejorar, Valor(false)) << "the rest restored";
    calificar();
    proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
    EXPECT_EQ(proyecto->nivelesGenerados().size(), niveles);
    EXPECT_FALSE(proyecto->nivelesDesfasados()) << "no plan, nothing to compare";
  }
  std::filesystem::remove(ruta);
}

// A file whose saved state has no plan is checked against the search run again: with the criteria and
// the building it was generated with, its levels are that search's, and the report gives the plan's
// statuses, its sentences (the not-offered one among them) and its chart as the session's report does,
// also when a level's heat pump is the air-to-water one (whose kind the host's record does not keep);
// with the heat pump switched off since, its levels are out of date and no report is written.
TEST_F(PlanGuardado, UnArchivoSinPlanSeCompruebaConLaBusqueda) {
  struct Caso {
    const char* que;
    const char* bomba;  // the heat pump a level holds
    bool soloEsa;       // every other criterion switched off
  } casos[] = {{"por defecto", "Climatización bombas de calor", false}, {"sólo aerotermia", "Aerotermia", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    deNuevo();
    if (c.soloEsa)
      for (const auto& k : proyecto->criteriosMejora()) k->sePuedeMejorar = Valor(k->clave == Valor(c.bomba));
    proyecto->creacionConjuntosSegunEscenarios(nullptr);
    calificar();
    const plan::Plan generado = *proyecto->plan();
    ASSERT_TRUE(std::any_of(generado.niveles.begin(), generado.niveles.end(), [&](const auto& n) {
      return n.estado == plan::Estado::Ofrecido && std::find(n.medidas.begin(), n.medidas.end(), c.bomba) != n.medidas.end();
    })) << "an offered level holds the heat pump";
    ASSERT_TRUE(std::any_of(generado.niveles.begin(), generado.niveles.end(),
                            [](const auto& n) { return n.estado != plan::Estado::Ofrecido; }))
        << "a level not offered or not reached, which the plan's sentences name";
    const auto frases = generadorInforme::frasesPlan(proyecto->datosInforme());
    if (c.soloEsa) {
      // Its one combination saves more than Level 1 asks: none falls in Level 1's band.
      ASSERT_EQ(generado.niveles[0].estado, plan::Estado::NoAlcanzado);
      ASSERT_EQ(generado.niveles[1].estado, plan::Estado::Ofrecido);
      const std::string banda = "Ninguna combinación de las medidas cae en la banda del Nivel 1 (30–45 %): el Nivel 2 ahorra más (" +
                                comun::formato::porcentaje(generado.niveles[1].ahorro, 1) + ").";
      EXPECT_NE(std::find(frases.begin(), frases.end(), banda), frases.end()) << testing::PrintToString(frases);
    }
    const auto ruta = guardar("plan_sin_plan_");

    // The state as the add-on first wrote it: no record of the sets it made, so none is a level, and
    // the sets named as levels are refused with a rename, as in a file without saved state.
    abrirGuardado(ruta, [](json& e) {
      for (const char* clave : {"plan", "conjuntosGenerados", "nombresGenerados"}) e.erase(clave);
    });
    const auto sinLista = escribirInformeProyecto(*proyecto, sinAbrir("sin_lista_"));
    ASSERT_TRUE(sinLista.nombresOcupados);
    EXPECT_NE(sinLista.nombresOcupados->find("cámbieles el nombre"), std::string::npos) << *sinLista.nombresOcupados;
    EXPECT_TRUE(sinLista.filename.empty());
    // Then with the names of its sets: no plan, nor what they are made of.
    abrirGuardado(ruta, [](json& e) {
      for (const char* clave : {"plan", "nombresGenerados"}) e.erase(clave);
    });
    ASSERT_FALSE(proyecto->plan());
    const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("sin_plan_"));
    EXPECT_FALSE(informe.nivelesDesfasados);
    ASSERT_TRUE(proyecto->plan());
    EXPECT_EQ(proyecto->plan()->niveles, generado.niveles);
    EXPECT_EQ(proyecto->plan()->puntos, generado.puntos);
    EXPECT_EQ(informe.datos.planNiveles, std::optional(generado.niveles));
    EXPECT_EQ(informe.datos.graficaConjuntos, std::optional(generado.puntos));
    EXPECT_EQ(generadorInforme::frasesPlan(informe.datos), frases);
    std::filesystem::remove(informe.filename);

    abrirGuardado(ruta, [&](json& e) {
      e.erase("plan");
      e["criterios"][c.bomba]["sePuedeMejorar"] = "0";
    });
    EXPECT_TRUE(escribirInformeProyecto(*proyecto).nivelesDesfasados);
    EXPECT_FALSE(proyecto->plan());
    std::filesystem::remove(ruta);
  }
}

// A file saved by an earlier build keeps a plan whose fingerprints an earlier rule made (no rule
// given, no fingerprint of the levels' sets, another building fingerprint): it is checked as a state
// without a plan, so with the criteria and the building it was made from its levels are adopted and
// the report written with the plan's statuses; with the heat pump switched off since, the levels are
// out of date, which is then true.
TEST_F(PlanGuardado, UnPlanDeUnaReglaAnteriorSeCompruebaConLaBusqueda) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const plan::Plan generado = *proyecto->plan();
  const auto ruta = guardar("plan_regla_");
  const auto deReglaAnterior = [](json& e) {
    e["plan"].erase("regla");
    e["plan"]["huella"] = "0123456789abcdef";
    for (auto& n : e["plan"]["niveles"]) n.erase("huellaConjunto");
  };
  abrirGuardado(ruta, deReglaAnterior);
  EXPECT_FALSE(proyecto->plan()) << "not compared with the project";
  const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("plan_regla_"));
  EXPECT_FALSE(informe.nivelesDesfasados);
  ASSERT_TRUE(proyecto->plan());
  EXPECT_EQ(*proyecto->plan(), generado);
  EXPECT_EQ(informe.datos.planNiveles, std::optional(generado.niveles));
  std::filesystem::remove(informe.filename);

  abrirGuardado(ruta, [&](json& e) {
    deReglaAnterior(e);
    e["criterios"]["Climatización bombas de calor"]["sePuedeMejorar"] = "0";
  });
  EXPECT_TRUE(escribirInformeProyecto(*proyecto).nivelesDesfasados);
  std::filesystem::remove(ruta);
}

// The host's sets of the levels edited after the save (two swapped by their names, one renamed, one
// removed, one copied under its name, a measure of one changed, one priced so that another level
// covers the one below), and each of those mixed with a copy of a level's set under another name, its
// cost rows too (a copy alone, the original then changed, renamed, removed or swapped, a changed set
// copied, two copies): the reason says what happened to which set, true of every edit the files
// could come from, never that the criteria or the building changed, and a copy of an unchanged set
// leaves the levels current. Out of date, no report is written (it would give one level's description
// with another's figures). So for a plan of today and for one an earlier build saved (no fingerprint
// of the sets), checked by its sets' names and content. The same in the session before the save; the
// file as saved is current.
TEST_F(PlanGuardado, CadaCambioDeLosConjuntosDeLosNivelesDiceSuMotivo) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const plan::Plan generado = *proyecto->plan();
  std::vector<std::size_t> ofrecidos;
  for (std::size_t n = 0; n < generado.niveles.size(); ++n)
    if (generado.niveles[n].estado == plan::Estado::Ofrecido) ofrecidos.push_back(n);
  ASSERT_EQ(ofrecidos.size(), 2u) << "two levels to swap";
  const std::size_t a = ofrecidos[0], b = ofrecidos[1];
  const std::string nombreA = generado.niveles[a].nombre, nombreB = generado.niveles[b].nombre;
  const std::string copiaA = "Copia de " + nombreA, copiaB = "Copia de " + nombreB;
  // A price for level a that puts it above the level it covers (the dwelling's level 2 at 30 000 €).
  const double caro = 30000.0;
  ASSERT_TRUE(std::any_of(generado.niveles.begin(), generado.niveles.end(), [&](const auto& n) {
    return n.cubiertoPor == static_cast<int>(a) + 1 && n.coste < caro;
  }));
  using F = tesk::filas::FilaCoste;
  using R = tesk::RegistrosArchivo;
  using comun::Lista;
  const auto nombreDe = [](const Valor& h) { return tesk::atributo(h, "nombre").str(); };
  const auto renombrar = [&](Lista& conjuntos, Lista& costes, const std::function<std::string(const std::string&)>& otro) {
    for (const Valor& h : conjuntos) tesk::ponerAtributo(h, "nombre", Valor(otro(nombreDe(h))));
    for (Valor& f : costes) f.elementosLista()[F::kConjunto] = Valor(otro(f[F::kConjunto].str()));
  };
  const auto renombrarUno = [&](Lista& conjuntos, Lista& costes, const std::string& de, const std::string& a) {
    renombrar(conjuntos, costes, [&](const std::string& n) { return n == de ? a : n; });
  };
  const auto intercambiar = [&](Lista& conjuntos, Lista& costes, const std::string& uno, const std::string& otro) {
    renombrar(conjuntos, costes, [&](const std::string& n) { return n == uno ? otro : n == otro ? uno : n; });
  };
  const auto quitar = [&](Lista& conjuntos, Lista& costes, const std::string& nombre) {
    std::erase_if(conjuntos, [&](const Valor& h) { return nombreDe(h) == nombre; });
    std::erase_if(costes, [&](const Valor& f) { return f[F::kConjunto].str() == nombre; });
  };
  // As the host copies a set: its measures and its cost rows under the copy's name.
  const auto copiar = [&](Lista& conjuntos, Lista& costes, const std::string& de, const std::string& copia) {
    const auto h = std::find_if(conjuntos.begin(), conjuntos.end(), [&](const Valor& h) { return nombreDe(h) == de; });
    ASSERT_NE(h, conjuntos.end());
    const Valor nuevo = h->copiaProfunda();
    tesk::ponerAtributo(nuevo, "nombre", Valor(copia));
    conjuntos.push_back(nuevo);
    for (std::size_t i = 0, filas = costes.size(); i < filas; ++i)
      if (costes[i][F::kConjunto].str() == de) {
        Valor fila = costes[i].copiaProfunda();
        fila.elementosLista()[F::kConjunto] = Valor(copia);
        costes.push_back(fila);
      }
  };
  // Its first envelope measure made another one: twice the insulation.
  const auto cambiarMedida = [&](Lista& conjuntos, const std::string& nombre) {
    int conjuntosCambiados = 0;
    for (const Valor& h : conjuntos)
      if (nombreDe(h) == nombre) {
        Valor mejoras = tesk::atributo(h, "mejoras").copiaProfunda();
        const Valor& envolvente = mejoras[tesk::filas::Mejoras::kEnvolvente];
        ASSERT_GT(envolvente.tamano(), 0u);
        using D = tesk::filas::DatosAislamiento;
        const Valor entrada = envolvente[0][tesk::filas::EntradaMedida::kDatos];
        auto& datos = entrada.elementosLista();
        int cambiados = 0;
        for (const auto& [posicion, factor] : {std::pair{D::kEspesor, 2.0}, {D::kNuevaU, 0.5}, {D::kConductividad, 0.5}})
          if (const auto x = numeroHost(datos[posicion]); x && *x > 0.0) {
            datos[posicion] = comoHost(datos[posicion], *x * factor);
            ++cambiados;
          }
        ASSERT_GT(cambiados, 0) << entrada.repr();
        tesk::ponerAtributo(h, "mejoras", mejoras);
        ++conjuntosCambiados;
      }
    ASSERT_EQ(conjuntosCambiados, 1) << nombre;
  };
  struct Caso {
    const char* que;
    std::function<void(Lista& conjuntos, Lista& costes)> cambiar;
    // None: the levels current; empty: the level, its set and both prices.
    std::optional<std::string> motivo, motivoReglaAnterior;
  } casos[] = {
      {"dos intercambiados", [&](Lista& conjuntos, Lista& costes) { intercambiar(conjuntos, costes, nombreA, nombreB); },
       desfase::intercambiados(nombreA, a, nombreB, b), desfase::intercambiados(nombreA, a, nombreB, b)},
      {"renombrado", [&](Lista& conjuntos, Lista& costes) { renombrarUno(conjuntos, costes, nombreB, "Mi conjunto"); },
       desfase::renombrado(nombreB, b, "Mi conjunto"), desfase::sinEseNombre(nombreB, b)},
      {"quitado", [&](Lista& conjuntos, Lista& costes) { quitar(conjuntos, costes, nombreA); }, desfase::quitado(nombreA, a),
       desfase::sinEseNombre(nombreA, a)},
      {"repetido",
       [&](Lista& conjuntos, Lista&) {
         const auto h = std::find_if(conjuntos.begin(), conjuntos.end(), [&](const Valor& h) { return nombreDe(h) == nombreA; });
         ASSERT_NE(h, conjuntos.end());
         conjuntos.push_back(h->copiaProfunda());
       },
       // One of them is the level, the other the certifier's: a rename, as the generation asks.
       desfase::nombresOcupados({nombreA}), desfase::nombresOcupados({nombreA})},
      {"una medida cambiada", [&](Lista& conjuntos, Lista&) { cambiarMedida(conjuntos, nombreB); }, desfase::cambiado(nombreB, b),
       desfase::cambiado(nombreB, b)},
      {"otro precio",
       [&](Lista&, Lista& costes) {
         bool primera = true;
         for (Valor& f : costes)
           if (f[F::kConjunto].str() == nombreA) {
             f.elementosLista()[F::kInversion] = Valor(primera ? caro : 0.0);
             primera = false;
           }
         ASSERT_FALSE(primera) << "a cost row of the level's set";
       },
       "", ""},
      // With a copy: a set of the certifier's, never a level nor its set renamed.
      {"copiado", [&](Lista& conjuntos, Lista& costes) { copiar(conjuntos, costes, nombreB, copiaB); }, std::nullopt, std::nullopt},
      {"copiado y el original cambiado",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreB, copiaB);
         cambiarMedida(conjuntos, nombreB);
       },
       desfase::cambiado(nombreB, b), desfase::cambiado(nombreB, b)},
      {"cambiado y copiado",
       [&](Lista& conjuntos, Lista& costes) {
         cambiarMedida(conjuntos, nombreB);
         copiar(conjuntos, costes, nombreB, copiaB);
       },
       desfase::cambiado(nombreB, b), desfase::cambiado(nombreB, b)},
      {"copiado y el original renombrado",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreB, copiaB);
         renombrarUno(conjuntos, costes, nombreB, "Mi conjunto");
       },
       desfase::sinEseNombre(nombreB, b), desfase::sinEseNombre(nombreB, b)},
      {"copiado y el original quitado",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreB, copiaB);
         quitar(conjuntos, costes, nombreB);
       },
       desfase::renombrado(nombreB, b, copiaB), desfase::sinEseNombre(nombreB, b)},
      {"copiado dos veces y el original quitado",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreA, copiaA);
         copiar(conjuntos, costes, nombreA, "Otra copia");
         quitar(conjuntos, costes, nombreA);
       },
       desfase::sinEseNombre(nombreA, a), desfase::sinEseNombre(nombreA, a)},
      {"copiado y los dos intercambiados",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreA, copiaA);
         intercambiar(conjuntos, costes, nombreA, nombreB);
       },
       desfase::intercambiados(nombreA, a, nombreB, b), desfase::intercambiados(nombreA, a, nombreB, b)},
      {"los dos copiados",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreA, copiaA);
         copiar(conjuntos, costes, nombreB, copiaB);
       },
       std::nullopt, std::nullopt},
      // The copy changed and given the original's name, the original the copy's: the level's name holds
      // the measures it was made with.
      {"copiado, cambiado y con el nombre de la copia",
       [&](Lista& conjuntos, Lista& costes) {
         copiar(conjuntos, costes, nombreB, copiaB);
         cambiarMedida(conjuntos, nombreB);
         intercambiar(conjuntos, costes, nombreB, copiaB);
       },
       std::nullopt, std::nullopt},
  };
  const auto ruta = guardar("plan_conjuntos_");
  const auto deReglaAnterior = [](json& e) {
    e["plan"].erase("regla");
    for (auto& n : e["plan"]["niveles"]) n.erase("huellaConjunto");
  };
  for (const auto& c : casos)
    for (const bool anterior : {false, true}) {
      SCOPED_TRACE(std::string(c.que) + (anterior ? ", plan de una regla anterior" : ""));
      auto registros = tesk::leerArchivoTesk(ruta);
      Valor conjuntos = registros[R::kConjuntosMedidas].copiaProfunda();
      Valor analisis = registros[R::kDatosAnalisis].copiaProfunda();
      c.cambiar(conjuntos.elementosLista(), analisis.elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista());
      registros[R::kConjuntosMedidas] = conjuntos;
      registros[R::kDatosAnalisis] = analisis;
      const auto cambiado = ruta.parent_path() / ("cambiado_" + ruta.filename().string());
      tesk::escribirArchivoTesk(cambiado, registros);
      abrirGuardado(cambiado, anterior ? std::function<void(json&)>(deReglaAnterior) : std::function<void(json&)>());
      std::filesystem::remove(cambiado);
      const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("plan_conjuntos_"));
      const auto& motivo = anterior ? c.motivoReglaAnterior : c.motivo;
      EXPECT_EQ(informe.filename.empty(), motivo.has_value());
      if (!informe.filename.empty()) std::filesystem::remove(informe.filename);
      const auto razon = informe.nombresOcupados ? informe.nombresOcupados : informe.nivelesDesfasados;
      if (!motivo) {
        EXPECT_EQ(razon, std::nullopt);
        continue;
      }
      ASSERT_TRUE(razon);
      EXPECT_NE(*razon, desfase::datos());
      if (!motivo->empty()) {
        EXPECT_EQ(*razon, *motivo);
      } else {
        // The level, its set and both prices.
        for (const std::string& dicho : {complemento::_C("Nivel") + " " + std::to_string(a + 1), "«" + nombreA + "»",
                                         comun::formato::euros(caro, 2), comun::formato::euros(generado.niveles[a].coste, 2)})
          EXPECT_NE(razon->find(dicho), std::string::npos) << dicho << " in " << *razon;
      }
    }
  abrirGuardado(ruta);
  const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("plan_conjuntos_"));
  EXPECT_FALSE(informe.nivelesDesfasados);
  std::filesystem::remove(informe.filename);

  // In the session: a level's set renamed.
  deNuevo();
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  ASSERT_FALSE(proyecto->nivelesDesfasados());
  const auto conjunto = (*proyecto->conjuntosDeMejora)[b]->conjuntoInterfazTesk;
  ASSERT_TRUE(conjunto);
  const Valor nombre = conjunto->nombre;
  conjunto->nombre = Valor("Mi conjunto");
  EXPECT_EQ(proyecto->nivelesDesfasados(), std::optional(desfase::renombrado(nombreB, b, "Mi conjunto")));
  conjunto->nombre = nombre;
  EXPECT_FALSE(proyecto->nivelesDesfasados());
  std::filesystem::remove(ruta);
}

// A price the certifier types in the host for a level's set, one that keeps what the plan offers and
// covers (the dwelling's level 2 at 8 000 € instead of 7 140 €, still below the level it covers and
// the level above, or a cent dearer), is that level's price in the whole report: its table's total, the plan's sentence
// of the level it covers, the plan's data and the chart's star and cross; for a plan of today and one
// of an earlier build's alike.
TEST_F(PlanGuardado, UnPrecioTecleadoEsElDelNivelEnTodoElInforme) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const plan::Plan generado = *proyecto->plan();
  std::size_t a = 0;
  while (a < generado.niveles.size() && generado.niveles[a].estado != plan::Estado::Ofrecido) ++a;
  ASSERT_LT(a, generado.niveles.size());
  const plan::NivelPlan nivel = generado.niveles[a];
  const auto ruta = guardar("plan_precio_");
  // A price far from the generation's and one a cent off it: either is the level's price everywhere.
  for (const double precio : {8000.0, comun::formato::redondear(nivel.coste + 0.01, 2)}) {
    SCOPED_TRACE("typed " + comun::formato::euros(precio, 2));
    ASSERT_NE(nivel.coste, precio);
    for (const auto& n : generado.niveles)
      if (n.estado != plan::Estado::NoAlcanzado && &n != &generado.niveles[a]) {
        ASSERT_TRUE(n.cubiertoPor == static_cast<int>(a) + 1 ? n.coste >= precio : n.coste > precio) << "a price that keeps the verdicts";
      }
    auto registros = tesk::leerArchivoTesk(ruta);
    using F = tesk::filas::FilaCoste;
    using R = tesk::RegistrosArchivo;
    Valor analisis = registros[R::kDatosAnalisis].copiaProfunda();
    bool primera = true;
    for (Valor& f : analisis.elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista())
      if (f[F::kConjunto].str() == nivel.nombre) {
        f.elementosLista()[F::kInversion] = Valor(primera ? precio : 0.0);
        primera = false;
      }
    ASSERT_FALSE(primera);
    registros[R::kDatosAnalisis] = analisis;
    const auto cambiado = ruta.parent_path() / ("precio_" + ruta.filename().string());
    tesk::escribirArchivoTesk(cambiado, registros);
    const auto deReglaAnterior = [](json& e) {
      e["plan"].erase("regla");
      for (auto& n : e["plan"]["niveles"]) n.erase("huellaConjunto");
    };
    for (const bool anterior : {false, true}) {
      SCOPED_TRACE(anterior ? "plan de una regla anterior" : "plan de hoy");
      abrirGuardado(cambiado, anterior ? std::function<void(json&)>(deReglaAnterior) : std::function<void(json&)>());
      const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("plan_precio_"));
      ASSERT_FALSE(informe.nivelesDesfasados) << *informe.nivelesDesfasados;
      std::filesystem::remove(informe.filename);
      const auto& datos = informe.datos;
      double total = 0.0;
      for (const auto& [_, registro] : datos.diccEscenarios.at(escenarios::kNiveles[a]).listadoMedidas) total += registro.presupuestoMedida;
      EXPECT_NEAR(total, precio, 1e-6) << "the level's table";
      ASSERT_TRUE(datos.planNiveles);
      EXPECT_EQ((*datos.planNiveles)[a].coste, precio);
      for (std::size_t n = 0; n < generado.niveles.size(); ++n) {
        EXPECT_EQ((*datos.planNiveles)[n].estado, generado.niveles[n].estado);
        EXPECT_EQ((*datos.planNiveles)[n].cubiertoPor, generado.niveles[n].cubiertoPor);
      }
      const std::string frases = [&] {
        std::string r;
        for (const auto& f : generadorInforme::frasesPlan(datos)) r += f + "\n";
        return r;
      }();
      EXPECT_NE(frases.find(comun::formato::euros(precio, 2)), std::string::npos) << frases;
      EXPECT_EQ(frases.find(comun::formato::euros(nivel.coste, 2)), std::string::npos) << frases;
      ASSERT_TRUE(datos.graficaConjuntos);
      const auto& puntos = *datos.graficaConjuntos;
      EXPECT_EQ(puntos.niveles[a], (escenarios::Punto{precio, nivel.ahorro})) << "the level's star";
      const auto en = [&](double coste) {
        return std::count(puntos.calificadas.begin(), puntos.calificadas.end(), escenarios::Punto{coste, nivel.ahorro});
      };
      EXPECT_EQ(en(precio), 1) << "its combination's cross";
      EXPECT_EQ(en(nivel.coste), 0);
      EXPECT_EQ(puntos.calificadas.size(), generado.puntos.calificadas.size());
    }
    std::filesystem::remove(cambiado);
  }
  std::filesystem::remove(ruta);
}

// What counts as typed: a value of a level's cost row other than what the add-on wrote there. After
// the building or the dwellings change, a new generation writes the current figures over the
// add-on's own with nothing asked; a typed value stays where its set comes back with the same measures
// and is named otherwise; a set whose measures were changed in the host, and a value the file cannot
// say the add-on wrote, are named before anything is written, and a set of the certifier's under a
// level's name stops the generation. Each question's figure is what "Sí" then writes.
TEST_F(PlanGuardado, LoTecleadoEsLoQueDifiereDeLoQueEscribioElComplemento) {
  using R = tesk::RegistrosArchivo;
  using F = tesk::filas::FilaCoste;
  using Registros = std::vector<Valor>;
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const auto ruta = guardar("tecleado_");
  const auto filasDe = [](Registros& r) -> comun::Lista& {
    return r[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
  };
  // A value of the first row of `conjunto` whose measure's name starts with `medida`.
  const auto poner = [&](const std::string& conjunto, const std::string& medida, long posicion, double valor) {
    return [=](Registros& r) {
      for (Valor& f : filasDe(r))
        if (f[F::kConjunto].str() == conjunto && f[F::kMedida].str().starts_with(medida)) {
          f.elementosLista()[posicion] = comoHost(f[posicion], valor);
          return;
        }
      ADD_FAILURE() << "no row of " << conjunto << ", " << medida;
    };
  };
  const auto cubierta = [](Registros& r) { tesk::pruebas::corregirCubierta(r); };
  // «Nivel 3»'s insulation given another conductivity in the host.
  const auto conductividad = [](Registros& r) {
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (tesk::atributo(c, "nombre").str() == "Nivel 3")
        for (const Valor& e : tesk::atributo(c, "mejoras")[tesk::filas::Mejoras::kEnvolvente].elementos())
          if (e[tesk::filas::EntradaMedida::kEtiqueta].str() == tesk::filas::EtiquetasMedida::kAislamiento) {
            Valor& k = e[tesk::filas::EntradaMedida::kDatos].elementosLista()[tesk::filas::DatosAislamiento::kConductividad];
            k = comoHost(k, 0.05);
          }
  };
  // A set's measures and cost rows as the certifier edits them in the host.
  using E = tesk::filas::EntradaMedida;
  const auto mejorasDe = [](Registros& r, const std::string& conjunto) -> Valor {
    for (Valor& c : r[R::kConjuntosMedidas].elementosLista())
      if (tesk::atributo(c, "nombre").str() == conjunto) return tesk::atributo(c, "mejoras");
    throw std::runtime_error("no set " + conjunto);
  };
  const auto sinLaCubierta = [&](Registros& r) {
    Valor mejoras = mejorasDe(r, "Nivel 3");
    comun::Lista& envolvente = mejoras[tesk::filas::Mejoras::kEnvolvente].elementosLista();
    const Valor medida = envolvente.at(0)[E::kNombre];
    envolvente.erase(envolvente.begin());
    std::erase_if(filasDe(r), [&](const Valor& f) { return f[F::kConjunto].str() == "Nivel 3" && f[F::kMedida] == medida; });
  };
  const auto otraCubierta = [&](Registros& r) {
    Valor mejoras = mejorasDe(r, "Nivel 3");
    comun::Lista& envolvente = mejoras[tesk::filas::Mejoras::kEnvolvente].elementosLista();
    Valor copia = envolvente.at(0).copiaProfunda();
    copia.elementosLista()[E::kNombre] = Valor("Otra cubierta");
    envolvente.push_back(copia);
  };
  const auto cubiertaRenombrada = [&](Registros& r) {
    Valor mejoras = mejorasDe(r, "Nivel 3");
    Valor& entrada = mejoras[tesk::filas::Mejoras::kEnvolvente].elementosLista().at(0);
    const Valor medida = entrada[E::kNombre];
    entrada.elementosLista()[E::kNombre] = Valor("Mi cubierta");
    for (Valor& f : filasDe(r))
      if (f[F::kConjunto].str() == "Nivel 3" && f[F::kMedida] == medida) f.elementosLista()[F::kMedida] = Valor("Mi cubierta");
  };
  const auto instalacionesSinMarcar = [&](Registros& r) {
    Valor mejoras = mejorasDe(r, "Nivel 3");
    mejoras[tesk::filas::Mejoras::kInstalaciones].elementosLista()[tesk::filas::EntradaInstalaciones::kCambia] = Valor(false);
  };
  const auto intercambiados = [&](Registros& r) {
    const auto otro = [](const std::string& n) { return n == "Nivel 2" ? "Nivel 3" : n == "Nivel 3" ? "Nivel 2" : n; };
    std::vector<std::pair<Valor, std::string>> renombrados;
    for (const Valor& c : r[R::kConjuntosMedidas].elementos()) renombrados.emplace_back(c, otro(tesk::atributo(c, "nombre").str()));
    for (const auto& [c, n] : renombrados) tesk::ponerAtributo(c, "nombre", Valor(n));
    for (Valor& f : filasDe(r)) f.elementosLista()[F::kConjunto] = Valor(otro(f[F::kConjunto].str()));
  };
  // «Nivel 3»'s roof copied into «Nivel 2» with its row: «Nivel 2» holds «Nivel 3»'s measures.
  const auto cubiertaEnElDos = [&](Registros& r) {
    const Valor entrada = mejorasDe(r, "Nivel 3")[tesk::filas::Mejoras::kEnvolvente].elementos().at(0).copiaProfunda();
    mejorasDe(r, "Nivel 2")[tesk::filas::Mejoras::kEnvolvente].elementosLista().push_back(entrada);
    for (const Valor& f : filasDe(r))
      if (f[F::kConjunto].str() == "Nivel 3" && f[F::kMedida] == entrada[E::kNombre]) {
        Valor fila = f.copiaProfunda();
        fila.elementosLista()[F::kConjunto] = Valor("Nivel 2");
        filasDe(r).push_back(fila);
        return;
      }
    ADD_FAILURE() << "no row of «Nivel 3»'s roof";
  };
  const auto descritos = [](Registros& r) {
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (const std::string n = tesk::atributo(c, "nombre").str(); n == "Nivel 2" || n == "Nivel 3")
        tesk::ponerAtributo(c, "caracteristicas", Valor(n == "Nivel 2" ? "Texto del dos" : "Texto del tres"));
  };
  const auto descrito = [](Registros& r) {
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (tesk::atributo(c, "nombre").str() == "Nivel 3") {
        tesk::ponerAtributo(c, "caracteristicas", Valor("Cubierta por el interior y aerotermia, con la obra en verano"));
        tesk::ponerAtributo(c, "otrosDatos", Valor("Andamio compartido"));
      }
  };
  // The sample's own set, and its cost rows, renamed `como`; the generated «Nivel 2» kept, or
  // renamed away; its envelope entries left out when told, so that it names no measure but the
  // level's installations would.
  const auto propioComoNivel = [](Registros& r, const std::string& como, bool apartarNivel, bool sinEnvolvente) {
    const auto nuevo = [&](const std::string& nombre) -> std::optional<std::string> {
      if (nombre == "Fachadas y ventanas") return como;
      if (nombre == "Nivel 2" && apartarNivel) return "Bomba";
      return std::nullopt;
    };
    std::vector<Valor> renombrados;
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (const auto n = nuevo(tesk::atributo(c, "nombre").str())) renombrados.push_back(c), renombrados.push_back(Valor(*n));
    for (std::size_t i = 0; i < renombrados.size(); i += 2) renombrados[i].objetoHost().atributos.asignar(Valor("nombre"), renombrados[i + 1]);
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (sinEnvolvente && tesk::atributo(c, "nombre").str() == como)
        tesk::atributo(c, "mejoras")[tesk::filas::Mejoras::kEnvolvente].elementosLista().clear();
    for (Valor& f : r[R::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista()) {
      const auto n = nuevo(f[F::kConjunto].str());
      if (n) f.elementosLista()[F::kConjunto] = Valor(*n);
    }
  };
  const auto viviendas = [](json& e) { e["numViviendas"] = 2; };
  const auto sinBomba = [](json& e) { e["criterios"]["Climatización bombas de calor"]["sePuedeMejorar"] = "0"; };
  const auto sinCubierta = [](json& e) { e["criterios"]["Aislamiento cubiertas"]["sePuedeMejorar"] = "0"; };
  const auto reglaAnterior = [](json& e) {
    e["plan"].erase("regla");
    for (auto& n : e["plan"]["niveles"]) n.erase("huellaConjunto");
  };
  const auto soloLaBomba = [](json& e) {
    for (auto& [clave, criterio] : e["criterios"].items()) criterio["sePuedeMejorar"] = clave == "Climatización bombas de calor" ? "1" : "0";
  };
  const auto sinEscrito = [](json& e) {
    for (auto& n : e["nombresGenerados"])
      for (auto& m : n["medidas"]) m.erase("escrito");
  };
  const auto juntos = [](auto a, auto b) { return [=](auto& x) { a(x); b(x); }; };
  struct Caso {
    const char* que;
    std::function<void(Registros&)> archivo;
    std::function<void(json&)> estado;
    std::vector<std::string> nombrados;  // in the lines asked; none: nothing asked
    std::vector<std::pair<std::string, double>> escritos;  // a level's total as saved after "Sí"
    bool soloEsos = false;  // every line asked is one of `nombrados`
    std::vector<std::pair<std::string, std::string>> textos;  // a level's "características" as saved after "Sí"
  };
  // Any edit of a level's set in the host is a change of that level, named before it is replaced.
  const auto cambiadoEnElHost = [](const char* nivel) {
    return std::string("«") + nivel + "» del " + nivel + ": sus medidas no son las que se generaron, cambiadas en el proyecto, y generar borra el conjunto; al generar, ";
  };
  const std::string descripcion = "Cubierta por el interior y aerotermia, con la obra en verano";
  // A measure named as the sets wizard names it, an amount bound to its "€" by a no-break space.
  const std::string bomba = "«Nivel 2» del Nivel 2, «Climatización bombas de calor», inversión: ";
  const Caso casos[] = {
      {"the roof corrected", cubierta, {}, {}, {{"Nivel 3", 16529.90}}, false, {}},
      {"two dwellings", {}, viviendas, {}, {{"Nivel 2", 10710.0}}, false, {}},
      {"the roof corrected, a state without what was written", cubierta, sinEscrito, {}, {{"Nivel 3", 16529.90}}, false, {}},
      {"a price typed", poner("Nivel 2", "Nuevas", F::kInversion, 7500.0), {}, {}, {{"Nivel 2", 7500.0}}, false, {}},
      {"a price typed, two dwellings", poner("Nivel 2", "Nuevas", F::kInversion, 7500.0), viviendas, {}, {{"Nivel 2", 7500.0}}, false, {}},
      {"a life typed, the roof corrected", juntos(cubierta, poner("Nivel 3", "Aislamiento", F::kVidaUtil, 30.0)), {}, {}, {{"Nivel 3", 16529.90}}, false, {}},
      {"a price typed, a state without what was written", poner("Nivel 2", "Nuevas", F::kInversion, 7500.0), sinEscrito,
       {bomba + "7.500,00\u00a0€ en el proyecto (el archivo no dice si lo escribió el complemento), 7.140,00\u00a0€ al generar"}, {{"Nivel 2", 7140.0}}, false, {}},
      {"a price typed, the heat pump switched off", poner("Nivel 2", "Nuevas", F::kInversion, 7500.0), sinBomba,
       {bomba + "7.500,00\u00a0€ en el proyecto, al generar, el Nivel 2 vuelve con otras medidas, a "}, {}, false, {}},
      {"a price typed on one measure, the heat pump switched off", poner("Nivel 3", "Aislamiento", F::kInversion, 9500.0), sinBomba,
       {"«Nivel 3» del Nivel 3, «Aislamiento", "», inversión: 9.500,00\u00a0€ en el proyecto, "}, {}, false, {}},
      {"a measure changed in the host", conductividad, {},
       {"«Nivel 3» del Nivel 3: sus medidas no son las que se generaron, cambiadas en el proyecto, y generar borra el conjunto; al generar, "}, {{"Nivel 3", 16227.0}}, false, {}},
      {"a measure taken out in the host", sinLaCubierta, {}, {cambiadoEnElHost("Nivel 3")}, {{"Nivel 3", 16227.0}}, true, {}},
      // A plan without the fingerprints of its sets: the record says what changed.
      {"a measure taken out in the host, a plan of an earlier rule", sinLaCubierta, reglaAnterior, {cambiadoEnElHost("Nivel 3")},
       {{"Nivel 3", 16227.0}}, true, {}},
      {"a measure added in the host", otraCubierta, {}, {cambiadoEnElHost("Nivel 3")}, {{"Nivel 3", 16227.0}}, true, {}},
      // Its row the record says the add-on never wrote: typed.
      {"a measure added in the host, its row priced", juntos(otraCubierta, [&](Registros& r) {
         // A copy of one of the level's rows: its life and upkeep the add-on's.
         Valor fila = *std::find_if(filasDe(r).begin(), filasDe(r).end(), [](const Valor& f) { return f[F::kConjunto].str() == "Nivel 3"; });
         fila = fila.copiaProfunda();
         fila.elementosLista()[F::kMedida] = Valor("Otra cubierta");
         fila.elementosLista()[F::kInversion] = Valor("4321.0");
         filasDe(r).push_back(fila);
       }), {},
       {cambiadoEnElHost("Nivel 3"), "«Nivel 3» del Nivel 3, «Otra cubierta», inversión: 4.321,00\u00a0€ en el proyecto, al generar"},
       {{"Nivel 3", 16227.0}}, true, {}},
      {"a measure renamed in the host", cubiertaRenombrada, {}, {cambiadoEnElHost("Nivel 3")}, {{"Nivel 3", 16227.0}}, true, {}},
      {"the installations unticked in the host", instalacionesSinMarcar, {}, {cambiadoEnElHost("Nivel 3")}, {{"Nivel 3", 16227.0}}, true, {}},
      // What the add-on wrote moves with its measures: not asked about.
      {"two levels' names swapped", intercambiados, {}, {cambiadoEnElHost("Nivel 2"), cambiadoEnElHost("Nivel 3")},
       {{"Nivel 2", 7140.0}, {"Nivel 3", 16227.0}}, true, {}},
      // A price typed moves with its measure to the other level, said with what it takes the place of.
      {"a price typed, two levels' names swapped", juntos(poner("Nivel 2", "Nuevas", F::kInversion, 7500.0), intercambiados), {},
       {cambiadoEnElHost("Nivel 2"), cambiadoEnElHost("Nivel 3"),
        "«Nivel 3» del Nivel 3, «Climatización bombas de calor», inversión: 7.500,00\u00a0€ en el proyecto, al generar pasa al Nivel 2, "
        "en lugar de 7.140,00\u00a0€"},
       {{"Nivel 2", 7500.0}, {"Nivel 3", 16227.0}}, true, {}},
      // Two earlier sets coming back as one level: that level's own keeps its values and texts there; the
      // other's are named with what takes their place, or with the level they go to and what they replace.
      {"the roof taken out of «Nivel 3», both heat pumps typed",
       juntos(juntos(sinLaCubierta, poner("Nivel 3", "Nuevas", F::kInversion, 8000.0)), poner("Nivel 2", "Nuevas", F::kInversion, 12000.0)), {},
       {cambiadoEnElHost("Nivel 3"),
        "«Nivel 3» del Nivel 3, «Climatización bombas de calor», inversión: 8.000,00\u00a0€ en el proyecto, 12.000,00\u00a0€ al generar, "
        "en el Nivel 2"},
       {{"Nivel 2", 12000.0}}, true, {}},
      {"the roof taken out of «Nivel 3», its heat pump typed", juntos(sinLaCubierta, poner("Nivel 3", "Nuevas", F::kInversion, 8000.0)), {},
       {cambiadoEnElHost("Nivel 3"),
        "«Nivel 3» del Nivel 3, «Climatización bombas de calor», inversión: 8.000,00\u00a0€ en el proyecto, al generar pasa al Nivel 2, "
        "en lugar de 7.140,00\u00a0€"},
       {{"Nivel 2", 8000.0}}, true, {}},
      {"the roof copied into «Nivel 2», typed there", juntos(cubiertaEnElDos, poner("Nivel 2", "Aislamiento", F::kInversion, 9900.0)), {},
       {cambiadoEnElHost("Nivel 2"), "», inversión: 9.900,00\u00a0€ en el proyecto, al generar pasa al Nivel 3, en lugar de 9.087,00\u00a0€"},
       {{"Nivel 3", 9900.0 + 7140.0}}, true, {}},
      // Each figure once: what a line says "Sí" writes is what the file holds.
      {"the roof taken out, two levels' names swapped, a price typed",
       juntos(juntos(sinLaCubierta, intercambiados), poner("Nivel 2", "Nuevas", F::kInversion, 18890.0)), {},
       {cambiadoEnElHost("Nivel 3"), bomba + "18.890,00\u00a0€ en el proyecto, 7.140,00\u00a0€ al generar"}, {{"Nivel 2", 7140.0}}, true, {}},
      {"«Nivel 2» given «Nivel 3»'s measures, a description on each", juntos(cubiertaEnElDos, descritos), {},
       {cambiadoEnElHost("Nivel 2"), "«Nivel 2» del Nivel 2, características: «Texto del dos» en el proyecto, al generar, "},
       {}, true, {{"Nivel 3", "Texto del tres"}}},
      // Its level offered with other measures: the line says so, though its measure is in another level.
      {"an upkeep typed, the roof switched off", poner("Nivel 3", "Nuevas", F::kMantenimiento, 120.0), sinCubierta,
       {"«Nivel 3» del Nivel 3, «Climatización bombas de calor», mantenimiento anual: 120,00\u00a0€ en el proyecto, al generar, el Nivel 3 "
        "vuelve con otras medidas, a "},
       {}, true, {}},
      // Its level not reached any more: the line says where its measure goes.
      {"an upkeep typed, only the heat pump left", poner("Nivel 3", "Nuevas", F::kMantenimiento, 120.0), soloLaBomba,
       {"«Nivel 3» del Nivel 3, «Climatización bombas de calor», mantenimiento anual: 120,00\u00a0€ en el proyecto, 0,00\u00a0€ al generar, en el Nivel 2"},
       {}, true, {}},
      // Shown as 7.139,99 €: typed, kept as typed.
      {"a price typed with a half cent", poner("Nivel 2", "Nuevas", F::kInversion, 7139.995), {}, {}, {{"Nivel 2", 7139.995}}, false, {}},
      {"a description written in the host", descrito, {}, {}, {{"Nivel 3", 16227.0}}, false, {{"Nivel 3", descripcion}}},
      {"a description written in the host, the heat pump switched off", descrito, sinBomba,
       {"«Nivel 3» del Nivel 3, características: «Cubierta por el interior y aerotermia,…» en el proyecto, al generar, ",
        "«Nivel 3» del Nivel 3, otros datos: «Andamio compartido» en el proyecto, al generar, "},
       {}, true, {{"Nivel 3", ""}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    auto registros = tesk::leerArchivoTesk(ruta);
    if (caso.archivo) caso.archivo(registros);
    const auto cambiado = ruta.parent_path() / ("tecleado_cambiado_" + ruta.filename().string());
    tesk::escribirArchivoTesk(cambiado, registros);
    abrirGuardado(cambiado, caso.estado);
    std::vector<tecleados::Tecleado> preguntados;
    ASSERT_TRUE(proyecto->creacionConjuntosSegunEscenarios(nullptr, escenarios::Modo::PorCoste, [&](const auto& t) {
      preguntados = t;
      return true;
    }));
    std::string lineas;
    for (const auto& t : preguntados) lineas += tecleados::linea(t) + "\n";
    if (caso.nombrados.empty()) {
      EXPECT_EQ(lineas, "");
    }
    for (const auto& n : caso.nombrados) EXPECT_NE(lineas.find(n), std::string::npos) << n << "\n" << lineas;
    if (caso.soloEsos)
      for (const auto& t : preguntados) {
        const std::string l = tecleados::linea(t);
        EXPECT_TRUE(std::any_of(caso.nombrados.begin(), caso.nombrados.end(), [&](const auto& n) { return l.find(n) != std::string::npos; })) << l;
      }
    // "Sí": what each line says the generation writes is what the saved file holds.
    const auto guardado = guardar("tecleado_si_");
    auto despues = tesk::leerArchivoTesk(guardado);
    std::filesystem::remove(guardado);
    const auto total = [&](const std::string& conjunto) {
      double suma = 0.0;
      for (const Valor& f : filasDe(despues))
        if (f[F::kConjunto].str() == conjunto) suma += *numeroHost(f[F::kInversion]);
      return suma;
    };
    const plan::Plan& plan = *proyecto->plan();
    for (const auto& t : preguntados) {
      const auto& g = t.alGenerar;
      const std::string nivel = plan.niveles[g.nivel].nombre;
      switch (g.que) {
        case tecleados::AlGenerar::Que::Valor:
          for (const Valor& f : filasDe(despues))
            if (f[F::kConjunto].str() == nivel && f[F::kMedida].str() == t.medida) {
              const long posicion = t.dato == tecleados::Dato::Inversion ? F::kInversion
                                    : t.dato == tecleados::Dato::VidaUtil ? F::kVidaUtil : F::kMantenimiento;
              EXPECT_NEAR(*numeroHost(f[posicion]), g.valor, 0.005) << tecleados::linea(t);
            }
          break;
        case tecleados::AlGenerar::Que::OtrasMedidas: EXPECT_NEAR(total(nivel), g.valor, 0.005) << tecleados::linea(t); break;
        case tecleados::AlGenerar::Que::NoOfrecido: EXPECT_EQ(plan.niveles[g.nivel].estado, plan::Estado::NoOfrecido); break;
        case tecleados::AlGenerar::Que::NoAlcanzado: EXPECT_EQ(plan.niveles[g.nivel].estado, plan::Estado::NoAlcanzado); break;
        case tecleados::AlGenerar::Que::NoVuelve: ADD_FAILURE() << "a level of the plan: " << tecleados::linea(t); break;
        case tecleados::AlGenerar::Que::Pasa:  // kept, in the level it goes to
          for (const Valor& f : filasDe(despues))
            if (!tecleados::esTexto(t.dato) && f[F::kConjunto].str() == nivel && f[F::kMedida].str() == t.medida) {
              const long posicion = t.dato == tecleados::Dato::Inversion ? F::kInversion
                                    : t.dato == tecleados::Dato::VidaUtil ? F::kVidaUtil : F::kMantenimiento;
              EXPECT_NEAR(*numeroHost(f[posicion]), t.valor, 0.005) << tecleados::linea(t);
            }
          break;
      }
    }
    for (const auto& [conjunto, precio] : caso.escritos) EXPECT_NEAR(total(conjunto), precio, 0.005) << conjunto;
    for (const auto& [conjunto, texto] : caso.textos)
      for (const Valor& c : despues[R::kConjuntosMedidas].elementos())
        if (tesk::atributo(c, "nombre").str() == conjunto) {
          EXPECT_EQ(tesk::atributo(c, "caracteristicas").str(), texto) << conjunto;
        }
    // The record lists the levels alone, each once.
    auto ofrecidos = json::array();
    for (const auto& n : plan.niveles)
      if (n.estado == plan::Estado::Ofrecido) ofrecidos.push_back(n.nombre);
    EXPECT_EQ(json::parse(textoGuardadoEn(despues))["conjuntosGenerados"], ofrecidos);
    std::filesystem::remove(cambiado);
  }

  // The certifier's own set under a level's name, in either language. Beside the level, or with no
  // record of the levels (a state of the older form): never taken for a level, nor doubled; the
  // generation refuses naming it, the earlier levels and the record stay. Also once the report's
  // check has read every set of the host. In the level's place (the level renamed away), the one set
  // of a recorded name is that level, changed: named before it is replaced, "No" keeps it.
  struct Propio {
    const char* como;
    bool apartarNivel, sinEnvolvente, leidos, sinLista;
  };
  for (const auto& [como, apartarNivel, sinEnvolvente, leidos, sinLista] :
       {Propio{"Nivel 2", false, false, false, false}, Propio{"Nivel 2", true, false, false, false}, Propio{"Nivel 2", true, true, false, false},
        Propio{"Nivel 2", false, false, true, false}, Propio{"Level 2", false, false, false, false}, Propio{"Level 1", false, false, false, false},
        Propio{"Nivel 2", false, false, false, true}, Propio{"Nivel 3", true, false, false, true}}) {
    SCOPED_TRACE(std::string(como) + (apartarNivel ? ", the level renamed away" : ", beside the level") + (sinEnvolvente ? ", no envelope entry" : "") +
                 (leidos ? ", the sets read" : "") + (sinLista ? ", no record of the levels" : ""));
    auto registros = tesk::leerArchivoTesk(ruta);
    propioComoNivel(registros, como, apartarNivel, sinEnvolvente);
    const auto cambiado = ruta.parent_path() / ("tecleado_propio_" + ruta.filename().string());
    tesk::escribirArchivoTesk(cambiado, registros);
    if (sinLista)
      abrirGuardado(cambiado, [](json& e) {
        for (const char* clave : {"conjuntosGenerados", "nombresGenerados", "plan"}) e.erase(clave);
      });
    else
      abrirGuardado(cambiado);
    if (leidos) escribirInformeProyecto(*proyecto, sinAbrir("propio_"));
    const auto antes = proyecto->estadoGuardado();
    EXPECT_EQ(antes["conjuntosGenerados"], sinLista ? json::array() : (json{"Nivel 2", "Nivel 3"}));
    std::vector<tecleados::Tecleado> preguntados;
    try {
      EXPECT_FALSE(proyecto->creacionConjuntosSegunEscenarios(nullptr, escenarios::Modo::PorCoste, [&](const auto& t) {
        preguntados = t;
        return false;
      }));
      EXPECT_TRUE(apartarNivel && !sinLista) << "generated beside a set of the certifier's named «" << como << "»";
      ASSERT_FALSE(preguntados.empty());
      EXPECT_EQ(tecleados::linea(preguntados[0]).find(cambiadoEnElHost("Nivel 2")), 0u) << tecleados::linea(preguntados[0]);
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_FALSE(apartarNivel && !sinLista) << e.what();
      EXPECT_NE(std::string(e.what()).find("«" + std::string(como) + "»"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("cámbieles el nombre"), std::string::npos) << e.what();
    }
    EXPECT_EQ(proyecto->estadoGuardado(), antes);
    // Saved after it: every set of the certifier's there, with its cost rows.
    auto despues = tesk::leerArchivoTesk(guardar("tecleado_propio_si_"));
    std::size_t suyos = 0, filas = 0;
    for (const Valor& c : despues[R::kConjuntosMedidas].elementos()) suyos += tesk::atributo(c, "nombre").str() == como;
    for (const Valor& f : filasDe(despues)) filas += f[F::kConjunto].str() == como;
    std::size_t suyosAntes = 0, filasAntes = 0;
    for (const Valor& c : registros[R::kConjuntosMedidas].elementos()) suyosAntes += tesk::atributo(c, "nombre").str() == como;
    for (const Valor& f : filasDe(registros)) filasAntes += f[F::kConjunto].str() == como;
    EXPECT_EQ(suyos, suyosAntes);
    EXPECT_EQ(filas, filasAntes);
    std::filesystem::remove(cambiado);
  }
  std::filesystem::remove(ruta);
}

// The certifier's own set goes back through the window's save as the host gave it, though the report
// read and rated every set before it: its entries in their order, a kind as a byte text, an unticked
// installations entry that still holds its lists, a cost spelt otherwise than the add-on spells it,
// and its cost rows. One the add-on changed is written as it is now.
TEST_F(PlanGuardado, ElConjuntoDelCertificadorVuelveComoSeLeyoTrasElInforme) {
  using R = tesk::RegistrosArchivo;
  using F = tesk::filas::FilaCoste;
  using M = tesk::filas::Mejoras;
  using E = tesk::filas::EntradaMedida;
  using I = tesk::filas::EntradaInstalaciones;
  using Registros = std::vector<Valor>;
  const std::string propio = "Fachadas y ventanas";
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const auto ruta = guardar("propio_");
  const auto conjunto = [](const Registros& r, const std::string& nombre) {
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (tesk::atributo(c, "nombre").str() == nombre) return c;
    ADD_FAILURE() << "no set " << nombre;
    return Valor();
  };
  const auto mejoras = [&](const Registros& r, const std::string& nombre) { return tesk::atributo(conjunto(r, nombre), "mejoras"); };
  const auto filas = [](Registros& r) -> comun::Lista& {
    return r[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
  };
  const auto filasDe = [&](Registros& r, const std::string& nombre) {
    comun::Lista de;
    for (const Valor& f : filas(r))
      if (f[F::kConjunto].str() == nombre) de.push_back(f);
    return Valor::lista(std::move(de));
  };
  const auto porDelante = [&](Registros& r) {
    comun::Lista& entradas = mejoras(r, propio)[M::kEnvolvente].elementosLista();
    ASSERT_GE(entradas.size(), 2u);
    std::swap(entradas[0], entradas[1]);
    comun::Lista& costes = filas(r);
    const auto primera = std::find_if(costes.begin(), costes.end(), [&](const Valor& f) { return f[F::kConjunto].str() == propio; });
    ASSERT_LT(primera + 1, costes.end());
    std::iter_swap(primera, primera + 1);
  };
  struct Caso {
    const char* que;
    std::function<void(Registros&)> cambiar;
  } casos[] = {
      {"como se guardó", [](Registros&) {}},
      {"las ventanas antes que el aislamiento", porDelante},
      {"un tipo de medida en bytes",
       [&](Registros& r) {
         comun::Lista& entrada = mejoras(r, propio)[M::kEnvolvente][0].elementosLista();
         entrada[E::kEtiqueta] = Valor::bytes(comun::aCodigo(entrada[E::kEtiqueta].str()));
       }},
      {"unas instalaciones sin marcar con sus listas",
       [&](Registros& r) {
         const Valor listas = mejoras(r, "Nivel 2")[M::kInstalaciones][I::kListas].copiaProfunda();
         ASSERT_GT(listas.tamano(), 0u);
         ASSERT_EQ(mejoras(r, propio)[M::kInstalaciones][I::kCambia], Valor(false));
         mejoras(r, propio)[M::kInstalaciones].elementosLista()[I::kListas] = listas;
       }},
      {"un coste sin decimales",
       [&](Registros& r) {
         for (Valor& f : filas(r))
           if (f[F::kConjunto].str() == propio) f.elementosLista()[F::kVidaUtil] = Valor("20");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Registros leidos;
    abrirCambiado(ruta, [&](Registros& r) {
      c.cambiar(r);
      leidos = r;
    });
    const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("propio_"));
    ASSERT_FALSE(informe.filename.empty()) << informe.nivelesDesfasados.value_or("");
    std::filesystem::remove(informe.filename);
    const auto copia = guardar("propio_copia_");
    Registros copiados = tesk::leerArchivoTesk(copia);
    std::filesystem::remove(copia);
    EXPECT_TRUE(comun::igualesEstrictos(conjunto(copiados, propio), conjunto(leidos, propio)))
        << conjunto(copiados, propio).repr() << "\n≠\n" << conjunto(leidos, propio).repr();
    EXPECT_TRUE(comun::igualesEstrictos(filasDe(copiados, propio), filasDe(leidos, propio)))
        << filasDe(copiados, propio).repr() << "\n≠\n" << filasDe(leidos, propio).repr();
  }

  // An investment the add-on gives one of its measures after the report: the set written as it is now.
  abrirCambiado(ruta, porDelante);
  const auto informe = escribirInformeProyecto(*proyecto, sinAbrir("propio_"));
  ASSERT_FALSE(informe.filename.empty());
  std::filesystem::remove(informe.filename);
  std::shared_ptr<interfazTesk::MedidaMejora> medida;
  for (const auto& c : proyecto->proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos"))
    if (c->nombre.str() == propio) medida = c->inversos<interfazTesk::MedidaMejora>("medidas").front();
  ASSERT_TRUE(medida);
  medida->inversion = Valor(12345.0);
  const auto copia = guardar("propio_copia_");
  Registros copiados = tesk::leerArchivoTesk(copia);
  std::filesystem::remove(copia);
  const Valor escritas = filasDe(copiados, propio);
  bool escrita = false;
  for (const Valor& f : escritas.elementos())
    if (f[F::kMedida] == medida->nombre) escrita = numeroHost(f[F::kInversion]) == 12345.0;
  EXPECT_TRUE(escrita) << escritas.repr();
  std::filesystem::remove(ruta);
}

// The report states the plan it holds: each offered level is the set the plan names, in the plan's
// band, and no sentence says a level is offered and not reached. (The plan's two offered levels
// swapped: the report follows the plan, not the bands the sets' ratings fall in.)
TEST_F(PlanGuardado, ElInformeDiceUnSoloPlan) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  plan::Plan cambiado = *proyecto->plan();
  std::vector<std::size_t> ofrecidos;
  for (std::size_t n = 0; n < cambiado.niveles.size(); ++n)
    if (cambiado.niveles[n].estado == plan::Estado::Ofrecido) ofrecidos.push_back(n);
  ASSERT_EQ(ofrecidos.size(), 2u);
  std::swap(cambiado.niveles[ofrecidos[0]], cambiado.niveles[ofrecidos[1]]);
  proyecto->recordarPlan(cambiado);
  ASSERT_FALSE(proyecto->nivelesDesfasados());
  const auto datos = proyecto->datosInforme();
  std::set<double> claves;
  for (const auto& [clave, _] : datos.diccEscenarios) claves.insert(clave);
  EXPECT_EQ(claves, (std::set<double>{escenarios::kNiveles[ofrecidos[0]], escenarios::kNiveles[ofrecidos[1]]}));
  for (const std::size_t n : ofrecidos) {
    const auto& nivel = datos.diccEscenarios.at(escenarios::kNiveles[n]);
    const auto& conjunto = *std::find_if(proyecto->conjuntosDeMejora->begin(), proyecto->conjuntosDeMejora->end(), [&](const auto& c) {
      return c->conjuntoInterfazTesk && c->conjuntoInterfazTesk->nombre.str() == cambiado.niveles[n].nombre;
    });
    EXPECT_EQ(nivel.listadoMedidas.size(), conjunto->medidasValoradas(proyecto->viviendas()).size()) << cambiado.niveles[n].nombre;
  }
  const auto frases = generadorInforme::frasesPlan(datos);
  for (std::size_t n = 0; n < cambiado.niveles.size(); ++n) {
    const std::string nivel = complemento::_C("Nivel") + " " + std::to_string(n + 1);
    const bool dichoOfrecido = frases.front().find(nivel) != std::string::npos;
    EXPECT_EQ(dichoOfrecido, cambiado.niveles[n].estado == plan::Estado::Ofrecido) << frases.front();
  }
}

// The verdicts at the prices the host holds for the levels' sets follow the search's rule: a level is
// covered by the cheapest higher level that costs no more, the higher on a tie; a price that keeps
// them changes only that level's price.
TEST(PreciosDelPlan, LosVeredictosSiguenLaReglaDeLaBusqueda) {
  plan::Niveles niveles;
  for (auto& [n, ahorro, coste] : {std::tuple{0, 35.5, 23159.81}, {1, 56.3, 7140.0}, {2, 60.6, 16227.0}}) {
    niveles[static_cast<std::size_t>(n)].estado = plan::Estado::Ofrecido;
    niveles[static_cast<std::size_t>(n)].ahorro = ahorro;
    niveles[static_cast<std::size_t>(n)].coste = coste;
  }
  niveles = plan::veredictos(niveles);
  ASSERT_EQ(niveles[0].cubiertoPor, 2);
  ASSERT_EQ(niveles[0].estado, plan::Estado::NoOfrecido);
  using Precios = std::array<std::optional<double>, 3>;
  const std::optional<int> nadie;
  struct Caso {
    const char* que;
    Precios precios;
    std::array<std::optional<int>, 3> cubiertos;
  } casos[] = {
      {"el nivel 2 algo más caro", {std::nullopt, 8000.0, std::nullopt}, {2, nadie, nadie}},
      {"el nivel 2 más caro que el 1", {std::nullopt, 30000.0, std::nullopt}, {3, 3, nadie}},
      {"el nivel 2 al precio del 3", {std::nullopt, 16227.0, std::nullopt}, {3, 3, nadie}},
      {"el nivel 2 un céntimo más barato que el 3", {std::nullopt, 16226.99, std::nullopt}, {2, nadie, nadie}},
      {"el nivel 3 al precio del 2", {std::nullopt, std::nullopt, 7140.0}, {3, 3, nadie}},
      {"el nivel 3 más caro que el 1", {std::nullopt, std::nullopt, 24000.0}, {2, nadie, nadie}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const auto aPrecios = plan::aPrecios(niveles, c.precios);
    for (std::size_t n = 0; n < 3; ++n)
      EXPECT_EQ(aPrecios[n].coste, c.precios[n].value_or(niveles[n].coste)) << "no other price changes";
    const auto ahora = plan::veredictos(aPrecios);
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_EQ(ahora[n].cubiertoPor, c.cubiertos[n]) << n;
      EXPECT_EQ(ahora[n].estado, c.cubiertos[n] ? plan::Estado::NoOfrecido : plan::Estado::Ofrecido) << n;
    }
  }
}

// The check of levels kept without a plan: the search's plan is adopted, named after the kept levels,
// only when they are exactly its offered levels; each comparison refuses on its own, at its margin.
TEST(AdoptarPlan, SoloLosNivelesOfrecidosDeLaBusqueda) {
  const auto nivel = [](plan::Estado estado, double ahorro, double coste, std::optional<int> cubiertoPor = std::nullopt) {
    plan::NivelPlan n;
    n.estado = estado;
    n.ahorro = ahorro;
    n.coste = coste;
    n.cubiertoPor = cubiertoPor;
    return n;
  };
  plan::Plan busqueda;
  busqueda.niveles = {nivel(plan::Estado::NoOfrecido, 35.5, 23159.81, 2), nivel(plan::Estado::Ofrecido, 56.348174, 7140.0),
                      nivel(plan::Estado::Ofrecido, 60.657303, 16227.0)};
  const std::vector<plan::NivelGuardado> guardados{{"Nivel 2", 56.348174, 7140.0, "h2"}, {"Nivel 3", 60.657303, 16227.0, "h3"}};
  const auto adoptado = plan::adoptar(busqueda, guardados);
  ASSERT_TRUE(adoptado);
  EXPECT_EQ(adoptado->niveles[1].nombre, "Nivel 2");
  EXPECT_EQ(adoptado->niveles[2].huellaConjunto, "h3");
  EXPECT_EQ(adoptado->niveles[0], busqueda.niveles[0]);
  // Within the margins: the rating's last digits, a price rounded to the cent.
  auto cerca = guardados;
  cerca[0].ahorro += 56.348174 * 1e-12;
  cerca[1].coste += 0.004;
  EXPECT_TRUE(plan::adoptar(busqueda, cerca));

  struct Caso {
    const char* que;
    std::function<void(std::vector<plan::NivelGuardado>&)> cambiar;
  } casos[] = {
      {"un nivel guardado fuera de toda banda", [](auto& g) { g[0].ahorro = 29.99; }},
      {"dos niveles guardados en una banda", [](auto& g) { g.push_back({"Otro", 57.0, 7140.0, "h"}); }},
      {"en la banda de un nivel que no se ofrece", [](auto& g) { g.push_back({"Nivel 1", 35.5, 23159.81, "h1"}); }},
      {"otro ahorro", [](auto& g) { g[0].ahorro += 56.348174 * 1e-8; }},
      {"otro precio, un céntimo", [](auto& g) { g[1].coste += 0.01; }},
      {"un nivel ofrecido que no se guardó", [](auto& g) { g.pop_back(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    auto g = guardados;
    c.cambiar(g);
    EXPECT_FALSE(plan::adoptar(busqueda, g));
  }
  // A band the search does not reach, a level kept there.
  plan::Plan sinTres = busqueda;
  sinTres.niveles[2] = {};
  EXPECT_FALSE(plan::adoptar(sinTres, guardados));
}

// The reasons from the names and measures alone, where three offered levels mix edits the host's file
// above cannot give with two: one level's set renamed and the next one's given its name, measures
// kept under one other name twice, another level's measures under a name without a swap, copies of
// every level.
// A level's measures fingerprinted as the host holds them give the same fingerprint whatever the
// language the generation named them in: the measure's name and each installation named after its
// criterion (an installations measure of two criteria) are taken as their sources; any other text,
// and every number, still counts.
TEST(HuellaMedidas, LaMismaEnCualquierIdioma) {
  ASSERT_TRUE(complemento::pruebas::prepararEntorno("es"));
  using nombres::clave;
  using nombres::literal;
  const nombres::NombreGenerado piezas{clave("Aerotermia"), literal(" + "), clave("Solar térmica")};
  // The set in one language (0: Spanish, 1: the other form of each source).
  const auto enIdioma = [&](std::size_t idioma, const char* otraInstalacion, double potencia) {
    const auto forma = [&](const std::string& fuente) {
      const auto formas = complemento::enTodosLosIdiomas(fuente);
      return formas.at(std::min(idioma, formas.size() - 1));
    };
    const std::string nombre = forma("Aerotermia") + " + " + forma("Solar térmica");
    const nombres::NivelNombrado nivel{"Nivel 2", {clave("Nivel"), literal(" 2")}, {{"MedidaMejoraInstalaciones", nombre, piezas, std::nullopt}}};
    const Valor listas = Valor::lista({Valor::lista({Valor(forma("Aerotermia")), Valor(potencia)}),
                                       Valor::lista({Valor(forma("Solar térmica")), Valor(2.0)}),
                                       Valor::lista({Valor(otraInstalacion), Valor(3.0)})});
    const Valor mejoras = Valor::lista({Valor::lista(), Valor::lista({Valor(""), listas, Valor(true)})});
    return nombres::huellaMedidas(mejoras, nivel);
  };
  ASSERT_GT(complemento::enTodosLosIdiomas("Aerotermia").size(), 1u) << "a language that names it otherwise";
  const std::string espanol = enIdioma(0, "Caldera", 1.0);
  EXPECT_EQ(enIdioma(1, "Caldera", 1.0), espanol);
  EXPECT_NE(enIdioma(1, "Boiler", 1.0), espanol) << "an installation of no criterion is as it stands";
  EXPECT_NE(enIdioma(1, "Caldera", 1.5), espanol) << "a number";
}

TEST(MotivosDesfase, CadaMezclaDeCambiosDiceLoQueSePuedeSaber) {
  plan::Niveles niveles;
  for (std::size_t n = 0; n < niveles.size(); ++n) {
    niveles[n].estado = plan::Estado::Ofrecido;
    niveles[n].nombre = "Nivel " + std::to_string(n + 1);
    niveles[n].huellaConjunto = "h" + std::to_string(n + 1);
  }
  using P = desfase::Presente;
  const std::vector<P> intactos{{"Nivel 1", "h1", true}, {"Nivel 2", "h2", true}, {"Nivel 3", "h3", true}};
  const auto con = [&](std::vector<P> otros) {
    std::vector<P> r{intactos.front()};
    r.insert(r.end(), otros.begin(), otros.end());
    return r;
  };
  struct Caso {
    const char* que;
    std::vector<P> presentes;
    std::optional<std::string> motivo;
  } casos[] = {
      {"intactos y una copia de cada uno", [&] {
         auto r = intactos;
         for (const auto& p : intactos) r.push_back({"Copia de " + p.nombre, p.huella, false});
         return r;
       }(), std::nullopt},
      {"el 2 renombrado y el 3 con su nombre", con({{"Mi conjunto", "h2", false}, {"Nivel 2", "h3", true}}),
       desfase::cambiado("Nivel 2", 1)},
      {"el 3 renombrado con el nombre del 2, quitado", con({{"Nivel 2", "h3", true}}), desfase::cambiado("Nivel 2", 1)},
      {"el 2 en dos conjuntos de un mismo nombre", con({{"Copia", "h2", false}, {"Copia", "h2", false}, {"Nivel 3", "h3", true}}),
       desfase::renombrado("Nivel 2", 1, "Copia")},
      {"el 2 con las medidas del 3, el 3 con las suyas", con({{"Nivel 2", "h3", true}, {"Nivel 3", "h3", true}}),
       desfase::cambiado("Nivel 2", 1)},
      {"el 2 y el 3 intercambiados, el 3 copiado", con({{"Nivel 2", "h3", true}, {"Nivel 3", "h2", true}, {"Copia de Nivel 3", "h3", false}}),
       desfase::intercambiados("Nivel 2", 1, "Nivel 3", 2)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(desfase::conjuntos(niveles, c.presentes), c.motivo);
  }
}

}  // namespace
}  // namespace externos
