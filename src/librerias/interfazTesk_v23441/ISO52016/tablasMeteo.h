#pragma once
// Data module tablasMeteo: the climate fixture lists of "clima.dump" in noPyd::rutaActual().

#include <filesystem>

#include "comun/Valor.h"

namespace interfazTesk::iso52016 {

struct TablasMeteo {
  comun::Valor climas, valoresMensuales;
};

// The two lists of the file in `carpeta`, in that order (leerVolcado's errors).
TablasMeteo leerTablasMeteo(const std::filesystem::path& carpeta);

// The lists of the installation's file, read at the first call; a failed read throws and the next call
// tries again.
const TablasMeteo& tablasMeteo();

}  // namespace interfazTesk::iso52016
