#pragma once
// The small pieces every section of the report is made of.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"

namespace generadorInforme::piezas {

using Fila = std::vector<maquetacion::ContenidoCelda>;
using Filas = std::vector<Fila>;
using Anchos = std::vector<std::optional<double>>;

inline std::shared_ptr<maquetacion::Parrafo> P(const std::string& texto, const maquetacion::ParagraphStyle& estilo) {
  return std::make_shared<maquetacion::Parrafo>(texto, estilo);
}

// A heading or a lead-in: kept on one page with what follows it.
template <class F>
std::shared_ptr<F> conSiguiente(std::shared_ptr<F> f) {
  f->keepWithNext = true;
  return f;
}

// A table whose first `cabecera` rows, its header, stay with the row below them (all its rows: it
// stays whole).
inline std::shared_ptr<maquetacion::Tabla> tablaConCabecera(int cabecera, Filas filas, Anchos anchos, Anchos altos,
                                                            const maquetacion::EstiloTabla& estilo) {
  auto t = std::make_shared<maquetacion::Tabla>(std::move(filas), std::move(anchos), std::move(altos), estilo);
  t->mantenerCabecera(cabecera);
  return t;
}

// A table of data: its header, the first `cabecera` rows, stays with the row below it and starts
// again every page the table goes on to.
inline std::shared_ptr<maquetacion::Tabla> tablaDeDatos(int cabecera, Filas filas, Anchos anchos, Anchos altos,
                                                        const maquetacion::EstiloTabla& estilo) {
  auto t = std::make_shared<maquetacion::Tabla>(std::move(filas), std::move(anchos), std::move(altos), estilo, cabecera);
  t->mantenerCabecera(cabecera);
  return t;
}

// The same with rows after the given ones made as the table lays them out (FilasPorPedido): a table
// of data as long as the building.
inline std::shared_ptr<maquetacion::Tabla> tablaDeDatos(int cabecera, Filas filas, maquetacion::FilasPorPedido porPedido,
                                                        Anchos anchos, Anchos altos, const maquetacion::EstiloTabla& estilo) {
  auto t = std::make_shared<maquetacion::Tabla>(std::move(filas), std::move(anchos), std::move(altos), estilo, cabecera,
                                                std::move(porPedido));
  t->mantenerCabecera(cabecera);
  return t;
}

// A vertical gap of width 0.
inline std::shared_ptr<maquetacion::Espaciador> espacio(double alto) {
  return std::make_shared<maquetacion::Espaciador>(0, alto);
}

inline Anchos enCm(std::initializer_list<double> anchos) {
  Anchos r;
  for (double a : anchos) r.emplace_back(a * maquetacion::cm);
  return r;
}

}  // namespace generadorInforme::piezas
