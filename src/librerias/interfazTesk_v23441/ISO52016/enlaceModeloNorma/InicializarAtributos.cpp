/*
 * Fills an adapter's fields from the object it wraps, matching by name against the list the
 * derived class returns from miembros. Derived classes have to start the copy from their own
 * constructor body or later, since miembros is pure virtual in this class. The copies do not
 * follow later changes of the source, whereas atributo reads it on each call.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/InicializarAtributos.h"

#include <algorithm>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::iso52016 {

using comun::Valor;

double InicializarAtributos::flotante(const Valor& valor, const std::string& etiqueta, const std::string& quien) {
  // Must precede the text branch, where an empty string would be tried as a number.
  if (valor == Valor("")) return 0.0;
  if (valor.esEnteroOFlotante()) return valor.numero();
  if (valor.esCadena())
    if (const auto n = comun::formato::leerNumeroFinito(valor.str())) return *n;
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien, etiqueta, comun::motivoNoNumero(valor)));
}

void InicializarAtributos::inicializarAtributos() {
  if (!instancia && !instanciaHost.esObjetoHost()) return;
  const auto propios = miembros();
  const auto tomar = [&](std::string_view nombre, const Valor& valor) {
    // Fields the source lacks are never visited and keep the adapter's defaults.
    const auto m = std::find_if(propios.begin(), propios.end(), [&](const Miembro& x) { return x.nombre == nombre; });
    if (m == propios.end()) return;
    switch (m->clase) {
      case Clase::Propiedad:
      case Clase::Relacion:
        break;
      // A refusal here stops the copy, leaving the fields already visited with their new values.
      // Model fields are named by their label, host attributes by their raw name.
      case Clase::Flotante:
        *m->destino = instancia ? Valor(flotante(valor, modelosBase::etiquetaDeCampo(instancia->claseModelo(), nombre),
                                                 modelosBase::nombreObjeto(*instancia)))
                                : Valor(flotante(valor, std::string(nombre), comun::traducido("Registro del host")));
        break;
      case Clase::Campo:
        *m->destino = valor;
        break;
    }
  };
  if (instancia) {
    for (const modelosBase::DescriptorCampo* campo : instancia->claseModelo().campos())
      tomar(campo->nombre, instancia->valor(campo->nombre));
  } else {
    // Host attribute names may be bytes or text; both are compared with the declared names.
    for (const auto& [clave, valor] : instanciaHost.objetoHost().atributos)
      tomar(clave.esBytes() ? clave.bytesCrudos() : clave.str(), valor);
  }
}

std::optional<Valor> InicializarAtributos::atributo(std::string_view nombre) const {
  if (instancia) {
    if (!instancia->claseModelo().buscarCampo(nombre)) return std::nullopt;
    return instancia->valor(nombre);
  }
  if (!instanciaHost.esObjetoHost()) return std::nullopt;
  const Valor* v = instanciaHost.objetoHost().atributos.buscarTexto(nombre);
  return v ? std::optional<Valor>(*v) : std::nullopt;
}

}  // namespace interfazTesk::iso52016
