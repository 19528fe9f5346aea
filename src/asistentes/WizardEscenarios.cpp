#include "asistentes/WizardEscenarios.h"

#include <wx/utils.h>

#include <utility>

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "asistentes/cargarAsistentes.h"
#include "asistentes/informeProyecto.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "modeloComplemento/Proyecto.h"
#include "miWx/BarraMandos.h"
#include "paneles/devolucionProyecto.h"
#include "paneles/vistaEleccionTerrazas.h"

namespace externos {

using complemento::_C;

WizardEscenarios::WizardEscenarios(wxWindow* parent, Proyecto& proyecto_, std::function<void()> guardarEnHost)
    : miWx::AsistenteBase(parent, {.PanelCuerpo = [&proyecto_](wxWindow* p) { return new paneles::VistaEleccionTerrazas(p, proyecto_); },
                                   .title = _C("Escenarios de rehabilitación")}),
      proyecto(proyecto_),
      guardarEnHost_(std::move(guardarEnHost)) {
  cargarAsistentes();
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*panelBotones);
  for (wxWindow* b : {static_cast<wxWindow*>(barra.buttonGuardarCriterios), static_cast<wxWindow*>(barra.buttonAnterior)}) {
    b->Hide();
    b->Disable();
  }
  // The panel's controls reach its right edge: a margin keeps them off the frame's.
  wxSize tamano = GetBestSize() + wxSize(15, 0);
  tamano.IncTo(GetSize());
  SetSize(tamano);
  panel().cargarDatos();
  Layout();
}

paneles::VistaEleccionTerrazas& WizardEscenarios::panel() const {
  return dynamic_cast<paneles::VistaEleccionTerrazas&>(*panelCuerpo);
}

void WizardEscenarios::OnButtonInforme(wxCommandEvent&) {
  wxBusyCursor espera;
  try {
    generadorInforme::OpcionesInforme opciones;
    opciones.abrir = abrirInforme();
    InformeProyecto informe = escribirInformeProyecto(proyecto, opciones);
    // A set of the certifier's under a level's name: a rename, which generating again would ask too.
    if (informe.nombresOcupados) {
      mostrarMensajeError()(_C("No se ha escrito el informe.") + " " + *informe.nombresOcupados, _C("Aviso"));
      return;
    }
    // Levels out of date (older than the criteria or the building, or their sets changed in the
    // host): generated again when the certifier agrees, else no report; the reason said either way.
    if (informe.casoValido && informe.nivelesDesfasados) {
      if (!preguntarSiNo()(*informe.nivelesDesfasados + "\n\n" + _C("¿Desea generar de nuevo los niveles de mejora?"),
                           _C("Aviso"))) {
        mostrarMensajeError()(_C("No se ha escrito el informe.") + " " + *informe.nivelesDesfasados, _C("Aviso"));
        return;
      }
      // Declined (the typed values' question answered "No") or refused: no report, and that said.
      if (!panel().generarConjuntos()) {
        mostrarMensajeError()(_C("No se ha escrito el informe."), _C("Aviso"));
        return;
      }
      informe = escribirInformeProyecto(proyecto, std::move(opciones));
    }
    // One check of what was written, at the first try or after generating again.
    if (!informe.casoValido || informe.nivelesDesfasados) {
      mostrarMensajeError()(informe.casoValido ? _C("No se ha escrito el informe.") + " " + *informe.nivelesDesfasados
                                               : informe.avisoCaso,
                            _C("Aviso"));
      return;
    }
    // The host's measure sets the report had to leave out, each with why.
    std::string avisos;
    for (const auto& a : informe.avisos) avisos += (avisos.empty() ? "" : "\n") + a;
    if (!avisos.empty()) mostrarMensajeError()(avisos, _C("Aviso"));
  } catch (const comun::ErrorComplemento& e) {
    mostrarMensajeError()(e.what(), _C("Error"));
  }
}

void WizardEscenarios::OnButtonCambiarCriterios(wxCommandEvent& event) { panel().OnButtonCambiarCriterios(event); }

void WizardEscenarios::OnButtonVerConjuntos(wxCommandEvent& event) { panel().OnButtonVerConjuntos(event); }

void WizardEscenarios::OnCloseWindow(wxCloseEvent&) {
  // What the panel shows is saved too: a refused entry keeps the window open.
  if (!panel().tomarDatos()) return;
  if (!preguntar(_C("¿Desea salir del complemento?"), _C("Aviso"))) return;
  // Written back and saved before the window goes: a failure leaves it open with the session's work.
  if (paneles::devolverProyectoAlHost(proyecto, guardarEnHost_)) funcionCerrarPantalla();
}

}  // namespace externos
