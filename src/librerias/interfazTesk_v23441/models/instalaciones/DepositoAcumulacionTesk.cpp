// The host sub-array of a generator's hot-water tank, in its three modes.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/filas/generadores.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using D = tesk::filas::Deposito;

std::shared_ptr<DepositoAcumulacion> crearDepositoDeModo(const Valor& modo) {
  if (modo == Valor("Conocido")) return DepositoAcumulacionConocido::crear();
  if (modo == Valor("Estimado")) return DepositoAcumulacionEstimado::crear();
  if (modo == Valor("Por defecto")) return DepositoAcumulacionDefecto::crear();
  return nullptr;
}

const Valor& DepositoAcumulacion::guardarDatosOriginalTesk(const Valor& datos) {
  if (!datos.esNada() && !(datos == Valor::lista())) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esSecuencia() || datosOriginalTesk.tamano() == 0)
    throw ErrorComplemento(descripcion() + ": no hay sub-array del host que leer (" + comun::valorMostrado(datosOriginalTesk) + ")");
  return datosOriginalTesk;
}

double DepositoAcumulacion::numeroTesk(std::size_t posicion, std::string_view campo) {
  const double x = interfazTesk::numeroTesk(datosOriginalTesk, posicion, descripcion());
  try {
    return modelosBase::numeroParaCampo(*this, campo, x);
  } catch (const ErrorComplemento& e) {
    throw ErrorComplemento(descripcion() + ": la celda " + rutaCelda("", posicion) + " no vale: " + e.what());
  }
}

Valor DepositoAcumulacion::exportarAAplicacionTesk() {
  if (!getDiccErrores().empty()) return Valor::lista({Valor(false)});
  return arrayTesk();
}

namespace {

Valor textoUA(double uA) { return Valor(comun::formato::textoFlotante(uA)); }

// A tank's row of `posiciones` items: the items every mode has, the rest for the mode's own.
comun::Lista cabeza(Valor volumen, const Valor& temperaturaAlta, const Valor& temperaturaBaja, Valor uA,
                    const char* modo, std::size_t posiciones) {
  comun::Lista l(posiciones);
  l[D::kHay] = Valor(true);
  l[D::kVolumen] = std::move(volumen);
  l[D::kTemperaturaAlta] = textoTesk(temperaturaAlta);
  l[D::kTemperaturaBaja] = textoTesk(temperaturaBaja);
  l[D::kUA] = std::move(uA);
  l[D::kModo] = Valor(modo);
  return l;
}

}  // namespace

void DepositoAcumulacionConocido::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  temperaturaAlta = numeroTesk(D::kTemperaturaAlta, "temperaturaAlta");
  temperaturaBaja = numeroTesk(D::kTemperaturaBaja, "temperaturaBaja");
  uAConocida = numeroTesk(D::kUA, "uAConocida");
}

Valor DepositoAcumulacionConocido::arrayTesk() const {
  // The coefficient as it is known: rounding it here would change it at every round trip.
  comun::Lista l = cabeza(Valor(""), temperaturaAlta, temperaturaBaja, textoTesk(uAConocida), "Conocido",
                          D::kPosicionesConocido);
  return Valor::lista(std::move(l));
}

void DepositoAcumulacionEstimado::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = numeroTesk(D::kVolumen, "volumen");
  temperaturaAlta = numeroTesk(D::kTemperaturaAlta, "temperaturaAlta");
  temperaturaBaja = numeroTesk(D::kTemperaturaBaja, "temperaturaBaja");
  espesorAislamiento = numeroTesk(D::kEspesorAislamiento, "espesorAislamiento");
  tipoAislamiento = celdaTesk(datosOriginalTesk, D::kTipoAislamiento, descripcion());
  multiplicador = numeroTesk(D::kMultiplicadorEstimado, "multiplicador");
}

Valor DepositoAcumulacionEstimado::arrayTesk() const {
  comun::Lista l = cabeza(textoTesk(volumen), temperaturaAlta, temperaturaBaja, textoUA(uA()), "Estimado",
                          D::kPosicionesEstimado);
  l[D::kEspesorAislamiento] = textoTesk(espesorAislamiento);
  l[D::kTipoAislamiento] = tipoAislamiento;
  l[D::kMultiplicadorEstimado] = textoTesk(multiplicador);
  return Valor::lista(std::move(l));
}

void DepositoAcumulacionDefecto::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = comun::formato::redondear(numeroTesk(D::kVolumen, "volumen"), 2);
  temperaturaAlta = numeroTesk(D::kTemperaturaAlta, "temperaturaAlta");
  temperaturaBaja = numeroTesk(D::kTemperaturaBaja, "temperaturaBaja");
  multiplicador = numeroTesk(D::kMultiplicadorPorDefecto, "multiplicador");
}

Valor DepositoAcumulacionDefecto::arrayTesk() const {
  comun::Lista l = cabeza(textoTesk(volumen), temperaturaAlta, temperaturaBaja, textoUA(uA()), "Por defecto",
                          D::kPosicionesPorDefecto);
  l[D::kMultiplicadorPorDefecto] = textoTesk(multiplicador);
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
