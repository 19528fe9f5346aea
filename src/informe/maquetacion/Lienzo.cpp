/*
 * Draws text, rectangles and rules on a cairo page, flipping y on the way. Shaped lines are not
 * drawn at once: their glyphs gather in a pending batch as long as face and colour stay the same,
 * and go out in one call when either changes or something else is drawn. Every drawing path that
 * bypasses the batch must therefore show it first, or things would be painted out of order. Plain
 * one-line texts take a separate route through a keyed layout, used both for measuring and for
 * drawing.
 */
#include "informe/maquetacion/Lienzo.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Reutilizables.h"

namespace maquetacion {

namespace {

// One line of plain text in a face: its layout and its one line's advance width.
std::shared_ptr<const detalle::TextoFormado> lineaTexto(const std::string& texto, const std::string& fuente,
                                                       double tamano) {
  // Text, face and size make the key. Colour is left out because it does not alter the shape, so
  // one layout serves every colour.
  std::string clave = "L";
  detalle::anadirClave(clave, texto);
  detalle::anadirClave(clave, fuente);
  detalle::anadirClave(clave, tamano);
  return detalle::textoFormado(std::move(clave), [&] {
    auto t = std::make_shared<detalle::TextoFormado>();
    PangoFontDescription* d = detalle::descripcion(fuente, tamano);
    t->layout = pango_layout_new(detalle::contexto());
    pango_layout_set_font_description(t->layout, d);
    pango_font_description_free(d);
    pango_layout_set_text(t->layout, texto.data(), static_cast<int>(texto.size()));
    PangoRectangle logico;
    pango_layout_get_extents(t->layout, nullptr, &logico);
    // Pango measures in 1024ths of a unit: a logical width of 20480 is 20.
    t->lineas.push_back({.ancho = static_cast<double>(logico.width) / PANGO_SCALE});
    return t;
  });
}

}  // namespace

// Glyphs of lines in one face and one colour, waiting to be shown together, with the text and the
// clusters that tie them to it.
struct Lienzo::Pendiente {
  // Held without taking a reference, and compared by address to tell whether a new run can join
  // the batch.
  cairo_scaled_font_t* fuente = nullptr;
  PangoColor color{};
  std::vector<cairo_glyph_t> glifos;
  std::string texto;
  // The clusters' byte counts must add up to the size of `texto` and their glyph counts to that of
  // `glifos`, as cairo requires when it shows them.
  std::vector<cairo_text_cluster_t> grupos;
};

Lienzo::Lienzo(cairo_t* cr, Tamano pagina, RegistroMaquetacion* registro)
    : cr_(cr), pendiente_(std::make_unique<Pendiente>()), pagina_(pagina), registro_(registro) {}

// Draws nothing, so mostrarPendiente() has to be called before the canvas goes if text is waiting.
Lienzo::~Lienzo() = default;

// The caller may draw whatever it likes with the context, so the waiting text goes first and stays
// beneath.
cairo_t* Lienzo::cairo() {
  mostrarPendiente();
  return cr_;
}

void Lienzo::mostrarPendiente() {
  Pendiente& p = *pendiente_;
  // Clusters can wait without a glyph, when all of theirs are empty; they are still passed on with
  // their text.
  if (p.glifos.empty() && p.grupos.empty()) return;
  // As pango's renderer shows a run: in its colour and face, the state put back after.
  cairo_save(cr_);
  // Pango's colour channels run from 0 to 65535 and cairo's from 0 to 1.
  cairo_set_source_rgba(cr_, p.color.red / 65535., p.color.green / 65535., p.color.blue / 65535., 1.0);
  cairo_set_scaled_font(cr_, p.fuente);
  cairo_show_text_glyphs(cr_, p.texto.data(), static_cast<int>(p.texto.size()), p.glifos.data(),
                         static_cast<int>(p.glifos.size()), p.grupos.data(), static_cast<int>(p.grupos.size()),
                         cairo_text_cluster_flags_t{});
  cairo_restore(cr_);
  // Only the contents are emptied. Face and colour stay, so a next run that shares them starts a
  // new batch without a change.
  p.glifos.clear();
  p.texto.clear();
  p.grupos.clear();
}

namespace {

// The run's colour when it is drawn as pango would draw it waiting with others: left to right, its
// glyphs known, nothing but a colour among its attributes, at the baseline.
std::optional<PangoColor> colorSencillo(const PangoGlyphItem* run) {
  // An odd bidi level means right to left.
  if (run->item->analysis.level % 2 != 0 || run->y_offset != 0 || run->start_x_offset != 0 || run->end_x_offset != 0)
    return {};
  std::optional<PangoColor> color;
  for (GSList* a = run->item->analysis.extra_attrs; a; a = a->next) {
    const auto* atributo = static_cast<const PangoAttribute*>(a->data);
    // Any attribute other than a foreground colour rules the run out. A run with no attributes is
    // ruled out too, since the result is then still empty at the end.
    if (atributo->klass->type != PANGO_ATTR_FOREGROUND) return {};
    color = reinterpret_cast<const PangoAttrColor*>(atributo)->color;
  }
  // Pango draws an unknown glyph as a box of its own making, which showing plain glyphs would not
  // reproduce.
  for (int i = 0; i < run->glyphs->num_glyphs; ++i)
    if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) return {};
  return color;
}

}  // namespace

