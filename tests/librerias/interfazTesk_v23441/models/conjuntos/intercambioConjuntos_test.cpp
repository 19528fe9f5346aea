// Measure entries, measure sets and cost rows to the host and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "entornoConjunto.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"
#include "tesk/muestra/conjuntoMedidasMuestra.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;
using pruebas::ConjuntoConProyecto;
using pruebas::ConjuntosConElHost;
using tesk::pruebas::huella;

Valor L(std::initializer_list<Valor> v) { return Valor::lista(v); }

TEST_F(ConjuntoConProyecto, EntradaDeAislamiento) {
  auto m = MedidaMejoraAislamiento::crear();
  m->conjunto = conjunto;
  m->nombre = Valor("SATE");
  m->aislaFachada = Valor(true);
  m->aislaHorizontalSuperior = Valor(true);
  m->nuevaU = Valor(0.4);
  const Valor porU = m->exportarAAplicacionTesk();
  EXPECT_EQ(porU[1], Valor("Adición de Aislamiento Térmico"));
  const Valor& d = porU[2];
  EXPECT_EQ(huella(L({d[3], d[4], d[5], d[6], d[7], d[8], d[9]})),
            huella(L({Valor(true), Valor(false), Valor(false), Valor("0.4"), Valor(""), Valor(""), Valor("")})));
  EXPECT_EQ(huella(d[12]), huella(L({Valor(true), Valor(false), Valor(true), Valor(false)})));

  m->nuevaU = Valor();
  m->nuevoEspesor = Valor(5.0);
  m->conductividadAislamiento = Valor(0.035);
  const Valor porEspesor = m->exportarAAplicacionTesk()[2];
  EXPECT_EQ(huella(L({porEspesor[3], porEspesor[4], porEspesor[6], porEspesor[7], porEspesor[8]})),
            huella(L({Valor(false), Valor(true), Valor("None"), Valor("0.035"), Valor("0.05")})));

  // Reading: metres to centimetres; a thickness that is no number is kept and written back as it came.
  auto leida = MedidaMejoraAislamiento::crear();
  leida->conjunto = conjunto;
  leida->datosOriginalTesk = m->exportarAAplicacionTesk();
  leida->importarDeTesk();
  EXPECT_DOUBLE_EQ(leida->nuevoEspesor.numero(), 5.0);
  EXPECT_TRUE(leida->nuevaU.esNada());
  EXPECT_EQ(huella(leida->exportarAAplicacionTesk()), huella(m->exportarAAplicacionTesk()));
  leida->datosOriginalTesk.elementosLista()[2].elementosLista()[8] = Valor("");
  leida->importarDeTesk();
  EXPECT_EQ(leida->nuevoEspesor, Valor(""));
  EXPECT_EQ(leida->exportarAAplicacionTesk()[2][8], Valor(""));

  // A short entry changes nothing.
  leida->datosOriginalTesk.elementosLista()[2].elementosLista()[11] = L({Valor("0.1")});
  leida->nombre = Valor("antes");
  EXPECT_THROW(leida->importarDeTesk(), comun::ErrorComplemento);
  EXPECT_EQ(leida->nombre, Valor("antes"));
  EXPECT_EQ(leida->nuevoEspesor, Valor(""));
}

