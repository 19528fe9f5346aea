// The last step of the walk: every installation element of either document that no step brought in
// or named is named here, so that none is left out without a word.

#include <string>

#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/valoresImportacion.h"

namespace interfazTesk::importacion {

namespace {

std::string motivoIluminacion(const ContextoImportacion& c, const Elemento& e) {
  const auto id = e.atributo("id");
  if (id && primeroConId(c, c.raizXML, "d:LightingSystem", *id) != e)
    return "otro d:LightingSystem con el mismo id va antes; este no se lee";
  return "ningún g:LightingSystem tiene ese id";
}

// The installation elements the documents may hold: generators, tanks, lighting, air units, fans,
// pumps, and the gbXML equipment kinds the import has no class for (fans and coils of air loops,
// towers outside a hydronic loop, internal and external equipment). `motivo`: why one that no step
// dealt with is left out; null where every such element is read by its step.
struct ElementoInstalacion {
  const char* nombre;
  std::string (*motivo)(const ContextoImportacion&, const Elemento&);
  const char* motivoFijo = nullptr;
};
const ElementoInstalacion kElementos[] = {
    {"g:HydronicLoopEquipment", nullptr, "no es hijo de un g:HydronicLoop"},
    {"g:AirLoopEquipment", nullptr, "equipo del documento gbXML para el que la importación no tiene clase"},
    {"g:IntEquip", nullptr, "equipo del documento gbXML para el que la importación no tiene clase"},
    {"g:ExtEquip", nullptr, "equipo del documento gbXML para el que la importación no tiene clase"},
    {"g:LightingSystem", nullptr, nullptr},
    {"d:HydronicLoopEquipment", motivoGeneradorNoImportado},
    {"d:HydronicLoopDHW", nullptr, "un depósito se importa con su generador, de los datos de este; suelto no se lee"},
    {"d:LightingSystem", motivoIluminacion},
    {"d:AirPrimaryEquipment", nullptr, nullptr},
    {"d:VentilationFan", nullptr, nullptr},
    {"d:Pump", nullptr, nullptr},
};

}  // namespace

void avisarInstalacionesNoImportadas(ContextoImportacion& c) {
  for (const ElementoInstalacion& fila : kElementos) {
    const Elemento& raiz = std::string_view(fila.nombre).starts_with("g:") ? c.raizGbXML : c.raizXML;
    for (const Elemento& e : c.lectura.descendientes(raiz, fila.nombre))
      if (!c.fueAtendido(e))
        c.avisa(e, fila.motivo      ? fila.motivo(c, e)
                   : fila.motivoFijo ? std::string(fila.motivoFijo)
                                     : std::string("elemento de instalación que la importación no ha leído"));
  }
}

}  // namespace interfazTesk::importacion
