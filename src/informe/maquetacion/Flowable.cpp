/*
 * Holds the default for items that cannot be cut: no pieces, so Documento moves them whole to a
 * new page.
 */
#include "informe/maquetacion/Flowable.h"

namespace maquetacion {

std::vector<std::shared_ptr<Flowable>> Flowable::split(double, double) { return {}; }

}  // namespace maquetacion
