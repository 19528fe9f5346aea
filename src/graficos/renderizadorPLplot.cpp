/*
 * Turns a Figura into PNG bytes: imagenPNG checks it, paints a white page and the optional image
 * on a cairo surface, then has PLplot draw each panel and the foot on that same surface.
 * compruebaFigura has to run first, because the drawing code dereferences colour lookups and
 * divides by axis spans without testing them. areasPaneles turns margins in pixels into page
 * fractions, and the legends and labels must fit the room it reserves. Colour indexes come from
 * one counter that runs across the whole figure. PLplot's errors are gathered in a static string,
 * read once the drawing has ended.
 */
#include "graficos/renderizadorPLplot.h"

#include <cairo.h>
#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/imagenes.h"
#include "graficos/colores.h"

namespace graficos {

using comun::ErrorComplemento;

namespace {

// Margins of a panel in pixels: room for the vertical-axis numbers and label, the title, the date
// labels and the legend.
constexpr double margenIzquierdo = 125.0, margenDerecho = 30.0, margenSuperior = 36.0, margenInferior = 14.0;
constexpr double alturaLineaEtiqueta = 18.0, anchoEjeDerecho = 80.0;
// A legend: its frame and line sample, then about 12 pixels per character of its longest label.
constexpr double anchoLeyendaFijo = 100.0, anchoLeyendaCaracter = 12.0;

// Date labels, of the text height.
constexpr double escalaFechas = 0.9;
// Colour map 0: background, text and frame, grid, then one entry per series.
constexpr int colorFondo = 0, colorTexto = 1, colorRejilla = 2, primerColorSerie = 3;

// With a shared axis, a panel above an empty cell must carry the labels itself. With 3 rows, 2
// columns and 5 panels, panel 3 is labelled because 3 + 2 >= 5, while panel 2 is not, as panel 4
// lies below it.
bool muestraEtiquetasX(const Figura& f, std::size_t panel) {
  if (!f.ejeXCompartido) return true;
  const auto fila = static_cast<int>(panel) / f.columnas;
  // The last filled panel of each column labels it.
  return fila == f.filas - 1 || panel + static_cast<std::size_t>(f.columnas) >= f.paneles.size();
}

// The width of a tick label, of its character height: a digit of the sans-serif faces takes about 0.6
// of the em, the character height about 0.8 of it; a little more, so that two labels never touch.
constexpr double anchoCaracterEtiqueta = 0.85;
// The gap kept between two tick labels, in characters.
constexpr double separacionEtiquetas = 1.0;

// Room below the bottom row for the figure's legend and texts, in pixels.
double alturaPie(const Figura& f) {
  if (f.leyenda.empty() && f.textos.empty()) return 0.0;
  return static_cast<double>(f.leyenda.size()) * 20.0 + 36.0;
}

int lineasFormato(const Figura& f) {
  if (f.ejeX.tipo != TipoEjeX::fechas) return 1;
  return 1 + static_cast<int>(std::count(f.ejeX.formato.begin(), f.ejeX.formato.end(), '\n'));
}

std::vector<std::string> partirLineas(const std::string& texto) {
  std::vector<std::string> lineas(1);
  for (const char c : texto)
    if (c == '\n')
      lineas.emplace_back();
    else
      lineas.back() += c;
  return lineas;
}

std::string textoFecha(double segundos, const std::string& formato) {
  const auto t = static_cast<std::time_t>(std::floor(segundos));
  std::tm tm{};
  ::gmtime_r(&t, &tm);
  char buf[128];
  // strftime returns 0 when the text does not fit in the buffer, whose content is then
  // unspecified; building the string from n gives an empty label in that case.
  const std::size_t n = std::strftime(buf, sizeof buf, formato.c_str(), &tm);
  return std::string(buf, n);
}

// The panel's own limits win even when the axis is shared. Otherwise every x counts, including
// those whose y has no value, so a gap at the end of a series keeps its place on the axis.
std::pair<double, double> rangoX(const Figura& f, const Panel& p) {
  if (p.limitesX) return *p.limitesX;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  const auto recorre = [&](const Panel& panel) {
    for (const auto* eje : {&panel.eje, panel.ejeDerecho ? &*panel.ejeDerecho : nullptr})
      if (eje)
        for (const auto& s : eje->series)
          for (const double x : s.x) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
          }
  };
  if (f.ejeXCompartido)
    for (const auto& panel : f.paneles) recorre(panel);
  else
    recorre(p);
  // Without points lo stays at +infinity and hi at -infinity, and the range falls back to 0..1. A
  // single x of 5 becomes 4..6: panel divides by the width, so it must not be zero.
  if (!(lo <= hi)) return {0.0, 1.0};
  if (lo == hi) return {lo - 1.0, hi + 1.0};
  return {lo, hi};
}

// The axis's limits, else its data range and that of the bands drawn against it, with a margin.
std::pair<double, double> rangoY(const EjeVertical& eje, const std::vector<Banda>& bandas = {}) {
  if (eje.limites) return *eje.limites;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (const auto& b : bandas) {
    lo = std::min({lo, b.y0, b.y1});
    hi = std::max({hi, b.y0, b.y1});
  }
  for (const auto& s : eje.series)
    for (const double y : s.y)
      if (std::isfinite(y)) {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
      }
  if (!(lo <= hi)) return {0.0, 1.0};
  if (lo == hi) return {lo - 1.0, hi + 1.0};
  // Five per cent on each side keeps the extreme points off the frame: 0..10 becomes -0.5..10.5.
  const double margen = 0.05 * (hi - lo);
  return {lo - margen, hi + margen};
}

// Messages of PLplot's recoverable errors during one drawing.
std::string& avisosPLplot() {
  static std::string avisos;
  return avisos;
}

// plsabort takes a bare function pointer with no user data, so messages travel through static
// storage. That string is shared by the whole process, which is why imagenPNG empties it before
// drawing.
void anotaAviso(const char* mensaje) { avisosPLplot() += std::string(mensaje) + "\n"; }

cairo_status_t anadeBytes(void* destino, const unsigned char* datos, unsigned int n) {
  static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(datos), n);
  return CAIRO_STATUS_SUCCESS;
}

