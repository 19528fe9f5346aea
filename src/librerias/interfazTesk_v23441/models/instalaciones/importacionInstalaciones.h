#pragma once
// Reading the host's twelve installation lists into a project or an installations measure: one walk
// for both owners. Every row is checked (shape, class) before anything is made, and any failure takes
// back every object the import made (tanks too), so the owner is left as it was.

#include <memory>
#include <optional>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/ServiciosCubiertos.h"

namespace interfazTesk {

class Proyecto;

// The owner of the objects made: exactly one of the two.
struct DuenoInstalaciones {
  std::shared_ptr<Proyecto> proyecto = nullptr;
  std::shared_ptr<MedidaMejoraInstalaciones> medida = nullptr;
};

// The generator class of a host generator row by its kind of equipment, fuel and mode (the same
// table for project and measure); nothing for a combination without class.
std::optional<std::string> claseGeneradorDeTesk(const comun::Valor& tipo, const comun::Valor& combustible,
                                                const comun::Valor& modo);

// The kind of installation the generators of list `lista` (0 to 5) are: "ACS", "calefaccion",
// "refrigeracion", "climatizacion", "mixto2", "mixto3".
const char* tipoInstalacionDeLista(std::size_t lista);

// A new generator of that class, made without arguments; an unknown name throws.
std::shared_ptr<EquipoGeneracion> crearGeneradorDeClase(const std::string& clase);

// The twelve lists: generators (0–5), energy contributions (6), lighting, primary air, fans, pumps and
// cooling towers (7–11). They replace the installations the owner held (a project's own, not those of
// its measures), which leave the registries once every list has been read: a second import gives the
// same installations as the first. Errors name the owner, the list, the row and, from the element's
// own reading, the element and the cell.
void importarInstalacionesDeTesk(const DuenoInstalaciones& dueno, const comun::Valor& listas);
// One list of generator arrays with the services it stands for, added to what the owner holds.
void importarGeneradoresDeTesk(const DuenoInstalaciones& dueno, const comun::Valor& listado,
                               const ServiciosCubiertos& servicios);

}  // namespace interfazTesk
