#pragma once
// How the checks of a host building read and name the host's items: an item of a host list, none past
// its end; the items of a list, none when it is no list; "<kind> «<name>» del host".

#include <string>

#include "comun/Valor.h"

namespace interfazTesk::lecturaHost {

// "<kind> «<name>» del host" in the window's language: an item of the host named by its kind (a
// Spanish source text, looked up here) and its name, decoded when it is a byte text, cut for a message.
std::string delHost(const char* clase, const comun::Valor& nombre);

// Item i of a host list, none past its end or when it is no list.
const comun::Valor& item(const comun::Valor& lista, long i);

// The items of a host list; none when it is no list (the rating reports what is not where it should).
const comun::Lista& elementos(const comun::Valor& lista);

// An attribute of a host object, none when it has no such attribute or is no host object.
const comun::Valor& atributo(const comun::Valor& objeto, const char* nombre);

}  // namespace interfazTesk::lecturaHost
