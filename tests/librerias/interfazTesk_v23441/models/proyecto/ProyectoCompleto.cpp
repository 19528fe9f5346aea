/*
 * Gives each test a new project with valid data, and afterwards releases it and empties the model
 * registries, so that objects created by one test don't remain for the next.
 */
#include "ProyectoCompleto.h"

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../registrosModelo.h"

namespace interfazTesk::pruebas {

void ProyectoCompleto::SetUp() {
  cargar();
  p = Proyecto::crear();
  p->localidad = comun::Valor("Alcalá de Henares");
  p->tipoEdificio = comun::Valor("Unifamiliar");
  p->provincia = comun::Valor("Madrid");
  p->superficie = comun::Valor(120.0);
  p->HE1 = comun::Valor("D3");
  p->HE4 = comun::Valor("IV");
  p->NBE = comun::Valor("Y");
  p->alturaMediaLibre = comun::Valor(2.5);
  p->numeroPlantas = comun::Valor(2.0);
  p->consumoDiarioACS = comun::Valor(112.0);
  p->ventilacion = comun::Valor(0.63);
}

void ProyectoCompleto::TearDown() {
  // The fixture's own pointer goes first, so it doesn't keep the project alive after the
  // registries are emptied.
  p.reset();
  vaciarRegistrosModelo();
}

}  // namespace interfazTesk::pruebas