// The host's insulation entry read position by position through the layout both sides share: a mark at
// each position lands in its own field alone, and the writer puts it back where it came from.
TEST_F(ConjuntoConProyecto, EntradaDeAislamientoDelHostCampoACampo) {
  using D = tesk::filas::DatosAislamiento;
  using E = tesk::filas::EntradaMedida;
  using M = MedidaMejoraAislamiento;
  const Valor muestra =
      tesk::atributo(tesk::muestra::conjuntosMedidasMuestra()[0], "mejoras")[tesk::filas::Mejoras::kEnvolvente][0];
  ASSERT_EQ(muestra[E::kEtiqueta], Valor(entradasMedidas::kAislamiento));
  ASSERT_EQ(muestra[E::kDatos][D::kPorU], Valor(true));  // by the new U: thickness and conductivity not written
  struct Campo {
    long posicion, dentro;  // `dentro`: the item of the list at `posicion`, -1 for the position itself
    Valor M::*campo;
    bool seEscribe;
  };
  std::vector<Campo> campos = {
      {D::kFachadas, -1, &M::aislaFachada, true},
      {D::kCubiertas, -1, &M::aislaCubierta, true},
      {D::kSuelos, -1, &M::aislaSuelo, true},
      {D::kNuevaU, -1, &M::nuevaU, true},
      {D::kConductividad, -1, &M::conductividadAislamiento, false},
      {D::kEspesor, -1, &M::nuevoEspesor, false},
      {D::kPorExterior, -1, &M::porExterior, true},
      {D::kParticiones, D::kVerticales, &M::aislaVertical, true},
      {D::kParticiones, D::kHorizontalesSuperiores, &M::aislaHorizontalSuperior, true},
      {D::kParticiones, D::kHorizontalesInferiores, &M::aislaHorizontalInferior, true},
  };
  Valor M::*const puentes[] = {&M::nuevoPT1, &M::nuevoPT2, &M::nuevoPT3, &M::nuevoPT4, &M::nuevoPT5, &M::nuevoPT6,
                               &M::nuevoPT7};
  for (long i = 0; i < static_cast<long>(D::kPuentesNuevos); ++i) campos.push_back({D::kPuentes, i, puentes[i], true});
  const auto en = [](const Valor& entrada, const Campo& c) -> const Valor& {
    const Valor& v = entrada[E::kDatos][c.posicion];
    return c.dentro < 0 ? v : v[c.dentro];
  };
  for (std::size_t k = 0; k < campos.size(); ++k) {
    const Campo& c = campos[k];
    SCOPED_TRACE("posición " + std::to_string(c.posicion) + (c.dentro < 0 ? "" : ", " + std::to_string(c.dentro)));
    const Valor marca("marca " + std::to_string(k));
    const Valor entrada = muestra.copiaProfunda();
    comun::Lista& datos = entrada[E::kDatos].elementosLista();
    (c.dentro < 0 ? datos[c.posicion] : datos[c.posicion].elementosLista()[c.dentro]) = marca;
    auto m = M::crear();
    m->conjunto = conjunto;
    m->datosOriginalTesk = entrada;
    m->importarDeTesk();
    for (std::size_t j = 0; j < campos.size(); ++j)
      EXPECT_EQ(m.get()->*campos[j].campo == marca, j == k) << "campo " << j;
    if (c.seEscribe) {
      EXPECT_EQ(en(m->exportarAAplicacionTesk(), c), marca);
    }
  }
}

TEST_F(ConjuntoConProyecto, EntradasDeHuecosYPuentesTermicos) {
  auto h = MedidaMejoraHueco::crear();
  h->nombre = Valor("Ventanas");
  h->huecosSurCheck = Valor(true);
  h->huecosLucernariosCheck = Valor(true);
  const Valor d = h->exportarAAplicacionTesk()[2];
  ASSERT_EQ(d.tamano(), 21u);
  EXPECT_EQ(huella(d[0]), huella(L({Valor(false), Valor(false), Valor(false), Valor(true), Valor(false), Valor(false),
                                    Valor(true), Valor(false), Valor(false)})));
  EXPECT_EQ(huella(L({d[3], d[4], d[10], d[12], d[15]})),
            huella(L({Valor("2.0"), Valor("1.0"), Valor(100.0), Valor("20.0"), Valor("2.0")})));
  EXPECT_EQ(d[20].tamano(), 25u);
  // Twenty data items (no fixed list) read; the fixed list is written back.
  auto leida = MedidaMejoraHueco::crear();
  Valor entrada = h->exportarAAplicacionTesk();
  entrada.elementosLista()[2].elementosLista().pop_back();
  leida->datosOriginalTesk = entrada;
  leida->importarDeTeskHueco();
  EXPECT_EQ(huella(leida->exportarAAplicacionTesk()), huella(h->exportarAAplicacionTesk()));

  auto pt = MedidaMejoraPT::crear();
  pt->nombre = Valor("PT");
  pt->tipo = Valor("Contorno de hueco");
  pt->transmitanciaContornoDeHueco = Valor(0.25);
  pt->transmitanciaPilarEnEsquina = Valor(0.0);
  const Valor e = pt->exportarAAplicacionTesk();
  EXPECT_EQ(e[1], Valor("Contorno de hueco"));
  EXPECT_EQ(huella(L({e[2][2], e[2][3], e[2][4], e[2][5], e[2][0], e[2][1], e[2][18], e[2][19]})),
            huella(L({Valor(false), Valor("0.0"), Valor(true), Valor("0.25"), Valor(false), Valor("None"), Valor(false),
                      Valor("")})));
  auto ptLeida = MedidaMejoraPT::crear();
  ptLeida->conjunto = conjunto;
  ptLeida->datosOriginalTesk = e;
  ptLeida->importarDeTesk();
  EXPECT_EQ(ptLeida->transmitanciaContornoDeHueco, Valor(0.25));
  EXPECT_TRUE(ptLeida->transmitanciaPilarEnEsquina.esNada());  // unticked: left as it was

  // Every kind ticked, one of them failing (its ψ no number, or missing where the list ends): the read
  // stops there, the kinds before it read, those after it left as they were.
  using D = tesk::filas::DatosPuentesMedida;
  const char* psis[D::kTipos] = {"0.25", "0.5", "0.75", "1.0", "1.25", "1.5", "1.75", "2.0", "2.25"};
  for (const bool cortada : {false, true})
    for (std::size_t malo = 0; malo < D::kTipos; ++malo) {
      SCOPED_TRACE(std::string(cortada ? "sin ψ, tipo " : "ψ que no es número, tipo ") + std::to_string(malo));
      Valor entrada = e.copiaProfunda();
      comun::Lista& datos = entrada.elementosLista()[2].elementosLista();
      for (std::size_t k = 0; k < D::kTipos; ++k) {
        datos[D::marca(k)] = Valor(true);
        datos[D::psi(k)] = Valor(psis[k]);
      }
      if (cortada)
        datos.resize(static_cast<std::size_t>(D::psi(malo)));
      else
        datos[D::psi(malo)] = Valor("abc");
      auto m = MedidaMejoraPT::crear();
      m->conjunto = conjunto;
      m->datosOriginalTesk = entrada;
      EXPECT_THROW(m->importarDeTesk(), comun::ErrorComplemento);
      EXPECT_EQ(m->nombre, Valor("PT"));
      const auto campos = MedidaMejoraPT::campos();
      for (std::size_t k = 0; k < D::kTipos; ++k)
        EXPECT_EQ(m.get()->*campos[k], k < malo ? Valor(std::stod(psis[k])) : Valor()) << "tipo " << k;
      m->delete_();
    }
}

