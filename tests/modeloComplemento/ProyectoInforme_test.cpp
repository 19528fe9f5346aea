// The report data the add-on project prepares from its rated measure sets.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "comun/ErrorComplemento.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/entornoPruebas.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/muestraComplemento.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/registrosInforme.h"
#include "informe/datosInforme.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/ventanaPrincipal.h"
#include "formaRechazo.h"

namespace externos {
namespace {

using comun::Valor;
namespace gi = generadorInforme;

// The entry of `clave` in a listing of the report's data; a missing one fails the case.
template <class T>
const T& en(const gi::MapaOrdenado<T>& mapa, std::string_view clave) {
  const T* x = mapa.buscar(clave);
  if (!x) throw std::out_of_range("falta «" + std::string(clave) + "»");
  return *x;
}

class DatosInformeProyecto : public pruebas::MuestraComplemento {
protected:
  void SetUp() override {
    conCriterios = false;
    MuestraComplemento::SetUp();
  }

  // The sample's own set, and copies of it holding only the entries named.
  void anadirConjunto(const std::string& nombre, const std::vector<std::string>& entradas, const std::string& nuevaU = "") {
    auto& host = *tesk::application().main;
    const Valor mejoras = host.listadoConjuntosMMUsuario[0].objetoHost().atributo("mejoras").copiaProfunda();
    comun::Lista envolvente;
    for (const Valor& e : mejoras[0].elementos())
      for (const auto& n : entradas)
        if (e[0] == Valor(n)) {
          Valor copia = e.copiaProfunda();
          if (!nuevaU.empty() && copia[1] == Valor("Adición de Aislamiento Térmico")) {
            copia.elementosLista()[2].elementosLista()[1] = Valor(true);  // the roof too
            copia.elementosLista()[2].elementosLista()[6] = Valor(nuevaU);
          }
          envolvente.push_back(copia);
        }
    host.listadoConjuntosMMUsuario.elementosLista().push_back(tesk::grupoMedidasMejora(
        {.nombre = Valor(nombre), .mejoras = Valor::lista({Valor::lista(std::move(envolvente)), mejoras[1]})}));
  }

