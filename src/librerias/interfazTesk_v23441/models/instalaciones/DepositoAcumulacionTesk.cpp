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
using FilaDeposito = tesk::filas::Deposito;

// The texts must match exactly and are the same ones the arrayTesk() methods write in the mode
// cell, so both sides change together. The tank comes back without a host array, and the caller
// has to handle null.
std::shared_ptr<DepositoAcumulacion> crearDepositoDeModo(const Valor& modo) {
  if (modo == Valor("Conocido")) return DepositoAcumulacionConocido::crear();
  if (modo == Valor("Estimado")) return DepositoAcumulacionEstimado::crear();
  if (modo == Valor("Por defecto")) return DepositoAcumulacionDefecto::crear();
  return nullptr;
}

const Valor& DepositoAcumulacion::guardarDatosOriginalTesk(const Valor& datos) {
  // None or [] leaves the kept array alone, which lets a tank created with its array be imported
  // without arguments.
  if (!datos.esNada() && !(datos == Valor::lista())) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esSecuencia() || datosOriginalTesk.tamano() == 0)
    throw ErrorComplemento(descripcion() + ": no hay sub-array del host que leer (" + comun::valorMostrado(datosOriginalTesk) + ")");
  return datosOriginalTesk;
}

// Reads from datosOriginalTesk, so guardarDatosOriginalTesk must have run before.
double DepositoAcumulacion::numeroTesk(std::size_t posicion, std::string_view campo) {
  // The qualified name is needed because this member hides the free function of the same name. It
  // stays outside the try, so its errors are not wrapped a second time.
  const double x = interfazTesk::numeroTesk(datosOriginalTesk, posicion, descripcion());
  try {
    return modelosBase::numeroParaCampo(*this, campo, x);
  } catch (const ErrorComplemento& e) {
    // Adds the tank and the cell to a message that otherwise concerns just the field's limits.
    throw ErrorComplemento(descripcion() + ": la celda " + rutaCelda("", posicion) + " no vale: " + e.what());
  }
}

Valor DepositoAcumulacion::exportarAAplicacionTesk() {
  // Validation comes before arrayTesk() because the estimated and default modes call uA() there,
  // which throws on unusable input. A tank with errors thus yields [false] instead of an
  // exception.
  if (!getDiccErrores().empty()) return Valor::lista({Valor(false)});
  return arrayTesk();
}

namespace {

Valor textoUA(double uA) { return Valor(comun::formato::textoFlotante(uA)); }

// A tank's row of `posiciones` items: the items every mode has, the rest for the mode's own.
comun::Lista cabeza(Valor volumen, const Valor& temperaturaAlta, const Valor& temperaturaBaja, Valor uA,
                    const char* modo, std::size_t posiciones) {
  // Created at full length so that cells can be set by position. Those beyond the shared ones hold
  // default values until the mode's arrayTesk() fills them.
  comun::Lista l(posiciones);
  l[FilaDeposito::kHay] = Valor(true);
  l[FilaDeposito::kVolumen] = std::move(volumen);
  l[FilaDeposito::kTemperaturaAlta] = textoTesk(temperaturaAlta);
  l[FilaDeposito::kTemperaturaBaja] = textoTesk(temperaturaBaja);
  l[FilaDeposito::kUA] = std::move(uA);
  l[FilaDeposito::kModo] = Valor(modo);
  return l;
}

}  // namespace

// A cell that fails throws at once, with the fields read before it already assigned.
void DepositoAcumulacionConocido::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  temperaturaAlta = numeroTesk(FilaDeposito::kTemperaturaAlta, "temperaturaAlta");
  temperaturaBaja = numeroTesk(FilaDeposito::kTemperaturaBaja, "temperaturaBaja");
  uAConocida = numeroTesk(FilaDeposito::kUA, "uAConocida");
}

Valor DepositoAcumulacionConocido::arrayTesk() const {
  // The coefficient as it is known: rounding it here would change it at every round trip.
  comun::Lista l = cabeza(Valor(""), temperaturaAlta, temperaturaBaja, textoTesk(uAConocida), "Conocido",
                          FilaDeposito::kPosicionesConocido);
  return Valor::lista(std::move(l));
}

void DepositoAcumulacionEstimado::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = numeroTesk(FilaDeposito::kVolumen, "volumen");
  temperaturaAlta = numeroTesk(FilaDeposito::kTemperaturaAlta, "temperaturaAlta");
  temperaturaBaja = numeroTesk(FilaDeposito::kTemperaturaBaja, "temperaturaBaja");
  espesorAislamiento = numeroTesk(FilaDeposito::kEspesorAislamiento, "espesorAislamiento");
  // Copied as it stands, without a lookup in the insulation table. An unknown kind is caught later
  // by the field's choices or by uA().
  tipoAislamiento = celdaTesk(datosOriginalTesk, FilaDeposito::kTipoAislamiento, descripcion());
  multiplicador = numeroTesk(FilaDeposito::kMultiplicadorEstimado, "multiplicador");
}

Valor DepositoAcumulacionEstimado::arrayTesk() const {
  // The coefficient is calculated afresh from the fields. Import does not read that cell in this
  // mode, so the host's figure has no effect on what is written back.
  comun::Lista l = cabeza(textoTesk(volumen), temperaturaAlta, temperaturaBaja, textoUA(uA()), "Estimado",
                          FilaDeposito::kPosicionesEstimado);
  l[FilaDeposito::kEspesorAislamiento] = textoTesk(espesorAislamiento);
  l[FilaDeposito::kTipoAislamiento] = tipoAislamiento;
  l[FilaDeposito::kMultiplicadorEstimado] = textoTesk(multiplicador);
  return Valor::lista(std::move(l));
}

void DepositoAcumulacionDefecto::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  // The range check inside numeroTesk sees the unrounded number, and rounding follows: 120.456 is
  // stored as 120.46.
  volumen = comun::formato::redondear(numeroTesk(FilaDeposito::kVolumen, "volumen"), 2);
  temperaturaAlta = numeroTesk(FilaDeposito::kTemperaturaAlta, "temperaturaAlta");
  temperaturaBaja = numeroTesk(FilaDeposito::kTemperaturaBaja, "temperaturaBaja");
  multiplicador = numeroTesk(FilaDeposito::kMultiplicadorPorDefecto, "multiplicador");
}

Valor DepositoAcumulacionDefecto::arrayTesk() const {
  comun::Lista l = cabeza(textoTesk(volumen), temperaturaAlta, temperaturaBaja, textoUA(uA()), "Por defecto",
                          FilaDeposito::kPosicionesPorDefecto);
  // The multiplier has a position constant of its own in this mode, separate from the estimated
  // one, and import reads it through the same constant.
  l[FilaDeposito::kMultiplicadorPorDefecto] = textoTesk(multiplicador);
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
