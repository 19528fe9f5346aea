#pragma once
// The wizard windows the set-up panel opens, reached by name when a command needs them: their
// module registers its factory when it is loaded (asistentes' cargarAsistentes). A command
// whose window was never registered fails before it changes anything.

#include <functional>
#include <string>

#include "sustitutoMiWx/MiFrame.h"

namespace externos {
class Proyecto;
}

namespace paneles {

// Makes the window over `parent` for the project it shows.
using FabricaVentana = std::function<externos::MiFrame*(wxWindow* parent, externos::Proyecto& proyecto)>;

// The factory registered under a name ("WizardCriteriosGeneracionMejoras", "WizardConjuntos").
void registrarVentana(const std::string& nombre, FabricaVentana fabrica);
// The registered factory; throws ErrorComplemento naming the window when there is none.
const FabricaVentana& ventanaRegistrada(const std::string& nombre);

}  // namespace paneles
