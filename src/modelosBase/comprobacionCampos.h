#pragma once
// Checks of field values: the numbers a model object keeps are finite, not subnormal, and inside the
// range their field declares; and the name errors give an object.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace modelosBase {

class Clase;
class Model;

// How messages name an object as a window shows it: the kind's label in the window's language and, when
// the object has a text field "nombre", « and its name » ("Hueco «Ventanas salón»"); never an id or a
// member name. The model that declares the classes knows their labels and hands its naming in at
// start (fijarNombreMostrado); without it, the class name and the name.
std::string nombreObjeto(const Model& objeto);
using NombreMostrado = std::string (*)(const Model& objeto);
// Hands back the naming it replaces.
NombreMostrado fijarNombreMostrado(NombreMostrado nombrar);
// What follows the kind in nombreObjeto: " «name»", or "" when the object has no name.
std::string nombrePropio(const Model& objeto);

// The error `mensaje` of an operation on `objeto`, led by the object's name and followed by the fields
// the object's own validation refuses, the data the operation most likely missed: "{object}: {message}
// (datos que faltan o no valen: {label}, …)", in the window's language. A message that already names
// the object is left as it is.
comun::ErrorComplemento errorDeObjeto(const Model& objeto, const std::string& mensaje);

// Runs `f` on behalf of `objeto`: an ErrorComplemento it throws (a host table's, a value of the wrong
// kind) comes out through errorDeObjeto, so that an error met deep in a walk over many objects names
// the one at fault and its fields. The one place an operation on an object adds that context.
template <class F>
decltype(auto) enNombreDe(const Model& objeto, F&& f) {
  try {
    return f();
  } catch (const comun::ErrorComplemento& e) {
    throw errorDeObjeto(objeto, e.what());
  }
}

// The finite number the field `campo` of `objeto` holds (`valor`, its value), read for a calculation:
// anything else (no value, a text, a number that is not finite) throws ErrorComplemento "<object>,
// <label>: <reason>" in the session's language (motivoNoNumero), never the value's repr.
double numeroDeCampo(const Model& objeto, std::string_view campo, const comun::Valor& valor);

// From this magnitude on a float holds no fraction, and a whole number no longer fits an integer exactly.
inline constexpr double kEnteroExacto = 9007199254740992.0;  // 2^53

// Why a number cannot be a value of a number field: which rule it breaks and the bound broken. A
// subnormal number (not zero, below 2.2e-308 in magnitude) is the trace of an underflow or of damaged
// data, never a measure of a building, whatever the range; a field of whole numbers refuses a fraction
// and any number from 2^53 on, which holds no fraction to tell and no integer holds exactly.
struct Rechazo {
  enum class Motivo { NoFinito, Subnormal, NoEntero, Menor, NoMayor, Mayor };
  Motivo motivo;
  double limite = 0.0;  // the minimum, exclusive minimum or maximum (Menor, NoMayor, Mayor)
  // What the maximum is (Mayor) or why the minimum (Menor, NoMayor), a Spanish source text; empty when untold.
  std::string razon{};
};

// Why `x` cannot be a value of the Float field `campo` of `objeto`: not finite, a fraction in a field
// of whole numbers, or outside the range the field declares (min, exclusive min and max as this
// object sees them); nothing when it can.
std::optional<Rechazo> rechazoParaCampo(Model& objeto, std::string_view campo, double x);
// The same with the range the class declares.
std::optional<Rechazo> rechazoParaCampoDeClase(const Clase& clase, std::string_view campo, double x);

// `x` as the new value of the Float field `campo` of `objeto`, when rechazoParaCampo finds nothing
// against it. Otherwise throws comun::ErrorComplemento with the line "<object>, <label>: <reason>" of
// rechazoCampos.h; nothing is stored here.
double numeroParaCampo(Model& objeto, std::string_view campo, double x);

// The same for a value that `quien` holds until it becomes a value of the Float field `campo` of `clase`
// (an attribute that a later step writes into that field): the range is the one the class declares,
// and the error names `quien`.
double numeroParaCampoDeClase(const std::string& quien, const Clase& clase, std::string_view campo, double x);

// "{label}: {reason}" for every declared field of `objeto` that holds a number that is not finite (in a
// list or tuple the first, "{label} [i]: …") or, a number field, a number outside the range its class
// declares; then, when there is none, the numbers outside the bounds of the object's own kind
// (Model::numerosFueraDeSuTipo). The walk of what a reader of outside data made, before it is kept.
std::vector<std::string> numerosNoValidos(const Model& objeto);
// Throws comun::ErrorComplemento "<object>, <label>: <reason>" for the first fault numerosNoValidos finds.
void compruebaNumeros(const Model& objeto);
// The same for numbers that are not finite only: what a constructor from a field map checks (the range
// is the validation's, as for any value set in code).
void compruebaNumerosFinitos(const Model& objeto);

}  // namespace modelosBase
