#include "informe/maquetacion/Tabla.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Lienzo.h"
#include "informe/maquetacion/Marcado.h"

namespace maquetacion {

namespace {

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
  std::vector<std::vector<ContenidoCelda>> celdas;  // [fila][columna]
  std::vector<std::optional<double>> anchosDados, altosDados;
  EstiloTabla estilo;
  std::vector<std::vector<Propiedades>> props;      // [fila][columna]
  std::vector<Span> spans;
  std::vector<std::vector<int>> spanDe;              // [fila][columna] → span index or -1
  int repeatRows = 0;
  int cabecera = 0;  // rows kept with the next one
  double anchoMaquetado = -1.0;
  std::vector<double> anchos, altos;

  bool esOrigen(int c, int r) const {
    const int s = spanDe[r][c];
    return s < 0 || (spans[s].c0 == c && spans[s].r0 == r);
  }
  bool mismoSpan(int c1, int r1, int c2, int r2) const {
    if (c2 < 0 || r2 < 0 || c2 >= nc || r2 >= nf) return false;
    return spanDe[r1][c1] >= 0 && spanDe[r1][c1] == spanDe[r2][c2];
  }
  Span area(int c, int r) const { return spanDe[r][c] >= 0 ? spans[spanDe[r][c]] : Span{c, r, c, r}; }

  std::string fuenteDe(const Propiedades& p) const { return p.fuente; }

  // Content height for an inner width.
  double altoContenido(int c, int r, double ancho) {
    const auto& v = celdas[r][c].valor;
    const auto& p = props[r][c];
    if (const auto* s = std::get_if<std::string>(&v)) return s->empty() ? 0.0 : lineasDe(*s).size() * p.interlineado;
    double h = 0.0;
    for (const auto& f : std::get<Story>(v)) h += f->wrap(ancho, 1e9).alto;
    return h;
  }

