/*
 * Declares, without bodies, the helpers that take a cell's position as a number, so a call can
 * pass either a literal or a constant of the row layout. The one body, at the end, passes a
 * literal to the single-position overload of numero.
 */
#pragma once
// The installations' cell helpers, and a reader of the header kind.
#include <cstddef>

#include "tesk/filas/fila.h"

namespace interfazTesk {
// Positions are unsigned here: Fila::kContacto, -1, would convert to the largest std::size_t.
const comun::Valor& celdaTesk(const comun::Valor& lista, std::size_t posicion, const char* quien);
double numeroTesk(const comun::Valor& lista, std::size_t posicion, const char* quien);

struct LectorArrayHost {
  const comun::Valor& item(std::size_t posicion) const;
  double numero(std::size_t posicion) const;
  double numero(std::size_t posicion, std::size_t subposicion) const;
  const comun::Valor& lista(std::size_t posicion, std::size_t longitud) const;
  comun::Valor opcion(std::size_t posicion, const comun::Valor& filasHost, const char* nombreLista) const;
};

struct EquipoGeneracion {
  const comun::Valor& celdaArray(std::size_t posicion) const;
  const comun::Valor& celdaBloque(std::size_t posicion) const;
  double numeroBloque(std::size_t posicion, const char* campo) const;
  double numeroCelda(const comun::Valor& lista, std::size_t posicion, const char* ruta, const char* campo) const;
};

struct DepositoAcumulacion {
  // Inside this struct, the member hides the free function of the same name.
  double numeroTesk(std::size_t posicion, const char* campo);
};
}  // namespace interfazTesk

inline double caudalDe(const interfazTesk::LectorArrayHost& l) { return l.numero(2); }  // plantado: filaHostPorPosicion
