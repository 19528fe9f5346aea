#pragma once
// Helpers of the record constructors that read one fixture row.

#include <memory>
#include <string_view>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::iso52016 {

// fields[nombre]; a missing name, or fields that are no dict, throws ErrorComplemento naming the field.
const comun::Valor& leerCampo(const comun::Valor& fields, std::string_view nombre);

// A new record of T filled by `rellenar`; when filling fails the record leaves its registry again and
// the error goes on.
template <class T, class F>
std::shared_ptr<T> construirRegistro(F&& rellenar) {
  auto registro = modelosBase::nuevo<T>();
  try {
    rellenar(*registro);
  } catch (...) {
    registro->delete_();
    throw;
  }
  return registro;
}

}  // namespace interfazTesk::iso52016
