#pragma once
// The add-on's project written back to the host when a window leaves the add-on.

#include <functional>

namespace externos {
class Proyecto;
}

namespace paneles {

// The project written back to the host (externos::Proyecto::exportarAInterfazTesk) under a progress
// dialog, then `guardar`, what the host does with it before the window goes (the simulator's
// `asistente` saves its file; none: nothing more). True when the window may go. A write-back that
// fails is shown in the add-on's message box: false, the caller stays open. A save that `guardar`
// refuses (it throws) is said with its reason, asking whether to leave without saving: No, the
// default, keeps the window and the session's work (false); Yes leaves the file as it is (true).
bool devolverProyectoAlHost(externos::Proyecto& proyecto, const std::function<void()>& guardar = {});

}  // namespace paneles
