#pragma once
// The interface model's static registries a test leaves behind, emptied: every class of the module,
// the projects too (the municipality list made at load stays, as it does between host projects).

namespace interfazTesk::pruebas {

void vaciarRegistrosModelo();

}  // namespace interfazTesk::pruebas
