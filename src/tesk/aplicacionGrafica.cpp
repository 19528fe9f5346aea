#include "tesk/aplicacionGrafica.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>

#include "comun/ErrorComplemento.h"

namespace tesk {

AplicacionGrafica::AplicacionGrafica(int& argc, char** argv) {
  if (wxTheApp) throw comun::ErrorComplemento("La aplicación gráfica ya está iniciada");
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv))
    throw comun::ErrorComplemento(std::string("No se puede iniciar la interfaz gráfica: ") +
                                  (std::getenv("DISPLAY") ? "la pantalla no responde" : "no hay pantalla (DISPLAY)"));
}

AplicacionGrafica::~AplicacionGrafica() { wxEntryCleanup(); }

}  // namespace tesk
