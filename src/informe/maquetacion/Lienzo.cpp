#include "informe/maquetacion/Lienzo.h"

#include <pango/pangocairo.h>

#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Reutilizables.h"

namespace maquetacion {

namespace {

// One line of plain text in a face: its layout and its one line's advance width.
std::shared_ptr<const detalle::TextoFormado> lineaTexto(const std::string& texto, const std::string& fuente,
                                                       double tamano) {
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
    t->lineas.push_back({.ancho = static_cast<double>(logico.width) / PANGO_SCALE});
    return t;
  });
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

void Lienzo::lineas(const std::vector<Segmento>& segmentos, double grosor, const Color& color) {
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, color.red, color.green, color.blue);
  cairo_set_line_width(cr_, grosor);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  for (const auto& s : segmentos) {
    cairo_move_to(cr_, s.x1, yCairo(s.y1));
    cairo_line_to(cr_, s.x2, yCairo(s.y2));
  }
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void Lienzo::texto(double x, double y, const std::string& texto, const std::string& fuente, double tamano,
                   const Color& color, Alineacion alineacion) {
  const auto linea = lineaTexto(texto, fuente, tamano);
  const double ancho = linea->lineas.front().ancho;
  const double x0 = alineacion == TA_CENTER ? x - ancho / 2 : alineacion == TA_RIGHT ? x - ancho : x;
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, color.red, color.green, color.blue);
  cairo_move_to(cr_, x0, yCairo(y));
  pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(linea->layout, 0));
  cairo_restore(cr_);
  if (registro_) registro_->lineas.push_back({numero_, texto, x0, y, ancho, tamano});
}

double anchoTexto(const std::string& texto, const std::string& fuente, double tamano) {
  return lineaTexto(texto, fuente, tamano)->lineas.front().ancho;
}

}  // namespace maquetacion
