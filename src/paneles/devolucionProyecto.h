#pragma once
// The add-on's project written back to the host when a window leaves the add-on.

namespace externos {
class Proyecto;
}

namespace paneles {

// The project written back to the host (externos::Proyecto::exportarAInterfazTesk) under a progress
// dialog. A failure is shown in the add-on's message box, and the caller stays open: false. True
// when written.
bool devolverProyectoAlHost(externos::Proyecto& proyecto);

}  // namespace paneles