// One PLplot stream drawing one figure: construct it, call panel for each panel, then pie. It
// keeps a reference to the figure, which must outlive it, and destroying it ends the stream.
class Dibujo {
public:
  // Driver and page size have to be set before init, and the cairo context is handed over after
  // it, ahead of the first page.
  Dibujo(const Figura& f, cairo_t* contexto) : f_(f), pl_() {
    pl_.sdev("extcairo");
    pl_.spage(0.0, 0.0, f.anchoPx, f.altoPx, 0, 0);
    pl_.init();
    pl_.cmd(PLESC_DEVINIT, contexto);
    // Counts one colour entry per series, band and figure legend entry, the same elements that
    // later take an index from siguienteIndice_. Two series, a band and three legend entries need
    // 3 + 6 = 9 entries, indexes 0 to 8. Another kind of coloured element must be added to this
    // sum, or its index falls outside the map.
    std::size_t series = 0;
    for (const auto& p : f.paneles)
      series += p.eje.series.size() + (p.ejeDerecho ? p.ejeDerecho->series.size() : 0) + p.bandas.size();
    series += f.leyenda.size();
    pl_.scmap0n(static_cast<PLINT>(primerColorSerie + series));
    pl_.scol0(colorFondo, 255, 255, 255);
    pl_.scol0(colorTexto, 0, 0, 0);
    pl_.scol0(colorRejilla, 0xC8, 0xC8, 0xC8);
    pl_.adv(0);
    PLFLT defecto = 0.0, actual = 0.0, x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
    pl_.gchr(defecto, actual);
    pl_.gspa(x0, x1, y0, y1);
    // Turns a height in pixels into a factor of PLplot's default, which is in millimetres. If the
    // default is 4 mm on a page 1000 pixels and 250 mm high, it takes 16 pixels, so alturaTextoPx
    // = 12 gives 0.75. escalaTexto also serves when PLplot reports no usable size.
    escalaTexto_ = f.alturaTextoPx && defecto > 0.0 && y1 > y0
                       ? *f.alturaTextoPx / (defecto * f.altoPx / (y1 - y0))
                       : f.escalaTexto;
    defectoMm_ = defecto;
    pxPorMm_ = y1 > y0 ? f.altoPx / (y1 - y0) : 0.0;
    pl_.schr(0.0, escalaTexto_);
    // Plain numbers on the axes, never a common "x10^n" factor.
    pl_.sxax(12, 0);
    pl_.syax(12, 0);
  }

