/*
 * Lays out a grid of cells, cuts it between rows and draws it. The constructor turns the style
 * commands into spans and functions over ranges of cells, held in a Modelo that the table shares
 * with the pieces split makes; a piece adds its range of rows and the header rows repeated above
 * it. wrap and split first fix the column widths through maquetar, then measure rows from the top
 * as needed. draw relies on those widths and paints backgrounds, contents and lines in that order.
 * Rows made on request are kept between measuring and drawing, up to a limit.
 */
#include "informe/maquetacion/Tabla.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <numeric>

#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Lienzo.h"
#include "informe/maquetacion/Marcado.h"
#include "informe/maquetacion/Parrafo.h"

namespace maquetacion {

// The table's own kinds, in a named namespace: `Tabla::Modelo`, declared in the header, holds them.
namespace detalleTabla {

enum class H { izquierda, centro, derecha };
enum class V { arriba, medio, abajo };

struct Trazo {
  double grosor;
  Color color;
  size_t orden;
};

struct Propiedades {
  double izq = 6.0, dcha = 6.0, arriba = 3.0, abajo = 3.0;
  H alineacion = H::izquierda;
  V vertical = V::arriba;
  std::string fuente;
  double tamano = 10.0;
  double interlineado = 12.0;
  std::optional<Color> fondo;
  std::vector<Trazo> bordeArriba, bordeAbajo, bordeIzq, bordeDcha;
};

struct Span {
  int c0, r0, c1, r1;
};

// What the style commands do to a cell, kept as commands: a row's properties are worked out when the
// row is measured or drawn, so the table holds nothing per cell.
struct Aplicacion {
  int c0, r0, c1, r1;
  std::function<void(Propiedades&, int c, int r)> aplicar;
};

}  // namespace detalleTabla

using namespace detalleTabla;

namespace {

// Cuts at each newline and keeps empty pieces: "a\n" gives "a" and "". An empty string gives one
// empty line, so callers test for it first.
std::vector<std::string> lineasDe(const std::string& s) {
  std::vector<std::string> r;
  size_t i = 0;
  while (true) {
    const size_t f = s.find('\n', i);
    r.push_back(s.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 1;
  }
  return r;
}

}  // namespace

struct Tabla::Modelo {
  int nc = 0, nf = 0;
  std::vector<FilaCeldas> dadas;  // the given rows
  FilasPorPedido porPedido;       // the rows after them
  std::vector<std::optional<double>> anchosDados, altosDados;
  EstiloTabla estilo;
  std::vector<Aplicacion> aplicaciones;  // in list order
  std::vector<Span> spans;
  int repeatRows = 0;
  int cabecera = 0;  // rows kept with the next one
  int juntas = 1;    // rows besides the header a piece holds at least
  double anchoMaquetado = -1.0;
  std::vector<double> anchos;
  std::vector<double> altos;  // of the rows measured so far, from the first
  // Made rows measured and not yet drawn (from `primeraGuardada` on, at most kGuardadas): drawn
  // from here, they are made and shaped once.
  static constexpr size_t kGuardadas = 256;
  std::deque<FilaCeldas> guardadas;
  int primeraGuardada = 0;

  // Row r's cells: a given row where it is, a made row held here.
  struct Celdas {
    FilaCeldas hecha;
    const FilaCeldas* dada = nullptr;
    const FilaCeldas& operator*() const { return dada ? *dada : hecha; }
  };
  Celdas celdas(int r) const {
    if (r < static_cast<int>(dadas.size())) return {{}, &dadas[static_cast<size_t>(r)]};
    // A made row is made again at each call and checked each time; its cells live in the returned
    // object, so keep that while using them.
    Celdas c{porPedido.hacer(r - static_cast<int>(dadas.size())), nullptr};
    comprobarFila(c.hecha, r);
    return c;
  }
  // Later code indexes cells up to nc and dereferences story items without tests, so a row must
  // pass here before use.
  void comprobarFila(const FilaCeldas& fila, int r) const {
    if (static_cast<int>(fila.size()) != nc)
      throw ErrorMaquetacion("la fila " + std::to_string(r) + " de la tabla tiene " + std::to_string(fila.size()) +
                             " celdas y se esperaban " + std::to_string(nc));
    for (const auto& celda : fila)
      if (const auto* s = std::get_if<Story>(&celda.valor))
        for (const auto& f : *s)
          if (!f) throw ErrorMaquetacion("celda de tabla con un elemento vacío");
  }

