/*
 * Gives a value one above bajo(), so alto() returns 2.
 */
#pragma once

#include "bajo/bajo.h"

inline int alto() { return bajo() + 1; }
