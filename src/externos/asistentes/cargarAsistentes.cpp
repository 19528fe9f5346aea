#include "externos/asistentes/cargarAsistentes.h"

#include "externos/asistentes/WizardCriteriosGeneracionMejoras.h"
#include "paneles/ventanasComplemento.h"

namespace externos {

void cargarAsistentes() {
  paneles::registrarVentana("WizardCriteriosGeneracionMejoras",
                            [](wxWindow* parent) { return new WizardCriteriosGeneracionMejoras(parent); });
}

}  // namespace externos
