/*
 * Rates the interface project and, if the case is valid, writes the report from it. The opener is
 * held as a replaceable function: abrirInforme returns a reference to it, so assigning to the
 * result changes it for later callers.
 */
#include "externos/asistentes/informeProyecto.h"

#include "externos/models/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace externos {

AbrirInforme& abrirInforme() {
  static AbrirInforme f = generadorInforme::abrirConAplicacionAsociada;
  return f;
}

// The rating must come first, since casoValido is read from it. An invalid case returns early with
// only avisoCaso filled, so callers check casoValido before using filename. The sets are imported
// before their warnings and the report data are read.
InformeProyecto escribirInformeProyecto(Proyecto& proyecto, generadorInforme::OpcionesInforme opciones) {
  InformeProyecto r;
  interfazTesk::Proyecto& p = *proyecto.proyectoInterfazTesk;
  p.calculoCalificacion();
  r.casoValido = p.casoValido();
  if (!r.casoValido) {
    r.avisoCaso = p.mensajeAvisoDatosEdificio().str();
    return r;
  }
  p.importarDeTeskConjuntos();
  r.avisos = p.avisosConjuntos;
  r.datos = generadorInforme::datosDeJson(proyecto.datosInforme());
  r.filename = generadorInforme::GeneraInforme(r.datos, std::move(opciones)).filename;
  return r;
}

}  // namespace externos
