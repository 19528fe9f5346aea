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
