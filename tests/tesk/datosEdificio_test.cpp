// The simulator's rating engine on the sample house and variants of it.

#include "tesk/datosEdificio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "ayudaPruebas.h"
#include "calificarEstructuras.h"
#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "formaRechazo.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/carpetaDatos.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/medidas.h"
#include "tesk/muestra/viviendaD3.h"

namespace tesk {
namespace {

using comun::Lista;
using comun::Valor;

// The sample's raw structures, deep-copied so that a test may change them.
struct Casa {
  Valor gen, envolvente, instalaciones;
  Casa() {
    const auto r = muestra::registrosViviendaD3();
    gen = r[2].copiaProfunda();
    envolvente = r[3].copiaProfunda();
    instalaciones = r[4].copiaProfunda();
  }
  Lista& opacos() { return envolvente[0].elementosLista(); }
  Lista& huecos() { return envolvente[1].elementosLista(); }
  void enSevilla() {
    gen.elementosLista()[2] = Valor("Sevilla");
    gen.elementosLista()[3] = Valor("Sevilla");
    gen.elementosLista()[4] = Valor("B4");
  }
  // External insulation on every opaque element and low-emissivity double glazing.
  void aislada() {
    for (Valor& o : opacos()) o.elementosLista()[3] = Valor(0.3);
    for (Valor& h : huecos()) ponerAtributo(h, "Uvidrio", Valor(1.4));
  }
  std::unique_ptr<datosEdificio> calificar(bool terciario = false) const {
    return pruebas::calificarEstructuras(gen, envolvente, instalaciones, terciario);
  }
};

double dato(const datosEdificio& d, const char* nombre) { return d.datosResultados->numero(nombre); }
char letra(const datosEdificio& d, const char* indicador) {
  return d.datosResultados->atributo(std::string(indicador) + "_nota").texto().front();
}

TEST(CalificacionSimulador, LaMuestraSeCalificaConTodosSusResultados) {
  const Casa c;
  const auto d = c.calificar();
  ASSERT_TRUE(d->casoValido.verdad()) << d->mensajeAviso.str();
  EXPECT_EQ(d->mensajeAviso, Valor(""));
  EXPECT_EQ(d->datosIniciales.zonaHE1PeninsularOExtrapeninsular, Valor("D3_peninsular"));
  EXPECT_EQ(d->datosIniciales.area, Valor(120.0));

  // An uninsulated 1975 house in D3: a large heating demand, some cooling, hot water for four.
  EXPECT_GT(dato(*d, "ddaBrutaCal"), 100.0);
  EXPECT_LT(dato(*d, "ddaBrutaCal"), 400.0);
  EXPECT_GT(dato(*d, "ddaBrutaRef"), 0.0);
  // 112 l/day heated from 12 to 60 °C over 120 m².
  EXPECT_NEAR(dato(*d, "ddaBrutaACS"), 112 * 365 * 4.186 / 3600 * 48 / 120, 1e-9);
  EXPECT_EQ(dato(*d, "ddaNetaCal"), dato(*d, "ddaBrutaCal"));
  // The solar panels take 60 % of the hot water.
  EXPECT_NEAR(dato(*d, "ddaNetaACS"), 0.4 * dato(*d, "ddaBrutaACS"), 1e-9);

  // The boiler covers heating and hot water at 85 %; the split unit cools the first floor (half the
  // house) at its seasonal efficiency, the reference machine the rest at 250 %.
  EXPECT_NEAR(dato(*d, "enFinalCal"), dato(*d, "ddaBrutaCal") / 0.85, 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalACS"), dato(*d, "ddaNetaACS") / 0.85, 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalReal_GasNatural"), dato(*d, "enFinalCal") + dato(*d, "enFinalACS"), 1e-9);
  const Valor& split = c.instalaciones[2][0];
  const double estacionalSplit = split[2][2].numero() / 100.0;
  EXPECT_GT(estacionalSplit, 1.0);
  EXPECT_NEAR(dato(*d, "enFinalRef"), 0.5 * dato(*d, "ddaBrutaRef") / estacionalSplit + 0.5 * dato(*d, "ddaBrutaRef") / 2.5,
              1e-9);
  EXPECT_NEAR(dato(*d, "enFinalReal_Electricidad"), dato(*d, "enFinalRef"), 1e-9);
  EXPECT_EQ(dato(*d, "enFinalReal_Gasoil"), 0.0);
  // The per-service split of each fuel: the boiler's gas goes to heating and hot water, the cooling is
  // all electricity.
  EXPECT_NEAR(dato(*d, "enFinalCal_GasNatural"), dato(*d, "enFinalCal"), 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalACS_GasNatural"), dato(*d, "enFinalACS"), 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalRef_Electricidad"), dato(*d, "enFinalRef"), 1e-9);
  EXPECT_EQ(dato(*d, "enFinalRef_GasNatural"), 0.0);
  EXPECT_EQ(dato(*d, "enFinalCal_Electricidad"), 0.0);
  // Gas 1.190 and mainland electricity 1.954 kWh of non-renewable primary energy per kWh.
  EXPECT_NEAR(dato(*d, "enPrimNoRen"),
              1.190 * dato(*d, "enFinalReal_GasNatural") + 1.954 * dato(*d, "enFinalReal_Electricidad"), 1e-9);
  EXPECT_NEAR(dato(*d, "emisiones"),
              0.252 * dato(*d, "enFinalReal_GasNatural") + 0.331 * dato(*d, "enFinalReal_Electricidad"), 1e-9);
  EXPECT_NEAR(dato(*d, "enPrim"), dato(*d, "enPrimNoRen") + dato(*d, "enPrimRen"), 1e-9);

  // Per service and fuel name: the boiler's gas, the cooling's electricity, nothing else.
  EXPECT_EQ(d->datosResultados->atributo("diccNombresCombustibles").dicc().en(Valor("GasNatural")), Valor("Gas Natural"));
  EXPECT_NEAR(dato(*d, "enFinalCal_Gas Natural"), dato(*d, "enFinalCal"), 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalACS_Gas Natural"), dato(*d, "enFinalACS"), 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalRef_Electricidad"), dato(*d, "enFinalRef"), 1e-9);
  double suma = 0.0;
  for (const auto& [clave, nombre] : d->datosResultados->atributo("diccNombresCombustibles").dicc())
    for (const char* s : {"ACS", "Cal", "Ref", "Contrib", "Ilum", "Ventiladores", "Bombas", "TorresRef"})
      suma += d->datosResultados->numero(std::string("enFinal") + s + "_" + nombre.texto());
  EXPECT_NEAR(suma, dato(*d, "enFinal"), 1e-9);
  EXPECT_EQ(dato(*d, "enFinalContrib_Electricidad"), 0.0);

  const Valor porCombustible = d->datosResultados->calculoConsumoEnFinalSegunCombustible();
  EXPECT_EQ(porCombustible.tamano(), 8u);
  EXPECT_EQ(porCombustible.dicc().en(Valor("Gas Natural")), Valor(dato(*d, "enFinalReal_GasNatural")));

  for (const char* i : {"ddaBrutaCal", "ddaBrutaRef", "enPrimNoRen", "emisiones", "enPrimNoRenCal", "emisionesIlum"}) {
    const auto& r = *d->datosResultados;
    EXPECT_TRUE(r.tiene(std::string(i) + "_limiteAB")) << i;
    EXPECT_LE(r.numero(std::string(i) + "_limiteAB"), r.numero(std::string(i) + "_limiteFG")) << i;
    EXPECT_NE(std::string("ABCDEFG").find(letra(*d, i)), std::string::npos) << i;
  }
  // Poorer than the reference building of its zone.
  EXPECT_GT(dato(*d, "enPrimNoRen"), d->datosResultadosEdifRef->numero("enPrimNoRen"));
  EXPECT_GE(letra(*d, "enPrimNoRen"), 'E');
  EXPECT_GT(d->datosGlobales->UA_cerr, 0.0);
  EXPECT_NEAR(d->datosGlobales->renh, 0.63 * 2.5, 1e-12);
}

