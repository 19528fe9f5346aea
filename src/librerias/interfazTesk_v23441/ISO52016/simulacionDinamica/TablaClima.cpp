/*
 * Adds rows to a table whose cells may be shared with its copies. Both reservar and anadirFila go
 * through propias, so a change never shows in another copy.
 */
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/TablaClima.h"

#include "comun/ErrorComplemento.h"

namespace interfazTesk::iso52016 {

// Allocates on first use, clones the cells when another table also holds them, and otherwise
// writes in place.
std::vector<CeldaClima>& TablaClima::propias() {
  if (!celdas_)
    celdas_ = std::make_shared<std::vector<CeldaClima>>();
  else if (celdas_.use_count() > 1)
    celdas_ = std::make_shared<std::vector<CeldaClima>>(*celdas_);
  return *celdas_;
}

void TablaClima::reservar(std::size_t filas) { propias().reserve(filas * columnas_); }

void TablaClima::anadirFila(const std::vector<CeldaClima>& fila) {
  // celda finds a cell as fila * columnas_ + columna, so one row of another width would shift all
  // rows after it.
  if (fila.size() != columnas_)
    throw comun::ErrorComplemento("Fila " + std::to_string(filas()) + " de la tabla climática con " +
                                  std::to_string(fila.size()) + " columnas; se esperaban " +
                                  std::to_string(columnas_));
  auto& celdas = propias();
  celdas.insert(celdas.end(), fila.begin(), fila.end());
}

}  // namespace interfazTesk::iso52016
