#pragma once
// The costs the certifier typed in the host for the measures of a level's set (its cost rows: an
// investment, a service life or a yearly upkeep other than what the add-on wrote there), as a new
// generation finds them: kept for a set that comes back with the same measures, else named before
// they are replaced; and what else a generation would replace or cannot make, said.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "modeloComplemento/nombresGenerados.h"

namespace externos::tecleados {

// A measure's costs, as its cost row holds them, then the set's texts ("características", "otros datos").
enum class Dato { Inversion, VidaUtil, Mantenimiento, Caracteristicas, OtrosDatos };
inline bool esTexto(Dato dato) { return dato == Dato::Caracteristicas || dato == Dato::OtrosDatos; }

// What a generation brings for a level where a value stood.
struct AlGenerar {
  enum class Que {
    Valor,         // the same measure, with `valor`
    OtrasMedidas,  // the level, with other measures, at `valor` €
    NoOfrecido,    // the level, not offered: `cubiertoPor` covers it
    NoAlcanzado,   // the level, not reached
    NoVuelve,      // no level known of the set: not with the same measures
    Pasa,          // kept, it goes to another level's set, in place of `valor` (the add-on's there)
  };
  Que que = Que::NoVuelve;
  double valor = 0.0;
  std::size_t nivel = 0;  // the level (0–2) spoken of
  std::optional<int> cubiertoPor;
  bool operator==(const AlGenerar&) const = default;

  static AlGenerar conValor(double valor, std::size_t nivel) { return de(Que::Valor, valor, nivel); }
  static AlGenerar otrasMedidas(double precio, std::size_t nivel) { return de(Que::OtrasMedidas, precio, nivel); }
  static AlGenerar noOfrecido(std::size_t nivel, std::optional<int> cubiertoPor) {
    AlGenerar r = de(Que::NoOfrecido, 0.0, nivel);
    r.cubiertoPor = cubiertoPor;
    return r;
  }
  static AlGenerar noAlcanzado(std::size_t nivel) { return de(Que::NoAlcanzado, 0.0, nivel); }
  static AlGenerar pasa(double enLugarDe, std::size_t nivel) { return de(Que::Pasa, enLugarDe, nivel); }

private:
  static AlGenerar de(Que que, double valor, std::size_t nivel) {
    AlGenerar r;
    r.que = que;
    r.valor = valor;
    r.nivel = nivel;
    return r;
  }
};

// A value of a level's set that the generation would replace.
struct Tecleado {
  std::optional<std::size_t> nivel;  // the level (0–2) whose set it is, when the plan names it
  std::string conjunto;              // the set's name, as the host holds it
  // The measure's name in its cost row; empty: a text of the set's, or the set's measures themselves,
  // changed in the host since they were generated.
  std::string medida;
  Dato dato = Dato::Inversion;
  double valor = 0.0;  // in the host
  // Typed: it differs from what the add-on wrote. Else the file does not say what the add-on wrote
  // there (a file of an earlier build).
  bool sabido = true;
  AlGenerar alGenerar;
  // The measure's name as the generation gave it, shown as the sets wizard shows it; none: `medida`.
  nombres::NombreGenerado piezas;
  std::string texto;  // a text of the set's, as the host holds it
  bool operator==(const Tecleado&) const = default;
};

// One line of each, in the add-on's language, its amounts and years as the language writes them:
// "«Nivel 2» del Nivel 2, «Climatización bombas de calor», inversión: 7.500,00 € en el proyecto, 7.140,00 €
// al generar".
std::string linea(const Tecleado& t);
// The main wizard's question before a generation replaces them.
std::string pregunta(const std::vector<Tecleado>& tecleados);
// What a command that does not ask says, in one line, when it keeps them (nothing generated, nothing
// saved or reported).
std::string sinGuardar(const std::vector<Tecleado>& tecleados);
// Why no level is generated while the certifier's own sets bear these names, the generation's for
// its levels.
std::string nombresOcupados(const std::vector<std::string>& conjuntos);
// The names as a message lists them: «a», «b».
std::string entreComillas(const std::vector<std::string>& nombres);

}  // namespace externos::tecleados
