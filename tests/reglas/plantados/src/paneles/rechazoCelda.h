#pragma once
// A page's refusal of a cell, worded in a header.
#include <string>

#include "comun/Valor.h"

namespace paneles {
std::string lineaRechazo(const std::string& quien, const std::string& campo, const std::string& motivo);
inline std::string rechazoCelda(const std::string& quien) {
  return lineaRechazo(quien, "Espesor", "no es un str");  // plantado: codigoEnRechazo
}
inline std::string tipoCelda(const comun::Valor& v) { return comun::traducidoCon("{}", {comun::nombreTipo(v)}); }  // plantado: reprEnMensaje
}  // namespace paneles
