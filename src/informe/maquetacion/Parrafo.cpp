#include "informe/maquetacion/Parrafo.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Lienzo.h"
#include "informe/maquetacion/Reutilizables.h"

namespace maquetacion {

namespace {
constexpr double escalaIndice = 0.7;  // size of sub- and superscripts
}

Parrafo::Parrafo(std::string marcado, ParagraphStyle estilo) {
  auto c = std::make_shared<Contenido>();
  c->tramos = analizarMarcado(marcado);
  c->estilo = std::move(estilo);
  for (const auto& t : c->tramos) c->texto += t.texto;
  const auto& e = c->estilo;
  std::string& k = c->clave;
  std::size_t largo = 64 + e.fontName.size();
  for (const auto& t : c->tramos) largo += t.texto.size() + t.fuente.size() + 48;
  k.reserve(largo);
  k = 'P';
  for (const auto& t : c->tramos) {
    detalle::anadirClave(k, t.texto);
    detalle::anadirClave(k, t.fuente);
    detalle::anadirClave(k, t.tamano ? *t.tamano : -1.0);
    const Color color = t.color.value_or(e.textColor);
    for (double v : {color.red, color.green, color.blue}) detalle::anadirClave(k, v);
    k += static_cast<char>(t.negrita | t.cursiva << 1 | t.subrayado << 2 | t.griego << 3);
    k += static_cast<char>(t.posicion);
  }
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
  const auto& e = contenido_->estilo;
  auto m = std::make_shared<Maqueta>();
  m->ancho = ancho;
  if (!contenido_->texto.empty()) {
    PangoLayout* layout = pango_layout_new(detalle::contexto());
    m->layout = layout;
    pango_layout_set_text(layout, contenido_->texto.data(), static_cast<int>(contenido_->texto.size()));
    PangoAttrList* atributos = pango_attr_list_new();
    guint inicio = 0;
    for (const auto& t : contenido_->tramos) {
      const guint fin = inicio + static_cast<guint>(t.texto.size());
      const std::string cara =
          resolverFuente(t.fuente.empty() ? e.fontName : t.fuente, t.negrita, t.cursiva);
      double tamano = t.tamano.value_or(e.fontSize);
      int elevacion = 0;
      if (t.posicion != 0) {
        elevacion = static_cast<int>((t.posicion > 0 ? 0.4 : -0.2) * tamano * PANGO_SCALE);
        tamano *= escalaIndice;
      }
      PangoFontDescription* d = detalle::descripcion(cara, tamano);
      PangoAttribute* a = pango_attr_font_desc_new(d);
      pango_font_description_free(d);
      a->start_index = inicio;
      a->end_index = fin;
      pango_attr_list_insert(atributos, a);
      const Color color = t.color.value_or(e.textColor);
      a = pango_attr_foreground_new(static_cast<guint16>(color.red * 65535), static_cast<guint16>(color.green * 65535),
                                    static_cast<guint16>(color.blue * 65535));
      a->start_index = inicio;
      a->end_index = fin;
      pango_attr_list_insert(atributos, a);
      if (t.subrayado) {
        a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        a->start_index = inicio;
        a->end_index = fin;
        pango_attr_list_insert(atributos, a);
      }
      if (elevacion != 0) {
        a = pango_attr_rise_new(elevacion);
        a->start_index = inicio;
        a->end_index = fin;
        pango_attr_list_insert(atributos, a);
      }
      inicio = fin;
    }
    pango_layout_set_attributes(layout, atributos);
    pango_attr_list_unref(atributos);
    const double anchoTexto = std::max(1.0, ancho - e.leftIndent - e.rightIndent);
    pango_layout_set_width(layout, static_cast<int>(anchoTexto * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_indent(layout, static_cast<int>(e.firstLineIndent * PANGO_SCALE));
    pango_layout_set_alignment(layout, e.alignment == TA_CENTER  ? PANGO_ALIGN_CENTER
                                       : e.alignment == TA_RIGHT ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(layout, e.alignment == TA_JUSTIFY);
    const double interlineado = e.leading > 0.0 ? e.leading : 1.2 * e.fontSize;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
      PangoRectangle logico;
      pango_layout_iter_get_line_extents(it, nullptr, &logico);
      const double alto = static_cast<double>(logico.height) / PANGO_SCALE;
      const double base = static_cast<double>(pango_layout_iter_get_baseline(it) - logico.y) / PANGO_SCALE;
      Maqueta::Linea l;
      l.x = static_cast<double>(logico.x) / PANGO_SCALE;
      l.ancho = static_cast<double>(logico.width) / PANGO_SCALE;
      l.avance = std::max(interlineado, alto);
      l.base = base + (l.avance - alto) / 2.0;
      m->lineas.push_back(l);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
  }
  return m;
}

double Parrafo::alto() const {
  double h = 0.0;
  const int fin = hasta_ < 0 ? static_cast<int>(maqueta_->lineas.size()) : hasta_;
  for (int i = desde_; i < fin; ++i) h += maqueta_->lineas[static_cast<size_t>(i)].avance;
  return h;
}

Tamano Parrafo::wrap(double anchoDisponible, double) {
  maquetar(anchoDisponible);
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
    PangoLayoutLine* linea = pango_layout_get_line_readonly(maqueta_->layout, i);
    lienzo.lineaPango(linea, xl, base);
    if (auto* r = lienzo.registro())
      r->lineas.push_back({lienzo.numeroPagina(),
                           contenido_->texto.substr(static_cast<size_t>(linea->start_index), static_cast<size_t>(linea->length)),
                           xl, base, l.ancho, e.fontSize});
    arriba -= l.avance;
  }
}

std::string Parrafo::descripcion() const {
  std::string t = contenido_->texto.substr(0, 40);
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  if (!t.empty() && static_cast<unsigned char>(t.back()) >= 0xC0) t.pop_back();
  return "Parrafo \"" + t + "\"";
}

}  // namespace maquetacion