  // Draws from back to front: bands, grid, left series, axes and labels, then the right axis with
  // its series, and last the legend. Later strokes cover earlier ones, so the order of the steps
  // decides what stays visible.
  void panel(std::size_t i, const Area& a) {
    const Panel& p = f_.paneles[i];
    const auto [xmin, xmax] = rangoX(f_, p);
    const auto [ymin, ymax] = rangoY(p.eje, p.bandas);
    pl_.vpor(a.x0, a.x1, a.y0, a.y1);
    pl_.wind(xmin, xmax, ymin, ymax);
    const bool fechas = f_.ejeX.tipo == TipoEjeX::fechas;
    // A date label needs about 72 pixels.
    const int maximo = std::clamp(static_cast<int>((a.x1 - a.x0) * f_.anchoPx / 72.0), 2, 14);
    const auto marcas = fechas ? marcasFechas(xmin, xmax, f_.ejeX.formato, maximo) : std::vector<Marca>{};

    for (const auto& b : p.bandas) {
      const PLINT indice = siguienteIndice_++;
      const Rgb c = *colorWeb(b.color);
      pl_.scol0a(indice, c.r, c.g, c.b, b.opacidad);
      pl_.col0(indice);
      const PLFLT xs[4] = {b.x0, b.x1, b.x1, b.x0}, ys[4] = {b.y0, b.y0, b.y1, b.y1};
      pl_.fill(4, xs, ys);
    }

    if (p.rejilla) {
      pl_.col0(colorRejilla);
      pl_.width(1.0);
      // PLplot's vertical grid lines would fall on its automatic ticks, so with dates or given
      // ticks they are left out here and drawn one by one at the positions in use.
      pl_.box(fechas || p.marcasX ? "" : "g", 0.0, 0, "g", 0.0, 0);
      for (const auto& m : marcas) pl_.join(m.x, ymin, m.x, ymax);
      if (p.marcasX)
        for (const auto& m : *p.marcasX) pl_.join(m.x, ymin, m.x, ymax);
    }

    // Shared by both axes, so the right axis continues the sequence: after two left series without
    // colour, the first such series on the right gets the third default colour. A series that
    // names its colour does not advance it.
    int siguientePorDefecto = 0;
    std::vector<PLINT> coloresIzquierda;
    for (const auto& s : p.eje.series) coloresIzquierda.push_back(dibujaSerie(s, siguientePorDefecto));
    pl_.col0(colorTexto);
    pl_.width(1.0);
    const bool etiquetasX = muestraEtiquetasX(f_, i) && p.numerosX;
    // With a twin axis the right edge carries that axis's ticks only.
    const char* opcionesY = p.ejeDerecho ? (p.eje.numeros ? "bnstv" : "bstv") : (p.eje.numeros ? "bcnstv" : "bcstv");
    pl_.schr(0.0, escalaTexto_ * f_.escalaNumeros);
    if (p.marcasX) {
      pl_.box("bc", 0.0, 0, opcionesY, 0.0, 0);
      const double largo = 0.015 * (ymax - ymin);
      const auto& marcasX = *p.marcasX;
      // Labels spaced in pixels: none overlaps its neighbour however close the ticks are.
      const std::vector<bool> rotulada = etiquetasSinSolape(
          marcasX, xmin, xmax, (a.x1 - a.x0) * f_.anchoPx, defectoMm_ * escalaTexto_ * f_.escalaNumeros * pxPorMm_);
      for (std::size_t k = 0; k < marcasX.size(); ++k) {
        const MarcaX& m = marcasX[k];
        pl_.join(m.x, ymin, m.x, ymin + largo);
        pl_.join(m.x, ymax, m.x, ymax - largo);
        if (etiquetasX && rotulada[k]) pl_.mtex("b", 1.5, (m.x - xmin) / (xmax - xmin), 0.5, m.texto.c_str());
      }
    } else if (fechas) {
      pl_.box("bc", 0.0, 0, opcionesY, 0.0, 0);
      const double largo = 0.012 * (ymax - ymin);
      for (const auto& m : marcas) {
        pl_.join(m.x, ymin, m.x, ymin + largo);
        pl_.join(m.x, ymax, m.x, ymax - largo);
        if (!etiquetasX) continue;
        const double posicion = (m.x - xmin) / (xmax - xmin);
        const auto lineas = partirLineas(m.texto);
        // Dates take escalaFechas in place of escalaNumeros. Line k sits 1.5 + 1.2k character
        // heights below the axis, so a second line is at 2.7.
        pl_.schr(0.0, escalaTexto_ * escalaFechas);
        for (std::size_t k = 0; k < lineas.size(); ++k)
          pl_.mtex("b", 1.5 + 1.2 * static_cast<double>(k), posicion, 0.5, lineas[k].c_str());
        pl_.schr(0.0, escalaTexto_);
      }
    } else {
      pl_.box(etiquetasX ? "bcnst" : "bcst", 0.0, 0, opcionesY, 0.0, 0);
    }
    pl_.schr(0.0, escalaTexto_);
    if (!p.titulo.empty()) pl_.mtex("t", 0.8, 0.5, 0.5, p.titulo.c_str());
    if (!p.eje.etiqueta.empty()) pl_.mtex("l", 4.6, 0.5, 0.5, p.eje.etiqueta.c_str());
    if (etiquetasX && !p.etiquetaX.empty())
      pl_.mtex("b", 1.5 + 1.2 * static_cast<double>(lineasFormato(f_)) + 0.6, 0.5, 0.5, p.etiquetaX.c_str());

    if (p.ejeDerecho) {
      // The second window keeps the viewport and the horizontal range but changes the vertical
      // scale, so both axes share one rectangle. Bands do not count in this range, as they belong
      // to the left axis.
      const auto [y2min, y2max] = rangoY(*p.ejeDerecho);
      pl_.wind(xmin, xmax, y2min, y2max);
      for (const auto& s : p.ejeDerecho->series) dibujaSerie(s, siguientePorDefecto);
      pl_.col0(colorTexto);
      pl_.width(1.0);
      pl_.schr(0.0, escalaTexto_ * f_.escalaNumeros);
      pl_.box("", 0.0, 0, p.ejeDerecho->numeros ? "cmstv" : "cstv", 0.0, 0);
      pl_.schr(0.0, escalaTexto_);
      if (!p.ejeDerecho->etiqueta.empty()) pl_.mtex("r", 4.6, 0.5, 0.5, p.ejeDerecho->etiqueta.c_str());
      pl_.wind(xmin, xmax, ymin, ymax);
    }
    leyenda(p, coloresIzquierda, a);
  }

private:
  // Draws one series in the next colour index; returns that index.
  PLINT dibujaSerie(const Serie& s, int& siguientePorDefecto) {
    const PLINT indice = siguienteIndice_++;
    Rgb c;
    if (s.color.empty())
      c = coloresPorDefecto()[static_cast<std::size_t>(siguientePorDefecto++) % coloresPorDefecto().size()];
    else
      c = *colorWeb(s.color);
    pl_.scol0(indice, c.r, c.g, c.b);
    pl_.col0(indice);
    pl_.width(2.0);
    std::vector<PLFLT> xs, ys;
    // Draws the run of points gathered so far and starts a new one. A run of one point leaves no
    // mark: y = 1, 2, NaN, 3 draws the segment from 1 to 2 and nothing for 3.
    const auto tramo = [&] {
      if (xs.size() >= 2) pl_.line(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
      xs.clear();
      ys.clear();
    };
    for (std::size_t k = 0; k < s.y.size(); ++k) {
      if (!std::isfinite(s.y[k])) {
        if (s.trazo == Trazo::linea) tramo();
        continue;
      }
      xs.push_back(s.x[k]);
      ys.push_back(s.y[k]);
    }
    if (s.trazo == Trazo::linea)
      tramo();
    else if (!xs.empty())
      pl_.string(static_cast<PLINT>(xs.size()), xs.data(), ys.data(), marca(s.trazo));
    return indice;
  }

public:
  // The figure's own legend at its lower-left corner, then its texts.
  void pie() {
    pl_.vpor(0.0, 1.0, 0.0, 1.0);
    pl_.wind(0.0, 1.0, 0.0, 1.0);
    if (const std::size_t n = f_.leyenda.size()) {
      std::vector<PLINT> opciones, colores, coloresTexto(n, colorTexto), estilos(n, 1), numeros(n, 1);
      std::vector<PLFLT> anchos(n, 2.0), escalas(n, 1.0);
      std::vector<const char*> textos, simbolos;
      for (const auto& e : f_.leyenda) {
        const PLINT indice = siguienteIndice_++;
        const Rgb c = *colorWeb(e.color);
        pl_.scol0(indice, c.r, c.g, c.b);
        colores.push_back(indice);
        opciones.push_back(e.trazo == Trazo::linea ? PL_LEGEND_LINE : PL_LEGEND_SYMBOL);
        textos.push_back(e.texto.c_str());
        simbolos.push_back(marca(e.trazo));
      }
      PLFLT ancho = 0.0, alto = 0.0;
      pl_.legend(&ancho, &alto, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
                 PL_POSITION_VIEWPORT | PL_POSITION_LEFT | PL_POSITION_BOTTOM | PL_POSITION_INSIDE, 0.01, 0.01, 0.06,
                 colorFondo, colorTexto, 1, 0, 0, static_cast<PLINT>(n), opciones.data(), 0.8, escalaTexto_, 2.0, 0.0,
                 coloresTexto.data(), textos.data(), nullptr, nullptr, nullptr, nullptr, colores.data(),
                 estilos.data(), anchos.data(), colores.data(), escalas.data(), numeros.data(), simbolos.data());
    }
    pl_.col0(colorTexto);
    for (const auto& t : f_.textos) {
      pl_.schr(0.0, escalaTexto_ * t.escala);
      pl_.ptex(t.x, t.y, 1.0, 0.0, 0.0, t.texto.c_str());
    }
    pl_.schr(0.0, escalaTexto_);
  }

private:
  // Each legend entry needs a symbol string, so lines also get the cross; it is not drawn for them
  // because their option is PL_LEGEND_LINE.
  static const char* marca(Trazo t) { return t == Trazo::estrellas ? "★" : marcaCruz; }

  void leyenda(const Panel& p, const std::vector<PLINT>& colores, const Area& a) {
    // Labels beyond the last series are dropped: three labels over two series show two.
    // areasPaneles reserves width with the same minimum, so both must change together.
    const std::size_t n = std::min(p.leyenda.size(), p.eje.series.size());
    if (n == 0) return;
    std::vector<PLINT> opciones, coloresTexto(n, colorTexto), estilos(n, 1), numeros(n, 1);
    std::vector<PLFLT> anchos(n, 2.0), escalas(n, 1.0);
    std::vector<const char*> textos, simbolos;
    for (std::size_t k = 0; k < n; ++k) {
      opciones.push_back(p.eje.series[k].trazo == Trazo::linea ? PL_LEGEND_LINE : PL_LEGEND_SYMBOL);
      textos.push_back(p.leyenda[k].c_str());
      simbolos.push_back(marca(p.eje.series[k].trazo));
    }
    // Top-left corner beside the plot area (and its right axis), in page fractions from the top left.
    const double izquierda = a.x1 + (p.ejeDerecho ? anchoEjeDerecho + 12.0 : 12.0) / f_.anchoPx;
    PLFLT ancho = 0.0, alto = 0.0;
    // The vertical offset is measured down from the top, so 1 - y1 turns a plot top at 0.964 into
    // 0.036. The line sample is set as 30 pixels over the plot's width.
    pl_.legend(&ancho, &alto, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
               PL_POSITION_SUBPAGE | PL_POSITION_LEFT | PL_POSITION_TOP | PL_POSITION_INSIDE, izquierda, 1.0 - a.y1,
               30.0 / ((a.x1 - a.x0) * f_.anchoPx),
               colorFondo, colorTexto, 1, 0, 0, static_cast<PLINT>(n), opciones.data(), 0.6, escalaTexto_, 2.0, 0.0,
               coloresTexto.data(), textos.data(), nullptr, nullptr, nullptr, nullptr, colores.data(),
               estilos.data(), anchos.data(), colores.data(), escalas.data(), numeros.data(), simbolos.data());
  }

  static constexpr const char* marcaCruz = "×";
  const Figura& f_;
  plstream pl_;
  PLINT siguienteIndice_ = primerColorSerie;
  double escalaTexto_ = 1.0;
  double defectoMm_ = 0.0, pxPorMm_ = 0.0;  // PLplot's default character height, and pixels per mm
};

}  // namespace

