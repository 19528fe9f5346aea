#pragma once
// The hourly climate table: one row per simulated step, every cell a number that remembers whether it
// was written as a whole number. Column 2 is the month, column 5 the outdoor air temperature (°C),
// columns 14 to 30 the irradiance on the seventeen planes (W/m²).
//
// Copies share their cells (a climate read once serves every model of the process); a copy is made
// only when a shared table gains a row.

#include <cstddef>
#include <memory>
#include <vector>

namespace interfazTesk::iso52016 {

struct CeldaClima {
  double valor = 0.0;
  bool entero = false;
};

class TablaClima {
public:
  TablaClima() = default;
  explicit TablaClima(std::size_t columnas) : columnas_(columnas) {}

  std::size_t columnas() const { return columnas_; }
  std::size_t filas() const { return columnas_ == 0 || !celdas_ ? 0 : celdas_->size() / columnas_; }
  const CeldaClima& celda(std::size_t fila, std::size_t columna) const { return (*celdas_)[fila * columnas_ + columna]; }
  double operator()(std::size_t fila, std::size_t columna) const { return celda(fila, columna).valor; }

  // Room for `filas` rows without reallocating.
  void reservar(std::size_t filas);
  // Appends one row of exactly columnas() cells.
  void anadirFila(const std::vector<CeldaClima>& fila);

private:
  std::vector<CeldaClima>& propias();

  std::size_t columnas_ = 0;
  std::shared_ptr<std::vector<CeldaClima>> celdas_;
};

}  // namespace interfazTesk::iso52016
