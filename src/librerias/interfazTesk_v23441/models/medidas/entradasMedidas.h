#pragma once
// The host's measure entries and cost rows: their kind labels and how values are written into them.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "comun/Valor.h"
#include "tesk/filas/medidas.h"

namespace modelosBase {
class Model;
}

namespace interfazTesk::entradasMedidas {

inline constexpr const char* kAislamiento = tesk::filas::EtiquetasMedida::kAislamiento;
inline constexpr const char* kHuecos = tesk::filas::EtiquetasMedida::kHuecos;
inline constexpr const char* kPuentesTermicos = tesk::filas::EtiquetasMedida::kPuentesTermicos;
// The cost rows' kind of an installations measure.
inline constexpr const char* kInstalaciones = "Instalaciones";

// "%s" of a value: a text (either kind) unchanged, so a host text read into a field goes back as it
// came; a float with 12 significant digits ("5.0"); none as "None".
comun::Valor textoPorDefecto(const comun::Valor& valor);

// A number of a cost row, the field `campo` of `medida`: "%s" of its float value, the empty text for
// none. A value that is no finite number throws ErrorComplemento "<measure>, <label>: <reason>".
comun::Valor textoCoste(const modelosBase::Model& medida, std::string_view campo);

// The list at `indice` of an entry, with at least `items` items; else ErrorComplemento naming `que`.
const comun::Valor& listaDeAlMenos(const comun::Valor& lista, long indice, std::size_t items, std::string_view que);

// An envelope entry's selection (MedidaMejora::seleccion): appended to its data when it is a list, and
// read back from the item after the fixed ones (none when the entry has no such list).
void anadirSeleccion(comun::Lista& datos, const comun::Valor& seleccion);
comun::Valor seleccionDe(const comun::Valor& datos, std::size_t fijos);

// The names a selection holds, gathered once so that each element is looked up in constant time; none
// when the selection is no list (the measure acts on every element of its kinds).
class NombresSeleccion {
 public:
  explicit NombresSeleccion(const comun::Valor& seleccion);
  // Whether an element of that name is selected (texts equal as texts, other values by their repr).
  bool contiene(const comun::Valor& nombre) const;

 private:
  static std::string clave(const comun::Valor& v);
  std::optional<std::unordered_set<std::string>> nombres_;
};

}  // namespace interfazTesk::entradasMedidas
