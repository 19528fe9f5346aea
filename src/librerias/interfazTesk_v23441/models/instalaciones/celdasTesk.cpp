/*
 * Reads cells of nested host lists by position and reports a failure with the path of the cell.
 * celdaTesk checks shape and range, numeroTesk adds the conversion to a number on top of it, and
 * rutaCelda builds the path text used in the messages. textoTesk works the other way, turning a
 * field into the text written to the host.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

std::string rutaCelda(const std::string& padre, std::size_t posicion) {
  return padre + "[" + std::to_string(posicion) + "]";
}

const Valor& celdaTesk(const Valor& lista, std::size_t posicion, const std::string& quien, const std::string& ruta) {
  // An empty path means the list is the row itself, so the message then speaks of the row, not of
  // a cell.
  if (!lista.esSecuencia())
    throw ErrorComplemento(ruta.empty() ? comun::traducidoCon("{}: la fila no es una lista: {}", {quien, comun::valorMostrado(lista)})
                                        : comun::traducidoCon("{}: la celda {} no es una lista: {}",
                                                              {quien, ruta, comun::valorMostrado(lista)}));
  if (posicion >= lista.tamano())
    throw ErrorComplemento(comun::traducidoCon("{}: falta la celda {} en {}",
                                               {quien, rutaCelda(ruta, posicion), comun::valorMostrado(lista)}));
  return lista[static_cast<long>(posicion)];
}

double numeroTesk(const Valor& lista, std::size_t posicion, const std::string& quien, const std::string& ruta) {
  const Valor& v = celdaTesk(lista, posicion, quien, ruta);
  // With ruta "[7][5]" and position 1 the error names "[7][5][1]".
  if (const auto x = valorFlotanteSiLoEs(v, quien + ": la celda " + rutaCelda(ruta, posicion))) return *x;
  throw ErrorComplemento(
      comun::traducidoCon("{}: la celda {} ({}) no es un número", {quien, rutaCelda(ruta, posicion), comun::valorMostrado(v)}));
}

Valor textoTesk(const Valor& valor) {
  if (valor.esFlotante()) return Valor(comun::formato::textoFlotante(valor.numero()));
  return Valor(valor.str());
}

}  // namespace interfazTesk
