#include "informe/maquetacion/Imagen.h"

#include <cairo.h>

#include <fstream>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Lienzo.h"

namespace maquetacion {

namespace {
void liberarBytes(void* p) { delete static_cast<std::shared_ptr<std::string>*>(p); }
}  // namespace

std::shared_ptr<Imagen> Imagen::deArchivo(const std::filesystem::path& ruta, std::optional<double> ancho,
                                          std::optional<double> alto) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw ErrorMaquetacion("no se puede leer la imagen " + ruta.string());
  std::ostringstream s;
  s << f.rdbuf();
  return deBytes(std::move(s).str(), ancho, alto, ruta.string());
}

std::shared_ptr<Imagen> Imagen::deBytes(std::string bytes, std::optional<double> ancho, std::optional<double> alto,
                                        std::string nombre) {
  std::shared_ptr<Imagen> img(new Imagen());
  img->nombre_ = std::move(nombre);
  img->bytes_ = std::make_shared<std::string>(std::move(bytes));
  const auto* datos = reinterpret_cast<const stbi_uc*>(img->bytes_->data());
  const int largo = static_cast<int>(img->bytes_->size());
  int w = 0, h = 0, canales = 0;
  stbi_uc* px = stbi_load_from_memory(datos, largo, &w, &h, &canales, 4);
  if (!px) throw ErrorMaquetacion("imagen no válida (ni PNG ni JPEG): " + img->nombre_);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const int paso = cairo_image_surface_get_stride(s);
  unsigned char* destino = cairo_image_surface_get_data(s);
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y) {
    auto* fila = reinterpret_cast<uint32_t*>(destino + static_cast<ptrdiff_t>(y) * paso);
    for (int x = 0; x < w; ++x) {
      const stbi_uc* p = px + (static_cast<ptrdiff_t>(y) * w + x) * 4;
      const uint32_t a = p[3];
      const uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
      fila[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(s);
  stbi_image_free(px);
  const bool esJpeg = largo > 2 && datos[0] == 0xFF && datos[1] == 0xD8;
  if (esJpeg) {
    auto* dueno = new std::shared_ptr<std::string>(img->bytes_);
    cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_JPEG, datos, static_cast<unsigned long>(largo), liberarBytes, dueno);
  }
  img->superficie_ = s;
  img->anchoPx_ = w;
  img->altoPx_ = h;
  img->ancho_ = ancho.value_or(w);
  img->alto_ = alto.value_or(h);
  if (!(img->ancho_ > 0.0) || !(img->alto_ > 0.0)) throw ErrorMaquetacion("tamaño de imagen no válido: " + img->nombre_);
  return img;
}

Imagen::~Imagen() {
  if (superficie_) cairo_surface_destroy(superficie_);
}

Tamano Imagen::wrap(double, double) { return {ancho_, alto_}; }

void Imagen::draw(Lienzo& lienzo, double x, double y) {
  cairo_t* cr = lienzo.cairo();
  cairo_save(cr);
  cairo_translate(cr, x, lienzo.yCairo(y + alto_));
  cairo_scale(cr, ancho_ / anchoPx_, alto_ / altoPx_);
  cairo_set_source_surface(cr, superficie_, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace maquetacion
