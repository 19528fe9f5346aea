// Cerramiento: the interstitial-condensation check of one element.

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Falls back to the value's general text form when it holds no text, so the check always receives
// a string.
std::string texto(const Valor& v) {
  if (const auto t = textoUnicode(v)) return *t;
  return v.str();
}

}  // namespace

// The project is required before the contact is looked at, so an element without one throws even
// if it is not against the outside air.
std::unique_ptr<CerramientoCondInterst> Cerramiento::comprobacionCondensacionIntersticial() {
  const Valor contacto = enContactoCon;
  if (!proyecto)
    throw ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado(*this)}));
  const auto campos = camposDe(proyectoDe(proyecto));
  // Any use other than "Residencial" takes the second class, an unset one included.
  const std::string higrometria = campos.programa == Valor("Residencial") ? "higrometria3" : "higrometria4";

  std::vector<std::string> nombresCapas;
  std::vector<Valor> capas;
  const auto* conocido = dynamic_cast<const CerramientoConocido*>(this);
  // Layers are gathered only from a known element defined by layers and with a system linked.
  // Otherwise both lists stay empty and the check is still created.
  if (conocido && envolvente::si(definidoPorCapas) && conocido->sistemaConstructivo) {
    const auto sistema = conocido->sistemaConstructivo.get();
    // One name for the whole system against one array per material: three materials give one name
    // and three arrays, in the system's order.
    nombresCapas.push_back(texto(sistema->nombre));
    for (const auto& material : sistema->materiales()) capas.push_back(material->datosOriginalTesk);
  }

  // The null result tells callers there is nothing to run, so they leave the stored verdict alone.
  if (!(contacto == Valor("aire"))) return nullptr;
  return std::make_unique<CerramientoCondInterst>(OpcionesCerramientoCondInterst{
      .nombre = texto(nombre),
      .tipo = texto(tipo),
      .zonaClimaticaInvierno = texto(campos.HE1),
      .higrometria = higrometria,
      .localidad = campos.localidad,
      .provincia = campos.provincia,
      .desnivelSobreCapitalProvincia = campos.desnivelSobreCapitalProvincia,
      .nombreListadoCapas = std::move(nombresCapas),
      .listadoCapas = std::move(capas),
      .tieneBarreraVapor = false,
  });
}

Valor Cerramiento::getCTE2020_HS1_condensacionesIntersticiales() {
  if (const auto comprobacion = comprobacionCondensacionIntersticial()) {
    // The verdict is read from the object after this call, so the order cannot be swapped.
    comprobacion->calculoCumpleCondInterst();
    CTE2020_cumpleHS1_condensacionesIntersticiales = comoValor(comprobacion->cumpleCondInterst);
  }
  return CTE2020_cumpleHS1_condensacionesIntersticiales;
}

void Cerramiento::calculoCumple_CTE2020_HS1_condensacionesIntersticiales() {
  CTE2020_cumpleHS1_condensacionesIntersticiales = getCTE2020_HS1_condensacionesIntersticiales();
}

void Cerramiento::getCTE2020_HS1_condensacionesIntersticiales_graficaPresionesVapor(const std::string& imFile,
                                                                                   const std::string& textoDisclaimer) {
  if (const auto comprobacion = comprobacionCondensacionIntersticial()) {
    comprobacion->calculoCumpleCondInterst();
    // The chart is drawn from the check just run. Both arguments are strings and go in the
    // opposite order to this method's own parameters, so a mix-up would still compile.
    comprobacion->graficaPresionesVapor(textoDisclaimer, imFile);
  }
}

}  // namespace interfazTesk
