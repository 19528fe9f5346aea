#pragma once
// Cells of the host's installation arrays, read by position. A missing position or a cell that is no
// number throws ErrorComplemento naming `quien` (the element) and the cell's path ("[7][5][1]").

#include <string>

#include "comun/Valor.h"

namespace interfazTesk {

// Path of a cell below `padre`: "[7]" + "[5]".
std::string rutaCelda(const std::string& padre, std::size_t posicion);

// Item `posicion` of the list or tuple `lista` found at `ruta`.
const comun::Valor& celdaTesk(const comun::Valor& lista, std::size_t posicion, const std::string& quien,
                              const std::string& ruta = "");
// The host runtime's float() of that item.
double numeroTesk(const comun::Valor& lista, std::size_t posicion, const std::string& quien,
                  const std::string& ruta = "");

// "%s" of a float field: its number text, or the text the host runtime gives any other value.
comun::Valor textoTesk(const comun::Valor& valor);

}  // namespace interfazTesk
