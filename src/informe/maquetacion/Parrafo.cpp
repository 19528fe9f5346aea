/*
 * Breaks a paragraph's text into lines for a width, measures it, cuts it between lines and draws
 * it. The constructor resolves the mark-up once into a shared, constant content with a byte key;
 * maquetar uses that key plus the width to take an equal layout from the build's store or have
 * formar make one. Pieces made by split share content and layout and differ in their range of
 * lines. wrap or split must run before draw, which throws without a layout.
 */
#include "informe/maquetacion/Parrafo.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "comun/codificacion.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Formado.h"
#include "informe/maquetacion/Lienzo.h"
#include "informe/maquetacion/Reutilizables.h"

namespace maquetacion {

Parrafo::Parrafo(std::string marcado, ParagraphStyle estilo) {
  auto c = std::make_shared<Contenido>();
  c->tramos = analizarMarcado(marcado);
  c->estilo = std::move(estilo);
  for (const auto& t : c->tramos) c->texto += t.texto;
  const auto& e = c->estilo;
  std::string& k = c->clave;
  std::size_t largo = 64 + e.fontName.size();
  // A run adds 42 bytes besides its texts: two lengths of 4, four doubles and two single bytes.
  // The 48 covers them, so the key grows without reallocating.
  for (const auto& t : c->tramos) largo += t.texto.size() + t.fuente.size() + 48;
  k.reserve(largo);
  k = 'P';
  for (const auto& t : c->tramos) {
    detalle::anadirClave(k, t.texto);
    detalle::anadirClave(k, t.fuente);
    // Given sizes are above zero, so -1 cannot clash with one. The colour is resolved first, so a
    // run naming the style's own colour makes the same key as one naming none.
    detalle::anadirClave(k, t.tamano ? *t.tamano : -1.0);
    const Color color = t.color.value_or(e.textColor);
    for (double v : {color.red, color.green, color.blue}) detalle::anadirClave(k, v);
    k += static_cast<char>(t.negrita | t.cursiva << 1 | t.subrayado << 2 | t.griego << 3);
    k += static_cast<char>(t.posicion);
  }
  // The border is left out: draw reads it from the style and it moves no line, so paragraphs that
  // differ in it can share a layout.
  detalle::anadirClave(k, e.fontName);
  for (double v : {e.fontSize, e.leading, e.leftIndent, e.rightIndent, e.firstLineIndent}) detalle::anadirClave(k, v);
  k += static_cast<char>(e.alignment);
  contenido_ = std::move(c);
}

Parrafo::Parrafo(std::shared_ptr<const Contenido> contenido, std::shared_ptr<const Maqueta> maqueta, int desde, int hasta)
    : contenido_(std::move(contenido)), maqueta_(std::move(maqueta)), desde_(desde), hasta_(hasta) {}

void Parrafo::maquetar(double ancho) {
  if (maqueta_ && std::abs(maqueta_->ancho - ancho) < 1e-6) return;
  if (maqueta_ && (desde_ != 0 || hasta_ != -1)) {
    // A piece keeps the lines it was cut with.
    return;
  }
  std::string clave;
  clave.reserve(contenido_->clave.size() + sizeof ancho);
  clave = contenido_->clave;
  detalle::anadirClave(clave, ancho);
  maqueta_ = detalle::textoFormado(std::move(clave), [&] { return formar(ancho); });
}

std::shared_ptr<const Parrafo::Maqueta> Parrafo::formar(double ancho) const {
  const auto& c = *contenido_;
  if (auto m = detalle::formarEnUnaLinea(c.tramos, c.texto, c.estilo, ancho)) return m;
  return detalle::formarConPango(c.tramos, c.texto, c.estilo, ancho);
}

double Parrafo::alto() const {
  double h = 0.0;
  const int fin = hasta_ < 0 ? static_cast<int>(maqueta_->lineas.size()) : hasta_;
  for (int i = desde_; i < fin; ++i) h += maqueta_->lineas[static_cast<size_t>(i)].avance;
  return h;
}

Tamano Parrafo::wrap(double anchoDisponible, double) {
  maquetar(anchoDisponible);
  // The width reported is the one offered, not that of the text, so a container that centres the
  // paragraph by this width does not shift it.
  return {anchoDisponible, alto()};
}

std::vector<std::shared_ptr<Flowable>> Parrafo::split(double anchoDisponible, double altoDisponible) {
  maquetar(anchoDisponible);
  const int fin = hasta_ < 0 ? static_cast<int>(maqueta_->lineas.size()) : hasta_;
  double h = 0.0;
  int k = desde_;
  while (k < fin && h + maqueta_->lineas[static_cast<size_t>(k)].avance <= altoDisponible + 1e-6)
    h += maqueta_->lineas[static_cast<size_t>(k++)].avance;
  if (k == desde_ || k == fin) return {};
  return {std::shared_ptr<Parrafo>(new Parrafo(contenido_, maqueta_, desde_, k)),
          std::shared_ptr<Parrafo>(new Parrafo(contenido_, maqueta_, k, fin))};
}

void Parrafo::draw(Lienzo& lienzo, double x, double y) {
  if (!maqueta_) throw ErrorMaquetacion("párrafo dibujado sin medir: " + descripcion());
  const auto& e = contenido_->estilo;
  const double total = alto();
  if (e.borderWidth > 0.0 && total > 0.0) {
    cairo_t* cr = lienzo.cairo();
    cairo_save(cr);
    const double r = std::min(e.borderRadius, total / 2);
    // y is the bottom edge, measured upwards, while cairo's axis grows downwards; y0 is the top
    // edge in cairo's terms, and total is added to go down.
    const double x0 = x + e.leftIndent, y0 = lienzo.yCairo(y + total);
    const double w = maqueta_->ancho - e.leftIndent - e.rightIndent;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x0 + w - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x0 + w - r, y0 + total - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y0 + total - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, e.borderColor.red, e.borderColor.green, e.borderColor.blue);
    cairo_set_line_width(cr, e.borderWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  const int fin = hasta_ < 0 ? static_cast<int>(maqueta_->lineas.size()) : hasta_;
  double arriba = y + total;
  for (int i = desde_; i < fin; ++i) {
    const auto& l = maqueta_->lineas[static_cast<size_t>(i)];
    const double base = arriba - l.base;
    const double xl = x + e.leftIndent + l.x;
    std::size_t inicio = 0, largo = contenido_->texto.size();
    if (maqueta_->layout) {
      PangoLayoutLine* linea = pango_layout_get_line_readonly(maqueta_->layout, i);
      lienzo.lineaPango(linea, xl, base);
      inicio = static_cast<std::size_t>(linea->start_index);
      largo = static_cast<std::size_t>(linea->length);
    } else {
      // The runs index the text they were shaped from; a layout shared through the key fits
      // because equal keys hold equal text.
      lienzo.corridas(maqueta_->corridas, contenido_->texto.data(), xl, base);
    }
    if (auto* r = lienzo.registro())
      r->lineas.push_back({lienzo.numeroPagina(), contenido_->texto.substr(inicio, largo), xl, base, l.ancho, e.fontSize});
    arriba -= l.avance;
  }
}

std::string Parrafo::descripcion() const {
  return "Parrafo \"" + std::string(comun::inicioQueCabe(contenido_->texto, 40)) + "\"";
}

}  // namespace maquetacion
