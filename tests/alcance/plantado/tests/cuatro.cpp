#include <base/ciclo.h>
