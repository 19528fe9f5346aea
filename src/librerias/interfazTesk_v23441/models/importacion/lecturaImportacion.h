#pragma once
// Searches and reads on the two parsed documents of an import. Names are written with the prefixes of
// the map ("g:Surface", "d:Construction"); they are fixed texts of the code, never document values.
//
// - hijos/hijo: direct children of that name; descendiente: the first at any depth below the element
//   (not the element itself), in document order. A search that finds nothing gives an empty Elemento.
// - The text of an element is its character data before its first child element; an element with
//   none has no text, which is not the empty text.
// - An attribute that is absent gives no value, which is not the empty text.
// - Presence test: the element was found, has a text and the text is not exactly "\n".
// - IndiceElementos: the elements of the documents by name and by "id", found in one walk of each, so
//   that no step walks a document and pairing an element with its twin walks nothing.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/AvisoImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"

namespace interfazTesk::importacion {

using xml::Elemento;

// The prefix map the import's callers build: "d" → Quil namespace, "g" → gbXML namespace.
EspaciosNombres espaciosNombresQuil();

// Presence test.
bool pasaPresencia(const Elemento& e);
// The element's text when it passes the presence test.
std::optional<std::string> textoPresente(const Elemento& e);

class Lectura {
public:
  // `ns` must bind exactly "d" and "g"; anything else throws ErrorImportacion.
  explicit Lectura(EspaciosNombres ns);
  const EspaciosNombres& ns() const { return ns_; }

  std::vector<Elemento> hijos(const Elemento& e, std::string_view nombre) const;
  Elemento hijo(const Elemento& e, std::string_view nombre) const;
  Elemento descendiente(const Elemento& e, std::string_view nombre) const;

  // The same, but a missing element throws ErrorImportacion naming `e` and `nombre`.
  Elemento hijoObligatorio(const Elemento& e, std::string_view nombre) const;
  Elemento descendienteObligatorio(const Elemento& e, std::string_view nombre) const;
  // An attribute that must be there.
  std::string atributoObligatorio(const Elemento& e, std::string_view nombre) const;

  // The text of `e` as a number: "None" gives no value; no text or a text that is not a finite number
  // throws. `parte` names what is read in the message (the child's name, or "").
  comun::Valor numero(const Elemento& e, std::string_view parte = {}) const;
  // Whether `e` holds a number to read: not when it is absent, nor when it is an empty Quil element
  // (no text, or a bare line feed: the Quil writer's form of no value) or holds elements. An empty
  // gbXML element throws ErrorImportacion ("falta el número", naming `parte`): its writer never
  // writes one, so empty is a number missing, as numero says of it.
  bool hayNumero(const Elemento& e, std::string_view parte) const;
  // The number of `e` when hayNumero; none otherwise.
  std::optional<comun::Valor> numeroSiHay(const Elemento& e, std::string_view parte) const;
  // numeroSiHay of `padre`'s first child (or first descendant when `nombre` starts with ".//").
  std::optional<comun::Valor> numeroPresente(const Elemento& padre, std::string_view nombre) const;
  // The text of the first such element when it passes the presence test.
  std::optional<std::string> textoPresente(const Elemento& padre, std::string_view nombre) const;

  // The namespace URI and local name of a search name ("g:Surface"); a name without a known prefix
  // throws ErrorComplemento.
  std::pair<std::string_view, std::string_view> partes(std::string_view nombre) const;
  // Whether `e` is an element of that name.
  bool esDeNombre(const Elemento& e, std::string_view nombre) const;

  // "gbXML" or "Quil XML", by the element's namespace.
  std::string documento(const Elemento& e) const;
  // An error at `e`; `parte` is the child or attribute looked for.
  ErrorImportacion error(const Elemento& e, std::string motivo, std::string_view parte = {},
                         std::optional<std::string> texto = std::nullopt) const;

private:
  // First child (or descendant, for a ".//" name) of `padre`.
  Elemento buscar(const Elemento& padre, std::string_view nombre) const;
  // esDeNombre for a name already split by partes.
  static bool esDe(const Elemento& e, const std::pair<std::string_view, std::string_view>& nombre);

  EspaciosNombres ns_;
};

// The elements of the two documents by name and by name and "id", found in one walk of each: a "g:"
// name is looked for in the gbXML document, a "d:" name in the Quil one, never the root itself.
class IndiceElementos {
public:
  struct ConId {
    Elemento elemento, padre;
  };
  IndiceElementos(const Lectura& lectura, const Elemento& raizGbXML, const Elemento& raizXML);
  // Every element of that name ("g:Surface") below the root, in document order: descendientes of the root.
  const std::vector<Elemento>& deNombre(std::string_view nombre) const;
  // Those whose "id" is `id`, with their parents.
  const std::vector<ConId>& conId(std::string_view nombre, std::string_view id) const;
  // The first of them, as the documents' twins are paired; an empty one when there is none.
  Elemento primeroConId(std::string_view nombre, std::string_view id) const;

private:
  struct Documento {
    std::unordered_map<std::string, std::vector<Elemento>> porNombre;
    std::unordered_map<std::string, std::vector<ConId>> porId;
  };
  const Documento& documento(std::string_view nombre) const { return nombre.starts_with("g:") ? gbXML_ : quil_; }

  const Lectura& lectura_;
  Documento gbXML_, quil_;
};

}  // namespace interfazTesk::importacion
