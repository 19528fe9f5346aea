/*
 * Reduces the inputs of the hourly model to one hexadecimal key by feeding them, in a fixed order,
 * to a single running digest that starts with versionModelo, so equal inputs built under the same
 * version give the same text.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/EntradasHorarias.h"

#include <sstream>

#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/Resumen.h"

namespace interfazTesk::iso52016 {

namespace {

// Raised when the model's build from these inputs changes, so that a key is not taken for another's.
constexpr std::uint64_t versionModelo = 1;

void anade(Resumen& r, const std::vector<FilaHoraria>& filas) {
  // The row count goes in before the rows. Opaque and window rows follow one another in the same
  // digest, so without it a row moved from the end of one list to the start of the other would
  // leave the key unchanged.
  r.anade(static_cast<std::uint64_t>(filas.size()));
  for (const auto& f : filas) {
    for (const std::string* t : {&f.subTipo, &f.clase, &f.orientacion}) r.anade(std::string_view(*t));
    for (const double d : {f.uSinResistenciasSuperficiales, f.kappa, f.area, f.aSol, f.g, f.hci, f.hce,
                           f.factorVistaCielo})
      r.anade(d);
  }
}

}  // namespace

std::string EntradasHorarias::clave() const {
  Resumen r;
  r.anade(versionModelo);
  const auto& o = opciones;
  for (const double d : {o.A_use, o.volumen, o.tasaVentilacion, o.potenciaEspecificaIluminacion, H_tb}) r.anade(d);
  for (const std::string* t : {&o.clima, &o.tipoCalendarioHoras, &o.tipoCalendarioIntensidad})
    r.anade(std::string_view(*t));
  r.anade(static_cast<std::uint64_t>(residencial));
  anade(r, opacos);
  anade(r, huecos);
  r.anade(umbrales);
  r.anade(static_cast<std::uint64_t>(correccionesSolares.size()));
  for (const auto& serie : correccionesSolares) r.anade(serie);
  r.anade(archivos);
  std::ostringstream hex;
  hex << std::hex << r.valor();
  return hex.str();
}

}  // namespace interfazTesk::iso52016
