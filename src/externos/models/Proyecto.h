#pragma once
// The add-on's own project: built from the project the host has open, it holds the interface-model
// project, the add-on's elements (through their registries), its criteria, thermal bridges and the
// folder of its scenario files.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modelosBase/Model.h"

namespace interfazTesk {
class Proyecto;
}

namespace externos {

class CriterioMejora;
class Hueco;
class PuenteTermico;

// Names of the members that the saved-state restore may write on objects of a class.
using Restaurables = std::set<std::string, std::less<>>;

class Proyecto : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor numViviendas;               // number of dwellings (a number), default 1
  comun::Valor seHanActualizadoCriterios;  // bool, default false

  // Filled by importarDeInterfazDeTesk.
  std::shared_ptr<interfazTesk::Proyecto> proyectoInterfazTesk;
  std::filesystem::path rutaArchivosEscenarios;
  // Folder and stem of the host's project file (empty when it has none): the report goes there.
  std::filesystem::path rutaArchivo;
  std::string nombreArchivo;

  std::vector<std::shared_ptr<CriterioMejora>> criteriosMejora() const;
  std::vector<std::shared_ptr<PuenteTermico>> puentesTermicos() const;
  // The project's windows, in the order of the interface project's openings.
  std::vector<std::shared_ptr<Hueco>> huecos() const;

  // Members the saved-state restore may write on a project.
  static const Restaurables& restaurables();

  // Empties the registry of every class of the add-on model.
  static void resetearTodasLasClases();

  // Builds this project from the project the host has open (the host simulator's main window).
  void importarDeInterfazDeTesk();

  // The saved state: what the certifier decided per element, criterion and bridge (every member the
  // restore may write), keyed by element name, criterion name or bridge name.
  nlohmann::ordered_json estadoGuardado() const;
  // The saved state as the text of the interface project's extra-information record named after the
  // add-on's maker (created when missing).
  void guardarEstadoEnInterfaz() const;
  // The write-back: the saved state into that record, then the interface project exported whole to
  // the host and the host's panels reloaded from it.
  void exportarAInterfazTesk() const;

  // The improvement-plan report's data in its JSON form, from the rated interface project and its
  // measure sets (each measure rated alone; the best set of each band of non-renewable primary
  // energy cut, 30/45/60 %, as a level). Throws comun::ErrorComplemento when the project is not
  // imported or rated, or a temporary set cannot be rated.
  nlohmann::ordered_json datosInforme() const;
};

}  // namespace externos
