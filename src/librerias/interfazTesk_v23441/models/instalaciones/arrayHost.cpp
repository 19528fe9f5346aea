/*
 * Converts between host rows and installation fields, checking each value on the way. On import,
 * `arrayAImportar` picks the row, a `LectorArrayHost` reads it into an `Asignaciones` list, and
 * `aplicarLectura` writes that list to the object once reading has succeeded. On export,
 * `indiceEnListaHost`, `numeroDeCampo` and `textoNumero` turn fields back into host indexes and
 * texts. Rejected fields share one message form, built by `lineaRechazoCampo`.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"

#include <cmath>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

// Keeps references, not copies, so the array and the installation must outlive the reader.
// `longitudMinima` has to exceed the highest position the caller will read; longer rows are
// accepted.
LectorArrayHost::LectorArrayHost(const Valor& array, const Instalacion& instalacion, std::size_t longitudMinima)
    : array_(array), instalacion_(instalacion) {
  if (!array.esSecuencia())
    throw ErrorComplemento(comun::traducidoCon("{}: la fila del host no es una lista, es {}",
                                               {instalacion.descripcion(), comun::valorMostrado(array)}));
  if (array.tamano() < longitudMinima)
    throw ErrorComplemento(comun::traducidoCon("{}: la fila del host tiene {} valores y se leen {}",
                                               {instalacion.descripcion(), std::to_string(array.tamano()),
                                                std::to_string(longitudMinima)}));
}

void LectorArrayHost::rechazo(const char* campo, const std::string& motivo) const {
  throw ErrorComplemento(lineaRechazoCampo(instalacion_, campo, motivo));
}

const Valor& LectorArrayHost::item(std::size_t posicion) const {
  return array_.elementos().at(posicion);  // the constructor checked the length
}

// Needs a row with at least one item, which holds when the reader was built with a
// `longitudMinima` of 1 or more.
const Valor& LectorArrayHost::ultimo() const { return array_.elementos().back(); }

// Two kinds of failure are told apart: an exception from the conversion becomes "not a finite
// number", while an empty result gets the reason from `motivoNoNumero`. Both name the installation
// and the field.
double numeroLeido(const Instalacion& instalacion, const Valor& valor, std::string_view campo) {
  std::optional<double> x;
  try {
    x = valorFlotanteSiLoEs(valor);
  } catch (const ErrorComplemento&) {
    throw ErrorComplemento(lineaRechazoCampo(instalacion, campo, comun::traducido("no es un número finito")));
  }
  if (!x) throw ErrorComplemento(lineaRechazoCampo(instalacion, campo, comun::motivoNoNumero(valor)));
  return *x;
}

double LectorArrayHost::numero(std::size_t posicion, const char* campo) const {
  return numeroLeido(instalacion_, item(posicion), campo);
}

// Checks the type before the size, and accepts lists longer than `longitud`. The items themselves
// are not checked here; the nested `numero` does that one by one.
const Valor& LectorArrayHost::lista(std::size_t posicion, std::size_t longitud, const char* campo) const {
  const Valor& v = item(posicion);
  if (!v.esSecuencia())
    rechazo(campo, comun::traducidoCon("se esperaba una lista de {} valores, no {}",
                                       {std::to_string(longitud), comun::valorMostrado(v)}));
  if (v.tamano() < longitud)
    rechazo(campo, comun::traducidoCon("tiene {} valores y se esperaban {}",
                                       {std::to_string(v.tamano()), std::to_string(longitud)}));
  return v;
}

// Does not check the nested list, so `lista` must have accepted this position first, with a length
// above `subposicion`.
double LectorArrayHost::numero(std::size_t posicion, std::size_t subposicion, const char* campo) const {
  return numeroLeido(instalacion_, item(posicion).elementos().at(subposicion), campo);
}

Valor LectorArrayHost::opcion(std::size_t posicion, const Valor& filasHost, const char* campo) const {
  const Valor& v = item(posicion);
  const auto opciones = opcionesDelHost(filasHost);
  // Valid indexes run from 0 to size − 1: with 3 options, 2 is accepted while 3 and −1 are
  // refused. Booleans are refused explicitly, and the sign is tested before the cast to an
  // unsigned index.
  if (!v.esEntero() || v.esBooleano() || v.entero() < 0 || v.entero() >= static_cast<std::int64_t>(opciones.size()))
    rechazo(campo, comun::traducidoCon("{} no es la posición de una de las {} opciones del host",
                                       {comun::valorMostrado(v), std::to_string(opciones.size())}));
  return opciones[static_cast<std::size_t>(v.entero())];
}

// Returns a reference to one of its arguments, so both must stay alive while the result is in use.
const Valor& arrayAImportar(const Valor& dado, const Valor& guardado) {
  const bool vacio = dado.esNada() || (dado.esSecuencia() && dado.tamano() == 0);
  return vacio ? guardado : dado;
}

// Assigns in reading order and stores the row last, so the kept row is replaced only after every
// assignment has gone through.
void aplicarLectura(Instalacion& instalacion, const Asignaciones& asignaciones, const Valor& array) {
  const Valor guardado = array;  // `array` may be the object's own datosOriginalTesk
  for (const auto& [campo, valor] : asignaciones) instalacion.asignar(campo, valor);
  instalacion.datosOriginalTesk = guardado;
}

// Inverse of `LectorArrayHost::opcion`. The first match wins when the host repeats a text: for
// options A, B, B the text B gives 1.
std::int64_t indiceEnListaHost(const Instalacion& instalacion, const Valor& texto, const Valor& filasHost,
                               const char* campo) {
  const auto opciones = opcionesDelHost(filasHost);
  for (std::size_t i = 0; i < opciones.size(); ++i)
    if (igualEnHost(opciones[i], texto)) return static_cast<std::int64_t>(i);
  throw ErrorComplemento(lineaRechazoCampo(
      instalacion, campo, comun::traducidoCon("{} no es ninguna de las opciones del host", {comun::valorMostrado(texto)})));
}

// Stricter than `numeroLeido`: a text such as "12.5" is accepted from a host row but refused as
// the content of a field.
double numeroDeCampo(const Instalacion& instalacion, const Valor& valor, const char* campo) {
  if (valor.esEnteroOFlotante() && std::isfinite(valor.numero())) return valor.numero();
  throw ErrorComplemento(lineaRechazoCampo(instalacion, campo, comun::motivoNoNumero(valor)));
}

Valor textoNumero(double x) { return Valor(comun::formato::textoFlotante(x)); }

}  // namespace interfazTesk
