#pragma once
// The per-class importers of a Quil import. A family of classes (opaque elements, openings, ...) keeps
// its importers in a table of its own, class name → importer; an object is filled by its own class's
// importer, else by the first ancestor's in lookup order, as a virtual member would be.

#include <map>
#include <string>
#include <string_view>

#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"
#include "modelosBase/Model.h"

namespace interfazTesk::importacion {

// Fills `objeto` from `elemento` (the element that made it; an empty one when there is none).
// `estaXML`: the element has a Quil twin.
using Importador = void (*)(modelosBase::Model& objeto, ContextoImportacion& contexto, const Elemento& elemento,
                            bool estaXML);
using TablaImportadores = std::map<std::string, Importador, std::less<>>;

// The importer that serves `clase`: its own entry, else the first ancestor's; null when none.
Importador importadorDe(const TablaImportadores& tabla, const modelosBase::Clase& clase);
// Runs the importer that serves `objeto`'s class; a class the table does not serve throws.
void importar(const TablaImportadores& tabla, modelosBase::Model& objeto, ContextoImportacion& contexto,
              const Elemento& elemento, bool estaXML = false);

// The class of `objeto` declares a field or a plain attribute of that name.
bool declara(const modelosBase::Model& objeto, std::string_view nombre);

}  // namespace interfazTesk::importacion
