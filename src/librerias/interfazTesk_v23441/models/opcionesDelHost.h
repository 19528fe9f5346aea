#pragma once
// Choices taken from a host list of rows: the first item of each row, in the host's order, duplicates
// kept.

#include <optional>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

std::vector<comun::Valor> opcionesDelHost(const comun::Valor& filas);

// Texts compared as the host's lists hold them: a byte text by its cp1252 decoding (one that does not
// decode matches nothing), anything else by plain equality.
bool igualEnHost(const comun::Valor& a, const comun::Valor& b);

// The Unicode text of a text of either kind (a byte text read as cp1252); nothing for bytes that do
// not decode or for other values.
std::optional<std::string> textoUnicode(const comun::Valor& v);

// The messages of a record's province choice ("provincia"), whose value may be host bytes: a byte
// text that decodes to one of the choices passes; anything else gets the field's declared checks.
std::vector<std::string> erroresProvinciaHost(modelosBase::Model& registro);

}  // namespace interfazTesk