TEST_F(ConjuntosConElHost, IdaYVueltaPorElArchivoDelHost) {
  exportar();
  // The host gives the first hot-water generator a tank.
  Valor listas = p->tesk->listadoConjuntosMMUsuario[0].objetoHost().atributo("mejoras")[1][1];
  bool conDeposito = false;
  for (const long k : {0, 4, 5})
    if (!conDeposito && listas[k].tamano()) {
      listas.elementosLista()[k].elementosLista()[0].elementosLista()[8] =
          L({Valor(true), Valor(""), Valor("80.0"), Valor("60.0"), Valor("3.33"), Valor("Conocido")});
      conDeposito = true;
    }
  ASSERT_TRUE(conDeposito);
  const Valor mejoras = p->tesk->listadoConjuntosMMUsuario[0].objetoHost().atributo("mejoras").copiaProfunda();
  const Valor analisis = p->tesk->datosAnalisis.copiaProfunda();
  std::map<std::string, std::string> campos;
  for (const auto& m : conjunto->inversos<MedidaMejora>("medidas")) campos[m->nombre.str()] = huella(m->exportarAAplicacionTeskDatosAnalisisEconomico());

  // Records 6 and 7 through the host's file.
  tesk::pruebas::CarpetaTemporal carpeta;
  auto registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  registros[5] = p->tesk->listadoConjuntosMMUsuario;
  registros[6] = p->tesk->datosAnalisis;
  tesk::escribirArchivoTesk(carpeta / "con_conjunto.tesk", registros);
  const auto leidos = tesk::leerArchivoTesk(carpeta / "con_conjunto.tesk");

  conjunto->borrarMedidas();
  conjunto->delete_();
  p->tesk->listadoConjuntosMMUsuario = leidos[5];
  p->tesk->datosAnalisis = leidos[6];
  p->importarDeTeskConjuntos();
  EXPECT_TRUE(p->avisosConjuntos.empty());
  const auto conjuntos = p->inversos<ConjuntoMedidaMejora>("conjuntos");
  ASSERT_EQ(conjuntos.size(), 1u);
  const auto& nuevo = conjuntos[0];
  EXPECT_EQ(nuevo->nombre, Valor("Conjunto 1"));
  EXPECT_EQ(nuevo->caracteristicas, Valor("Envolvente e instalaciones"));
  ASSERT_NE(nuevo->resultados(), nullptr);  // rated by the host on import
  std::map<std::string, std::string> leidas;
  for (const auto& m : nuevo->inversos<MedidaMejora>("medidas")) leidas[m->nombre.str()] = huella(m->exportarAAplicacionTeskDatosAnalisisEconomico());
  EXPECT_EQ(leidas, campos);  // every measure found its costs again, none included
  EXPECT_EQ(nuevo->get_medidaMejora_instalaciones()->inversos<Model>("instalaciones").size(),
            p->inversos<Model>("instalaciones").size());
  int depositos = 0;
  for (const auto& i : nuevo->get_medidaMejora_instalaciones()->inversos<Model>("instalaciones"))
    depositos += i->inversoUnico<Model>("depositoAcumulacion") ? 1 : 0;
  EXPECT_EQ(depositos, 1);

  exportar();
  EXPECT_EQ(huella(p->tesk->listadoConjuntosMMUsuario[0].objetoHost().atributo("mejoras")), huella(mejoras));
  EXPECT_EQ(huella(p->tesk->datosAnalisis[2]), huella(analisis[2]));
}

