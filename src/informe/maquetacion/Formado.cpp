#include "informe/maquetacion/Formado.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "comun/codificacion.h"
#include "informe/maquetacion/Fuentes.h"

namespace maquetacion::detalle {

namespace {

constexpr double escalaIndice = 0.7;  // size of sub- and superscripts

// The attributes of the runs: face and size, colour, underline, rise.
PangoAttrList* atributos(const std::vector<Tramo>& tramos, const ParagraphStyle& e) {
  PangoAttrList* lista = pango_attr_list_new();
  guint inicio = 0;
  for (const auto& t : tramos) {
    const guint fin = inicio + static_cast<guint>(t.texto.size());
    const auto anadir = [&](PangoAttribute* a) {
      a->start_index = inicio;
      a->end_index = fin;
      pango_attr_list_insert(lista, a);
    };
    const std::string cara = resolverFuente(t.fuente.empty() ? e.fontName : t.fuente, t.negrita, t.cursiva);
    double tamano = t.tamano.value_or(e.fontSize);
    int elevacion = 0;
    if (t.posicion != 0) {
      elevacion = static_cast<int>((t.posicion > 0 ? 0.4 : -0.2) * tamano * PANGO_SCALE);
      tamano *= escalaIndice;
    }
    PangoFontDescription* d = descripcion(cara, tamano);
    anadir(pango_attr_font_desc_new(d));
    pango_font_description_free(d);
    const Color color = t.color.value_or(e.textColor);
    anadir(pango_attr_foreground_new(static_cast<guint16>(color.red * 65535), static_cast<guint16>(color.green * 65535),
                                     static_cast<guint16>(color.blue * 65535)));
    if (t.subrayado) anadir(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (elevacion != 0) anadir(pango_attr_rise_new(elevacion));
    inicio = fin;
  }
  return lista;
}

double interlineado(const ParagraphStyle& e) { return e.leading > 0.0 ? e.leading : 1.2 * e.fontSize; }

// A line's place from its logical extents (pango units) and top-to-baseline distance.
TextoFormado::Linea linea(const PangoRectangle& logico, int base, const ParagraphStyle& e) {
  const double alto = static_cast<double>(logico.height) / PANGO_SCALE;
  TextoFormado::Linea l;
  l.x = static_cast<double>(logico.x) / PANGO_SCALE;
  l.ancho = static_cast<double>(logico.width) / PANGO_SCALE;
  l.avance = std::max(interlineado(e), alto);
  l.base = static_cast<double>(base) / PANGO_SCALE + (l.avance - alto) / 2.0;
  return l;
}

int anchoPango(const ParagraphStyle& e, double ancho) {
  return static_cast<int>(std::max(1.0, ancho - e.leftIndent - e.rightIndent) * PANGO_SCALE);
}

// Whether a character of the text may break a line, is a tab or control, or is shown only where a
// line breaks (the soft hyphen).
bool rompeOControl(const std::string& texto) {
  for (size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0x20 || c == 0x7F) return true;
    const auto s = [&](size_t k) { return i + k < texto.size() ? static_cast<unsigned char>(texto[i + k]) : 0; };
    if (c == 0xC2 && (s(1) <= 0x9F || s(1) == 0xAD)) return true;           // C1 controls, soft hyphen
    if (c == 0xE2 && s(1) == 0x80 && (s(2) == 0xA8 || s(2) == 0xA9)) return true;  // line, paragraph separators
  }
  return false;
}

gboolean esDeFuente(PangoAttribute* a, gpointer) { return a->klass->type == PANGO_ATTR_FONT_DESC; }

}  // namespace

std::shared_ptr<const TextoFormado> formarConPango(const std::vector<Tramo>& tramos, const std::string& texto,
                                                  const ParagraphStyle& e, double ancho) {
  auto m = std::make_shared<TextoFormado>();
  m->ancho = ancho;
  if (texto.empty()) return m;
  PangoLayout* layout = pango_layout_new(contexto());
  m->layout = layout;
  pango_layout_set_text(layout, texto.data(), static_cast<int>(texto.size()));
  PangoAttrList* lista = atributos(tramos, e);
  pango_layout_set_attributes(layout, lista);
  pango_attr_list_unref(lista);
  pango_layout_set_width(layout, anchoPango(e, ancho));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_indent(layout, static_cast<int>(e.firstLineIndent * PANGO_SCALE));
  pango_layout_set_alignment(layout, e.alignment == TA_CENTER  ? PANGO_ALIGN_CENTER
                                     : e.alignment == TA_RIGHT ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
  pango_layout_set_justify(layout, e.alignment == TA_JUSTIFY);
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoRectangle logico;
    pango_layout_iter_get_line_extents(it, nullptr, &logico);
    m->lineas.push_back(linea(logico, pango_layout_iter_get_baseline(it) - logico.y, e));
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return m;
}

std::shared_ptr<const TextoFormado> formarEnUnaLinea(const std::vector<Tramo>& tramos, const std::string& texto,
                                                    const ParagraphStyle& e, double ancho) {
  if (texto.empty() || e.firstLineIndent != 0.0 || rompeOControl(texto) ||
      !g_utf8_validate(texto.data(), static_cast<gssize>(texto.size()), nullptr))
    return nullptr;
  // A text surely longer than the line (no glyph of the faces is narrower than a seventh of its
  // size) goes to the layout without being shaped here first.
  double menor = e.fontSize;
  for (const auto& t : tramos) {
    if (t.subrayado || t.posicion != 0) return nullptr;
    menor = std::min(menor, t.tamano.value_or(e.fontSize));
  }
  const std::size_t caracteres = comun::caracteresUtf8(texto);
  if (static_cast<double>(caracteres) * menor / 7.0 > static_cast<double>(anchoPango(e, ancho)) / PANGO_SCALE)
    return nullptr;
  const char* datos = texto.data();
  const int largo = static_cast<int>(texto.size());
  PangoContext* ctx = contexto();
  // As the layout does: items split by faces only, shaped whole, then split by colour. Left to right:
  // a text with any right-to-left item is left to pango (its direction would be the text's own).
  PangoAttrList* colores = atributos(tramos, e);
  PangoAttrList* caras = pango_attr_list_filter(colores, esDeFuente, nullptr);
  PangoAttrIterator* recorrido = caras ? pango_attr_list_get_iterator(caras) : nullptr;
  GList* items = pango_itemize_with_base_dir(ctx, PANGO_DIRECTION_LTR, datos, 0, largo, caras, recorrido);
  if (recorrido) pango_attr_iterator_destroy(recorrido);
  if (caras) pango_attr_list_unref(caras);
  const PangoShapeFlags banderas =
      pango_context_get_round_glyph_positions(ctx) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
  auto m = std::make_shared<TextoFormado>();
  m->ancho = ancho;
  bool vale = true;
  for (GList* i = items; i; i = i->next) {
    auto* item = static_cast<PangoItem*>(i->data);
    if (!vale || item->analysis.level % 2 != 0) {
      vale = false;
      pango_item_free(item);
      continue;
    }
    PangoGlyphString* glifos = pango_glyph_string_new();
    pango_shape_item(item, datos, largo, nullptr, glifos, banderas);
    // Made as pango makes its own, which pango_glyph_item_free gives back.
    auto* corrida = g_slice_new0(PangoGlyphItem);
    corrida->item = item;
    corrida->glyphs = glifos;
    for (GSList* p = pango_glyph_item_apply_attrs(corrida, datos, colores); p; p = g_slist_delete_link(p, p))
      m->corridas.push_back(static_cast<PangoGlyphItem*>(p->data));
  }
  g_list_free(items);
  pango_attr_list_unref(colores);
  if (!vale) return nullptr;
  std::sort(m->corridas.begin(), m->corridas.end(),
            [](const PangoGlyphItem* a, const PangoGlyphItem* b) { return a->item->offset < b->item->offset; });
  // The line's logical extents: the runs side by side, as high as the highest.
  int anchoLinea = 0, arriba = 0, abajo = 0;
  for (const PangoGlyphItem* c : m->corridas) {
    for (int g = 0; g < c->glyphs->num_glyphs; ++g)
      if (c->glyphs->glyphs[g].glyph & PANGO_GLYPH_UNKNOWN_FLAG) return nullptr;
    PangoRectangle logico;
    pango_glyph_string_extents(c->glyphs, c->item->analysis.font, nullptr, &logico);
    arriba = std::min(arriba, logico.y);
    abajo = std::max(abajo, logico.y + logico.height);
    anchoLinea += logico.width;
  }
  const int disponible = anchoPango(e, ancho);
  if (anchoLinea > disponible) return nullptr;
  // Where pango puts a line of that width in the text's.
  int x = 0;
  if (e.alignment == TA_RIGHT) {
    x = disponible - anchoLinea;
  } else if (e.alignment == TA_CENTER) {
    x = (disponible - anchoLinea) / 2;
    if (((disponible | anchoLinea) & (PANGO_SCALE - 1)) == 0) x = PANGO_UNITS_ROUND(x);
  }
  m->lineas.push_back(linea(PangoRectangle{x, 0, anchoLinea, abajo - arriba}, -arriba, e));
  return m;
}

}  // namespace maquetacion::detalle
