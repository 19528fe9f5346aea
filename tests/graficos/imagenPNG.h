#pragma once
// A PNG read back for the chart tests: size and pixels, and where a colour lies.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
#include "graficos/colores.h"
#include "graficos/renderizadorPLplot.h"

namespace graficos::pruebas {

class ImagenPNG {
public:
  explicit ImagenPNG(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    try {
      imagen_ = comun::leerImagen(s.str());
    } catch (const comun::ErrorComplemento&) {
      imagen_ = {};
    }
    ancho_ = imagen_.ancho;
    alto_ = imagen_.alto;
  }
  bool valida() const { return imagen_.formato == "png"; }
  int ancho() const { return ancho_; }
  int alto() const { return alto_; }
  // Grey or colour, alpha ignored.
  Rgb pixel(int x, int y) const {
    const unsigned char* p = imagen_.pixeles.data() + (static_cast<std::size_t>(y) * ancho_ + x) * imagen_.canales;
    return imagen_.canales >= 3 ? Rgb{p[0], p[1], p[2]} : Rgb{p[0], p[0], p[0]};
  }
  // Pixels within `tolerancia` per channel of `color` inside an area given in figure fractions.
  int cuenta(Rgb color, const Area& a, int tolerancia = 10) const {
    int n = 0;
    const int x0 = static_cast<int>(a.x0 * ancho_), x1 = static_cast<int>(a.x1 * ancho_);
    const int y0 = static_cast<int>((1.0 - a.y1) * alto_), y1 = static_cast<int>((1.0 - a.y0) * alto_);
    for (int y = std::max(y0, 0); y < std::min(y1, alto_); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, ancho_); ++x) {
        const Rgb p = pixel(x, y);
        if (std::abs(p.r - color.r) <= tolerancia && std::abs(p.g - color.g) <= tolerancia &&
            std::abs(p.b - color.b) <= tolerancia)
          ++n;
      }
    return n;
  }

private:
  comun::Imagen imagen_;
  int ancho_ = 0, alto_ = 0;
};

}  // namespace graficos::pruebas
