/*
 * Detaches objects by clearing their `proyecto` field, and links them back on destruction unless
 * `confirmar` has run.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/Sustitucion.h"

#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

Sustitucion::Sustitucion(Proyecto& proyecto, std::initializer_list<const char*> listas,
                         const std::function<bool(const Model&)>& incluido)
    : proyecto_(comoModelo(proyecto).shared_from_this()) {
  for (const char* lista : listas)
    for (auto& o : comoModelo(proyecto).inversos(lista))
      if (!incluido || incluido(*o)) anteriores_.push_back(std::move(o));
  // Waits until all lists are collected, since clearing the field changes the project's reverse
  // lists.
  for (const auto& o : anteriores_) o->asignar("proyecto", Valor());
}

Sustitucion::~Sustitucion() {
  if (confirmada_) return;
  for (const auto& o : anteriores_) o->asignar("proyecto", Valor(proyecto_));
}

void Sustitucion::confirmar() {
  // Set before deleting, so an exception there does not make the destructor relink objects already
  // being deleted.
  confirmada_ = true;
  borrarConDescendientes(anteriores_);
}

}  // namespace interfazTesk
