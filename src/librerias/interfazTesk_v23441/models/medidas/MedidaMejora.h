#pragma once
// MedidaMejora: one improvement measure of a measure set (reverse list `medidas` of the set), with the
// economic data of the set's analysis. MedidaMejoraInstalaciones: the measure that puts in new
// installations; they hang from it through Instalacion::medida (reverse list `instalaciones`), and it
// answers the project's installation queries over them.

#include <memory>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/cambiosInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/proyecto/ServiciosCubiertos.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class MedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<ConjuntoMedidaMejora> conjunto;
  comun::Valor nombre, inversion, vidaUtil, costeMantenimiento;

  // Plain attribute: the host array the measure was read from.
  comun::Valor datosOriginalTesk;
  // Plain attribute of the envelope measures: the elements it acts on, by host name (an insulation
  // measure's opaque elements, a window measure's openings; a bridge measure's [name, new ψ] pairs);
  // none: every element of the kinds or orientations ticked. Written after the entry's fixed data.
  comun::Valor seleccion;

  static std::shared_ptr<MedidaMejora> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());

  // "<class name>: <nombre>", characters outside ASCII dropped.
  std::string repr() const override;

  // Service life, investment and maintenance cost from the host's cost rows (none each without a row
  // or a number), found by the measure's name and its set's (a whole-building measure by its name
  // alone). The kinds that read an entry read it after this.
  virtual void importarDeTesk(const comun::Valor& datosEconomicosMMTesk = comun::Valor::lista());
  // The measure's row of the host's cost table; a plain measure has none and throws.
  virtual comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const;

protected:
  // [etiqueta, set label, tipo, service life, investment, maintenance].
  comun::Valor filaCoste(const comun::Valor& etiqueta, const comun::Valor& etiquetaConjunto, const char* tipo) const;
  // The name of the measure's set; ErrorComplemento without a set.
  const comun::Valor& nombreConjunto() const;
};

// The base project of a measure's set; ErrorComplemento naming the measure when there is none.
std::shared_ptr<Proyecto> proyectoDeMedida(const MedidaMejora& medida);

// Bases MedidaMejora, InstalacionesAuxiliar: one chain in C++, the measure with the installation queries
// over its own "instalaciones".
using ConsultasInstalacionesDeMedida = ConsultasInstalaciones<MedidaMejora>;

class MedidaMejoraInstalaciones : public ConsultasInstalacionesDeMedida {
  DECLARAR_MODELO(ConsultasInstalacionesDeMedida)

  // The name of its cost row, whatever the measure's own.
  static constexpr const char* kNombreFila = "Nuevas Instalaciones";
  // Named kNombreFila: the host import gives it no name, and its economic data is looked up under
  // that one.
  static std::shared_ptr<MedidaMejoraInstalaciones> crear();

  // Gives the measure a copy of every installation of its set's base project that belongs to no
  // measure, in the project's order, after the measure's own. A second call adds second copies.
  void cargarInstalacionesOriginales();
  // Takes out of the measure the generators whose services equal the flags exactly and, for each flag
  // set, those serving that service alone; then sets to 0.0 the covered area of each flag's service on
  // the generators serving it. Service flags are left as they are. The generators taken out are
  // deleted, their tanks with them: nothing stays in a registry without its owner.
  void eliminaTodasLasInstalacionesQueCubrenLosServicios(bool servicioACS = false, bool servicioCal = false,
                                                         bool servicioRef = false);

  // --- Changes against the base building of the set, recomputed at each call ---
  // Per group: (detached copies of the base project's installations that no installation of the
  // measure equals, the measure's own that equal none of the base). The first group joins hot water
  // only, heating only, hot water and heating, and all three services. No set or no base project:
  // ErrorComplemento naming the measure.
  ParCambios get_cambios_medida_SoloACS_SoloCal_Mixto2() const;
  ParCambios get_cambios_medida_SoloRef() const;
  ParCambios get_cambios_medida_Clima() const;
  ParCambios get_cambios_medida_Mixto3() const;
  ParCambios get_cambios_medida_ventiladores() const;
  ParCambios get_cambios_medida_bombas() const;
  ParCambios get_cambios_medida_torresRefrigeracion() const;
  ParCambios get_cambios_medida_ContribucionesEnergeticas() const;
  // A group changed when the measure has an installation of it the base lacks (removals alone do not
  // count).
  bool hay_cambios_instalaciones_soloACS_soloCal_mixto2() const;
  bool hay_cambios_instalaciones_refrigeracion() const;
  bool hay_cambios_instalaciones_clima() const;
  bool hay_cambios_instalaciones_mixto3() const;
  bool hay_cambios_instalaciones_ventiladores() const;
  bool hay_cambios_instalaciones_bombas() const;
  bool hay_cambios_instalaciones_torresRefrigeracion() const;
  bool hay_cambios_instalaciones_contribucionesEnergeticas() const;
  // The installed lighting power of the set differs from its base project's.
  bool hay_cambios_instalaciones_iluminacion() const;
  // A new or altered contribution is solar thermal for hot water.
  bool hay_cambios_instalaciones_SolarTermicaACS() const;
  // A boiler left the first group and a heat pump entered it (exact class names).
  bool hay_cambio_caldera_por_BdC() const;
  // Lighting, then the four thermal groups; the second adds fans, pumps and cooling towers. Both stop
  // at the first change.
  bool hay_cambios_instalacionesTermicas_o_iluminacion() const;
  bool hay_cambios_instalacionesTermicas_iluminacion_equiposTerciario() const;

  // The twelve installation lists of item [1] of datosOriginalTesk into the measure's installations, in
  // place of those it held (instalaciones/importacionInstalaciones.cpp); zones through the set's
  // project. Checked first, and a failure leaves the measure as it was.
  void importarDeTeskInstalaciones();
  void importarDeTeskInstalacionesSegunServicioCubierto(
      const comun::Valor& listadoInstalacionesTesk = comun::Valor::lista(), const ServiciosCubiertos& servicios = {});

  // The installations entry of a host set: ["", the twelve host lists, true].
  comun::Valor exportarAAplicacionTesk();
  // ["Nuevas Instalaciones", set name, "Instalaciones", …] whatever the measure's name.
  comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const override;
};

}  // namespace interfazTesk
