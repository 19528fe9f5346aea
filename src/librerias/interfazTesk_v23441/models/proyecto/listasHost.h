#pragma once
// Checks and texts shared by the exchanges of the project's records with the host's positional lists.

#include <cstddef>
#include <string_view>

#include "comun/Valor.h"
#include "comun/tablaDirecciones.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

// Throws comun::ErrorComplemento naming `estructura` (a Spanish source text marked _N, shown in the
// window's language) when `datos` is no list (or tuple) or has fewer than `minimo` items (naming the
// first missing position).
void comprobarLista(const comun::Valor& datos, std::size_t minimo, const char* estructura);

// A postcode as the host writes it: a number with five digits ("08001" from 8001.0 or 8001), a text
// (either kind) unchanged, anything else its "%s" text.
comun::Valor textoCodigoPostal(const comun::Valor& codigoPostal);

// True when the record's errors name the field.
bool tieneErrorEn(const modelosBase::ErroresPorCampo& errores, std::string_view campo);

// An export's new arrays against those their objects were read from (the opaque elements', the
// bridges'): a new array exactly equal (comun::igualesEstrictos) to its object's gives way to it, so
// the host keeps its own and the new one goes at once. Each is given back once: two objects read from
// one array would otherwise share it in the host's list.
class ArraysConservados {
public:
  comun::Valor nuevoOConservado(comun::Valor nuevo, const comun::Valor& original);

private:
  comun::TablaDirecciones dados_;
};

}  // namespace interfazTesk
