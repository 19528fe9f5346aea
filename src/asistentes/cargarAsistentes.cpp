/*
 * Adds one factory per outside wizard to the panels' window registry, keyed by the window's name.
 * Nothing is built here: each lambda creates its window on the parent and project it is later
 * given.
 */
#include "asistentes/cargarAsistentes.h"

#include "asistentes/WizardConjuntos.h"
#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "paneles/ventanasComplemento.h"

namespace externos {

void cargarAsistentes() {
  paneles::registrarVentana("WizardCriteriosGeneracionMejoras", [](wxWindow* parent, Proyecto& proyecto) {
    return new WizardCriteriosGeneracionMejoras(parent, proyecto);
  });
  paneles::registrarVentana("WizardConjuntos",
                            [](wxWindow* parent, Proyecto& proyecto) { return new WizardConjuntos(parent, proyecto); });
}

}  // namespace externos
