#include "modelosBase/Relacion.h"

#include "modelosBase/Model.h"
#include "modelosBase/comprobacionCampos.h"

namespace modelosBase {

const DescriptorCampo& RelacionBase::descriptor() const {
  if (!campo_) throw comun::ErrorComplemento("Relación sin enlazar a su campo");
  return *campo_;
}

void RelacionBase::sinDestino() const {
  if (!campo_ || !dueno_) throw comun::ErrorComplemento("La relación no tiene objeto asignado");
  throw comun::ErrorComplemento("La relación " + campo_->nombre + " de " + nombreObjeto(*dueno_) +
                                " no tiene objeto asignado");
}

void RelacionBase::asignar(const std::shared_ptr<Model>& nuevo) {
  const DescriptorCampo& campo = descriptor();
  if (nuevo && !nuevo->esInstanciaDe(*campo.definicion.destino))
    throw comun::ErrorComplemento("El campo " + campo.nombre + " de " + dueno_->nombreClase() +
                                  " espera un objeto de la clase " + campo.definicion.destino->nombre() +
                                  " y ha recibido uno de " + nuevo->nombreClase());
  const auto viejo = destino_.lock();
  if (viejo == nuevo) return;
  // A detached owner may be held only by its old target: keep it alive to the end of the call.
  const auto vivo = dueno_->weak_from_this().lock();
  if (viejo) viejo->quitarInverso(campo, dueno_);
  destino_ = nuevo;
  // A detached owner stays out of the reverse lists of ordinary targets.
  if (nuevo && (!dueno_->aislado_ || nuevo->aislado_)) nuevo->anadirInverso(campo, dueno_->shared_from_this());
  dueno_->avisarCambio(campo.nombre);
}

RelacionBase::~RelacionBase() {
  // The owner is being destroyed: its target forgets it.
  if (!campo_) return;
  if (const auto destino = destino_.lock()) destino->quitarInverso(*campo_, dueno_);
}

}  // namespace modelosBase
