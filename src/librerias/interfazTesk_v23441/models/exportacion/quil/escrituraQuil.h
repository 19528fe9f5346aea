#pragma once
// Shared by the Quil element writers: the table of writers and the text forms of values.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "modelosBase/Model.h"

namespace interfazTesk::quil {

struct TablaEscritores {
  std::unordered_map<std::string, Escritor> porClase;
  void anadir(const std::string& clase, Escritor escritor);  // a class listed twice throws
};

// "The value of": none gives no text, Unicode text is kept, host byte text is read as strict cp1252,
// any other value takes its text form.
std::optional<std::string> valorDe(const comun::Valor& v);
// Text form ("{}"): the runtime's str(), host byte text read as strict cp1252.
std::string textoDe(const comun::Valor& v);

// "{clase}_{id}" of a model object: the id of the document element it makes (a message names the
// object as a window does, nombreMostrado).
std::string idEnDocumento(const modelosBase::Model& objeto);
// A field of `objeto`; an unknown name throws naming the object.
comun::Valor campo(const modelosBase::Model& objeto, std::string_view nombre);

// Sets the text when there is one; a failure (a text XML cannot carry, bytes cp1252 does not hold)
// throws naming the object and the field.
void ponerTexto(const xml::Elemento& elemento, const std::optional<std::string>& texto);
template <class F>
void ponerTextoDe(const xml::Elemento& elemento, const modelosBase::Model& objeto, std::string_view nombreCampo,
                  F&& calcula) {
  try {
    ponerTexto(elemento, calcula());
  } catch (const comun::ErrorComplemento& e) {
    throw comun::ErrorComplemento(lineaRechazoCampo(objeto, nombreCampo, e.what()));
  }
}

}  // namespace interfazTesk::quil

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::quil {

// The results subtree under "Resultados", when the project has results.
void escribeResultados(const Proyecto& proyecto, const xml::Elemento& resultados, EtQuil& et);

}  // namespace interfazTesk::quil
