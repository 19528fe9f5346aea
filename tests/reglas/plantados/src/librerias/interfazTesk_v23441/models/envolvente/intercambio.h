#pragma once
// The interface model's row helpers, and a reader of the header kind.
#include "tesk/filas/fila.h"

namespace interfazTesk::intercambio {
const comun::Valor& item(const comun::Valor& lista, long indice, const char* que);
comun::Valor posicion(const comun::Valor& lista, long i);
double posicionNumero(const comun::Valor& lista, long i);
const comun::Valor& delArray(const comun::Valor& array, long indice);
const comun::Valor& datosConcretos(const comun::Valor& array, long indice = 9);
void poner(comun::Valor& array, long indice, comun::Valor valor);
}  // namespace interfazTesk::intercambio

inline const comun::Valor& zonaEnCabecera(const comun::Valor& fila) { return fila[-2]; }  // plantado: filaHostPorPosicion
