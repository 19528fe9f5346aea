/*
 * Flattens the rating engine's radiation rows into a list of lowered-blind fractions, one entry
 * per zone, orientation and threshold: 20 × 9 × 3 = 540. The list is built on the first call and
 * shared afterwards; if a row cannot be found the build throws, and the next call tries again.
 */
#include "sustitutoCalculo/tiempoPersianasBajadas.h"

#include <map>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/motorCalificacion.h"

namespace externos::tiempoPersianasBajadas {

namespace {

using tesk::Calculos::motorCalificacion::FilaRadiacion;

// Both names must match exactly; null tells the caller to try the next zone name.
const FilaRadiacion* buscar(const std::string& zona, const std::string& orientacion) {
  for (const FilaRadiacion& f : tesk::Calculos::motorCalificacion::filasRadiacion())
    if (f.zona == zona && f.orientacion == orientacion) return &f;
  return nullptr;
}

}  // namespace

const std::vector<InstanciaPersianasBajadas>& listadoInstanciasPersianasBajadas() {
  static const std::vector<InstanciaPersianasBajadas> listado = [] {
    const std::pair<const char*, const char*> orientaciones[] = {
        {"Norte", "N"}, {"NE", "NE"}, {"Este", "E"},  {"SE", "SE"},    {"Sur", "S"},
        {"SO", "SW"},   {"Oeste", "W"}, {"NO", "NW"}, {"Techo", "HZ"}};
    std::vector<InstanciaPersianasBajadas> r;
    for (const char* z : {"alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3", "A4", "B1", "B2",
                          "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"}) {
        const std::string zona = z;
        // The suffix "c" goes on every island name, so "D3" becomes "D3c"; only the "alpha" prefix
        // is rewritten.
        const std::string isla = (zona.rfind("alpha", 0) == 0 ? "Alfa" + zona.substr(5) : zona) + "c";
        for (const auto& [host, tabla] : orientaciones) {
          const FilaRadiacion* fila = buscar(zona, tabla);
          if (!fila) fila = buscar(isla, tabla);
          // Last resort, reached only after both of A1's own names failed.
          if (!fila && zona == "A1") fila = buscar("A2c", tabla);
          if (!fila)
            throw comun::ErrorComplemento(
                comun::traducidoCon("Tiempo de persianas bajadas: sin datos de la zona {}, {}", {zona, host}));
          const std::pair<double, const std::array<double, 12>*> umbrales[] = {
              {200.0, &fila->fraccionSombra200}, {300.0, &fila->fraccionSombra300}, {500.0, &fila->fraccionSombra500}};
          // Entries carry the host's orientation name; the table's code, such as "SW" for "SO",
          // serves only for the lookup.
          for (const auto& [umbral, fracciones] : umbrales) r.push_back({host, umbral, zona, *fracciones});
        }
      }
    return r;
  }();
  return listado;
}

}  // namespace externos::tiempoPersianasBajadas