// Cuts the page into equal cells and takes the margins off each one. The widest legend and any
// right axis are charged to every panel, which keeps the plots of a column aligned. With 1600
// pixels, one column and a longest label of 10 characters, the right margin is 30 + 220 = 250, so
// the plot runs from 125/1600 = 0.078 to 1 - 250/1600 = 0.844.
std::vector<Area> areasPaneles(const Figura& f) {
  std::vector<Area> areas;
  if (f.filas <= 0 || f.columnas <= 0 || f.anchoPx <= 0 || f.altoPx <= 0) return areas;
  double leyenda = 0.0;
  bool conEjeDerecho = false;
  for (const auto& p : f.paneles) {
    const std::size_t n = std::min(p.leyenda.size(), p.eje.series.size());
    for (std::size_t k = 0; k < n; ++k)
      leyenda = std::max(leyenda, anchoLeyendaFijo + anchoLeyendaCaracter * static_cast<double>(comun::caracteresUtf8(p.leyenda[k])));
    conEjeDerecho = conEjeDerecho || p.ejeDerecho.has_value();
  }
  const double derecho = margenDerecho + leyenda + (conEjeDerecho ? anchoEjeDerecho : 0.0);
  const double anchoCelda = 1.0 / f.columnas, altoCelda = 1.0 / f.filas;
  const double etiquetasX = alturaLineaEtiqueta * (lineasFormato(f) + 1);
  for (std::size_t i = 0; i < f.paneles.size(); ++i) {
    const int fila = static_cast<int>(i) / f.columnas, columna = static_cast<int>(i) % f.columnas;
    const bool rotulado = muestraEtiquetasX(f, i);
    // The foot is taken out of the bottom row's own cells; the rows above give up nothing for it.
    const double inferior = margenInferior + (rotulado ? etiquetasX : 0.0) +
                            (rotulado && !f.paneles[i].etiquetaX.empty() ? alturaLineaEtiqueta : 0.0) +
                            (fila == f.filas - 1 ? alturaPie(f) : 0.0);
    const double x0 = columna * anchoCelda, y1 = 1.0 - fila * altoCelda;
    areas.push_back({x0 + margenIzquierdo / f.anchoPx, x0 + anchoCelda - derecho / f.anchoPx,
                     y1 - altoCelda + inferior / f.altoPx, y1 - margenSuperior / f.altoPx});
  }
  return areas;
}

