#pragma once
// A PNG or JPEG picture from a file or from bytes, at its own size (one pixel a point) or at a
// size given. A JPEG goes into the PDF as it is.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "informe/maquetacion/Flowable.h"

typedef struct _cairo_surface cairo_surface_t;

namespace maquetacion {

class Imagen : public Flowable {
public:
  // Throws ErrorMaquetacion when the file cannot be read or holds no PNG or JPEG picture.
  static std::shared_ptr<Imagen> deArchivo(const std::filesystem::path& ruta, std::optional<double> ancho = {},
                                           std::optional<double> alto = {});
  static std::shared_ptr<Imagen> deBytes(std::string bytes, std::optional<double> ancho = {},
                                         std::optional<double> alto = {}, std::string nombre = "imagen en memoria");
  ~Imagen() override;

  Tamano wrap(double anchoDisponible, double altoDisponible) override;
  void draw(Lienzo& lienzo, double x, double y) override;
  std::string descripcion() const override { return "Imagen " + nombre_; }

  int anchoPixeles() const { return anchoPx_; }

private:
  Imagen() = default;

  std::string nombre_;
  std::shared_ptr<std::string> bytes_;  // kept alive for the JPEG data attached to the surface
  cairo_surface_t* superficie_ = nullptr;
  int anchoPx_ = 0, altoPx_ = 0;
  double ancho_ = 0.0, alto_ = 0.0;
};

}  // namespace maquetacion