// Entries as the host makes them, through the host's file and back: only the intended losses.
TEST_F(ConjuntosConElHost, EntradasDelHostIdaYVuelta) {
  exportar();
  const Valor h = p->tesk->listadoConjuntosMMUsuario[0];
  Valor mejoras = h.objetoHost().atributo("mejoras");
  for (Valor& e : mejoras.elementosLista()[0].elementosLista()) {
    comun::Lista& datos = e.elementosLista()[2].elementosLista();
    if (e[0] == Valor("Puentes")) e.elementosLista()[1] = Valor("Mejora de Puentes Térmicos");  // the host's label
    if (e[0] == Valor("SATE")) {  // U-value mode with a thickness and conductivity the host kept
      datos[7] = Valor("0.035");
      datos[8] = Valor("0.05");
    }
    if (e[0] == Valor("Ventanas")) datos[20] = L({Valor("otro"), Valor(1)});
  }
  tesk::pruebas::CarpetaTemporal carpeta;
  auto registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  registros[5] = p->tesk->listadoConjuntosMMUsuario;
  registros[6] = p->tesk->datosAnalisis;
  tesk::escribirArchivoTesk(carpeta / "host.tesk", registros);
  const auto leidos = tesk::leerArchivoTesk(carpeta / "host.tesk");
  const Valor enviadas = leidos[5][0].objetoHost().atributo("mejoras").copiaProfunda();
  conjunto->borrarMedidas();
  conjunto->delete_();
  p->tesk->listadoConjuntosMMUsuario = leidos[5];
  p->tesk->datosAnalisis = leidos[6];
  p->importarDeTeskConjuntos();
  ASSERT_TRUE(p->avisosConjuntos.empty());
  const auto nuevo = p->inversos<ConjuntoMedidaMejora>("conjuntos")[0];
  ASSERT_EQ(nuevo->listado_medidasMejora_PT().size(), 1u);
  EXPECT_EQ(nuevo->listado_medidasMejora_PT()[0]->tipo, Valor("Mejora de Puentes Térmicos"));
  exportar();
  const Valor vueltas = p->tesk->listadoConjuntosMMUsuario[0].objetoHost().atributo("mejoras");
  ASSERT_EQ(vueltas[0].tamano(), enviadas[0].tamano());
  for (std::size_t i = 0; i < enviadas[0].tamano(); ++i) {
    Valor esperada = enviadas[0][static_cast<long>(i)].copiaProfunda();
    comun::Lista& datos = esperada.elementosLista()[2].elementosLista();
    if (esperada[0] == Valor("SATE")) datos[7] = datos[8] = Valor("");  // not kept in U-value mode
    if (esperada[0] == Valor("Ventanas")) {  // the fixed list in place of the host's
      datos[20] = vueltas[0][static_cast<long>(i)][2][20];
      EXPECT_EQ(datos[20].tamano(), 25u);
    }
    EXPECT_EQ(huella(vueltas[0][static_cast<long>(i)]), huella(esperada)) << esperada[0].str();
  }
  EXPECT_EQ(huella(vueltas[1]), huella(enviadas[1]));
}

