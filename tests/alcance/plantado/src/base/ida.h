#pragma once
// On a loop with vuelta.h, and then on to the header: the loop must not hide that vuelta.h reaches it.
#include "base/vuelta.h"
#include "base/cabecera.h"
