// The candidate measures of the scenario generation on the shipped dwelling: what the criteria settings
// make (kinds, elements, values), and what each of the certifier's marks changes, and nothing else.

#include "modeloComplemento/candidatosEscenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/estadoComun.h"
#include "comun/formato.h"
#include "complemento/precios.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosInforme.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/costesMedidas.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/muestraComplemento.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/ventanaPrincipal.h"

namespace externos {
namespace {

using comun::Valor;
namespace it = interfazTesk;

using pruebas::criterio;

template <class T>
std::shared_ptr<T> elemento(const Proyecto& p, const char* nombre) {
  for (const auto& e : p.cerramientos())
    if (e->nombre == Valor(nombre))
      if (auto t = std::dynamic_pointer_cast<T>(e)) return t;
  ADD_FAILURE() << "no element " << nombre;
  return nullptr;
}

std::string numero(const Valor& v) {
  std::ostringstream os;
  os << (v.esNumero() ? v.numero() : 0.0);
  return os.str();
}

std::string seleccion(const Valor& v) {
  std::string r;
  if (!v.esSecuencia()) return "todos";
  for (const Valor& e : v.elementos())
    r += (r.empty() ? "" : ", ") + (e.esSecuencia() ? e[0].str() + "=" + numero(e[1]) : e.str());
  return r;
}

// One line per measure the candidates make ("criterion | what"), the installations measure described
// after each installations candidate as it then stands.
std::vector<std::string> descripcion(Proyecto& p) {
  p.proyectoInterfazTesk->calculoCalificacion();
  const auto lista = escenarios::candidatos(p);
  auto conjunto = it::ConjuntoMedidaMejora::crear();
  conjunto->proyecto = p.proyectoInterfazTesk;
  auto instalaciones = it::MedidaMejoraInstalaciones::crear();
  instalaciones->conjunto = conjunto;
  instalaciones->cargarInstalacionesOriginales();
  std::vector<std::string> r;
  for (const auto& c : lista) {
    const std::string de = c.criterio->parametro.str() + " | ";
    if (c.envolvente)
      for (const auto& m : c.envolvente()) {
        if (const auto a = std::dynamic_pointer_cast<it::MedidaMejoraAislamiento>(m))
          r.push_back(de + "aislamiento " + a->nombre.str() + ": " + numero(a->nuevoEspesor) + " cm" +
                      (a->porExterior.verdad() ? " exterior" : "") + (a->aislaCubierta.verdad() ? " cubiertas" : "") +
                      (a->aislaFachada.verdad() ? " fachadas" : "") + " [" + seleccion(a->seleccion) + "]");
        else if (const auto h = std::dynamic_pointer_cast<it::MedidaMejoraHueco>(m))
          r.push_back(de + "huecos " + h->nombre.str() + ": Ug " + numero(h->nuevaUvidrio) + " g " + numero(h->nuevoFS) +
                      " Uf " + (h->propiedadesMarcoCheck.verdad() ? numero(h->nuevaUmarco) : "-") + " [" +
                      seleccion(h->seleccion) + "]");
        else
          r.push_back(de + "puentes " + m->nombre.str() + " [" + seleccion(m->seleccion) + "]");
        m->delete_();
      }
    if (c.instalaciones) {
      c.instalaciones(*instalaciones);
      std::string linea = de + "instalaciones:";
      for (const auto& i : instalaciones->inversos<modelosBase::Model>("instalaciones")) {
        if (const auto g = std::dynamic_pointer_cast<it::EquipoGeneracion>(i)) {
          linea += " {" + g->nombre.str() + " ACS " + numero(g->supACS) + " Cal " + numero(g->supCal) + " Ref " +
                   numero(g->supRef);
          if (const auto b = std::dynamic_pointer_cast<it::BombaDeCalorEstimada>(g))
            linea += " nominal " + numero(b->rendNominalACS) + "/" + numero(b->rendNominalCal) + "/" + numero(b->rendNominalRef);
          linea += "}";
        } else if (const auto s = std::dynamic_pointer_cast<it::ContribucionEnergetica>(i)) {
          linea += " {" + s->nombre.str() + " ACS " + numero(s->porcACS) + " % " + numero(s->energiaGenerada) + " kWh}";
        }
      }
      r.push_back(linea);
    }
  }
  conjunto->borrarMedidas();
  conjunto->delete_();
  return r;
}

using Candidatos = pruebas::MuestraComplemento;

// The sample's roof given the U that needs `espesor` m of the generation's insulation to reach the D3
// limit 0.35 W/m²K.
void uCubierta(Proyecto& p, double espesor) {
  const auto cubierta =
      std::dynamic_pointer_cast<it::CerramientoConocido>(elemento<Cubierta>(p, "Cubierta")->cerramientoInterfazTesk);
  ASSERT_TRUE(cubierta);
  cubierta->definidoPorCapas = Valor(false);
  cubierta->uConocida = Valor(1.0 / (1.0 / 0.35 - espesor / 0.035));
}

bool contiene(const std::vector<std::string>& lineas, const std::string& texto) {
  return std::any_of(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

std::string todas(const std::vector<std::string>& lineas) {
  std::string r;
  for (const auto& l : lineas) r += l + "\n";
  return r;
}

// The photovoltaic yield of an area on the sample's roofs (zone D3), kWh/year.
double energiaFotovoltaica(double superficie) {
  double h = 0.0;
  for (const double mes : tesk::Calculos::motorCalificacion::tablaRadiacion().at("D3").at("HZ")) h += mes;
  return superficie * h * escenarios::kRendimientoModulo * escenarios::kRendimientoGlobalFotovoltaica;
}

TEST_F(Candidatos, LosAjustesDeLosCriteriosDecidenLasMedidas) {
  const double maximo = limiteFotovoltaica(*proyecto->proyectoInterfazTesk).superficie;
  std::ostringstream pv10, pvMaximo;
  pv10 << energiaFotovoltaica(10.0);
  pvMaximo << energiaFotovoltaica(maximo);
  struct Caso {
    std::string nombre;
    std::function<void()> preparar;
    std::vector<std::string> hay, noHay;
  };
  const double planta = 8.0 * 7.5;
  const std::vector<Caso> casos = {
      {"por defecto",
       [] {},
       {// façades: the criterion's 6 cm outside, on the façades that are no courtyard
        "Rehabilitación fachadas | aislamiento Rehabilitación fachadas: 6 cm exterior fachadas [Fachada Norte PB, "
        "Fachada Norte P1, Fachada Sur PB, Fachada Sur P1, Fachada Este, Fachada Oeste]",
        // the floor edges and the contour of the insulated walls at 0.2
        "puentes Rehabilitación fachadas - Puentes térmicos [Forjado intermedio norte=0.2, Forjado intermedio sur=0.2, "
        "Contorno de huecos del salón=0.2]",
        // the roof (U 1.05) to the D3 limit 0.35: 0.035 × (1/0.35 − 1/1.05) = 6.67 → 7 cm
        "Aislamiento cubiertas | aislamiento Aislamiento cubiertas: 7 cm exterior cubiertas [Cubierta]",
        // the windows, not the entrance door, which is all frame
        "Doblado de ventanas | huecos Doblado de ventanas: Ug 2.67 g 0.703 Uf - [Ventanas salón, Ventanas dormitorios sur, "
        "Ventana cocina, Ventana baño, Ventanas este, Ventanas oeste]",
        "Sustitución ventanas | huecos Sustitución ventanas: Ug 1.493 g 0.568 Uf 1.8",
        // the boiler keeps the hot water, the split goes; the pump heats both floors and cools the first
        "Climatización bombas de calor | instalaciones: {Caldera mixta de gas ACS " + numero(Valor(2 * planta)) +
            " Cal 0 Ref 0} {Solar térmica ACS 60 % 0 kWh} {Climatización bombas de calor ACS 0 Cal " +
            numero(Valor(2 * planta)) + " Ref " + numero(Valor(planta)) + " nominal 0/360/320}",
        // then hot water by its own pump, which the air-to-water one replaces with the boiler's heating
        "Aerotermia | instalaciones: {Solar térmica ACS 60 % 0 kWh} {Climatización bombas de calor ACS 0 Cal 0 Ref " +
            numero(Valor(planta)),
        "{Aerotermia ACS " + numero(Valor(2 * planta)) + " Cal " + numero(Valor(2 * planta)) + " Ref 0 nominal 360/360/0}",
        "Fotovoltaica | instalaciones:", "{Fotovoltaica ACS 0 % " + pvMaximo.str() + " kWh}"},
       // no courtyard, no floor over the air; the sample's solar thermal already gives 60 %
       {"Aislamiento patios |", "Aislamiento forjado inferior |", "Solar térmica |"}},
      {"valores forzados",
       [] {
         criterio("Aislamiento cubiertas")->espesorAislamiento = Valor(0.12);
         criterio("Climatización bombas de calor")->rendNominalCal = Valor(450.0);
         criterio("Solar térmica")->porcACS = Valor(80.0);
         criterio("Fotovoltaica")->superficieCubiertas = Valor(10.0);
       },
       {"Aislamiento cubiertas: 12 cm exterior cubiertas [Cubierta]", "nominal 0/450/320}",
        // the new solar contribution in place of the sample's
        "Solar térmica | instalaciones:", "{Solar térmica ACS 80 % 0 kWh} {Fotovoltaica ACS 0 % " + pv10.str() + " kWh}"},
       {}},
      {"más superficie fotovoltaica que la admitida", [] { criterio("Fotovoltaica")->superficieCubiertas = Valor(1e6); },
       {"{Fotovoltaica ACS 0 % " + pvMaximo.str() + " kWh}"}, {}},
      {"criterios que no se pueden aplicar",
       [] {
         for (const char* c : {"Climatización bombas de calor", "Aerotermia", "Fotovoltaica", "Doblado de ventanas"})
           criterio(c)->sePuedeMejorar = Valor(false);
       },
       {"Bomba de calor sólo para ACS | instalaciones: {Split de la planta primera ACS 0 Cal 0 Ref " +
            numero(Valor(planta)) + " nominal 0/0/280} {Caldera mixta de gas ACS 0 Cal " + numero(Valor(2 * planta)) +
            " Ref 0} {Solar térmica ACS 60 % 0 kWh} {Bomba de calor sólo para ACS ACS " + numero(Valor(2 * planta))},
       {"Climatización bombas de calor |", "Aerotermia |", "Fotovoltaica |", "Doblado de ventanas |"}},
      // A roof whose U needs 6.2 cm (5.2 cm) to reach the D3 limit 0.35 gets 7 cm (6 cm): rounded up,
      // never to the nearest: 0.035 × (1/0.35 − 1/U) = 0.062 (0.052).
      {"espesor por defecto de 6,2 cm", [this] { uCubierta(*proyecto, 0.062); },
       {"Aislamiento cubiertas: 7 cm exterior cubiertas [Cubierta]"}, {"Aislamiento cubiertas: 6 cm"}},
      {"espesor por defecto de 5,2 cm", [this] { uCubierta(*proyecto, 0.052); },
       {"Aislamiento cubiertas: 6 cm exterior cubiertas [Cubierta]"}, {"Aislamiento cubiertas: 5 cm"}},
      {"cubiertas por cámara",
       [this] {
         proyecto->tieneAislamientoCubiertasExterior = Valor(false);
         proyecto->tieneAislamientoCubiertasCamara = Valor(true);
       },
       {"Aislamiento cubiertas: 7 cm cubiertas [Cubierta]"}, {"Aislamiento cubiertas: 7 cm exterior"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo();
    c.preparar();
    const auto lineas = descripcion(*proyecto);
    for (const auto& h : c.hay) EXPECT_TRUE(contiene(lineas, h)) << h << "\n" << todas(lineas);
    for (const auto& h : c.noHay) EXPECT_FALSE(contiene(lineas, h)) << h << "\n" << todas(lineas);
  }
}

// Façades marked as courtyard ones are priced at the courtyard price, the others at the façade price,
// whether the measure names its elements or covers every façade. Net areas of the sample: east and west
// 7.5 × 5.4 less two 1.2 × 1.2 windows, 37.62 m²; all six 151.79 m². At 4 cm: façades 141.17 €/m²,
// courtyards 123.94 €/m².
TEST_F(Candidatos, LasFachadasDePatioSeEstimanAlPrecioDePatios) {
  const it::Proyecto& base = *proyecto->proyectoInterfazTesk;
  const struct {
    const char* caso;
    Valor seleccion;
    bool oesteEsPatio;
    const char* lineas;
    double esperado;
  } casos[] = {
      {"el patio solo", Valor::lista({Valor("Fachada Oeste")}), true, "123,94 €/m² × 37,62 m²", 4662.62},
      {"patio y fachada", Valor::lista({Valor("Fachada Oeste"), Valor("Fachada Este")}), true,
       "123,94 €/m² × 37,62 m² + 141,17 €/m² × 37,62 m²", 9973.44},  // 4662.62 + 5310.82
      {"todas con un patio", Valor(), true, "123,94 €/m² × 37,62 m² + 141,17 €/m² × 114,17 m²", 20780.00},
      {"sin patios", Valor::lista({Valor("Fachada Oeste"), Valor("Fachada Este")}), false, "141,17 €/m² × 75,24 m²", 10621.63},
      {"todas sin patios", Valor(), false, "141,17 €/m² × 151,79 m²", 21428.19},
  };
  for (const auto& c : casos) {
    elemento<Fachada>(*proyecto, "Fachada Oeste")->esPatio = Valor(c.oesteEsPatio);
    auto m = it::MedidaMejoraAislamiento::crear();
    m->aislaFachada = Valor(true);
    m->nuevoEspesor = Valor(4.0);
    m->seleccion = c.seleccion;
    const auto lineas = externos::costes::partidas(*m, base, 1.0);
    EXPECT_EQ(complemento::precios::texto(lineas), c.lineas) << c.caso;
    EXPECT_EQ(externos::costes::estimacion(*m, base, 1.0), c.esperado) << c.caso;
    m->delete_();
  }
}

// Each candidate of the sample priced alone, against figures worked by hand: the measure's lines and
// its price to the cent, for one dwelling, for a block of six and for a building that is not
// residential (per-dwelling prices per m² served, at a hundredth of the price: 100 m² a dwelling).
// Areas: façades 151.79 m² net, roof 8 × 7.5 = 60 m², windows (not the entrance door) 13.72 m², the
// two floors 120 m². Bridges: both 8 m floor edges and the salón's 10.8 m window contours, 26.8 m at
// 0.20 m × 153.17 €/m² = 30.63 €/m.
TEST_F(Candidatos, CadaCandidatoTieneSuPrecioAlCentimo) {
  it::Proyecto& base = *proyecto->proyectoInterfazTesk;
  struct Caso {
    std::string criterio;
    std::string lineas;
    double precio;
  };
  const std::string viv = complemento::_C("vivienda");
  const auto precios = [&](double viviendas) {
    base.calculoCalificacion();
    std::vector<Caso> r;
    for (const auto& c : escenarios::candidatos(*proyecto)) {
      std::vector<complemento::precios::Partida> lineas;
      auto conjunto = it::ConjuntoMedidaMejora::crear();
      conjunto->proyecto = proyecto->proyectoInterfazTesk;
      if (c.envolvente)
        for (const auto& m : c.envolvente()) {
          m->conjunto = conjunto;
          for (const auto& l : externos::costes::partidas(*m, base, viviendas)) lineas.push_back(l);
          m->delete_();
        }
      if (c.instalaciones) {
        auto instalaciones = it::MedidaMejoraInstalaciones::crear();
        instalaciones->conjunto = conjunto;
        instalaciones->cargarInstalacionesOriginales();
        c.instalaciones(*instalaciones);
        lineas = externos::costes::partidas(*instalaciones, base, viviendas);
      }
      conjunto->borrarMedidas();
      conjunto->delete_();
      r.push_back({c.criterio->parametro.str(), complemento::precios::texto(lineas), complemento::precios::importe(lineas)});
    }
    return r;
  };
  const auto comprobar = [&](const std::vector<Caso>& obtenidos, const std::vector<Caso>& esperados) {
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (std::size_t k = 0; k < esperados.size(); ++k) {
      EXPECT_EQ(obtenidos[k].criterio, esperados[k].criterio);
      EXPECT_EQ(obtenidos[k].lineas, esperados[k].lineas) << esperados[k].criterio;
      EXPECT_EQ(obtenidos[k].precio, esperados[k].precio) << esperados[k].criterio;
    }
  };
  // Photovoltaics: the admitted maximum of modules at 414.58 €/m².
  const double modulos = limiteFotovoltaica(base).superficie;
  const std::string pv = "414,58 €/m² × " + comun::formato::paraMostrar(modulos, 2) + " m²";
  const double precioPv = comun::formato::redondear(414.58 * modulos, 2);
  const std::vector<Caso> comunes{
      // 6 cm: 153.17 − 300 × 0.02; 22 338.9343 + 26.8 × 30.63 = 820.884, 23 159.8183 (each product
      // rounded first would give 23 159.81)
      {"Rehabilitación fachadas", "147,17 €/m² × 151,79 m² + 30,63 €/m × 26,80 m", 23159.82},
      // 7 cm: 154.45 − 3
      {"Aislamiento cubiertas", "151,45 €/m² × 60,00 m²", 9087.00},
      {"Doblado de ventanas", "434,60 €/m² × 13,72 m²", 5962.71},
      // a new frame: thermal-break windows
      {"Sustitución ventanas", "551,85 €/m² × 13,72 m²", 7571.38},
  };
  {
    SCOPED_TRACE("una vivienda");
    auto esperados = comunes;
    esperados.push_back({"Climatización bombas de calor", "29,75 €/m² × 120,00 m² + 3.570,00 €/" + viv + " × 1", 7140.00});
    esperados.push_back({"Bomba de calor sólo para ACS", "2.900,00 €/" + viv + " × 1", 2900.00});
    esperados.push_back({"Aerotermia", "13.816,52 €/" + viv + " × 1", 13816.52});
    esperados.push_back({"Fotovoltaica", pv, precioPv});
    comprobar(precios(1.0), esperados);
  }
  {
    SCOPED_TRACE("bloque de seis viviendas");
    auto esperados = comunes;
    esperados.push_back({"Climatización bombas de calor", "29,75 €/m² × 120,00 m² + 3.570,00 €/" + viv + " × 6", 24990.00});
    esperados.push_back({"Bomba de calor sólo para ACS", "2.900,00 €/" + viv + " × 6", 17400.00});
    esperados.push_back({"Aerotermia", "13.816,52 €/" + viv + " × 6", 82899.12});
    esperados.push_back({"Fotovoltaica", pv, precioPv});
    comprobar(precios(6.0), esperados);
  }
  {
    SCOPED_TRACE("edificio terciario");
    base.programa = Valor("Gran Terciario");
    auto esperados = comunes;
    // 29.75 + 3 570 / 100; 2 900 / 100; 13 816.52 / 100 = 138.1652
    esperados.push_back({"Climatización bombas de calor", "65,45 €/m² × 120,00 m²", 7854.00});
    esperados.push_back({"Bomba de calor sólo para ACS", "29,00 €/m² × 120,00 m²", 3480.00});
    esperados.push_back({"Aerotermia", "138,17 €/m² × 120,00 m²", 16580.40});
    esperados.push_back({"Fotovoltaica", pv, precioPv});
    comprobar(precios(6.0), esperados);
  }
}

// The lines of the candidate of criterion `nombre` (untranslated) as priced on the project's base.
std::string lineasDe(Proyecto& proyecto, const char* nombre, double viviendas = 1.0) {
  it::Proyecto& base = *proyecto.proyectoInterfazTesk;
  base.calculoCalificacion();
  for (const auto& c : escenarios::candidatos(proyecto)) {
    if (c.criterio->parametro != Valor(complemento::_C(nombre)) || !c.instalaciones) continue;
    auto conjunto = it::ConjuntoMedidaMejora::crear();
    conjunto->proyecto = proyecto.proyectoInterfazTesk;
    auto instalaciones = it::MedidaMejoraInstalaciones::crear();
    instalaciones->conjunto = conjunto;
    instalaciones->cargarInstalacionesOriginales();
    c.instalaciones(*instalaciones);
    const auto lineas = externos::costes::partidas(*instalaciones, base, viviendas);
    conjunto->borrarMedidas();
    conjunto->delete_();
    return complemento::precios::texto(lineas) + " = " +
           comun::formato::conDecimales(complemento::precios::importe(lineas), 2);
  }
  return "sin candidato";
}

// Solar thermal in a building that is not residential goes per m² served: the office's 200 m² at
// 7 957.96 € per 100 m².
TEST_F(Candidatos, LaSolarTermicaDeLaOficinaVaPorMetroServido) {
  deNuevo(pruebas::rutaOficina());
  EXPECT_EQ(lineasDe(*proyecto, "Solar térmica", 6.0), "79,58 €/m² × 200,00 m² = 15916.00");
}

// A heat pump serves the larger of the areas it heats and cools: absolute prices of pumps that cool
// more than they heat (and one that heats more), in a dwelling and in a building that is not one.
TEST_F(Candidatos, UnaBombaDeCalorSePagaPorLoQueMasSirve) {
  it::Proyecto& base = *proyecto->proyectoInterfazTesk;
  const std::string viv = complemento::_C("vivienda");
  const struct {
    const char* caso;
    const char* programa;
    bool acs, cal, ref;
    double supACS, supCal, supRef;
    std::string lineas;
  } casos[] = {
      // 29.75 €/m² over the area served and 3 570 € a dwelling
      {"climatización que enfría más", "Residencial", false, true, true, 0, 60, 120,
       "29,75 €/m² × 120,00 m² + 3.570,00 €/" + viv + " × 2 = 10710.00"},
      {"climatización que calienta más", "Residencial", false, true, true, 0, 120, 60,
       "29,75 €/m² × 120,00 m² + 3.570,00 €/" + viv + " × 2 = 10710.00"},
      {"enfriadora", "Residencial", false, false, true, 0, 0, 90, "29,75 €/m² × 90,00 m² + 3.570,00 €/" + viv + " × 2 = 9817.50"},
      // 29.75 + 3 570 / 100 = 65.45 €/m²
      {"climatización que enfría más, terciario", "Gran Terciario", false, true, true, 0, 60, 120,
       "65,45 €/m² × 120,00 m² = 7854.00"},
      // 13 816.52 / 100 = 138.1652 → 138.17 €/m²
      {"aerotermia que enfría más, terciario", "Gran Terciario", true, true, true, 60, 60, 150,
       "138,17 €/m² × 150,00 m² = 20725.50"},
      // 2 900 / 100 €/m²
      {"bomba de ACS, terciario", "Gran Terciario", true, false, false, 80, 0, 0, "29,00 €/m² × 80,00 m² = 2320.00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    base.programa = Valor(c.programa);
    auto bomba = it::BombaDeCalorEstimada::crear({{"nombre", Valor("Bomba")},
                                                  {"servicioACS", Valor(c.acs)},
                                                  {"servicioCal", Valor(c.cal)},
                                                  {"servicioRef", Valor(c.ref)},
                                                  {"supACS", Valor(c.supACS)},
                                                  {"supCal", Valor(c.supCal)},
                                                  {"supRef", Valor(c.supRef)}});
    const auto lineas = externos::costes::partidasInstalacion(*bomba, base, 2.0);
    EXPECT_EQ(complemento::precios::texto(lineas) + " = " +
                  comun::formato::conDecimales(complemento::precios::importe(lineas), 2),
              c.lineas);
    bomba->delete_();
  }
}

// A tall building: the dwelling's façades ten times taller over its 60 m² roof. Photovoltaics goes on
// the roof's area, no more: the default, the priced and rated area, and the criterion's limit, which a
// typed or restored area beyond it is refused naming.
TEST_F(Candidatos, LaFotovoltaicaDeUnEdificioAltoCabeEnSusCubiertas) {
  tesk::pruebas::CarpetaTemporal carpeta;
  auto registros = tesk::muestra::registrosViviendaD3();
  for (Valor& o : registros[3].elementosLista()[0].elementosLista())
    if (o[1] == Valor("Fachada"))
      for (const long i : {2, 11})  // area, height
        o.elementosLista()[i] = Valor(comun::formato::conDecimales(10.0 * *comun::formato::numeroHostFinito(o[i]), 2));
  tesk::escribirArchivoTesk(carpeta / "alto.tesk", registros);
  deNuevo(carpeta / "alto.tesk");
  const it::Proyecto& base = *proyecto->proyectoInterfazTesk;
  ASSERT_EQ(base.superficieNetaCubiertasAire(), 60.0);
  ASSERT_GT(base.superficieEnvolventeEnContactoConAire() / 5.0, 300.0);
  const LimiteFotovoltaica limite = limiteFotovoltaica(base);
  EXPECT_EQ(limite.superficie, 60.0);
  EXPECT_STREQ(limite.razon, "la superficie de las cubiertas que pueden alojar módulos");

  // Rated and priced on 60 m².
  std::ostringstream energia;
  energia << energiaFotovoltaica(60.0);
  EXPECT_TRUE(contiene(descripcion(*proyecto), "{Fotovoltaica ACS 0 % " + energia.str() + " kWh}"));
  EXPECT_EQ(lineasDe(*proyecto, "Fotovoltaica"), "414,58 €/m² × 60,00 m² = 24874.80");
  criterio("Fotovoltaica")->superficieCubiertas = Valor(1000.0);
  EXPECT_EQ(lineasDe(*proyecto, "Fotovoltaica"), "414,58 €/m² × 60,00 m² = 24874.80");

  // Beyond it, refused naming the bound: typed (the criterion's field) and restored.
  const std::string motivo = "debe ser menor o igual que 60 (la superficie de las cubiertas que pueden alojar módulos)";
  EXPECT_EQ(modelosBase::motivoNumeroCampo(*criterio("Fotovoltaica"), nullptr, "superficieCubiertas", 60.5), motivo);
  EXPECT_EQ(modelosBase::motivoNumeroCampo(*criterio("Fotovoltaica"), nullptr, "superficieCubiertas", 60.0), "");
  criterio("Fotovoltaica")->superficieCubiertas = Valor(20.0);
  const auto r = complemento::restaurarEstadoGuardado(*proyecto, R"({"criterios": {"Fotovoltaica": {"superficieCubiertas": 75}}})");
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_NE(r.avisos[0].find(motivo), std::string::npos) << r.avisos[0];
  EXPECT_EQ(criterio("Fotovoltaica")->superficieCubiertas, Valor(20.0));
}

// An insulation measure of each kind never costs less for more insulation: 0.1 to 30 cm in steps of
// 0.05 cm on the sample's façades (one of them a courtyard one), roof and floor.
TEST_F(Candidatos, ElPrecioDelAislamientoNoBajaAlCrecerElEspesor) {
  const it::Proyecto& base = *proyecto->proyectoInterfazTesk;
  elemento<Fachada>(*proyecto, "Fachada Oeste")->esPatio = Valor(true);
  Valor it::MedidaMejoraAislamiento::*const marcas[] = {&it::MedidaMejoraAislamiento::aislaFachada,
                                                        &it::MedidaMejoraAislamiento::aislaCubierta,
                                                        &it::MedidaMejoraAislamiento::aislaSuelo};
  for (const auto marca : marcas) {
    auto m = it::MedidaMejoraAislamiento::crear();
    m.get()->*marca = Valor(true);
    double antes = 0.0;
    for (int k = 2; k <= 600; ++k) {
      m->nuevoEspesor = Valor(k * 0.05);
      const double precio = externos::costes::estimacion(*m, base, 1.0).value_or(0.0);
      ASSERT_GT(precio, 0.0) << k * 0.05 << " cm";
      ASSERT_GE(precio, antes) << k * 0.05 << " cm";
      antes = precio;
    }
    m->delete_();
  }
}

// The report prices the generated heat pump for the project's dwellings: 29.75 €/m² × 120 m² +
// 3,570 € × 6, its lines as shown.
TEST_F(Candidatos, ElInformeCuentaLasViviendasDelProyecto) {
  proyecto->creacionConjuntosSegunEscenarios();
  proyecto->numViviendas = Valor(6);
  proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
  const auto datos = proyecto->datosInforme();
  bool visto = false;
  for (const auto& par : datos.diccConjuntosPorSeparado) {
    const auto& m = par.medida;
    if (m.nombre != complemento::_C("Climatización bombas de calor")) continue;
    visto = true;
    EXPECT_EQ(m.presupuestoMedida, 24990.0);
    using complemento::precios::Unidad;
    EXPECT_EQ(m.partidas, (std::vector{complemento::precios::partida(Unidad::MetroCuadrado, 29.75, 120.0),
                                       complemento::precios::partida(Unidad::Vivienda, 3570.0, 6.0)}));
  }
  EXPECT_TRUE(visto);
}

// What each candidate of the sample changes: a set holds no two candidates sharing one of these.
TEST_F(Candidatos, LosGruposDeCadaCandidato) {
  it::Proyecto& base = *proyecto->proyectoInterfazTesk;
  base.calculoCalificacion();
  const auto lista = escenarios::candidatos(*proyecto);
  std::map<std::int64_t, std::string> nombres;
  for (const auto& c : base.inversos<it::Cerramiento>("cerramientos")) nombres[c->id()] = calificacionTemporal::texto(c->nombre);
  for (const auto& h : base.inversos<it::Hueco>("huecos")) nombres[h->id()] = calificacionTemporal::texto(h->nombre);
  for (const auto& b : base.inversos<it::PuenteTermico>("puentesTermicos")) nombres[b->id()] = calificacionTemporal::texto(b->nombre);
  const auto describir = [&](const escenarios::Candidato& c) {
    std::string r;
    for (const auto& g : c.grupos) {
      r += r.empty() ? "" : ", ";
      switch (g.clase) {
        case escenarios::Grupo::Servicio: r += std::array{"ACS", "Cal", "Ref"}.at(static_cast<std::size_t>(g.id)); break;
        case escenarios::Grupo::Aporte: r += g.id == 0 ? "solar" : "fotovoltaica"; break;
        default: r += nombres.count(g.id) ? nombres[g.id] : "?"; break;
      }
    }
    return c.criterio->parametro.str() + ": " + r;
  };
  const std::string ventanas = "Ventanas salón, Ventanas dormitorios sur, Ventana cocina, Ventana baño, Ventanas este, Ventanas oeste";
  const std::vector<std::string> esperados{
      "Rehabilitación fachadas: Fachada Norte PB, Fachada Norte P1, Fachada Sur PB, Fachada Sur P1, Fachada Este, "
      "Fachada Oeste, Forjado intermedio norte, Forjado intermedio sur, Contorno de huecos del salón",
      "Aislamiento cubiertas: Cubierta",
      "Doblado de ventanas: " + ventanas,
      "Sustitución ventanas: " + ventanas,
      "Climatización bombas de calor: Cal, Ref",
      "Bomba de calor sólo para ACS: ACS",
      // the air-to-water pump replaces both the hot-water pump and the heating of the air-to-air one
      "Aerotermia: ACS, Cal",
      "Fotovoltaica: fotovoltaica",
  };
  std::vector<std::string> obtenidos;
  for (const auto& c : lista) obtenidos.push_back(describir(c));
  EXPECT_EQ(obtenidos, esperados);
}

TEST_F(Candidatos, CadaMarcaCambiaLoQueDebeYNadaMas) {
  const auto base = descripcion(*proyecto);
  struct Caso {
    const char* nombre;
    std::function<void(Proyecto&)> marcar;
    std::set<std::string> criterios;  // those whose lines change
    std::vector<std::string> nuevas;  // texts of the changed lines
  };
  const std::vector<Caso> casos = {
      {"fachada excluida",
       [](Proyecto& p) { elemento<Fachada>(p, "Fachada Este")->sePuedeMejorar = Valor(false); },
       {"Rehabilitación fachadas"},
       {"[Fachada Norte PB, Fachada Norte P1, Fachada Sur PB, Fachada Sur P1, Fachada Oeste]"}},
      {"espesor propio",
       [](Proyecto& p) { elemento<Fachada>(p, "Fachada Oeste")->espesor = Valor(10.0); },
       {"Rehabilitación fachadas"},
       {"Rehabilitación fachadas (10 cm, exterior): 10 cm exterior fachadas [Fachada Oeste]",
        "Rehabilitación fachadas (6 cm, exterior): 6 cm exterior fachadas [Fachada Norte PB, Fachada Norte P1, "
        "Fachada Sur PB, Fachada Sur P1, Fachada Este]"}},
      // Inside: 7 cm at most, and its floor edge is not resolved.
      {"posición propia",
       [](Proyecto& p) { elemento<Fachada>(p, "Fachada Norte PB")->sePuedeMejorarInterior = Valor(true); },
       {"Rehabilitación fachadas"},
       {"(6 cm, interior): 6 cm fachadas [Fachada Norte PB]",
        "[Forjado intermedio sur=0.2, Contorno de huecos del salón=0.2]"}},
      // In the cavity: its 7 cm whatever the criterion's, named after its position, no bridge resolved.
      {"cámara propia",
       [](Proyecto& p) { elemento<Fachada>(p, "Fachada Norte PB")->sePuedeMejorarCamara = Valor(true); },
       {"Rehabilitación fachadas"},
       {"Rehabilitación fachadas (7 cm, cámara): 7 cm fachadas [Fachada Norte PB]",
        "Rehabilitación fachadas (6 cm, exterior): 6 cm exterior fachadas [Fachada Norte P1, Fachada Sur PB, "
        "Fachada Sur P1, Fachada Este, Fachada Oeste]",
        "[Forjado intermedio sur=0.2, Contorno de huecos del salón=0.2]"}},
      // Cavity and interior both 7 cm (a 10 cm criterion): two measures, each naming its position.
      {"cámara e interior del mismo espesor",
       [](Proyecto& p) {
         criterio("Rehabilitación fachadas")->espesorAislamiento = Valor(0.10);
         elemento<Fachada>(p, "Fachada Norte PB")->sePuedeMejorarCamara = Valor(true);
         elemento<Fachada>(p, "Fachada Sur PB")->sePuedeMejorarInterior = Valor(true);
       },
       {"Rehabilitación fachadas"},
       {"Rehabilitación fachadas (7 cm, cámara): 7 cm fachadas [Fachada Norte PB]",
        "Rehabilitación fachadas (7 cm, interior): 7 cm fachadas [Fachada Sur PB]",
        "Rehabilitación fachadas (10 cm, exterior): 10 cm exterior fachadas [Fachada Norte P1, Fachada Sur P1, "
        "Fachada Este, Fachada Oeste]"}},
      {"patio",
       [](Proyecto& p) {
         elemento<Fachada>(p, "Fachada Oeste")->esPatio = Valor(true);
         p.actualizacionCriterios();
         criterio("Aislamiento patios")->sePuedeMejorar = Valor(true);
       },
       {"Rehabilitación fachadas", "Aislamiento patios"},
       {"Aislamiento patios: 4 cm exterior fachadas [Fachada Oeste]",
        "[Fachada Norte PB, Fachada Norte P1, Fachada Sur PB, Fachada Sur P1, Fachada Este]"}},
      {"balcón entero",
       [](Proyecto& p) {
         for (const auto& b : p.puentesTermicos())
           if (b->nombre == Valor("Forjado intermedio norte")) b->esBalcon = Valor(true);
       },
       {"Rehabilitación fachadas"},
       {"[Forjado intermedio sur=0.2, Contorno de huecos del salón=0.2]"}},
      // Half of the 8 m edge is balcony: ψ = (4 × 0.2 + 4 × 0.9)/8.
      {"balcón de 4 m",
       [](Proyecto& p) {
         for (const auto& b : p.puentesTermicos())
           if (b->nombre == Valor("Forjado intermedio norte")) {
             b->esBalcon = Valor(true);
             b->longitudBalcon = Valor(4.0);
           }
       },
       {"Rehabilitación fachadas"},
       {"[Forjado intermedio norte=0.55, Forjado intermedio sur=0.2, Contorno de huecos del salón=0.2]"}},
      // 2 m of the 8 m edge are balcony: ψ = (6 × 0.2 + 2 × 0.9)/8 (the shares the other way round
      // would give 0.725).
      {"balcón de 2 m",
       [](Proyecto& p) {
         for (const auto& b : p.puentesTermicos())
           if (b->nombre == Valor("Forjado intermedio norte")) {
             b->esBalcon = Valor(true);
             b->longitudBalcon = Valor(2.0);
           }
       },
       {"Rehabilitación fachadas"},
       {"[Forjado intermedio norte=" + numero(Valor((6.0 * 0.2 + 2.0 * 0.9) / 8.0)) +
        ", Forjado intermedio sur=0.2, Contorno de huecos del salón=0.2]"}},
      // The salón's two 1.5 × 1.2 windows (contour 5.4 m each): jambs 2.4 m of it kept at 0.25.
      {"jambas exceptuadas",
       [](Proyecto& p) {
         for (const auto& h : p.huecos())
           if (h->nombre == Valor("Ventanas salón")) h->excepcionJamba = Valor(true);
       },
       {"Rehabilitación fachadas"},
       {"Contorno de huecos del salón=" + numero(Valor((3.0 * 0.2 + 2.4 * 0.25) / 5.4))}},
      // The kitchen's 1 × 1 window moved beside them, its jambs kept: the salón's count twice (10.8 m,
      // all resolved), the kitchen's once (4 m, 2 resolved).
      {"jambas exceptuadas junto a ventanas dobles",
       [](Proyecto& p) {
         for (const auto& h : p.huecos())
           if (h->nombre == Valor("Ventana cocina")) {
             h->huecoInterfazTesk->cerramiento = elemento<Fachada>(p, "Fachada Sur PB")->cerramientoInterfazTesk;
             h->excepcionJamba = Valor(true);
           }
       },
       {"Rehabilitación fachadas"},
       {"Contorno de huecos del salón=" + numero(Valor((12.8 * 0.2 + 2.0 * 0.25) / 14.8))}},
      {"valores propios de una ventana",
       [](Proyecto& p) {
         for (const auto& h : p.huecos())
           if (h->nombre == Valor("Ventana cocina")) h->fijarAtributoLibre("uVidrio_6", Valor(1.1));
       },
       {"Sustitución ventanas"},
       {"Ug 1.1 g 0.568 Uf 1.8 [Ventana cocina]"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo();
    c.marcar(*proyecto);
    const auto lineas = descripcion(*proyecto);
    std::set<std::string> cambiados;
    std::vector<std::string> nuevas;
    for (const auto& l : lineas)
      if (std::find(base.begin(), base.end(), l) == base.end()) {
        cambiados.insert(l.substr(0, l.find(" | ")));
        nuevas.push_back(l);
      }
    for (const auto& l : base)
      if (std::find(lineas.begin(), lineas.end(), l) == lineas.end()) cambiados.insert(l.substr(0, l.find(" | ")));
    EXPECT_EQ(cambiados, c.criterios) << todas(lineas);
    for (const auto& n : c.nuevas) EXPECT_TRUE(contiene(nuevas, n)) << n << "\n" << todas(nuevas);
  }
}

// A window's own value the measure cannot hold (a saved state written by hand, an older version) stops
// the generation with the criterion, the window and the value named as the exceptions list names them.
TEST_F(Candidatos, UnValorPropioImposibleDeUnaVentanaDetieneLaGeneracionNombrandola) {
  const struct {
    const char* patron;
    double valor;
    const char* etiqueta;
    const char* motivo;
  } casos[] = {{"gVidrio_", 5.0, "G vidrio", "debe ser menor o igual que 1"},
               {"uVidrio_", 0.0001, "U vidrio",
                "debe ser mayor o igual que 0,1 (en un hueco acristalado; el mejor vidrio que se fabrica, el triple con "
                "cámaras de vacío, tiene unos 0,3)"},
               {"permeabilidad_", 1e300, "Permeabilidad", "debe ser menor o igual que 1.000"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.patron);
    deNuevo();
    proyecto->proyectoInterfazTesk->calculoCalificacion();
    const auto doblado = criterio("Doblado de ventanas");
    for (const auto& h : proyecto->huecos())
      if (h->nombre == Valor("Ventana cocina")) h->fijarAtributoLibre(c.patron + doblado->nombreAtributo.texto(), Valor(c.valor));
    try {
      escenarios::candidatos(*proyecto);
      ADD_FAILURE() << "generated";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), "No se pueden generar los conjuntos: criterio «Doblado de ventanas», hueco «Ventana "
                                       "cocina», " + std::string(c.etiqueta) + ": " + c.motivo);
    }
  }
}

}  // namespace
}  // namespace externos
