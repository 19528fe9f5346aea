#pragma once
// The kinds of opaque element the host knows, described once: what each is to the host (its kind, what
// it is in contact with, its definition mode) and the orientation it is made with, which each kind's
// `crear` reads from its row.

#include <memory>
#include <string_view>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

namespace interfazTesk::envolvente {

struct TipoElemento {
  const char* clase;
  const char* tipo;
  const char* enContactoCon;
  const char* modo;         // modoDefinicionU
  const char* orientacion;  // null: the exterior façades, whose orientation is their own
};

// The row of the class named `clase`; a class without one throws.
const TipoElemento& tipoElemento(std::string_view clase);

// Gives a new element of a kind the values of its row and hands it back.
void fijarTipo(Cerramiento& elemento);
template <class T>
std::shared_ptr<T> conSuTipo(std::shared_ptr<T> elemento) {
  fijarTipo(*elemento);
  return elemento;
}

// A host array with the kind's orientation at item 5 (the roofs' and floors' arrays).
comun::Valor conOrientacionDelTipo(comun::Valor array, const Cerramiento& elemento);

}  // namespace interfazTesk::envolvente
