#pragma once
// The add-on's façades, roofs, floors and windows (its own view of the interface model's elements,
// with what the certifier decides for each) and its thermal bridges.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modeloComplemento/restaurables.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class Cerramiento;
class Hueco;
class PuenteTermico;
}  // namespace interfazTesk

namespace externos {

class Proyecto;

class Elemento : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre;
  // 1…n per kind in the order of the interface project's elements, given by the import (not the
  // process-wide id()); the exceptions views name their row controls with it.
  std::int64_t id = 0;
};

// What the certifier decides for an opaque element: whether it is renovated, on which side its
// insulation goes and with what thickness.
class ElementoOpaco : public Elemento {
  DECLARAR_MODELO(Elemento)
  comun::Valor sePuedeMejorar;  // default true
  // Insulation on the exterior side, on the interior side or in the air cavity; default false.
  comun::Valor sePuedeMejorarExterior, sePuedeMejorarInterior, sePuedeMejorarCamara;
  comun::Valor espesor = comun::Valor(0.0);  // cm, a number (0: the criterion's) or the empty text
  std::shared_ptr<interfazTesk::Cerramiento> cerramientoInterfazTesk;
  static const Restaurables& restaurables();
};

// Whether a value may stand as a thickness or a window value: a finite number or the empty text.
bool esNumeroOVacio(const comun::Valor& v);

// The thickest insulation the add-on takes, m: a value past it is a typing slip, not a measure (a
// metre is several times the build-up of any façade or roof).
inline constexpr double kEspesorAislamientoMaximo = 1.0;
// The thinnest insulation the add-on takes, m: a micrometre, the thinnest layer of any building element
// (foils, coatings); a thickness below it is damaged data.
inline constexpr double kEspesorAislamientoMinimo = 1e-6;

class Fachada : public ElementoOpaco {
  DECLARAR_MODELO(ElementoOpaco)
  comun::Valor esPatio;  // a courtyard façade, default false
  static const Restaurables& restaurables();
};

class Cubierta : public ElementoOpaco {
  DECLARAR_MODELO(ElementoOpaco)
};

class Forjado : public ElementoOpaco {
  DECLARAR_MODELO(ElementoOpaco)
};

// A window. Beside its fields it holds, per window criterion, the values that criterion applies to
// it: "uVidrio_N", "gVidrio_N", "uMarco_N" and "permeabilidad_N" with N the criterion's
// nombreAtributo (free attributes, a number or the empty text; 0.0: the criterion's own value).
class Hueco : public Elemento {
  DECLARAR_MODELO(Elemento)
  // Contour bridges of the window kept out of the main criterion (jambs, lintel, sill), default false.
  comun::Valor excepcionJamba, excepcionDintel, excepcionAlfeizar;
  std::shared_ptr<interfazTesk::Hueco> huecoInterfazTesk;
  static const Restaurables& restaurables();

  // The four name patterns of a window criterion's values, "{0}" standing for its nombreAtributo.
  static const std::vector<std::string>& patronesValoresCriterio();
  // The four names of the criterion whose nombreAtributo is given.
  static std::vector<std::string> nombresValoresCriterio(const std::string& nombreAtributo);
  // The fields of the improvement measure (MedidaMejoraHueco) that the four values become, in order.
  static const std::array<const char*, 4>& camposMedidaValoresCriterio();
  // The place among the four of a window value, from its name ("uVidrio_5" → 0); none for a name of
  // no such value. A value is the empty text, 0 (the criterion's own) or a number the measure's field
  // of that place holds.
  static std::optional<std::size_t> posicionValorCriterio(const std::string& nombre);
  // The labels the exceptions list shows the four values by, in order (Spanish source texts).
  static const std::array<const char*, 4>& etiquetasValoresCriterio();
};

// A floor-edge bridge of the interface project, with the part of it that lies on balconies.
class PuenteTermico : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;  // listed in the project's puentesTermicos
  comun::Valor nombre;
  comun::Valor esBalcon;         // default false
  comun::Valor longitudBalcon;   // m; none until the certifier gives one
  comun::Valor longitud;         // m, the length in use
  comun::Valor longitudInicial;  // m, the host's length when the project was read
  // The interface bridge keeps the host's length: the reference of the length in use.
  std::shared_ptr<interfazTesk::PuenteTermico> puenteTermicoInterfazTesk;

  // The host's length of the bridge (its interface bridge's); one that is not there, or no finite
  // number, throws ErrorComplemento naming the bridge and the field in words.
  double longitudReferencia() const;
  // Why `longitud` m cannot lie on a balcony of this bridge, translated; empty when it can: a number of
  // the field's range and no more than the host's length, whatever part of it is on a balcony now.
  std::string rechazoBalcon(double longitud);
  // Marks the bridge a balcony or not, with `longitud` as its balcony length when given (else the one it
  // has), and the length in use following. A length rechazoBalcon refuses leaves the bridge as it was
  // and gives the reason; empty when done.
  [[nodiscard]] std::string asignarBalcon(bool esBalcon, std::optional<double> longitud);
  // What a balcony edit changes (the flag, the balcony length, the length in use), to give it back
  // when what follows the edit fails.
  struct EstadoBalcon {
    comun::Valor esBalcon, longitudBalcon, longitud;
  };
  EstadoBalcon estadoBalcon() const { return {esBalcon, longitudBalcon, longitud}; }
  void devolverBalcon(const EstadoBalcon& estado);
  // The length in use: what is left of the reference once the balcony length is taken off
  // (never below 0) on a marked bridge with a balcony length, else the reference.
  void aplicarLongitudBalcon();
  // The length in use, then the project's saved state rewritten into the interface project.
  void exportarAInterfazTesk();
};

}  // namespace externos
