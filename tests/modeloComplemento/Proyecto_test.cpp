// The add-on's outside project model: its reset, its criteria and its import from the host.

#include "modeloComplemento/Proyecto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "complemento/entornoPruebas.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "comun/comparacionEstricta.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/registrosVacios.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/comparacionRegistros.h"
#include "tesk/ayudaPruebas.h"

namespace externos {
namespace {

using comun::Valor;
using modelosBase::nuevo;

const bool preparado = complemento::pruebas::prepararEntorno("es");

class ModeloComplemento : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(preparado);
    pruebas::vaciarRegistros();
    tesk::application().reiniciar();
  }
  void TearDown() override { pruebas::vaciarRegistros(); }
};

// The dwellings the prices and the report count: a number as it is, anything else (a truth value
// among them, which is no count) the field's default of one.
TEST_F(ModeloComplemento, LasViviendasSonElNumeroDadoOUna) {
  const struct {
    Valor numViviendas;
    double viviendas;
  } casos[] = {{Valor(12), 12.0}, {Valor(2.5), 2.5}, {Valor(), 1.0},       {Valor(true), 1.0},
               {Valor(false), 1.0}, {Valor("3"), 1.0}, {Valor(0), 0.0}};
  const auto p = nuevo<Proyecto>();
  EXPECT_EQ(p->viviendas(), 1.0) << "a new project";
  for (const auto& c : casos) {
    p->numViviendas = c.numViviendas;
    EXPECT_EQ(p->viviendas(), c.viviendas) << c.numViviendas.repr();
  }
}

TEST_F(ModeloComplemento, ElVaciadoNoDejaNadaEnNingunRegistro) {
  auto p = nuevo<Proyecto>();
  nuevo<Fachada>()->proyecto = p;
  nuevo<Cubierta>()->proyecto = p;
  nuevo<Forjado>()->proyecto = p;
  nuevo<Hueco>()->proyecto = p;
  nuevo<PuenteTermico>()->proyecto = p;
  nuevo<MedidaMejora>();
  nuevo<ConjuntoMedidaMejora>();
  CriterioMejora::creacionCriteriosDeMejora(*p);
  ASSERT_EQ(p->puentesTermicos().size(), 1u);
  Proyecto::resetearTodasLasClases();
  for (const modelosBase::Clase* c : {&Proyecto::clase(), &Fachada::clase(), &Cubierta::clase(), &Forjado::clase(),
                                      &Hueco::clase(), &PuenteTermico::clase(), &CriterioMejora::clase(),
                                      &MedidaMejora::clase(), &ConjuntoMedidaMejora::clase()})
    EXPECT_EQ(c->objects().count(), 0u) << c->nombre();
  EXPECT_TRUE(p->puentesTermicos().empty());
  EXPECT_TRUE(p->criteriosMejora().empty());
}

