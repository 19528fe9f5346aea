#pragma once
// Data module agendasUso: the calendar fixture lists of "calendarios.dump" in noPyd::rutaActual().

#include <filesystem>

#include "comun/Valor.h"

namespace interfazTesk::iso52016 {

struct AgendasUso {
  comun::Valor calendarios, periodosAnuales, periodosDiarios;
};

// The three lists of the file in `carpeta`, in that order (leerVolcado's errors).
AgendasUso leerAgendasUso(const std::filesystem::path& carpeta);

// The lists of the installation's file, read at the first call; a failed read throws and the next call
// tries again.
const AgendasUso& agendasUso();

}  // namespace interfazTesk::iso52016
