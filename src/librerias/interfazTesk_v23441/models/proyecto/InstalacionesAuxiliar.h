#pragma once
// InstalacionesAuxiliar: base of the project and of the installations measure, which share through it
// the queries on their list of installations (the reverse list "instalaciones" of the installation
// records). No field, no registry of its own: used only as a base.
//
// Installations are told apart by their model class name (that class or one derived from it), so the
// queries answer for every installation class declared, whichever module declares it. Every answer is
// a new list in the order of "instalaciones"; nothing is cached.

#include <memory>
#include <string_view>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

// The queries on an owner's "instalaciones" (the project or an installations measure).
namespace consultasInstalaciones {

using Lista = std::vector<std::shared_ptr<modelosBase::Model>>;

// The owner's thermal generators whose three service flags equal the arguments exactly. A project
// counts a generator with its `proyecto` set and no `medida`; an installations measure, one with its
// `medida` set; any other owner, none.
Lista getInstalacionesSgServicio(const modelosBase::Model& dueno, bool cubreServicioACS, bool cubreServicioCal,
                                 bool cubreServicioRef);
// The six service groups, in that order.
Lista instalacionesTermicas(const modelosBase::Model& dueno);
// Installations of a kind (that class or one derived from it), whatever their owner links.
Lista deClase(const modelosBase::Model& dueno, std::string_view nombreClase);
// Covered areas (m²) for heating and for cooling: the sums over the generators of instalacionesTermicas
// that serve heating, respectively cooling.
double supCal(const modelosBase::Model& dueno);
double supRef(const modelosBase::Model& dueno);

// The host's twelve installation lists of the owner: generators by services (0–5), energy
// contributions, lighting, primary air, fans, pumps, cooling towers. An installation of a measure is
// written only by its measure. One that fails its check, or whose host array cannot be built, is
// left out and reported, once, in the export errors of the owner's project (the project of a
// measure's set): the object, or a (object, message) tuple when its export raised. A tank that fails
// its check travels as [false] and is reported; a generator that fits none of the six lists is reported.
comun::Valor getArrayAplicacionTeskInstalaciones(modelosBase::Model& dueno);
comun::Valor getArrayAplicacionTeskInstalacionesSegunTipo(modelosBase::Model& dueno, const Lista& instalaciones);

}  // namespace consultasInstalaciones

// The queries as members of the owner: InstalacionesAuxiliar (the project's base) and
// MedidaMejoraInstalaciones stand on it.
template <class Siguiente>
class ConsultasInstalaciones : public Siguiente {
public:
  using Siguiente::Siguiente;
  using Lista = consultasInstalaciones::Lista;

  double supCal() const { return consultasInstalaciones::supCal(*this); }
  double supRef() const { return consultasInstalaciones::supRef(*this); }
  Lista instalacionesTermicas() const { return consultasInstalaciones::instalacionesTermicas(*this); }
  Lista getInstalacionesSgServicio(bool cubreServicioACS = false, bool cubreServicioCal = false,
                                   bool cubreServicioRef = false) const {
    return consultasInstalaciones::getInstalacionesSgServicio(*this, cubreServicioACS, cubreServicioCal,
                                                              cubreServicioRef);
  }
  Lista instalacionesSoloACS() const { return getInstalacionesSgServicio(true, false, false); }
  Lista instalacionesSoloCal() const { return getInstalacionesSgServicio(false, true, false); }
  Lista instalacionesSoloRef() const { return getInstalacionesSgServicio(false, false, true); }
  Lista instalacionesClima() const { return getInstalacionesSgServicio(false, true, true); }
  Lista instalacionesMixto2() const { return getInstalacionesSgServicio(true, true, false); }
  Lista instalacionesMixto3() const { return getInstalacionesSgServicio(true, true, true); }
  Lista contribucionesEnergeticas() const { return consultasInstalaciones::deClase(*this, "ContribucionEnergetica"); }
  Lista instalacionesIluminacion() const { return consultasInstalaciones::deClase(*this, "Iluminacion"); }
  Lista instalacionesAirePrimario() const { return consultasInstalaciones::deClase(*this, "AirePrimario"); }
  Lista ventiladores() const { return consultasInstalaciones::deClase(*this, "Ventilador"); }
  Lista bombas() const { return consultasInstalaciones::deClase(*this, "Bomba"); }
  Lista torresRefrigeracion() const { return consultasInstalaciones::deClase(*this, "TorreRefrigeracion"); }
  comun::Valor getArrayAplicacionTeskInstalaciones() {
    return consultasInstalaciones::getArrayAplicacionTeskInstalaciones(*this);
  }
  comun::Valor getArrayAplicacionTeskInstalacionesSegunTipo(const Lista& listaInstalacionesInterfazTeskSegunTipo = {}) {
    return consultasInstalaciones::getArrayAplicacionTeskInstalacionesSegunTipo(*this,
                                                                               listaInstalacionesInterfazTeskSegunTipo);
  }
  // Whether the owner has an installation list at all.
  bool tieneInstalaciones() const { return this->tieneInverso("instalaciones"); }
};

using ConsultasInstalacionesDeModelo = ConsultasInstalaciones<modelosBase::Model>;

class InstalacionesAuxiliar : public ConsultasInstalacionesDeModelo {
  DECLARAR_MODELO(ConsultasInstalacionesDeModelo)
};

}  // namespace interfazTesk
