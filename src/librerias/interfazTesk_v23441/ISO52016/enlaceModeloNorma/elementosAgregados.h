#pragma once
// Aggregated elements of the hourly model: opaque elements (CerramientoAuxiliar) and windows
// (HuecoAuxiliar) that agree on their merge key become one row whose area is the sum of theirs and whose
// name joins theirs with "-"; every other value is the first member's (a window row also adds up its
// members' glazed areas). One process-wide registry per kind, in creation order.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/TablaClima.h"

namespace interfazTesk::iso52016 {

class CerramientoISO52016;
class HuecoISO52016;

class CerramientoAuxiliar {
public:
  std::string nombre, subTipo, orientacionISO52016Horario;
  double uSinResistenciasSuperficiales = 0.0, masaM2 = 0.0, superficie = 0.0;
  double coeficienteConveccionInterior = 0.0, coeficienteConveccionExterior = 0.0, factorVistaCielo = 0.0;

  // Merge key: subtype, U without surface resistances, mass per m², orientation key (exact values).
  static void agregaCerramiento(const CerramientoISO52016& nuevoCerramiento);
  // Diagnostic: the row's nine values, one a line, in the order of the members above them.
  void muestra(std::ostream& salida = std::cout) const;
  static const std::vector<std::shared_ptr<CerramientoAuxiliar>>& all();
  static void reset();
};

class HuecoAuxiliar {
public:
  std::string nombre;
  double U = 0.0, Gvidrio = 0.0, superficie = 0.0;
  double superficieAcristalada = 0.0;  // glazed part of superficie (frames left out), grows with it
  comun::Valor orientacion, tipo;
  double correctorFSInvierno = 1.0, correctorFSVerano = 1.0;
  comun::Valor umbralActivacionProteccionSolar;
  double anguloOrientacion = 0.0, anguloInclinacion = 0.0;
  double uSinResistenciasSuperficiales = 0.0;
  std::string orientacionISO52016Horario;
  double coeficienteConveccionInterior = 0.0, coeficienteConveccionExterior = 0.0, factorVistaCielo = 0.0;
  std::vector<double> correccionHorariaTransmisionSolar;  // the first member's, one per row of the table

  // Merge key: U, Gvidrio, orientation, both correctors, blind threshold, kind, azimuth and tilt.
  static void agregaHueco(const HuecoISO52016& nuevoHueco, const TablaClima& tablaClimaData);
  // Diagnostic: sixteen values of the row, one a line: superficie, nombre, U, Gvidrio, orientacion,
  // both correctors, the blind threshold, tipo, both angles, U without surface resistances, the
  // climate-table key, both convective coefficients and the sky view factor (not the hourly multipliers).
  void muestra(std::ostream& salida = std::cout) const;
  // Solar transmittance of the row over its whole area: Gvidrio × glazed area / area (Gvidrio for no area).
  double transmitanciaSolarDelConjunto() const;
  static const std::vector<std::shared_ptr<HuecoAuxiliar>>& all();
  static void reset();
};

}  // namespace interfazTesk::iso52016
