/*
 * Holds a fixed list that pairs orientation keys with climate table columns, and looks a key up by
 * scanning it.
 */
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace interfazTesk::iso52016 {

const std::vector<std::pair<std::string, int>>& diccionarioColumnas() {
  static const std::vector<std::pair<std::string, int>> columnas = {
      {"TECHO", 14},   {"NORTE", 15},  {"NE", 16},   {"ESTE", 17},    {"SE", 18},   {"SUR", 19},
      {"SO", 20},      {"OESTE", 21},  {"NO", 22},   {"NORTE45", 23}, {"NE45", 24}, {"ESTE45", 25},
      {"SE45", 26},    {"SUR45", 27},  {"SO45", 28}, {"OESTE45", 29}, {"NO45", 30},
  };
  return columnas;
}

// "NORTE45" gives 23, while "norte" gives -1, which must be tested before it is used as an index.
int columnaOrientacion(const std::string& clave) {
  for (const auto& [k, c] : diccionarioColumnas())
    if (k == clave) return c;
  return -1;
}

}  // namespace interfazTesk::iso52016
