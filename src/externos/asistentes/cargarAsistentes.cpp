/*
 * Registers the factories of the criteria and sets windows under fixed names, so that code can
 * open them by name without including their classes; the strings must match those used to open
 * them.
 */
#include "externos/asistentes/cargarAsistentes.h"

#include "externos/asistentes/WizardConjuntos.h"
#include "externos/asistentes/WizardCriteriosGeneracionMejoras.h"
#include "paneles/ventanasComplemento.h"

namespace externos {

void cargarAsistentes() {
  paneles::registrarVentana("WizardCriteriosGeneracionMejoras",
                            [](wxWindow* parent) { return new WizardCriteriosGeneracionMejoras(parent); });
  paneles::registrarVentana("WizardConjuntos", [](wxWindow* parent) { return new WizardConjuntos(parent); });
}

}  // namespace externos
