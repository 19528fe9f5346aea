#include "cabecera.h"
