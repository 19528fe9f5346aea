#pragma once
// Tesk: the bridge to one host project. Holds the host's raw structures exactly as the host hands them
// over (positional lists, host objects, one dictionary); no declared field. Its project is the reverse
// object "proyecto" of Proyecto::tesk.

#include <memory>

#include "comun/Valor.h"
#include "modelosBase/Model.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

class Tesk : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor version;                    // "TESKv{número} {programa}"
  comun::Valor datosAdmin;                 // administrative data, 26 positions
  comun::Valor datosGen;                   // general data, 21 positions
  comun::Valor datosEnvolvente;            // opaque elements, openings, thermal bridges, zones
  comun::Valor datosInstalaciones;         // the twelve installation lists
  comun::Valor listadoConjuntosMMUsuario;  // host measure sets
  comun::Valor datosAnalisis;              // economic analysis: general, ten price texts, costs
  comun::Valor libreriaVidriosMarcos;
  comun::Valor datosSombras;
  comun::Valor nuevoListadoSombras;
  comun::Valor configuracionInforme;  // report set-up, 7 positions
  comun::Valor diccInformacionExtra;  // extra-information entries by name
  comun::Valor esEdificioExistente;
  comun::Valor listadoNombresSistemasConstrutivos;
  comun::Valor listadoComposicionesCerramientos;
  comun::Valor filename;  // host project file last read
  // The host calculation object of the last rating (its results in `datosResultados`); null until the
  // project is rated.
  std::shared_ptr<tesk::datosEdificio> datosEdificio;

  // A new, empty bridge.
  static std::shared_ptr<Tesk> crear();
  // Every host structure back to its empty form, each a new object.
  void ponerEnBlanco();
};

}  // namespace interfazTesk
