#pragma once
// CerramientoConocido: the elements whose U and mass are known, stated (uConocida, masaM2Conocida)
// or from their layers (sistemaConstructivo) when definidoPorCapas is true.

#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"

namespace interfazTesk {

class CerramientoConocido : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)

  comun::Valor uConocida, masaM2Conocida;
  modelosBase::Relacion<SistemaConstructivo> sistemaConstructivo;

  // By layers: the layers' U with the surface resistances of the element's heat flow, and their mass.
  // Stated: (uConocida, masaM2Conocida), storing the kind's default mass when none is stored.
  ParTermico calculoPropiedadesTermicas() override;

  std::vector<std::string> validador_uConocida(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_masaM2Conocida(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_sistemaConstructivo(const modelosBase::OpcionesValidacion& = {});

protected:
  // The construction system; fails when there is none.
  SistemaConstructivo& capas() const;
};

}  // namespace interfazTesk
