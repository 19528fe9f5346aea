#pragma once
// A header no unit reads: its includes escape the compiler, so the check names it. plantado-archivo
#include "alto/alto.h"
