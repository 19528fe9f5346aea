#pragma once
// Below alto, yet it includes it.

#include "alto/alto.h"  // plantado

inline int bajo() { return 1; }