TEST_F(ModeloComplemento, LosCriteriosSeCreanParaElProyectoConSusFachadas) {
  auto p = nuevo<Proyecto>();
  for (const bool patio : {false, true, false}) {
    auto f = nuevo<Fachada>();
    f->proyecto = p;
    f->esPatio = Valor(patio);
  }
  nuevo<Cubierta>()->proyecto = p;
  for (int i = 0; i < 2; ++i) nuevo<Forjado>()->proyecto = p;
  const auto ventana = nuevo<Hueco>();
  ventana->proyecto = p;
  CriterioMejora::creacionCriteriosDeMejora(*p);
  const auto criterios = p->criteriosMejora();
  struct Esperado {
    const char* parametro;
    bool sePuedeMejorar;
    std::size_t elementos;
    const char* nombreAtributo;
  };
  const Esperado esperados[] = {
      {"Rehabilitación fachadas", true, 2, nullptr},       {"Aislamiento patios", false, 1, nullptr},
      {"Aislamiento cubiertas", true, 1, nullptr},         {"Aislamiento forjado inferior", true, 2, nullptr},
      {"Doblado de ventanas", true, 1, "5"},               {"Sustitución ventanas", true, 1, "6"},
      {"Climatización bombas de calor", true, 0, nullptr}, {"Bomba de calor sólo para ACS", true, 0, nullptr},
      {"Aerotermia", true, 0, nullptr},                    {"Solar térmica", true, 0, nullptr},
      {"Fotovoltaica", true, 0, nullptr}};
  ASSERT_EQ(criterios.size(), std::size(esperados));
  for (std::size_t i = 0; i < criterios.size(); ++i) {
    const auto& c = *criterios[i];
    EXPECT_EQ(c.parametro, Valor(esperados[i].parametro));
    EXPECT_EQ(c.sePuedeMejorar, Valor(esperados[i].sePuedeMejorar)) << i;
    EXPECT_EQ(c.listado.tamano(), esperados[i].elementos) << i;
    EXPECT_EQ(c.nombreAtributo, esperados[i].nombreAtributo ? Valor(esperados[i].nombreAtributo) : Valor()) << i;
    EXPECT_TRUE(c.prioridad.esEntero()) << i;
    EXPECT_EQ(c.prioridad, Valor(static_cast<std::int64_t>(i + 1)));
    for (const char* forzado : {"rendNominalACS", "rendNominalCal", "rendNominalRef", "porcACS", "superficieCubiertas"})
      EXPECT_TRUE(c.valor(forzado).esNada()) << i << forzado;
    EXPECT_TRUE(criterios[i]->getDiccErrores().empty()) << i;
  }
  // The window holds the four values of each window criterion, 0.0 at first, and no others.
  for (const char* n : {"uVidrio_5", "gVidrio_5", "uMarco_5", "permeabilidad_5", "uVidrio_6", "gVidrio_6", "uMarco_6",
                        "permeabilidad_6"})
    EXPECT_EQ(ventana->valor(n), Valor(0.0)) << n;
  EXPECT_FALSE(ventana->tieneAtributo("uVidrio_7"));
  EXPECT_EQ(CriterioMejora::porId(criterios[4]->id()), criterios[4]);
  EXPECT_EQ(CriterioMejora::porId(-1), nullptr);
}

// The checks of the values a criterion holds, with the model base's messages: the words and the number
// style of every refusal of a value (here the Spanish ones).
TEST_F(ModeloComplemento, LosDatosDeUnCriterioSeCompruebanConLosMensajesDelModelo) {
  auto p = nuevo<Proyecto>();
  CriterioMejora::creacionCriteriosDeMejora(*p);
  auto c = p->criteriosMejora()[8];
  struct Caso {
    const char* campo;
    Valor valor;
    const char* error;  // "" when correct
  };
  const Caso casos[] = {
      {"prioridad", Valor(), "Prioridad: es un dato obligatorio"},
      {"prioridad", Valor(0), "Prioridad: debe ser mayor o igual que 1"},
      {"prioridad", Valor(2.5), "Prioridad: no es un número entero"},
      {"prioridad", Valor(3.0), ""},  // a whole number held as a float
      {"prioridad", Valor(1), ""},
      {"prioridad", Valor(1e300), "Prioridad: debe ser menor o igual que 1.000"},
      // A heat pump's efficiency is a percentage: a coefficient is refused saying so.
      {"rendNominalACS", Valor(0.0), "Rendimiento Nominal ACS: debe ser mayor o igual que 100 (un porcentaje, no un coeficiente: un COP de 3,5 es un 350 %; una bomba de calor da más energía que la electricidad que consume)"},
      {"rendNominalCal", Valor(), ""},
      {"rendNominalCal", Valor(1e20), "Rendimiento Nominal Cal: debe ser menor o igual que 1.500"},
      {"rendNominalRef", Valor(2.5), "Rendimiento Nominal Ref: debe ser mayor o igual que 100 (un porcentaje, no un coeficiente: un COP de 3,5 es un 350 %; una bomba de calor da más energía que la electricidad que consume)"},
      {"rendNominalRef", Valor(250.0), ""},
      {"porcACS", Valor(100.5), "Porc ACS/ Superf. cubiertas: debe ser menor o igual que 100"},
      {"porcACS", Valor(-1), "Porc ACS/ Superf. cubiertas: debe ser mayor o igual que 0"},
      {"porcACS", Valor(100), ""},
      {"superficieCubiertas", Valor(-0.1), "Porc ACS/ Superf. cubiertas: debe ser mayor o igual que 0"},
      {"superficieCubiertas", Valor(0.0), ""},
      // A thickness: 0, the default one, or from a micrometre.
      {"espesorAislamiento", Valor(0.0), ""},
      {"espesorAislamiento", Valor(1e-9), "Espesor aislamiento (m): debe ser mayor o igual que 0,000001"},
  };
  for (const auto& caso : casos) {
    const Valor antes = c->valor(caso.campo);
    c->asignar(caso.campo, caso.valor);
    const auto errores = c->getDiccErrores();
    if (*caso.error) {
      ASSERT_EQ(errores.size(), 1u) << caso.campo;
      EXPECT_EQ(errores[0].first, caso.campo);
      EXPECT_EQ(errores[0].second, std::vector<std::string>{caso.error});
    } else {
      EXPECT_TRUE(errores.empty()) << caso.campo << " " << caso.valor.str();
    }
    c->asignar(caso.campo, antes);
  }
}

