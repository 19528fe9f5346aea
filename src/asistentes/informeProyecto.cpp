/*
 * Produces the report through a series of gates: the building is rated, then level names and the
 * levels themselves are checked, and only a project that passes them all has its data gathered and
 * its PDF written. Each gate returns early with its reason in the result, leaving filename empty.
 */
#include "asistentes/informeProyecto.h"

#include "complemento/constantesEntorno.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/motivosDesfase.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace externos {

// Returns a reference to the one stored function, so assigning to the result replaces the viewer
// for later calls.
AbrirInforme& abrirInforme() {
  static AbrirInforme f = generadorInforme::abrirConAplicacionAsociada;
  return f;
}

generadorInforme::OpcionesInforme destinoInforme(const Proyecto& proyecto, generadorInforme::OpcionesInforme opciones) {
  const comun::Valor rutaProyecto = proyecto.proyectoInterfazTesk->rutaArchivo();
  const bool sinArchivo = rutaProyecto.esNada() || (rutaProyecto.esCadena() && !rutaProyecto);
  // Folder and name are overwritten whatever the caller put in them; the other options pass
  // through.
  opciones.carpeta = sinArchivo ? complemento::constantesEntorno().DirectorioDoc : proyecto.rutaArchivo;
  opciones.nombre = proyecto.nombreArchivo;
  return opciones;
}

InformeProyecto escribirInformeProyecto(Proyecto& proyecto, generadorInforme::OpcionesInforme opciones) {
  InformeProyecto r;
  interfazTesk::Proyecto& p = *proyecto.proyectoInterfazTesk;
  // The rating has to run before the case is asked about, since the later steps build on it.
  p.calculoCalificacion();
  r.casoValido = p.casoValido();
  if (!r.casoValido) {
    r.avisoCaso = p.mensajeAvisoDatosEdificio().str();
    return r;
  }
  if (const auto ocupados = proyecto.nombresDeNivelOcupados(); !ocupados.empty()) {
    r.nombresOcupados = desfase::nombresOcupados(ocupados);
    return r;
  }
  if ((r.nivelesDesfasados = proyecto.comprobarNiveles())) return r;
  r.avisos = p.avisosConjuntos;
  r.datos = proyecto.datosInforme();
  r.filename = generadorInforme::GeneraInforme(r.datos, destinoInforme(proyecto, std::move(opciones))).filename;
  return r;
}

}  // namespace externos
