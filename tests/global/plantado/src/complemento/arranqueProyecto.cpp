// The start-up may leave its project in the shared state: not reported.
#include "complemento/estadoComun.h"

namespace complemento {

void dejarProyecto() { vg().proyecto.reset(); }

}  // namespace complemento
