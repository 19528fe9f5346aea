/*
 * Takes an element's U and mass from the host's default tables, using its kind, contact,
 * definition mode and a short list of project data. Nothing is stored, so a change in the project
 * shows at the next calculation.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoDefecto.h"

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& CerramientoDefecto::clase() {
  static const Clase c(Clase::Tipo<CerramientoDefecto>{}, "CerramientoDefecto", {&Cerramiento::clase()},
                       envolvente::declararMasaYSistema);
  return c;
}

// Being virtual, this lets a derived kind feed other inputs to the same table lookup.
Valor CerramientoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  return Valor::lista(envolvente::datosPorDefecto(envolvente::proyectoDe(*this), tesk::filas::DatosPorDefecto::kPosiciones));
}

ParTermico CerramientoDefecto::calculoPropiedadesTermicas() {
  const auto r = tesk::Envolvente::modulosEnvolvente().tablasValores(
      tipo, enContactoCon, getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), modoDefinicionU);
  return {r.UCerramiento, r.densidadCerramiento};
}

}  // namespace interfazTesk
