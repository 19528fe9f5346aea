#pragma once
// The add-on's start-up, called from the host side when the certifier opens the add-on on the
// project the host has open, and the restore of the add-on's saved state that it runs.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/BarraProgreso.h"

namespace externos {
class Proyecto;
}

namespace complemento {

using comun::BarraProgreso;

struct ResultadoRestauracion {
  bool encontrado = false;          // the project held the add-on's saved state
  std::vector<std::string> avisos{};  // what was skipped, and why
  // Why the saved state could not be read at all (no text, no JSON document, no JSON object, nested
  // too deep), in the window's language: it was set aside whole, nothing of it restored. Its text
  // stays where it was, in the project's extra information, until the add-on saves its state again.
  std::optional<std::string> apartado{};
};

// Restores the add-on's saved state of `proyecto`: the JSON text kept as `informacion` of its
// interface project's extra-information record named `fabricante`. Without such a record (or an
// interface project) nothing happens and the progress display is left alone; otherwise it is moved
// on as the restore goes and left at 99. A saved state that is no text, no JSON document or not a
// JSON object is set aside (`apartado`): the project keeps the add-on's defaults and opens.
ResultadoRestauracion getDiccInformacionExtra(externos::Proyecto& proyecto, BarraProgreso* barraProgreso = nullptr);

// The same from the saved-state text itself. Only the members each class lists as restorable are
// written, and only with a value of their kind; anything else is skipped with a message.
ResultadoRestauracion restaurarEstadoGuardado(externos::Proyecto& proyecto, std::string_view texto,
                                              BarraProgreso* barraProgreso = nullptr);

// What the start-up shows the person when part of the saved state cannot be restored: the first of
// the skipped items and how many more there are.
std::string mensajeEstadoNoRestaurado(const std::vector<std::string>& avisos);

// What the start-up shows the person when the saved state was set aside (`apartado`, why): that the
// project opens with the defaults, where the damaged text stays and what to do to keep it.
std::string mensajeEstadoApartado(const std::string& motivo);

// Opens the start-up's progress display with its title and message.
using AbrirDialogo =
    std::function<std::unique_ptr<BarraProgreso>(const std::string& titulo, const std::string& mensaje)>;

struct OpcionesArranque {
  // Default: a modal wxWidgets progress dialog (needs an initialised wxWidgets application).
  AbrirDialogo abrirDialogo;
};

// What a start-up did, for whoever started it.
struct InformeArranque {
  std::shared_ptr<externos::Proyecto> proyecto;  // the one built, also left in vg().proyecto
  std::size_t numCriterios = 0;
  ResultadoRestauracion restauracion;
  std::filesystem::path rutaArchivosEscenarios;
  bool carpetaEscenariosCreada = false;
};

// Empties the add-on's and the interface model's registries (interface projects and localities
// survive), builds the add-on project (vg().proyecto: the host calls the add-on's entry points
// without arguments) from the host's open project under a progress dialog, creates the
// improvement criteria, restores the saved state (what of it cannot be restored is printed and shown
// in the add-on's message box, externos::mostrarMensajeError, before any window of the add-on opens),
// and creates the scenarios folder when missing. Errors reach the caller; the dialog is closed on the
// way out.
InformeArranque inicializarProyecto(const OpcionesArranque& opciones = {});

}  // namespace complemento
