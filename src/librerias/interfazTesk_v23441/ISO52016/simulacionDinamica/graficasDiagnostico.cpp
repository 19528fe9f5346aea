// Developer charts of a finished hourly run: the series (pure), their figures and the PNG files.

#include <chrono>
#include <cmath>
#include <limits>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "graficos/renderizadorPLplot.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/diagnosticos.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
namespace fs = std::filesystem;
using graficos::Figura;
using graficos::Panel;
using graficos::Serie;

namespace {

// Turns the hourly results, set points and climate table held by a CalculoISO52016h into chart
// series, then into figures, then into PNG files. Each public step calls the one before it: the
// generating methods ask for a figure, and the two figures drawn on dates ask for a struct of
// plain vectors that can be checked without drawing. The model is only read, never changed. Those
// two figures print the yearly demands in a title, so they need a finished run and throw without
// one; the third plots raw inputs against row numbers and needs no demands.
constexpr double sinValor = std::numeric_limits<double>::quiet_NaN();
// strftime codes: the line break puts the hour under the date, as "15/01" above "08h".
constexpr const char* formatoHoras = "%d/%m\n%Hh";
constexpr double alturaTexto = 19.0;  // pixels

std::vector<double> temperaturasExteriores(const TablaClima& tabla) {
  std::vector<double> r;
  r.reserve(tabla.filas());
  for (std::size_t i = 0; i < tabla.filas(); ++i) r.push_back(temperaturaExteriorDe(tabla, i));
  return r;
}

// Yields one value per result row, in row order, so position k is the same hour in every vector
// taken from the same rows.
template <class Campo>
std::vector<double> columna(const std::vector<FilaResultado>& filas, Campo campo) {
  std::vector<double> r;
  r.reserve(filas.size());
  for (const auto& f : filas) r.push_back(campo(f));
  return r;
}

// Splits the signed power: above zero is heating, below zero is cooling. An hour at 1500 W gives
// 1500 here and 0 in refrigeracionDe; one at -800 W gives 0 here and -800 there. Hours of the
// other sign become 0 instead of being dropped, which keeps the series aligned with the hours.
std::vector<double> calefaccionDe(const std::vector<FilaResultado>& filas) {
  return columna(filas, [](const FilaResultado& f) { return f.potencia.valor > 0.0 ? f.potencia.valor : 0.0; });
}

// The negative sign is kept, so cooling is drawn below the zero line and heating above it.
std::vector<double> refrigeracionDe(const std::vector<FilaResultado>& filas) {
  return columna(filas, [](const FilaResultado& f) { return f.potencia.valor < 0.0 ? f.potencia.valor : 0.0; });
}

// Copies x because several series of a figure share one axis vector, but takes y by value so that
// callers can move it in.
Serie linea(std::string nombre, const std::vector<double>& x, std::vector<double> y, std::string color = "") {
  return {.nombre = std::move(nombre), .x = x, .y = std::move(y), .color = std::move(color)};
}

std::vector<double> indices(std::size_t n) {
  std::vector<double> r(n);
  for (std::size_t k = 0; k < n; ++k) r[k] = static_cast<double>(k);
  return r;
}

// The demands stay empty until the model is calculated; the error carries the given name to tell
// which one is missing.
double demanda(const std::optional<double>& valor, const char* nombre) {
  if (!valor) throw ErrorComplemento(std::string(nombre) + " sin valor: el modelo no se ha calculado");
  return *valor;
}

std::string kWh(double valor) { return comun::formato::conDecimales(valor, 2); }

std::string tituloDemandas(const std::optional<double>& ddaBrutaCal, const std::optional<double>& ddaBrutaRef) {
  const std::string cal = kWh(demanda(ddaBrutaCal, "ddaBrutaCal"));
  const std::string ref = kWh(demanda(ddaBrutaRef, "ddaBrutaRef"));
  return "Calefacción (" + cal + " kWh/m²) / refrigeración (" + ref + " kWh/m²)";
}

// Panels are stacked in one column over a shared date axis, so a given hour lies at the same
// horizontal position in all of them.
Figura figuraHoras(int paneles, int alto) {
  return {.filas = paneles,
          .columnas = 1,
          .ejeX = {.tipo = graficos::TipoEjeX::fechas, .formato = formatoHoras},
          .ejeXCompartido = true,
          .anchoPx = 1600,
          .altoPx = alto,
          .alturaTextoPx = alturaTexto};
}

// An empty path means the caller chose none, and the file goes to the model's diagnostic folder
// under the given name.
fs::path rutaGrafica(const CalculoISO52016h& modelo, const fs::path& ruta, const char* nombre) {
  return ruta.empty() ? rutaEnCarpetaDiagnostico(modelo, nombre) : ruta;
}

}  // namespace

