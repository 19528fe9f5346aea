#pragma once
#include "ciclo.h"
