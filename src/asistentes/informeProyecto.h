#pragma once
// The improvement-plan report of the add-on's project: the building rated, the host's measure sets
// read, the report's data made and the PDF written beside the host's project file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "informe/GeneraInforme.h"

namespace externos {

class Proyecto;

struct InformeProyecto {
  bool casoValido = false;
  std::string avisoCaso;              // the host's notice when the building cannot be rated
  // Why the plan's levels are out of date (Proyecto::comprobarNiveles): nothing is written.
  std::optional<std::string> nivelesDesfasados;
  // The certifier's sets that bear a level's name (Proyecto::nombresDeNivelOcupados), said with the
  // rename a generation asks: nothing is written.
  std::optional<std::string> nombresOcupados;
  std::vector<std::string> avisos;    // measure sets the import passed over
  generadorInforme::Datos datos;
  std::filesystem::path filename;     // the PDF written
};

// How the wizards hand a written report to the person: the system's viewer by default; tests replace it.
using AbrirInforme = std::function<void(const std::filesystem::path&)>;
AbrirInforme& abrirInforme();

// `opciones` with the place of the project's report: the folder of the host's project file (the
// working folder for a file named without one; the host's documents folder when the host's project
// has no file), the PDF named after the file.
generadorInforme::OpcionesInforme destinoInforme(const Proyecto& proyecto, generadorInforme::OpcionesInforme opciones = {});

// Rates the project's interface project and reads the host's sets into it; a building that cannot
// be rated writes nothing (casoValido false), nor do levels out of date (nivelesDesfasados, why:
// Proyecto::comprobarNiveles; the report never presents them as current; levels kept without a plan
// are checked against the search run again). Otherwise writes the report with
// `opciones`, in the place destinoInforme gives.
InformeProyecto escribirInformeProyecto(Proyecto& proyecto, generadorInforme::OpcionesInforme opciones = {});

}  // namespace externos
