#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

std::string posicionTexto(std::size_t p) { return "[" + std::to_string(p) + "]"; }

}  // namespace

LectorArrayHost::LectorArrayHost(const Valor& array, const Instalacion& instalacion, std::string nombreArray,
                                 std::size_t longitudMinima)
    : array_(array), instalacion_(instalacion), nombreArray_(std::move(nombreArray)) {
  if (!array.esSecuencia())
    throw ErrorComplemento(instalacion.descripcion() + ", array de " + nombreArray_ + ": no es una lista: " +
                           array.repr());
  if (array.tamano() < longitudMinima)
    throw ErrorComplemento(instalacion.descripcion() + ", array de " + nombreArray_ + ": tiene " +
                           std::to_string(array.tamano()) + " elementos y se leen " + std::to_string(longitudMinima));
}

std::string LectorArrayHost::donde(const std::string& posicion) const {
  return instalacion_.descripcion() + ", array de " + nombreArray_ + ", posición " + posicion;
}

void LectorArrayHost::error(const std::string& posicion, const Valor& item, const std::string& motivo) const {
  throw ErrorComplemento(donde(posicion) + " (" + item.repr() + "): " + motivo);
}

const Valor& LectorArrayHost::item(std::size_t posicion) const {
  return array_.elementos().at(posicion);  // the constructor checked the length
}

const Valor& LectorArrayHost::ultimo() const { return array_.elementos().back(); }

double LectorArrayHost::numero(std::size_t posicion) const {
  const Valor& v = item(posicion);
  if (const auto x = valorFlotanteSiLoEs(v, donde(posicionTexto(posicion)))) return *x;
  error(posicionTexto(posicion), v, "no es un número finito escrito con punto decimal");
}

const Valor& LectorArrayHost::lista(std::size_t posicion, std::size_t longitud) const {
  const Valor& v = item(posicion);
  if (!v.esSecuencia() || v.tamano() < longitud)
    error(posicionTexto(posicion), v, "ha de ser una lista de " + std::to_string(longitud) + " elementos");
  return v;
}

double LectorArrayHost::numero(std::size_t posicion, std::size_t subposicion) const {
  const Valor& v = item(posicion).elementos().at(subposicion);
  if (const auto x = valorFlotanteSiLoEs(v, donde(posicionTexto(posicion) + posicionTexto(subposicion)))) return *x;
  error(posicionTexto(posicion) + posicionTexto(subposicion), v, "no es un número finito escrito con punto decimal");
}

Valor LectorArrayHost::opcion(std::size_t posicion, const Valor& filasHost, const char* nombreLista) const {
  const Valor& v = item(posicion);
  const auto opciones = opcionesDelHost(filasHost);
  if (!v.esEntero() || v.esBooleano())
    error(posicionTexto(posicion), v, std::string("no es un índice entero de ") + nombreLista);
  if (v.entero() < 0 || v.entero() >= static_cast<std::int64_t>(opciones.size()))
    error(posicionTexto(posicion), v,
          std::string("no es un índice de ") + nombreLista + ", que tiene " + std::to_string(opciones.size()) +
              " opciones");
  return opciones[static_cast<std::size_t>(v.entero())];
}

const Valor& arrayAImportar(const Valor& dado, const Valor& guardado) {
  const bool vacio = dado.esNada() || (dado.esSecuencia() && dado.tamano() == 0);
  return vacio ? guardado : dado;
}

void aplicarLectura(Instalacion& instalacion, const Asignaciones& asignaciones, const Valor& array) {
  const Valor guardado = array;  // `array` may be the object's own datosOriginalTesk
  for (const auto& [campo, valor] : asignaciones) instalacion.asignar(campo, valor);
  instalacion.datosOriginalTesk = guardado;
}

std::int64_t indiceEnListaHost(const Instalacion& instalacion, const Valor& texto, const Valor& filasHost,
                               const char* campo, const char* nombreLista) {
  const auto opciones = opcionesDelHost(filasHost);
  for (std::size_t i = 0; i < opciones.size(); ++i)
    if (igualEnHost(opciones[i], texto)) return static_cast<std::int64_t>(i);
  const std::string nombrado = texto.esTexto() ? "«" + texto.texto() + "»" : texto.repr();
  throw ErrorComplemento(instalacion.descripcion() + ": " + campo + " " + nombrado + " no está en la lista " +
                         nombreLista + " del host");
}

double numeroDeCampo(const Instalacion& instalacion, const Valor& valor, const char* campo) {
  if (valor.esEnteroOFlotante() && std::isfinite(valor.numero())) return valor.numero();
  throw ErrorComplemento(instalacion.descripcion() + ": " + campo + " no tiene un valor numérico (" + valor.repr() +
                         ")");
}

Valor textoNumero(double x) { return Valor(comun::formato::textoFlotante(x)); }

}  // namespace interfazTesk
