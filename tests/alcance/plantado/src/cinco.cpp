#include "base/ida.h"
