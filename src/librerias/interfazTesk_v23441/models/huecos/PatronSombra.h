#pragma once
// PatronSombra: a named shadow pattern of a project, made of obstacle polygons (PoligonoSombra), each
// given by four corners in solar coordinates: azimuth (-180..180) and elevation (0..90), in degrees.
//
// Reverse lists on a pattern: poligonosSombra (PoligonoSombra::patronSombra), cerramientos and huecos.

#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class PatronSombra : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre;
  comun::Valor datosOriginalTesk;  // the host array the pattern was read from

  // A new list with, per polygon in order, the list of its eight numbers (azimuth and elevation of
  // each corner, as held).
  comun::Valor listadoCoordenadasPoligonos() const;
  // The host's shading percentages of the polygons over the project's province.
  std::vector<double> arrayPorcentajesSombra() const;

  // Fills the pattern from a host entry (stored first when given): its name and one new polygon per
  // host polygon. An entry under two items, a polygon list that is no list or a bad polygon throws.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  // A new entry: name, polygons and the host's shading percentages of them.
  comun::Valor exportarAAplicacionTesk() const;
};

// A polygon has no name of its own.
class PoligonoSombra : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<PatronSombra> patronSombra;
  comun::Valor datosOriginalTesk;
  comun::Valor acimut1, elevacion1, acimut2, elevacion2, acimut3, elevacion3, acimut4, elevacion4;

  // The eight corner values of a host polygon (stored first when given), each converted to a float;
  // fewer than eight, or one that does not convert, throws.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  comun::Valor exportarAAplicacionTesk() const;
};

}  // namespace interfazTesk