// A line waits whole or not at all. Its runs are gathered before any is queued, so one that cannot
// wait sends the full line to pango with nothing drawn twice.
void Lienzo::lineaPango(PangoLayoutLine* linea, double x, double y) {
  std::vector<std::pair<const PangoGlyphItem*, PangoColor>> runs;
  for (GSList* r = linea->runs; r; r = r->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(r->data);
    const auto color = colorSencillo(run);
    if (!color) {
      // What already waits comes from earlier lines and has to be painted before this one.
      mostrarPendiente();
      cairo_move_to(cr_, x, yCairo(y));
      pango_cairo_show_layout_line(cr_, linea);
      return;
    }
    runs.emplace_back(run, *color);
  }
  esperar(runs, pango_layout_get_text(linea->layout), x, y);
}

void Lienzo::corridas(const std::vector<PangoGlyphItem*>& corridas, const char* texto, double x, double y) {
  std::vector<std::pair<const PangoGlyphItem*, PangoColor>> runs;
  runs.reserve(corridas.size());
  // There is no layout to fall back on here, so the caller must pass plain runs only; one without
  // a simple colour is queued in black.
  for (const PangoGlyphItem* run : corridas) runs.emplace_back(run, colorSencillo(run).value_or(PangoColor{}));
  esperar(runs, texto, x, y);
}

// Places each glyph in page coordinates as pango would, and adds it to the batch together with its
// text and clusters. The runs' offsets have to index `texto`.
void Lienzo::esperar(const std::vector<std::pair<const PangoGlyphItem*, PangoColor>>& runs, const char* texto,
                     double x, double y) {
  // Where pango starts the line: the current point, which cairo holds in fixed point.
  cairo_move_to(cr_, x, yCairo(y));
  double x0 = 0.0, y0 = 0.0;
  cairo_get_current_point(cr_, &x0, &y0);
  Pendiente& p = *pendiente_;
  int desplazamiento = 0;  // of the run from the line's start, in pango units
  for (const auto& [run, color] : runs) {
    cairo_scaled_font_t* fuente = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
    if (fuente != p.fuente || color.red != p.color.red || color.green != p.color.green || color.blue != p.color.blue) {
      // Shown before the new face and colour are stored, because the waiting glyphs are drawn with
      // the stored ones.
      mostrarPendiente();
      p.fuente = fuente;
      p.color = color;
    }
    // If the runs before this one are 5120 units wide in all, it starts 5 units to the right of
    // the line's start.
    const double base = x0 + static_cast<double>(desplazamiento) / PANGO_SCALE;
    int posicion = 0;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& g = run->glyphs->glyphs[i];
      // An empty glyph has nothing to draw, but its width still moves the following ones along.
      if (g.glyph != PANGO_GLYPH_EMPTY)
        p.glifos.push_back({g.glyph, base + static_cast<double>(posicion + g.geometry.x_offset) / PANGO_SCALE,
                            g.geometry.y_offset == 0 ? y0 : y0 + static_cast<double>(g.geometry.y_offset) / PANGO_SCALE});
      posicion += g.geometry.width;
    }
    PangoGlyphItemIter grupo;
    if (pango_glyph_item_iter_init_start(&grupo, const_cast<PangoGlyphItem*>(run), texto)) {
      do {
        int glifos = grupo.end_glyph - grupo.start_glyph;
        // Empty glyphs were not queued above, so they are taken off the cluster's count to keep
        // the totals equal.
        for (int i = grupo.start_glyph; i < grupo.end_glyph; ++i)
          if (run->glyphs->glyphs[i].glyph == PANGO_GLYPH_EMPTY) --glifos;
        p.grupos.push_back({grupo.end_index - grupo.start_index, glifos});
      } while (pango_glyph_item_iter_next_cluster(&grupo));
    }
    // Just this run's bytes are added, the same ones that its clusters cover.
    p.texto.append(texto + run->item->offset, static_cast<size_t>(run->item->length));
    desplazamiento += pango_glyph_string_get_width(run->glyphs);
  }
}

