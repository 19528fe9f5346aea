// Proyecto: its zones and sub-zones to and from the bridge's host zone list.

#include <set>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::Valor;

void Proyecto::importarDeTeskZonas() {
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  const Valor zonasHost = tesk->listadoZonas();
  for (std::size_t i = 0; i < zonasHost.tamano(); ++i) {
    const Valor& z = zonasHost.elementos()[i];
    try {
      // A sub-zone's import may already have made this zone as its root. With a host list of S
      // hanging from Z, then Z, reading S creates Z, and Z's own turn is skipped. A repeated name
      // is skipped likewise, and the first stays.
      if (getZona(::tesk::atributo(z, "nombre"))) continue;
      std::shared_ptr<Zona> zona;
      if (::tesk::atributo(z, "raiz") == Valor("Edificio Objeto"))
        zona = modelosBase::nuevo<Zona>();
      else
        zona = modelosBase::nuevo<Subzona>();
      // Set before the import, because a sub-zone looks for its root through its project.
      zona->proyecto = yo;
      zona->importarDeTesk(z);
    } catch (const comun::ErrorComplemento& e) {
      throw comun::ErrorComplemento("Zona " + std::to_string(i) + " del host: " + e.what());
    }
  }
}

void Proyecto::exportarAAplicacionTeskZonas() {
  comun::Lista zonas;
  std::vector<Valor> errores;
  std::set<const Zona*> fuera;
  // Zones failing their own check, known before the walk so a sub-zone can tell its root is left out.
  const auto todas = inversos<Zona>("zonas");
  for (const auto& z : todas)
    if (!z->esCorrecto()) fuera.insert(z.get());
  // Climbs from a sub-zone through its roots; true as soon as a root is missing or is itself left
  // out, at whatever depth. A zone that is no sub-zone gives false at once.
  const auto colgandoDeFuera = [&](const Zona& z) {
    std::size_t pasos = 0;
    // A chain without repeats cannot be longer than the number of zones, so the step limit ends
    // the walk if the roots form a circle.
    for (auto s = dynamic_cast<const Subzona*>(&z); s && pasos <= todas.size(); ++pasos) {
      const auto raiz = s->zonaRaiz.get();
      if (!raiz || fuera.count(raiz.get())) return true;
      s = dynamic_cast<const Subzona*>(raiz.get());
    }
    return false;
  };
  for (const auto& z : todas) {
    if (fuera.count(z.get())) {
      errores.emplace_back(z);
    } else if (colgandoDeFuera(*z)) {
      errores.push_back(Valor::tupla(
          {Valor(z), Valor("La subzona " + z->nombre.str() + " cuelga de una zona que no se exporta; no se ha exportado")}));
    } else {
      zonas.push_back(z->exportarAAplicacionTesk());
    }
  }
  for (Valor& e : errores) erroresExportacion.elementosLista().push_back(std::move(e));
  // The host's list is replaced only after every zone has been exported, so an exception in the
  // loop leaves it as it was.
  tesk->datosEnvolvente.elementosLista().at(3) = Valor::lista(std::move(zonas));
}

}  // namespace interfazTesk
