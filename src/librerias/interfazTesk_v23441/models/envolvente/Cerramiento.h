#pragma once
// Cerramiento: base of every opaque element of the envelope (façades, roofs, floors, party walls and
// interior partitions). Its concrete kinds fix `tipo`, `enContactoCon` and `modoDefinicionU` when they
// are made.
//
// Reverse lists on an element: huecos (its openings) and puentesTermicos (its thermal bridges).

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

// The constructor's values: the host array, the project, the gross area and the name. An area or a
// name left out keeps the field's default.
struct OpcionesCerramiento {
  comun::Valor datosOriginalTesk = comun::Valor::lista();
  std::shared_ptr<Proyecto> proyecto{};
  std::optional<comun::Valor> superficie{};
  std::optional<comun::Valor> nombre{};
};

class Cerramiento : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre, superficie, datosOriginalTesk, tipo;
  modelosBase::Relacion<PatronSombra> patronSombra;
  comun::Valor modoDefinicionU, longitud, altura, multiplicador;
  modelosBase::Relacion<Zona> zona;
  comun::Valor enContactoCon;
  comun::Valor CTE2020_cumpleHE1_ULimite, CTE2020_HE1_ULimite, CTE2020_HE1_modificado,
      CTE2020_cumpleHS1_condensacionesIntersticiales;

  // Set to false by the constructor: a plain attribute here, a field of the known elements.
  comun::Valor definidoPorCapas;

  static std::shared_ptr<Cerramiento> crear(const OpcionesCerramiento& opciones = {});

  // "{clase}: {nombre}" with every character outside ASCII dropped.
  std::string repr() const override;

  // The name cut or padded with blanks to exactly 30 characters.
  std::string nombreParaTabla() const;
  // Gross area minus the areas of the openings; may be negative.
  comun::Valor superficieNeta() const;
  // "Edificio Objeto" without a zone.
  std::string nombreZona() const;

  // Dimensions and gross area from texts or numbers: a text that is not a number keeps the field;
  // any value that is neither text nor number fails. The area follows from the dimensions when the
  // three stored dimensions are floats.
  void importarDimensiones(const comun::Valor& longitud = "", const comun::Valor& altura = "",
                           const comun::Valor& multiplicador = "", const comun::Valor& superficie = "");

  std::vector<std::string> validador_superficie(const modelosBase::OpcionesValidacion& opciones = {});

protected:
  // The base step of every kind's constructor.
  void iniciar(const OpcionesCerramiento& opciones);

  // A new object of a kind, with the base step done.
  template <class T>
  static std::shared_ptr<T> construir(const OpcionesCerramiento& opciones) {
    auto objeto = modelosBase::nuevo<T>();
    objeto->iniciar(opciones);
    return objeto;
  }
};

}  // namespace interfazTesk
