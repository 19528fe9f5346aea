// The host sub-array of a generator's hot-water tank, in its three modes.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

std::shared_ptr<DepositoAcumulacion> crearDepositoDeModo(const Valor& modo) {
  if (modo == Valor("Conocido")) return DepositoAcumulacionConocido::crear();
  if (modo == Valor("Estimado")) return DepositoAcumulacionEstimado::crear();
  if (modo == Valor("Por defecto")) return DepositoAcumulacionDefecto::crear();
  return nullptr;
}

const Valor& DepositoAcumulacion::guardarDatosOriginalTesk(const Valor& datos) {
  if (!datos.esNada() && !(datos == Valor::lista())) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esSecuencia() || datosOriginalTesk.tamano() == 0)
    throw ErrorComplemento(descripcion() + ": no hay sub-array del host que leer (" + datosOriginalTesk.repr() + ")");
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

}  // namespace

void DepositoAcumulacionConocido::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  temperaturaAlta = numeroTesk(2, "temperaturaAlta");
  temperaturaBaja = numeroTesk(3, "temperaturaBaja");
  uAConocida = numeroTesk(4, "uAConocida");
}

Valor DepositoAcumulacionConocido::arrayTesk() const {
  // The coefficient as it is known: rounding it here would change it at every round trip.
  return Valor::lista({Valor(true), Valor(""), textoTesk(temperaturaAlta), textoTesk(temperaturaBaja),
                       textoTesk(uAConocida), Valor("Conocido")});
}

void DepositoAcumulacionEstimado::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = numeroTesk(1, "volumen");
  temperaturaAlta = numeroTesk(2, "temperaturaAlta");
  temperaturaBaja = numeroTesk(3, "temperaturaBaja");
  espesorAislamiento = numeroTesk(6, "espesorAislamiento");
  tipoAislamiento = celdaTesk(datosOriginalTesk, 7, descripcion());
  multiplicador = numeroTesk(8, "multiplicador");
}

Valor DepositoAcumulacionEstimado::arrayTesk() const {
  return Valor::lista({Valor(true), textoTesk(volumen), textoTesk(temperaturaAlta), textoTesk(temperaturaBaja),
                       textoUA(uA()), Valor("Estimado"), textoTesk(espesorAislamiento), tipoAislamiento,
                       textoTesk(multiplicador)});
}

void DepositoAcumulacionDefecto::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = comun::formato::redondear(numeroTesk(1, "volumen"), 2);
  temperaturaAlta = numeroTesk(2, "temperaturaAlta");
  temperaturaBaja = numeroTesk(3, "temperaturaBaja");
  multiplicador = numeroTesk(6, "multiplicador");
}

Valor DepositoAcumulacionDefecto::arrayTesk() const {
  return Valor::lista({Valor(true), textoTesk(volumen), textoTesk(temperaturaAlta), textoTesk(temperaturaBaja),
                       textoUA(uA()), Valor("Por defecto"), textoTesk(multiplicador)});
}

}  // namespace interfazTesk
