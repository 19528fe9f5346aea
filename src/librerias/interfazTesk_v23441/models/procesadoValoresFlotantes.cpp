#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace interfazTesk {

comun::Valor procesadoValoresFlotantes(const comun::Valor& valor) {
  if (!valor.esCadena())
    throw comun::ErrorComplemento("Se esperaba un texto y se ha recibido " + comun::nombreTipo(valor) + ": " +
                                  valor.repr());
  const auto numero = comun::formato::leerNumeroUsuario(valor.esTexto() ? valor.texto() : valor.bytesCrudos());
  return numero ? comun::Valor(*numero) : comun::Valor("");
}

std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor) {
  if (valor.esNumero()) return valor.numero();
  if (valor.esCadena()) {
    const std::string& texto = valor.esTexto() ? valor.texto() : valor.bytesCrudos();
    if (texto.find(',') == std::string::npos) return comun::formato::leerNumeroUsuario(texto);
  }
  return std::nullopt;
}

double valorFlotante(const comun::Valor& valor) {
  if (const auto numero = valorFlotanteSiLoEs(valor)) return *numero;
  throw comun::ErrorComplemento("No es un número: " + valor.repr());
}

}  // namespace interfazTesk
