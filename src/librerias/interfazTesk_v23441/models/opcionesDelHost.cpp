#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"

namespace interfazTesk {

std::vector<comun::Valor> opcionesDelHost(const comun::Valor& filas) {
  std::vector<comun::Valor> opciones;
  for (const comun::Valor& fila : filas.elementos()) opciones.push_back(fila[0]);
  return opciones;
}

}  // namespace interfazTesk
