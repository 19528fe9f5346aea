#pragma once
// Monthly climate of one climate location (Clima) and its monthly series (ValoresMensuales: twelve
// values, January first).
//
// A climate's fifteen series hold the fixture keys of their monthly records until the load links them
// (cargar), then a reference to the record, or nothing.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::iso52016 {

class ValoresMensuales : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor idQTL;
  comun::Valor enero, febrero, marzo, abril, mayo, junio, julio, agosto, septiembre, octubre, noviembre, diciembre;

  // From a dict by month name or a list of at least twelve values; any other `fields` sets no month.
  static std::shared_ptr<ValoresMensuales> crear(const comun::Valor& idQTL, const comun::Valor& fields);

  // The twelve months as numbers, January first; a month that holds no number throws.
  std::vector<double> array() const;
};

class Clima : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  // The fixture key (the record's `id` as the add-on reads it; the model base's own id stays id()).
  comun::Valor id;
  comun::Valor municipio;  // "<zone>_peninsula" or "<zone>_canarias"
  comun::Valor codigoPais, zona;
  comun::Valor monthlyAverageTemperature;  // °C
  comun::Valor heatingDegreeHours, coolingDegreeHours, groundTemperature;
  comun::Valor horizontalSolarRadiation;  // W/m²
  comun::Valor noCoolingDegreeHours, noHeatingDegreeHours;
  // W/m² on vertical surfaces
  comun::Valor southSolarRadiation, southWestSolarRadiation, westSolarRadiation, northSolarRadiation,
      northWestSolarRadiation, northEastSolarRadiation, eastSolarRadiation, southEastSolarRadiation;
  comun::Valor nombreArchivoEPW, regionMundo, estado, estadoEPW, origenDatosEPW, codigoEstacionMeteorologicaEPW,
      latitud, longitud, zonaHoraria, altitud;

  // The fifteen series, in the order the load links them.
  static const std::array<std::string_view, 15>& nombresSeries();
  comun::Valor& serie(std::string_view nombre);

  static std::shared_ptr<Clima> crear(const comun::Valor& id, const comun::Valor& fields);

  // "Clima:<id> - <country> - <location>", the word translated by the host.
  std::string repr() const override;

  // Monthly mean radiation (W/m²) on the host's orientation ("Sur", "SO", "SE", "Este", "Oeste", "Norte",
  // "NE", "NO", "Techo", "Cubierta"). A missing east series gives the west one, a missing north-east the
  // mean of north and west; any other missing series, or an unknown name, throws.
  std::vector<double> radiacionPorOrientacion(std::string_view orientacionTESK) const;

  // The monthly record a series refers to, or null.
  static std::shared_ptr<ValoresMensuales> valores(const comun::Valor& serie);
};

}  // namespace interfazTesk::iso52016
