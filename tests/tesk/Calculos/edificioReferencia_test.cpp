// The rating engine's reference building depends on the building's geometry and use alone: no quality
// of an element or a generator moves it, so a letter follows its indicator while only qualities
// change. Walked over every quality the engine reads, on both samples and variants of them; and what
// the reference does take of the building, its ventilation rate, moves it too.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/rendimientoGenerador.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/calificarEstructuras.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/datosGenerales.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace tesk {
namespace {

namespace mc = Calculos::motorCalificacion;
using comun::Valor;

// A building's raw structures, deep-copied so that a case may change them.
struct Edificio {
  std::string nombre;
  Valor gen, envolvente, instalaciones;
  bool terciario = false;

  Edificio(std::string n, const std::vector<Valor>& registros, bool esTerciario)
      : nombre(std::move(n)),
        gen(registros[2].copiaProfunda()),
        envolvente(registros[3].copiaProfunda()),
        instalaciones(registros[4].copiaProfunda()),
        terciario(esTerciario) {}

  // A copy that shares no value with this one.
  Edificio copia() const {
    Edificio e = *this;
    e.gen = gen.copiaProfunda();
    e.envolvente = envolvente.copiaProfunda();
    e.instalaciones = instalaciones.copiaProfunda();
    return e;
  }

