// A page that reaches for the run's project instead of being handed it: the check must name it.
#include "complemento/estadoComun.h"

namespace paneles {

bool hayProyecto() { return complemento::vg().proyecto != nullptr; }

}  // namespace paneles
