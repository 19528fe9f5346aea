// The host's own rating of a measure set reading an entry by position.
#include "tesk/filas/fila.h"

bool aislaFachadas(const comun::Valor& entrada) { return &entrada[2][0] != nullptr; }  // plantado: filaHostPorPosicion
