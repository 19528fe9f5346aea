/*
 * Turns the model's kind names into the export's words by plain comparison or substring search,
 * with a fallback word for unmatched kinds, and reads image files whole into Base64 text.
 */
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"

namespace interfazTesk {

using comun::Valor;

std::string getTipoHueco(const Valor& tipo) {
  if (tipo == Valor("HuecoEstimado")) return "EstimatedWindow";
  if (tipo == Valor("PuertaEstimada")) return "EstimatedDoor";
  return "Window";
}

std::string getLoopType(const Valor& tipo) {
  if (tipo == Valor("ACS")) return "DomesticHotWater";
  if (tipo == Valor("calefaccion")) return "HotWater";
  return "CoolWater";
}

std::string tipoFormateado(std::string_view tipo) {
  // "Defecto" is tested first, so a name holding both words gives "Default". The search is
  // case-sensitive.
  if (tipo.find("Defecto") != std::string_view::npos) return "Default";
  if (tipo.find("Estimado") != std::string_view::npos || tipo.find("Estimada") != std::string_view::npos)
    return "Estimated";
  return "Known";
}

std::string codificar_imagen_base64(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  if (!archivo) throw comun::ErrorComplemento("No se puede abrir el archivo de imagen " + ruta.string());
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    // Stream-buffer iterators bypass the stream's own error handling, so the flag is set by hand
    // to let the single check below report the failure instead of encoding partial bytes.
    archivo.setstate(std::ios::badbit);  // a folder, or a read error of the device
  }
  if (archivo.bad()) throw comun::ErrorComplemento("No se puede leer el archivo de imagen " + ruta.string());
  return comun::codificarBase64(bytes);
}

}  // namespace interfazTesk
