/*
 * Looks up the class name of an envelope element in a constant table and copies the row's values
 * into the element or into a host array. Both writers go through the same lookup with
 * nombreClase(), so a class without a row fails in either of them with ErrorComplemento. The table
 * is the sole shared state and is read-only, so a new class needs its row here before its elements
 * can be given a type.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"

#include <array>
#include <string>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "tesk/filas/cerramiento.h"

namespace interfazTesk::envolvente {

namespace {

constexpr const char* kParticion = "Partición Interior";

// The array size must equal the number of rows: a spare entry would have a null `clase`, which the
// comparison in tipoElemento cannot read. In the last column null and "" differ: null leaves an
// element's orientation alone, "" overwrites it.
constexpr std::array<TipoElemento, 28> kTipos{{
    {"FachadaExteriorDefecto", "Fachada", "aire", "Por defecto", nullptr},
    {"FachadaExteriorEstimada", "Fachada", "aire", "Estimadas", nullptr},
    {"FachadaExteriorConocida", "Fachada", "aire", "Conocidas", nullptr},
    {"FachadaTerrenoDefecto", "Fachada", "terreno", "Por defecto", ""},
    {"FachadaTerrenoConocida", "Fachada", "terreno", "Conocidas", ""},
    {"FachadaTerrenoEstimada", "Fachada", "terreno", "Estimadas", ""},
    {"Medianera", "Fachada", "edificio", "Conocidas", ""},
    {"CubiertaExteriorDefecto", "Cubierta", "aire", "Por defecto", "Techo"},
    {"CubiertaExteriorEstimada", "Cubierta", "aire", "Estimadas", "Techo"},
    {"CubiertaExteriorConocida", "Cubierta", "aire", "Conocidas", "Techo"},
    {"CubiertaTerrenoDefecto", "Cubierta", "terreno", "Por defecto", "Techo"},
    {"CubiertaTerrenoConocida", "Cubierta", "terreno", "Conocidas", "Techo"},
    {"CubiertaTerrenoEstimada", "Cubierta", "terreno", "Estimadas", "Techo"},
    {"SueloExteriorDefecto", "Suelo", "aire", "Por defecto", "Suelo"},
    {"SueloExteriorConocida", "Suelo", "aire", "Conocidas", "Suelo"},
    {"SueloExteriorEstimada", "Suelo", "aire", "Estimadas", "Suelo"},
    // Sent to the host as an estimated floor on the ground.
    {"SueloTerrenoConocido", "Suelo", "terreno", "Estimadas", "Suelo"},
    {"SueloTerrenoDefecto", "Suelo", "terreno", "Por defecto", "Suelo"},
    {"SueloTerrenoEstimado", "Suelo", "terreno", "Estimadas", "Suelo"},
    {"ParticionInteriorVerticalConocida", kParticion, "vertical", "Conocidas", ""},
    {"ParticionInteriorVerticalDefecto", kParticion, "vertical", "Por defecto", ""},
    {"ParticionInteriorVerticalEstimada", kParticion, "vertical", "Estimadas", ""},
    {"ParticionHorizontalSuperiorConocida", kParticion, "horizontal superior", "Conocidas", ""},
    {"ParticionHorizontalSuperiorDefecto", kParticion, "horizontal superior", "Por defecto", ""},
    {"ParticionHorizontalSuperiorEstimada", kParticion, "horizontal superior", "Estimadas", ""},
    {"ParticionHorizontalInferiorConocida", kParticion, "horizontal inferior", "Conocidas", ""},
    {"ParticionHorizontalInferiorDefecto", kParticion, "horizontal inferior", "Por defecto", ""},
    {"ParticionHorizontalInferiorEstimada", kParticion, "horizontal inferior", "Estimadas", ""},
}};

}  // namespace

// Linear search by exact, case-sensitive name. The reference points into static storage, so
// callers may keep it.
const TipoElemento& tipoElemento(std::string_view clase) {
  for (const TipoElemento& t : kTipos)
    if (clase == t.clase) return t;
  throw comun::ErrorComplemento("No hay tipo de cerramiento para la clase " + std::string(clase));
}

void fijarTipo(Cerramiento& e) {
  const TipoElemento& t = tipoElemento(e.nombreClase());
  e.tipo = t.tipo;
  e.enContactoCon = t.enContactoCon;
  e.modoDefinicionU = t.modo;
  // For FachadaExteriorDefecto the null skips the assignment; for Medianera the orientation
  // becomes "".
  if (t.orientacion) e.orientacion = t.orientacion;
}

// Writes the orientation of the row, not e.orientacion, so a value changed on the element does not
// reach the array. The row's orientation must not be null, since it is not tested here as it is in
// fijarTipo.
comun::Valor conOrientacionDelTipo(comun::Valor array, const Cerramiento& e) {
  intercambio::poner(array, tesk::filas::Cerramiento::kOrientacion, comun::Valor(tipoElemento(e.nombreClase()).orientacion));
  return array;
}

}  // namespace interfazTesk::envolvente