TEST_F(ModeloComplemento, LaImportacionLeeElProyectoAbiertoEnElHost) {
  auto& host = *tesk::application().main;
  host.abrirArchivo(tesk::pruebas::rutaMuestra());
  host.diccInformacionExtra.dicc().asignar(Valor::bytes("notas"), Valor::bytes("caf\xe9"));
  auto p = nuevo<Proyecto>();
  const auto antes = interfazTesk::Proyecto::objects().count();
  p->importarDeInterfazDeTesk();
  ASSERT_TRUE(p->proyectoInterfazTesk);
  EXPECT_EQ(interfazTesk::Proyecto::objects().count(), antes + 1);
  const auto extra = p->proyectoInterfazTesk->inversos<interfazTesk::InformacionExtra>("informacionExtra");
  ASSERT_EQ(extra.size(), 2u);
  EXPECT_EQ(extra[0]->nombre, Valor("observaciones"));
  EXPECT_EQ(extra[0]->informacion, Valor("Vivienda unifamiliar de 1975 sin reformas en la envolvente."));
  EXPECT_TRUE(extra[1]->informacion.esBytes());  // as the host gives it
  // The administrative data, prices and report set-up of the open project.
  const auto& pi = *p->proyectoInterfazTesk;
  EXPECT_EQ(pi.inversoUnico<interfazTesk::DatosCertificador>("datosCertificador")->nif, Valor("00000000T"));
  const auto precios = pi.inversoUnico<interfazTesk::PreciosEnergia>("preciosEnergia");
  EXPECT_EQ(precios->precioGasNatural, Valor(0.065));
  EXPECT_EQ(precios->tipoInteres, Valor(3.0));
  const auto informe = pi.inversoUnico<interfazTesk::DatosInforme>("datosInforme");
  EXPECT_EQ(informe->exportarAAplicacionTesk()[5], Valor::lista({Valor("20"), Valor("03"), Valor("2024")}));
  EXPECT_EQ(informe->exportarAAplicacionTesk()[6], Valor::lista({Valor("15"), Valor("03"), Valor("2024")}));
  EXPECT_EQ(p->rutaArchivosEscenarios,
            complemento::pruebas::carpetaDocumentos() / "Orvel_Brivant" / "Escenarios" / "vivienda_D3");
  // One window per interface opening, numbered in their order, no contour exception yet.
  const auto aberturas = pi.inversos<interfazTesk::Hueco>("huecos");
  const auto huecos = p->huecos();
  ASSERT_EQ(huecos.size(), 7u);
  ASSERT_EQ(huecos.size(), aberturas.size());
  for (std::size_t i = 0; i < huecos.size(); ++i) {
    EXPECT_EQ(huecos[i]->id, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(huecos[i]->nombre, aberturas[i]->nombre);
    EXPECT_EQ(huecos[i]->huecoInterfazTesk, aberturas[i]);
    for (const auto* f : {"excepcionJamba", "excepcionDintel", "excepcionAlfeizar"})
      EXPECT_EQ(huecos[i]->valor(f), Valor(false)) << f;
  }
  EXPECT_EQ(huecos[0]->nombre, Valor("Ventanas salón"));
  // Only the floor-edge bridges, with the host's length in use and as reference.
  const auto puentes = p->puentesTermicos();
  ASSERT_EQ(puentes.size(), 2u);
  const char* nombres[] = {"Forjado intermedio norte", "Forjado intermedio sur"};
  for (std::size_t i = 0; i < puentes.size(); ++i) {
    const auto& pt = *puentes[i];
    EXPECT_EQ(pt.nombre, Valor(nombres[i]));
    ASSERT_TRUE(pt.puenteTermicoInterfazTesk);
    EXPECT_EQ(pt.puenteTermicoInterfazTesk->nombre, Valor(nombres[i]));
    EXPECT_EQ(pt.longitud, pt.puenteTermicoInterfazTesk->longitud);
    EXPECT_EQ(pt.longitudInicial, pt.puenteTermicoInterfazTesk->longitud);
    EXPECT_EQ(pt.esBalcon, Valor(false));
    EXPECT_TRUE(pt.longitudBalcon.esNada());
  }
  // Exterior façades, roofs to the air and floors to the air or over unheated space, each kind
  // numbered 1…n in the interface project's order.
  const auto opacos = pi.inversos<interfazTesk::Cerramiento>("cerramientos");
  std::map<std::string, std::int64_t> ultimo;
  std::size_t listados = 0;
  for (const auto& e : p->cerramientos()) {
    ASSERT_TRUE(e->cerramientoInterfazTesk);
    EXPECT_EQ(e->nombre, e->cerramientoInterfazTesk->nombre);
    const std::string clase = e->nombreClase();
    EXPECT_EQ(e->id, ++ultimo[clase]) << clase;
    const auto& ci = *e->cerramientoInterfazTesk;
    const std::string tipo = ci.tipo.texto(), contacto = ci.enContactoCon.texto();
    const bool esperado = clase == "Fachada"    ? tipo == "Fachada" && contacto == "aire"
                          : clase == "Cubierta" ? tipo == "Cubierta" && contacto == "aire"
                                                : (tipo == "Suelo" && contacto == "aire") ||
                                                      (tipo == "Partición Interior" && contacto == "horizontal inferior");
    EXPECT_TRUE(esperado) << clase << " " << tipo << " " << contacto;
    EXPECT_EQ(e->sePuedeMejorar, Valor(true));
    EXPECT_EQ(e->espesor, Valor(0.0));
    ++listados;
  }
  EXPECT_GT(ultimo["Fachada"], 0);
  EXPECT_GT(ultimo["Cubierta"], 0);
  EXPECT_LE(listados, opacos.size());
}

TEST_F(ModeloComplemento, ElPuenteDeBalconUsaLoQueQuedaDeSuLongitudYGuardaElEstado) {
  tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
  auto p = nuevo<Proyecto>();
  p->importarDeInterfazDeTesk();
  const auto pt = p->puentesTermicos().at(0);
  const double referencia = pt->puenteTermicoInterfazTesk->longitud.numero();
  struct Caso {
    bool esBalcon;
    Valor longitudBalcon;
    double enUso;
  };
  const Caso casos[] = {
      {true, Valor(2.5), referencia - 2.5},
      {true, Valor(referencia), 0.0},
      {true, Valor(referencia + 1), 0.0},  // never below 0
      {true, Valor(), referencia},
      {false, Valor(2.5), referencia},
  };
  for (const auto& c : casos) {
    pt->esBalcon = Valor(c.esBalcon);
    pt->longitudBalcon = c.longitudBalcon;
    pt->exportarAInterfazTesk();
    EXPECT_EQ(pt->longitud, Valor(c.enUso)) << c.longitudBalcon.repr();
    EXPECT_EQ(pt->puenteTermicoInterfazTesk->longitud, Valor(referencia)) << "the host keeps its length";
    const auto registro = interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>(
        {{"proyecto", Valor(std::static_pointer_cast<modelosBase::Model>(p->proyectoInterfazTesk))},
         {"nombre", Valor("Orvel_Brivant")}});
    ASSERT_TRUE(registro);
    const auto estado = nlohmann::ordered_json::parse(registro->informacion.texto());
    const auto& guardado = estado.at("puentesTermicos").at("Forjado intermedio norte");
    EXPECT_EQ(guardado.at("esBalcon"), c.esBalcon);
    EXPECT_EQ(guardado.contains("longitudBalcon"), !c.longitudBalcon.esNada());
    EXPECT_EQ(estado.at("huecos").at("Ventana cocina").at("excepcionDintel"), false);
  }
}

// The write-back's progress moves on with each step of the host's export, not only before and after it
// (the steps are what takes long in a large project): from 0 to 100, never back.
TEST_F(ModeloComplemento, LaDevolucionAlHostAvanzaConCadaPasoDeLaExportacion) {
  struct Barra : comun::BarraProgreso {
    std::vector<int> valores;
    void Update(int valor) override { valores.push_back(valor); }
    int GetValue() const override { return valores.empty() ? 0 : valores.back(); }
  } barra;
  tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
  auto p = nuevo<Proyecto>();
  p->importarDeInterfazDeTesk();
  p->exportarAInterfazTesk(&barra);
  ASSERT_FALSE(barra.valores.empty());
  EXPECT_EQ(barra.valores.front(), 0);
  EXPECT_EQ(barra.valores.back(), 100);
  EXPECT_TRUE(std::is_sorted(barra.valores.begin(), barra.valores.end()));
  const auto entreMedias = std::count_if(barra.valores.begin(), barra.valores.end(), [](int v) { return v > 10 && v < 70; });
  EXPECT_GE(entreMedias, 10) << "one for each step of the export";
  // The export's own last step ends its share (70) before the caller's next step reports it again.
  const auto finExportacion = std::find(barra.valores.begin(), barra.valores.end(), 70);
  ASSERT_NE(finExportacion, barra.valores.end());
  ASSERT_NE(std::next(finExportacion), barra.valores.end());
  EXPECT_EQ(*std::next(finExportacion), 70) << "the export's last step never reached its end";
}

TEST_F(ModeloComplemento, LaCarpetaDeEscenariosSeLlamaComoElArchivoDelProyecto) {
  struct Caso {
    Valor archivo;
    std::string carpeta;
    std::filesystem::path carpetaArchivo;  // where the project's own files go (its report)
  };
  const Caso casos[] = {
      {Valor("/proyectos/casa.v2.tesk"), "casa.v2", "/proyectos"},
      {Valor("casa.tesk"), "casa", "."},  // a bare name lies in the current folder
      {Valor("obras/casa.tesk"), "casa", "obras"},
      {Valor(""), "sin_nombre", "."},
      {Valor("/proyectos/.."), "sin_nombre", "/proyectos"},
      {Valor::bytes("C\xe1" "ceres.tesk"), "Cáceres", "."},
      {Valor(), "sin_nombre", "."},
      // 250 Latin-1 letters, two bytes each in UTF-8: cut between characters to fit the folder's limit.
      {Valor::bytes(std::string(250, '\xe9') + ".tesk"), [] { std::string s; for (int i = 0; i < 127; ++i) s += "é"; return s; }(), "."},
  };
  for (const auto& c : casos) {
    tesk::application().main->filename = c.archivo;
    auto p = nuevo<Proyecto>();
    p->importarDeInterfazDeTesk();
    EXPECT_EQ(p->rutaArchivosEscenarios.filename(), c.carpeta) << c.archivo.repr();
    EXPECT_EQ(p->rutaArchivosEscenarios.parent_path(),
              complemento::pruebas::carpetaDocumentos() / "Orvel_Brivant" / "Escenarios");
    EXPECT_EQ(p->rutaArchivo, c.carpetaArchivo) << c.archivo.repr();
  }
}

// The written file walked record by record against the one opened, along every save road of the
// windows (the add-on started on the file, its saved state restored, the write-back, the file saved):
// the host's own measure sets come back as they were and in their order; the levels the add-on
// generated follow them, each generation's replacing the earlier ones; nothing else changes but the
// differences the export writes on purpose (those `recorrido` lists) and the add-on's saved state.
class RoadsDeGuardado : public ModeloComplemento {
protected:
  using Registros = std::vector<Valor>;
  static constexpr std::size_t kConjuntos = 5, kAnalisis = 6, kExtra = 12;

  // The sample with a second host set of its own, cost rows included, ahead of the first.
  static Registros conDosConjuntos() {
    Registros r = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
    const Valor primero = r[kConjuntos][0];
    const Valor segundo = primero.copiaProfunda();
    tesk::ponerAtributo(segundo, "nombre", Valor("Cubierta sola"));
    comun::Lista filas;
    for (const Valor& f : r[kAnalisis][2].elementos())
      if (f[1] == tesk::atributo(primero, "nombre")) {
        Valor copia = f.copiaProfunda();
        copia.elementosLista()[1] = Valor("Cubierta sola");
        filas.push_back(copia);
      }
    for (const Valor& f : r[kAnalisis][2].elementos()) filas.push_back(f);
    r[kConjuntos] = Valor::lista({segundo, primero});
    r[kAnalisis].elementosLista()[2] = Valor::lista(std::move(filas));
    return r;
  }

  // The two sets' file with copies of the first set under `nombresCopias`, and that saved state.
  std::filesystem::path conCopias(const std::vector<std::string>& nombresCopias, const char* estado, const char* archivo) {
    Registros r = conDosConjuntos();
    comun::Lista conjuntos = r[kConjuntos].elementos();
    for (const auto& n : nombresCopias) {
      const Valor c = r[kConjuntos][0].copiaProfunda();
      tesk::ponerAtributo(c, "nombre", Valor(n));
      conjuntos.push_back(c);
    }
    r[kConjuntos] = Valor::lista(std::move(conjuntos));
    r[kExtra].dicc().asignar(Valor("Orvel_Brivant"), Valor(estado));
    const auto ruta = carpeta / archivo;
    tesk::escribirArchivoTesk(ruta, r);
    return ruta;
  }
  // A generation on the file refused with the rename request naming `nombrados` ("«a», «b»").
  void generacionRechazada(const std::filesystem::path& original, const std::string& nombrados) {
    try {
      guardar(original, carpeta / "regenerado.tesk", true);
      ADD_FAILURE() << "generated over sets of the certifier's named as levels";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("(" + nombrados + ")"), std::string::npos) << e.what();
    }
  }
  // Opens the file as the host does, starts the add-on on it, generates when asked, and saves it as
  // the main wizard's close and the host do.
  void guardar(const std::filesystem::path& de, const std::filesystem::path& a, bool generar) {
    pruebas::vaciarRegistros();
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(de);
    auto p = nuevo<Proyecto>();
    p->importarDeInterfazDeTesk();
    CriterioMejora::creacionCriteriosDeMejora(*p);
    EXPECT_EQ(complemento::getDiccInformacionExtra(*p).avisos, std::vector<std::string>{});
    if (generar) {
      p->creacionConjuntosSegunEscenarios();
      ofrecidos.clear();
      for (const auto& c : *p->conjuntosDeMejora)
        if (c->conjuntoInterfazTesk) ofrecidos.push_back(c->nombre.str());
    }
    p->exportarAInterfazTesk();
    p->proyectoInterfazTesk->tesk->saveTesk(a);
  }

  static std::vector<std::string> nombres(const Valor& conjuntos) {
    std::vector<std::string> r;
    for (const Valor& c : conjuntos.elementos()) r.push_back(tesk::atributo(c, "nombre").str());
    return r;
  }

  // Every difference but those of the measure sets, their cost rows and the add-on's saved state is
  // one the export writes on purpose.
  static void soloLoBuscado(const Registros& abierto, const Registros& escrito) {
    for (const auto& d : tesk::diferenciasRegistros(abierto, escrito)) {
      if (d.starts_with("listadoConjuntosMMUsuario") || d.starts_with("datosAnalisis[2]") ||
          d.starts_with("diccInformacionExtra"))
        continue;
      EXPECT_TRUE(interfazTesk::motivoDiferenciaExportacion(d)) << d;
    }
    // The extra information: the host's records as they were, the add-on's own added or replaced.
    const auto& antes = abierto[kExtra].dicc();
    const auto& despues = escrito[kExtra].dicc();
    for (const auto& [nombre, texto] : antes) {
      if (nombre == Valor("Orvel_Brivant")) continue;
      const Valor* escrito = despues.buscar(nombre);
      EXPECT_TRUE(escrito && comun::igualesEstrictos(*escrito, texto)) << nombre.str();
    }
    EXPECT_EQ(despues.tamano(), antes.tamano() + (antes.contiene(Valor("Orvel_Brivant")) ? 0 : 1));
  }

  // The host's own sets of the file opened, first, each as it was; then the levels offered (those the
  // last generation put before the host); and the cost rows
  // of the host's sets as they were, ahead of the levels'.
  void conjuntosDelHostYNiveles(const Registros& original, const Registros& escrito, bool niveles) const {
    std::vector<std::string> esperados = nombres(original[kConjuntos]);
    if (niveles) {
      EXPECT_FALSE(ofrecidos.empty());
      esperados.insert(esperados.end(), ofrecidos.begin(), ofrecidos.end());
    }
    EXPECT_EQ(nombres(escrito[kConjuntos]), esperados);
    for (std::size_t i = 0; i < original[kConjuntos].tamano() && i < escrito[kConjuntos].tamano(); ++i)
      EXPECT_TRUE(comun::igualesEstrictos(original[kConjuntos][static_cast<long>(i)], escrito[kConjuntos][static_cast<long>(i)]))
          << esperados[i];
    const auto& filas = original[kAnalisis][2].elementos();
    const auto& escritas = escrito[kAnalisis][2].elementos();
    ASSERT_GE(escritas.size(), filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) EXPECT_TRUE(comun::igualesEstrictos(filas[i], escritas[i])) << i;
    for (std::size_t i = filas.size(); i < escritas.size(); ++i)
      EXPECT_EQ(escritas[i][1].str().rfind("Nivel ", 0), 0u) << escritas[i].repr();
    EXPECT_EQ(escritas.size() > filas.size(), niveles);
  }

  tesk::pruebas::CarpetaTemporal carpeta;
  std::vector<std::string> ofrecidos;  // the levels of the last generation put before the host
};