  // Commands run in list order on fresh defaults, so a later padding or font replaces an earlier
  // one, while borders pile up. The constructor clips the ranges to the table, which keeps p[c] in
  // bounds; a range left reversed touches nothing.
  std::vector<Propiedades> propiedades(int r) const {
    std::vector<Propiedades> p(static_cast<size_t>(nc));
    for (const auto& a : aplicaciones)
      if (a.r0 <= r && r <= a.r1)
        for (int c = a.c0; c <= a.c1; ++c) a.aplicar(p[static_cast<size_t>(c)], c, r);
    return p;
  }

  int spanDe(int c, int r) const {
    for (size_t i = 0; i < spans.size(); ++i)
      if (spans[i].c0 <= c && c <= spans[i].c1 && spans[i].r0 <= r && r <= spans[i].r1) return static_cast<int>(i);
    return -1;
  }
  bool esOrigen(int c, int r) const {
    const int s = spanDe(c, r);
    return s < 0 || (spans[s].c0 == c && spans[s].r0 == r);
  }
  // False for two cells outside any span and for a neighbour beyond the table, so those edges get
  // their lines.
  bool mismoSpan(int c1, int r1, int c2, int r2) const {
    if (c2 < 0 || r2 < 0 || c2 >= nc || r2 >= nf) return false;
    const int s = spanDe(c1, r1);
    return s >= 0 && s == spanDe(c2, r2);
  }
  Span area(int c, int r) const {
    const int s = spanDe(c, r);
    return s >= 0 ? spans[s] : Span{c, r, c, r};
  }

  // Content height for an inner width.
  static double altoContenido(const ContenidoCelda& celda, const Propiedades& p, double ancho) {
    if (const auto* s = std::get_if<std::string>(&celda.valor)) return s->empty() ? 0.0 : lineasDe(*s).size() * p.interlineado;
    double h = 0.0;
    // A height of 1e9 leaves the items practically unlimited, so each can report its full height
    // for this width.
    for (const auto& f : std::get<Story>(celda.valor)) h += f->wrap(ancho, 1e9).alto;
    return h;
  }

  void maquetar(double disponible) {
    // Heights and kept rows belong to one width: asking for the same one again keeps them, another
    // starts afresh. Pieces share this state, so a change of width in one makes the others measure
    // again.
    if (std::abs(anchoMaquetado - disponible) < 1e-6) return;
    anchoMaquetado = disponible;
    anchos.assign(nc, 0.0);
    std::vector<bool> flexible(nc, false);
    // Rows are gone through, and made, just when some width is not given; with all of them given,
    // a long table is not made here.
    if (std::any_of(anchosDados.begin(), anchosDados.end(), [](const auto& a) { return !a; })) {
      for (int r = 0; r < nf; ++r) {
        const Celdas fila = celdas(r);
        const std::vector<Propiedades> props = propiedades(r);
        for (int c = 0; c < nc; ++c) {
          // A cell that spans columns says nothing of the width of each, so it is passed over;
          // covered cells and given widths are too.
          if (anchosDados[c] || !esOrigen(c, r) || area(c, r).c1 != c || area(c, r).c0 != c) continue;
          const auto& p = props[c];
          if (const auto* s = std::get_if<std::string>(&(*fila)[c].valor)) {
            double w = 0.0;
            if (!s->empty())
              for (const auto& l : lineasDe(*s)) w = std::max(w, anchoTexto(l, p.fuente, p.tamano));
            anchos[c] = std::max(anchos[c], w + p.izq + p.dcha);
          } else {
            // One story is enough to make the column flexible; the width its texts asked for is
            // then overwritten below.
            flexible[c] = true;
          }
        }
      }
    }
    double fijo = 0.0;
    for (int c = 0; c < nc; ++c) {
      if (anchosDados[c]) anchos[c] = *anchosDados[c];
      if (!flexible[c]) fijo += anchos[c];
    }
    const int nFlex = static_cast<int>(std::count(flexible.begin(), flexible.end(), true));
    if (nFlex > 0) {
      // With 500 available, 200 taken by the other columns and two flexible ones, each gets 150.
      // If the others already fill the room, the flexible ones get 0 rather than a negative width.
      const double parte = std::max(0.0, (disponible - fijo) / nFlex);
      for (int c = 0; c < nc; ++c)
        if (flexible[c]) anchos[c] = parte;
    }
    altos.clear();
    guardadas.clear();
  }

