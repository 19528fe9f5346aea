#include "librerias/interfazTesk_v23441/models/medidas/copiaInstalacion.h"

#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

namespace {

// The plain attributes of installations and tanks that construction sets and duplicar leaves out.
void copiarAtributos(const Model& original, Model& copia) {
  for (const char* nombre : {"datosOriginalTesk", "modoDefinicion"})
    if (original.claseModelo().buscarAtributo(nombre)) copia.asignar(nombre, original.valor(nombre).copiaProfunda());
}

}  // namespace

std::shared_ptr<Instalacion> copiaDeInstalacion(const Instalacion& original, const modelosBase::Criterios& campos) {
  auto copia = original.duplicar<Instalacion>(campos);
  copiarAtributos(original, *copia);
  if (const auto deposito = original.inversoUnico<DepositoAcumulacion>("depositoAcumulacion")) {
    const auto copiaDeposito = deposito->duplicar({{"equipoGeneracion", Valor(std::static_pointer_cast<Model>(copia))}});
    copiarAtributos(*deposito, *copiaDeposito);
  }
  return copia;
}

}  // namespace interfazTesk
