/*
 * Turns host values into doubles, with two readings that differ on the comma:
 * procesadoValoresFlotantes accepts it as a decimal point, valorFlotanteSiLoEs gives nothing for
 * it. Both pass what they read through finito, so a number that is not finite throws instead of
 * reaching the caller, and valorFlotante makes an error of a missing number too.
 */
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

#include <cmath>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace interfazTesk {

namespace {

// "{que}: {motivo}", or the reason alone without `que`.
comun::ErrorComplemento error(std::string_view que, const std::string& motivo) {
  return comun::ErrorComplemento(que.empty() ? motivo : std::string(que) + ": " + motivo);
}

std::optional<double> finito(std::optional<double> x, const comun::Valor& valor, std::string_view que) {
  if (x && !std::isfinite(*x))
    throw error(que, comun::motivoNoNumero(valor));
  return x;
}

std::string_view textoDe(const comun::Valor& valor) { return valor.esTexto() ? valor.texto() : valor.bytesCrudos(); }

}  // namespace

comun::Valor procesadoValoresFlotantes(const comun::Valor& valor, std::string_view que) {
  if (!valor.esCadena())
    throw error(que, comun::traducidoCon("se esperaba un texto y es {}", {comun::valorMostrado(valor)}));
  const auto numero = finito(comun::formato::leerNumeroUsuario(textoDe(valor)), valor, que);
  return numero ? comun::Valor(*numero) : comun::Valor("");
}

std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor, std::string_view que) {
  if (valor.esNumero()) return finito(valor.numero(), valor, que);
  if (!valor.esCadena()) return std::nullopt;
  const std::string_view texto = textoDe(valor);
  // The comma is tested before reading because leerNumeroUsuario takes it as a decimal point:
  // "12,5" gives nothing here, where procesadoValoresFlotantes gives 12.5.
  if (texto.find(',') != std::string_view::npos) return std::nullopt;
  return finito(comun::formato::leerNumeroUsuario(texto), valor, que);
}

std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor, const std::function<std::string()>& que) {
  try {
    // Read without a name, so e.what() holds the bare reason and que() is put in front of it just
    // once.
    return valorFlotanteSiLoEs(valor);
  } catch (const comun::ErrorComplemento& e) {
    throw error(que(), e.what());
  }
}

double valorFlotante(const comun::Valor& valor, std::string_view que) {
  if (const auto numero = valorFlotanteSiLoEs(valor, que)) return *numero;
  throw error(que, comun::motivoNoNumero(valor));
}

}  // namespace interfazTesk
