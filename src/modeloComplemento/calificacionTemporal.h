#pragma once
// Measures rated through the host without keeping anything: a temporary host set of the base
// building holding the entries given, rated by the engine and then dropped. Used by the report's
// data and by the scenario generation.

#include <optional>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace modelosBase {
class Model;
}
namespace tesk {
class DatosResultados;
}

namespace externos::calificacionTemporal {

// A host value as text (byte texts decoded, none as "").
std::string texto(const comun::Valor& v);
// The number the field `campo` of `objeto` holds (`valor`, its value: a number, or a text spelling one
// as the host reads it); nothing when it holds none (no value, the empty text). Anything else, and a
// number that is not finite, throws ErrorComplemento "<object>, <label>: <reason>" in the session's
// language: never read as 0.
std::optional<double> numeroSiLoHay(const modelosBase::Model& objeto, std::string_view campo, const comun::Valor& valor);
// The same of a value that is no field, the refusal naming `quien` and `etiqueta` as given.
std::optional<double> numeroSiLoHay(const comun::Valor& valor, const std::string& quien, const std::string& etiqueta);
// The same where a field that holds none means none of it (no area served, no length): 0.0.
double numeroOCeroSiFalta(const modelosBase::Model& objeto, std::string_view campo, const comun::Valor& valor);
// The same where the field must hold a number: none is refused too ("falta el número").
double numeroDe(const modelosBase::Model& objeto, std::string_view campo, const comun::Valor& valor);
// A host object's attribute; a missing one throws ErrorComplemento naming it.
const comun::Valor& atributo(const comun::Valor& objeto, const char* nombre);

// A rated host measure set: its improved building's results and envelope, and the name it was rated
// under.
struct Grupo {
  comun::Valor objeto;
  std::string nombre;
  // A result of the rating: one missing or that is not a finite number throws ErrorComplemento naming
  // the rating and the result in words, never read as 0.
  double dato(const std::string& campo) const;
  std::string nota(const std::string& campo) const;
};

// A result of the base building's rating, refused as Grupo::dato refuses one ("Calificación del
// edificio, …"); one the record lacks as the record refuses it.
double resultadoBase(const tesk::DatosResultados& resultados, std::string_view campo);

// The envelope entries and the installations entry (a host set's [name, lists, flag]; none: no new
// installations) rated together on `original` (the base building's rating object). A building the
// engine refuses throws ErrorComplemento naming `nombre` and the engine's warning.
Grupo calificar(const comun::Valor& original, const std::string& nombre, comun::Lista envolvente,
                comun::Valor instalaciones = comun::Valor());

// Reduction in %: 100·(base − después)/base; 0.0 when the base is 0 or less.
double reduccion(double base, double despues);

}  // namespace externos::calificacionTemporal
