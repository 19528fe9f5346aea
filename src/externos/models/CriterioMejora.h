#pragma once
// One improvement criterion of the add-on project: which elements it covers and with what values.

#include "externos/models/Proyecto.h"
#include "modelosBase/Model.h"

namespace externos {

class CriterioMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;  // listed in the project's criteriosMejora
  comun::Valor parametro;                    // the criterion's name, translated
  comun::Valor aplicar;                      // bool
  comun::Valor espesorAislamiento;           // m
  comun::Valor listado;                      // the elements it covers: a list of model references

  static const Restaurables& restaurables();

  // Creates the criteria of the add-on project of the current run (vg().proyecto): façade
  // renovation over the façades that are no courtyard, courtyard insulation over the courtyard ones.
  static void creacionCriteriosDeMejora();
};

}  // namespace externos
