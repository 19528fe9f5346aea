#pragma once
// The add-on's façades, roofs, floors and windows (its own view of the interface model's elements,
// with what the certifier decides for each) and its thermal bridges.

#include <cstdint>
#include <memory>

#include "externos/models/Proyecto.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class Hueco;
class PuenteTermico;
}  // namespace interfazTesk

namespace externos {

class Elemento : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre;
};

// What the certifier decides for an opaque element: whether it is renovated and with what insulation.
class ElementoOpaco : public Elemento {
  DECLARAR_MODELO(Elemento)
  comun::Valor seRehabilita;        // default true
  comun::Valor espesorAislamiento;  // m; none: the criterion's applies
  static const Restaurables& restaurables();
};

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

class Hueco : public Elemento {
  DECLARAR_MODELO(Elemento)
  comun::Valor seSustituye;  // default true
  comun::Valor UhuecoNuevo;  // W/m²K; none: the criterion's applies
  // Contour bridges of the window kept out of the main criterion (jambs, lintel, sill), default false.
  comun::Valor excepcionJamba, excepcionDintel, excepcionAlfeizar;
  // 1…n in the order of the project's windows, given by the import (not the process-wide id()).
  std::int64_t id = 0;
  std::shared_ptr<interfazTesk::Hueco> huecoInterfazTesk;
  static const Restaurables& restaurables();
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

  // The host's length of the bridge (its interface bridge's).
  double longitudReferencia() const;
  // The length in use: what is left of the reference once the balcony length is taken off
  // (never below 0) on a marked bridge with a balcony length, else the reference.
  void aplicarLongitudBalcon();
  // The length in use, then the project's saved state rewritten into the interface project.
  void exportarAInterfazTesk();
};

}  // namespace externos