// A whole-building set made in the model: its file beside the project, rated, through the host's file
// and back with its costs and its improved project.
TEST_F(ConjuntosConElHost, ConjuntoDeEdificioCompletoConSuArchivo) {
  tesk::pruebas::CarpetaTemporal carpeta;
  auto registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  tesk::escribirArchivoTesk(carpeta / "casa.tesk", registros);
  // The improved building: every opaque element with U 0.3.
  auto mejorado = registros;
  mejorado[3] = mejorado[3].copiaProfunda();
  for (Valor& o : mejorado[3].elementosLista()[0].elementosLista()) o.elementosLista()[3] = Valor(0.3);
  std::filesystem::create_directories(carpeta / "obras");
  tesk::escribirArchivoTesk(carpeta / "obras" / "mejorada.tesk", mejorado);
  tesk::application().main->abrirArchivo(carpeta / "casa.tesk");
  p->tesk->filename = Valor((carpeta / "casa.tesk").string());
  conjunto->borrarMedidas();
  conjunto->delete_();

  auto completo = ConjuntoMedidaMejoraEdificioCompleto::crear(
      {{"nombre", Valor("Rehabilitación")}, {"proyecto", Valor(p)}, {"ruta", Valor("obras\\mejorada.tesk")}});
  auto medida = MedidaMejoraEdificioCompleto::crear();
  medida->conjunto = completo;
  medida->nombre = Valor("Rehabilitación");
  medida->inversion = Valor(90000.0);
  medida->vidaUtil = Valor(40.0);
  medida->costeMantenimiento = Valor();
  exportar();
  const Valor h = p->tesk->listadoConjuntosMMUsuario[0];
  EXPECT_EQ(h.objetoHost().atributo("mejoras"), Valor((carpeta / "obras" / "mejorada.tesk").string()));
  ASSERT_NE(completo->resultados(), nullptr);
  EXPECT_LT(completo->resultados()->numero("enPrimNoRen"), p->resultados()->numero("enPrimNoRen"));

  registros[5] = p->tesk->listadoConjuntosMMUsuario;
  registros[6] = p->tesk->datosAnalisis;
  tesk::escribirArchivoTesk(carpeta / "casa.tesk", registros);
  const auto leidos = tesk::leerArchivoTesk(carpeta / "casa.tesk");
  completo->borrarMedidas();
  completo->delete_();
  p->tesk->listadoConjuntosMMUsuario = leidos[5];
  p->tesk->datosAnalisis = leidos[6];
  p->importarDeTeskConjuntos();
  ASSERT_TRUE(p->avisosConjuntos.empty());
  const auto leido =
      std::dynamic_pointer_cast<ConjuntoMedidaMejoraEdificioCompleto>(p->inversos<ConjuntoMedidaMejora>("conjuntos")[0]);
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->nombre, Valor("Rehabilitación"));
  EXPECT_EQ(leido->ruta, Valor("Rehabilitación"));
  const auto medidas = leido->inversos<MedidaMejora>("medidas");
  ASSERT_EQ(medidas.size(), 1u);
  EXPECT_EQ(medidas[0]->datosOriginalTesk, Valor((carpeta / "obras" / "mejorada.tesk").string()));
  EXPECT_EQ(medidas[0]->inversion, Valor(90000.0));
  EXPECT_EQ(medidas[0]->vidaUtil, Valor(40.0));
  EXPECT_TRUE(medidas[0]->costeMantenimiento.esNada());
  // Its improved project, made on import, holds the improved building.
  const auto N = leido->proyectoMejorado.get();
  ASSERT_NE(N, nullptr);
  EXPECT_EQ(N->resultados()->atributo("enPrimNoRen"), leido->resultados()->atributo("enPrimNoRen"));
  for (const Valor& o : N->tesk->listadoCerramientos().elementos()) EXPECT_EQ(o[3], Valor(0.3));

  // A relative file name may not leave the project's folder.
  auto fuera = ConjuntoMedidaMejoraEdificioCompleto::crear(
      {{"nombre", Valor("Fuera")}, {"proyecto", Valor(p)}, {"ruta", Valor("../otra.tesk")}});
  EXPECT_THROW(fuera->exportarAAplicacionTesk(), comun::ErrorComplemento);
  tesk::application().reiniciar();
}

TEST_F(ConjuntosConElHost, CalificacionYAhorros) {
  p->inversoUnico<PreciosEnergia>("preciosEnergia")->completarPreciosEnergia();
  conjunto->calculoCalificacion();
  ASSERT_NE(conjunto->resultados(), nullptr);
  EXPECT_GT(conjunto->porcAhorroDdaBrutaCal(), 0.0);  // better walls, roof and windows
  EXPECT_GT(conjunto->ahorroEconomicoAnual(), 0.0);
  EXPECT_TRUE(conjunto->van().esNada());  // the roof measure has no service life
  for (const auto& m : conjunto->inversos<MedidaMejora>("medidas")) {
    m->vidaUtil = Valor(20.0);
    m->costeMantenimiento = Valor(0.0);
  }
  ASSERT_TRUE(conjunto->van().esNumero());
  ASSERT_TRUE(conjunto->payBack().esNumero());
  // The indicators from their definitions: all lives 20 years and no maintenance, so the payback is
  // ΣI / S and the NPV that of a growing annuity, −ΣI + S / (r − g) · (1 − ((1 + g) / (1 + r))^20).
  double inversion = 0.0;
  for (const auto& m : conjunto->inversos<MedidaMejora>("medidas")) inversion += m->inversion.numero();
  const auto precios = p->inversoUnico<PreciosEnergia>("preciosEnergia");
  const double S = conjunto->ahorroEconomicoAnual(), r = precios->tipoInteres.numero() / 100.0,
               g = precios->incrementoPrecioEnergia.numero() / 100.0;
  ASSERT_NE(r, g);
  EXPECT_NEAR(conjunto->payBack().numero(), inversion / S, 1e-9);
  EXPECT_NEAR(conjunto->van().numero(), -inversion + S / (r - g) * (1.0 - std::pow((1.0 + g) / (1.0 + r), 20.0)),
              1e-6 * inversion);
  // The sample's own figures, pinned (the window measure leaves the entrance door as it is).
  EXPECT_NEAR(conjunto->porcAhorroDdaBrutaCal(), 53.97, 1e-9);
  EXPECT_NEAR(S, 1086.753673372476, 1e-6);
  EXPECT_NEAR(inversion, 14000.0, 1e-9);
  // A window measure with the default solar factor 2.0 is no window the host can rate.
  conjunto->listado_medidasMejora_Hueco()[0]->nuevoFS = Valor(2.0);
  try {
    conjunto->calculoCalificacion();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("«Ventanas»"), std::string::npos) << e.what();
  }
}

