#pragma once
// The add-on's façades, roofs, floors and windows (its own view of the interface model's elements,
// with what the certifier decides for each) and its thermal bridges.

#include "externos/models/Proyecto.h"
#include "modelosBase/Model.h"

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
  static const Restaurables& restaurables();
};

class PuenteTermico : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;  // listed in the project's puentesTermicos
  comun::Valor nombre;
  comun::Valor esBalcon;        // default false
  comun::Valor longitudBalcon;  // m, default 0.0
};

}  // namespace externos