  void maquetar(double disponible) {
    if (std::abs(anchoMaquetado - disponible) < 1e-6) return;
    anchoMaquetado = disponible;
    anchos.assign(nc, 0.0);
    std::vector<bool> flexible(nc, false);
    double fijo = 0.0;
    for (int c = 0; c < nc; ++c) {
      if (anchosDados[c]) {
        anchos[c] = *anchosDados[c];
        fijo += anchos[c];
        continue;
      }
      for (int r = 0; r < nf; ++r) {
        if (!esOrigen(c, r) || area(c, r).c1 != c || area(c, r).c0 != c) continue;
        const auto& p = props[r][c];
        if (const auto* s = std::get_if<std::string>(&celdas[r][c].valor)) {
          double w = 0.0;
          if (!s->empty())
            for (const auto& l : lineasDe(*s)) w = std::max(w, anchoTexto(l, p.fuente, p.tamano));
          anchos[c] = std::max(anchos[c], w + p.izq + p.dcha);
        } else {
          flexible[c] = true;
        }
      }
      if (!flexible[c]) fijo += anchos[c];
    }
    const int nFlex = static_cast<int>(std::count(flexible.begin(), flexible.end(), true));
    if (nFlex > 0) {
      const double parte = std::max(0.0, (disponible - fijo) / nFlex);
      for (int c = 0; c < nc; ++c)
        if (flexible[c]) anchos[c] = parte;
    }
    altos.assign(nf, 0.0);
    auto anchoArea = [&](const Span& a) {
      double w = 0.0;
      for (int c = a.c0; c <= a.c1; ++c) w += anchos[c];
      return w;
    };
    for (int r = 0; r < nf; ++r) {
      if (altosDados[r]) {
        altos[r] = *altosDados[r];
        continue;
      }
      for (int c = 0; c < nc; ++c) {
        if (!esOrigen(c, r)) continue;
        const Span a = area(c, r);
        const auto& p = props[r][c];
        const double h = altoContenido(c, r, anchoArea(a) - p.izq - p.dcha);
        if (a.r1 == r) altos[r] = std::max(altos[r], h + p.arriba + p.abajo);
      }
    }
    // A span over several rows enlarges its last row when its content needs it.
    for (const auto& s : spans) {
      if (s.r0 == s.r1) continue;
      const auto& p = props[s.r0][s.c0];
      const double h = altoContenido(s.c0, s.r0, anchoArea(s) - p.izq - p.dcha) + p.arriba + p.abajo;
      double suma = 0.0;
      for (int r = s.r0; r <= s.r1; ++r) suma += altos[r];
      if (h > suma && !altosDados[s.r1]) altos[s.r1] += h - suma;
    }
  }
};

namespace {

int resolver(int i, int n) { return i < 0 ? n + i : i; }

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

Tabla::Tabla(std::vector<std::vector<ContenidoCelda>> filas, std::vector<std::optional<double>> anchosColumna,
             std::vector<std::optional<double>> altosFila, const EstiloTabla& estilo, int repeatRows) {
  auto m = std::make_shared<Modelo>();
  m->estilo = estilo;
  m->nf = static_cast<int>(filas.size());
  if (m->nf == 0) throw ErrorMaquetacion("tabla sin filas");
  m->nc = static_cast<int>(filas[0].size());
  if (m->nc == 0) throw ErrorMaquetacion("tabla sin columnas");
  for (int r = 0; r < m->nf; ++r)
    if (static_cast<int>(filas[r].size()) != m->nc)
      throw ErrorMaquetacion("la fila " + std::to_string(r) + " de la tabla tiene " + std::to_string(filas[r].size()) +
                             " celdas y se esperaban " + std::to_string(m->nc));
  for (const auto& fila : filas)
    for (const auto& celda : fila)
      if (const auto* s = std::get_if<Story>(&celda.valor))
        for (const auto& f : *s)
          if (!f) throw ErrorMaquetacion("celda de tabla con un elemento vacío");
  if (!anchosColumna.empty() && static_cast<int>(anchosColumna.size()) != m->nc)
    throw ErrorMaquetacion("la tabla tiene " + std::to_string(m->nc) + " columnas y " +
                           std::to_string(anchosColumna.size()) + " anchos");
  if (!altosFila.empty() && static_cast<int>(altosFila.size()) != m->nf)
    throw ErrorMaquetacion("la tabla tiene " + std::to_string(m->nf) + " filas y " + std::to_string(altosFila.size()) +
                           " altos");
  if (repeatRows < 0 || repeatRows >= m->nf + 1) throw ErrorMaquetacion("repeatRows fuera de la tabla");
  m->celdas = std::move(filas);
  m->anchosDados = anchosColumna.empty() ? std::vector<std::optional<double>>(m->nc) : std::move(anchosColumna);
  m->altosDados = altosFila.empty() ? std::vector<std::optional<double>>(m->nf) : std::move(altosFila);
  m->props.assign(m->nf, std::vector<Propiedades>(m->nc));
  m->spanDe.assign(m->nf, std::vector<int>(m->nc, -1));
  m->repeatRows = repeatRows;

  for (size_t orden = 0; orden < estilo.size(); ++orden) {
    const Comando& k = estilo[orden];
    int c0 = std::max(0, resolver(k.desde.columna, m->nc)), r0 = std::max(0, resolver(k.desde.fila, m->nf));
    int c1 = std::min(m->nc - 1, resolver(k.hasta.columna, m->nc));
    int r1 = std::min(m->nf - 1, resolver(k.hasta.fila, m->nf));
    auto cadaCelda = [&](auto&& f) {
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) f(m->props[r][c], c, r);
    };
    const std::string& n = k.nombre;
    if (n == "BACKGROUND") {
      cuenta(k, 1, 1);
      const Color col = color(k, 0);
      cadaCelda([&](Propiedades& p, int, int) { p.fondo = col; });
    } else if (n == "LINEABOVE" || n == "LINEBELOW" || n == "LINEBEFORE" || n == "LINEAFTER" || n == "GRID" ||
               n == "BOX") {
      cuenta(k, 2, 2);
      const Trazo t{numero(k, 0), color(k, 1), orden};
      if (t.grosor < 0) throw ErrorMaquetacion("grosor de línea no válido en el comando de tabla " + n);
      cadaCelda([&](Propiedades& p, int c, int r) {
        if (n == "LINEABOVE" || n == "GRID" || (n == "BOX" && r == r0)) p.bordeArriba.push_back(t);
        if (n == "LINEBELOW" || n == "GRID" || (n == "BOX" && r == r1)) p.bordeAbajo.push_back(t);
        if (n == "LINEBEFORE" || n == "GRID" || (n == "BOX" && c == c0)) p.bordeIzq.push_back(t);
        if (n == "LINEAFTER" || n == "GRID" || (n == "BOX" && c == c1)) p.bordeDcha.push_back(t);
      });
    } else if (n == "SPAN") {
      cuenta(k, 0, 0);
      if (c0 > c1 || r0 > r1 || (c0 == c1 && r0 == r1)) continue;
      cadaCelda([&](Propiedades&, int c, int r) {
        if (m->spanDe[r][c] >= 0) throw ErrorMaquetacion("SPAN solapado con otro en la celda (" + std::to_string(c) +
                                                         ", " + std::to_string(r) + ")");
      });
      const int indice = static_cast<int>(m->spans.size());
      m->spans.push_back({c0, r0, c1, r1});
      cadaCelda([&](Propiedades&, int c, int r) { m->spanDe[r][c] = indice; });
    } else if (n == "ALIGN" || n == "HALIGN") {
      cuenta(k, 1, 1);
      const std::string v = texto(k, 0);
      H h;
      if (v == "LEFT") h = H::izquierda;
      else if (v == "CENTER" || v == "CENTRE") h = H::centro;
      else if (v == "RIGHT") h = H::derecha;
      else throw ErrorMaquetacion("valor no válido en el comando de tabla " + n + ": " + v);
      cadaCelda([&](Propiedades& p, int, int) { p.alineacion = h; });
    } else if (n == "VALIGN") {
      cuenta(k, 1, 1);
      const std::string v = texto(k, 0);
      V h;
      if (v == "TOP") h = V::arriba;
      else if (v == "MIDDLE") h = V::medio;
      else if (v == "BOTTOM") h = V::abajo;
      else throw ErrorMaquetacion("valor no válido en el comando de tabla " + n + ": " + v);
      cadaCelda([&](Propiedades& p, int, int) { p.vertical = h; });
    } else if (n == "LEFTPADDING" || n == "RIGHTPADDING" || n == "TOPPADDING" || n == "BOTTOMPADDING") {
      cuenta(k, 1, 1);
      const double v = numero(k, 0);
      cadaCelda([&](Propiedades& p, int, int) {
        (n == "LEFTPADDING" ? p.izq : n == "RIGHTPADDING" ? p.dcha : n == "TOPPADDING" ? p.arriba : p.abajo) = v;
      });
    } else if (n == "FONT") {
      cuenta(k, 1, 3);
      const std::string fuente = texto(k, 0);
      const std::optional<double> tamano = k.valores.size() > 1 ? std::optional(numero(k, 1)) : std::nullopt;
      const std::optional<double> interlineado = k.valores.size() > 2 ? std::optional(numero(k, 2)) : std::nullopt;
      cadaCelda([&](Propiedades& p, int, int) {
        p.fuente = fuente;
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
  filas_.resize(static_cast<size_t>(modelo_->nf));
  std::iota(filas_.begin(), filas_.end(), 0);
}

Tabla::Tabla(std::shared_ptr<Modelo> modelo, std::vector<int> filas)
    : modelo_(std::move(modelo)), filas_(std::move(filas)) {}

Tamano Tabla::wrap(double anchoDisponible, double) {
  modelo_->maquetar(anchoDisponible);
  double h = 0.0;
  for (int r : filas_) h += modelo_->altos[r];
  return {std::accumulate(modelo_->anchos.begin(), modelo_->anchos.end(), 0.0), h};
}

std::vector<double> Tabla::anchosColumna() const { return modelo_->anchos; }

const std::vector<std::vector<ContenidoCelda>>& Tabla::celdas() const { return modelo_->celdas; }

const std::vector<std::optional<double>>& Tabla::anchosDados() const { return modelo_->anchosDados; }

const EstiloTabla& Tabla::estilo() const { return modelo_->estilo; }

std::vector<std::shared_ptr<Flowable>> Tabla::split(double anchoDisponible, double altoDisponible) {
  auto& m = *modelo_;
  m.maquetar(anchoDisponible);
  // Rows at the head of this piece that are the table's header: they take a row with them.
  const int filasCabecera = std::max(m.repeatRows, m.cabecera);
  size_t cabecera = 0;
  while (cabecera < filas_.size() && filas_[cabecera] < filasCabecera && filas_[cabecera] == static_cast<int>(cabecera))
    ++cabecera;
  double h = 0.0;
  size_t mejor = 0;
  for (size_t k = 1; k < filas_.size(); ++k) {
    h += m.altos[filas_[k - 1]];
    if (h > altoDisponible + 1e-6) break;
    if (k <= cabecera) continue;
    const int arriba = filas_[k - 1], abajo = filas_[k];
    if (abajo != arriba + 1) continue;
    bool cortaSpan = false;
    for (const auto& s : m.spans)
      if (s.r0 <= arriba && s.r1 >= abajo) cortaSpan = true;
    if (!cortaSpan) mejor = k;
  }
  if (mejor == 0) return {};
  std::vector<int> primera(filas_.begin(), filas_.begin() + static_cast<long>(mejor));
  std::vector<int> segunda;
  for (int r = 0; r < m.repeatRows; ++r) segunda.push_back(r);
  segunda.insert(segunda.end(), filas_.begin() + static_cast<long>(mejor), filas_.end());
  return {std::shared_ptr<Tabla>(new Tabla(modelo_, std::move(primera))),
          std::shared_ptr<Tabla>(new Tabla(modelo_, std::move(segunda)))};
}

void Tabla::draw(Lienzo& lienzo, double x, double y) {
  auto& m = *modelo_;
  if (m.anchoMaquetado < 0) throw ErrorMaquetacion("tabla dibujada sin medir");
  std::vector<double> xs(static_cast<size_t>(m.nc) + 1, x);
  for (int c = 0; c < m.nc; ++c) xs[c + 1] = xs[c] + m.anchos[c];
  // Top of each original row shown in this piece.
  std::vector<double> arriba(static_cast<size_t>(m.nf), 0.0);
  std::vector<bool> presente(static_cast<size_t>(m.nf), false);
  double total = 0.0;
  for (int r : filas_) total += m.altos[r];
  double cursor = y + total;
  for (int r : filas_) {
    arriba[r] = cursor;
    presente[r] = true;
    if (auto* reg = lienzo.registro()) reg->filas.push_back({lienzo.numeroPagina(), r, cursor - m.altos[r], m.altos[r]});
    cursor -= m.altos[r];
  }
  auto abajoDe = [&](int r) { return arriba[r] - m.altos[r]; };

  for (int r : filas_)
    for (int c = 0; c < m.nc; ++c)
      if (const auto& f = m.props[r][c].fondo) lienzo.rectangulo(xs[c], abajoDe(r), m.anchos[c], m.altos[r], *f);

  for (int r : filas_) {
    for (int c = 0; c < m.nc; ++c) {
      if (!m.esOrigen(c, r)) continue;
      const Span a = m.area(c, r);
      const auto& p = m.props[r][c];
      const double izquierda = xs[a.c0] + p.izq, derecha = xs[a.c1 + 1] - p.dcha;
      const double techo = arriba[r] - p.arriba;
      const double suelo = (presente[a.r1] ? abajoDe(a.r1) : abajoDe(r)) + p.abajo;
      const double ancho = derecha - izquierda;
      const double contenido = m.altoContenido(c, r, ancho);
      double inicio = techo;  // top of the content
      if (p.vertical == V::medio) inicio = (techo + suelo) / 2 + contenido / 2;
      else if (p.vertical == V::abajo) inicio = suelo + contenido;
      const auto& valor = m.celdas[r][c].valor;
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
        const Tamano t = f->wrap(ancho, 1e9);
        const double xf = p.alineacion == H::izquierda ? izquierda
                          : p.alineacion == H::centro  ? izquierda + (ancho - t.ancho) / 2
                                                       : derecha - t.ancho;
        f->draw(lienzo, xf, techoItem - t.alto);
        techoItem -= t.alto;
      }
    }
  }

  struct Segmento {
    Trazo t;
    double x1, y1, x2, y2;
  };
  std::vector<Segmento> segmentos;
  for (int r : filas_) {
    for (int c = 0; c < m.nc; ++c) {
      const auto& p = m.props[r][c];
      const double y0 = abajoDe(r), y1 = arriba[r];
      if (!m.mismoSpan(c, r, c, r - 1) || !presente[r - 1])
        for (const auto& t : p.bordeArriba) segmentos.push_back({t, xs[c], y1, xs[c + 1], y1});
      if (!m.mismoSpan(c, r, c, r + 1) || !presente[r + 1])
        for (const auto& t : p.bordeAbajo) segmentos.push_back({t, xs[c], y0, xs[c + 1], y0});
      if (!m.mismoSpan(c, r, c - 1, r))
        for (const auto& t : p.bordeIzq) segmentos.push_back({t, xs[c], y0, xs[c], y1});
      if (!m.mismoSpan(c, r, c + 1, r))
        for (const auto& t : p.bordeDcha) segmentos.push_back({t, xs[c + 1], y0, xs[c + 1], y1});
    }
  }
  std::stable_sort(segmentos.begin(), segmentos.end(),
                   [](const Segmento& a, const Segmento& b) { return a.t.orden < b.t.orden; });
  for (const auto& s : segmentos)
    if (s.t.grosor > 0) lienzo.linea(s.x1, s.y1, s.x2, s.y2, s.t.grosor, s.t.color);
}

void Tabla::mantenerCabecera(int filas) {
  if (filas < 0 || filas > modelo_->nf) throw ErrorMaquetacion("cabecera fuera de la tabla");
  modelo_->cabecera = filas;
}

std::string Tabla::descripcion() const {
  return "Tabla de " + std::to_string(modelo_->nf) + " filas y " + std::to_string(modelo_->nc) + " columnas";
}

}  // namespace maquetacion