// Drawing does not repeat these checks. The grid test comes first because areasPaneles returns an
// empty list for a grid without cells, which would slip through the size test below.
void compruebaFigura(const Figura& f) {
  if (f.filas <= 0 || f.columnas <= 0 || f.anchoPx <= 0 || f.altoPx <= 0)
    throw ErrorComplemento("Gráfica sin celdas o sin tamaño");
  if (f.paneles.size() > static_cast<std::size_t>(f.filas) * static_cast<std::size_t>(f.columnas))
    throw ErrorComplemento("Gráfica con " + std::to_string(f.paneles.size()) + " paneles en " +
                           std::to_string(f.filas * f.columnas) + " celdas");
  for (const auto& a : areasPaneles(f))
    if (a.x1 <= a.x0 || a.y1 <= a.y0) throw ErrorComplemento("Gráfica demasiado pequeña para sus paneles");
  for (const auto& p : f.paneles)
    for (const auto* eje : {&p.eje, p.ejeDerecho ? &*p.ejeDerecho : nullptr}) {
      if (!eje) continue;
      // Written as a negation so that a NaN limit is refused as well as an empty or inverted
      // range.
      if (eje->limites && !(eje->limites->first < eje->limites->second))
        throw ErrorComplemento("Límites del eje \"" + eje->etiqueta + "\" vacíos");
      for (const auto& s : eje->series) {
        if (s.x.size() != s.y.size())
          throw ErrorComplemento("La serie \"" + s.nombre + "\" tiene " + std::to_string(s.y.size()) +
                                 " valores y su eje horizontal " + std::to_string(s.x.size()) + " puntos");
        if (!std::all_of(s.x.begin(), s.x.end(), [](double x) { return std::isfinite(x); }))
          throw ErrorComplemento("La serie \"" + s.nombre + "\" tiene un punto horizontal sin valor");
        if (!s.color.empty() && !colorWeb(s.color))
          throw ErrorComplemento("La serie \"" + s.nombre + "\" pide el color desconocido \"" + s.color + "\"");
      }
    }
  for (const auto& p : f.paneles) {
    if (p.limitesX && !(p.limitesX->first < p.limitesX->second))
      throw ErrorComplemento("Límites horizontales del panel \"" + p.titulo + "\" vacíos");
    // The sum is finite only if all four edges are, so one test covers them. Unlike series, bands
    // and legend entries have no default colour to fall back on.
    for (const auto& b : p.bandas)
      if (!colorWeb(b.color) || !(b.opacidad >= 0.0 && b.opacidad <= 1.0) ||
          !std::isfinite(b.x0 + b.x1 + b.y0 + b.y1))
        throw ErrorComplemento("Banda del panel \"" + p.titulo + "\" con color, opacidad o límites no válidos");
    if (p.marcasX)
      for (const auto& m : *p.marcasX)
        if (!std::isfinite(m.x)) throw ErrorComplemento("Marca horizontal sin posición en \"" + p.titulo + "\"");
  }
  for (const auto& e : f.leyenda)
    if (!colorWeb(e.color))
      throw ErrorComplemento("La leyenda \"" + e.texto + "\" pide el color desconocido \"" + e.color + "\"");
  if (f.imagen && !(f.imagen->ancho > 0.0 && f.imagen->alto > 0.0))
    throw ErrorComplemento("Caja de imagen vacía para " + f.imagen->archivo);
}

