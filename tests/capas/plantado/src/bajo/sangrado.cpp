// An indented directive.
#if 1
  #  include "alto/alto.h"  // plantado
#endif
