#include "informe/maquetacion/Lienzo.h"

#include <pango/pangocairo.h>

#include "informe/maquetacion/Fuentes.h"

namespace maquetacion {

namespace {

PangoLayout* layoutTexto(const std::string& texto, const std::string& fuente, double tamano) {
  PangoFontDescription* d = detalle::descripcion(fuente, tamano);
  PangoLayout* layout = pango_layout_new(detalle::contexto());
  pango_layout_set_font_description(layout, d);
  pango_font_description_free(d);
  pango_layout_set_text(layout, texto.data(), static_cast<int>(texto.size()));
  return layout;
}

}  // namespace

Lienzo::Lienzo(cairo_t* cr, Tamano pagina, RegistroMaquetacion* registro)
    : cr_(cr), pagina_(pagina), registro_(registro) {}

void Lienzo::rectangulo(double x, double y, double ancho, double alto, const Color& relleno) {
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, relleno.red, relleno.green, relleno.blue);
  cairo_rectangle(cr_, x, yCairo(y + alto), ancho, alto);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Lienzo::linea(double x1, double y1, double x2, double y2, double grosor, const Color& color) {
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, color.red, color.green, color.blue);
  cairo_set_line_width(cr_, grosor);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr_, x1, yCairo(y1));
  cairo_line_to(cr_, x2, yCairo(y2));
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void Lienzo::texto(double x, double y, const std::string& texto, const std::string& fuente, double tamano,
                   const Color& color, Alineacion alineacion) {
  PangoLayout* layout = layoutTexto(texto, fuente, tamano);
  PangoRectangle logico;
  pango_layout_get_extents(layout, nullptr, &logico);
  const double ancho = static_cast<double>(logico.width) / PANGO_SCALE;
  const double x0 = alineacion == TA_CENTER ? x - ancho / 2 : alineacion == TA_RIGHT ? x - ancho : x;
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, color.red, color.green, color.blue);
  cairo_move_to(cr_, x0, yCairo(y));
  pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(layout, 0));
  cairo_restore(cr_);
  g_object_unref(layout);
  if (registro_) registro_->lineas.push_back({numero_, texto, x0, y, ancho, tamano});
}

double anchoTexto(const std::string& texto, const std::string& fuente, double tamano) {
  PangoLayout* layout = layoutTexto(texto, fuente, tamano);
  PangoRectangle logico;
  pango_layout_get_extents(layout, nullptr, &logico);
  g_object_unref(layout);
  return static_cast<double>(logico.width) / PANGO_SCALE;
}

}  // namespace maquetacion
