/*
 * Resolves the ISO 52016 data folders, letting a process-wide override replace each hourly folder.
 */
#include "sustitutoCalculo/noPyd.h"

#include <utility>

#include "tesk/carpetaDatos.h"

namespace externos::noPyd {

const std::filesystem::path& rutaActual() {
  static const std::filesystem::path carpeta =
      tesk::carpetaDatos() / "librerias" / "interfazTesk_v23441" / "ISO52016";
  return carpeta;
}

namespace {
// Empty means not set, so the default applies.
std::filesystem::path climasFijada, calendariosFijada;
}

std::filesystem::path rutaClimas() { return climasFijada.empty() ? rutaActual() / "climasHorarios" : climasFijada; }

std::filesystem::path rutaCalendarios() {
  return calendariosFijada.empty() ? rutaActual() / "calendariosHorarios" : calendariosFijada;
}

// Replaces both overrides at once; passing an empty path returns that folder to its default.
void fijarRutasHorarias(std::filesystem::path climas, std::filesystem::path calendarios) {
  climasFijada = std::move(climas);
  calendariosFijada = std::move(calendarios);
}

}  // namespace externos::noPyd
