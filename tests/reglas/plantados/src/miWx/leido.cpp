#include "leido.hpp"
#include "tabla.inc"
