#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

comun::Valor Proyecto::getArrayAplicacionTeskHuecos() {
  comun::Lista objetos;
  for (const auto& hueco : inversos<Hueco>("huecos")) {
    if (hueco->esCorrecto())
      objetos.push_back(hueco->exportarAAplicacionTesk());
    else
      erroresExportacion.elementosLista().push_back(comun::Valor(hueco));
  }
  return comun::Valor::lista(std::move(objetos));
}

}  // namespace interfazTesk
