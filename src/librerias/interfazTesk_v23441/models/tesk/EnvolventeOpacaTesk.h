#pragma once
// EnvolventeOpacaTesk: a read-only view with named, typed members of one host opaque-element array
// (tesk/filas/cerramiento.h). Not a model class. Members the array does not give (the length and
// height of a wall left empty, the ground data of a floor that is not on the ground) are absent.

#include <optional>

#include "comun/Valor.h"

namespace interfazTesk {

class EnvolventeOpacaTesk {
public:
  // An array shorter than 14 items, a number position that does not read as a number (a decimal comma
  // included) or a ground floor whose ground data have fewer than 8 items throws ErrorComplemento.
  explicit EnvolventeOpacaTesk(const comun::Valor& arrayTesk);

  comun::Valor nombre, tipo;
  double superficie = 0.0, U = 0.0, masa = 0.0;
  comun::Valor orientacion, cerramientoLibreria, patronSombras;
  comun::Valor modo;            // how its U is given: "Por defecto", "Estimadas", "Conocidas"
  comun::Valor datosConcretos;  // the data of its kind and mode (tesk/filas/datosConcretos.h)
  comun::Valor multiplicador;   // how many such elements
  comun::Valor zona, enContactoCon;
  // Elements that are not floors.
  std::optional<double> longitud, altura;
  // Floors on the ground.
  std::optional<comun::Valor> perimetro, tieneAislamiento, tipoAislamiento, definirRa, espesorAislamiento;
};

}  // namespace interfazTesk
