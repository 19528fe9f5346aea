#pragma once
// A header of another kind is read as well.
#include <string>
inline double leido(const std::string& t) { return std::stod(t); }  // plantado: numeroTecleado
inline bool sigue(unsigned char c) { return (c & 0xC0) == 0x80; }  // plantado: bytesUtf8
#include "comun/Valor.h"
inline std::string visto(const comun::Valor& v) { return v.repr(); }  // plantado: reprEnMensaje
inline void falla() { throw comun::ErrorComplemento("sin uConocida"); }  // plantado: codigoEnRechazo
