// Draws the add-on's wizard images: per interface language, the header logo and the button images (a
// normal one and an "_Over" one each); and the report's footer logo (a JPEG).
// Usage: generadorImagenes <image folder>
//
// Text is laid out by pango in Liberation Sans; the pictures are plain shapes drawn with cairo.

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/imagenes.h"

namespace {

// Channels run from 0 to 1, as cairo takes them, which is why the palette below divides its 8-bit
// values by 255.
struct Color {
  double r, g, b;
};

constexpr Color kGrisOscuro{115 / 255.0, 115 / 255.0, 115 / 255.0};
constexpr Color kGrisClaro{236 / 255.0, 236 / 255.0, 236 / 255.0};
constexpr Color kVerde{46 / 255.0, 125 / 255.0, 90 / 255.0};
constexpr Color kVerdeClaro{120 / 255.0, 184 / 255.0, 140 / 255.0};
constexpr Color kBlanco{1, 1, 1};

// The colour stays the context's source until another call replaces it, so one call can serve
// several fills.
void color(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Makes a layout without drawing it. The caller owns the result and must release it with
// g_object_unref. The font description can be freed here because the layout keeps its own copy,
// and -1 tells pango that the text ends at its null character.
PangoLayout* texto(cairo_t* cr, const std::string& t, const char* fuente) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* d = pango_font_description_from_string(fuente);
  pango_layout_set_font_description(layout, d);
  pango_font_description_free(d);
  pango_layout_set_text(layout, t.c_str(), -1);
  return layout;
}

// Size of a text in pixels.
void medir(const std::string& t, const char* fuente, int& ancho, int& alto) {
  // Pango needs a cairo context to measure with, and a button's width must be known before its own
  // surface exists. Nothing is drawn on this one, so a single pixel is enough.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(s);
  PangoLayout* l = texto(cr, t, fuente);
  pango_layout_get_pixel_size(l, &ancho, &alto);
  g_object_unref(l);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// Only builds the path; the caller fills or strokes it. The arcs run clockwise from the top right
// corner, with y growing downwards, and cairo joins each to the next with a straight side. The new
// sub-path keeps a line from being drawn from an earlier current point to the first arc. The
// radius must not exceed half of either side.
void rectanguloRedondeado(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

enum class Icono { Atras, Documento, Lapiz, Niveles, Disco, Visto, Cruz };

// Each icon is drawn inside a box of 18 × 18 pixels whose top left corner is (x, y); the callers
// count on that size to centre it. The line width, and for the disk the source colour too, are
// left changed on return.
void dibujarIcono(cairo_t* cr, Icono icono, double x, double y, Color c) {
  color(cr, c);
  cairo_set_line_width(cr, 2);
  switch (icono) {
    case Icono::Atras:
      cairo_move_to(cr, x + 12, y + 2);
      cairo_line_to(cr, x + 2, y + 9);
      cairo_line_to(cr, x + 12, y + 16);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icono::Documento:
      cairo_rectangle(cr, x + 2, y + 1, 12, 16);
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        // The three strokes lie at y + 6, y + 10 and y + 14, inside the sheet that ends at y + 17.
        cairo_move_to(cr, x + 5, y + 6 + 4 * i);
        cairo_line_to(cr, x + 11, y + 6 + 4 * i);
      }
      cairo_stroke(cr);
      break;
    case Icono::Lapiz:
      cairo_move_to(cr, x + 2, y + 16);
      cairo_line_to(cr, x + 4, y + 11);
      cairo_line_to(cr, x + 13, y + 2);
      cairo_line_to(cr, x + 16, y + 5);
      cairo_line_to(cr, x + 7, y + 14);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icono::Niveles:
      // The bars grow upwards from a shared base: the first starts at y + 12 and is 5 high, the
      // last starts at y + 2 and is 15 high, and both end at y + 17.
      for (int i = 0; i < 3; ++i) cairo_rectangle(cr, x + 1 + 5 * i, y + 12 - 5 * i, 4, 5 + 5 * i);
      cairo_fill(cr);
      break;
    case Icono::Disco:
      cairo_rectangle(cr, x + 2, y + 1, 14, 16);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_rectangle(cr, x + 5, y + 3, 8, 5);
      cairo_fill(cr);
      break;
    case Icono::Visto:
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, x + 2, y + 9);
      cairo_line_to(cr, x + 7, y + 15);
      cairo_line_to(cr, x + 16, y + 3);
      cairo_stroke(cr);
      break;
    case Icono::Cruz:
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, x + 3, y + 3);
      cairo_line_to(cr, x + 15, y + 15);
      cairo_move_to(cr, x + 15, y + 3);
      cairo_line_to(cr, x + 3, y + 15);
      cairo_stroke(cr);
      break;
  }
}

