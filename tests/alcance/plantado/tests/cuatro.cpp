#include "base/ciclo.h"
