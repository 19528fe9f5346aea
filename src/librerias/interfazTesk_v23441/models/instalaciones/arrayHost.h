#pragma once
// Reading and writing the host's rows of the auxiliary installations (tesk/filas/instalacionesAuxiliares.h).
//
// A reading checks each position before anything is assigned: the caller gathers the new field values
// (`Asignaciones`) and applies them only once the whole row has been read, so a bad row leaves the
// object as it was. Every failure is an ErrorComplemento in the window's language, "<installation>,
// <label of the field read>: <reason>", the value shown in words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace interfazTesk {

class Instalacion;

// Field name → new value, in reading order.
using Asignaciones = std::vector<std::pair<std::string, comun::Valor>>;

class LectorArrayHost {
public:
  // `array` must be a list of at least `longitudMinima` items.
  LectorArrayHost(const comun::Valor& array, const Instalacion& instalacion, std::size_t longitudMinima);

  const comun::Valor& array() const { return array_; }
  const comun::Valor& item(std::size_t posicion) const;
  // The last item (the zone name of most rows).
  const comun::Valor& ultimo() const;
  // The number of field `campo`: a number, or a text holding a decimal number written with a point;
  // finite.
  double numero(std::size_t posicion, const char* campo) const;
  // Item `subposicion` of the nested list at `posicion`, as the number of field `campo`.
  double numero(std::size_t posicion, std::size_t subposicion, const char* campo) const;
  // The nested list at `posicion`, of at least `longitud` items, holding field `campo`.
  const comun::Valor& lista(std::size_t posicion, std::size_t longitud, const char* campo) const;
  // The option text of field `campo` at the integer index held at `posicion`, among the first items of
  // `filasHost`.
  comun::Valor opcion(std::size_t posicion, const comun::Valor& filasHost, const char* campo) const;

private:
  [[noreturn]] void rechazo(const char* campo, const std::string& motivo) const;

  const comun::Valor& array_;
  const Instalacion& instalacion_;
};

// The array an import reads: the one given, unless it is none or an empty list; then the one kept.
const comun::Valor& arrayAImportar(const comun::Valor& dado, const comun::Valor& guardado);

// Applies a reading to the object (by field name), then keeps `array` as its `datosOriginalTesk`.
void aplicarLectura(Instalacion& instalacion, const Asignaciones& asignaciones, const comun::Valor& array);

// The position of `texto`, the value of field `campo`, among the first items of `filasHost` (host texts
// compared as the host keeps them); a text not there throws naming the installation and the field.
std::int64_t indiceEnListaHost(const Instalacion& instalacion, const comun::Valor& texto, const comun::Valor& filasHost,
                               const char* campo);

// The host runtime's float() of `valor`, read for field `campo`, finite; anything else throws
// "<installation>, <label>: <reason>".
double numeroLeido(const Instalacion& instalacion, const comun::Valor& valor, std::string_view campo);
// The finite number a field holds; anything else throws "<installation>, <label>: <reason>".
double numeroDeCampo(const Instalacion& instalacion, const comun::Valor& valor, const char* campo);
// "%s" of a number, as Unicode text.
comun::Valor textoNumero(double x);

}  // namespace interfazTesk
