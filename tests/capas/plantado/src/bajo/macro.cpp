// A name given by a macro.
#define CABECERA_ALTA "alto/alto.h"
#include CABECERA_ALTA  // plantado
