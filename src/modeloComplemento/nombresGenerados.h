#pragma once
// The names the scenario generation gives its levels and measures, kept as what they are made of: source
// texts, shown in the language of whoever shows them, and texts shown as they are (a thickness). A
// generated measure or set carries its name's pieces; any other name is shown as written.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "comun/Valor.h"

namespace modelosBase {
class Model;
}
namespace interfazTesk {
class ConjuntoMedidaMejora;
}

namespace externos::nombres {

struct Pieza {
  std::string texto;
  bool traducir;  // a source text of the catalogue
  bool operator==(const Pieza&) const = default;
};
using NombreGenerado = std::vector<Pieza>;

// A source text to translate, a text as it is.
inline Pieza clave(std::string texto) { return {std::move(texto), true}; }
inline Pieza literal(std::string texto) { return {std::move(texto), false}; }

// The pieces joined, each source text in the add-on's language.
std::string mostrado(const NombreGenerado& nombre);

// Marks a model object (an interface measure or set) as named by the generation.
void marcar(modelosBase::Model& objeto, const NombreGenerado& nombre);
// Its pieces when it has them.
std::optional<NombreGenerado> de(const modelosBase::Model& objeto);
// The name to show: the pieces in the add-on's language, or `nombre` as written.
std::string nombreMostrado(const modelosBase::Model& objeto, const comun::Valor& nombre);

// The position, among the pieces of a generated installations measure's name, of the criterion that
// put in an installation named `nombreInstalacion`: the generation names each after its criterion,
// in the language of the generation, so a source text whose form in some language is that name. None
// for an installation of another origin.
std::optional<std::size_t> piezaDelCriterio(const NombreGenerado& nombre, const comun::Valor& nombreInstalacion);

// The pieces as saved ([["Aerotermia", true], [" (1)", false]]), and back: none for anything of another
// shape.
nlohmann::ordered_json aJson(const NombreGenerado& nombre);
std::optional<NombreGenerado> deJson(const nlohmann::json& j);

// A generated level as the saved state keeps it: the set's name as the host holds it and its pieces,
// and of each of its measures the class, the name as the host holds it, the pieces and what the
// add-on wrote in its cost row.
struct MedidaNombrada {
  std::string clase, nombre;
  NombreGenerado piezas;
  // Investment (€), service life (years) and yearly upkeep (€), tecleados::Dato's order; none in a
  // state saved before it was kept.
  std::optional<std::array<double, 3>> escrito;
};
struct NivelNombrado {
  std::string nombre;
  NombreGenerado piezas;
  std::vector<MedidaNombrada> medidas;
};

// The record of a marked interface set (its marked measures, in the set's order; none written yet).
NivelNombrado deConjunto(const interfazTesk::ConjuntoMedidaMejora& conjunto);
// The label of a recorded measure's cost row: its name, the host's fixed one for installations.
std::string etiquetaCoste(const MedidaNombrada& medida);
// The fingerprint of a level's measures as a host set holds them (`mejoras`), the same whatever the
// language the level was generated in: each name the generation gave, as `nivel` records it (a
// measure's, an installation's after its criterion), taken as its source pieces.
std::string huellaMedidas(const comun::Valor& mejoras, const NivelNombrado& nivel);
// Whether a host set's measures (`mejoras`) are those the record names: its envelope entries, by
// name, and an installations entry where it has an installations measure, in any order.
bool nombraSusMedidas(const comun::Valor& mejoras, const NivelNombrado& nivel);
nlohmann::ordered_json aJson(const std::vector<NivelNombrado>& niveles);
// The records of a saved list; an entry of another shape is left out with a message in `avisos`.
std::vector<NivelNombrado> nivelesDeJson(const nlohmann::json& j, std::vector<std::string>& avisos);
// Marks the set, when it bears the record's name, and each of its measures the record names (by class
// and name; an installations measure, whose name the host does not keep, by its class), and puts
// those measures first in the set, in the record's order (the host keeps its own: by kind, the
// installations last). Whether the set was the record's.
bool reconocer(interfazTesk::ConjuntoMedidaMejora& conjunto, const NivelNombrado& nivel);

}  // namespace externos::nombres
