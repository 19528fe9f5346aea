// Proyecto: the general part of the project's JSON dictionary.

#include <date/tz.h>

#include <chrono>
#include <string>

#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/ProyectoJson.h"
#include "modelosBase/encoded_dict.h"

namespace interfazTesk {

using comun::Valor;

std::string zonaHorariaLocal() {
  try {
    return std::string(date::current_zone()->name());
  } catch (...) {
    return "Europe/Paris";
  }
}

std::string textoInstanteUTC(std::chrono::system_clock::time_point instante) {
  const auto dia = std::chrono::floor<std::chrono::days>(instante);
  const std::chrono::year_month_day fecha{dia};
  const std::chrono::hh_mm_ss hora{std::chrono::floor<std::chrono::seconds>(instante - dia)};
  return std::to_string(static_cast<int>(fecha.year())) + "-" + std::to_string(static_cast<unsigned>(fecha.month())) +
         "-" + std::to_string(static_cast<unsigned>(fecha.day())) + " " + std::to_string(hora.hours().count()) + ":" +
         std::to_string(hora.minutes().count()) + ":" + std::to_string(hora.seconds().count());
}

comun::Diccionario Proyecto::getDiccParaJson_datosGenerales(const Valor& versionComplemento,
                                                            bool guardarInfoCasoBase) const {
  const auto admin = inversoUnico<DatosAdministrativos>("datosAdministrativos");
  const auto generales = inversoUnico<DatosGenerales>("datosGenerales");
  if (!admin) throw comun::ErrorComplemento("El proyecto no tiene datosAdministrativos");
  if (!generales) throw comun::ErrorComplemento("El proyecto no tiene datosGenerales");
  return modelosBase::encoded_dict({
      {Valor("versionComplemento"), versionComplemento},
      {Valor("zonaHoraria"), Valor(zonaHorariaLocal())},
      {Valor("modificado"), Valor(textoInstanteUTC(std::chrono::system_clock::now()))},
      {Valor("idReporte"), idReporte},
      {Valor("nombreEdificio"), admin->nombre},
      {Valor("nuevoORehabilitacion"), Valor(guardarInfoCasoBase ? "Nuevo" : "Rehabilitación")},
      {Valor("usoEdificio"), programa},
      {Valor("tipoEdificio"), tipoEdificio},
      {Valor("perfilUso"), perfilDeUso},
      {Valor("direccion"), admin->direccion},
      {Valor("provincia"), provincia},
      {Valor("localidad"), localidad},
      {Valor("codigoPostal"), admin->codigoPostal},
      {Valor("anyoConstruccion"), generales->anyoConstruccion},
      {Valor("superficie"), superficie},
      {Valor("numeroPlantas"), numeroPlantas},
      {Valor("normativaVigente"), tesk->getNormativaVigente()},
      {Valor("referenciaCatastral"), admin->listadoReferenciasCatastrales},
  });
}

}  // namespace interfazTesk
