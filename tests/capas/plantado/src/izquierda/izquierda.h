#pragma once
// Two folders of one level: neither may include the other.
#include "derecha/derecha.h"  // plantado
