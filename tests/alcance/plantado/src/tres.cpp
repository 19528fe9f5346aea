#include <vector>

#include "base/ciclo.h"