std::vector<Marca> marcasFechas(double xmin, double xmax, const std::string& formato, int maximo) {
  std::vector<Marca> marcas;
  if (!(xmin <= xmax) || !std::isfinite(xmin) || !std::isfinite(xmax)) return marcas;
  constexpr double hora = 3600.0, dia = 24 * hora;
  for (const double paso : {hora, 2 * hora, 3 * hora, 6 * hora, 12 * hora, dia, 2 * dia, 7 * dia}) {
    // A span of n steps can hold n + 1 ticks, so the quotient must stay strictly below maximo. For
    // 24 hours and 14 ticks, hourly steps give 24 and are passed over; two-hour steps give 12, at
    // most 13 ticks.
    if ((xmax - xmin) / paso >= maximo) continue;
    // Steps of days start at the first midnight; hours fall on multiples of the step.
    const double origen = paso >= dia ? std::ceil(xmin / dia) * dia : std::ceil(xmin / paso) * paso;
    for (double x = origen; x <= xmax; x += paso) marcas.push_back({x, textoFecha(x, formato)});
    return marcas;
  }
  // Reached when even weekly steps are too many, which for 14 ticks means 98 days or more. Months
  // differ in length, so each tick is built from the calendar instead of by adding a step.
  const auto t = static_cast<std::time_t>(std::floor(xmin));
  std::tm inicio{};
  ::gmtime_r(&t, &inicio);
  for (const int meses : {1, 2, 3, 6, 12}) {
    marcas.clear();
    int anio = inicio.tm_year + 1900, mes = inicio.tm_mon;  // month 0..11
    for (;;) {
      std::tm tm{};
      tm.tm_year = anio - 1900;
      tm.tm_mon = mes;
      tm.tm_mday = 1;
      const auto x = static_cast<double>(::timegm(&tm));
      if (x > xmax) break;
      // The first of the starting month may lie before xmin and is then dropped. Months count from
      // January, so a step of 3 gives January, April, July and October.
      if (x >= xmin && mes % meses == 0) marcas.push_back({x, textoFecha(x, formato)});
      if (++mes == 12) {
        mes = 0;
        ++anio;
      }
    }
    if (marcas.size() <= static_cast<std::size_t>(maximo)) return marcas;
  }
  // When even yearly ticks outnumber maximo no step fits, and the yearly ticks are returned all
  // the same.
  return marcas;
}

