#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/TablaClima.h"

#include "comun/ErrorComplemento.h"

namespace interfazTesk::iso52016 {

void TablaClima::anadirFila(const std::vector<CeldaClima>& fila) {
  if (fila.size() != columnas_)
    throw comun::ErrorComplemento("Fila " + std::to_string(filas()) + " de la tabla climática con " +
                                  std::to_string(fila.size()) + " columnas; se esperaban " +
                                  std::to_string(columnas_));
  celdas_.insert(celdas_.end(), fila.begin(), fila.end());
}

}  // namespace interfazTesk::iso52016