  double anchoArea(const Span& a) const {
    double w = 0.0;
    for (int c = a.c0; c <= a.c1; ++c) w += anchos[c];
    return w;
  }

  // Row r's height, its rows above measured first. A span over several rows enlarges its last row,
  // when that row is measured, if its content needs it.
  double alto(int r) {
    while (static_cast<int>(altos.size()) <= r) medirSiguiente();
    return altos[r];
  }
  void medirSiguiente() {
    const int r = static_cast<int>(altos.size());
    // A given height is taken as it is: the content is not measured and a span ending in this row
    // does not enlarge it. The row is not kept for drawing either.
    if (altosDados[r]) {
      altos.push_back(*altosDados[r]);
      return;
    }
    Celdas fila = celdas(r);
    const std::vector<Propiedades> props = propiedades(r);
    double h = 0.0;
    for (int c = 0; c < nc; ++c) {
      if (!esOrigen(c, r)) continue;
      const Span a = area(c, r);
      const auto& p = props[c];
      const double contenido = altoContenido((*fila)[c], p, anchoArea(a) - p.izq - p.dcha);
      // A cell reaching further down does not count here; the loop below handles it at its last
      // row.
      if (a.r1 == r) h = std::max(h, contenido + p.arriba + p.abajo);
    }
    // Stored before the spans are seen to, since their sums read altos up to row r itself.
    altos.push_back(h);
    for (const auto& s : spans) {
      if (s.r1 != r || s.r0 == s.r1) continue;
      const auto p = propiedades(s.r0)[s.c0];
      const double necesita = altoContenido((*celdas(s.r0))[s.c0], p, anchoArea(s) - p.izq - p.dcha) + p.arriba + p.abajo;
      // Take a span over rows 2 and 3, both 20 high, whose content needs 55: the sum is 40, so row
      // 3 grows by 15 to 35. A second span ending here sees the grown height.
      double suma = 0.0;
      for (int q = s.r0; q <= s.r1; ++q) suma += altos[q];
      if (necesita > suma) altos[r] += necesita - suma;
    }
    // The kept rows must follow one another, as their index is worked out from primeraGuardada; a
    // row after a gap, or met when the limit is reached, is not kept and draw makes it again.
    if (!fila.dada && guardadas.size() < kGuardadas &&
        (guardadas.empty() || primeraGuardada + static_cast<int>(guardadas.size()) == r)) {
      if (guardadas.empty()) primeraGuardada = r;
      guardadas.push_back(std::move(fila.hecha));
    }
  }