// The rounded face of a button: grey with a light-green edge, or all green under the pointer.
void fondoBoton(cairo_t* cr, int ancho, int alto, bool encima) {
  // A stroke is centred on its path, so the half-pixel inset makes the 1-pixel edge cover exactly
  // the outermost pixels instead of being cut in half by the border of the image.
  rectanguloRedondeado(cr, 0.5, 0.5, ancho - 1, alto - 1, 6);
  color(cr, encima ? kVerde : kGrisClaro);
  // The path is kept after the fill because the edge below strokes the same outline.
  cairo_fill_preserve(cr);
  color(cr, encima ? kVerde : kVerdeClaro);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The image is as wide as its label needs, so the same button differs in width between languages,
// while its normal and "_Over" images match in size because both measure the same text and font.
bool boton(const std::filesystem::path& ruta, const std::string& etiqueta, Icono icono, bool encima) {
  const char* fuente = "Liberation Sans Bold 13px";
  int anchoTexto = 0, altoTexto = 0;
  medir(etiqueta, fuente, anchoTexto, altoTexto);
  // Left margin, icon, gap, text and right margin: a label 60 pixels wide gives an image of 114.
  // The text is later placed at 14 + 18 + 8 = 40, so these figures must change together.
  const int ancho = 14 + 18 + 8 + anchoTexto + 14, alto = 34;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto);
  cairo_t* cr = cairo_create(s);
  fondoBoton(cr, ancho, alto, encima);
  const Color tinta = encima ? kBlanco : kGrisOscuro;
  dibujarIcono(cr, icono, 14, (alto - 18) / 2.0, tinta);
  PangoLayout* l = texto(cr, etiqueta, fuente);
  // The ink is set again because drawing the icon may have left another source colour.
  color(cr, tinta);
  cairo_move_to(cr, 14 + 18 + 8, (alto - altoTexto) / 2.0);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  cairo_destroy(cr);
  // The surface holds its own reference and outlives the context destroyed above, so it can still
  // be written; it is released only afterwards.
  const bool ok = cairo_surface_write_to_png(s, ruta.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// A button with its icon alone (no language of its own), 44 × 34 pixels.
bool botonIcono(const std::filesystem::path& ruta, Icono icono, bool encima) {
  const int ancho = 44, alto = 34;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto);
  cairo_t* cr = cairo_create(s);
  fondoBoton(cr, ancho, alto, encima);
  // The icon's corner falls at (13, 8), which centres its box of 18 in the 44 × 34 face.
  dibujarIcono(cr, icono, (ancho - 18) / 2.0, (alto - 18) / 2.0, encima ? kBlanco : kGrisOscuro);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, ruta.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// The wizard header's logo: the name, and under it what the add-on does, in the language given.
bool logo(const std::filesystem::path& ruta, const char* lema) {
  const int ancho = 360, alto = 64;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto);
  cairo_t* cr = cairo_create(s);
  // A new ARGB32 surface is transparent, so white is painted first to make the logo opaque.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // A house outline with a leaf-green roof.
  color(cr, kVerde);
  cairo_move_to(cr, 8, 32);
  cairo_line_to(cr, 32, 10);
  cairo_line_to(cr, 56, 32);
  cairo_close_path(cr);
  cairo_fill(cr);
  color(cr, kGrisOscuro);
  // The walls begin at y = 32, where the roof ends, and reach y = 56, as does the door drawn over
  // them.
  cairo_rectangle(cr, 16, 32, 32, 24);
  cairo_fill(cr);
  color(cr, kVerdeClaro);
  cairo_rectangle(cr, 27, 40, 10, 16);
  cairo_fill(cr);
  PangoLayout* l = texto(cr, "Orvel Brivant", "Liberation Sans Bold 28px");
  color(cr, kGrisOscuro);
  cairo_move_to(cr, 68, 8);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  // The motto is not measured: it starts at x = 70 of 360, so anything beyond 290 pixels is cut
  // off at the edge.
  l = texto(cr, lema, "Liberation Sans 14px");
  color(cr, kVerde);
  cairo_move_to(cr, 70, 40);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, ruta.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// Writes an RGB24 surface as a JPEG of fixed quality and destroys it.
bool guardarJpg(cairo_surface_t* s, const std::filesystem::path& ruta) {
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(s);
  const int ancho = cairo_image_surface_get_width(s), alto = cairo_image_surface_get_height(s);
  comun::Imagen rgb{.formato = "jpeg", .ancho = ancho, .alto = alto, .canales = 3, .pixeles = {}};
  rgb.pixeles.resize(static_cast<size_t>(ancho * alto * 3));
  const unsigned char* datos = cairo_image_surface_get_data(s);
  const int paso = cairo_image_surface_get_stride(s);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      // Each RGB24 pixel is a 32-bit number in the machine's own byte order, with red in bits 16
      // to 23, so shifting works on either order. The dark green 0x002E7D5A gives 46, 125 and 90.
      // Rows are stepped by the stride, which cairo chooses, and not by the width.
      const auto px = *reinterpret_cast<const uint32_t*>(datos + y * paso + x * 4);
      // The output is packed without row padding: in an image 240 wide, x = 5 and y = 2 start at
      // byte (2 × 240 + 5) × 3 = 1455.
      unsigned char* d = &rgb.pixeles[static_cast<size_t>((y * ancho + x) * 3)];
      d[0] = static_cast<unsigned char>(px >> 16);
      d[1] = static_cast<unsigned char>(px >> 8);
      d[2] = static_cast<unsigned char>(px);
    }
  // The pixels are already copied, so the surface can go before encoding, and neither way out of
  // the try block has to release it.
  cairo_surface_destroy(s);
  try {
    comun::escribeArchivoAtomico(ruta, comun::codificarImagen(rgb));
  } catch (const comun::ErrorComplemento& e) {
    // The error becomes a false result, as in the PNG writers, so main can go on with the other
    // images.
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  return true;
}

// The report's footer logo, 240 × 99 pixels (shown at 80 × 33 points), as a JPEG.
bool logoInforme(const std::filesystem::path& ruta) {
  const int ancho = 240, alto = 99;
  // Both sides are three times the size shown in points, 240 / 80 and 99 / 33, so the proportions
  // hold.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ancho, alto);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  color(cr, kVerde);
  cairo_move_to(cr, 10, 52);
  cairo_line_to(cr, 45, 18);
  cairo_line_to(cr, 80, 52);
  cairo_close_path(cr);
  cairo_fill(cr);
  color(cr, kGrisOscuro);
  cairo_rectangle(cr, 22, 52, 46, 36);
  cairo_fill(cr);
  color(cr, kVerdeClaro);
  cairo_rectangle(cr, 38, 64, 14, 24);
  cairo_fill(cr);
  PangoLayout* l = texto(cr, "Orvel", "Liberation Sans Bold 34px");
  color(cr, kGrisOscuro);
  cairo_move_to(cr, 92, 14);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  l = texto(cr, "Brivant", "Liberation Sans Bold 30px");
  color(cr, kVerde);
  cairo_move_to(cr, 92, 52);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  cairo_destroy(cr);
  // The context is gone by now, and the surface passes to guardarJpg, which destroys it.
  return guardarJpg(s, ruta);
}

// The set-up page's picture of a single-family house, 160 × 160 pixels, as a JPEG.
bool casaUnifamiliar(const std::filesystem::path& ruta) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 160);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  color(cr, kVerdeClaro);
  cairo_rectangle(cr, 0, 136, 160, 24);
  cairo_fill(cr);
  color(cr, kVerde);
  cairo_move_to(cr, 20, 72);
  cairo_line_to(cr, 80, 20);
  cairo_line_to(cr, 140, 72);
  cairo_close_path(cr);
  cairo_fill(cr);
  color(cr, kGrisOscuro);
  cairo_rectangle(cr, 34, 72, 92, 64);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Both windows join one path and are painted by a single fill.
  cairo_rectangle(cr, 46, 86, 22, 20);
  cairo_rectangle(cr, 92, 86, 22, 20);
  cairo_fill(cr);
  color(cr, kVerdeClaro);
  cairo_rectangle(cr, 70, 108, 20, 28);
  cairo_fill(cr);
  cairo_destroy(cr);
  return guardarJpg(s, ruta);
}

