#pragma once
// A paragraph: mark-up text in a style, broken into lines for the width it is given; it splits
// between lines and a word longer than the line overflows it.

#include <memory>
#include <string>

#include "informe/maquetacion/Flowable.h"
#include "informe/maquetacion/Marcado.h"

namespace maquetacion {

namespace detalle {
struct TextoFormado;
}

class Parrafo : public Flowable {
public:
  // Throws ErrorMaquetacion when the mark-up is bad.
  Parrafo(std::string marcado, ParagraphStyle estilo);

  Tamano wrap(double anchoDisponible, double altoDisponible) override;
  std::vector<std::shared_ptr<Flowable>> split(double anchoDisponible, double altoDisponible) override;
  void draw(Lienzo& lienzo, double x, double y) override;
  std::string descripcion() const override;
  // The text shown (mark-up resolved) and the style.
  const std::string& texto() const { return contenido_->texto; }
  const ParagraphStyle& estilo() const { return contenido_->estilo; }

private:
  struct Contenido {
    std::vector<Tramo> tramos;
    ParagraphStyle estilo;
    std::string texto;
    std::string clave;  // all that its lines depend on but the width
  };
  using Maqueta = detalle::TextoFormado;

  Parrafo(std::shared_ptr<const Contenido> contenido, std::shared_ptr<const Maqueta> maqueta, int desde, int hasta);
  void maquetar(double ancho);
  std::shared_ptr<const Maqueta> formar(double ancho) const;
  double alto() const;

  std::shared_ptr<const Contenido> contenido_;
  std::shared_ptr<const Maqueta> maqueta_;
  int desde_ = 0;
  int hasta_ = -1;  // -1: to the last line
};

}  // namespace maquetacion
