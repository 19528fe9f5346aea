#pragma once
// The climate-zone fields a project and a locality share: HE1, HE4 and NBE, required, with their labels
// and choices.

#include "modelosBase/Campo.h"

namespace interfazTesk {

modelosBase::DefinicionCampo campoZonaHE1();
modelosBase::DefinicionCampo campoZonaHE4();
modelosBase::DefinicionCampo campoZonaNBE();

}  // namespace interfazTesk
