#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk::intercambio {

using comun::ErrorComplemento;
using comun::Valor;

const Valor& item(const Valor& lista, long indice, std::string_view que) {
  if (!lista.esSecuencia())
    throw ErrorComplemento(comun::traducidoCon("{} no es una lista: {}", {comun::traducido(que), comun::valorMostrado(lista)}));
  const long n = static_cast<long>(lista.tamano());
  if (indice >= n || indice < -n)
    throw ErrorComplemento(comun::traducidoCon("{} no tiene el elemento {} (tiene {})",
                                               {comun::traducido(que), std::to_string(indice), std::to_string(n)}));
  return lista[indice];
}

namespace {

// The readers below with the datum's name in words made only for a refusal (`nombre()`): most reads
// are of good values.
template <class Nombre>
double numeroNombrado(const Valor& valor, const Nombre& nombre) {
  if (const auto x = valorFlotanteSiLoEs(valor, nombre)) return *x;
  throw ErrorComplemento(comun::traducidoCon("{} no es un número: {}", {nombre(), comun::valorMostrado(valor)}));
}

template <class Nombre>
Valor unicodeNombrado(const Valor& valor, const Nombre& nombre) {
  if (!valor.esBytes()) return valor;
  try {
    return Valor(comun::deCodigo(valor.bytesCrudos()));
  } catch (const ErrorComplemento& e) {
    throw ErrorComplemento(comun::traducidoCon("{} no es un texto cp1252 válido: {}", {nombre(), e.what()}));
  }
}

// "La posición {i} de los datos concretos", in words.
std::string posicionDatosConcretos(long i) {
  return comun::traducidoCon("La posición {} de los datos concretos", {std::to_string(i)});
}

}  // namespace

double numero(const Valor& valor, std::string_view que) {
  return numeroNombrado(valor, [que] { return comun::traducido(que); });
}

Valor unicode(const Valor& valor, std::string_view que) {
  return unicodeNombrado(valor, [que] { return comun::traducido(que); });
}

Valor cp1252(const Valor& texto, std::string_view que) {
  if (texto.esBytes()) return texto;
  if (!texto.esTexto())
    throw ErrorComplemento(comun::traducidoCon("{} no es un texto: {}", {comun::traducido(que), comun::valorMostrado(texto)}));
  try {
    return Valor::bytes(comun::aCodigo(texto.texto()));
  } catch (const ErrorComplemento& e) {
    throw ErrorComplemento(comun::traducidoCon("{} no se puede escribir en cp1252: {}", {comun::traducido(que), e.what()}));
  }
}

Valor oVacio(const Valor& valor) { return valor.esNada() ? Valor("") : valor; }

Valor textoOVacio(const Valor& valor) {
  if (!valor.esNumero()) return Valor("");
  return Valor(comun::formato::textoFlotante(valor.numero()));
}

Valor dosDecimales(const Valor& valor, std::string_view que) {
  if (!valor.esNumero())
    throw ErrorComplemento(comun::traducidoCon("{} no es un número: {}", {comun::traducido(que), comun::valorMostrado(valor)}));
  return Valor(comun::formato::conDecimales(valor.numero(), 2));
}

bool verdaderoEnHost(const Valor& valor) {
  if (valor.esBooleano()) return valor.booleano();
  if (valor.esCadena()) return valor.tamano() > 0;
  if (valor.esNumero()) return valor.numero() != 0.0;
  return false;
}

bool esBooleanoVerdadero(const Valor& valor) { return valor.esBooleano() && valor.booleano(); }

bool vacioEnHost(const Valor& valor) {
  if (valor.esNada()) return true;
  if (valor.esCadena()) return valor.tamano() == 0;
  return valor.esNumero() && valor.numero() == 0.0;
}

const Valor& delArray(const Valor& array, long indice) { return item(array, indice, comun::_N("El array")); }

const Valor& datosConcretos(const Valor& array, long indice) {
  return item(array, indice, comun::_N("El array"));
}

Valor posicion(const Valor& lista, long i) {
  return unicodeNombrado(item(lista, i, comun::_N("Los datos concretos")), [i] { return posicionDatosConcretos(i); });
}

double posicionNumero(const Valor& lista, long i) {
  return numeroNombrado(item(lista, i, comun::_N("Los datos concretos")), [i] { return posicionDatosConcretos(i); });
}

void poner(Valor& array, long indice, Valor valor) { array.elementosLista().at(static_cast<std::size_t>(indice)) = std::move(valor); }

bool esArgumentoDatos(const Valor& valor) { return !valor.esNada() && !(valor.esLista() && valor.tamano() == 0); }

}  // namespace interfazTesk::intercambio
