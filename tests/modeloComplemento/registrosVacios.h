#pragma once
// The static registries a test leaves behind, emptied: the add-on's classes and the interface model's
// (the project and municipality lists of the interface model stay, as they do between host projects).

namespace externos::pruebas {

void vaciarRegistros();

}  // namespace externos::pruebas
