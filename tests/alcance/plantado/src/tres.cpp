#include "base/ciclo.h"
#include "fuera/deLaRaiz.h"
#include <vector>
