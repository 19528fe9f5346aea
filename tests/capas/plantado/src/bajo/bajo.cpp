#include "bajo/bajo.h"
