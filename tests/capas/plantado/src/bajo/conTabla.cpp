#include "tabla.inc"