// A thermal-bridge entry needs every tick and the ψ of each ticked kind, no more: a data list that
// ends after the last tick, that kind unticked, keeps its set (read, and rated by the host); one that
// lacks a tick, or the ψ of a ticked kind, is refused by the host's rating and by the measure's reader,
// each saying how many items it needs, and the set is set aside.
TEST_F(ConjuntosConElHost, PuentesTermicosConLaListaQueTerminaTrasLaUltimaMarca) {
  using D = tesk::filas::DatosPuentesMedida;
  exportar();
  const Valor enviado = p->tesk->listadoConjuntosMMUsuario[0];
  const struct {
    const char* caso;
    std::size_t elementos;
    bool ultimaMarcada;
    std::size_t necesarios;  // 0 when the list is whole
  } casos[] = {
      {"termina tras la última marca, sin marcar", D::kPosicionesMarcas, false, 0},
      {"la última marca marcada sin su valor", D::kPosicionesMarcas, true, D::kPosicionesMarcas + 1},
      {"falta la última marca", D::kPosicionesMarcas - 1, false, D::kPosicionesMarcas},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Valor h = enviado.copiaProfunda();
    Valor entrada;
    for (Valor& e : h.objetoHost().atributo("mejoras").elementosLista()[0].elementosLista()) {
      if (e[0] != Valor("Puentes")) continue;
      comun::Lista& datos = e.elementosLista()[2].elementosLista();
      datos.resize(c.elementos);
      const auto ultima = static_cast<std::size_t>(D::marca(D::kTipos - 1));
      if (ultima < datos.size()) datos[ultima] = Valor(c.ultimaMarcada);
      entrada = e;
    }
    ASSERT_TRUE(entrada.esSecuencia());
    for (const auto& viejo : p->inversos<ConjuntoMedidaMejora>("conjuntos")) {
      viejo->borrarMedidas();
      viejo->delete_();
    }
    p->tesk->listadoConjuntosMMUsuario = L({h});
    p->importarDeTeskConjuntos();
    const auto conjuntos = p->inversos<ConjuntoMedidaMejora>("conjuntos");
    if (!c.necesarios) {
      EXPECT_TRUE(p->avisosConjuntos.empty()) << (p->avisosConjuntos.empty() ? "" : p->avisosConjuntos[0]);
      ASSERT_EQ(conjuntos.size(), 1u);
      EXPECT_NE(conjuntos[0]->resultados(), nullptr);
      ASSERT_EQ(conjuntos[0]->listado_medidasMejora_PT().size(), 1u);
      EXPECT_EQ(conjuntos[0]->listado_medidasMejora_PT()[0]->transmitanciaFachadaConForjado, Valor(0.45));
      continue;
    }
    EXPECT_TRUE(conjuntos.empty());
    ASSERT_EQ(p->avisosConjuntos.size(), 1u);
    const std::string n = std::to_string(c.necesarios);
    EXPECT_NE(p->avisosConjuntos[0].find("al menos " + n + " elementos"), std::string::npos) << p->avisosConjuntos[0];
    auto suyo = ConjuntoMedidaMejora::crear();
    suyo->proyecto = p;
    auto medida = MedidaMejoraPT::crear();
    medida->conjunto = suyo;
    medida->datosOriginalTesk = entrada;
    try {
      medida->importarDeTesk();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_TRUE(std::string(e.what()).ends_with(", no " + n)) << e.what();
    }
    suyo->borrarMedidas();
    suyo->delete_();
  }
}

