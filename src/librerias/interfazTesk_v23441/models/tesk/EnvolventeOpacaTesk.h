#pragma once
// EnvolventeOpacaTesk: a read-only view with named, typed members of one host opaque-element array.
// Not a model class. Members the array does not give (the length and height of a wall left empty,
// the ground data of a floor that is not on the ground) are absent.

#include <optional>

#include "comun/Valor.h"

namespace interfazTesk {

class EnvolventeOpacaTesk {
public:
  // An array shorter than 14 items, a number position that does not read as a number (a decimal comma
  // included) or a ground floor whose position-11 list has fewer than 8 items throws ErrorComplemento.
  explicit EnvolventeOpacaTesk(const comun::Valor& arrayTesk);

  comun::Valor nombre, tipo;
  double superficie = 0.0, U = 0.0, masa = 0.0;
  comun::Valor orientacion, cerramientoLibreria, patronSombras, propiedades;
  comun::Valor noSeMuyBien;   // the element's kind-specific data (position 9)
  comun::Valor noSeMuyBien2;  // multiplier (position 12)
  comun::Valor zona, enContactoCon;
  // Elements that are not floors.
  std::optional<double> longitud, altura;
  // Floors on the ground.
  std::optional<comun::Valor> perimetro, tieneAislamiento, tipoAislamiento, definirRa, espesorAislamiento;
};

}  // namespace interfazTesk
