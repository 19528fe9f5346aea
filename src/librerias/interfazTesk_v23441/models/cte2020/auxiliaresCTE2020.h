#pragma once
// Helpers shared by the 2020 building-code checks of the project.

#include <optional>
#include <string>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace interfazTesk {

class Proyecto;

namespace cte2020 {

// The number a value holds; anything else throws ErrorComplemento "<objeto>, <nombre>: <reason>", both in
// words as a person reads them.
double numeroDe(const comun::Valor& valor, const std::string& objeto, std::string_view nombre);
// What `calculo` gives; its ErrorComplemento goes on with the object's name in front, unless it already
// starts with it.
template <class F>
double deObjeto(const std::string& objeto, F calculo) {
  try {
    return calculo();
  } catch (const comun::ErrorComplemento& e) {
    if (std::string_view(e.what()).starts_with(objeto)) throw;
    throw comun::ErrorComplemento(objeto + ": " + e.what());
  }
}
// A combined verdict as a field value: none, true or false.
comun::Valor veredicto(std::optional<bool> v);
// Position of the project's winter letter in "alpha", "A" … "E"; a zone without one throws.
std::size_t indiceLetraInvierno(const Proyecto& p);
// Opaque elements against the outside air or the ground: those of the envelope's K.
bool cuentaEnEnvolvente(const comun::Valor& enContactoCon);
// The project's compactness; without an envelope against air or ground, ErrorComplemento.
double compacidadDe(const Proyecto& p);

}  // namespace cte2020
}  // namespace interfazTesk
