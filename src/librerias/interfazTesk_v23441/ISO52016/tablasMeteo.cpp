/*
 * Loads the climate lists from a dump file and keeps one shared copy for the program.
 */
#include "librerias/interfazTesk_v23441/ISO52016/tablasMeteo.h"

#include "sustitutoCalculo/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/volcado.h"

namespace interfazTesk::iso52016 {

TablasMeteo leerTablasMeteo(const std::filesystem::path& carpeta) {
  // The order in the file matters: the first value becomes climas and the second valoresMensuales.
  auto v = leerVolcado(carpeta / "clima.dump", 2);
  return {std::move(v[0]), std::move(v[1])};
}

const TablasMeteo& tablasMeteo() {
  static const TablasMeteo listas = leerTablasMeteo(externos::noPyd::rutaActual());
  return listas;
}

}  // namespace interfazTesk::iso52016
