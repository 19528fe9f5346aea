#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/InicializarAtributos.h"

#include <cmath>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace interfazTesk::iso52016 {

using comun::Valor;

double InicializarAtributos::flotante(const Valor& valor, std::string_view campo) {
  if (valor == Valor("")) return 0.0;
  if (valor.esNumero() && !valor.esBooleano()) return valor.numero();
  if (valor.esCadena())
    if (const auto n = comun::formato::leerNumeroUsuario(valor.str()); n && std::isfinite(*n)) return *n;
  throw comun::ErrorComplemento("El campo «" + std::string(campo) + "» no admite el valor " + valor.repr() +
                                ": no es un número");
}

void InicializarAtributos::inicializarAtributos() {
  std::vector<std::pair<std::string, Valor>> valores;
  if (instancia) {
    for (const modelosBase::DescriptorCampo* campo : instancia->claseModelo().campos())
      valores.emplace_back(campo->nombre, instancia->valor(campo->nombre));
  } else if (instanciaHost.esObjetoHost()) {
    for (const auto& [clave, valor] : instanciaHost.objetoHost().atributos)
      valores.emplace_back(clave.esBytes() ? clave.bytesCrudos() : clave.str(), valor);
  }
  if (valores.empty()) return;
  const auto propios = miembros();
  for (const auto& [nombre, valor] : valores) {
    const auto m = propios.find(nombre);
    if (m == propios.end()) {
      atributos[nombre] = valor;
      continue;
    }
    switch (m->second.clase) {
      case Clase::Propiedad:
      case Clase::Relacion:
        break;
      case Clase::Flotante:
        *m->second.destino = Valor(flotante(valor, nombre));
        break;
      case Clase::Campo:
        *m->second.destino = valor;
        break;
    }
  }
}

const Valor* InicializarAtributos::atributo(std::string_view nombre) const {
  const auto it = atributos.find(nombre);
  return it == atributos.end() ? nullptr : &it->second;
}

}  // namespace interfazTesk::iso52016
