#pragma once
// CerramientoDefecto: the elements whose U and mass come from the host's default value tables.

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

namespace interfazTesk {

class CerramientoDefecto : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)

  // The inputs of the host's default tables: [norm index, project HE1, project NBE].
  virtual comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  // The host's default table for (tipo, enContactoCon, inputs, modoDefinicionU).
  ParTermico calculoPropiedadesTermicas() override;
  // The empty list.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override { return comun::Valor::lista(); }
};

}  // namespace interfazTesk
