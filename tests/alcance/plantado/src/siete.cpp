// The include below names its header only through this macro.
#define CABECERA_BASE <base/cabecera.h>
#include CABECERA_BASE
