/*
 * Makes an import reversible. Objects filled in place are photographed before their first change
 * and new ones are recorded as they are made; deshacer deletes the new ones, then writes the
 * photographed values back, and empties both lists.
 */
#include "librerias/interfazTesk_v23441/models/importacion/TransaccionImportacion.h"

#include <algorithm>

namespace interfazTesk::importacion {

void TransaccionImportacion::fotografiar(modelosBase::Model& objeto) {
  // A second photograph would hold values the import has already changed, so the first one stands.
  if (std::any_of(fotos_.begin(), fotos_.end(), [&](const Foto& f) { return f.objeto.get() == &objeto; })) return;
  Foto foto{objeto.shared_from_this(), {}};
  for (const modelosBase::DescriptorCampo* campo : objeto.claseModelo().campos())
    foto.campos.emplace_back(campo->nombre, objeto.valor(campo->nombre).copiaProfunda());
  fotos_.push_back(std::move(foto));
}

void TransaccionImportacion::registrarNuevo(std::shared_ptr<modelosBase::Model> objeto) {
  nuevos_.push_back(std::move(objeto));
}

void TransaccionImportacion::deshacer() {
  for (auto it = nuevos_.rbegin(); it != nuevos_.rend(); ++it) (*it)->delete_();
  nuevos_.clear();
  for (Foto& foto : fotos_)
    for (auto& [nombre, valor] : foto.campos) {
      const modelosBase::DescriptorCampo* campo = foto.objeto->claseModelo().buscarCampo(nombre);
      // Plain values go straight into the field, while a relation goes through asignar, and only
      // when its target has changed.
      if (!campo->esRelacion()) {
        campo->valor(*foto.objeto) = std::move(valor);
        continue;
      }
      // A relation set again to the same target would move the object within its target's list.
      const comun::Valor actual = foto.objeto->valor(nombre);
      if (actual.esNada() != valor.esNada() || (!valor.esNada() && !actual.mismoObjeto(valor)))
        foto.objeto->asignar(nombre, valor);
    }
  fotos_.clear();
}

}  // namespace interfazTesk::importacion
