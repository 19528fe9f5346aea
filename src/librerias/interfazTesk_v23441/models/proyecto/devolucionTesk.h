#pragma once
// What the project's export gives back of a host building: every datum the certifier did not change
// goes back to the host as the host wrote it (comun/devolucion).
//
// The export writes the host's structures from the interface model, which holds some data in forms of
// its own (a U to two decimals, a text it spells its way, a list it completes). A project just
// imported exports itself once (Proyecto::tomarDevolucion); what that export writes differently from
// what was read is kept in the bridge, and every export of the project after it puts back what was
// read wherever it still writes the same, so that only what changed through the add-on is written anew.

#include <functional>
#include <string>

#include "comun/Valor.h"
#include "comun/comparacionEstricta.h"

namespace interfazTesk {

class Proyecto;
class Tesk;

// The checked reading's share, for a bridge that still holds what it read: a project of its own
// imports the building from it as the add-on does (the base case, the host's measure sets kept as
// they are) and finds what its export writes in other forms, kept in the bridge (Tesk::devolucion)
// for the project that imports from it next. A building whose export would leave out an item the host
// wrote (an element, a cell of a row) cannot be saved without losing it: refused,
// comun::ErrorComplemento naming the item in the session's language. The bridge's structures are only
// read.
void comprobarDevolucion(const Tesk& puente);

// `hacer` run on a project of its own whose bridge holds the bridge's structures (the same values) and
// zones; the project and everything made while it ran are deleted afterwards, whatever `hacer` throws.
void enCopiaDelPuente(const Tesk& puente, const std::function<void(Proyecto&)>& hacer);

// The structures that an export of the bridge writes, as a tuple in the order of
// Tesk::estructurasEscritas(), and back; as read: the general data as the live host handed them.
comun::Valor estructurasEscritas(const Tesk& puente);
comun::Valor estructurasLeidas(const Tesk& puente);
void ponerEstructurasEscritas(Tesk& puente, const comun::Valor& estructuras);

// The refusal of an item of the structures read (`leidas`, at `ruta`) that the export leaves out.
std::string itemPerdido(const comun::Valor& leidas, const comun::RutaValor& ruta, const comun::Valor& item);

}  // namespace interfazTesk