// The net demand is the gross one less each contribution's renewable share and recovered energy; the
// generators' final energy follows the net demand.
TEST(CalificacionSimulador, DatosInicialesParaUnCalculoExterno) {
  const Casa c;
  const auto d = c.calificar();
  const DatosIniciales& dI = d->datosIniciales;
  EXPECT_EQ(dI.tipoEdificio, Valor("Unifamiliar"));
  EXPECT_EQ(dI.provincia, Valor("Madrid"));
  EXPECT_EQ(dI.extrapeninsular, Valor(false));
  EXPECT_EQ(dI.Q_ACS, Valor(112.0));
  EXPECT_DOUBLE_EQ(dI.inerciaParticionesInteriores.numero(), 120.0 * 165000.0 / 800.0);  // "Media"
  // The boiler serves hot water and heating over the whole house, the split unit cools the first floor.
  for (const auto* lista : {dI.ACS.get(), dI.calefaccion.get()}) {
    ASSERT_EQ(lista->listado.size(), 1u);
    EXPECT_EQ(lista->listado[0]->rendimiento, Valor(85.0));
    EXPECT_EQ(lista->listado[0]->combustible, Valor("Gas Natural"));
    EXPECT_EQ(lista->listado[0]->generador, Valor("Caldera Estándar"));
    EXPECT_DOUBLE_EQ(lista->coberturaM2.numero(), 120.0);
    EXPECT_DOUBLE_EQ(lista->listado[0]->coberturaPorc.numero(), 1.0);
  }
  ASSERT_EQ(dI.refrigeracion->listado.size(), 1u);
  EXPECT_DOUBLE_EQ(dI.refrigeracion->coberturaM2.numero(), 60.0);
  ASSERT_EQ(dI.contribuciones->listado.size(), 1u);
  EXPECT_EQ(dI.contribuciones->listado[0].porcACS, Valor("60.0"));
  EXPECT_EQ(dI.contribuciones->listado[0].electricidadGen, Valor(""));
  EXPECT_EQ(dI.sistemasIluminacion.tamano(), 0u);
  // A deep copy shares nothing with its list.
  const auto copia = dI.calefaccion->copiaProfunda();
  copia->listado[0]->rendimiento = Valor(90.0);
  EXPECT_EQ(dI.calefaccion->listado[0]->rendimiento, Valor(85.0));
  EXPECT_DOUBLE_EQ(datosEdificioGlobales(dI)->renh, 0.63 * 2.5);
  DatosIniciales sinAltura = dI;
  sinAltura.altura = Valor("");
  EXPECT_THROW((void)datosEdificioGlobales(sinAltura), comun::ErrorComplemento);
}

TEST(CalificacionSimulador, ListasDeElementosDeLaEnvolvente) {
  Casa c;
  c.opacos()[1].elementosLista()[1] = Valor::bytes("Partici\xf3n Interior");  // a cp1252 kind
  c.opacos()[1].elementosLista().back() = Valor::bytes("vertical");            // with a partition's contact
  const auto d = c.calificar();
  ASSERT_TRUE(d->casoValido.verdad()) << d->mensajeAviso.str();
  const Valor& envolvente = c.envolvente;
  ASSERT_EQ(d->listadoCerramientos.tamano(), envolvente[0].tamano());
  ASSERT_EQ(d->listadoPT.tamano(), envolvente[2].tamano());
  ASSERT_EQ(d->listadoHuecos.tamano(), envolvente[1].tamano());
  for (std::size_t i = 0; i < envolvente[0].tamano(); ++i) {
    const Valor& o = envolvente[0][static_cast<long>(i)];
    const Valor& r = d->listadoCerramientos[static_cast<long>(i)];
    EXPECT_EQ(r.objetoHost().clase, "Cerramiento");
    EXPECT_EQ(atributo(r, "nombre"), o[0]);
    EXPECT_EQ(atributo(r, "U"), o[3]);
    EXPECT_EQ(atributo(r, "masaM2"), o[4]);
    EXPECT_TRUE(atributo(r, "tipo").esTexto() && atributo(r, "enContactoCon").esTexto());
  }
  EXPECT_EQ(atributo(d->listadoCerramientos[1], "tipo"), Valor("Partición Interior"));
  EXPECT_EQ(atributo(d->listadoCerramientos[0], "enContactoCon"), Valor("aire"));
  for (std::size_t i = 0; i < envolvente[1].tamano(); ++i)
    EXPECT_EQ(d->listadoHuecos[static_cast<long>(i)], envolvente[1][static_cast<long>(i)]);  // the openings' own objects
  const Valor& p = envolvente[2][0];
  const Valor& r = d->listadoPT[0];
  EXPECT_EQ(atributo(r, "nombre"), p[0]);
  EXPECT_EQ(atributo(r, "fi"), p[3]);
  EXPECT_EQ(atributo(r, "longitud"), p[4]);
  EXPECT_EQ(atributo(r, "cerramiento"), p[7]);

  // Rated again as a case that cannot be rated, it keeps no elements.
  d->datosGenerales.elementosLista()[6] = Valor("");
  d->calificacion();
  ASSERT_FALSE(d->casoValido.verdad());
  EXPECT_EQ(d->listadoCerramientos.tamano() + d->listadoHuecos.tamano() + d->listadoPT.tamano(), 0u);
}

// One small building worked by hand from EN ISO 13790:2008's formulas (12.2: the utilisation factor
// η = (1 − γ^a) / (1 − γ^(a+1)) with a = 1 + τ/15 and τ = C_m / H), as the engine applies them to its
// heating season (October–May, 243 days) and cooling season (June–September, 122 days). The building:
// 100 m² of floor, 2.5 m high, in Alcalá de Henares (GD_I 2430, GD_V 582 in data/localidades), medium
// mass (C_m 165 000 J/K per m² of floor, Table 12), 0.63 air changes per hour, 100 l of hot water a
// day; 200 m² of wall against the ground at U 0.5 (no sun), a bridge of ψ 0.5 W/mK over 20 m, no
// openings; residential gains 4.81 W/m². The reference building has no façade to the air, no roof, no
// floor and no opening: no junction of its own.
//   H = 200 × 0.5 + 0.5 × 20 + 0.34 × 0.63 × 250 = 100 + 10 + 53.55 = 163.55 W/K
//   τ = 165 000 × 100 / 3600 / 163.55 = 28.0240 h; a = 1 + 28.0240 / 15 = 2.868270
//   heating: Q_ht = 163.55 × 2430 × 24 / 1000 = 9538.236 kWh; Q_gn = 4.81 × 100 × 243 × 24 / 1000 = 2805.192 kWh;
//            γ = 0.294100, η = 0.978715, Q_H,nd = 9538.236 − 0.978715 × 2805.192 = 6792.753 kWh
//   cooling: θe = 20 + 582 / 122 = 24.770492 °C; Q_ht = 163.55 × (25 − 24.770492) × 122 × 24 / 1000 = 109.9056 kWh;
//            Q_gn = 4.81 × 100 × 122 × 24 / 1000 = 1408.368 kWh; γ = Q_ht / Q_gn = 0.078038, η = 0.999387,
//            Q_C,nd = 1408.368 − 0.999387 × 109.9056 = 1298.530 kWh
//   hot water: 100 × 365 × 4.186 / 3600 × (60 − 12) = 2037.187 kWh
// With 16 in place of 15 in a, Q_H,nd would be 6802.019 and Q_C,nd 1298.553.
TEST(CalificacionSimulador, BalanceDeUnEdificioPequenoCalculadoAMano) {
  namespace mc = Calculos::motorCalificacion;
  const auto registros = muestra::registrosViviendaD3();
  Valor gen = registros[2].copiaProfunda();
  gen.elementosLista()[6] = Valor(100.0);  // useful floor area, m²
  gen.elementosLista()[9] = Valor(100.0);  // hot water, l/day
  const Valor envolvente = Valor::lista({Valor::lista({Valor::lista({"Muro", "Fachada", 200.0, 0.5, 300.0, "Norte", "terreno"})}),
                                         Valor::lista(), Valor::lista({Valor::lista({"Frente", "", "", 0.5, 20.0})})});
  const mc::Resultados resultados = mc::calcular(
      {.datosGenerales = gen, .datosEnvolvente = envolvente, .datosInstalaciones = registros[4].copiaProfunda()});
  const mc::Resultado& r = resultados.edificio;
  const struct {
    const char* termino;
    double motor, aMano, tolerancia;
  } terminos[] = {
      {"UA de los opacos, W/K", r.UA_cerr, 100.0, 1e-12},
      {"ψL, W/K", r.UA_PT, 10.0, 1e-12},
      // The reference building's wall on the ground at zone D's limit, 0.65 W/m²K.
      {"UA de los opacos del edificio de referencia, W/K", resultados.referencia.UA_cerr, 130.0, 1e-12},
      {"ψL del edificio de referencia, W/K", resultados.referencia.UA_PT, 0.0, 1e-12},
      {"H_ve, W/K", r.Hve, 53.55, 1e-9},
      {"Q_H,nd, kWh", r.demanda[mc::kCal], 6792.753, 5e-4},
      {"Q_C,nd, kWh", r.demanda[mc::kRef], 1298.530, 5e-4},
      {"Q_W, kWh", r.demanda[mc::kACS], 2037.187, 5e-4},
  };
  for (const auto& t : terminos) EXPECT_NEAR(t.motor, t.aMano, t.tolerancia) << t.termino;
}

