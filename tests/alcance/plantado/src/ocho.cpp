#include <base/intermedia.h>