TEST_F(ConjuntosConElHost, UnConjuntoQueNoSeLeeSeGuardaAparte) {
  exportar();
  const Valor bueno = p->tesk->listadoConjuntosMMUsuario[0];
  Valor malo = tesk::grupoMedidasMejora({.nombre = Valor("Roto"), .mejoras = L({L({L({Valor("x")})}), L({})})});
  p->tesk->listadoConjuntosMMUsuario = L({malo, bueno, tesk::nuevoObjetoHost("otro", "GrupoMedidasMejora")});
  conjunto->borrarMedidas();
  conjunto->delete_();
  p->importarDeTeskConjuntos();
  const auto conjuntos = p->inversos<ConjuntoMedidaMejora>("conjuntos");
  ASSERT_EQ(conjuntos.size(), 1u);
  EXPECT_EQ(conjuntos[0]->nombre, Valor("Conjunto 1"));
  ASSERT_EQ(p->avisosConjuntos.size(), 1u);
  EXPECT_NE(p->avisosConjuntos[0].find("«Roto»"), std::string::npos);
  // Re-reading the same host set drops its old measures first.
  const auto medidas = conjuntos[0]->inversos<MedidaMejora>("medidas").size();
  p->importarDeTeskConjuntos();
  EXPECT_EQ(conjuntos[0]->inversos<MedidaMejora>("medidas").size(), medidas);
  EXPECT_EQ(p->avisosConjuntos.size(), 1u);
  // The set kept aside goes back to the host unchanged, in its place.
  exportar();
  ASSERT_EQ(p->tesk->listadoConjuntosMMUsuario.tamano(), 2u);
  EXPECT_TRUE(p->tesk->listadoConjuntosMMUsuario[0].mismoObjeto(malo));
  EXPECT_TRUE(p->tesk->listadoConjuntosMMUsuario[1].mismoObjeto(bueno));
}

// A set whose reading leaves a number outside its field (a cost row's investment below 0, a service life
// below a year) is set aside as one that cannot be read, naming the measure, the field and why, on every
// road that reads the sets, a walk after the import or none.
TEST_F(ConjuntosConElHost, UnConjuntoConUnNumeroFueraDeSuCampoSeGuardaAparte) {
  using F = tesk::filas::FilaCoste;
  exportar();
  const Valor costes = p->tesk->datosAnalisis[tesk::filas::DatosAnalisis::kCostesMedidas].copiaProfunda();
  const struct {
    long celda;
    const char* valor;
    std::string motivo;
  } casos[] = {
      {F::kInversion, "-3000.0", "Medida de mejora «SATE», Inversión de la medida de mejora: debe ser mayor o igual que 0"},
      {F::kVidaUtil, "0.5",
       "Medida de mejora «SATE», Vida útil de la medida de mejora: debe ser mayor o igual que 1 (el análisis económico "
       "cuenta la vida útil en años enteros, al menos uno)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    Valor filas = costes.copiaProfunda();
    ASSERT_EQ(filas[0][F::kMedida], Valor("SATE"));
    filas[0].elementosLista()[c.celda] = Valor(c.valor);
    p->tesk->datosAnalisis.elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas] = filas;
    for (const auto& viejo : p->inversos<ConjuntoMedidaMejora>("conjuntos")) {
      viejo->borrarMedidas();
      viejo->delete_();
    }
    p->importarDeTeskConjuntos();
    EXPECT_TRUE(p->inversos<ConjuntoMedidaMejora>("conjuntos").empty());
    ASSERT_EQ(p->avisosConjuntos.size(), 1u);
    EXPECT_EQ(p->avisosConjuntos[0], "El conjunto de medidas «Conjunto 1» no se ha leído: " + c.motivo);
  }
}

