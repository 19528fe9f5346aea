// The last step of the walk: every installation element of either document that no step brought in
// or named is named here, so that none is left out without a word.

#include <set>
#include <string>

#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"

namespace interfazTesk::importacion {

namespace {

constexpr const char* kSinClase = "equipo del documento gbXML para el que la importación no tiene clase";
// Elements their step reads every one of: only a step that failed to would leave one here.
constexpr const char* kNoLeido = "elemento de instalación que la importación no ha leído";

// The installation elements the documents may hold: generators, tanks, lighting, air units, fans,
// pumps, and the gbXML equipment the import has no class for (air-loop fans and coils, internal and
// external equipment). Why one that no step dealt with is left out: a fixed text, or `motivo`'s.
struct ElementoInstalacion {
  const char* nombre;
  const char* texto;
  std::string (*motivo)(const ContextoImportacion&, const Elemento&) = nullptr;
  // Found by id, as the twin of a gbXML element: a later element of an id already seen is never read.
  bool porId = false;
};
const ElementoInstalacion kElementos[] = {
    {"g:HydronicLoopEquipment", "no es hijo de un g:HydronicLoop"},
    {"g:AirLoopEquipment", kSinClase},
    {"g:IntEquip", kSinClase},
    {"g:ExtEquip", kSinClase},
    {"g:LightingSystem", kNoLeido},
    {"d:HydronicLoopEquipment", nullptr, motivoGeneradorNoImportado, true},
    {"d:HydronicLoopDHW", "un depósito se importa con su generador, de los datos de este; suelto no se lee"},
    {"d:LightingSystem", "ningún g:LightingSystem tiene ese id", nullptr, true},
    {"d:AirPrimaryEquipment", kNoLeido},
    {"d:VentilationFan", kNoLeido},
    {"d:Pump", kNoLeido},
};

}  // namespace

void avisarInstalacionesNoImportadas(ContextoImportacion& c) {
  for (const ElementoInstalacion& fila : kElementos) {
    std::set<std::string> ids;
    for (const Elemento& e : c.indice.deNombre(fila.nombre)) {
      const auto id = e.atributo("id");
      const bool repetido = fila.porId && id && !ids.insert(*id).second;
      if (c.fueAtendido(e)) continue;
      if (repetido)
        c.avisa(e, "otro " + std::string(fila.nombre) + " con el mismo id va antes; este no se lee");
      else
        c.avisa(e, fila.motivo ? fila.motivo(c, e) : fila.texto);
    }
  }
}

}  // namespace interfazTesk::importacion
