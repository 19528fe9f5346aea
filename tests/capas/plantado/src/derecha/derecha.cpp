#include "derecha/derecha.h"
#include "izquierda/izquierda.h"  // plantado
