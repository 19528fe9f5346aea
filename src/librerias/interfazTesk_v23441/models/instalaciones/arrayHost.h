#pragma once
// Reading and writing the host's positional installation arrays of the auxiliary installations.
//
// A reading checks each position before anything is assigned: the caller gathers the new field values
// (`Asignaciones`) and applies them only once the whole array has been read, so a bad array leaves the
// object as it was. Every failure is an ErrorComplemento naming the installation, the array, the
// position and the item.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace interfazTesk {

class Instalacion;

// Field name → new value, in reading order.
using Asignaciones = std::vector<std::pair<std::string, comun::Valor>>;

class LectorArrayHost {
public:
  // `array` must be a list of at least `longitudMinima` items; `nombreArray` names it in messages.
  LectorArrayHost(const comun::Valor& array, const Instalacion& instalacion, std::string nombreArray,
                  std::size_t longitudMinima);

  const comun::Valor& array() const { return array_; }
  const comun::Valor& item(std::size_t posicion) const;
  // The last item (the zone name of most arrays).
  const comun::Valor& ultimo() const;
  // A number, or a text holding a decimal number written with a point; finite.
  double numero(std::size_t posicion) const;
  // Item `subposicion` of the nested list at `posicion`, as a number.
  double numero(std::size_t posicion, std::size_t subposicion) const;
  // The nested list at `posicion`, of at least `longitud` items.
  const comun::Valor& lista(std::size_t posicion, std::size_t longitud) const;
  // The option text at the integer index held at `posicion`, among the first items of `filasHost`.
  comun::Valor opcion(std::size_t posicion, const comun::Valor& filasHost, const char* nombreLista) const;

  // "{installation}, array de {name}, posición {position}": how errors name a position.
  std::string donde(const std::string& posicion) const;
  [[noreturn]] void error(const std::string& posicion, const comun::Valor& item, const std::string& motivo) const;

private:
  const comun::Valor& array_;
  const Instalacion& instalacion_;
  std::string nombreArray_;
};

// The array an import reads: the one given, unless it is none or an empty list; then the one kept.
const comun::Valor& arrayAImportar(const comun::Valor& dado, const comun::Valor& guardado);

// Applies a reading to the object (by field name), then keeps `array` as its `datosOriginalTesk`.
void aplicarLectura(Instalacion& instalacion, const Asignaciones& asignaciones, const comun::Valor& array);

// The position of `texto` among the first items of `filasHost` (host texts compared as the host keeps
// them); a text not there throws naming the installation, the field and the list.
std::int64_t indiceEnListaHost(const Instalacion& instalacion, const comun::Valor& texto, const comun::Valor& filasHost,
                               const char* campo, const char* nombreLista);

// The finite number a field holds; anything else throws naming the installation and the field.
double numeroDeCampo(const Instalacion& instalacion, const comun::Valor& valor, const char* campo);
// "%s" of a number, as Unicode text.
comun::Valor textoNumero(double x);

}  // namespace interfazTesk
