#pragma once
// Host module Envolvente.tablasValores, kind "Hueco": the glazing and frame values of an estimated
// opening from its glazing type and frame type (src/tesk/README.md gives the tables and sources).

#include <string>

#include "comun/Valor.h"
#include "tesk/registroLlamadas.h"

namespace tesk::Envolvente::tablasValores {

// The table record of one opening, built as the host builds it: ("Hueco", contact, (glazing type,
// frame type), mode). Another kind than "Hueco", or data that are not two texts, throw
// ErrorComplemento. A type the table does not hold throws when its value is read.
class Hueco {
public:
  Hueco(const comun::Valor& tipo, const comun::Valor& contacto, const comun::Valor& datos,
        const comun::Valor& modo);

  double UCerramiento() const;  // glazing U, W/m²K
  double FSHueco() const;       // glazing solar factor at normal incidence
  double UMarco() const;        // frame U, W/m²K

private:
  std::string tipoVidrio_, tipoMarco_;
};

// The solar factor at normal incidence of a glazing type of the table ("Doble"); another type throws
// ErrorComplemento.
double factorSolarVidrio(const std::string& tipoVidrio);

// Every record built, in order ("Hueco" with its four arguments), for tests.
RegistroLlamadas& llamadas();

}  // namespace tesk::Envolvente::tablasValores
