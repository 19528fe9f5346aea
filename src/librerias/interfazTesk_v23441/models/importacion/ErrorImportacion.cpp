#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"

#include <utility>

#include "comun/traduccion.h"

namespace interfazTesk::importacion {

namespace {

// Long texts (a picture, a fuzzed value) are cut in the message.
std::string recorta(const std::string& texto) {
  constexpr std::size_t kMaximo = 80;
  if (texto.size() <= kMaximo) return texto;
  std::size_t corte = kMaximo;
  while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) --corte;  // UTF-8 boundary
  return texto.substr(0, corte) + "…";
}

std::string mensaje(const std::string& motivo, const LugarImportacion& l) {
  std::string m = l.documento.empty() ? comun::traducido("Error al importar")
                                      : comun::traducidoCon("Error al importar el documento {}", {l.documento});
  if (l.linea > 0) m += ", " + comun::traducidoCon("línea {}", {std::to_string(l.linea)});
  if (!l.elemento.empty()) {
    m += ", " + comun::traducidoCon("elemento «{}»", {l.elemento});
    if (l.id) m += " (id «" + recorta(*l.id) + "»)";
  }
  if (!l.parte.empty()) m += ", «" + l.parte + "»";
  m += ": " + motivo;
  if (l.texto) m += ": «" + recorta(*l.texto) + "»";
  return m;
}

}  // namespace

ErrorImportacion::ErrorImportacion(std::string motivo, LugarImportacion lugar)
    : comun::ErrorComplemento(mensaje(motivo, lugar)), motivo_(std::move(motivo)), lugar_(std::move(lugar)) {}

}  // namespace interfazTesk::importacion
