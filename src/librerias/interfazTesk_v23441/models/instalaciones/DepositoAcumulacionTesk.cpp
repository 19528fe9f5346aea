// The host sub-array of a generator's hot-water tank, in its three modes.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"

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

double DepositoAcumulacion::numeroTesk(std::size_t posicion) const {
  return interfazTesk::numeroTesk(datosOriginalTesk, posicion, descripcion());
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
  temperaturaAlta = numeroTesk(2);
  temperaturaBaja = numeroTesk(3);
  uAConocida = numeroTesk(4);
}

Valor DepositoAcumulacionConocido::arrayTesk() const {
  // The coefficient as it is known: rounding it here would change it at every round trip.
  return Valor::lista({Valor(true), Valor(""), textoTesk(temperaturaAlta), textoTesk(temperaturaBaja),
                       textoTesk(uAConocida), Valor("Conocido")});
}

void DepositoAcumulacionEstimado::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = numeroTesk(1);
  temperaturaAlta = numeroTesk(2);
  temperaturaBaja = numeroTesk(3);
  espesorAislamiento = numeroTesk(6);
  tipoAislamiento = celdaTesk(datosOriginalTesk, 7, descripcion());
  multiplicador = numeroTesk(8);
}

Valor DepositoAcumulacionEstimado::arrayTesk() const {
  return Valor::lista({Valor(true), textoTesk(volumen), textoTesk(temperaturaAlta), textoTesk(temperaturaBaja),
                       textoUA(uA()), Valor("Estimado"), textoTesk(espesorAislamiento), tipoAislamiento,
                       textoTesk(multiplicador)});
}

void DepositoAcumulacionDefecto::importarDeTesk(const Valor& datos) {
  guardarDatosOriginalTesk(datos);
  volumen = comun::formato::redondear(numeroTesk(1), 2);
  temperaturaAlta = numeroTesk(2);
  temperaturaBaja = numeroTesk(3);
  multiplicador = numeroTesk(6);
}

Valor DepositoAcumulacionDefecto::arrayTesk() const {
  return Valor::lista({Valor(true), textoTesk(volumen), textoTesk(temperaturaAlta), textoTesk(temperaturaBaja),
                       textoUA(uA()), Valor("Por defecto"), textoTesk(multiplicador)});
}

}  // namespace interfazTesk
