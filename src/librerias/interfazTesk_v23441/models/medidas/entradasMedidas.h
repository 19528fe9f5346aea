#pragma once
// The host's measure entries and cost rows: their kind labels and how values are written into them.

#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace interfazTesk::entradasMedidas {

inline constexpr const char* kAislamiento = "Adición de Aislamiento Térmico";
inline constexpr const char* kHuecos = "Sustitución/mejora de Huecos";
inline constexpr const char* kPuentesTermicos = "Mejora de Puentes Térmicos";

// "%s" of a value: a text (either kind) unchanged, so a host text read into a field goes back as it
// came; a float with 12 significant digits ("5.0"); none as "None".
comun::Valor textoPorDefecto(const comun::Valor& valor);

// A number of a cost row: "%s" of its float value, the empty text for none. A value that is no number
// throws ErrorComplemento naming `que`.
comun::Valor textoCoste(const comun::Valor& valor, std::string_view que);

// The list at `indice` of an entry, with at least `items` items; else ErrorComplemento naming `que`.
const comun::Valor& listaDeAlMenos(const comun::Valor& lista, long indice, std::size_t items, std::string_view que);

// An envelope entry's selection (MedidaMejora::seleccion): appended to its data when it is a list, and
// read back from the item after the fixed ones (none when the entry has no such list).
void anadirSeleccion(comun::Lista& datos, const comun::Valor& seleccion);
comun::Valor seleccionDe(const comun::Valor& datos, std::size_t fijos);

}  // namespace interfazTesk::entradasMedidas