TEST_F(RoadsDeGuardado, LosConjuntosDelHostSeQuedanYLosNivelesSeSustituyen) {
  const auto original = carpeta / "original.tesk";
  const Registros abierto = conDosConjuntos();
  tesk::escribirArchivoTesk(original, abierto);

  // Closed with "yes" without generating: the host's sets as they were, nothing else changed.
  guardar(original, carpeta / "sin_generar.tesk", false);
  const Registros sinGenerar = tesk::leerArchivoTesk(carpeta / "sin_generar.tesk");
  soloLoBuscado(abierto, sinGenerar);
  conjuntosDelHostYNiveles(abierto, sinGenerar, false);

  // After generating: the levels follow the host's sets.
  guardar(original, carpeta / "con_niveles.tesk", true);
  const Registros conNiveles = tesk::leerArchivoTesk(carpeta / "con_niveles.tesk");
  soloLoBuscado(abierto, conNiveles);
  conjuntosDelHostYNiveles(abierto, conNiveles, true);

  // A file holding levels opened and saved again: everything as it was, levels included.
  guardar(carpeta / "con_niveles.tesk", carpeta / "otra_vez.tesk", false);
  const Registros otraVez = tesk::leerArchivoTesk(carpeta / "otra_vez.tesk");
  soloLoBuscado(conNiveles, otraVez);
  EXPECT_TRUE(comun::igualesEstrictos(otraVez[kConjuntos], conNiveles[kConjuntos]));
  EXPECT_TRUE(comun::igualesEstrictos(otraVez[kAnalisis][2], conNiveles[kAnalisis][2]));

  // Generated again: the new levels replace the earlier ones, the host's sets stay.
  guardar(carpeta / "con_niveles.tesk", carpeta / "regenerado.tesk", true);
  const Registros regenerado = tesk::leerArchivoTesk(carpeta / "regenerado.tesk");
  soloLoBuscado(abierto, regenerado);
  conjuntosDelHostYNiveles(abierto, regenerado, true);
}

