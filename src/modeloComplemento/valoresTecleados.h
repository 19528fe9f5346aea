#pragma once
// The costs the certifier typed in the host for the measures of a level's set (its cost rows: an
// investment, a service life or a yearly upkeep other than what the add-on writes there), as a new
// generation finds them: kept for a set that comes back with the same measures, else named before
// they are replaced.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace externos::tecleados {

enum class Dato { Inversion, VidaUtil, Mantenimiento };

// A value typed for a level's set that the generation would replace.
struct Tecleado {
  std::optional<std::size_t> nivel;  // the level (0–2) whose set it is, when the plan names it
  std::string conjunto;              // the set's name, as the host holds it
  // The measure's name in its cost row; empty: the set's investment as a whole (the sum of its rows,
  // against the price the generation gave the level).
  std::string medida;
  Dato dato = Dato::Inversion;
  double valor = 0.0;     // typed
  double generado = 0.0;  // what the add-on writes for it
  bool operator==(const Tecleado&) const = default;
};

// One line of each, in the add-on's language, its amounts and years as the language writes them:
// "«Nivel 2» del Nivel 2, «Climatización bombas de calor», inversión: 7.500,00 € en el proyecto, 7.140,00 €
// al generar".
std::string linea(const Tecleado& t);
// The main wizard's question before a generation replaces them.
std::string pregunta(const std::vector<Tecleado>& tecleados);
// What the command that saves without asking says, in one line, when it keeps them (nothing generated,
// nothing saved).
std::string sinGuardar(const std::vector<Tecleado>& tecleados);

}  // namespace externos::tecleados