// One month of one small building worked by hand from EN ISO 13790:2008's monthly method (7.2.1.1:
// Q_H,nd = Q_ht − η_H,gn Q_gn; 7.2.1.2: Q_C,nd = Q_gn − η_C,ls Q_ht; 12.2.1: η_H,gn = (1 − γ^a) / (1 − γ^(a+1)),
// η_C,ls the same in 1/γ, a = 1 + τ/15, τ = C_m / 3600 / H), through the period balance the engine runs
// on each season. The building: 100 m² of floor, 2.5 m high, medium mass (C_m = 165 000 J/m²K × 100 m²,
// Table 12), 0.63 air changes per hour; 200 m² of wall at U 0.5, a 10 m² window at U 2.0 (frame 25 %,
// g 0.75, F_w 0.9), a bridge of ψ 0.5 W/mK over 20 m; gains 4.81 W/m²; 31 days = 744 h.
//   H = 200 × 0.5 + 10 × 2.0 + 0.5 × 20 + 0.34 × 0.63 × 250 = 130 + 53.55 = 183.55 W/K
//   τ = 16 500 000 / 3600 / 183.55 = 24.97049 h; a = 1 + τ / 15 = 2.664699
//   Q_int = 4.81 × 100 × 744 / 1000 = 357.864 kWh; Q_sol = 10 × 0.75 × 0.75 × 0.9 × I_sol
//   January, 20 °C inside, 6 °C outside, I_sol 100 kWh/m²: Q_ht = 183.55 × 14 × 744 / 1000 = 1911.8568;
//     Q_gn = 357.864 + 506.25 = 864.114; γ = 0.451976; η = 0.930159; Q_H,nd = 1108.093 kWh
//   July, 25 °C inside, 24 °C outside, I_sol 60 kWh/m²: Q_ht = 183.55 × 1 × 744 / 1000 = 136.5612;
//     Q_gn = 357.864 + 303.75 = 661.614; γ = 4.844817; η_C,ls = 0.988118; Q_C,nd = 526.675 kWh
// With 16 in place of 15 in a, Q_H,nd would be 1113.618 and Q_C,nd 526.966.
TEST(CalificacionSimulador, UnMesDeUnEdificioPequenoCalculadoAMano) {
  namespace mc = Calculos::motorCalificacion;
  const double H = 200 * 0.5 + 10 * 2.0 + 0.5 * 20 + 0.34 * 0.63 * 250, capacidad = 165000.0 * 100.0;
  const double internas = 4.81 * 100 * 744 / 1000, solar = 10 * 0.75 * 0.75 * 0.9;
  const struct {
    const char* mes;
    bool calefaccion;
    double interior, exterior, irradiacion;
    double transferencia, gamma, utilizacion, demanda;
  } casos[] = {
      {"enero", true, 20.0, 6.0, 100.0, 1911.8568, 0.451976, 0.930159, 1108.093},
      {"julio", false, 25.0, 24.0, 60.0, 136.5612, 4.844817, 0.988118, 526.675},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mes);
    const mc::Periodo periodo{.H = H,
                              .capacidad = capacidad,
                              .interior = c.interior,
                              .exterior = c.exterior,
                              .horas = 744.0,
                              .ganancias = internas + solar * c.irradiacion};
    const mc::Balance b = c.calefaccion ? mc::balanceCalefaccion(periodo) : mc::balanceRefrigeracion(periodo);
    EXPECT_NEAR(b.a, 2.664699, 5e-7);
    EXPECT_NEAR(b.transferencia, c.transferencia, 1e-9);
    EXPECT_NEAR(b.gamma, c.gamma, 5e-7);
    EXPECT_NEAR(b.utilizacion, c.utilizacion, 5e-7);
    EXPECT_NEAR(b.demanda, c.demanda, 5e-4);
  }
}

TEST(CalificacionSimulador, ContribucionesDescuentanDeLaDemandaNeta) {
  Casa c;
  c.instalaciones.elementosLista()[6] = Valor::lista(
      {Valor::lista({"Solar", "renovable", Valor::lista({"60.0", "", "", false}),
                     Valor::lista({"", "", "1200.0", "", "", ""}), Valor::lista({true, true}), "Edificio Objeto"}),
       Valor::lista({"Recuperador", "renovable", Valor::lista({"", "", "", false}),
                     Valor::lista({"", "", "", "1e9", "", ""}), Valor::lista({false, true}), "Edificio Objeto"})});
  const auto d = c.calificar();
  ASSERT_TRUE(d->casoValido.verdad()) << d->mensajeAviso.str();
  EXPECT_NEAR(dato(*d, "ddaNetaACS"), 0.4 * dato(*d, "ddaBrutaACS"), 1e-9);
  EXPECT_NEAR(dato(*d, "ddaNetaCal"), dato(*d, "ddaBrutaCal") - 1200.0 / 120.0, 1e-9);
  EXPECT_EQ(dato(*d, "ddaNetaRef"), 0.0);  // more recovered than needed: none left, never below 0
  EXPECT_EQ(dato(*d, "ddaBrutaACS"), dato(*Casa().calificar(), "ddaBrutaACS"));
  EXPECT_NEAR(dato(*d, "enFinalACS"), dato(*d, "ddaNetaACS") / 0.85, 1e-9);
  EXPECT_NEAR(dato(*d, "enFinalCal"), dato(*d, "ddaNetaCal") / 0.85, 1e-9);
  EXPECT_EQ(dato(*d, "enFinalRef"), 0.0);

  c.instalaciones.elementosLista()[6] =
      Valor::lista({Valor::lista({"Mala", "renovable", Valor::lista({"mucho", "", "", false})})});
  const auto mala = c.calificar();
  EXPECT_FALSE(mala->casoValido.verdad());
  EXPECT_NE(mala->mensajeAviso.str().find("Contribución energética «Mala», ACS: «mucho» no es un número"),
            std::string::npos)
      << mala->mensajeAviso.str();
}

