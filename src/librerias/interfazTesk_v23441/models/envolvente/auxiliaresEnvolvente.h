#pragma once
// Small helpers shared by the opaque-element calculations.

#include <cstddef>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::envolvente {

// a / b; a zero divisor fails with a clear error naming what was divided.
double dividir(double a, double b, const std::string& que);

// Position (from 0) of the project's building code in the host's list of codes; fails when the
// project has no general data or the code is not listed.
int indiceNormativa(const Proyecto& proyecto);

// The host tables' input of an element by default (tesk::filas::DatosPorDefecto): the building code's
// position and the project's two climate zones, in a row of `posiciones` items (the rest for the caller).
comun::Lista datosPorDefecto(const Proyecto& proyecto, std::size_t posiciones);

// The element's project; fails when it has none.
const Proyecto& proyectoDe(const Cerramiento& elemento);

// Whether the project's building code in force when built is "Anterior".
bool esNormativaAnterior(const Proyecto& proyecto);

// A yes/no value: no value counts as no.
inline bool si(const comun::Valor& v) { return v.verdad(); }

// Declares `orientacion` as a plain attribute of a kind whose orientation is fixed, not a field.
inline void declararOrientacion(modelosBase::Clase& c) { c.atributo("orientacion", &Cerramiento::orientacion); }

// Declares as plain attributes the mass and the construction system an import gives a kind without
// fields for them.
inline void declararMasaYSistema(modelosBase::Clase& c) {
  c.atributo("masaM2Conocida", &Cerramiento::masaM2Conocida)
      .atributo("sistemaConstructivo", &Cerramiento::sistemaConstructivoAtributo);
}
// The same and the known U, which the import reads from the gbXML construction.
inline void declararValoresConocidos(modelosBase::Clase& c) {
  declararMasaYSistema(c);
  c.atributo("uConocida", &Cerramiento::uConocida);
}

}  // namespace interfazTesk::envolvente
