#pragma once
// Every failure of the layout engine: bad mark-up, style command or value, a missing face or image,
// content that no page can hold, an output that cannot be written.

#include "comun/ErrorComplemento.h"

namespace maquetacion {

class ErrorMaquetacion : public comun::ErrorComplemento {
public:
  using comun::ErrorComplemento::ErrorComplemento;
};

}  // namespace maquetacion
