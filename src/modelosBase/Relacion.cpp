#include "modelosBase/Relacion.h"

#include "modelosBase/Model.h"

namespace modelosBase {

const DescriptorCampo& RelacionBase::descriptor() const {
  if (!campo_) throw comun::ErrorComplemento("Relación sin enlazar a su campo");
  return *campo_;
}

void RelacionBase::asignar(const std::shared_ptr<Model>& nuevo) {
  const DescriptorCampo& campo = descriptor();
  if (nuevo && !nuevo->esInstanciaDe(*campo.definicion.destino))
    throw comun::ErrorComplemento("El campo " + campo.nombre + " de " + dueno_->nombreClase() +
                                  " espera un objeto de la clase " + campo.definicion.destino->nombre() +
                                  " y ha recibido uno de " + nuevo->nombreClase());
  const auto viejo = destino_.lock();
  if (viejo == nuevo) return;
  if (viejo) viejo->quitarInverso(campo, dueno_);
  destino_ = nuevo;
  if (nuevo) nuevo->anadirInverso(campo, dueno_->shared_from_this());
}

RelacionBase::~RelacionBase() {
  // The owner is being destroyed: its target forgets it.
  if (!campo_) return;
  if (const auto destino = destino_.lock()) destino->quitarInverso(*campo_, nullptr);
}

}  // namespace modelosBase
