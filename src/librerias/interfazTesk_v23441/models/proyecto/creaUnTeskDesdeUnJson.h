#pragma once
// A host project file of a large tertiary building from a JSON description of its spaces, opaque
// envelope, windows and lighting.

#include <filesystem>
#include <memory>

namespace interfazTesk {

class Proyecto;

// Reads the blank large-tertiary host project `proyectoBase` into a new project, adds a zone per space,
// an element per envelope entry, a known window with its setback per window entry and a known lighting
// installation per lit space (the base project's installations are dropped), sets the programme to
// "Gran Terciario" and saves the project to `salida`. Names are looked up in the new project only. A
// missing key or member, a value of the wrong kind, an unknown name or a target efficiency of 0 throws
// ErrorComplemento naming the list, the entry and the member; then nothing is written and the objects
// made are deleted. Gives the new project.
std::shared_ptr<Proyecto> creaUnTeskDesdeUnJson(const std::filesystem::path& ficheroJson,
                                                const std::filesystem::path& proyectoBase,
                                                const std::filesystem::path& salida);

}  // namespace interfazTesk