  gi::Datos datos(const std::function<void(interfazTesk::Proyecto&)>& antes = {}) {
    if (antes) antes(*proyecto->proyectoInterfazTesk);
    proyecto->proyectoInterfazTesk->calculoCalificacion();
    proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
    return proyecto->datosInforme();
  }
};

TEST_F(DatosInformeProyecto, LaMuestraDaSusMedidasPorSeparadoYSuNivel) {
  const gi::Datos d = datos();
  const auto conjuntos = proyecto->proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos");
  ASSERT_EQ(conjuntos.size(), 1u);
  const auto& conjunto = *conjuntos[0];
  const gi::EdificioOriginal& original = d.datosEdificioOriginal;
  const double base = original.enPrimNoRen;
  EXPECT_EQ(original.enPrimNoRenNota, "F");
  EXPECT_EQ(original.ddaCalLimites.size(), 6u);
  EXPECT_EQ(d.datosAdministrativos.nombre, "Vivienda unifamiliar Los Almendros");

  // Each measure alone: its own rating, its cost from the host's cost row and its reductions.
  const auto& separados = d.diccConjuntosPorSeparado;
  ASSERT_EQ(separados.size(), 2u);
  const gi::RegistroMedida& sate = separados[0].medida;
  const gi::RegistroMedida& ventanas = separados[1].medida;
  EXPECT_EQ(separados[0].nombre, "Fachadas y ventanas - SATE en fachadas");
  EXPECT_EQ(sate.nombre, "SATE en fachadas");
  EXPECT_EQ(ventanas.tipo, "Sustitución/mejora de Huecos");
  EXPECT_EQ(sate.presupuestoMedida, 9800.0);
  EXPECT_EQ(ventanas.presupuestoMedida, 6200.0);
  EXPECT_GT(sate.superficie, 0.0);
  EXPECT_DOUBLE_EQ(sate.ratioCosteSuperficie, 9800.0 / sate.superficie);
  EXPECT_NE(sate.rangoCoste.find("9.800"), std::string::npos) << sate.rangoCoste;
  for (const gi::RegistroMedida* m : {&sate, &ventanas}) {
    ASSERT_TRUE(m->enPrimNoRen && m->porcEnPrimNoRen);
    const double e = *m->enPrimNoRen;
    EXPECT_LT(e, base);
    EXPECT_DOUBLE_EQ(*m->porcEnPrimNoRen, 100.0 * (base - e) / base);
    EXPECT_FALSE(m->esRenovable);
    EXPECT_FALSE(m->energiaElectricaGenerada);
  }

  // The set cuts 30–45 %: one level, measure 2 (both together) rated as the set itself.
  ASSERT_EQ(d.diccEscenarios.size(), 1u);
  const gi::Nivel& nivel = d.diccEscenarios.at(30);
  const auto& medidas = nivel.listadoMedidas;
  ASSERT_EQ(medidas.size(), 2u);
  EXPECT_EQ(medidas.at(1).enPrimNoRen, sate.enPrimNoRen);
  EXPECT_DOUBLE_EQ(*medidas.at(2).enPrimNoRen, conjunto.resultados()->numero("enPrimNoRen"));
  EXPECT_EQ(medidas.at(2).nombre, "Ventanas nuevas");
  EXPECT_FALSE(nivel.tieneEnergiaRenovable);
  // Its simple payback is the host's for the set: the two costs over the yearly energy-cost saving the
  // host's rating of the set gives, less the windows' 40 € of maintenance a year.
  ASSERT_TRUE(nivel.retornoInversion);
  EXPECT_NEAR(*nivel.retornoInversion, (9800.0 + 6200.0) / (conjunto.ahorroEconomicoAnual() - 40.0), 1e-9);
  ASSERT_TRUE(conjunto.payBack().esNumero());
  EXPECT_NEAR(*nivel.retornoInversion, conjunto.payBack().numero(), 1e-9);

  // Final energy by service and vector, the savings base − after.
  for (const auto& [s, final] : {std::pair{"ACS", &gi::RegistroMedida::enFinalACS}, std::pair{"Cal", &gi::RegistroMedida::enFinalCal},
                                 std::pair{"Ref", &gi::RegistroMedida::enFinalRef}}) {
    const auto& v = en(nivel.vectorEnergetico, s);
    EXPECT_TRUE(v.buscar("Electricidad") && v.buscar("GasNatural")) << s;
    double suma = 0.0;
    for (const auto& [vector, x] : v) {
      suma += x;
      EXPECT_TRUE(en(nivel.vectorEnergeticoAhorros, s).buscar(vector)) << s << " " << vector;
    }
    EXPECT_NEAR(suma, medidas.at(2).*final, 1e-9) << s;
  }
  EXPECT_NEAR(en(en(nivel.vectorEnergetico, "Cal"), "GasNatural") + en(en(nivel.vectorEnergeticoAhorros, "Cal"), "GasNatural"),
              *original.enFinalCal, 1e-9);

  // Elements before and after: the façades insulated, the windows replaced, the bridges kept.
  EXPECT_EQ(en(original.listadoCerramientos, "Fachada Norte PB").tipo, "Fachada");
  EXPECT_LT(en(nivel.listadoCerramientos, "Fachada Norte PB").U, en(original.listadoCerramientos, "Fachada Norte PB").U);
  EXPECT_EQ(en(nivel.listadoCerramientos, "Cubierta").U, en(original.listadoCerramientos, "Cubierta").U);
  // Window U: frame share by its percentage (25 % of 4.0 and 75 % of 3.3), the same before the works,
  // from the interface's opening, and after them, from the host's improved one, where the level
  // leaves the window as it is.
  EXPECT_DOUBLE_EQ(en(original.listadoHuecos, "Ventanas salón").U, 0.75 * 3.3 + 0.25 * 4.0);
  EXPECT_EQ(en(original.listadoHuecos, "Ventanas salón").cerramiento, "Fachada Sur PB");
  EXPECT_EQ(en(nivel.listadoHuecos, "Ventanas este").U, en(original.listadoHuecos, "Ventanas este").U);
  const gi::ElementoPuenteTermico& puente = en(nivel.listadoPT, "Contorno de huecos del salón");
  EXPECT_EQ(puente.cerramiento, "Fachada Sur PB");
  EXPECT_EQ(puente.transmitanciaTermicaLineal, 0.25);
  EXPECT_EQ(puente.longitud, 10.8);
  // Before the works from the interface project's elements, in its order: what the host's lists hold.
  const Valor& envolvente = proyecto->proyectoInterfazTesk->tesk->datosEnvolvente;
  for (const auto& [listado, host] : {std::pair{original.listadoCerramientos.size(), envolvente[0].tamano()},
                                      std::pair{original.listadoHuecos.size(), envolvente[1].tamano()},
                                      std::pair{original.listadoPT.size(), envolvente[2].tamano()}})
    EXPECT_EQ(listado, host);
  for (const auto& [nombre, e] : nivel.listadoCerramientos) EXPECT_TRUE(original.listadoCerramientos.buscar(nombre)) << nombre;
  for (const auto& [nombre, e] : nivel.listadoPT)
    EXPECT_EQ(e.longitud, en(original.listadoPT, nombre).longitud) << nombre;
}

TEST_F(DatosInformeProyecto, CadaBandaTomaElConjuntoQueMasReduce) {
  anadirConjunto("Solo ventanas", {"Ventanas nuevas"});
  anadirConjunto("Envolvente fuerte", {"SATE en fachadas", "Ventanas nuevas"}, "0.15");
  anadirConjunto("Envolvente media", {"SATE en fachadas", "Ventanas nuevas"}, "0.25");
  const gi::Datos d = datos();
  ASSERT_EQ(proyecto->proyectoInterfazTesk->avisosConjuntos.size(), 0u);
  // Every measure of every set, alone.
  EXPECT_EQ(d.diccConjuntosPorSeparado.size(), 2u + 1u + 2u + 2u);
  const double base = d.datosEdificioOriginal.enPrimNoRen;
  std::map<int, double> mejor;
  for (const auto& c : proyecto->proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos")) {
    const double corte = 100.0 * (base - c->resultados()->numero("enPrimNoRen")) / base;
    const int banda = corte >= 60 ? 60 : corte >= 45 ? 45 : corte >= 30 ? 30 : 0;
    if (banda) mejor[banda] = std::max(mejor[banda], corte);
  }
  ASSERT_GE(mejor.size(), 2u) << "the fixture should reach two bands";
  ASSERT_EQ(d.diccEscenarios.size(), mejor.size());
  for (const auto& [banda, corte] : mejor) {
    const auto& medidas = d.diccEscenarios.at(banda).listadoMedidas;
    EXPECT_NEAR(*medidas.rbegin()->second.porcEnPrimNoRen, corte, 1e-9) << banda;
  }
}

// The plan lists a generated level's measures in the sets wizard's order, its set's (here turned
// round, in the add-on set and its interface set alike, so that they differ from the order of their
// kinds), each record those up to it rated together: the first one is its measure alone, which the
// measures rated alone show under the level.
TEST_F(DatosInformeProyecto, NivelesGeneradosEnElOrdenDelAsistente) {
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  ASSERT_TRUE(proyecto->conjuntosDeMejora);
  for (const auto& c : *proyecto->conjuntosDeMejora) {
    std::reverse(c->medidas.begin(), c->medidas.end());
    std::set<const interfazTesk::MedidaMejora*> vistas;
    for (const auto& m : c->medidas)
      if (const auto& i = m->medidaInterfazTesk; i && vistas.insert(i.get()).second) {
        const auto conjunto = i->conjunto.get();
        i->conjunto = nullptr;
        i->conjunto = conjunto;
      }
  }
  proyecto->proyectoInterfazTesk->calculoCalificacion();
  proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
  const gi::Datos d = proyecto->datosInforme();
  int niveles = 0, conVarias = 0;
  for (const auto& c : *proyecto->conjuntosDeMejora) {
    if (!c->estaCalculado.verdad() || c->cubiertoPor.esNumero()) continue;  // not reached, or not offered
    ++niveles;
    const int clave = static_cast<int>(c->nivel.numero());
    const auto medidas = c->medidasValoradas(1.0);
    const auto& listado = d.diccEscenarios.at(clave).listadoMedidas;
    ASSERT_EQ(listado.size(), medidas.size()) << clave;
    for (size_t k = 0; k < medidas.size(); ++k)
      EXPECT_EQ(listado.at(k + 1.0).nombre, medidas[k].nombre) << clave << ", " << k;
    conVarias += medidas.size() > 1;
    const std::string prefijo = c->conjuntoInterfazTesk->nombre.texto() + " - ";
    int solas = 0;
    for (const gi::ConjuntoPorSeparado& par : d.diccConjuntosPorSeparado) {
      if (!par.nombre.starts_with(prefijo)) continue;
      ++solas;
      EXPECT_EQ(par.nivel.value_or(0.0), clave) << par.nombre;
      if (par.medida.nombre == medidas[0].nombre) {
        EXPECT_DOUBLE_EQ(*par.medida.enPrimNoRen, *listado.at(1).enPrimNoRen);
      }
    }
    EXPECT_EQ(solas, static_cast<int>(medidas.size())) << clave;
  }
  EXPECT_EQ(static_cast<int>(d.diccEscenarios.size()), niveles);
  EXPECT_GE(conVarias, 1) << "a level of two measures or more shows the order";
  // The host's own set, no level's, names none.
  for (const gi::ConjuntoPorSeparado& par : d.diccConjuntosPorSeparado)
    if (par.nombre.starts_with("Fachadas y ventanas - ")) {
      EXPECT_FALSE(par.nivel);
    }
}

// The generation's search goes with the report's data as the points of its chart, kept by the saved
// state: the host's own sets give none, and a project reopened since gives the same data whole — its
// levels, their statuses and measures, the chart — never the host's own set as a level.
TEST_F(DatosInformeProyecto, LaGraficaVaConLaBusquedaDeLosNivelesGenerados) {
  EXPECT_FALSE(datos().graficaConjuntos) << "the host's own sets";
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const gi::Datos d = datos();
  ASSERT_TRUE(d.graficaConjuntos);
  const auto& b = *proyecto->busqueda();
  const auto& calificadas = d.graficaConjuntos->calificadas;
  ASSERT_EQ(calificadas.size(), b.calificadas.size());
  for (std::size_t i = 0; i < calificadas.size(); ++i) {
    EXPECT_EQ(calificadas[i].coste, b.calificadas[i].coste) << i;
    EXPECT_EQ(calificadas[i].ahorro, b.calificadas[i].ahorro) << i;
  }
  int ofrecidos = 0;
  for (std::size_t n = 0; n < b.niveles.size(); ++n) {
    const auto& nivel = b.niveles[n];
    const bool ofrecido = nivel && !nivel->cubiertoPor;
    ofrecidos += ofrecido;
    EXPECT_EQ(d.graficaConjuntos->niveles[n],
              ofrecido ? std::optional(escenarios::Punto{nivel->eleccion.coste, nivel->eleccion.ahorro}) : std::nullopt)
        << n;
  }
  EXPECT_GE(ofrecidos, 1);

  proyecto->exportarAInterfazTesk();
  const auto ruta = std::filesystem::path(::testing::TempDir()) / ("grafica_" + std::to_string(::getpid()) + ".tesk");
  proyecto->proyectoInterfazTesk->saveArchivoTesk(ruta);
  deNuevo(ruta);
  std::filesystem::remove(ruta);
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);  // as the start-up, before the restore
  EXPECT_TRUE(complemento::getDiccInformacionExtra(*proyecto).encontrado);
  const gi::Datos reabierto = datos();
  EXPECT_FALSE(proyecto->nivelesDesfasados());
  EXPECT_FALSE(reabierto.diccEscenarios.empty()) << "the saved levels";
  EXPECT_EQ(reabierto.planNiveles, d.planNiveles);
  EXPECT_EQ(reabierto.graficaConjuntos, d.graficaConjuntos);
  const auto json = generadorInforme::aJson;  // every field, in the data's file form
  EXPECT_EQ(json(reabierto)["diccEscenarios"], json(d)["diccEscenarios"]);
  EXPECT_EQ(json(reabierto), json(d));
}

// A repeated name takes the next number no element's key holds, also when an element is itself named
// as a numbered repeat would be.
TEST_F(DatosInformeProyecto, UnNombreRepetidoDaClavesDistintas) {
  struct Caso {
    std::vector<std::string> anadidos;  // bridges added after the sample's, copies of its "Esquinas"
    std::vector<std::string> claves;    // the keys from the sample's "Esquinas" on
  } casos[] = {
      {{"Esquinas", "Esquinas"}, {"Esquinas", "Esquinas (2)", "Esquinas (3)"}},
      {{"Esquinas (2)", "Esquinas", "Esquinas"}, {"Esquinas", "Esquinas (2)", "Esquinas (3)", "Esquinas (4)"}},
      {{"Esquinas", "Esquinas (2)"}, {"Esquinas", "Esquinas (2)", "Esquinas (2) (2)"}},
  };
  for (const auto& c : casos) {
    deNuevo();  // the host's own envelope lists are changed below
    const gi::Datos d = datos([&](interfazTesk::Proyecto& p) {
      Valor& puentes = p.tesk->datosEnvolvente.elementosLista()[2];
      for (const auto& nombre : c.anadidos) {
        Valor copia = puentes[5].copiaProfunda();
        copia.elementosLista()[0] = puentes[5][0].esBytes() ? Valor::bytes(nombre) : Valor(nombre);
        puentes.elementosLista().push_back(copia);
      }
      p.importarDeTeskPuentesTermicos();  // the interface project's bridges as the host's
    });
    for (const auto* listado : {&d.datosEdificioOriginal.listadoPT, &d.diccEscenarios.at(30).listadoPT}) {
      std::vector<std::string> claves;
      for (const auto& [k, v] : *listado) claves.push_back(k);
      ASSERT_EQ(claves.size(), 6u + c.anadidos.size());
      EXPECT_EQ(std::vector<std::string>(claves.begin() + 5, claves.end()), c.claves);
    }
  }
}

// A value the report shows that is no number is refused, naming the element and its field as the
// window does ("<element>, <label>: <reason>", in the session's language), never shown as 0: the
// building's own elements, as the interface project holds them, and the useful area.
TEST_F(DatosInformeProyecto, UnValorQueNoEsNumeroSeRechazaConSuNombre) {
  const auto puente = [](interfazTesk::Proyecto& p) {
    for (const auto& b : p.inversos<interfazTesk::PuenteTermico>("puentesTermicos"))
      if (b->nombre == Valor("Esquinas")) return b;
    throw std::out_of_range("Esquinas");
  };
  const auto hueco = [](interfazTesk::Proyecto& p) {
    for (const auto& h : p.inversos<interfazTesk::Hueco>("huecos"))
      if (h->nombre == Valor("Ventana cocina")) return h;
    throw std::out_of_range("Ventana cocina");
  };
  const struct {
    std::function<void(interfazTesk::Proyecto&)> estropear;
    std::string mensaje;
  } casos[] = {
      {[&](auto& p) { puente(p)->transmitanciaTermicaLineal = Valor("abc"); },
       "Puente térmico «Esquinas», Transmitancia térmica lineal: «abc» no es un número"},
      {[&](auto& p) { puente(p)->longitud = Valor(); }, "Puente térmico «Esquinas», Longitud: falta el número"},
      {[&](auto& p) { hueco(p)->porcMarco = Valor("30 %"); },
       "Hueco «Ventana cocina», Porcentaje ocupado por el marco[%]: «30 %» no es un número"},
      {[](auto& p) { p.superficie = Valor(""); }, ", Superficie (m²): falta el número"},
  };
  for (const auto& c : casos) {
    deNuevo();
    try {
      datos(c.estropear);
      ADD_FAILURE() << c.mensaje;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
      EXPECT_EQ(::pruebas::codigoEnMensaje(e.what()), "") << e.what();
    }
  }
}

TEST_F(DatosInformeProyecto, SinCalificarNoHayDatos) {
  EXPECT_THROW(modelosBase::nuevo<Proyecto>()->datosInforme(), comun::ErrorComplemento) << "not imported";
  EXPECT_THROW(proyecto->datosInforme(), comun::ErrorComplemento) << "imported, not rated";
}

TEST_F(DatosInformeProyecto, LaImportacionLeeLaLocalidadLaProvinciaYLaZona) {
  EXPECT_EQ(proyecto->proyectoInterfazTesk->localidad, Valor("Alcalá de Henares"));
  EXPECT_EQ(proyecto->proyectoInterfazTesk->provincia, Valor("Madrid"));
  EXPECT_EQ(proyecto->proyectoInterfazTesk->HE1, Valor("D3"));
}

}  // namespace
}  // namespace externos
