#pragma once
// A PNG or JPEG picture from a file or from bytes, at its own size (one pixel a point) or at a
// size given. A JPEG goes into the PDF as it is. During a document's build the same bytes are
// decoded once, and go into the PDF once.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "informe/maquetacion/Flowable.h"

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

  int anchoPixeles() const;

private:
  struct Pixeles;
  Imagen() = default;

  std::string nombre_;
  std::shared_ptr<const Pixeles> pixeles_;
  double ancho_ = 0.0, alto_ = 0.0;
};

}  // namespace maquetacion