// The set-up page's picture of a block of dwellings, 160 × 160 pixels, as a PNG.
bool bloqueViviendas(const std::filesystem::path& ruta) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 160);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  color(cr, kVerdeClaro);
  cairo_rectangle(cr, 0, 144, 160, 16);
  cairo_fill(cr);
  color(cr, kGrisOscuro);
  // The block spans y = 12 to 144, where the ground strip begins.
  cairo_rectangle(cr, 36, 12, 88, 132);
  cairo_fill(cr);
  color(cr, kVerde);
  cairo_rectangle(cr, 30, 6, 100, 8);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (int planta = 0; planta < 5; ++planta)
    for (int columna = 0; columna < 3; ++columna) cairo_rectangle(cr, 46 + columna * 26, 22 + planta * 22, 16, 14);
  cairo_fill(cr);
  // The door comes after the windows because it overlaps the lowest middle one, which reaches y =
  // 124 while the door starts at 122.
  color(cr, kVerdeClaro);
  cairo_rectangle(cr, 70, 122, 20, 22);
  cairo_fill(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, ruta.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// What the add-on does, under its name in the header logo, per language.
const std::pair<const char*, const char*> kLemas[] = {{"es", "rehabilitación energética"}, {"en", "energy renovation"}};

// The file name carries neither extension nor "_Over"; main adds them, and picks the label by
// language.
struct Boton {
  const char* archivo;
  Icono icono;
  const char* es;
  const char* en;
};

// Each entry yields four images: two languages, each with a normal and an "_Over" one.
const std::vector<Boton> kBotones = {
    {"botonAnterior", Icono::Atras, "Anterior", "Previous"},
    {"botonInforme", Icono::Documento, "Generar informe", "Generate report"},
    {"botonCambiarCriterio", Icono::Lapiz, "Editar criterios", "Edit criteria"},
    {"botonVerConjunto", Icono::Niveles, "Generar niveles", "Generate levels"},
    {"botonGuardarCriterio", Icono::Disco, "Guardar criterio", "Save criterion"},
};

}  // namespace

