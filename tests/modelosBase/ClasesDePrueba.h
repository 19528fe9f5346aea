#pragma once
// A small model family for the model base's tests: a project with elements (façades share the
// elements' registry, roofs have their own), a one-to-one record, a mixin and a catalogue row.

#include "modelosBase/Model.h"

namespace pruebas {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::Model;
using modelosBase::Relacion;

class Proyecto : public Model {
  DECLARAR_MODELO(Model)
  Valor nombre, superficie, numPlantas, zona, perfil, etiquetas, notas;
  std::vector<std::string> validador_notas(const modelosBase::OpcionesValidacion& opciones);
};

class Elemento : public Model {
  DECLARAR_MODELO(Model)
  Relacion<Proyecto> proyecto;
  Valor nombre, U;
};

class Fachada : public Elemento {
  DECLARAR_MODELO(Elemento)
  Valor orientacion;
};

class Cubierta : public Elemento {
  DECLARAR_MODELO(Elemento)
  Valor inclinacion;
};

// Data of the courtyard mixin, reached through its own struct.
struct CamposPatio {
  virtual ~CamposPatio() = default;
  Valor esPatio, anchoPatio;
};
const Clase& mixinPatio();

class FachadaPatio : public Fachada, public CamposPatio {
  DECLARAR_MODELO(Fachada)
};

class Ficha : public Model {
  DECLARAR_MODELO(Model)
  Relacion<Proyecto> proyecto;
  Valor codigo;
};

class Capa : public Model {
  DECLARAR_MODELO(Model)
  Valor material1, espesor;
};

class MaterialPrueba : public Model {
  DECLARAR_MODELO(Model)
  Valor nombre, conductividad;
  comun::Diccionario diccionarioTablaSqlite() const override {
    return {{"NAME", nombre}, {"CONDUCTIVITY", conductividad}};
  }
  std::optional<comun::Diccionario> claveTablaSqlite() const override {
    return comun::Diccionario{{"NAME", nombre}};
  }
};

// Empties every registry of the family.
void vaciarRegistros();

}  // namespace pruebas
