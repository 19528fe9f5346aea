#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk::intercambio {

using comun::ErrorComplemento;
using comun::Valor;

const Valor& item(const Valor& lista, long indice, std::string_view que) {
  if (!lista.esSecuencia())
    throw ErrorComplemento(std::string(que) + " no es una lista: " + comun::valorMostrado(lista));
  const long n = static_cast<long>(lista.tamano());
  if (indice >= n || indice < -n)
    throw ErrorComplemento(std::string(que) + " no tiene el elemento " + std::to_string(indice) + " (tiene " +
                           std::to_string(n) + ")");
  return lista[indice];
}

double numero(const Valor& valor, std::string_view que) {
  if (const auto x = valorFlotanteSiLoEs(valor, que)) return *x;
  throw ErrorComplemento(std::string(que) + " no es un número: " + comun::valorMostrado(valor));
}

Valor unicode(const Valor& valor, std::string_view que) {
  if (!valor.esBytes()) return valor;
  try {
    return Valor(comun::deCodigo(valor.bytesCrudos()));
  } catch (const ErrorComplemento& e) {
    throw ErrorComplemento(std::string(que) + " no es un texto cp1252 válido: " + e.what());
  }
}

Valor cp1252(const Valor& texto, std::string_view que) {
  if (texto.esBytes()) return texto;
  if (!texto.esTexto()) throw ErrorComplemento(std::string(que) + " no es un texto: " + comun::valorMostrado(texto));
  try {
    return Valor::bytes(comun::aCodigo(texto.texto()));
  } catch (const ErrorComplemento& e) {
    throw ErrorComplemento(std::string(que) + " no se puede escribir en cp1252: " + e.what());
  }
}

Valor oVacio(const Valor& valor) { return valor.esNada() ? Valor("") : valor; }

Valor textoOVacio(const Valor& valor) {
  if (!valor.esNumero()) return Valor("");
  return Valor(comun::formato::textoFlotante(valor.numero()));
}

Valor dosDecimales(const Valor& valor, std::string_view que) {
  if (!valor.esNumero()) throw ErrorComplemento(std::string(que) + " no es un número: " + comun::valorMostrado(valor));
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

const Valor& delArray(const Valor& array, long indice) { return item(array, indice, "El array"); }

const Valor& datosConcretos(const Valor& array, long indice) {
  return item(array, indice, "El array");
}

Valor posicion(const Valor& lista, long i) {
  return unicode(item(lista, i, "Los datos concretos"), "La posición " + std::to_string(i) + " de los datos concretos");
}

double posicionNumero(const Valor& lista, long i) {
  return numero(item(lista, i, "Los datos concretos"), "La posición " + std::to_string(i) + " de los datos concretos");
}

void poner(Valor& array, long indice, Valor valor) { array.elementosLista().at(static_cast<std::size_t>(indice)) = std::move(valor); }

bool esArgumentoDatos(const Valor& valor) { return !valor.esNada() && !(valor.esLista() && valor.tamano() == 0); }

}  // namespace interfazTesk::intercambio
