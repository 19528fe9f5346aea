/*
 * Copies an installation together with its storage tank, either through duplicar or detached
 * through copiaAislada. Both ways share one template, which copies the installation first because
 * the tank's copy must point to it.
 */
#include "librerias/interfazTesk_v23441/models/medidas/copiaInstalacion.h"

#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Criterios;
using modelosBase::Model;

namespace {

// The plain attributes of installations and tanks that construction sets and duplicar leaves out.
void copiarAtributos(const Model& original, Model& copia) {
  // Not each class declares both attributes, so each is looked up first. The deep copy keeps later
  // edits of nested lists in one object from showing in the other.
  for (const char* nombre : {"datosOriginalTesk", "modoDefinicion"})
    if (original.claseModelo().buscarAtributo(nombre)) copia.asignar(nombre, original.valor(nombre).copiaProfunda());
}

template <class Copiar>
std::shared_ptr<Instalacion> copiar(const Instalacion& original, const Criterios& campos, Copiar copiaDe) {
  auto copia = std::static_pointer_cast<Instalacion>(copiaDe(original, campos));
  copiarAtributos(original, *copia);
  if (const auto deposito = original.inversoUnico<DepositoAcumulacion>("depositoAcumulacion")) {
    // The new generator is given as the link while the tank is being copied; otherwise the copied
    // tank would keep pointing to the original generator.
    const auto copiaDeposito = copiaDe(*deposito, {{"equipoGeneracion", Valor(std::static_pointer_cast<Model>(copia))}});
    copiarAtributos(*deposito, *copiaDeposito);
  }
  return copia;
}

}  // namespace

std::shared_ptr<Instalacion> copiaDeInstalacion(const Instalacion& original, const Criterios& campos) {
  return copiar(original, campos, [](const Model& m, const Criterios& c) { return m.duplicar(c); });
}

std::shared_ptr<Instalacion> copiaDeComparacion(const Instalacion& original) {
  return copiar(original, {}, [](const Model& m, const Criterios& c) { return m.copiaAislada(c); });
}

}  // namespace interfazTesk
