/*
 * Builds the text of an import failure from its place and its reason, leaving out the parts that
 * are not known; an id is shown only beside its element.
 */
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"

#include <utility>

#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace interfazTesk::importacion {

namespace {

std::string mensaje(const std::string& motivo, const LugarImportacion& l) {
  std::string m = l.documento.empty() ? comun::traducido("Error al importar")
                                      : comun::traducidoCon("Error al importar el documento {}", {l.documento});
  if (l.linea > 0) m += ", " + comun::traducidoCon("línea {}", {std::to_string(l.linea)});
  if (!l.elemento.empty()) {
    m += ", " + comun::traducidoCon("elemento «{}»", {l.elemento});
    if (l.id) m += " (id «" + comun::recortado(*l.id) + "»)";
  }
  if (!l.parte.empty()) m += ", «" + l.parte + "»";
  m += ": " + motivo;
  if (l.texto) m += ": «" + comun::recortado(*l.texto) + "»";
  return m;
}

}  // namespace

// The base class is built first, while motivo and lugar are still whole; they are moved into the
// members afterwards. Moving them any earlier would leave the message without its data.
ErrorImportacion::ErrorImportacion(std::string motivo, LugarImportacion lugar)
    : comun::ErrorComplemento(mensaje(motivo, lugar)), motivo_(std::move(motivo)), lugar_(std::move(lugar)) {}

}  // namespace interfazTesk::importacion
