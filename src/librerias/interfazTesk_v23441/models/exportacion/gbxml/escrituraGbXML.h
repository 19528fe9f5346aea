#pragma once
// Shared by the gbXML element writers: the writers by class and the text forms of values.

#include <optional>
#include <string>
#include <string_view>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "modelosBase/Model.h"

namespace interfazTesk::gbxml {

// A class's writer; a null one writes nothing.
using Escritor = void (*)(const modelosBase::Model& objeto, const xml::Elemento& elementoPadre, EtGbXML& et,
                          const xml::Elemento& root);
// The writer the table gives a class name: its own entry; none when the class has no entry.
std::optional<Escritor> escritorDeClase(std::string_view clase);

// Writers of the installations, by class name (equiposGbXML.cpp).
std::optional<Escritor> escritorInstalacion(std::string_view clase);

// Writers of the opaque elements' surfaces, by class name (superficiesGbXML.cpp).
std::optional<Escritor> escritorSuperficie(std::string_view clase);

// A dimension that is a positive number, else none (no value, empty text or zero); a negative,
// non-finite or non-numeric one throws naming the object and the field.
std::optional<double> dimension(const modelosBase::Model& objeto, std::string_view campo, const comun::Valor& v);

// An xsd:decimal text of a field's value: an integer in digits, a float by textoDecimal. No value, a
// text or NaN throws naming the object and the field.
std::string decimal(const modelosBase::Model& objeto, std::string_view campo, const comun::Valor& valor);
// A field's value as text (host byte text decoded); none when it has no value.
std::optional<std::string> textoCampo(const comun::Valor& valor);
// `tabla[clave]` as text; a missing key throws naming the object and the field.
std::string buscaEnTabla(const comun::Diccionario& tabla, const modelosBase::Model& objeto, std::string_view campo,
                         const comun::Valor& clave);
// An element with the attributes given and, when there is one, a text.
xml::Elemento hoja(const xml::Elemento& padre, EtGbXML& et, std::string_view tag,
                   const std::optional<std::string>& texto = std::nullopt, const xml::Atributos& atributos = {});

}  // namespace interfazTesk::gbxml
