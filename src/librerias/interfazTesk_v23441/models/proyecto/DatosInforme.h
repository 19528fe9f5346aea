#pragma once
// DatosInforme: the host's report set-up (print and visit dates, the names of up to three measure sets
// chosen for the report, comments, documentation); the project's "datosInforme". A date field holding
// the empty text has no date.

#include <memory>
#include <optional>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class DatosInforme : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor fechaInforme, fechaVisita;
  comun::Valor conjunto1SeleccionadoNombre, conjunto2SeleccionadoNombre, conjunto3SeleccionadoNombre;
  comun::Valor comentarios, documentacion;

  comun::Valor datosOriginalTesk;  // the host's report set-up list

  // Without a host list the record keeps a blank one of its own (five empty texts, then the two dates
  // as three empty texts each).
  static std::shared_ptr<DatosInforme> crear(std::optional<comun::Valor> datosOriginalTesk = std::nullopt);

  // The seven fields from datosOriginalTesk: none or an empty list leaves all seven without value;
  // otherwise set names, comments and documentation as they are and the two dates from their
  // (day, month, year) triples, a triple that names no date giving no value (the visit date is
  // optional). Anything else but a list of at least six items throws before anything changes.
  void importarDeTesk();
  // A new seven-item list from the fields: the five texts as they are, then each date as the texts
  // "dd", "mm", "yyyy" (three empty texts when it holds no date).
  comun::Valor exportarAAplicacionTesk() const;
};

}  // namespace interfazTesk
