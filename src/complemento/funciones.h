#pragma once
// Two list helpers.

#include <string>

#include "comun/Valor.h"

namespace complemento {

// The items of a list or tuple as one text, each preceded by a blank and separated by commas:
// [1, "a"] → " 1, a"; an empty list gives "". Another kind of value throws ErrorComplemento.
std::string getString(const comun::Valor& listado);

// A new list with each distinct item of `lista` once, in order of first appearance. An item that
// cannot be hashed (a list, a dict) throws ErrorComplemento.
comun::Valor getListaUnica(const comun::Valor& lista);

}  // namespace complemento
