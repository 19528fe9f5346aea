#include "base/intermedia.h"