  // Row r's cells for drawing: a made row measured before is taken from where it was kept, and the
  // kept rows above it are let go.
  Celdas celdasParaDibujar(int r) {
    // Rows must be asked for from top to bottom, since those above r are dropped and r itself is
    // handed over. A repeated header above the kept rows matches neither test and is made anew.
    while (!guardadas.empty() && primeraGuardada < r) {
      guardadas.pop_front();
      ++primeraGuardada;
    }
    if (!guardadas.empty() && primeraGuardada == r) {
      Celdas c{std::move(guardadas.front()), nullptr};
      guardadas.pop_front();
      ++primeraGuardada;
      return c;
    }
    return celdas(r);
  }
};

namespace {

// -1 is the last: with n = 5 it gives 4. The result may still lie outside 0..n-1; the constructor
// clips it.
int resolver(int i, int n) { return i < 0 ? n + i : i; }

// How far past the room a table measures its rows before it stops: more than the tolerance of any
// fit test (a millionth of a point), so a table cut short never passes for one that fits.
constexpr double kMasQueElSitio = 1.0;

double numero(const Comando& k, size_t i) {
  if (i >= k.valores.size() || !std::holds_alternative<double>(k.valores[i]))
    throw ErrorMaquetacion("valor no válido en el comando de tabla " + k.nombre);
  return std::get<double>(k.valores[i]);
}

std::string texto(const Comando& k, size_t i) {
  if (i >= k.valores.size() || !std::holds_alternative<std::string>(k.valores[i]))
    throw ErrorMaquetacion("valor no válido en el comando de tabla " + k.nombre);
  return std::get<std::string>(k.valores[i]);
}

Color color(const Comando& k, size_t i) {
  if (i < k.valores.size()) {
    if (const auto* c = std::get_if<Color>(&k.valores[i])) return *c;
    if (const auto* s = std::get_if<std::string>(&k.valores[i])) return colorDeTexto(*s);
  }
  throw ErrorMaquetacion("valor no válido en el comando de tabla " + k.nombre);
}

void cuenta(const Comando& k, size_t minimo, size_t maximo) {
  if (k.valores.size() < minimo || k.valores.size() > maximo)
    throw ErrorMaquetacion("número de valores no válido en el comando de tabla " + k.nombre);
}

}  // namespace

Tabla::Tabla(std::vector<FilaCeldas> filas, std::vector<std::optional<double>> anchosColumna,
             std::vector<std::optional<double>> altosFila, const EstiloTabla& estilo, int repeatRows,
             FilasPorPedido porPedido) {
  auto m = std::make_shared<Modelo>();
  m->estilo = estilo;
  if (porPedido.cuantas < 0 || (porPedido.cuantas > 0 && !porPedido.hacer))
    throw ErrorMaquetacion("filas por pedido sin cuenta o sin quien las haga");
  // Made rows count in nf, so style commands, given heights and repeated rows can refer to them.
  m->nf = static_cast<int>(filas.size()) + porPedido.cuantas;
  if (m->nf == 0) throw ErrorMaquetacion("tabla sin filas");
  m->dadas = std::move(filas);
  m->porPedido = std::move(porPedido);
  // Without given rows, the first made one tells the width.
  m->nc = static_cast<int>(m->dadas.empty() ? m->porPedido.hacer(0).size() : m->dadas[0].size());
  if (m->nc == 0) throw ErrorMaquetacion("tabla sin columnas");
  for (int r = 0; r < static_cast<int>(m->dadas.size()); ++r) m->comprobarFila(m->dadas[r], r);
  if (!anchosColumna.empty() && static_cast<int>(anchosColumna.size()) != m->nc)
    throw ErrorMaquetacion("la tabla tiene " + std::to_string(m->nc) + " columnas y " +
                           std::to_string(anchosColumna.size()) + " anchos");
  if (!altosFila.empty() && static_cast<int>(altosFila.size()) != m->nf)
    throw ErrorMaquetacion("la tabla tiene " + std::to_string(m->nf) + " filas y " + std::to_string(altosFila.size()) +
                           " altos");
  if (repeatRows < 0 || repeatRows >= m->nf + 1) throw ErrorMaquetacion("las filas de cabecera que se repiten quedan fuera de la tabla");
  m->anchosDados = anchosColumna.empty() ? std::vector<std::optional<double>>(m->nc) : std::move(anchosColumna);
  m->altosDados = altosFila.empty() ? std::vector<std::optional<double>>(m->nf) : std::move(altosFila);
  m->repeatRows = repeatRows;

  for (size_t orden = 0; orden < estilo.size(); ++orden) {
    const Comando& k = estilo[orden];
    // Both ends are clipped. In 4 rows, 1 to -1 becomes 1 to 3, and a start of -9 becomes 0. A
    // range wholly outside ends up with its start after its end and applies to nothing.
    const int c0 = std::max(0, resolver(k.desde.columna, m->nc)), r0 = std::max(0, resolver(k.desde.fila, m->nf));
    const int c1 = std::min(m->nc - 1, resolver(k.hasta.columna, m->nc));
    const int r1 = std::min(m->nf - 1, resolver(k.hasta.fila, m->nf));
    auto aplicar = [&](std::function<void(Propiedades&, int, int)> f) {
      m->aplicaciones.push_back({c0, r0, c1, r1, std::move(f)});
    };
    const std::string& n = k.nombre;
    if (n == "BACKGROUND") {
      cuenta(k, 1, 1);
      // Values are read now, so a bad one throws from the constructor and not while measuring or
      // drawing.
      const Color col = color(k, 0);
      aplicar([col](Propiedades& p, int, int) { p.fondo = col; });
    } else if (n == "LINEABOVE" || n == "LINEBELOW" || n == "LINEBEFORE" || n == "LINEAFTER" || n == "GRID" ||
               n == "BOX") {
      cuenta(k, 2, 2);
      const Trazo t{numero(k, 0), color(k, 1), orden};
      if (t.grosor < 0) throw ErrorMaquetacion("grosor de línea no válido en el comando de tabla " + n);
      const bool arriba = n == "LINEABOVE" || n == "GRID", abajo = n == "LINEBELOW" || n == "GRID";
      const bool antes = n == "LINEBEFORE" || n == "GRID", despues = n == "LINEAFTER" || n == "GRID";
      const bool caja = n == "BOX";
      // Captured by copy, as the function outlives this pass of the loop. GRID sets all four sides
      // of each cell, BOX just those on the rim of the clipped range.
      aplicar([=](Propiedades& p, int c, int r) {
        if (arriba || (caja && r == r0)) p.bordeArriba.push_back(t);
        if (abajo || (caja && r == r1)) p.bordeAbajo.push_back(t);
        if (antes || (caja && c == c0)) p.bordeIzq.push_back(t);
        if (despues || (caja && c == c1)) p.bordeDcha.push_back(t);
      });
    } else if (n == "SPAN") {
      cuenta(k, 0, 0);
      if (c0 > c1 || r0 > r1 || (c0 == c1 && r0 == r1)) continue;
      // The first cell, row by row, that an earlier span holds.
      std::optional<std::pair<int, int>> solapada;
      for (const Span& s : m->spans) {
        // (fr, fc) is the top left corner of the overlap: rows 0-1 by columns 0-1 against rows 1-2
        // by columns 1-2 meet at (1, 1). The smallest pair is kept, row first, though the message
        // gives the column first.
        const int fr = std::max(r0, s.r0), fc = std::max(c0, s.c0);
        if (fr > std::min(r1, s.r1) || fc > std::min(c1, s.c1)) continue;
        if (!solapada || std::pair(fr, fc) < *solapada) solapada = std::pair(fr, fc);
      }
      if (solapada)
        throw ErrorMaquetacion("SPAN solapado con otro en la celda (" + std::to_string(solapada->second) + ", " +
                               std::to_string(solapada->first) + ")");
      m->spans.push_back({c0, r0, c1, r1});
    } else if (n == "ALIGN" || n == "HALIGN") {
      cuenta(k, 1, 1);
      const std::string v = texto(k, 0);
      H h;
      if (v == "LEFT") h = H::izquierda;
      else if (v == "CENTER" || v == "CENTRE") h = H::centro;
      else if (v == "RIGHT") h = H::derecha;
      else throw ErrorMaquetacion("valor no válido en el comando de tabla " + n + ": " + v);
      aplicar([h](Propiedades& p, int, int) { p.alineacion = h; });
    } else if (n == "VALIGN") {
      cuenta(k, 1, 1);
      const std::string v = texto(k, 0);
      V h;
      if (v == "TOP") h = V::arriba;
      else if (v == "MIDDLE") h = V::medio;
      else if (v == "BOTTOM") h = V::abajo;
      else throw ErrorMaquetacion("valor no válido en el comando de tabla " + n + ": " + v);
      aplicar([h](Propiedades& p, int, int) { p.vertical = h; });
    } else if (n == "LEFTPADDING" || n == "RIGHTPADDING" || n == "TOPPADDING" || n == "BOTTOMPADDING") {
      cuenta(k, 1, 1);
      const double v = numero(k, 0);
      double Propiedades::*campo = n == "LEFTPADDING"    ? &Propiedades::izq
                                   : n == "RIGHTPADDING" ? &Propiedades::dcha
                                   : n == "TOPPADDING"   ? &Propiedades::arriba
                                                         : &Propiedades::abajo;
      aplicar([campo, v](Propiedades& p, int, int) { p.*campo = v; });
    } else if (n == "FONT") {
      cuenta(k, 1, 3);
      const std::string fuente = texto(k, 0);
      const std::optional<double> tamano = k.valores.size() > 1 ? std::optional(numero(k, 1)) : std::nullopt;
      const std::optional<double> interlineado = k.valores.size() > 2 ? std::optional(numero(k, 2)) : std::nullopt;
      aplicar([fuente, tamano, interlineado](Propiedades& p, int, int) {
        p.fuente = fuente;
        // A size alone also sets the leading, 9.6 for a size of 8; a third value then replaces it.
        // A face alone leaves both as earlier commands set them.
        if (tamano) {
          p.tamano = *tamano;
          p.interlineado = 1.2 * *tamano;
        }
        if (interlineado) p.interlineado = *interlineado;
      });
    } else {
      throw ErrorMaquetacion("comando de tabla desconocido: " + n);
    }
  }
  modelo_ = std::move(m);
  hasta_ = modelo_->nf;
}

Tabla::Tabla(std::shared_ptr<Modelo> modelo, int repetidas, int desde, int hasta)
    : modelo_(std::move(modelo)), repetidas_(repetidas), desde_(desde), hasta_(hasta) {}

Tamano Tabla::wrap(double anchoDisponible, double altoDisponible) {
  auto& m = *modelo_;
  m.maquetar(anchoDisponible);
  // Rows are measured only until they pass the room by more than any caller's tolerance: a table that
  // does not fit gives the height of the rows measured, already too tall.
  double h = 0.0;
  // With room for 100 and rows of 30, the fourth row brings h to 120 and the loop ends. alto
  // measures a row once and then answers from altos.
  for (int i = 0; i < cuantas() && h <= altoDisponible + kMasQueElSitio; ++i) h += m.alto(filaEn(i));
  return {std::accumulate(m.anchos.begin(), m.anchos.end(), 0.0), h};
}

// Empty until wrap or split has fixed the widths.
std::vector<double> Tabla::anchosColumna() const { return modelo_->anchos; }

std::size_t Tabla::numeroFilas() const { return static_cast<std::size_t>(modelo_->nf); }

FilaCeldas Tabla::fila(std::size_t r) const {
  if (r >= numeroFilas()) throw ErrorMaquetacion("fila " + std::to_string(r) + " fuera de la tabla");
  return *modelo_->celdas(static_cast<int>(r));
}

const std::vector<std::optional<double>>& Tabla::anchosDados() const { return modelo_->anchosDados; }

const EstiloTabla& Tabla::estilo() const { return modelo_->estilo; }

std::vector<int> Tabla::filas() const {
  std::vector<int> r(static_cast<size_t>(cuantas()));
  for (int i = 0; i < cuantas(); ++i) r[i] = filaEn(i);
  return r;
}

std::vector<std::shared_ptr<Flowable>> Tabla::split(double anchoDisponible, double altoDisponible) {
  auto& m = *modelo_;
  m.maquetar(anchoDisponible);
  // Rows at the head of this piece that are the table's header: they take a row with them.
  const int filasCabecera = std::max(m.repeatRows, m.cabecera);
  int cabecera = 0;
  while (cabecera < cuantas() && filaEn(cabecera) < filasCabecera && filaEn(cabecera) == cabecera) ++cabecera;
  double h = 0.0;
  int mejor = 0;
  // k is the number of rows in the upper piece and h their height. The loop ends before k reaches
  // the full count, so it does not tell whether the whole table fits; wrap answers that before a
  // cut is asked for.
  for (int k = 1; k < cuantas(); ++k) {
    h += m.alto(filaEn(k - 1));
    if (h > altoDisponible + 1e-6) break;
    // With one header row and juntas 1, the first cut allowed is k = 2. As repeated rows count
    // among the header's, the upper piece also keeps a row of its own, so each cut moves on.
    if (k - cabecera < m.juntas) continue;
    if (hasta_ - (desde_ + (k - repetidas_)) < m.juntas) continue;
    const int arriba = filaEn(k - 1), abajo = filaEn(k);
    // No cut falls between the repeated rows and the piece's first own row, where the numbers
    // jump, say from 0 to 10.
    if (abajo != arriba + 1) continue;
    bool cortaSpan = false;
    for (const auto& s : m.spans)
      if (s.r0 <= arriba && s.r1 >= abajo) cortaSpan = true;
    if (!cortaSpan) mejor = k;
  }
  if (mejor == 0) return {};
  // The cut lies below the repeated rows, which count among the header's.
  const int corte = desde_ + (mejor - repetidas_);
  // With desde_ 10, one repeated row and mejor 5, corte is 14: rows 10 to 13 stay above. The lower
  // piece starts with the table's repeatRows, even if this one repeats none.
  return {std::shared_ptr<Tabla>(new Tabla(modelo_, repetidas_, desde_, corte)),
          std::shared_ptr<Tabla>(new Tabla(modelo_, m.repeatRows, corte, hasta_))};
}

void Tabla::draw(Lienzo& lienzo, double x, double y) {
  auto& m = *modelo_;
  if (m.anchoMaquetado < 0) throw ErrorMaquetacion("tabla dibujada sin medir");
  std::vector<double> xs(static_cast<size_t>(m.nc) + 1, x);
  for (int c = 0; c < m.nc; ++c) xs[c + 1] = xs[c] + m.anchos[c];
  // Where each row of this piece is: its position in the piece, or -1.
  auto posicion = [&](int r) {
    if (r >= 0 && r < repetidas_) return r;
    if (r >= desde_ && r < hasta_) return repetidas_ + (r - desde_);
    return -1;
  };
  auto presente = [&](int r) { return posicion(r) >= 0; };
  std::vector<double> arriba(static_cast<size_t>(cuantas()), 0.0);  // top of each row, by position
  double total = 0.0;
  // alto also measures rows that wrap left out when it stopped early; from here on altos can be
  // read directly.
  for (int i = 0; i < cuantas(); ++i) total += m.alto(filaEn(i));
  double cursor = y + total;
  for (int i = 0; i < cuantas(); ++i) {
    const int r = filaEn(i);
    arriba[i] = cursor;
    if (auto* reg = lienzo.registro()) reg->filas.push_back({lienzo.numeroPagina(), r, cursor - m.altos[r], m.altos[r]});
    cursor -= m.altos[r];
  }
  // Valid just for rows of this piece: for another, posicion gives -1 and the index would be out
  // of range, hence the test with presente before abajoDe(a.r1).
  auto arribaDe = [&](int r) { return arriba[static_cast<size_t>(posicion(r))]; };
  auto abajoDe = [&](int r) { return arribaDe(r) - m.altos[r]; };

  std::vector<std::vector<Propiedades>> props(static_cast<size_t>(cuantas()));
  for (int i = 0; i < cuantas(); ++i) props[i] = m.propiedades(filaEn(i));

  // Backgrounds of the whole piece come first, so that none covers the content of a span that
  // reaches into later rows.
  for (int i = 0; i < cuantas(); ++i) {
    const int r = filaEn(i);
    for (int c = 0; c < m.nc; ++c)
      if (const auto& f = props[i][c].fondo) lienzo.rectangulo(xs[c], abajoDe(r), m.anchos[c], m.altos[r], *f);
  }

  for (int i = 0; i < cuantas(); ++i) {
    const int r = filaEn(i);
    const Modelo::Celdas celdas = m.celdasParaDibujar(r);  // a made row lives while it is drawn
    for (int c = 0; c < m.nc; ++c) {
      if (!m.esOrigen(c, r)) continue;
      const Span a = m.area(c, r);
      const auto& p = props[i][c];
      const double izquierda = xs[a.c0] + p.izq, derecha = xs[a.c1 + 1] - p.dcha;
      const double techo = arribaDe(r) - p.arriba;
      // A repeated header may end inside a span whose last row is not in this piece; the cell then
      // ends at its own row.
      const double suelo = (presente(a.r1) ? abajoDe(a.r1) : abajoDe(r)) + p.abajo;
      const double ancho = derecha - izquierda;
      const auto& valor = (*celdas)[c].valor;
      const double contenido = Modelo::altoContenido((*celdas)[c], p, ancho);
      double inicio = techo;  // top of the content
      // With techo 100, suelo 60 and content 20 high the top is at 90, leaving 10 above and below.
      if (p.vertical == V::medio) inicio = (techo + suelo) / 2 + contenido / 2;
      else if (p.vertical == V::abajo) inicio = suelo + contenido;
      if (const auto* s = std::get_if<std::string>(&valor)) {
        if (s->empty()) continue;
        double base = inicio - p.tamano;
        for (const auto& l : lineasDe(*s)) {
          const double xl = p.alineacion == H::izquierda ? izquierda
                            : p.alineacion == H::centro  ? (izquierda + derecha) / 2
                                                         : derecha;
          lienzo.texto(xl, base, l, p.fuente, p.tamano, Color{},
                       p.alineacion == H::izquierda ? TA_LEFT : p.alineacion == H::centro ? TA_CENTER : TA_RIGHT);
          base -= p.interlineado;
        }
        continue;
      }
      double techoItem = inicio;
      for (const auto& f : std::get<Story>(valor)) {
        // Wrapping again gives the size and leaves the item laid out for this width before it is
        // drawn. Paragraphs report the full width, so the alignment below does not shift them and
        // their own style decides.
        const Tamano t = f->wrap(ancho, 1e9);
        const double xf = p.alineacion == H::izquierda ? izquierda
                          : p.alineacion == H::centro  ? izquierda + (ancho - t.ancho) / 2
                                                       : derecha - t.ancho;
        f->draw(lienzo, xf, techoItem - t.alto);
        // Text of paragraphs waits to be shown with the cells after; another kind of item may have
        // drawn on cairo straight.
        if (!dynamic_cast<const Parrafo*>(f.get())) lienzo.mostrarPendiente();
        techoItem -= t.alto;
      }
    }
  }

  struct Borde {
    Trazo t;
    Segmento s;
  };
  std::vector<Borde> bordes;
  for (int i = 0; i < cuantas(); ++i) {
    const int r = filaEn(i);
    for (int c = 0; c < m.nc; ++c) {
      const auto& p = props[i][c];
      const double y0 = abajoDe(r), y1 = arribaDe(r);
      // An edge inside a span gets no line unless the neighbouring row is missing from this piece,
      // where the edge becomes an outer one. Columns are not cut, so the tests for the sides need
      // no such exception.
      if (!m.mismoSpan(c, r, c, r - 1) || !presente(r - 1))
        for (const auto& t : p.bordeArriba) bordes.push_back({t, {xs[c], y1, xs[c + 1], y1}});
      if (!m.mismoSpan(c, r, c, r + 1) || !presente(r + 1))
        for (const auto& t : p.bordeAbajo) bordes.push_back({t, {xs[c], y0, xs[c + 1], y0}});
      if (!m.mismoSpan(c, r, c - 1, r))
        for (const auto& t : p.bordeIzq) bordes.push_back({t, {xs[c], y0, xs[c], y1}});
      if (!m.mismoSpan(c, r, c + 1, r))
        for (const auto& t : p.bordeDcha) bordes.push_back({t, {xs[c + 1], y0, xs[c + 1], y1}});
    }
  }
  // In the order of their commands; the segments of one command are stroked together.
  std::stable_sort(bordes.begin(), bordes.end(), [](const Borde& a, const Borde& b) { return a.t.orden < b.t.orden; });
  std::vector<Segmento> juntos;
  // The inner loop does the advancing; its first test compares a segment with itself, so each
  // round takes at least one. One command means one thickness and colour, so the first segment's
  // serve for the group.
  for (size_t i = 0; i < bordes.size();) {
    const Trazo& t = bordes[i].t;
    juntos.clear();
    for (; i < bordes.size() && bordes[i].t.orden == t.orden; ++i) juntos.push_back(bordes[i].s);
    if (t.grosor > 0) lienzo.lineas(juntos, t.grosor, t.color);
  }
}

void Tabla::mantenerCabecera(int filas) {
  if (filas < 0 || filas > modelo_->nf) throw ErrorMaquetacion("cabecera fuera de la tabla");
  // Set in the shared Modelo, so it holds for the pieces too. These rows are kept with the next
  // one but not repeated.
  modelo_->cabecera = filas;
}

void Tabla::filasJuntas(int filas) {
  if (filas < 1) throw ErrorMaquetacion("filas juntas fuera de la tabla");
  modelo_->juntas = filas;
}

std::string Tabla::descripcion() const {
  return "Tabla de " + std::to_string(modelo_->nf) + " filas y " + std::to_string(modelo_->nc) + " columnas";
}

}  // namespace maquetacion