namespace {

using Superficie = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Contexto = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The figure's image, read before anything is drawn; an unreadable file throws naming it.
Superficie leeImagen(const Figura& f) {
  if (!f.imagen) return Superficie(nullptr, cairo_surface_destroy);
  Superficie imagen(cairo_image_surface_create_from_png(f.imagen->archivo.c_str()), cairo_surface_destroy);
  // cairo returns a surface even on failure, with the error in its status, so testing the pointer
  // would miss it.
  if (cairo_surface_status(imagen.get()) != CAIRO_STATUS_SUCCESS)
    throw ErrorComplemento("No se puede leer la imagen PNG " + f.imagen->archivo);
  return imagen;
}

// Paints the image in its box, aspect kept, against the box's top-right corner.
void pintaImagen(cairo_t* contexto, const Figura& f, cairo_surface_t* imagen) {
  const ImagenFigura& caja = *f.imagen;
  const double anchoCaja = caja.ancho * f.anchoPx, altoCaja = caja.alto * f.altoPx;
  const double ancho = cairo_image_surface_get_width(imagen), alto = cairo_image_surface_get_height(imagen);
  if (ancho <= 0 || alto <= 0) return;
  // The smaller ratio fits the image in both directions. A 200×100 image in a box of 400×100
  // pixels keeps scale 1 and moves 200 pixels right to touch the right edge.
  const double escala = std::min(anchoCaja / ancho, altoCaja / alto);
  // PLplot draws on this same context afterwards, so the shift and scale must be undone. cairo
  // measures y downwards, which puts the box's top at 1 - inferior - alto of the page height.
  cairo_save(contexto);
  cairo_translate(contexto, caja.izquierda * f.anchoPx + anchoCaja - ancho * escala,
                  (1.0 - caja.inferior - caja.alto) * f.altoPx);
  cairo_scale(contexto, escala, escala);
  cairo_set_source_surface(contexto, imagen, 0.0, 0.0);
  cairo_paint(contexto);
  cairo_restore(contexto);
}

}  // namespace

