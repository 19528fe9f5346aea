#pragma once
// The host's process-wide developer-mode flag, which a host may publish to every module of its
// process or not publish at all. The simulator takes it from the variable TESK_MODO_DESARROLLADOR:
// "1" publishes true, "0" false, "ausente" nothing; unset or empty, it publishes false (the
// production plug-in folder).

#include <optional>

namespace tesk {

// The published flag; nothing when the host publishes none. Any other setting throws
// ErrorComplemento naming it.
std::optional<bool> modoDesarrollador();

}  // namespace tesk
