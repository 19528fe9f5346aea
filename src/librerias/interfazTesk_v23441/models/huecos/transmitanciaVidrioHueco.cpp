/*
 * Turns a glass U outside the bounds for its frame share into a refusal text, and gives it as one
 * labelled line for a known opening. A U within the bounds, limits included, yields nothing.
 */
#include "librerias/interfazTesk_v23441/models/huecos/transmitanciaVidrioHueco.h"

#include "comun/transmitanciaVidrio.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "modelosBase/Clase.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk {

std::string motivoUVidrio(double u, std::optional<double> porcentajeMarco) {
  using modelosBase::Rechazo;
  const comun::limites::CotaVidrio& cota = comun::limites::cotaVidrio(porcentajeMarco);
  if (u < cota.minimo) return modelosBase::motivoRechazo({Rechazo::Motivo::Menor, cota.minimo, cota.razonMinimo});
  if (u > cota.maximo) return modelosBase::motivoRechazo({Rechazo::Motivo::Mayor, cota.maximo});
  return {};
}

std::vector<std::string> HuecoConocido::numerosFueraDeSuTipo() const {
  if (!UvidrioConocido.esEnteroOFlotante()) return {};
  // A frame share that is not a number is passed on as unknown instead of ending the check, so the
  // U is still held to the bounds cotaVidrio gives without one.
  const std::optional<double> marco = porcMarco.esEnteroOFlotante() ? std::optional(porcMarco.numero()) : std::nullopt;
  const std::string motivo = motivoUVidrio(UvidrioConocido.numero(), marco);
  if (motivo.empty()) return {};
  return {modelosBase::lineaRechazo("", modelosBase::etiquetaDeCampo(clase(), "UvidrioConocido"), motivo)};
}

}  // namespace interfazTesk