std::vector<bool> etiquetasSinSolape(const std::vector<MarcaX>& marcas, double xmin, double xmax, double anchoPx,
                                     double altoPx) {
  std::vector<bool> dibujada(marcas.size(), false);
  std::vector<std::pair<double, double>> ocupado;
  const auto intenta = [&](std::size_t k) {
    if (dibujada[k] || marcas[k].texto.empty()) return;
    const double centro = (marcas[k].x - xmin) / (xmax - xmin) * anchoPx;
    // Counts characters, not bytes, so an accented letter takes one place. A two-digit label 10
    // pixels high spans 3 × 0.85 × 10 = 25.5 pixels, half on each side of its tick.
    const double caracteres = static_cast<double>(comun::decodificarUtf8(marcas[k].texto).size()) + separacionEtiquetas;
    const double medio = caracteres * anchoCaracterEtiqueta * altoPx / 2.0;
    const std::pair<double, double> tramo{centro - medio, centro + medio};
    for (const auto& [a, b] : ocupado)
      if (tramo.first < b && a < tramo.second) return;
    ocupado.push_back(tramo);
    dibujada[k] = true;
  };
  if (marcas.empty()) return dibujada;
  intenta(0);
  // With a single tick this repeats index 0 and changes nothing. The last label still gives way
  // when it overlaps the first.
  intenta(marcas.size() - 1);
  for (std::size_t k = 1; k + 1 < marcas.size(); ++k) intenta(k);
  return dibujada;
}

std::string imagenPNG(const Figura& f) {
  compruebaFigura(f);
  const Superficie imagen = leeImagen(f);
  Superficie superficie(cairo_image_surface_create(CAIRO_FORMAT_RGB24, f.anchoPx, f.altoPx), cairo_surface_destroy);
  Contexto contexto(cairo_create(superficie.get()), cairo_destroy);
  if (cairo_status(contexto.get()) != CAIRO_STATUS_SUCCESS)
    throw ErrorComplemento("No se puede preparar la imagen de " + std::to_string(f.anchoPx) + "×" +
                           std::to_string(f.altoPx) + " píxeles");
  cairo_set_source_rgb(contexto.get(), 1.0, 1.0, 1.0);
  cairo_paint(contexto.get());
  if (imagen) pintaImagen(contexto.get(), f, imagen.get());

  avisosPLplot().clear();
  ::plsabort(anotaAviso);
  {
    // The block closes the stream before the handler is removed and the pixels are read, so
    // whatever the stream does on closing still reaches both.
    Dibujo dibujo(f, contexto.get());
    const auto areas = areasPaneles(f);
    for (std::size_t i = 0; i < f.paneles.size(); ++i) dibujo.panel(i, areas[i]);
    dibujo.pie();
  }
  ::plsabort(nullptr);
  // These errors abandon one PLplot call and let the drawing go on, so without this test a picture
  // with parts missing would be returned.
  if (!avisosPLplot().empty()) throw ErrorComplemento("PLplot no pudo dibujar la gráfica: " + avisosPLplot());

  cairo_surface_flush(superficie.get());
  std::string png;
  if (cairo_surface_write_to_png_stream(superficie.get(), anadeBytes, &png) != CAIRO_STATUS_SUCCESS)
    throw ErrorComplemento("No se puede codificar la imagen PNG");
  return png;
}

// The PNG is complete in memory before the file is written, so a figure that fails to draw leaves
// destino alone.
std::filesystem::path guardaPNG(const Figura& f, const std::filesystem::path& destino) {
  comun::compruebaDeSuClase(destino, comun::claseImagenPNG());
  comun::escribeArchivoAtomico(destino, imagenPNG(f));
  return destino;
}

}  // namespace graficos