// Hourly instants in seconds since the epoch, from 1 December 2016 up to but not including 1
// January 2018: 31 + 365 = 396 days, or 9504 points. That equals a year of 8760 hours with the 744
// warm-up hours of December in front. The values are whole numbers well within a double's exact
// range, so repeated addition does not drift.
std::vector<double> CalculoISO52016h::ejeHorasGraficas() {
  using namespace std::chrono;
  const double inicio = static_cast<double>(sys_seconds(sys_days(year{2016} / December / 1)).time_since_epoch().count());
  const double fin = static_cast<double>(sys_seconds(sys_days(year{2018} / January / 1)).time_since_epoch().count());
  std::vector<double> r;
  for (double t = inicio; t < fin; t += 3600.0) r.push_back(t);
  return r;
}

CalculoISO52016h::SeriesResultados CalculoISO52016h::seriesGrafica() const {
  SeriesResultados s;
  s.temperaturaExterior = temperaturasExteriores(tablaClimData);
  s.dates = ejeHorasGraficas();
  s.temperaturaOperativa = columna(salidaCalculo, [](const FilaResultado& f) { return f.temperaturaOperativa; });
  s.temperaturaAmbiente = columna(salidaCalculo, [](const FilaResultado& f) { return f.temperaturaAire; });
  s.temperaturaParedes = columna(salidaCalculo, [](const FilaResultado& f) { return f.temperaturaRadiante; });
  // The three lengths may differ; stopping at the shortest keeps every index below in bounds.
  const std::size_t n = std::min({s.dates.size(), s.temperaturaAmbiente.size(), termostatos.size()});
  for (std::size_t k = 0; k < n; ++k) {
    const double t = s.temperaturaAmbiente[k];
    const auto [calefaccion, refrigeracion] = termostatos[k];
    // One degree of tolerance on each side, limits included. With set points 20 and 25, 18.9 and
    // 26.1 are out while 19.0 and 26.0 are in. The marks 0 and 999 for no heating and no cooling
    // widen the band to -1 to 1000, so such hours practically never count.
    if (t < calefaccion - 1.0 || t > refrigeracion + 1.0) {
      s.horasFueraConsigna.push_back(s.dates[k]);
      s.temperaturasFueraConsigna.push_back(t);
    }
  }
  s.calefaccion = calefaccionDe(salidaCalculo);
  s.refrigeracion = refrigeracionDe(salidaCalculo);
  return s;
}

