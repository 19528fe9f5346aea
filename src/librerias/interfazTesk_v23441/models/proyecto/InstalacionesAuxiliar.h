#pragma once
// InstalacionesAuxiliar: base of the project and of the installations measure, which share through it
// the queries on their list of installations (the reverse list "instalaciones" of the installation
// records). No field, no registry of its own: used only as a base.
//
// Installations are told apart by their model class name (that class or one derived from it), so the
// queries answer for every installation class declared, whichever module declares it. Every answer is
// a new list in the order of "instalaciones"; nothing is cached.

#include <memory>
#include <vector>

#include "modelosBase/Model.h"

namespace interfazTesk {

class InstalacionesAuxiliar : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  using Lista = std::vector<std::shared_ptr<modelosBase::Model>>;

  // Covered areas (m²) for heating and for cooling: the sums over instalacionesTermicas.
  double supCal() const;
  double supRef() const;
  // The six service groups, in that order.
  Lista instalacionesTermicas() const;
  // The owner's thermal generators whose three service flags equal the arguments exactly. A project
  // counts a generator with its `proyecto` set and no `medida`; an installations measure, one with its
  // `medida` set; any other owner, none.
  Lista getInstalacionesSgServicio(bool cubreServicioACS = false, bool cubreServicioCal = false,
                                   bool cubreServicioRef = false) const;
  Lista instalacionesSoloACS() const { return getInstalacionesSgServicio(true, false, false); }
  Lista instalacionesSoloCal() const { return getInstalacionesSgServicio(false, true, false); }
  Lista instalacionesSoloRef() const { return getInstalacionesSgServicio(false, false, true); }
  Lista instalacionesClima() const { return getInstalacionesSgServicio(false, true, true); }
  Lista instalacionesMixto2() const { return getInstalacionesSgServicio(true, true, false); }
  Lista instalacionesMixto3() const { return getInstalacionesSgServicio(true, true, true); }
  // Installations of a kind, whatever their owner links.
  Lista contribucionesEnergeticas() const { return deClase("ContribucionEnergetica"); }
  Lista instalacionesIluminacion() const { return deClase("Iluminacion"); }
  Lista instalacionesAirePrimario() const { return deClase("AirePrimario"); }
  Lista ventiladores() const { return deClase("Ventilador"); }
  Lista bombas() const { return deClase("Bomba"); }
  Lista torresRefrigeracion() const { return deClase("TorreRefrigeracion"); }
  // Whether the owner has an installation list at all.
  bool tieneInstalaciones() const { return tieneInverso("instalaciones"); }

private:
  Lista deClase(std::string_view nombreClase) const;
};

}  // namespace interfazTesk
