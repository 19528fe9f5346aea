#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace interfazTesk {

comun::Valor procesadoValoresFlotantes(const comun::Valor& valor) {
  if (!valor.esCadena())
    throw comun::ErrorComplemento("Se esperaba un texto y se ha recibido " + comun::nombreTipo(valor) + ": " +
                                  valor.repr());
  const auto numero = comun::formato::leerNumeroUsuario(valor.esTexto() ? valor.texto() : valor.bytesCrudos());
  return numero && std::isfinite(*numero) ? comun::Valor(*numero) : comun::Valor("");
}

std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor) {
  std::optional<double> x;
  if (valor.esNumero()) {
    x = valor.numero();
  } else if (valor.esCadena()) {
    const std::string_view texto = valor.esTexto() ? valor.texto() : valor.bytesCrudos();
    if (texto.find(',') == std::string_view::npos) x = comun::formato::leerNumeroUsuario(texto);
  }
  if (x && !std::isfinite(*x)) return std::nullopt;
  return x;
}

double valorFlotante(const comun::Valor& valor) {
  if (const auto numero = valorFlotanteSiLoEs(valor)) return *numero;
  throw comun::ErrorComplemento("No es un número: " + valor.repr());
}

}  // namespace interfazTesk
