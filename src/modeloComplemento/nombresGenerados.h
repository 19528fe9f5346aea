#pragma once
// The names the scenario generation gives its levels and measures, kept as what they are made of: source
// texts, shown in the language of whoever shows them, and texts shown as they are (a thickness). A
// generated measure or set carries its name's pieces; any other name is shown as written.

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
// and of each of its measures the class, the name as the host holds it and the pieces.
struct MedidaNombrada {
  std::string clase, nombre;
  NombreGenerado piezas;
};
struct NivelNombrado {
  std::string nombre;
  NombreGenerado piezas;
  std::vector<MedidaNombrada> medidas;
};

// The record of a marked interface set (its marked measures, in the set's order).
NivelNombrado deConjunto(const interfazTesk::ConjuntoMedidaMejora& conjunto);
nlohmann::ordered_json aJson(const std::vector<NivelNombrado>& niveles);
// The records of a saved list; an entry of another shape is left out with a message in `avisos`.
std::vector<NivelNombrado> nivelesDeJson(const nlohmann::json& j, std::vector<std::string>& avisos);
// Marks the set, when it bears the record's name, and each of its measures the record names (by class
// and name; an installations measure, whose name the host does not keep, by its class), and puts
// those measures first in the set, in the record's order (the host keeps its own: by kind, the
// installations last). Whether the set was the record's.
bool reconocer(interfazTesk::ConjuntoMedidaMejora& conjunto, const NivelNombrado& nivel);

}  // namespace externos::nombres
