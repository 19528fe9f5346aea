/*
 * Tolerant readers of host values: a wrong kind of value or a missing entry yields a shared empty
 * result instead of an error, so lookups can be chained.
 */
#include "librerias/interfazTesk_v23441/models/tesk/lecturaHost.h"

#include "comun/Diccionario.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace interfazTesk::lecturaHost {

using comun::Valor;

namespace {

// Static, so that the reference handed out outlives the call.
const Valor& ninguno() {
  static const Valor v;
  return v;
}

}  // namespace

std::string delHost(const char* clase, const Valor& nombre) {
  return comun::traducidoCon("{} {} del host", {comun::traducido(clase), comun::valorMostrado(nombre)});
}

const Valor& item(const Valor& lista, long i) {
  // A negative index gives none too; it does not count from the end.
  return lista.esSecuencia() && i >= 0 && i < static_cast<long>(lista.tamano()) ? lista[i] : ninguno();
}

const comun::Lista& elementos(const Valor& lista) {
  static const comun::Lista vacia;
  return lista.esSecuencia() ? lista.elementos() : vacia;
}

const Valor& atributo(const Valor& objeto, const char* nombre) {
  if (!objeto.esObjetoHost()) return ninguno();
  // Attributes are looked up by a byte-text key.
  const Valor* v = objeto.objetoHost().atributos.buscar(Valor::bytes(nombre));
  return v ? *v : ninguno();
}

}  // namespace interfazTesk::lecturaHost
