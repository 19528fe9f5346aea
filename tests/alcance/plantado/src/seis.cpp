#include "base/vuelta.h"
