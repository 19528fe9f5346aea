#pragma once
// The failure of a Quil import: says what was wrong and where (document, line, element and its "id", the
// child or attribute looked for, the text at fault), the frame in the window's language.

#include <optional>
#include <string>

#include "comun/ErrorComplemento.h"

namespace interfazTesk::importacion {

struct LugarImportacion {
  std::string documento{};          // "gbXML" or "Quil XML"; "" for neither
  long linea = 0;                  // 0 when unknown
  std::string elemento{};           // tag, without prefix
  std::optional<std::string> id{};  // the element's "id", when it has one
  std::string parte{};              // child or attribute looked for ("g:Tilt", "@id"), or ""
  std::optional<std::string> texto{}; // the text at fault
};

class ErrorImportacion : public comun::ErrorComplemento {
public:
  ErrorImportacion(std::string motivo, LugarImportacion lugar);
  const std::string& motivo() const { return motivo_; }
  const LugarImportacion& lugar() const { return lugar_; }

private:
  std::string motivo_;
  LugarImportacion lugar_;
};

}  // namespace interfazTesk::importacion
