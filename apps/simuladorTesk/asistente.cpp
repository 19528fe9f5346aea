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
  bool guardado = false;
  // Saved by the close answered "yes", before the window goes: a refused save is said in it.
  auto* asistente = new externos::WizardEscenarios(nullptr, *proyecto, [&] {
    proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
    guardado = true;
  });
  // The loop ends with the wizard, whatever other window (a chart) is still open.
  asistente->Bind(wxEVT_DESTROY, [asistente](wxWindowDestroyEvent& e) {
    if (e.GetEventObject() == asistente) wxTheApp->ExitMainLoop();
    e.Skip();
  });
  asistente->Show();
  wxTheApp->MainLoop();
  if (guardado) os << "Proyecto guardado en " << ruta.string() << "\n";
  return guardado;
}

}  // namespace simulador
