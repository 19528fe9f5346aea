/*
 * Decodes picture bytes into a cairo surface and paints it scaled to a size in points. While a
 * store of reusable things is active, the bytes themselves are the key under which the decoded
 * pixels are kept, so several pictures can share one surface, each with its own name and size.
 * Loading from a file only reads it and goes the same way as bytes in memory.
 */
#include "informe/maquetacion/Imagen.h"

#include <cairo.h>

#include <fstream>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Lienzo.h"
#include "informe/maquetacion/Reutilizables.h"

namespace maquetacion {

namespace {
// Cairo calls this when the surface lets go of its JPEG data; it drops the surface's share of the
// bytes, not the bytes themselves.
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

// The decoded picture: a cairo surface (holding a JPEG's own bytes to be embedded) and its size in pixels.
struct Imagen::Pixeles {
  cairo_surface_t* superficie = nullptr;
  int ancho = 0, alto = 0;
  Pixeles() = default;
  Pixeles(const Pixeles&) = delete;
  Pixeles& operator=(const Pixeles&) = delete;
  ~Pixeles() {
    if (superficie) cairo_surface_destroy(superficie);
  }
};

std::shared_ptr<Imagen> Imagen::deBytes(std::string bytes, std::optional<double> ancho, std::optional<double> alto,
                                        std::string nombre) {
  std::shared_ptr<Imagen> img(new Imagen());
  img->nombre_ = std::move(nombre);
  detalle::Reutilizables* r = detalle::reutilizables();
  std::string clave;
  if (r) {
    clave = std::move(bytes);
    if (auto guardada = r->imagenes.buscar(clave)) img->pixeles_ = std::static_pointer_cast<const Pixeles>(guardada);
  }
  // With a store, the bytes have moved into `clave`, which is needed again for saving, so they are
  // copied here; without one they are simply moved.
  if (!img->pixeles_) {
    auto propios = std::make_shared<std::string>(r ? clave : std::move(bytes));
    comun::Imagen px;
    try {
      px = comun::leerImagen(*propios);
    } catch (const comun::ErrorComplemento& e) {
      throw ErrorMaquetacion("imagen no válida: " + img->nombre_ + ": " + e.what());
    }
    auto p = std::make_shared<Pixeles>();
    const int w = p->ancho = px.ancho, h = p->alto = px.alto;
    cairo_surface_t* s = p->superficie = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const int paso = cairo_image_surface_get_stride(s);
    unsigned char* destino = cairo_image_surface_get_data(s);
    // Cairo has to finish its own work before the pixels are written directly, and be told
    // afterwards with mark_dirty.
    cairo_surface_flush(s);
    // Grey, grey + alpha, RGB or RGBA samples into premultiplied ARGB.
    const bool color = px.canales >= 3, alfa = px.canales % 2 == 0;
    for (int y = 0; y < h; ++y) {
      auto* fila = reinterpret_cast<uint32_t*>(destino + static_cast<ptrdiff_t>(y) * paso);
      for (int x = 0; x < w; ++x) {
        const unsigned char* q = px.pixeles.data() + (static_cast<ptrdiff_t>(y) * w + x) * px.canales;
        const uint32_t a = alfa ? q[px.canales - 1] : 255;
        // Cairo expects colours already multiplied by alpha: red 200 at alpha 128 is stored as 200
        // * 128 / 255 = 100.
        const uint32_t rojo = q[0] * a / 255, g = (color ? q[1] : q[0]) * a / 255, b = (color ? q[2] : q[0]) * a / 255;
        fila[x] = (a << 24) | (rojo << 16) | (g << 8) | b;
      }
    }
    cairo_surface_mark_dirty(s);
    if (px.formato == "jpeg") {
      // The surface keeps the bytes it embeds.
      auto* dueno = new std::shared_ptr<std::string>(propios);
      cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(propios->data()),
                                  static_cast<unsigned long>(propios->size()), liberarBytes, dueno);
    }
    img->pixeles_ = p;
    if (r) r->imagenes.guardar(std::move(clave), std::move(p));
  }
  // Each side falls back on its own: a picture of 300 by 200 pixels given only a width of 150
  // measures 150 by 200.
  img->ancho_ = ancho.value_or(img->pixeles_->ancho);
  img->alto_ = alto.value_or(img->pixeles_->alto);
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(img->ancho_ > 0.0) || !(img->alto_ > 0.0)) throw ErrorMaquetacion("tamaño de imagen no válido: " + img->nombre_);
  return img;
}

Imagen::~Imagen() = default;

int Imagen::anchoPixeles() const { return pixeles_->ancho; }

// The room on offer is ignored: a picture is never shrunk to fit.
Tamano Imagen::wrap(double, double) { return {ancho_, alto_}; }

void Imagen::draw(Lienzo& lienzo, double x, double y) {
  // Asking for the context shows any waiting text first, which keeps the drawing order.
  cairo_t* cr = lienzo.cairo();
  cairo_save(cr);
  // `y` is the bottom edge, while cairo paints downwards from the top left corner, so the origin
  // goes to y + alto_.
  cairo_translate(cr, x, lienzo.yCairo(y + alto_));
  // From here on a unit is a pixel: 300 pixels shown 150 points wide give a factor of 0.5.
  cairo_scale(cr, ancho_ / pixeles_->ancho, alto_ / pixeles_->alto);
  cairo_set_source_surface(cr, pixeles_->superficie, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace maquetacion
