// The zones: one per gbXML Space but the temporary one of a project without zones.

#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/identificadoresGbXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk::importacion {

void importarZonas(ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  for (const Elemento& space : c.indice.deNombre("g:Space")) {
    const std::string id = l.atributoObligatorio(space, "id");
    // Skipped before anything else is read, so a Space with either id needs no name or area and is
    // never registered.
    if (id == gbxml::ids::kNombreEdificioObjeto || id == gbxml::ids::kSpaceEdificioObjeto) continue;
    const auto zona = c.crear<Zona>();
    // g:Name has to exist, but one without text is accepted.
    zona->nombre = l.hijoObligatorio(space, "g:Name").texto().value_or("");
    zona->superficie = l.numero(l.hijoObligatorio(space, "g:Area"), "g:Area");
    enlazar(zona->proyecto, c.proyecto);
    // Registered by Space id rather than by name, since two zones may share a name and
    // zonaDeNombre would then find only the last.
    c.registrarZona(id, zona);
  }
}

}  // namespace interfazTesk::importacion
