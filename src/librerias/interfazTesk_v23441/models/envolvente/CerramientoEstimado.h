#pragma once
// CerramientoEstimado: the elements whose U is estimated from whether and how they are insulated.
// Each estimated kind brings its own thermal calculation.

#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

class CerramientoEstimado : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)

  comun::Valor tieneAislamiento, definidoPorTipoAislamiento, tipoAislamiento, espesorAislamiento,
      conductividadAislamiento, resistenciaAislamiento;
  // A field of the estimated façade; a plain attribute of the other kinds, which an import may give one.
  comun::Valor posicionAislamiento;

  // tipoAislamiento is exactly "Otro".
  bool otroTipoAislamiento() const;
  // The insulation as the host's tables read it: [type, thickness, conductivity] when defined by
  // type, else [resistance]; values as stored.
  comun::Valor listaAislamiento() const;

  // The insulation values of a host list, read only where the flags ask: by type the thickness at
  // `espesor` (an empty text gives 0.01 m when `espesorVacioMinimo`) and, for "Otro", the conductivity
  // at `conductividad`; insulated and not by type, the resistance at `resistencia`.
  void leerAislamiento(const comun::Valor& lista, long espesor, long conductividad, long resistencia,
                       bool espesorVacioMinimo = false);
  // Reads tieneAislamiento, definidoPorTipoAislamiento and tipoAislamiento where the host list keeps
  // them, then the values as above.
  void leerAislamiento(const comun::Valor& lista, const tesk::filas::PosicionesAislamiento& posiciones,
                       bool espesorVacioMinimo = false);
  // Writes at those positions of a host list whether the insulation is given by type, the type, the
  // thickness, conductivity and resistance ("" for what is missing); whether there is one is the caller's
  // to write, in its kind's form.
  void escribirAislamiento(comun::Lista& lista, const tesk::filas::PosicionesAislamiento& posiciones) const;

  // The host's estimated table of the element's kind and contact for `datos`: (U, density).
  ParTermico tablaEstimada(const comun::Valor& datos) const;
  // The same with U through the surface resistances of an element to the outside air with heat flow `flujo`.
  ParTermico exteriorEstimado(const comun::Valor& datos, const char* flujo) const;

  std::vector<std::string> validador_tipoAislamiento(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_espesorAislamiento(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_conductividadAislamiento(const modelosBase::OpcionesValidacion& = {});
  std::vector<std::string> validador_resistenciaAislamiento(const modelosBase::OpcionesValidacion& = {});
};

namespace envolvente {
// The field tipoAislamiento; the estimated roofs and floors to the outside air offer "Desconocido" too.
modelosBase::DefinicionCampo campoTipoAislamiento(bool conDesconocido = false);
}  // namespace envolvente

}  // namespace interfazTesk