  std::unique_ptr<datosEdificio> calificar() const {
    return pruebas::calificarEstructuras(gen, envolvente, instalaciones, terciario);
  }
};

// `a` moved to `b`'s province, locality and zone (gen[2], [3], [4]).
void mudar(Edificio& a, const Edificio& b) {
  for (long i : {2, 3, 4}) a.gen.elementosLista()[i] = b.gen[i];
}

std::vector<Edificio> edificios() {
  const Edificio vivienda("vivienda", muestra::registrosViviendaD3(), false);
  const Edificio oficina("oficina", muestra::registrosOficinaB4(), true);
  Edificio viviendaEnSevilla("vivienda en Sevilla", muestra::registrosViviendaD3(), false);
  mudar(viviendaEnSevilla, oficina);
  Edificio oficinaEnAlcala("oficina en la localidad de la vivienda", muestra::registrosOficinaB4(), true);
  mudar(oficinaEnAlcala, vivienda);
  return {vivienda, oficina, viviendaEnSevilla, oficinaEnAlcala,
          Edificio("vivienda triplicada", muestra::registrosEscalados(muestra::registrosViviendaD3(), 3), false)};
}

// Every indicator that gets a letter.
std::vector<std::string> indicadores() {
  std::vector<std::string> r{"ddaBrutaCal", "ddaBrutaRef", "enPrimNoRen", "emisiones"};
  for (const char* u : {"ACS", "Cal", "Ref", "Ilum"}) {
    r.push_back(std::string("enPrimNoRen") + u);
    r.push_back(std::string("emisiones") + u);
  }
  return r;
}

char letra(const datosEdificio& d, const std::string& indicador) {
  return d.datosResultados->atributo(indicador + "_nota").texto().front();
}

// A quality the engine reads and the way it improves the building: lower for transmittances, higher
// for efficiencies, renewable shares and the winter solar correctors, lower for the summer one. The
// glazing's solar factor lets in sun in both seasons, so neither way is better: it is changed both ways.
struct Calidad {
  mc::Lectura lectura;
  const char* nombre;
  int mejora;  // −1 lower is better, +1 higher, 0 neither
};
std::vector<Calidad> calidades() {
  std::vector<Calidad> r{{mc::kUCerramiento, "U de un opaco", -1},
                         {mc::kUVidrio, "U del vidrio", -1},
                         {mc::kUMarco, "U del marco", -1},
                         {mc::kGVidrio, "factor solar del vidrio", 0},
                         {mc::kCorrectorInvierno, "corrector solar de invierno", +1},
                         {mc::kCorrectorVerano, "corrector solar de verano", -1},
                         {mc::kPsiPuente, "ψ de un puente", -1}};
  for (int s = mc::kACS; s <= mc::kRef; ++s) {
    r.push_back({mc::deServicio(mc::kRendimientoACS, s), "rendimiento de un generador", +1});
    r.push_back({mc::deServicio(mc::kPorcentajeRenovableACS, s), "porcentaje renovable de una contribución", +1});
  }
  return r;
}

// A record a reading is taken from, and the installation list it lies in (-1 outside them).
struct Registro {
  Valor* valor;
  long lista;
};
// The records of `registro`'s kind in the building.
std::vector<Registro> registros(Edificio& e, mc::RegistroHost registro) {
  std::vector<Registro> r;
  const auto todos = [&](Valor& lista, long l) {
    for (Valor& v : lista.elementosLista()) r.push_back({&v, l});
  };
  switch (registro) {
    case mc::RegistroHost::cerramiento: todos(e.envolvente.elementosLista()[0], -1); break;
    case mc::RegistroHost::hueco: todos(e.envolvente.elementosLista()[1], -1); break;
    case mc::RegistroHost::puenteTermico: todos(e.envolvente.elementosLista()[2], -1); break;
    case mc::RegistroHost::contribucion: todos(e.instalaciones.elementosLista()[6], 6); break;
    case mc::RegistroHost::generador:
      for (long l = 0; l < 6; ++l) todos(e.instalaciones.elementosLista()[l], l);
      break;
    default: break;
  }
  return r;
}

// Writes `x` at the place of `lectura` in `registro`.
void poner(Valor& registro, mc::Lectura lectura, double x) {
  const mc::LugarHost& l = mc::lugarLeido(lectura);
  if (l.atributo) {
    ponerAtributo(registro, l.atributo, Valor(x));
    return;
  }
  Valor* v = &registro;
  for (const int i : l.ruta)
    if (i >= 0) v = &v->elementosLista()[i];
  *v = Valor(x);
}

// One changed building: which value, and the building with it.
struct Variante {
  std::string que;
  int mejora;  // +1 the building is better, −1 worse, 0 neither way
  Edificio edificio;
};

// Every quality of every element and generator of `base` changed alone, each way: halved, and raised
// by half (a corrector held to 1, a share to 100 %, an efficiency to the most its kind of generator gives).
std::vector<Variante> variantes(const Edificio& base) {
  std::vector<Variante> r;
  for (const Calidad& c : calidades()) {
    const mc::RegistroHost deQue = mc::lugarLeido(c.lectura).registro;
    Edificio muestra = base.copia();
    const std::size_t n = registros(muestra, deQue).size();
    for (std::size_t k = 0; k < n; ++k) {
      for (const double factor : {0.5, 1.5}) {
        Edificio e = base.copia();
        const Registro donde = registros(e, deQue)[k];
        Valor& registro = *donde.valor;
        // A generator's efficiency is read only for the services its list serves.
        const bool rendimiento = c.lectura >= mc::kRendimientoACS && c.lectura <= mc::kRendimientoRef;
        if (rendimiento && !mc::listaSirve(static_cast<std::size_t>(donde.lista), c.lectura - mc::kRendimientoACS)) continue;
        const Valor* actual = mc::valorLeido(registro, c.lectura);
        const auto x = actual ? comun::formato::numeroHostFinito(*actual) : std::nullopt;
        if (!x || *x == 0.0) continue;  // an empty cell is none
        const bool fraccion = c.lectura == mc::kCorrectorInvierno || c.lectura == mc::kCorrectorVerano ||
                              c.lectura == mc::kGVidrio;
        const bool porcentaje = c.lectura >= mc::kPorcentajeRenovableACS && c.lectura <= mc::kPorcentajeRenovableRef;
        double nuevo = *x * factor;
        if (fraccion) nuevo = std::min(nuevo, 1.0);
        if (porcentaje) nuevo = std::min(nuevo, 100.0);
        if (rendimiento) {  // raised no further than a generator of its kind can give
          const auto textoDe = [&](long i) {
            const Valor& v = registro[i];
            return v.esBytes() ? comun::deCodigo(v.bytesCrudos()) : v.esTexto() ? v.texto() : v.str();
          };
          nuevo = std::min(nuevo, comun::limites::cotaRendimiento(textoDe(3), textoDe(4)).maximo);
        }
        if (nuevo == *x) continue;
        poner(registro, c.lectura, nuevo);
        const int sentido = nuevo < *x ? -1 : +1;
        r.push_back({std::string(c.nombre) + " nº " + std::to_string(k) + ": " + comun::formato::textoFlotante(*x) +
                         " → " + comun::formato::textoFlotante(nuevo),
                     c.mejora == 0 ? 0 : (sentido == c.mejora ? +1 : -1), std::move(e)});
      }
    }
  }
  return r;
}

class EdificioReferencia : public ::testing::TestWithParam<int> {
protected:
  Edificio base() const { return edificios()[static_cast<std::size_t>(GetParam())]; }
};

// No quality moves the reference building; each letter follows its indicator, and a better building
// never rates worse on its overall indicators.
TEST_P(EdificioReferencia, NingunaCalidadMueveLaReferenciaYCadaLetraSigueASuIndicador) {
  const Edificio b = base();
  const auto antes = b.calificar();
  ASSERT_TRUE(antes->casoValido.verdad()) << antes->mensajeAviso.str();
  const auto lista = variantes(b);
  ASSERT_GT(lista.size(), 20u);
  for (const Variante& v : lista) {
    SCOPED_TRACE(b.nombre + ", " + v.que);
    const auto despues = v.edificio.calificar();
    ASSERT_TRUE(despues->casoValido.verdad()) << despues->mensajeAviso.str();
    for (const std::string& i : indicadores()) {
      SCOPED_TRACE(i);
      EXPECT_EQ(despues->datosResultadosEdifRef->numero(i), antes->datosResultadosEdifRef->numero(i));
      const double x0 = antes->datosResultados->numero(i), x1 = despues->datosResultados->numero(i);
      if (x1 <= x0) {
        EXPECT_LE(letra(*despues, i), letra(*antes, i)) << x0 << " → " << x1;
      }
      if (x1 >= x0) {
        EXPECT_GE(letra(*despues, i), letra(*antes, i)) << x0 << " → " << x1;
      }
    }
    if (v.mejora > 0) {
      for (const char* i : {"enPrimNoRen", "emisiones"}) EXPECT_LE(letra(*despues, i), letra(*antes, i)) << i;
    }
  }
}

// Without any thermal bridge the building loses less heat and never rates worse; with ten thousand of
// them it rates G.
TEST_P(EdificioReferencia, SinPuentesNoCalificaPeorYConDiezMilCalificaG) {
  const Edificio b = base();
  const auto con = b.calificar();
  Edificio sin = b.copia();
  const Valor puentes = sin.envolvente[2].copiaProfunda();
  ASSERT_GT(puentes.tamano(), 0u);
  sin.envolvente.elementosLista()[2] = Valor::lista();
  const auto sinPuentes = sin.calificar();
  ASSERT_TRUE(sinPuentes->casoValido.verdad()) << sinPuentes->mensajeAviso.str();
  EXPECT_EQ(sinPuentes->datosResultadosEdifRef->numero("enPrimNoRen"), con->datosResultadosEdifRef->numero("enPrimNoRen"));
  EXPECT_LT(sinPuentes->datosResultados->numero("ddaBrutaCal"), con->datosResultados->numero("ddaBrutaCal"));
  for (const char* i : {"ddaBrutaCal", "enPrimNoRen", "emisiones"}) EXPECT_LE(letra(*sinPuentes, i), letra(*con, i)) << i;

  Edificio muchos = sin;
  comun::Lista& lista = muchos.envolvente.elementosLista()[2].elementosLista();
  for (std::size_t k = 0; k < 10000; ++k) lista.push_back(puentes[static_cast<long>(k % puentes.tamano())]);
  const auto conMuchos = muchos.calificar();
  ASSERT_TRUE(conMuchos->casoValido.verdad()) << conMuchos->mensajeAviso.str();
  for (const char* i : {"ddaBrutaCal", "enPrimNoRen", "emisiones"}) EXPECT_EQ(letra(*conMuchos, i), 'G') << i;
}

// What the reference takes of the building moves it with the building: on the dwelling with every ψ
// halved, a ventilation rate of 0.118 instead of 0.63 air changes an hour lowers the primary energy,
// and the reference's more, so its letter worsens from E to F.
TEST(EdificioReferencia, LaVentilacionMueveLaReferenciaYUnaLetraPuedeEmpeorar) {
  std::vector<std::unique_ptr<datosEdificio>> calificados;
  for (const double renovaciones : {0.63, 0.118}) {
    Edificio e("vivienda", muestra::registrosViviendaD3(), false);
    for (const Registro& r : registros(e, mc::RegistroHost::puenteTermico)) {
      const Valor* psi = mc::valorLeido(*r.valor, mc::kPsiPuente);
      ASSERT_NE(psi, nullptr);
      poner(*r.valor, mc::kPsiPuente, comun::formato::numeroHostFinito(*psi).value() / 2);
    }
    e.gen.elementosLista()[filas::DatosGenerales::kVentilacion] = Valor(renovaciones);
    calificados.push_back(e.calificar());
  }
  const datosEdificio &antes = *calificados[0], &despues = *calificados[1];
  EXPECT_NEAR(antes.datosResultados->numero("enPrimNoRen"), 228.1, 0.05);
  EXPECT_NEAR(despues.datosResultados->numero("enPrimNoRen"), 194.1, 0.05);
  EXPECT_LT(despues.datosResultadosEdifRef->numero("enPrimNoRen"), antes.datosResultadosEdifRef->numero("enPrimNoRen"));
  EXPECT_EQ(letra(antes, "enPrimNoRen"), 'E');
  EXPECT_EQ(letra(despues, "enPrimNoRen"), 'F');
}

std::string nombreDelCaso(const ::testing::TestParamInfo<int>& info) {
  static const char* kNombres[] = {"Vivienda", "Oficina", "ViviendaEnSevilla", "OficinaEnAlcala", "ViviendaTriplicada"};
  return kNombres[info.param];
}
INSTANTIATE_TEST_SUITE_P(MuestrasYVariantes, EdificioReferencia, ::testing::Range(0, 5), nombreDelCaso);

// The reference building's thermal bridges drawn from a box by hand: two storeys of 2.5 m on a 10 m ×
// 8 m footprint (160 m²), 180 m² of façade to the air (perimeter 36 m), an 80 m² roof to the air, an
// 80 m² floor on the ground, one 2.25 m² opening (a 6 m contour); ψ of the code-compliant column:
//   floor edges 0.300 × 36 × (2 − 1) = 10.8; roof 0.325 × 36 = 11.7; ground slab 0.450 × 36 = 16.2;
//   corners 0.300 × 4 × 5 = 6.0; opening 0.200 × 6 = 1.2; ψL = 45.9 W/K,
// whatever bridges the building declares.
TEST(EdificioReferencia, LosPuentesDeLaReferenciaSalenDeSuEnvolvente) {
  EXPECT_EQ(mc::psiReferencia("rimjoist"), 0.3);
  EXPECT_EQ(mc::psiReferencia("parapet"), 0.325);
  EXPECT_EQ(mc::psiReferencia("grade"), 0.45);
  EXPECT_EQ(mc::psiReferencia("corner"), 0.3);
  EXPECT_EQ(mc::psiReferencia("fenestration"), 0.2);
  EXPECT_THROW(mc::psiReferencia("balcón"), comun::ErrorComplemento);

  const auto registros = muestra::registrosViviendaD3();
  Valor gen = registros[2].copiaProfunda();
  gen.elementosLista()[6] = Valor(160.0);
  gen.elementosLista()[7] = Valor(2.5);
  Valor hueco = registros[3][1][0].copiaProfunda();
  ponerAtributo(hueco, "superficie", Valor(2.25));
  for (const char* lado : {"longitud", "altura"}) ponerAtributo(hueco, lado, Valor("1.5"));
  ponerAtributo(hueco, "multiplicador", Valor("1.0"));
  ponerAtributo(hueco, "cerramientoAsociado", Valor("Muro"));
  const Valor opacos = Valor::lista({Valor::lista({"Muro", "Fachada", 180.0, 0.5, 300.0, "Norte", "aire"}),
                                     Valor::lista({"Cubierta", "Cubierta", 80.0, 0.4, 300.0, "Techo", "aire"}),
                                     Valor::lista({"Solera", "Suelo", 80.0, 0.5, 300.0, "Suelo", "terreno"})});
  for (const Valor& puentes : {Valor::lista(), Valor::lista({Valor::lista({"Frente", "PT", "Encuentro de fachada con forjado", 5.0, 1e5})})}) {
    SCOPED_TRACE(puentes.repr());
    const Valor envolvente = Valor::lista({opacos, Valor::lista({hueco}), puentes, Valor::lista()});
    const mc::Resultados r = mc::calcular(
        {.datosGenerales = gen, .datosEnvolvente = envolvente, .datosInstalaciones = registros[4].copiaProfunda()});
    EXPECT_NEAR(r.referencia.UA_PT, 45.9, 1e-9);
  }
}

}  // namespace
}  // namespace tesk
