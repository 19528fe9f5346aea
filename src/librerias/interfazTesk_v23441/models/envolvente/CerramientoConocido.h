#pragma once
// CerramientoConocido: the elements whose U and mass are known, stated (uConocida, masaM2Conocida)
// or from their layers (sistemaConstructivo) when definidoPorCapas is true.

#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

class CerramientoConocido : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)

  modelosBase::Relacion<SistemaConstructivo> sistemaConstructivo;

  // By layers: the layers' U with the surface resistances of the element's heat flow, and their mass.
  // Stated: (uConocida, masaM2Conocida), storing the kind's default mass when none is stored.
  ParTermico calculoPropiedadesTermicas() override;

  // Layers or known values from the array: item 9 [flag, U, mass]; by layers, the composition named at
  // item 6, from the project or from the host's compositions (same name and U at 1 decimal), its U
  // checked against item 3; else the known values of items 3 and 4.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  // The base array with the composition's name at item 6 when defined by layers; the composition is
  // sent to the host's lists.
  comun::Valor exportarAAplicacionTesk() override;

  std::vector<std::string> validador_uConocida(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_masaM2Conocida(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_sistemaConstructivo(const modelosBase::OpcionesValidacion& = {});

protected:
  // The construction system; fails when there is none.
  SistemaConstructivo& capas() const;
  // Item 6 of an exported array: the composition's name, and the composition sent to the host.
  void exportarComposicion(comun::Valor& array);
  // By name only (roofs and floors to the outside air): the project's composition, else one read from
  // the first host composition of that name; without either, the known values of items 3 and 4.
  void leerComposicionPorNombre(const comun::Valor& datos);
  // The concrete data of a roof or a floor to the outside air, in the four-item form `forma`: by
  // layers, the composition by name; else the U and the mass they give.
  void leerValoresConocidos(const comun::Valor& datos, const tesk::filas::DatosConocidosCuatro& forma);
  // Known values from items 3 and 4 of the array, without composition.
  void valoresConocidosDeArray(const comun::Valor& datos);
  // [not by layers, "%s" of U, "%s" of the mass].
  comun::Valor datosConocidosFachada();
};

}  // namespace interfazTesk