// Every number of the building in a form the host writes and the add-on's model holds otherwise, on both
// samples: the save of the windows, with or without levels, writes each record back as the file holds
// it (the general data as the host hands them, its panel's texts of the same numbers); only the sets,
// their cost rows and the add-on's state are new.
TEST_F(RoadsDeGuardado, LoQueElCertificadorNoCambiaVuelveComoLoEscribioElHost) {
  for (const auto& muestra : {tesk::pruebas::rutaMuestra(), tesk::pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk"}) {
    SCOPED_TRACE(muestra.filename().string());
    Registros abierto = tesk::leerArchivoTesk(muestra);
    tesk::pruebas::edificioEnFormasDelHost(abierto);
    const auto original = carpeta / "formasDelHost.tesk";
    tesk::escribirArchivoTesk(original, abierto);
    for (const bool generar : {false, true}) {
      SCOPED_TRACE(generar ? "con niveles" : "sin generar");
      guardar(original, carpeta / "guardado.tesk", generar);
      const Registros escrito = tesk::leerArchivoTesk(carpeta / "guardado.tesk");
      soloLoBuscado(abierto, escrito);
      conjuntosDelHostYNiveles(abierto, escrito, generar);
    }
  }
}

// A state saved before the add-on listed its levels names none: no host set is taken for a level.
// Sets named as the generation names a level, in either language, stop it with the rename request, and
// nothing of them is deleted; a set of another name is the host's as any other.
TEST_F(RoadsDeGuardado, SinListaDeNivelesNingunConjuntoEsUnNivel) {
  const auto original = conCopias({"Nivel 1", "Level 2", "Nivel 2b", "Nivel 4"}, R"({"numViviendas": 1})", "anterior.tesk");
  generacionRechazada(original, "«Nivel 1», «Level 2»");
  guardar(original, carpeta / "guardado.tesk", false);
  const std::vector<std::string> esperados{"Cubierta sola", "Fachadas y ventanas", "Nivel 1", "Level 2", "Nivel 2b", "Nivel 4"};
  EXPECT_EQ(nombres(tesk::leerArchivoTesk(carpeta / "guardado.tesk")[kConjuntos]), esperados);
}

// A name the record holds, of no language the add-on ships, borne by two host sets: one is the level,
// the other the certifier's, and the generation stops naming it.
TEST_F(RoadsDeGuardado, DosConjuntosConUnNombreDeLaListaSeRechazan) {
  generacionRechazada(conCopias({"Niveau 2", "Niveau 2"}, R"({"numViviendas": 1, "conjuntosGenerados": ["Niveau 2"]})", "niveau.tesk"),
                      "«Niveau 2»");
}

}  // namespace
}  // namespace externos