Figura CalculoISO52016h::figuraGrafica() const {
  SeriesResultados s = seriesGrafica();
  Figura f = figuraHoras(2, 1000);
  Panel temperaturas{.titulo = "Temperaturas",
                     .eje = {.etiqueta = "ºC"},
                     .rejilla = true,
                     .leyenda = {"T. operativa", "T. ambiente.", "T. paredes", "T. exterior", "Fuera de consigna"}};
  auto& t = temperaturas.eje.series;
  t.push_back(linea("temperaturaOperativa", s.dates, std::move(s.temperaturaOperativa)));
  t.push_back(linea("temperaturaAmbiente", s.dates, std::move(s.temperaturaAmbiente), "limegreen"));
  t.push_back(linea("temperaturaParedes", s.dates, std::move(s.temperaturaParedes)));
  t.push_back(linea("temperaturaExterior", s.dates, std::move(s.temperaturaExterior), "silver"));
  if (!s.horasFueraConsigna.empty()) {
    Serie fuera = linea("temperaturasFueraConsigna", s.horasFueraConsigna, std::move(s.temperaturasFueraConsigna),
                        "limegreen");
    // Hours out of range can lie far apart, and a continuous line would join them across hours
    // that were in range.
    fuera.trazo = graficos::Trazo::cruces;
    t.push_back(std::move(fuera));
  }
  Panel potencias{.eje = {.etiqueta = "W"}, .rejilla = true, .leyenda = {"Calefacción", "Refrigeración"}};
  potencias.eje.series.push_back(linea("calefaccion", s.dates, std::move(s.calefaccion), "coral"));
  potencias.eje.series.push_back(linea("refrigeracion", s.dates, std::move(s.refrigeracion), "cyan"));
  f.paneles = {std::move(temperaturas), std::move(potencias)};
  // A series that does not fit the axis is the first fault, as when it is drawn before the titles.
  graficos::compruebaFigura(f);
  // Set through f because the local panel has already been moved from; index 1 is the power panel.
  // Throws if either demand is missing.
  f.paneles[1].titulo = tituloDemandas(ddaBrutaCal, ddaBrutaRef);
  return f;
}

fs::path CalculoISO52016h::generaGrafica(const fs::path& ruta) const {
  // The figure is built before the path is resolved, so a failure in the data leaves no file
  // behind.
  const Figura f = figuraGrafica();
  return graficos::guardaPNG(f, rutaGrafica(*this, ruta, "generaGrafica.png"));
}

CalculoISO52016h::SeriesRecuperacionCalor CalculoISO52016h::seriesRecuperacionCalor() const {
  SeriesRecuperacionCalor s;
  s.temperaturaExterior = temperaturasExteriores(tablaClimData);
  s.dates = ejeHorasGraficas();
  s.temperaturaAmbiente = columna(salidaCalculo, [](const FilaResultado& f) { return f.temperaturaAire; });
  for (const auto& [calefaccion, refrigeracion] : termostatos) {
    // Set points that only mark heating or cooling as off become NaN, so 0 and 999 are not plotted
    // as temperatures; 20 and 25 pass unchanged.
    s.termostatoCalefaccion.push_back(calefaccion > 0.0 ? calefaccion : sinValor);
    s.termostatoRefrigeracion.push_back(refrigeracion < 99.0 ? refrigeracion : sinValor);
  }
  s.calefaccion = calefaccionDe(salidaCalculo);
  s.refrigeracion = refrigeracionDe(salidaCalculo);
  const std::size_t n = std::min({s.temperaturaAmbiente.size(), s.temperaturaExterior.size(),
                                  s.termostatoCalefaccion.size(), s.calefaccion.size()});
  for (std::size_t k = 0; k < n; ++k) {
    const double tA = s.temperaturaAmbiente[k], tE = s.temperaturaExterior[k];
    // A set point without value fails its test.
    const bool cuenta = tE < tA && s.termostatoCalefaccion[k] > 0.0 && s.calefaccion[k] > 0.0;
    // Hours that do not count add 0 to hold their place. With 21 °C inside, 5 °C outside and
    // heating running, the hour contributes 16.
    s.gradosCalefaccion.push_back(cuenta ? tA - tE : 0.0);
  }
  const std::size_t m = std::min(s.gradosCalefaccion.size(), hVE.size());
  double calor = 0.0;
  for (std::size_t k = 0; k < m; ++k) {
    // Degrees times the ventilation coupling coefficient of the same hour give watts: 16 × 50 =
    // 800.
    s.potenciaCalorVentilacion.push_back(s.gradosCalefaccion[k] * hVE[k]);
    calor += s.potenciaCalorVentilacion.back();
  }
  if (A_use == 0.0) throw ErrorComplemento("Calor de ventilación: A_use es 0");
  // Each row lasts one hour, so summed watts are Wh; dividing by area and by 1000 gives kWh/m².
  // For example, 800 W over 1000 hours on 100 m² is 8. The check above keeps a zero area from
  // producing infinity or NaN.
  s.calorVentilacion = calor / A_use / 1000.0;
  for (const double g : s.gradosCalefaccion) s.gradosHora += g;
  return s;
}