// A building that contradicts itself is not rated: each case is refused naming both sides, the element
// and what it cannot hold, or who points at an element and the element that is not there.
TEST(CalificacionSimulador, UnEdificioQueSeContradiceNoSeCalifica) {
  const auto texto = [](const Valor& v) { return v.esBytes() ? comun::deCodigo(v.bytesCrudos()) : v.str(); };
  const Casa muestra;
  const std::string fachada = texto(muestra.envolvente[0][0][0]);
  const std::string ventana = texto(atributo(muestra.envolvente[1][0], "descripcion"));
  const std::string puente = texto(muestra.envolvente[2][0][0]);
  double huecosFachada = 0.0;
  for (const Valor& h : muestra.envolvente[1].elementos())
    if (texto(atributo(h, "cerramientoAsociado")) == fachada)
      huecosFachada += *comun::formato::numeroHost(atributo(h, "superficie"));
  ASSERT_GT(huecosFachada, 1.0) << "the sample's first façade holds openings";
  // The façade's gross area, its length with it so that the row agrees with itself.
  const auto superficieBruta = [&](double area) {
    return [=](Casa& c) {
      Lista& f = c.opacos()[0].elementosLista();
      f[2] = Valor(area);
      f[f.size() - 5] = Valor(area / *comun::formato::numeroHost(f[f.size() - 4]) /
                               *comun::formato::numeroHost(f[f.size() - 3]));
    };
  };
  // The boiler's hot-water efficiency, of the kind `tipo` on `combustible`.
  const auto rendimientoACS = [](double rendimiento, const char* tipo, const char* combustible) {
    return [=](Casa& c) {
      Lista& caldera = c.instalaciones[4][0].elementosLista();
      caldera[2].elementosLista()[0] = Valor(rendimiento);
      caldera[3] = Valor(tipo);
      caldera[4] = Valor(combustible);
    };
  };
  const std::string caldera = texto(muestra.instalaciones[4][0][0]);
  const auto fueraDeSuTipo = [&](const char* valor, const char* cota, const char* genero) {
    return "Generador «" + caldera + "», ACS, rendimiento: " + valor + " % debe ser " + cota + " % en " + genero + " (";
  };
  double areaZonas = 0.0;
  for (const Valor& z : muestra.envolvente[3].elementos()) areaZonas += *comun::formato::numeroHost(atributo(z, "superficie"));
  // The useful area, and the area the boiler covers of it (all of it: it serves the building).
  const auto superficieUtil = [](double area) {
    return [=](Casa& c) {
      c.gen.elementosLista()[6] = Valor(area);
      for (Valor& cobertura : c.instalaciones[4][0][5].elementosLista())
        if (cobertura[1] == Valor("100.00")) cobertura.elementosLista()[0] = Valor(comun::formato::conDecimales(area, 2));
    };
  };
  const auto conZonas = [&](double area, const char* cuanto) {
    return "Datos generales, superficie útil: " +
           comun::formato::exactoParaMostrar(area, comun::formato::kNumerosEspanol) + " m², " + cuanto + " que los " +
           comun::formato::exactoParaMostrar(areaZonas, comun::formato::kNumerosEspanol) + " m² de sus zonas";
  };
  const auto conMuroDesaparecido = [&](Casa& c) { c.opacos()[0].elementosLista()[0] = Valor(fachada + " (antigua)"); };
  const struct {
    const char* caso;
    std::function<void(Casa&)> cambio;
    std::string linea;
  } casos[] = {
      {"fachada sin superficie", superficieBruta(0.0),
       "Cerramiento «" + fachada + "», superficie bruta: 0 m², menor que los " +
           comun::formato::exactoParaMostrar(huecosFachada, comun::formato::kNumerosEspanol) + " m² de sus huecos"},
      {"fachada de 1 m²", superficieBruta(1.0),
       "Cerramiento «" + fachada + "», superficie bruta: 1 m², menor que los " +
           comun::formato::exactoParaMostrar(huecosFachada, comun::formato::kNumerosEspanol) + " m² de sus huecos"},
      // Openings larger than their element by a little: only the host's rounding is forgiven.
      {"huecos un 0,5 % mayores que su fachada", superficieBruta(huecosFachada / 1.005),
       "Cerramiento «" + fachada + "», superficie bruta: " +
           comun::formato::exactoParaMostrar(huecosFachada / 1.005, comun::formato::kNumerosEspanol) + " m², menor que los " +
           comun::formato::exactoParaMostrar(huecosFachada, comun::formato::kNumerosEspanol) + " m² de sus huecos"},
      {"huecos una millonésima mayores que su fachada", superficieBruta(huecosFachada * (1.0 - 1e-6)),
       "Cerramiento «" + fachada + "», superficie bruta: " +
           comun::formato::exactoParaMostrar(huecosFachada * (1.0 - 1e-6), comun::formato::kNumerosEspanol) +
           " m², menor que los " + comun::formato::exactoParaMostrar(huecosFachada, comun::formato::kNumerosEspanol) +
           " m² de sus huecos"},
      {"hueco de un muro que no está",
       [&](Casa& c) { ponerAtributo(c.huecos()[0], "cerramientoAsociado", Valor("Muro que no está")); },
       "Hueco «" + ventana + "», cerramiento: no hay ningún cerramiento «Muro que no está» en el proyecto"},
      {"puente de un muro que no está",
       [&](Casa& c) { c.envolvente[2][0].elementosLista()[7] = Valor("Muro que no está"); },
       "Puente térmico «" + puente + "», cerramiento: no hay ningún cerramiento «Muro que no está» en el proyecto"},
      // The zones of the building divide its floor.
      {"edificio mayor que sus zonas", superficieUtil(1e6), conZonas(1e6, "más")},
      {"edificio menor que sus zonas", superficieUtil(areaZonas / 2), conZonas(areaZonas / 2, "menos")},
      // Just past the tolerance of 1 % and 0,01 m², above and below.
      {"edificio justo mayor que sus zonas", superficieUtil(areaZonas * 1.01 + 0.015),
       conZonas(areaZonas * 1.01 + 0.015, "más")},
      {"edificio justo menor que sus zonas", superficieUtil(areaZonas * 0.99 - 0.015),
       conZonas(areaZonas * 0.99 - 0.015, "menos")},
      // Efficiencies held to the bounds of the generator's kind, the bound and its reason named.
      {"caldera de gas al 1000 %", rendimientoACS(1000.0, "Caldera Estándar", "Gas Natural"),
       fueraDeSuTipo("1.000", "menor o igual que 120", "una caldera de combustión")},
      {"caldera de gas al 0,001 %", rendimientoACS(0.001, "Caldera Estándar", "Gas Natural"),
       fueraDeSuTipo("0,001", "mayor que 10", "una caldera de combustión")},
      {"caldera de condensación al 121 %", rendimientoACS(121.0, "Caldera Condensación", "Gasóleo-C"),
       fueraDeSuTipo("121", "menor o igual que 120", "una caldera de combustión")},
      {"caldera eléctrica al 101 %", rendimientoACS(101.0, "Caldera Estándar", "Electricidad"),
       fueraDeSuTipo("101", "menor o igual que 100", "un generador de efecto Joule")},
      {"efecto Joule al 5 %", rendimientoACS(5.0, "Efecto Joule", "Electricidad"),
       fueraDeSuTipo("5", "mayor que 10", "un generador de efecto Joule")},
      {"bomba de calor al 1600 %", rendimientoACS(1600.0, "Bomba de Calor", "Electricidad"),
       fueraDeSuTipo("1.600", "menor o igual que 1.500", "una bomba de calor")},
      // Its seasonal COP where its percentage goes.
      {"bomba de calor al 3,2 %", rendimientoACS(3.2, "Bomba de Calor", "Electricidad"),
       fueraDeSuTipo("3,2", "mayor que 50", "una bomba de calor")},
      {"equipo de rendimiento constante al 0 %", rendimientoACS(0.0, "Equipo de Rendimiento Constante", "Electricidad"),
       fueraDeSuTipo("0", "mayor que 0", "un generador")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Casa casa;
    c.cambio(casa);
    const auto d = casa.calificar();
    EXPECT_FALSE(d->casoValido.verdad());
    EXPECT_NE(d->mensajeAviso.str().find(c.linea), std::string::npos) << d->mensajeAviso.str();
    EXPECT_EQ(::pruebas::codigoEnMensaje(d->mensajeAviso.str()), "") << d->mensajeAviso.str();
  }
  // A renamed wall leaves its openings and its bridges pointing at nothing: refused, the wall named.
  Casa casa;
  conMuroDesaparecido(casa);
  const auto d = casa.calificar();
  EXPECT_FALSE(d->casoValido.verdad());
  EXPECT_NE(d->mensajeAviso.str().find("cerramiento: no hay ningún cerramiento «" + fachada + "» en el proyecto"),
            std::string::npos)
      << d->mensajeAviso.str();
  // The host's rounding of the areas is no contradiction, up to just inside the tolerance.
  for (const double area : {areaZonas * 1.005, areaZonas * 1.01 + 0.005, areaZonas * 0.99 - 0.005}) {
    SCOPED_TRACE(area);
    Casa casa;
    superficieUtil(area)(casa);
    const auto d = casa.calificar();
    EXPECT_TRUE(d->casoValido.verdad()) << d->mensajeAviso.str();
  }
  // Each kind rated at its bounds.
  for (const auto& [rendimiento, tipo, combustible] :
       {std::tuple{120.0, "Caldera Condensación", "Gas Natural"}, {10.5, "Caldera Estándar", "GLP"},
        {100.0, "Efecto Joule", "Electricidad"}, {1500.0, "Bomba de Calor", "Electricidad"}}) {
    SCOPED_TRACE(tipo);
    Casa casa;
    rendimientoACS(rendimiento, tipo, combustible)(casa);
    const auto d = casa.calificar();
    EXPECT_TRUE(d->casoValido.verdad()) << d->mensajeAviso.str();
  }
  // Openings exactly as large as their element leave it no opaque area, and are rated.
  Casa justa;
  superficieBruta(huecosFachada)(justa);
  EXPECT_TRUE(justa.calificar()->casoValido.verdad());
}

// A host value that is no number is said in words, the value itself only when it is a text: never its
// repr.
TEST(CalificacionSimulador, UnValorQueNoEsUnNumeroSeDiceEnPalabras) {
  const struct {
    Valor valor;
    const char* motivo;
  } casos[] = {{Valor("0x10"), "«0x10» no es un número"}, {Valor::bytes("1,5 m"), "«1,5 m» no es un número"},
               {Valor(""), "falta el número"},        {Valor(), "falta el número"},
               {Valor("inf"), "no es un número finito"}, {Valor::lista({Valor(1.0)}), "no es un número"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    Casa casa;
    casa.opacos()[0].elementosLista()[2] = c.valor;
    const std::string aviso = casa.calificar()->mensajeAviso.str();
    EXPECT_NE(aviso.find("Cerramiento «Fachada Norte PB», superficie: " + std::string(c.motivo)), std::string::npos) << aviso;
    EXPECT_EQ(::pruebas::codigoEnMensaje(aviso), "") << aviso;
  }
}

TEST(CalificacionSimulador, LaElectricidadInSituCubreElUsoDeCadaMesYNoCuentaElExcedente) {
  namespace motor = Calculos::motorCalificacion;
  // Hand-worked months: hot water 365, heating 243 and cooling 122 kWh a year give each 1 kWh a day
  // in its season, so January uses 31 + 31 and July 31 + 31.
  const std::array<double, 3> electricidad{365.0, 243.0, 122.0};
  std::array<double, 12> soloEnero{}, soloJulio{}, todoElAno{};
  soloEnero[0] = 100.0;
  soloJulio[6] = 80.0;
  todoElAno.fill(10.0);
  const struct {
    const char* caso;
    double generada;
    const std::array<double, 12>& radiacion;
    std::array<double, 3> usada;
  } casos[] = {
      {"enero sobra: el excedente no cuenta", 500.0, soloEnero, {31.0, 31.0, 0.0}},
      {"enero falta: se reparte según el uso", 31.0, soloEnero, {15.5, 15.5, 0.0}},
      {"julio: agua caliente y refrigeración", 40.0, soloJulio, {20.0, 0.0, 20.0}},
      {"sin generación", 0.0, todoElAno, {0.0, 0.0, 0.0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto usada = motor::autoconsumo(c.generada, c.radiacion, electricidad);
    for (int s = 0; s < 3; ++s) EXPECT_NEAR(usada[s], c.usada[s], 1e-9) << s;
  }
  // 60 kWh every month: each takes min(60, its use: 2 kWh a day).
  const auto anual = motor::autoconsumo(720.0, todoElAno, electricidad);
  double esperado = 0.0;
  const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) esperado += std::min(60.0, 2.0 * dias[m]);
  EXPECT_NEAR(anual[0] + anual[1] + anual[2], esperado, 1e-9);

  // In the rating: the sample's cooling split runs on electricity; on-site electricity takes it off
  // the grid, counts as renewable primary energy and the surplus is lost.
  Casa c;
  const auto base = c.calificar();
  const auto fotovoltaica = [&](const char* kWh) {
    c.instalaciones.elementosLista()[6].elementosLista().push_back(
        Valor::lista({"Fotovoltaica", "renovable", Valor::lista({"", "", "", false}),
                      Valor::lista({kWh, "", "", "", "", ""}), Valor::lista({false, true}), "Edificio Objeto"}));
  };
  fotovoltaica("1e7");
  const auto sobrada = c.calificar();
  ASSERT_TRUE(sobrada->casoValido.verdad()) << sobrada->mensajeAviso.str();
  const double red = dato(*base, "enFinalReal_Electricidad");
  ASSERT_GT(red, 0.0);
  EXPECT_NEAR(dato(*sobrada, "enFinalReal_Electricidad"), 0.0, 1e-9);
  EXPECT_NEAR(dato(*sobrada, "enFinalContrib_Electricidad"), red, 1e-9);
  EXPECT_NEAR(dato(*sobrada, "enPrimNoRen"), dato(*base, "enPrimNoRen") - 1.954 * red, 1e-9);
  EXPECT_NEAR(dato(*sobrada, "enPrimRen"), dato(*base, "enPrimRen") - 0.414 * red + red, 1e-9);
  EXPECT_NEAR(dato(*sobrada, "emisiones"), dato(*base, "emisiones") - 0.331 * red, 1e-9);
  EXPECT_EQ(dato(*sobrada, "enFinalReal_GasNatural"), dato(*base, "enFinalReal_GasNatural"));

  // A small system: only the summer months have a use (cooling), and each needs more than its share
  // of the year's 50 kWh (spread as D3's horizontal irradiation).
  c.instalaciones.elementosLista()[6].elementosLista().pop_back();
  fotovoltaica("50");
  const auto pequena = c.calificar();
  const auto& horizontal = motor::tablaRadiacion().at("D3").at("HZ");
  double verano = 0.0, ano = 0.0;
  for (int m = 0; m < 12; ++m) {
    ano += horizontal[m];
    if (m >= 5 && m <= 8) verano += horizontal[m];
  }
  EXPECT_NEAR(dato(*pequena, "enFinalContrib_Electricidad") * 120.0, 50.0 * verano / ano, 1e-9);
}

// An envelope entry with a selection after its fixed data changes only the elements named there.
// Whether the improved building is a deep copy of the original or shares what the entries leave alone,
// the same elements change, and the original never does.
TEST(CalificacionSimulador, UnaSeleccionLimitaLaMedidaASusElementos) {
  const auto base = Casa().calificar();
  const Valor original = MedidasDeMejora::objetoDatosEdificio(*base);
  const auto vacios = [](int n) { return Lista(static_cast<std::size_t>(n), Valor("")); };
  // Insulation of façades and roofs, 0.1 m of 0.035 W/mK.
  Lista aislamiento{Valor(true), Valor(true), Valor(false), Valor(false), Valor(true), Valor(false), Valor(""),
                    Valor("0.035"), Valor("0.1"), Valor(""), Valor(true), Valor::lista(vacios(7)),
                    Valor::lista({Valor(false), Valor(false), Valor(false), Valor(false)})};
  // Glazing U 1.1 and solar factor 0.5 on every orientation.
  Lista huecos{Valor::lista(Lista(9, Valor(true))), Valor(true), Valor(true), Valor("1.1"), Valor("0.5")};
  for (int i = 5; i <= 19; ++i) huecos.push_back(Valor(false));
  huecos.push_back(Valor::lista());
  // Floor edges ticked at 0.2.
  Lista puentes;
  for (int k = 0; k < 9; ++k) {
    puentes.push_back(Valor(k == 4));
    puentes.push_back(Valor(k == 4 ? "0.2" : ""));
  }
  puentes.push_back(Valor(false));
  puentes.push_back(Valor(""));
  const struct {
    const char* caso;
    Valor selecciones[3];
    // Changed elements: opaque, openings, bridges.
    std::vector<std::string> cambiados[3];
  } casos[] = {
      {"sin selección",
       {Valor(), Valor(), Valor()},
       {{"Fachada Norte PB", "Fachada Norte P1", "Fachada Sur PB", "Fachada Sur P1", "Fachada Este", "Fachada Oeste",
         "Cubierta"},
        {"Ventanas salón", "Ventanas dormitorios sur", "Ventana cocina", "Ventana baño", "Ventanas este",
         "Ventanas oeste"},
        {"Forjado intermedio norte", "Forjado intermedio sur"}}},
      {"con selección",
       {Valor::lista({Valor("Cubierta")}), Valor::lista({Valor("Ventana cocina")}),
        Valor::lista({Valor::lista({Valor("Forjado intermedio sur"), Valor(0.55)}),
                      Valor::lista({Valor("Esquinas"), Valor(0.05)})})},
       {{"Cubierta"}, {"Ventana cocina"}, {"Forjado intermedio sur", "Esquinas"}}},
  };
  const std::string huellaOriginal = pruebas::huella(original);
  const MedidasDeMejora::Copia copias[] = {MedidasDeMejora::Copia::Profunda, MedidasDeMejora::Copia::Compartida};
  for (const auto copia : copias) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.caso) + (copia == MedidasDeMejora::Copia::Profunda ? ", copia profunda" : ", compartida"));
      Lista datos[3] = {aislamiento, huecos, puentes};
      for (int i = 0; i < 3; ++i)
        if (c.selecciones[i].esSecuencia()) datos[i].push_back(c.selecciones[i]);
      const Valor conjunto = grupoMedidasMejora(
          {.nombre = Valor("Selección"),
           .datosEdificioOriginal = original,
           .mejoras = Valor::lista(
               {Valor::lista({Valor::lista({Valor("A"), Valor("Adición de Aislamiento Térmico"), Valor::lista(datos[0])}),
                              Valor::lista({Valor("H"), Valor("Sustitución/mejora de Huecos"), Valor::lista(datos[1])}),
                              Valor::lista({Valor("P"), Valor("Mejora de Puentes Térmicos"), Valor::lista(datos[2])})}),
                Valor::lista({Valor(""), Valor::lista(), Valor(false)})})});
      MedidasDeMejora::calificacion(conjunto, copia);
      EXPECT_EQ(pruebas::huella(original), huellaOriginal);
      const auto& host = conjunto.objetoHost();
      const Valor antes = original.objetoHost().atributo("datosEnvolvente");
      std::vector<std::string> cambiados[3];
      const auto nombreDe = [](const Valor& v) { return v.esBytes() ? comun::deCodigo(v.bytesCrudos()) : v.str(); };
      const Valor& opacos = host.atributo("cerramientosMejorados");
      for (std::size_t i = 0; i < opacos.tamano(); ++i)
        if (!(opacos[static_cast<long>(i)][3] == antes[0][static_cast<long>(i)][3])) cambiados[0].push_back(nombreDe(opacos[static_cast<long>(i)][0]));
      const Valor& ventanas = host.atributo("huecosMejorados");
      for (std::size_t i = 0; i < ventanas.tamano(); ++i)
        if (!(atributo(ventanas[static_cast<long>(i)], "Uvidrio") == atributo(antes[1][static_cast<long>(i)], "Uvidrio")))
          cambiados[1].push_back(nombreDe(atributo(ventanas[static_cast<long>(i)], "descripcion")));
      const Valor& pts = host.atributo("puentesTermicosMejorados");
      for (std::size_t i = 0; i < pts.tamano(); ++i)
        if (!(pts[static_cast<long>(i)][3] == antes[2][static_cast<long>(i)][3])) cambiados[2].push_back(nombreDe(pts[static_cast<long>(i)][0]));
      for (int i = 0; i < 3; ++i) EXPECT_EQ(cambiados[i], c.cambiados[i]) << i;
    }
  }
}