// Returns 2 on wrong usage, 1 if some image could not be written and 0 otherwise. A full run
// writes 29 images: three pictures, four icon buttons, and eleven per language.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Uso: generadorImagenes <carpeta de imágenes>\n");
    return 2;
  }
  const std::filesystem::path carpeta = argv[1];
  bool ok = logoInforme(carpeta / "logoOrvel.jpg");
  // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
  // round, the first failure would skip the remaining images.
  ok = casaUnifamiliar(carpeta / "unifamiliar.jpg") && ok;
  ok = bloqueViviendas(carpeta / "bloque.png") && ok;
  for (const auto& [archivo, icono] : {std::pair{"botonAceptar", Icono::Visto}, std::pair{"botonCerrar", Icono::Cruz}}) {
    ok = botonIcono(carpeta / (std::string(archivo) + ".png"), icono, false) && ok;
    ok = botonIcono(carpeta / (std::string(archivo) + "_Over.png"), icono, true) && ok;
  }
  for (const auto& [idioma, lema] : kLemas) {
    std::filesystem::create_directories(carpeta / idioma);
    ok = logo(carpeta / idioma / "logo.png", lema) && ok;
    for (const auto& b : kBotones) {
      // Any language other than "es" takes the English label, so a third entry in kLemas would
      // also need its own text in Boton and a choice here.
      const std::string etiqueta = std::string(idioma) == "es" ? b.es : b.en;
      ok = boton(carpeta / idioma / (std::string(b.archivo) + ".png"), etiqueta, b.icono, false) && ok;
      ok = boton(carpeta / idioma / (std::string(b.archivo) + "_Over.png"), etiqueta, b.icono, true) && ok;
    }
  }
  if (!ok) std::fprintf(stderr, "generadorImagenes: no se pudo escribir alguna imagen\n");
  return ok ? 0 : 1;
}
