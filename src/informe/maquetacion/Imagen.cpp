#include "informe/maquetacion/Imagen.h"

#include <cairo.h>

#include <fstream>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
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
  comun::Imagen px;
  try {
    px = comun::leerImagen(*img->bytes_);
  } catch (const comun::ErrorComplemento& e) {
    throw ErrorMaquetacion("imagen no válida: " + img->nombre_ + ": " + e.what());
  }
  const int w = px.ancho, h = px.alto;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const int paso = cairo_image_surface_get_stride(s);
  unsigned char* destino = cairo_image_surface_get_data(s);
  cairo_surface_flush(s);
  // Grey, grey + alpha, RGB or RGBA samples into premultiplied ARGB.
  const bool color = px.canales >= 3, alfa = px.canales % 2 == 0;
  for (int y = 0; y < h; ++y) {
    auto* fila = reinterpret_cast<uint32_t*>(destino + static_cast<ptrdiff_t>(y) * paso);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px.pixeles.data() + (static_cast<ptrdiff_t>(y) * w + x) * px.canales;
      const uint32_t a = alfa ? p[px.canales - 1] : 255;
      const uint32_t r = p[0] * a / 255, g = (color ? p[1] : p[0]) * a / 255, b = (color ? p[2] : p[0]) * a / 255;
      fila[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(s);
  if (px.formato == "jpeg") {
    auto* dueno = new std::shared_ptr<std::string>(img->bytes_);
    cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(img->bytes_->data()),
                                static_cast<unsigned long>(img->bytes_->size()), liberarBytes, dueno);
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
