#pragma once
// The simulator's rating of a building held in the host's raw structures, as a test changes them.

#include <memory>

#include "comun/Valor.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/datosEdificio.h"

namespace tesk::pruebas {

// The calculation object of those structures (residential, or large tertiary with its scale), rated.
inline std::unique_ptr<datosEdificio> calificarEstructuras(const comun::Valor& gen, const comun::Valor& envolvente,
                                                           const comun::Valor& instalaciones, bool terciario) {
  ArgumentosDatosEdificio a{gen, envolvente, instalaciones, comun::Valor::bytes("Residencial"), envolvente[3],
                            comun::Valor::lista(), nullptr, comun::Valor(true)};
  std::unique_ptr<datosEdificio> d;
  if (terciario) {
    a.escala = std::make_shared<Escala::escalaTerciario>();
    d = std::make_unique<datosEdificioTerciario>(a);
  } else {
    a.escala = std::make_shared<Escala::escalaResidencial>();
    d = std::make_unique<datosEdificio>(a);
  }
  d->calificacion();
  return d;
}

}  // namespace tesk::pruebas