// A measure's number written in a form the host's reader does not take is refused naming the set and
// the measure; a number it takes is read whatever its decimal mark, as the host's panels write them.
TEST(CalificacionSimulador, LosNumerosDeUnaMedidaPasanPorElLectorDelHost) {
  const auto base = Casa().calificar();
  const Valor original = MedidasDeMejora::objetoDatosEdificio(*base);
  const auto conNuevaU = [&](const Valor& u) {
    Lista aislamiento{Valor(true), Valor(false), Valor(false), Valor(true), Valor(false), Valor(false), u,
                      Valor(""), Valor(""), Valor(""), Valor(true), Valor::lista(Lista(7, Valor(""))),
                      Valor::lista({Valor(false), Valor(false), Valor(false), Valor(false)})};
    return grupoMedidasMejora(
        {.nombre = Valor("Fachadas"),
         .datosEdificioOriginal = original,
         .mejoras = Valor::lista({Valor::lista({Valor::lista({Valor("A"), Valor("Adición de Aislamiento Térmico"),
                                                              Valor::lista(aislamiento)})}),
                                  Valor::lista({Valor(""), Valor::lista(), Valor(false)})})});
  };
  const Valor rechazadas[] = {Valor("0x1p-2"), Valor("nan"), Valor("inf"), Valor("1e999"), Valor("0.25 W"), Valor(""),
                              Valor(true)};
  for (const Valor& u : rechazadas) {
    try {
      MedidasDeMejora::calificacion(conNuevaU(u));
      ADD_FAILURE() << u.repr() << " read";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("Conjunto de medidas «Fachadas», medida «A», nueva U: "), std::string::npos)
          << u.repr() << ": " << e.what();
      EXPECT_EQ(::pruebas::codigoEnMensaje(e.what()), "") << e.what();
    }
  }
  for (const Valor& u : {Valor("0.25"), Valor(" 0,25 "), Valor::bytes("0.25"), Valor(0.25)}) {
    const Valor conjunto = conNuevaU(u);
    MedidasDeMejora::calificacion(conjunto);
    EXPECT_EQ(comun::formato::numeroHost(conjunto.objetoHost().atributo("cerramientosMejorados")[0][3]), 0.25) << u.repr();
  }
}

