#include "librerias/interfazTesk_v23441/models/proyecto/lecturaConjuntosHost.h"

#include <algorithm>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/devolucionTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {

using comun::Valor;

void comprobarConjuntosHost(const Tesk& puente) {
  const Valor& listado = puente.listadoConjuntosMMUsuario;
  if (listado.esSecuencia() &&
      std::none_of(listado.elementos().begin(), listado.elementos().end(), [](const Valor& h) { return h.esObjetoHost(); }))
    return;
  enCopiaDelPuente(puente, [&](Proyecto& copia) {
    Tesk& t = *copia.tesk.get();
    // Where a whole-building set's file is looked for.
    t.filename = puente.filename;
    // Reading a set writes its rating into its host object, and a whole-building set's repaired path.
    t.listadoConjuntosMMUsuario = listado.copiaProfunda();
    copia.importarDeTeskCasoBase();
    copia.calculoCalificacion();
    copia.importarDeTeskConjuntosMM();
    if (!copia.avisosConjuntos.empty()) throw comun::ErrorComplemento(copia.avisosConjuntos.front());
  });
}

}  // namespace interfazTesk
