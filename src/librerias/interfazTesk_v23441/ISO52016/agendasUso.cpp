/*
 * Loads the three calendar lists by their position in the dump; the installation's copy sits in a
 * function-local static, so all callers share one object.
 */
#include "librerias/interfazTesk_v23441/ISO52016/agendasUso.h"

#include "sustitutoCalculo/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/volcado.h"

namespace interfazTesk::iso52016 {

AgendasUso leerAgendasUso(const std::filesystem::path& carpeta) {
  auto v = leerVolcado(carpeta / "calendarios.dump", 3);
  return {std::move(v[0]), std::move(v[1]), std::move(v[2])};
}

const AgendasUso& agendasUso() {
  static const AgendasUso listas = leerAgendasUso(externos::noPyd::rutaActual());
  return listas;
}

}  // namespace interfazTesk::iso52016
