#pragma once
// A PNG read back for the chart tests: size and pixels, and where a colour lies.

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "graficos/colores.h"
#include "graficos/renderizadorPLplot.h"

namespace graficos::pruebas {

class ImagenPNG {
public:
  explicit ImagenPNG(const std::filesystem::path& ruta) {
    int canales = 0;
    datos_.reset(stbi_load(ruta.c_str(), &ancho_, &alto_, &canales, 3));
  }
  bool valida() const { return datos_ != nullptr; }
  int ancho() const { return ancho_; }
  int alto() const { return alto_; }
  Rgb pixel(int x, int y) const {
    const unsigned char* p = datos_.get() + (static_cast<std::size_t>(y) * ancho_ + x) * 3;
    return {p[0], p[1], p[2]};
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
  struct Libera {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
  };
  std::unique_ptr<unsigned char, Libera> datos_;
  int ancho_ = 0, alto_ = 0;
};

}  // namespace graficos::pruebas