void Lienzo::rectangulo(double x, double y, double ancho, double alto, const Color& relleno) {
  mostrarPendiente();
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, relleno.red, relleno.green, relleno.blue);
  // Cairo's rectangle starts at its top edge, which is y + alto on the page.
  cairo_rectangle(cr_, x, yCairo(y + alto), ancho, alto);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

namespace {

// The same ink in fewer segments: horizontal and vertical ones on one line that overlap or meet made
// one (a table's rules, cell by cell, become a rule a row or a column), the others as they are.
std::vector<Segmento> unidos(const std::vector<Segmento>& segmentos) {
  // For a horizontal piece `linea` is its y and the range runs along x; for a vertical one it is
  // the other way round.
  struct Tramo {
    bool vertical;
    double linea, desde, hasta;
  };
  std::vector<Tramo> rectos;
  std::vector<Segmento> r;
  for (const auto& s : segmentos) {
    // Coordinates are compared exactly, so a slightly slanted segment is not joined. Segments of
    // no length also pass through as they are.
    if (s.y1 == s.y2 && s.x1 != s.x2) rectos.push_back({false, s.y1, std::min(s.x1, s.x2), std::max(s.x1, s.x2)});
    else if (s.x1 == s.x2 && s.y1 != s.y2) rectos.push_back({true, s.x1, std::min(s.y1, s.y2), std::max(s.y1, s.y2)});
    else r.push_back(s);
  }
  // Pieces of one line end up side by side in order of their start, so a single pass that looks at
  // the next one is enough.
  std::sort(rectos.begin(), rectos.end(), [](const Tramo& a, const Tramo& b) {
    return std::tie(a.vertical, a.linea, a.desde) < std::tie(b.vertical, b.linea, b.desde);
  });
  for (size_t i = 0; i < rectos.size();) {
    // On one line, 0 to 50, 50 to 120 and 130 to 200 become 0 to 120 and 130 to 200. The larger
    // end is kept because a piece may lie inside the one before it.
    Tramo t = rectos[i++];
    for (; i < rectos.size() && rectos[i].vertical == t.vertical && rectos[i].linea == t.linea && rectos[i].desde <= t.hasta; ++i)
      t.hasta = std::max(t.hasta, rectos[i].hasta);
    r.push_back(t.vertical ? Segmento{t.linea, t.desde, t.linea, t.hasta} : Segmento{t.desde, t.linea, t.hasta, t.linea});
  }
  return r;
}

}  // namespace

void Lienzo::lineas(const std::vector<Segmento>& segmentos, double grosor, const Color& color) {
  mostrarPendiente();
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, color.red, color.green, color.blue);
  cairo_set_line_width(cr_, grosor);
  // Butt ends stop exactly at the end points, so joining pieces that meet covers no more than they
  // did.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  for (const auto& s : unidos(segmentos)) {
    cairo_move_to(cr_, s.x1, yCairo(s.y1));
    cairo_line_to(cr_, s.x2, yCairo(s.y2));
  }
  // One stroke for the whole path, so crossing rules are painted once.
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void Lienzo::texto(double x, double y, const std::string& texto, const std::string& fuente, double tamano,
                   const Color& color, Alineacion alineacion) {
  const auto linea = lineaTexto(texto, fuente, tamano);
  const double ancho = linea->lineas.front().ancho;
  // With a width of 40 and x at 100, the text starts at 100 on the left, 80 centred and 60 on the
  // right.
  const double x0 = alineacion == TA_CENTER ? x - ancho / 2 : alineacion == TA_RIGHT ? x - ancho : x;
  mostrarPendiente();
  cairo_save(cr_);
  // The layout carries no colour of its own, so it takes the one set here.
  cairo_set_source_rgb(cr_, color.red, color.green, color.blue);
  cairo_move_to(cr_, x0, yCairo(y));
  pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(linea->layout, 0));
  cairo_restore(cr_);
  // The record gets the start after alignment, not the x that was passed in.
  if (registro_) registro_->lineas.push_back({numero_, texto, x0, y, ancho, tamano});
}

// Uses the same key as texto(), so the width is the one that alignment there relies on.
double anchoTexto(const std::string& texto, const std::string& fuente, double tamano) {
  return lineaTexto(texto, fuente, tamano)->lineas.front().ancho;
}

}  // namespace maquetacion