// An entry of no kind the host knows is no measure its set may drop in silence: the set's rating fails
// naming the set, the measure and the kind. The kinds as the host writes them are applied, a byte text
// by its cp1252 reading and a bridge entry labelled with its kind of junction among them.
TEST(CalificacionSimulador, UnaMedidaDeUnTipoQueElHostNoTieneNoSeCalifica) {
  const auto base = Casa().calificar();
  const Valor original = MedidasDeMejora::objetoDatosEdificio(*base);
  const Valor aislamiento = Valor::lista(
      {Valor(true), Valor(false), Valor(false), Valor(true), Valor(false), Valor(false), Valor("0.25"), Valor(""), Valor(""),
       Valor(""), Valor(true), Valor::lista(Lista(7, Valor(""))), Valor::lista({Valor(false), Valor(false), Valor(false), Valor(false)})});
  Lista puentes(20, Valor(false));
  puentes[filas::DatosPuentesMedida::psi(1)] = Valor("0.1");
  puentes[filas::DatosPuentesMedida::marca(1)] = Valor(true);
  const auto conjunto = [&](const Valor& etiqueta, const Valor& datos) {
    return grupoMedidasMejora({.nombre = Valor("Fachadas"),
                               .datosEdificioOriginal = original,
                               .mejoras = Valor::lista({Valor::lista({Valor::lista({Valor("A"), etiqueta, datos})}),
                                                        Valor::lista({Valor(""), Valor::lista(), Valor(false)})})});
  };
  for (const Valor& etiqueta : {Valor("Tipo inventado"), Valor(""), Valor(), Valor("Adición de Aislamiento Térmico "),
                                Valor("adición de aislamiento térmico")}) {
    try {
      MedidasDeMejora::calificacion(conjunto(etiqueta, aislamiento));
      ADD_FAILURE() << etiqueta.repr() << " applied";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()),
                "Conjunto de medidas «Fachadas», medida «A»: " + comun::valorMostrado(etiqueta) + " no es ningún tipo de medida del host");
    }
  }
  const Valor enBytes = conjunto(Valor::bytes(comun::aCodigo("Adición de Aislamiento Térmico")), aislamiento);
  MedidasDeMejora::calificacion(enBytes);
  EXPECT_EQ(comun::formato::numeroHost(enBytes.objetoHost().atributo("cerramientosMejorados")[0][3]), 0.25);
  for (const char* etiqueta : {"Mejora de Puentes Térmicos", "Pilar en Esquina"})
    EXPECT_NO_THROW(MedidasDeMejora::calificacion(conjunto(Valor(etiqueta), Valor::lista(puentes)))) << etiqueta;
}

// Every number a measure entry holds is held to the physical range of the quantity it stands for: at,
// inside and at the far end of the range it is applied; just past either end, far past (1e300),
// subnormal, hexadecimal or not a number it is refused naming the set, the measure and the number, and
// the set is left as it was (a façade U of 1e300 used to reach the rating and give no finite result).
TEST(CalificacionSimulador, LosNumerosDeUnaMedidaTienenLosLimitesDeSuMagnitud) {
  const auto base = Casa().calificar();
  const Valor original = MedidasDeMejora::objetoDatosEdificio(*base);
  const auto aislamiento = [](std::initializer_list<std::pair<int, Valor>> cambios) {
    Lista datos{Valor(true), Valor(true), Valor(false), Valor(true), Valor(false), Valor(false), Valor("0.3"),
                Valor("0.035"), Valor("0.1"), Valor(""), Valor(true), Valor::lista(Lista(7, Valor(""))),
                Valor::lista({Valor(false), Valor(false), Valor(false), Valor(false)})};
    for (const auto& [i, v] : cambios) datos[static_cast<std::size_t>(i)] = v;
    return Valor::lista({Valor("A"), Valor("Adición de Aislamiento Térmico"), Valor::lista(std::move(datos))});
  };
  const auto huecos = [](std::initializer_list<std::pair<int, Valor>> cambios) {
    Lista datos{Valor::lista(Lista(9, Valor(true)))};
    for (int i = 1; i <= 20; ++i) datos.push_back(Valor(false));
    for (const auto& [i, v] : cambios) datos[static_cast<std::size_t>(i)] = v;
    return Valor::lista({Valor("H"), Valor("Sustitución/mejora de Huecos"), Valor::lista(std::move(datos))});
  };
  // Floor edges (kind 4) ticked, or a selection of one bridge.
  const auto puentes = [](const Valor& psi, bool porSeleccion) {
    Lista datos;
    for (int k = 0; k < 9; ++k) {
      datos.push_back(Valor(k == 4 && !porSeleccion));
      datos.push_back(k == 4 && !porSeleccion ? psi : Valor(""));
    }
    datos.push_back(Valor(false));
    datos.push_back(Valor(""));
    if (porSeleccion) datos.push_back(Valor::lista({Valor::lista({Valor("Forjado intermedio sur"), psi})}));
    return Valor::lista({Valor("P"), Valor("Mejora de Puentes Térmicos"), Valor::lista(std::move(datos))});
  };
  const auto ventana = [](const Valor& conjunto, const char* atributoHueco) {
    return comun::formato::numeroHost(atributo(conjunto.objetoHost().atributo("huecosMejorados")[0], atributoHueco));
  };
  const auto puente = [](const Valor& conjunto) {
    for (const Valor& p : conjunto.objetoHost().atributo("puentesTermicosMejorados").elementos())
      if (p[0] == Valor("Forjado intermedio sur")) return comun::formato::numeroHost(p[3]);
    return std::optional<double>();
  };
  const struct {
    const char* que;  // as the message names it
    double minimo, maximo;
    bool cero;  // 0 taken too
    std::function<Valor(const Valor&)> entrada;
    // The number as the improved building holds it; null: not read back.
    std::function<std::optional<double>(const Valor&)> aplicado;
  } campos[] = {
      {"nueva U", 0.01, 10.0, false, [&](const Valor& x) { return aislamiento({{6, x}}); },
       [](const Valor& c) { return comun::formato::numeroHost(c.objetoHost().atributo("cerramientosMejorados")[0][3]); }},
      {"espesor", 1e-6, 10.0, true, [&](const Valor& x) { return aislamiento({{3, Valor(false)}, {8, x}}); }, nullptr},
      {"conductividad", 0.001, 2500.0, false, [&](const Valor& x) { return aislamiento({{3, Valor(false)}, {7, x}}); },
       nullptr},
      {"U del vidrio", 0.1, 10.0, false,
       [&](const Valor& x) { return huecos({{1, Valor(true)}, {2, Valor(true)}, {3, x}, {4, Valor("0.5")}}); },
       [&](const Valor& c) { return ventana(c, "Uvidrio"); }},
      {"factor solar", 0.0, 1.0, true,
       [&](const Valor& x) { return huecos({{1, Valor(true)}, {2, Valor(true)}, {3, Valor("1.1")}, {4, x}}); },
       [&](const Valor& c) { return ventana(c, "Gvidrio"); }},
      {"U del marco", 0.1, 10.0, false,
       [&](const Valor& x) { return huecos({{13, Valor(true)}, {14, Valor(true)}, {15, x}}); },
       [&](const Valor& c) { return ventana(c, "Umarco"); }},
      {"porcentaje de marco", 0.0, 100.0, true, [&](const Valor& x) { return huecos({{11, Valor(true)}, {12, x}}); },
       [&](const Valor& c) { return ventana(c, "porcMarco"); }},
      {"permeabilidad", 0.0, 1000.0, true, [&](const Valor& x) { return huecos({{6, Valor(true)}, {10, x}}); },
       [&](const Valor& c) { return ventana(c, "permeabilidad"); }},
      {"transmitancia lineal", 0.0, 10.0, true, [&](const Valor& x) { return puentes(x, false); }, puente},
      {"transmitancia lineal", 0.0, 10.0, true, [&](const Valor& x) { return puentes(x, true); }, puente},
  };
  const double subnormal = 5e-324;
  for (const auto& c : campos) {
    const double debajo = c.minimo > 0.0 ? c.minimo * 0.999 : -0.001;
    const struct {
      Valor valor;
      const char* motivo;  // null: applied
    } valores[] = {
        {Valor(c.minimo), nullptr},
        {Valor(comun::formato::textoFlotante((c.minimo + c.maximo) / 2)), nullptr},
        {Valor(c.maximo), nullptr},
        {Valor(0.0), c.cero || c.minimo == 0.0 ? nullptr : "debe ser mayor o igual que"},
        {Valor(debajo), "debe ser mayor o igual que"},
        {Valor(c.maximo * 1.001), "debe ser menor o igual que"},
        {Valor("1e300"), "debe ser menor o igual que"},
        {Valor(subnormal), "es demasiado pequeño para ser una medida"},
        {Valor("0x1p-2"), "no es un número"},
        {Valor("nan"), "no es un número"},
    };
    for (const auto& v : valores) {
      SCOPED_TRACE(std::string(c.que) + " = " + v.valor.repr());
      const Valor conjunto = grupoMedidasMejora(
          {.nombre = Valor("Medidas"),
           .datosEdificioOriginal = original,
           .mejoras = Valor::lista({Valor::lista({c.entrada(v.valor)}),
                                    Valor::lista({Valor(""), Valor::lista(), Valor(false)})})});
      try {
        MedidasDeMejora::calificacion(conjunto);
        EXPECT_FALSE(v.motivo) << "applied";
        const Valor& nuevo = conjunto.objetoHost().atributo("datosNuevoEdificio");
        EXPECT_TRUE(atributo(nuevo, "casoValido").verdad()) << atributo(nuevo, "mensajeAviso").repr();
        if (c.aplicado) {
          EXPECT_EQ(c.aplicado(conjunto), comun::formato::numeroHost(v.valor));
        }
      } catch (const comun::ErrorComplemento& e) {
        ASSERT_TRUE(v.motivo) << e.what();
        const std::string mensaje = e.what();
        EXPECT_EQ(mensaje.rfind("Conjunto de medidas «Medidas», medida «" + c.entrada(Valor())[0].str() + "», " + c.que + ": ",
                                0),
                  0u)
            << mensaje;
        EXPECT_NE(mensaje.find(v.motivo), std::string::npos) << mensaje;
        const std::string motivo = v.motivo;
        const double limite = motivo == "debe ser mayor o igual que" ? c.minimo : c.maximo;
        if (motivo.rfind("debe ser", 0) == 0) {
          // Its bound in the session's number style: Spanish, with no translation set.
          EXPECT_NE(mensaje.find(motivo + " " + comun::formato::exactoParaMostrar(limite, comun::formato::kNumerosEspanol)),
                    std::string::npos)
              << mensaje;
        }
        EXPECT_EQ(conjunto.objetoHost().atributos.buscar(Valor::bytes("datosNuevoEdificio")), nullptr);
      }
    }
  }
}

