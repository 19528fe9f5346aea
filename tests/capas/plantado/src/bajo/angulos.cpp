// The include folder's file, named between angle brackets.
#include <alto/alto.h>  // plantado
