/*
 * Keeps a table from window names to the factories that make them, filled by registrarVentana and
 * read by ventanaRegistrada.
 */
#include "paneles/ventanasComplemento.h"

#include <map>

#include "comun/ErrorComplemento.h"

namespace paneles {
namespace {

// Built on first use, so a module may register during its own static initialisation.
std::map<std::string, FabricaVentana>& registro() {
  static std::map<std::string, FabricaVentana> r;
  return r;
}

}  // namespace

// Registering a name again replaces its factory.
void registrarVentana(const std::string& nombre, FabricaVentana fabrica) { registro()[nombre] = std::move(fabrica); }

// An empty factory counts as none.
const FabricaVentana& ventanaRegistrada(const std::string& nombre) {
  const auto it = registro().find(nombre);
  if (it == registro().end() || !it->second)
    throw comun::ErrorComplemento("No se puede cargar la ventana «" + nombre + "»");
  return it->second;
}

}  // namespace paneles