// Every value of the radiation table is held to its physical bound; one past it stops the table's
// reading naming the file, the row, the column and the bound with its reason.
TEST(CalificacionSimulador, LaTablaDeRadiacionTieneLosLimitesDeSusMagnitudes) {
  const auto original = carpetaDatos() / "clima" / "monthly_radiation_by_zone.json";
  const nlohmann::json tabla = nlohmann::json::parse(pruebas::leerBytes(original));
  std::size_t filaD3Sur = 0;
  while (!(tabla.at(filaD3Sur)["zone"] == "D3" && tabla.at(filaD3Sur)["orientation"] == "S")) ++filaD3Sur;
  const double irradiacionMaxima = 1361.0 * 24 * 31 / 1000;
  const struct {
    const char* columna;
    int mes;  // 0: a column of one value
    nlohmann::json valor;
    std::vector<std::string> mensaje;  // empty: read
  } casos[] = {
      {"dir", 1, 1e6, {"columna dir, mes 1: 1000000.0 está fuera de [0.0, 1012.584]", "constante solar"}},
      {"dir", 1, -500.0, {"columna dir, mes 1: -500.0 está fuera de"}},
      {"dif", 12, irradiacionMaxima * 1.001, {"columna dif, mes 12:"}},
      {"dif", 7, "40", {"columna dif, mes 7: \"40\" no es un número"}},
      {"dir", 1, irradiacionMaxima, {}},
      {"dir", 1, 0.0, {}},
      {"f_shwith200", 3, 1.5, {"columna f_shwith200, mes 3: 1.5 está fuera de [0.0, 1.0]", "fracción"}},
      {"f_shwith500", 6, -0.1, {"columna f_shwith500, mes 6"}},
      {"f_shwith300", 6, 1.0, {}},
      {"beta", 0, 200.0, {"columna beta: 200.0 está fuera de [0.0, 180.0]", "inclinación"}},
      {"gamma", 0, -270.0, {"columna gamma: -270.0 está fuera de [-180.0, 180.0]", "acimut"}},
  };
  const pruebas::CarpetaTemporal carpeta;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " " + c.valor.dump());
    nlohmann::json cambiada = tabla;
    (c.mes ? cambiada[filaD3Sur][c.columna][c.mes - 1] : cambiada[filaD3Sur][c.columna]) = c.valor;
    const auto ruta = carpeta / "radiacion.json";
    std::ofstream(ruta) << cambiada.dump();
    try {
      const auto filas = Calculos::motorCalificacion::leerFilasRadiacion(ruta);
      EXPECT_TRUE(c.mensaje.empty()) << "read";
      EXPECT_EQ(filas.size(), tabla.size());
    } catch (const comun::ErrorComplemento& e) {
      ASSERT_FALSE(c.mensaje.empty()) << e.what();
      const std::string mensaje = e.what();
      EXPECT_NE(mensaje.find("Tabla de radiación «" + comun::rutaParaMostrar(ruta) + "», fila " +
                             std::to_string(filaD3Sur + 1) + ", "),
                std::string::npos)
          << mensaje;
      for (const auto& parte : c.mensaje) EXPECT_NE(mensaje.find(parte), std::string::npos) << mensaje;
    }
  }
}

// A table that is no JSON, or cut short, is refused naming the file and the line the fault is on; one
// that is not there, naming the file.
TEST(TablaRadiacion, UnaTablaIlegibleNombraSuArchivoYSuLinea) {
  const pruebas::CarpetaTemporal carpeta;
  const auto ruta = carpeta / "radiacion.json";
  const struct {
    const char* texto;
    int linea;
  } casos[] = {{"[\n{\"zone\": \"D3\"},\n{\"zone\": x}\n]", 3}, {"[\n{}\n", 3}, {"", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    std::ofstream(ruta) << c.texto;
    try {
      Calculos::motorCalificacion::leerFilasRadiacion(ruta);
      ADD_FAILURE() << "read";
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      EXPECT_TRUE(mensaje.starts_with("Tabla de radiación «" + comun::rutaParaMostrar(ruta) + "», línea " +
                                      std::to_string(c.linea) + ": no es un JSON válido ("))
          << mensaje;
      EXPECT_EQ(mensaje.find("json.exception"), std::string::npos) << mensaje;
    }
  }
  std::ofstream(ruta) << "[\n{\"zone\": \"D3\", \"south\": 1e400}\n]";
  try {
    Calculos::motorCalificacion::leerFilasRadiacion(ruta);
    ADD_FAILURE() << "read";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_EQ(std::string(e.what()), "Tabla de radiación «" + comun::rutaParaMostrar(ruta) +
                                         "»: tiene un número que no cabe en un número de coma flotante");
  }
  std::filesystem::remove(ruta);
  try {
    Calculos::motorCalificacion::leerFilasRadiacion(ruta);
    ADD_FAILURE() << "read";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find(comun::rutaParaMostrar(ruta)), std::string::npos) << e.what();
  }
}

