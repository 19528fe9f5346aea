// Proyecto: the project's JSON dictionary: general, certifier, base-case and measure-set parts.

#include <date/tz.h>

#include <chrono>
#include <string>

#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/ProyectoJson.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/encoded_dict.h"

namespace interfazTesk {

using comun::Valor;

std::string zonaHorariaLocal() {
  try {
    // The lookup throws when the time zone database cannot be read or the system's zone is not
    // found in it. Everything is caught here, so a machine without that data still gets its
    // dictionary, with the fallback name.
    return std::string(date::current_zone()->name());
  } catch (...) {
    return "Europe/Paris";
  }
}

std::string textoInstanteUTC(std::chrono::system_clock::time_point instante) {
  // Floors rather than truncates, so the time of day left over is never negative: one second
  // before the 1970 epoch gives the day 1969-12-31 and 23:59:59.
  const auto dia = std::chrono::floor<std::chrono::days>(instante);
  const std::chrono::year_month_day fecha{dia};
  const std::chrono::hh_mm_ss hora{std::chrono::floor<std::chrono::seconds>(instante - dia)};
  // The calendar types convert to numbers only by an explicit cast, and to_string adds no padding,
  // which is what keeps the parts free of leading zeros.
  return std::to_string(static_cast<int>(fecha.year())) + "-" + std::to_string(static_cast<unsigned>(fecha.month())) +
         "-" + std::to_string(static_cast<unsigned>(fecha.day())) + " " + std::to_string(hora.hours().count()) + ":" +
         std::to_string(hora.minutes().count()) + ":" + std::to_string(hora.seconds().count());
}

comun::Diccionario Proyecto::getDiccParaJson_datosGenerales(const Valor& versionComplemento,
                                                            bool guardarInfoCasoBase) const {
  // Both objects are dereferenced in the dictionary below, so each must be found first; a project
  // lacking either one throws with its displayed name and produces nothing.
  const auto admin = inversoUnico<DatosAdministrativos>("datosAdministrativos");
  const auto generales = inversoUnico<DatosGenerales>("datosGenerales");
  if (!admin)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no tiene datos administrativos", {nombreMostrado(*this)}));
  if (!generales)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no tiene datos generales", {nombreMostrado(*this)}));
  // The modification time is the moment of this call in UTC, while the zone beside it is only a
  // name: a reader needs both to show local time. The base-case flag alone decides between "Nuevo"
  // and "Rehabilitación"; no field of the project is consulted for it.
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

namespace {

// Puts the entries of `de` at the top level of `en`, not under a key of their own.
void fundir(comun::Diccionario& en, const comun::Diccionario& de) {
  for (const auto& [clave, valor] : de) en.asignar(clave, valor);
}

// The parts asked for: envelope, installations, then the results' entries.
template <class Origen, class Resultados>
void partes(comun::Diccionario& d, const Origen& origen, bool envolvente, bool instalaciones, bool resultados,
            const Resultados& deResultados) {
  // Envelope and installations each go under one key, while the results' entries are spread over
  // `d` itself. The results come as a callable, so they are computed only when asked for, and
  // because the two origins return them in different types: the project a dictionary, a measure
  // set a value to unwrap.
  if (envolvente) d.asignar(Valor("cerramientos"), origen.getDiccParaJson_datosEnvolvente());
  if (instalaciones) d.asignar(Valor("instalaciones"), origen.getDiccParaJson_datosInstalaciones());
  if (resultados) fundir(d, deResultados());
}

}  // namespace

comun::Diccionario Proyecto::getDiccParaJson(const OpcionesJson& o) const {
  comun::Diccionario d = getDiccParaJson_datosGenerales(o.versionComplemento, o.guardarInfoCasoBase);
  const auto certificador = inversoUnico<DatosCertificador>("datosCertificador");
  if (!certificador)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no tiene datos del certificador", {nombreMostrado(*this)}));
  fundir(d, certificador->getDiccParaJson());
  // The dictionary has one of two shapes. With the base-case flag, the project's own parts are
  // merged at the top level; without it, they are left out and the measure sets go as a list under
  // "conjuntos". The three part flags apply to whichever shape is chosen.
  if (o.guardarInfoCasoBase)
    fundir(d, getDiccParaJson_datosCasoBase(o.guardarInfoEnvolvente, o.guardarInfoInstalaciones, o.guardarResultados));
  else
    d.asignar(Valor("conjuntos"),
              getDiccParaJson_conjuntos(o.guardarInfoEnvolvente, o.guardarInfoInstalaciones, o.guardarResultados));
  return d;
}

comun::Diccionario Proyecto::getDiccParaJson_datosResultados() const {
  // The letter keys are read from the attributes ending in `_nota`: "letraEmisiones" comes from
  // "emisiones_nota". The results object is dereferenced at once, so this is to be called only for
  // a project that has results.
  const auto r = resultados();
  return {{Valor("emisiones"), r->atributo("emisiones")},
          {Valor("letraEmisiones"), r->atributo("emisiones_nota")},
          {Valor("enPrimNoRen"), r->atributo("enPrimNoRen")},
          {Valor("letraEnPrimNoRen"), r->atributo("enPrimNoRen_nota")},
          {Valor("demanda"), r->atributo("demanda")},
          {Valor("enFinal"), r->atributo("enFinal")}};
}

comun::Diccionario Proyecto::getDiccParaJson_datosCasoBase(bool envolvente, bool instalaciones, bool resultados) const {
  comun::Diccionario d{{Valor("esCasoBase"), Valor(true)}};
  // Inside this function the bool parameter hides the method `resultados()`, so the lambda goes
  // through getDiccParaJson_datosResultados, which does see the method.
  partes(d, *this, envolvente, instalaciones, resultados, [this] { return getDiccParaJson_datosResultados(); });
  return d;
}

// Gives one dictionary per measure set, in the order of the reverse list, and an empty list when
// the project has none.
Valor Proyecto::getDiccParaJson_conjuntos(bool envolvente, bool instalaciones, bool resultados) const {
  comun::Lista lista;
  for (const auto& c : inversos<ConjuntoMedidaMejora>("conjuntos")) {
    comun::Diccionario d{{Valor("nombre"), c->nombre}, {Valor("esCasoBase"), Valor(false)}};
    // Capturing `c` by reference is enough, since `partes` calls the lambda before this turn of
    // the loop ends.
    partes(d, *c, envolvente, instalaciones, resultados, [&c] { return c->getDiccParaJson_datosResultados().dicc(); });
    lista.push_back(Valor::diccionario(std::move(d)));
  }
  return Valor::lista(std::move(lista));
}

}  // namespace interfazTesk
