#pragma once
// Choices taken from a host list of rows: the first item of each row, in the host's order, duplicates
// kept.

#include <vector>

#include <string>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

std::vector<comun::Valor> opcionesDelHost(const comun::Valor& filas);

// Texts compared as the host's lists hold them: a byte text by its cp1252 decoding (one that does not
// decode matches nothing), anything else by plain equality.
bool igualEnHost(const comun::Valor& a, const comun::Valor& b);

// The messages of a record's province choice ("provincia"), whose value may be host bytes: a byte
// text that decodes to one of the choices passes; anything else gets the field's declared checks.
std::vector<std::string> erroresProvinciaHost(modelosBase::Model& registro);

}  // namespace interfazTesk
