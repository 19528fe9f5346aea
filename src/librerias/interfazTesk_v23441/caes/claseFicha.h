#pragma once
// The descriptor of a sheet kind that only changes the catalogue row of its base: its own registry and
// nothing else.

#include "modelosBase/Clase.h"

#define DEFINIR_FICHA_DE_CATALOGO(Clase_, Base_)                                                          \
  const ::modelosBase::Clase& Clase_::clase() {                                                          \
    static const ::modelosBase::Clase c(::modelosBase::Clase::Tipo<Clase_>{}, #Clase_, {&Base_::clase()}, \
                                        [](::modelosBase::Clase& c) { c.registroPropio(); });            \
    return c;                                                                                            \
  }