// A road that reads the base case only keeps the host's sets as they are: each goes back unchanged,
// in its place, with its cost rows in theirs; the project's new sets follow; a set read only when
// picked, the others kept so, the project's own sets its own; a set taken out is gone.
TEST_F(ConjuntosConElHost, LosConjuntosConservadosVuelvenComoEranYEnSuOrden) {
  exportar();
  const Valor a = p->tesk->listadoConjuntosMMUsuario[0];
  const Valor b = a.copiaProfunda();
  tesk::ponerAtributo(b, "nombre", Valor("Otro"));
  comun::Lista filas = p->tesk->datosAnalisis[2].elementos();
  const std::size_t filasA = filas.size();
  ASSERT_GT(filasA, 0u);
  for (std::size_t i = 0; i < filasA; ++i) {
    Valor f = filas[i].copiaProfunda();
    f.elementosLista()[1] = Valor("Otro");
    filas.push_back(f);
  }
  filas.push_back(L({Valor("Huérfana"), Valor("Ninguno"), Valor(1.0)}));  // a row of no set: dropped
  p->tesk->listadoConjuntosMMUsuario = L({b, Valor("no es un conjunto"), a});
  p->tesk->datosAnalisis.elementosLista()[2] = Valor::lista(filas);
  const std::string antesA = huella(a), antesB = huella(b);
  conjunto->borrarMedidas();
  conjunto->delete_();

  p->conservarConjuntosTesk();
  EXPECT_TRUE(p->inversos<ConjuntoMedidaMejora>("conjuntos").empty()) << "nothing read";
  auto nuevo = ConjuntoMedidaMejora::crear({{"nombre", Valor("Nivel 1")}, {"proyecto", Valor(p)}});
  auto medidaNueva = MedidaMejoraAislamiento::crear();
  medidaNueva->conjunto = nuevo;
  medidaNueva->nombre = Valor("Fachadas");
  medidaNueva->aislaFachada = Valor(true);
  medidaNueva->nuevaU = Valor(0.3);
  exportar();
  const Valor& lista = p->tesk->listadoConjuntosMMUsuario;
  ASSERT_EQ(lista.tamano(), 3u);
  EXPECT_TRUE(lista[0].mismoObjeto(b));
  EXPECT_TRUE(lista[1].mismoObjeto(a));
  EXPECT_TRUE(lista[2].mismoObjeto(nuevo->conjuntoTesk));
  EXPECT_EQ(huella(a), antesA);
  EXPECT_EQ(huella(b), antesB);
  std::vector<std::string> nombresFilas;
  for (const Valor& f : p->tesk->datosAnalisis[2].elementos()) nombresFilas.push_back(f[1].str());
  std::vector<std::string> esperadas(filasA, "Conjunto 1");
  esperadas.insert(esperadas.end(), filasA, "Otro");
  esperadas.push_back("Nivel 1");
  EXPECT_EQ(nombresFilas, esperadas);

  // Read later (the report's road), each set is written in its place by the set that mirrors it.
  p->importarDeTeskConjuntos();
  EXPECT_EQ(p->inversos<ConjuntoMedidaMejora>("conjuntos").size(), 3u);
  exportar();
  ASSERT_EQ(p->tesk->listadoConjuntosMMUsuario.tamano(), 3u);
  EXPECT_EQ(tesk::atributo(p->tesk->listadoConjuntosMMUsuario[0], "nombre"), Valor("Otro"));
  EXPECT_EQ(tesk::atributo(p->tesk->listadoConjuntosMMUsuario[1], "nombre"), Valor("Conjunto 1"));
  EXPECT_EQ(tesk::atributo(p->tesk->listadoConjuntosMMUsuario[2], "nombre"), Valor("Nivel 1"));

  // Read again with only `a` picked (the road of `recorrido`): the set that mirrored `b` goes, its host
  // object back as it stands, in its place, with its rows; the new level, which the export wrote for
  // the project, stays the project's, neither read again nor kept aside.
  const std::string escritoB = huella(b);
  const Valor nivel = nuevo->conjuntoTesk;
  const std::string escritoNivel = huella(nivel);
  p->importarDeTeskConjuntosElegidos([&](const Valor& h) { return h.mismoObjeto(a); });
  const auto leidos = p->inversos<ConjuntoMedidaMejora>("conjuntos");
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(std::count(leidos.begin(), leidos.end(), nuevo), 1);
  EXPECT_EQ(std::count_if(leidos.begin(), leidos.end(), [&](const auto& c) { return c->conjuntoTesk.mismoObjeto(a); }), 1);
  EXPECT_TRUE(p->avisosConjuntos.empty());
  exportar();
  ASSERT_EQ(p->tesk->listadoConjuntosMMUsuario.tamano(), 3u);
  EXPECT_TRUE(p->tesk->listadoConjuntosMMUsuario[0].mismoObjeto(b));
  EXPECT_TRUE(p->tesk->listadoConjuntosMMUsuario[2].mismoObjeto(nivel));
  EXPECT_EQ(huella(b), escritoB);
  EXPECT_EQ(huella(nivel), escritoNivel);
  nombresFilas.clear();
  for (const Valor& f : p->tesk->datosAnalisis[2].elementos()) nombresFilas.push_back(f[1].str());
  EXPECT_EQ(nombresFilas, esperadas);

  // Taken out, whether read or kept aside: neither it nor its rows come back.
  p->quitarConjuntoTesk(a);
  p->conservarConjuntosTesk();
  p->quitarConjuntoTesk(b);
  exportar();
  ASSERT_EQ(p->tesk->listadoConjuntosMMUsuario.tamano(), 1u);
  EXPECT_EQ(tesk::atributo(p->tesk->listadoConjuntosMMUsuario[0], "nombre"), Valor("Nivel 1"));
  for (const Valor& f : p->tesk->datosAnalisis[2].elementos()) EXPECT_EQ(f[1], Valor("Nivel 1"));
}

}  // namespace
}  // namespace interfazTesk
