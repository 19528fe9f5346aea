/*
 * Adapts a linear thermal bridge to the ISO 52016 calculations, whether it comes from an interface
 * object or from a host record, and works out its heat transfer. Both constructors leave the same
 * members filled, so later code need not know the source. The project must already hold its
 * element adapters, because the bridge looks its own up there by name and keeps a plain pointer
 * that it does not own. Missing numbers are accepted on construction and refused only when
 * transferencia needs them.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/PuenteTermicoISO52016.h"

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/InicializarAtributos.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::iso52016 {

PuenteTermicoISO52016::PuenteTermicoISO52016(const std::shared_ptr<PuenteTermico>& instanciaOriginal,
                                             ProyectoISO52016* p)
    : proyecto(p), instancia(instanciaOriginal) {
  // Without a bridge only the project is set; the values stay empty and transferencia would throw.
  if (!instancia) return;
  nombre = instancia->nombre;
  tipo = instancia->tipo;
  fi = instancia->transmitanciaTermicaLineal;
  longitud = instancia->longitud;
  if (const auto elemento = instancia->cerramiento.get()) cerramiento = proyecto->getCerramientoIso(elemento->nombre);
}

PuenteTermicoISO52016::PuenteTermicoISO52016(const comun::Valor& registroHost, ProyectoISO52016* p)
    : proyecto(p), instanciaHost(registroHost) {
  if (!registroHost.esObjetoHost())
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay puente térmico que adaptar"));
  // An attribute the record lacks reads the same as one set to nothing.
  const auto dato = [&](const char* campo) {
    const comun::Valor* v = registroHost.objetoHost().atributos.buscar(comun::Valor::bytes(campo));
    return v ? *v : comun::Valor();
  };
  nombre = dato("nombre");
  tipo = dato("tipo");
  // Nothing stays nothing; any other value goes through the float conversion. The error text uses
  // nombre, so nombre has to be read before this is called.
  const auto numero = [&](const char* campo, const char* etiqueta) {
    const comun::Valor v = dato(campo);
    return v.esNada() ? v
                      : comun::Valor(InicializarAtributos::flotante(
                            v, comun::traducido(etiqueta),
                            comun::traducidoCon("Puente térmico {}", {comun::valorMostrado(nombre)})));
  };
  fi = numero("fi", comun::_N("Transmitancia térmica lineal"));
  longitud = numero("longitud", comun::_N("Longitud"));
  if (const comun::Valor elemento = dato("cerramiento"); !elemento.esNada())
    cerramiento = proyecto->getCerramientoIso(elemento);
}

double PuenteTermicoISO52016::transferencia() const {
  const auto rechazo = [&](const char* etiqueta, const comun::Valor& v) {
    return comun::ErrorComplemento(
        modelosBase::lineaRechazo(comun::traducidoCon("Puente térmico {}", {comun::valorMostrado(nombre)}),
                                  comun::traducido(etiqueta), comun::motivoNoNumero(v)));
  };
  // Each factor is checked on its own so that the message names the one at fault. With fi 0.1 and
  // longitud 12 the result is 1.2 W/K.
  if (!fi.esNumero()) throw rechazo(comun::_N("Transmitancia térmica lineal"), fi);
  if (!longitud.esNumero()) throw rechazo(comun::_N("Longitud"), longitud);
  return fi.numero() * longitud.numero();
}

}  // namespace interfazTesk::iso52016
