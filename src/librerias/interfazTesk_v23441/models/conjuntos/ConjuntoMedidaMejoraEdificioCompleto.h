#pragma once
// ConjuntoMedidaMejoraEdificioCompleto: a measure set whose improved building is a whole host project
// file (`ruta`) rather than a list of single measures; its one measure is a MedidaMejoraEdificioCompleto.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/cambiosInstalaciones.h"

namespace interfazTesk {

class Cerramiento;

class ConjuntoMedidaMejoraEdificioCompleto : public ConjuntoMedidaMejora {
  DECLARAR_MODELO(ConjuntoMedidaMejora)

  comun::Valor ruta;

  // Field values by name; `conjuntoTesk` is none afterwards, whatever was given.
  static std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> crear(const modelosBase::Criterios& campos = {});

  // Reads a host whole-building set: the set's name is the host's up to its first "."; its one measure
  // holds the path of the improved building's file.
  void importarDeTesk(const comun::Valor& conjuntoTesk,
                      const comun::Valor& datosEconomicosMMTesk = comun::Valor::lista()) override;
  // The host object, made (and rated) when missing; an existing one gets the set's two texts
  // (`caracteristicas`, `otrosDatos`) only: its name, which keys its cost row, and its path stay.
  comun::Valor exportarAAplicacionTesk() override;
  // The rows of the whole-building measures alone.
  comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const override;

  // --- The envelope of the base project against the improved one, computed at each call ---
  // An element's namesake is the first element of the same family in the improved project with the
  // same `nombre`; the element is improved when its U (Uhueco for openings) is above its namesake's.
  // Without a base or an improved project these throw ErrorComplemento naming the set.

  // Some opening has a same-named opening with another Uhueco in the improved project.
  bool esMejoraHuecos() const;
  // The host's U·A of the opaque elements, else its ψ·L of the thermal bridges, fell (both rounded to 4
  // decimals); read from conjuntoTesk, whose missing or non-numeric totals throw naming them.
  bool esMejoraAislamiento() const;
  // m²: the areas of those openings and the gross areas of those opaque elements.
  double superficie_envolvente_rehabilitada() const override;
  // W/m²K: Σ(U·A net + ψ·L of their bridges) / ΣA net over the improved opaque elements (0.0 without
  // area), with the base elements' values, or with their namesakes' (and then also ΣA).
  double get_UcasoBase() const override;
  std::pair<double, double> get_UcasoMejorado() const override;
  // Inline mark-up of the report that writes those sums out.
  std::string get_UcasoBase_justificacion() const override;
  std::string get_UcasoMejorado_justificacion() const override;

  // --- Generators of the base project against the improved one ---
  // Keys that equal no key of the other side: (removed, added). Keys are tuples: (nombre, combustible,
  // tipo) for hot water and for heating; (class name, nombre, supCal, combustible, tipo) for the
  // generators serving hot water or heating.
  // The stored improved project is read as it is (never converted here).
  ParClaves get_cambios_equipos_ACS() override;
  ParClaves get_cambios_equipos_Cal() override;
  ParClaves get_cambios_equipos_ACS_Cal() override;
  // A boiler among the removed hot-water-or-heating keys and a heat pump among the added ones (exact
  // class names).
  bool hay_cambio_caldera_por_BdC();

  // --- Other installations of the base project against the improved one, computed at each call ---
  // (detached copies of base contributions no improved one equals, the improved project's own that
  // equal none of the base); equal means equal host arrays, matched one to one.
  ParCambios get_cambios_medida_ContribucionesEnergeticas() const;
  // A new or altered contribution (removals alone do not count); one solar thermal for hot water.
  bool hay_cambios_instalaciones_contribucionesEnergeticas() const;
  bool hay_cambios_instalaciones_SolarTermicaACS() const;
  // The two projects' installed lighting power differs.
  bool hay_cambios_instalaciones_iluminacion() const;
  bool esMejoraDeIluminacion() const { return hay_cambios_instalaciones_iluminacion(); }
  // For hot water, heating or cooling the two projects' generators differ as multisets of (nombre,
  // covered area, combustible, tipo, seasonal efficiency) of that service; else the lighting flag.
  bool esMejoraInstalaciones() const;
  bool esMejoraInstalacionesTermicas() const { return esMejoraInstalaciones(); }

private:
  // The improved opaque elements of the base project with their namesakes, in the base order.
  std::vector<std::pair<std::shared_ptr<Cerramiento>, std::shared_ptr<Cerramiento>>> cerramientosMejorados() const;
  std::string justificacion(bool delMejorado) const;
  double totalHost(const char* edificio, const char* total) const;
};

}  // namespace interfazTesk
