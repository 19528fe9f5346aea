/*
 * Builds the add-on project the panel tests work on, publishes it in the shared state, and takes
 * it through a save and restart or a gbXML and Quil import.
 */
#include "proyectoHojas.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "complemento/estadoComun.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosVacios.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace paneles::pruebas {

// The registries are emptied before the project is created, so no object of an earlier test stays
// in them; the destructor undoes both steps.
ProyectoHojas::ProyectoHojas() {
  interfazTesk::cargar();
  externos::pruebas::vaciarRegistros();
  proyecto = modelosBase::nuevo<externos::Proyecto>();
  proyecto->proyectoInterfazTesk = interfazTesk::Proyecto::crear();
  complemento::vg().proyecto = proyecto;
}

// The export comes first because the save writes only the interface project. The process id keeps
// parallel runs apart: "a" in process 42 gives a_42.tesk.
complemento::InformeArranque guardarYArrancar(externos::Proyecto& proyecto, const std::string& nombre) {
  proyecto.exportarAInterfazTesk();
  const auto ruta = std::filesystem::path(::testing::TempDir()) / (nombre + "_" + std::to_string(::getpid()) + ".tesk");
  proyecto.proyectoInterfazTesk->saveArchivoTesk(ruta);
  const auto informe = arrancarCon(ruta);
  std::filesystem::remove(ruta);
  return informe;
}

// Both texts are read before the project is touched, so a throw while reading leaves it as it was.
void importarPar(externos::Proyecto& proyecto, const std::string& gbXML, const std::string& quil) {
  const auto d = interfazTesk::importacion::leerDocumentosQuil(gbXML, quil);
  proyecto.proyectoInterfazTesk->importarDesdeQuilATesk(d.gbXML.raiz(), d.quil.raiz(),
                                                        interfazTesk::importacion::espaciosNombresQuil());
}

}  // namespace paneles::pruebas
