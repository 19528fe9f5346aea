// CerramientoCondInterst: the chart of the monthly pressure profiles.

#include <algorithm>
#include <fstream>
#include <limits>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/visorGraficas.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Width of the air drawn on each side of the element, m; ticks closer than this keep no label.
constexpr double kAire = 0.03;
constexpr double kSeparacionEtiquetas = 0.025;
// Insulation: conductivity strictly below, W/mK.
constexpr double kConductividadAislante = 0.1;
// The page: 190 × 250 mm at 150 dots per inch.
constexpr double kAnchoMm = 190.0, kAltoMm = 250.0, kPuntosPorPulgada = 150.0;

// Adding 0.5 before the cut rounds positive sizes to the nearest pixel: 190 mm gives 1122 and 250
// mm gives 1476.
int pixeles(double mm) { return static_cast<int>(mm / 25.4 * kPuntosPorPulgada + 0.5); }

}  // namespace

graficos::Figura CerramientoCondInterst::figuraPresionesVapor(const std::string& textoDisclaimer,
                                                              const std::string& imFile) const {
  // The same exterior-first order the profiles were computed in, so interface k on the x axis
  // matches point k of each profile.
  const std::vector<Valor> capas = getListaMaterialesOrdenada();
  const std::size_t n = capas.size();
  // Interface positions in metres from the exterior face: layers of 0.12 and 0.05 m give 0, 0.12
  // and 0.17, one more entry than there are layers.
  std::vector<double> interfases{0.0}, conductividades;
  for (const Valor& c : capas) {
    interfases.push_back(interfases.back() + numeroCapa(c, 1));
    conductividades.push_back(numeroCapa(c, 2));
  }

  const auto falta = [&](const std::string& que) {
    return ErrorComplemento("Cerramiento '" + nombre + "': no se puede dibujar la gráfica de presiones de vapor, " +
                            que);
  };
  // Twelve months, each with exactly the expected number of points. The drawing code below indexes
  // by that count without further checks.
  const auto completa = [](const PerfilesMensuales& d, std::size_t puntos) {
    return d.size() == 12 && std::all_of(d.begin(), d.end(), [&](const Perfil& p) { return p.size() == puntos; });
  };
  // Tested before the completeness check so that the message names the missing data; those runs
  // have empty profiles and would otherwise get the general text.
  if (cumpleCondInterst == VeredictoCondensacion::FaltanDatos) throw falta("faltan datos: " + datosQueFaltan);
  if (meses.size() != 12 || !completa(distribucionPresionesSaturacion, n + 1) ||
      !completa(distribucionPresionesVapor, n + 1) || !completa(distribucionCondensadoAcumulado, n))
    throw falta("la comprobación de condensaciones no se ha completado");
  // The stream is a temporary that closes at once; it only proves that the image can be opened.
  if (!imFile.empty() && !std::ifstream(imFile, std::ios::binary))
    throw falta("no se puede leer la imagen '" + imFile + "'");

  // The interfaces with one air point on either side, n + 3 positions in all.
  std::vector<double> posiciones{-kAire};
  posiciones.insert(posiciones.end(), interfases.begin(), interfases.end());
  posiciones.push_back(interfases.back() + kAire);
  const double limiteDerecho = interfases.back() + kAire;

  double mayor = -std::numeric_limits<double>::infinity(), menor = std::numeric_limits<double>::infinity();
  // A lower limit for the water scale: the right axis reaches at least 300 g/m², so small amounts
  // are not stretched to full height.
  double aguaMaxima = 0.3;
  for (const auto* d : {&distribucionPresionesSaturacion, &distribucionPresionesVapor})
    for (const Perfil& p : *d)
      for (const double v : p) {
        mayor = std::max(mayor, v);
        menor = std::min(menor, v);
      }
  for (const Perfil& p : distribucionCondensadoAcumulado)
    for (const double w : p) aguaMaxima = std::max(aguaMaxima, w);
  // Bands reach 100 Pa beyond the extremes of all twelve months, but not below zero, so every
  // panel shares the same ones.
  const double techoBandas = mayor + 100.0;
  const double sueloBandas = std::max(menor - 100.0, 0.0);
  const double techoAgua = 1000.0 * aguaMaxima;

  std::vector<graficos::MarcaX> marcas;
  for (std::size_t j = 0; j < posiciones.size(); ++j) {
    // The exterior face is the whole number 0.
    std::string texto = j == 0                       ? "ext"
                        : j == 1                     ? "0"
                        : j + 1 == posiciones.size() ? "int"
                                                     : comun::formato::textoFlotante(interfases[j - 1]);
    // Only the text goes, the tick stays. The gap is measured to the previous tick even if that
    // one lost its label: with interfaces at 0.12 and 0.135 m the second is blank. "int" lies 0.03
    // m from the inner face and keeps its text.
    if (j >= 2 && posiciones[j] - posiciones[j - 1] < kSeparacionEtiquetas) texto.clear();
    marcas.push_back({posiciones[j], texto});
  }

  std::vector<graficos::Banda> bandas{
      {-kAire, 0.0, sueloBandas, techoBandas, "blue", 0.05},
      {limiteDerecho - kAire, limiteDerecho, sueloBandas, techoBandas, "red", 0.05},
  };
  for (std::size_t k = 0; k < n; ++k)
    if (conductividades[k] < kConductividadAislante)
      bandas.push_back({interfases[k], interfases[k + 1], sueloBandas, techoBandas, "yellow", 0.15});

  graficos::Figura figura;
  figura.filas = 4;
  figura.columnas = 3;
  figura.anchoPx = pixeles(kAnchoMm);
  figura.altoPx = pixeles(kAltoMm);
  figura.escalaTexto = 0.6;
  figura.escalaNumeros = 0.75;  // 6 pt beside 8 pt
  for (std::size_t i = 0; i < 12; ++i) {
    const Perfil& ps = distribucionPresionesSaturacion[i];
    const Perfil& pv = distribucionPresionesVapor[i];
    // The first and last pressures are repeated so the line runs flat through the air on both
    // sides and has as many values as posiciones.
    Perfil vapor{pv.front()};
    vapor.insert(vapor.end(), pv.begin(), pv.end());
    vapor.push_back(pv.back());
    graficos::Serie condensado{.nombre = "Presencia condensado", .trazo = graficos::Trazo::estrellas, .color = "cyan"};
    // The balance raised points holding water to saturation, so this marks interfaces still wet
    // from earlier months as well as newly condensing ones.
    for (std::size_t k = 0; k <= n; ++k)
      if (pv[k] >= ps[k]) {
        condensado.x.push_back(interfases[k]);
        condensado.y.push_back(ps[k]);
      }
    Perfil agua;
    for (const double w : distribucionCondensadoAcumulado[i]) agua.push_back(1000.0 * w);
    // Water is stored for n points only; the zero for the inner face brings the curve to the n + 1
    // values that interfases has.
    agua.push_back(0.0);

    graficos::Panel panel;
    panel.titulo = meses[i];
    panel.eje.series = {{.nombre = "Presión saturación", .x = interfases, .y = ps, .color = "red"},
                        {.nombre = "Presión vapor", .x = posiciones, .y = vapor, .color = "blue"},
                        std::move(condensado)};
    // Twelve panels in rows of three: pressure numbers appear on the left column, water numbers on
    // the right, and thickness numbers only on the last row, from i = 9.
    const bool primeraColumna = i % 3 == 0, ultimaColumna = i % 3 == 2;
    if (primeraColumna) panel.eje.etiqueta = "Pres. Vap. [Pa]";
    panel.eje.numeros = primeraColumna;
    panel.marcasX = marcas;
    panel.numerosX = i >= 9;
    panel.limitesX = {{-kAire, limiteDerecho}};
    panel.rejilla = true;
    panel.bandas = bandas;
    // All months share one water scale, so their curves can be compared between panels.
    graficos::EjeVertical agua2{.limites = {{0.0, techoAgua}},
                                .series = {{.nombre = "Agua acumulada", .x = interfases, .y = agua, .color = "cyan"}},
                                .numeros = ultimaColumna};
    if (ultimaColumna) agua2.etiqueta = "Agua acumulada. [g/m²]";
    panel.ejeDerecho = std::move(agua2);
    figura.paneles.push_back(std::move(panel));
  }
  // The legend names the pressure series of the first panel.
  for (const graficos::Serie& s : figura.paneles.front().eje.series) figura.leyenda.push_back({s.nombre, s.trazo, s.color});
  if (!textoDisclaimer.empty())
    figura.textos.push_back({0.2559055118110236, 0.013779527559055118, textoDisclaimer, 0.75});
  if (!imFile.empty()) figura.imagen = graficos::ImagenFigura{imFile, 0.7, 0.8, 0.2, 0.2};
  return figura;
}

void CerramientoCondInterst::graficaPresionesVapor(const std::string& textoDisclaimer, const std::string& imFile) const {
  // The figure is complete before the viewer is called, so an incomplete check throws and nothing
  // is shown.
  mostrarGrafica(figuraPresionesVapor(textoDisclaimer, imFile));
}

}  // namespace interfazTesk
