#pragma once
// Loads the module of the outside wizard windows: registers each under its name, for the set-up
// panel's commands to open. Idempotent.

namespace externos {

void cargarAsistentes();

}  // namespace externos