Figura CalculoISO52016h::figuraRecuperacionCalor() const {
  SeriesRecuperacionCalor s = seriesRecuperacionCalor();
  Figura f = figuraHoras(3, 1300);
  Panel temperaturas{
      .titulo = "Temperaturas",
      .eje = {.etiqueta = "ºC"},
      .rejilla = true,
      .leyenda = {"T. ambiente.", "T. exterior", "Termostato Calefaccion", "Termostato Refrigeración"}};
  auto& t = temperaturas.eje.series;
  t.push_back(linea("temperaturaAmbiente", s.dates, std::move(s.temperaturaAmbiente), "limegreen"));
  t.push_back(linea("temperaturaExterior", s.dates, std::move(s.temperaturaExterior), "silver"));
  t.push_back(linea("termostatoCalefaccion", s.dates, std::move(s.termostatoCalefaccion), "lightcoral"));
  t.push_back(linea("termostatoRefrigeracion", s.dates, std::move(s.termostatoRefrigeracion), "turquoise"));
  Panel potencias{.eje = {.etiqueta = "W"}, .rejilla = true, .leyenda = {"Calefacción", "Refrigeración", "Ventilación"}};
  potencias.eje.series.push_back(linea("calefaccion", s.dates, std::move(s.calefaccion), "coral"));
  potencias.eje.series.push_back(linea("refrigeracion", s.dates, std::move(s.refrigeracion), "cyan"));
  potencias.eje.series.push_back(
      linea("potenciaCalorVentilacion", s.dates, std::move(s.potenciaCalorVentilacion), "honeydew"));
  Panel grados{.titulo = "Calefacción (" + comun::formato::conDecimales(s.gradosHora, 0) + " ºh)",
               .eje = {.etiqueta = "ºH"},
               .rejilla = true,
               .leyenda = {"Grados-hora"}};
  grados.eje.series.push_back(linea("gradosCalefaccion", s.dates, std::move(s.gradosCalefaccion), "skyblue"));
  f.paneles = {std::move(temperaturas), std::move(potencias), std::move(grados)};
  graficos::compruebaFigura(f);
  f.paneles[1].titulo = tituloDemandas(ddaBrutaCal, ddaBrutaRef) + " / ventilacion" + kWh(s.calorVentilacion) + " kWh/m²)";
  return f;
}

fs::path CalculoISO52016h::generaGraficaRecuperacionCalor(const fs::path& ruta) const {
  const Figura f = figuraRecuperacionCalor();
  return graficos::guardaPNG(f, rutaGrafica(*this, ruta, "generaGraficaRecuperacionCalor.png"));
}

// Plots set points as stored, off marks included. Each series gets its own row-number axis, so
// vectors of different lengths can share the panel.
Figura CalculoISO52016h::figuraRecuperadorDeCalor() const {
  std::vector<double> calefaccion, refrigeracion;
  for (const auto& [c, r] : termostatos) {
    calefaccion.push_back(c);
    refrigeracion.push_back(r);
  }
  const std::vector<double> exterior = temperaturasExteriores(tablaClimData);
  const std::vector<double> aire = columna(salidaCalculo, [](const FilaResultado& f) { return f.temperaturaAire; });
  Panel p;
  const std::pair<const char*, const std::vector<double>*> series[] = {{"temperaturaExterior", &exterior},
                                                                       {"temperaturaAmbiente", &aire},
                                                                       {"termostatoCalefaccion", &calefaccion},
                                                                       {"termostatoRefrigeracion", &refrigeracion}};
  for (const auto& [nombre, valores] : series) p.eje.series.push_back(linea(nombre, indices(valores->size()), *valores));
  return {.paneles = {std::move(p)}, .anchoPx = 1200, .altoPx = 700, .alturaTextoPx = alturaTexto};
}

fs::path CalculoISO52016h::recuperadorDeCalor(const fs::path& ruta) const {
  const Figura f = figuraRecuperadorDeCalor();
  return graficos::guardaPNG(f, rutaGrafica(*this, ruta, "recuperadorDeCalor.png"));
}

}  // namespace interfazTesk::iso52016