// Window measures change the windows and leave an opening that is all frame (the entrance door, U 2.2)
// as it is, whatever they change and whether or not a selection names it.
TEST(CalificacionSimulador, LasMedidasDeVentanasDejanLasPuertasOpacas) {
  const auto base = Casa().calificar();
  const Valor original = MedidasDeMejora::objetoDatosEdificio(*base);
  const auto nombreDe = [](const Valor& v) { return v.esBytes() ? comun::deCodigo(v.bytesCrudos()) : v.str(); };
  // Every orientation ticked; each case ticks one change: glazing, frame U, frame share, permeability.
  const auto entrada = [](std::initializer_list<std::pair<int, Valor>> cambios, Valor seleccion) {
    Lista datos{Valor::lista(Lista(9, Valor(true)))};
    for (int i = 1; i <= 20; ++i) datos.push_back(Valor(false));
    for (const auto& [i, v] : cambios) datos[static_cast<std::size_t>(i)] = v;
    if (seleccion.esSecuencia()) datos.push_back(seleccion);
    return Valor::lista({Valor("H"), Valor("Sustitución/mejora de Huecos"), Valor::lista(std::move(datos))});
  };
  const Valor conPuerta = Valor::lista({Valor("Puerta de entrada"), Valor("Ventana cocina")});
  const struct {
    const char* caso;
    Valor entrada;
  } casos[] = {
      {"vidrio", entrada({{1, Valor(true)}, {2, Valor(true)}, {3, Valor("1.1")}, {4, Valor("0.5")}}, Valor())},
      {"marco", entrada({{13, Valor(true)}, {14, Valor(true)}, {15, Valor("1.3")}}, Valor())},
      {"porcentaje de marco", entrada({{11, Valor(true)}, {12, Valor("30")}}, Valor())},
      {"permeabilidad", entrada({{6, Valor(true)}, {10, Valor(9.0)}}, Valor())},
      {"marco, con la puerta en la selección", entrada({{13, Valor(true)}, {14, Valor(true)}, {15, Valor("1.3")}}, conPuerta)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Valor conjunto = grupoMedidasMejora({.nombre = Valor("Ventanas"),
                                               .datosEdificioOriginal = original,
                                               .mejoras = Valor::lista({Valor::lista({c.entrada}),
                                                                        Valor::lista({Valor(""), Valor::lista(), Valor(false)})})});
    MedidasDeMejora::calificacion(conjunto);
    const Valor antes = original.objetoHost().atributo("datosEnvolvente")[1];
    const Valor despues = conjunto.objetoHost().atributo("huecosMejorados");
    std::size_t ventanasCambiadas = 0;
    for (std::size_t i = 0; i < despues.tamano(); ++i) {
      const Valor& a = antes[static_cast<long>(i)];
      const Valor& d = despues[static_cast<long>(i)];
      const auto valor = [](const Valor& h, const char* nombre) {
        const Valor* v = h.objetoHost().atributos.buscar(Valor::bytes(nombre));
        return v ? *v : Valor();
      };
      bool cambiado = false;
      for (const char* nombre : {"Uvidrio", "Gvidrio", "Umarco", "porcMarco", "permeabilidad"})
        cambiado = cambiado || !(valor(d, nombre) == valor(a, nombre));
      if (nombreDe(atributo(d, "descripcion")) == "Puerta de entrada")
        EXPECT_FALSE(cambiado) << d.repr();
      else
        ventanasCambiadas += cambiado;
    }
    EXPECT_GT(ventanasCambiadas, 0u);
  }
}

TEST(CalificacionSimulador, MasAislamientoCalificaMejor) {
  const auto base = Casa().calificar();
  Casa c;
  c.aislada();
  const auto aislada = c.calificar();
  ASSERT_TRUE(aislada->casoValido.verdad());
  EXPECT_LT(dato(*aislada, "ddaBrutaCal"), 0.6 * dato(*base, "ddaBrutaCal"));
  EXPECT_LT(dato(*aislada, "enPrimNoRen"), dato(*base, "enPrimNoRen"));
  EXPECT_LT(dato(*aislada, "emisiones"), dato(*base, "emisiones"));
  EXPECT_LT(letra(*aislada, "enPrimNoRen"), letra(*base, "enPrimNoRen"));
  // The reference building does not depend on the building's own U-values.
  EXPECT_EQ(aislada->datosResultadosEdifRef->numero("enPrimNoRen"), base->datosResultadosEdifRef->numero("enPrimNoRen"));
}

TEST(CalificacionSimulador, SevillaCalientaMenosYEnfriaMasQueAlcala) {
  const auto d3 = Casa().calificar();
  Casa c;
  c.enSevilla();
  const auto b4 = c.calificar();
  ASSERT_TRUE(b4->casoValido.verdad()) << b4->mensajeAviso.str();
  EXPECT_EQ(b4->datosIniciales.zonaHE1PeninsularOExtrapeninsular, Valor("B4_peninsular"));
  EXPECT_LT(dato(*b4, "ddaBrutaCal"), 0.7 * dato(*d3, "ddaBrutaCal"));
  EXPECT_GT(dato(*b4, "ddaBrutaRef"), dato(*d3, "ddaBrutaRef"));
  EXPECT_EQ(dato(*b4, "ddaBrutaACS"), dato(*d3, "ddaBrutaACS"));
}

TEST(CalificacionSimulador, LasIslasUsanSuClimaYSuRed) {
  Casa c;
  c.gen.elementosLista()[2] = Valor("Las Palmas");
  c.gen.elementosLista()[3] = Valor("Las Palmas de Gran Canaria");
  c.gen.elementosLista()[4] = Valor("alpha3");
  const auto d = c.calificar();
  ASSERT_TRUE(d->casoValido.verdad()) << d->mensajeAviso.str();
  EXPECT_EQ(d->datosIniciales.zonaHE1PeninsularOExtrapeninsular, Valor("alpha3_extrapeninsular"));
  EXPECT_NEAR(dato(*d, "emisionesRef"), 0.776 * dato(*d, "enFinalRef"), 1e-9);
}

TEST(CalificacionSimulador, LosRendimientosSonPorcentajes) {
  Casa c;
  Lista& caldera = c.instalaciones[4][0].elementosLista();
  caldera[2] = Valor::lista({Valor("42,5"), Valor(42.5), Valor("")});  // texts read with a comma too
  const auto mitadRendimiento = c.calificar();
  const auto base = Casa().calificar();
  EXPECT_NEAR(dato(*mitadRendimiento, "enFinalReal_GasNatural"), dato(*base, "enFinalReal_GasNatural") * 2, 1e-9);

  // Half the building covered: the other half goes to the reference generator (92 %).
  caldera[2] = Valor::lista({Valor(85.0), Valor(85.0), Valor("")});
  caldera[5].elementosLista()[1] = Valor::lista({Valor("60.00"), Valor("50.00")});
  const auto mitad = c.calificar();
  EXPECT_NEAR(dato(*mitad, "enFinalCal"), dato(*base, "ddaBrutaCal") * (0.5 / 0.85 + 0.5 / 0.92), 1e-9);
}

TEST(CalificacionSimulador, DatosQueNoSePuedenCalificarDanUnCasoNoValido) {
  const struct {
    const char* que;
    std::function<void(Casa&)> cambio;
    const char* mensaje;
  } casos[] = {
      {"localidad", [](Casa& c) { c.gen.elementosLista()[3] = Valor("Atlántida"); }, "Atlántida"},
      {"superficie", [](Casa& c) { c.gen.elementosLista()[6] = Valor(""); },
       "Datos generales, superficie útil: falta el número"},
      {"superficie nula", [](Casa& c) { c.gen.elementosLista()[6] = Valor(0.0); }, "mayor que 0"},
      {"combustible", [](Casa& c) { c.instalaciones[4][0].elementosLista()[4] = Valor("Hidrógeno"); }, "Hidrógeno"},
      {"rendimiento",
       [](Casa& c) {
         c.instalaciones[4][0].elementosLista()[2] = Valor::lista({0.0, 0.0, Valor("")});
       },
       "rendimiento"},
      {"U", [](Casa& c) { c.opacos()[0].elementosLista()[3] = Valor("x"); }, "Fachada Norte PB"},
      {"zona", [](Casa& c) { c.gen.elementosLista()[4] = Valor("F9"); }, "F9"},
      // Damaged records: the message names the element or the record and position.
      {"tipo de cerramiento", [](Casa& c) { c.opacos()[0].elementosLista()[1] = Valor::bytes("Fachadx"); },
       "Cerramiento «Fachada Norte PB»: tipo «Fachadx» desconocido"},
      {"contacto", [](Casa& c) { c.opacos()[0].elementosLista().back() = Valor::bytes("aira"); },
       "Cerramiento «Fachada Norte PB»: contacto «aira» desconocido"},
      {"contacto de otro tipo", [](Casa& c) { c.opacos()[0].elementosLista().back() = Valor::bytes("vertical"); },
       "contacto «vertical» desconocido para el tipo «Fachada»"},
      {"instalaciones", [](Casa& c) { c.instalaciones = Valor(7); }, "Instalaciones: 7 en lugar de una lista"},
      {"contribuciones", [](Casa& c) { c.instalaciones.elementosLista()[6] = Valor(7); },
       "Instalaciones, contribuciones energéticas: 7 en lugar de una lista"},
      {"generadores", [](Casa& c) { c.instalaciones.elementosLista()[4] = Valor("x"); },
       "Instalaciones, lista 5: «x» en lugar de una lista"},
      {"cerramientos", [](Casa& c) { c.envolvente.elementosLista()[0] = Valor(7); },
       "Envolvente, cerramientos: 7 en lugar de una lista"},
      {"datos generales cortos", [](Casa& c) { c.gen = Valor::lista({Valor("Anterior")}); },
       "Datos generales: falta la posición"},
  };
  for (const auto& caso : casos) {
    Casa c;
    caso.cambio(c);
    const auto d = c.calificar();
    EXPECT_FALSE(d->casoValido.verdad()) << caso.que;
    EXPECT_NE(d->mensajeAviso.str().find(caso.mensaje), std::string::npos) << caso.que << ": " << d->mensajeAviso.str();
    EXPECT_FALSE(d->datosResultados->tiene("enPrimNoRen")) << caso.que;
    // A reader that asks the empty results for a value learns why they are empty.
    for (const auto* resultados : {d->datosResultados.get(), d->datosResultadosEdifRef.get()}) {
      try {
        (void)resultados->atributo("ddaBrutaCal");
        ADD_FAILURE() << caso.que;
      } catch (const comun::ErrorComplemento& e) {
        const std::string mensaje = e.what();
        EXPECT_NE(mensaje.find("«ddaBrutaCal»: el caso no es válido ("), std::string::npos) << caso.que << ": " << mensaje;
        EXPECT_NE(mensaje.find(caso.mensaje), std::string::npos) << caso.que << ": " << mensaje;
      }
    }
  }
}

TEST(CalificacionSimulador, ElTerciarioTieneMenosGananciasInternas) {
  const Casa c;
  const auto residencial = c.calificar(false);
  const auto terciario = c.calificar(true);
  EXPECT_EQ(terciario->nombreClase(), "datosEdificioTerciario");
  EXPECT_GT(dato(*terciario, "ddaBrutaCal"), dato(*residencial, "ddaBrutaCal"));
}

TEST(EscalaCalificacion, LetrasPorCocientesDeLaReferencia) {
  const Escala::escalaResidencial e;
  const struct {
    double valor, referencia;
    const char* letra;
  } casos[] = {
      {0.0, 100.0, "A"},  {35.0, 100.0, "A"}, {35.1, 100.0, "B"}, {95.0, 100.0, "C"}, {100.0, 100.0, "D"},
      {220.0, 100.0, "F"}, {221.0, 100.0, "G"}, {0.0, 0.0, "A"},   {1.0, 0.0, "G"},
  };
  for (const auto& c : casos) EXPECT_EQ(e.letra(c.valor, c.referencia), c.letra) << c.valor << "/" << c.referencia;
  EXPECT_EQ(e.limites(10.0)[5], 22.0);
  EXPECT_NE(Escala::escalaTerciario().cocientes(), e.cocientes());
}

}  // namespace
}  // namespace tesk
