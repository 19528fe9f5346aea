#include "asistente.h"

#include <wx/app.h>

#include "arranqueProyecto/arranqueProyecto.h"
#include "asistentes/WizardEscenarios.h"
#include "modeloComplemento/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace simulador {

bool mostrarAsistente(const std::filesystem::path& ruta, std::ostream& os) {
  const auto proyecto = complemento::inicializarProyecto().proyecto;
  auto* asistente = new externos::WizardEscenarios(nullptr, *proyecto);
  bool cerrado = false;
  // The loop ends with the wizard, whatever other window (a chart) is still open.
  asistente->Bind(wxEVT_DESTROY, [&cerrado, asistente](wxWindowDestroyEvent& e) {
    if (e.GetEventObject() == asistente) {
      cerrado = true;
      wxTheApp->ExitMainLoop();
    }
    e.Skip();
  });
  asistente->Show();
  wxTheApp->MainLoop();
  if (!cerrado) return false;
  proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  os << "Proyecto guardado en " << ruta.string() << "\n";
  return true;
}

}  // namespace simulador
