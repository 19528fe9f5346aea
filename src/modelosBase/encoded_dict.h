#pragma once

#include "comun/Diccionario.h"

namespace modelosBase {

// A record's values made ready for JSON: the same keys, byte texts (at any depth) turned into
// Unicode from the host's code page. Values JSON cannot hold (model or host objects) throw.
comun::Diccionario encoded_dict(const comun::Diccionario& d);

}  // namespace modelosBase
