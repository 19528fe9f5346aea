#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

#include <cmath>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace interfazTesk {

namespace {

std::optional<double> finito(std::optional<double> x, const comun::Valor& valor, std::string_view que) {
  if (x && !std::isfinite(*x))
    throw comun::ErrorComplemento(std::string(que) + " no es un número finito: " + valor.repr());
  return x;
}

std::string_view textoDe(const comun::Valor& valor) { return valor.esTexto() ? valor.texto() : valor.bytesCrudos(); }

}  // namespace

comun::Valor procesadoValoresFlotantes(const comun::Valor& valor, std::string_view que) {
  if (!valor.esCadena())
    throw comun::ErrorComplemento(std::string(que) + ": se esperaba un texto y se ha recibido " +
                                  comun::nombreTipo(valor) + ": " + valor.repr());
  const auto numero = finito(comun::formato::leerNumeroUsuario(textoDe(valor)), valor, que);
  return numero ? comun::Valor(*numero) : comun::Valor("");
}

std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor, std::string_view que) {
  if (valor.esNumero()) return finito(valor.numero(), valor, que);
  if (!valor.esCadena()) return std::nullopt;
  const std::string_view texto = textoDe(valor);
  if (texto.find(',') != std::string_view::npos) return std::nullopt;
  return finito(comun::formato::leerNumeroUsuario(texto), valor, que);
}

double valorFlotante(const comun::Valor& valor, std::string_view que) {
  if (const auto numero = valorFlotanteSiLoEs(valor, que)) return *numero;
  throw comun::ErrorComplemento(std::string(que) + " no es un número: " + valor.repr());
}

}  // namespace interfazTesk
