// A directive split by a backslash.
// plantado+1
#include \
  "alto/alto.h"
